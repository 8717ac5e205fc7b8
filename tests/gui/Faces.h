#pragma once
// What a control's text is drawn in, and where: its installed face and size as one readable
// string, and the baseline its ink sits on in a picture.
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

namespace zev::gui::faces {

// "Liberation Sans 8.25" or "Liberation Sans 8.25 bold": the family the font resolves to on
// this system, not the one asked for.
inline std::string FaceOf(const QWidget& widget) {
  const QFont font = widget.font();
  std::string face = QFontInfo(font).family().toStdString() + " " + QString::number(font.pointSizeF()).toStdString();
  if (font.bold()) face += " bold";
  return face;
}

// The row, in `area` of `picture`, that the text's first line stands on: the lowest row of the
// top line of ink that is at least half as dark as its darkest row (a descender's few pixels
// are lighter). -1 when the area holds no ink.
inline int InkBaseline(const QImage& picture, const QRect& area) {
  const int paper = qGray(picture.pixel(area.left(), area.top()));
  std::vector<int> ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    int sum = 0;
    for (int x = area.left(); x <= area.right(); ++x) sum += std::max(0, paper - qGray(picture.pixel(x, y)) - 40);
    ink.push_back(sum);
  }
  std::size_t first = 0;
  while (first < ink.size() && ink[first] == 0) ++first;
  std::size_t last = first;
  while (last < ink.size() && ink[last] > 0) ++last;  // the first line ends at a blank row
  if (first == ink.size()) return -1;
  int darkest = 0;
  for (std::size_t i = first; i < last; ++i) darkest = std::max(darkest, ink[i]);
  std::size_t base = first;
  for (std::size_t i = first; i < last; ++i)
    if (2 * ink[i] >= darkest) base = i;
  return area.top() + static_cast<int>(base);
}

// The baseline of `widget`'s first line of text in `window`'s picture, in the window's
// coordinates; `inset` leaves out a box's frame.
inline int InkBaselineIn(const QImage& picture, const QWidget& window, const QWidget& widget, int inset) {
  const QRect at(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  return InkBaseline(picture, at.adjusted(inset, inset, -inset, -inset));
}

}  // namespace zev::gui::faces
