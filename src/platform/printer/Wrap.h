#pragma once
// Long texts broken into lines that fit a width on the page.
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/Canvas.h"

namespace zev::printer {

// The lines `text` takes in `font` when none may be wider than `width` twips: broken at
// blanks, the blanks at a break dropped; a word wider than a line is broken where the line
// ends. A text that fits is its one line, unchanged; an empty text is one empty line.
std::vector<std::string> WrapText(const Font& font, std::string_view text, double width);

}  // namespace zev::printer
