#include "platform/printer/Wrap.h"

#include <algorithm>
#include <cmath>

#include "runtime/Text.h"

namespace zev::printer {

std::vector<std::string> WrapText(const Font& font, std::string_view text, double width) {
  // Every character of a font is as wide as any other, so a line is a count of characters;
  // at least one, so that a line too narrow for anything still moves on.
  const long fits = std::max(1L, static_cast<long>(std::floor(width / TextWidth(font, "M"))));
  constexpr auto npos = std::string_view::npos;

  std::vector<std::string> lines;
  std::string_view rest = text;
  while (static_cast<long>(rt::Len(rest)) > fits) {
    // Positions are bytes of UTF-8; the counts are of characters.
    const std::size_t full = rt::Left(rest, fits).size();
    // A blank just past a full line still ends it at a word.
    const std::size_t blank = rest.substr(0, rt::Left(rest, fits + 1).size()).find_last_of(' ');
    const bool atWord = blank != npos && rest.substr(0, blank).find_first_not_of(' ') != npos;
    const std::string_view line = rest.substr(0, atWord ? blank : full);
    lines.emplace_back(line.substr(0, line.find_last_not_of(' ') + 1));
    rest.remove_prefix(line.size());
    const std::size_t next = rest.find_first_not_of(' ');
    if (next == npos) return lines;
    rest.remove_prefix(next);
  }
  lines.emplace_back(rest);
  return lines;
}

}  // namespace zev::printer
