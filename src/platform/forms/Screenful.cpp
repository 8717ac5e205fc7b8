#include "platform/forms/Screenful.h"

#include <algorithm>

#include "runtime/Text.h"

namespace zev::forms {

namespace {

// A quoted value up to a line and a half is read whole; a longer one would take the box's lines.
constexpr std::size_t kQuotedChars = kBoxLineChars * 3 / 2;
constexpr char kBlank = ' ', kQuote = '"';

// 20000 as "20.000", as Spanish writes it.
std::string Thousands(std::size_t n) {
  std::string digits = std::to_string(n);
  for (auto at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, '.');
  return digits;
}

// `text` in at most `room` characters: its first ones, cut at a near blank, then `length`, the
// length of what it stands for.
std::string Cut(std::string_view text, std::size_t room, std::size_t length) {
  const std::string tail = " … (" + Thousands(length) + " caracteres)";
  const std::size_t keep = std::max<std::size_t>(1, room - std::min(room, rt::Len(tail)));
  std::string head = rt::Left(text, static_cast<long>(keep));
  // A blank in the last third is near enough to cut at, so that no word is split needlessly.
  const auto blank = head.rfind(kBlank);
  if (blank != std::string::npos && rt::Len(std::string_view(head).substr(0, blank)) * 3 >= keep * 2)
    head.resize(blank);
  return rt::RTrim(head) + tail;
}

// Every quoted value longer than kQuotedChars cut to a line, its quotes kept.
std::string CutQuoted(std::string_view item) {
  std::string shown;
  std::size_t from = 0;
  for (auto open = item.find(kQuote); open != std::string_view::npos; open = item.find(kQuote, from)) {
    const auto close = item.find(kQuote, open + 1);
    if (close == std::string_view::npos) break;
    const auto value = item.substr(open + 1, close - open - 1);
    shown.append(item.substr(from, open + 1 - from));
    const auto length = rt::Len(value);
    shown += length > kQuotedChars ? Cut(value, kBoxLineChars - 2, length) : std::string(value);
    shown += kQuote;
    from = close + 1;
  }
  return shown.append(item.substr(from));
}

// Every word longer than a line cut to a line. A word ends at a blank, a quote or the marks that
// set a value in a sentence, so that the length told is the value's.
std::string CutWords(std::string_view item) {
  std::string shown;
  std::size_t from = 0;
  while (from < item.size()) {
    const auto end = std::min(item.find_first_of(" \"(),;:", from), item.size());
    const auto word = item.substr(from, end - from);
    const auto length = rt::Len(word);
    shown += length > kBoxLineChars ? Cut(word, kBoxLineChars, length) : std::string(word);
    if (end < item.size()) shown += item[end];
    from = end + 1;
  }
  return shown;
}

}  // namespace

std::string OnScreen(std::string_view item) {
  std::string flat(item);
  std::ranges::replace_if(flat, [](char c) { return c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f'; },
                          kBlank);
  std::string shown = CutWords(CutQuoted(flat));
  // The length told is the whole item's, as the list kept whole holds it.
  return rt::Len(shown) > kItemChars ? Cut(shown, kItemChars, rt::Len(item)) : shown;
}

std::size_t LinesOnScreen(std::string_view item) {
  return std::max<std::size_t>(1, (rt::Len(OnScreen(item)) + kBoxLineChars - 1) / kBoxLineChars);
}

std::size_t ItemsOnScreen(std::span<const std::string> items, std::size_t lines) {
  std::size_t taken = 0, shown = 0;
  for (const auto& item : items) {
    taken += LinesOnScreen(item);
    if (taken > lines && shown > 0) break;
    ++shown;
  }
  return shown;
}

std::string FirstItems(std::span<const std::string> items, std::size_t shown) {
  shown = std::min(shown, items.size());
  std::string text;
  for (std::size_t i = 0; i < shown; ++i) text += "\n" + OnScreen(items[i]);
  if (shown < items.size()) text += "\n... y " + std::to_string(items.size() - shown) + " más.";
  return text;
}

bool ShowsLess(std::span<const std::string> items, std::size_t shown) {
  if (shown < items.size()) return true;
  return std::ranges::any_of(items, [](const std::string& item) { return OnScreen(item) != item; });
}

}  // namespace zev::forms
