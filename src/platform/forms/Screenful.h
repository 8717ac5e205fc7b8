#pragma once
// A message box taller than the screen hides its buttons. A long list is cut to a screenful:
// the box lists its first items and "... y N más.", and the whole list goes where a person can
// read it (the box's details, Desktop::MsgBox, or a file).
#include <cstddef>
#include <span>
#include <string>

namespace zev::forms {

// The lines of a list that a box holds on a screen of 1024 pixels, with its other words, its
// title and its buttons.
inline constexpr std::size_t kScreenLines = 20;
// The characters a box's line holds before it wraps.
inline constexpr std::size_t kBoxLineChars = 70;

// How many of `items`, from the first, fit in `lines` lines of a box, a long item taking the
// lines it wraps to; at least one.
std::size_t ItemsOnScreen(std::span<const std::string> items, std::size_t lines = kScreenLines);

// The first `shown` of `items`, each after a line break, then "... y N más." for those left.
std::string FirstItems(std::span<const std::string> items, std::size_t shown);

}  // namespace zev::forms
