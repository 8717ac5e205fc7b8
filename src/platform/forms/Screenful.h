#pragma once
// A message box taller than the screen hides its buttons. A long list is cut to a screenful:
// the box lists its first items and "... y N más.", and the whole list goes where a person can
// read it (the box's details, Desktop::MsgBox, or a file). One long value is cut the same way:
// the box shows its first characters and its length, "SOTO SOTO … (20.000 caracteres)".
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zev::forms {

// The lines of a list that a box holds on a screen of 1024 pixels, with its other words, its
// title and its buttons.
inline constexpr std::size_t kScreenLines = 20;
// The characters a box's line holds before it wraps.
inline constexpr std::size_t kBoxLineChars = 70;
// The most characters an item takes on screen: a whole row's values still fit, and one item
// alone takes half the list's lines at most.
inline constexpr std::size_t kItemChars = kScreenLines / 2 * kBoxLineChars;

// An item as a box's line shows it. Each quoted value ("...") longer than a line and a half
// becomes its first characters (cut at a blank where one is near) and " … (N caracteres)", N its
// length with a dot between thousands; then each word longer than a line, which the box could
// not wrap, is cut the same way; an item still longer than kItemChars is cut to it. Line breaks
// and tabs show as blanks, so an item never takes more lines than its length gives. Characters
// are counted, and a cut never falls inside one.
std::string OnScreen(std::string_view item);

// The lines an item takes on screen.
std::size_t LinesOnScreen(std::string_view item);

// How many of `items`, from the first, fit in `lines` lines of a box, each as shown on screen
// taking the lines it wraps to; at least one.
std::size_t ItemsOnScreen(std::span<const std::string> items, std::size_t lines = kScreenLines);

// The first `shown` of `items` as shown on screen, each after a line break, then "... y N más."
// for those left.
std::string FirstItems(std::span<const std::string> items, std::size_t shown);

// Whether FirstItems(items, shown) shows less than the whole list: items left out or cut.
bool ShowsLess(std::span<const std::string> items, std::size_t shown);

}  // namespace zev::forms
