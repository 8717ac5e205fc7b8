/*
 * Replays kept items onto a canvas. It saves the canvas's font, pen width and current point, sets
 * each item's own font or pen before drawing it, then restores what it saved.
 */
#include "platform/printer/Drawing.h"

namespace zev::printer {

namespace {

void UseFont(Canvas& canvas, const Font& font) {
  canvas.SetFontName(font.name);
  canvas.SetFontSize(font.size);
  canvas.SetFontBold(font.bold);
  canvas.SetFontItalic(font.italic);
  canvas.SetFontUnderline(font.underline);
}

}  // namespace

void Draw(std::span<const Item> items, Canvas& canvas) {
  const Font font = canvas.CurrentFont();
  const int width = canvas.DrawWidth();
  const double x = canvas.CurrentX();
  const double y = canvas.CurrentY();
  for (const Item& item : items) {
    if (const auto* text = std::get_if<TextItem>(&item)) {
      UseFont(canvas, text->font);
      // PrintAt moves the current point, which is why the point is restored after the loop.
      canvas.PrintAt(text->x, text->y, text->text);
    } else if (const auto* line = std::get_if<LineItem>(&item)) {
      canvas.SetDrawWidth(line->width);
      canvas.Line(line->x1, line->y1, line->x2, line->y2);
    }
  }
  UseFont(canvas, font);
  canvas.SetDrawWidth(width);
  canvas.SetCurrentX(x);
  canvas.SetCurrentY(y);
}

}  // namespace zev::printer
