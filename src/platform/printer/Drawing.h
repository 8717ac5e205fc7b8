#pragma once
// What was drawn on a canvas, kept as items in drawing order, and its replay: any canvas can
// draw a kept drawing again (a recorded page, a picture box's drawing on screen).
#include <span>
#include <string>
#include <variant>

#include "platform/printer/Canvas.h"

namespace zev::printer {

struct TextItem {
  double x = 0;
  double y = 0;
  std::string text;
  Font font;
  bool operator==(const TextItem&) const = default;
};

struct LineItem {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  int width = 1;
  bool operator==(const LineItem&) const = default;
};

using Item = std::variant<TextItem, LineItem>;

// Draws `items` on `canvas` in order, each text in its own font and each line with its own
// pen. The canvas's font, pen width and current point are as before once it is done.
void Draw(std::span<const Item> items, Canvas& canvas);

}  // namespace zev::printer
