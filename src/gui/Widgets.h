#pragma once
// The widgets of the window model that Qt has no ready match for: the classic frame, whose
// caption sits on its top line; the picture that code draws on; the grid with rows of the
// designed height, headers that fit their texts and column footers (the tab control is in
// TabBook.h). They keep no state of the model's on their own: the renderer tells them what the
// model holds, and they tell the renderer what the user does (plain callbacks: the renderer
// runs without moc).
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <functional>

namespace zev::printer {
class Canvas;
}

namespace zev::forms {
class Grid;
}

namespace zev::gui {

class GridModel;

// A frame as the classic platform drew it: an etched line round the control, the caption
// on its top side near the left, on the frame's background. What the frame holds is placed
// from its outer corner, as the controls' Left and Top say, and the line keeps to the frame's
// edge, so that the room the layout leaves under the caption is clear of it.
class FrameBox final : public QGroupBox {
 public:
  explicit FrameBox(QWidget* parent);
  // A frame without a border shows neither its line nor its caption.
  void SetBordered(bool bordered);
  bool Bordered() const { return bordered_; }
  // Where the line runs: from the frame's corner, its top side halfway down the caption.
  QRect LineRect() const;
  // The room inside the line and under the caption.
  QRect InnerRect() const;

  static constexpr int kLineWidth = 2;    // the etched line: a shadow and a light line
  static constexpr int kCaptionLeft = 8;  // the caption's left from the frame's left

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int CaptionHeight() const;
  bool bordered_ = true;
};

// A picture box or an image: its colour, border and picture as a label shows them, and over
// them what code drew on it, painted afresh through the Qt canvas (15 twips to a pixel)
// whenever it shows. No bitmap is kept: a hidden picture costs nothing.
class PictureView final : public QLabel {
 public:
  explicit PictureView(QWidget* parent);
  // Draws the kept drawing on the canvas it is given; none when empty.
  std::function<void(printer::Canvas&)> drawing;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A grid: a table whose rows have the designed height, whose headers take as many lines as
// their captions need, and whose columns may show a footer under the rows. Its cells are
// formatted as they come on screen.
class GridTable final : public QTableView {
 public:
  explicit GridTable(QWidget* parent);
  // Shows `grid`'s columns and rows as they are now.
  void Show(const forms::Grid& grid);
  // The grid has gone with its form.
  void Forget();
  int RowCount() const;
  int ColumnCount() const;
  // One text a column; no footer row when all are empty.
  void SetFooters(const QStringList& footers);
  const QStringList& Footers() const { return footers_; }
  // The footer row (null when there are no footers).
  QWidget* FooterRow() const;
  // The header as high as its captions wrapped into their columns need.
  void FitHeader();

 protected:
  void updateGeometries() override;

 private:
  class Footer;
  int FooterHeight() const;
  GridModel* model_;
  QStringList footers_;
  Footer* footer_ = nullptr;
  bool placing_ = false;
};

// Makes the toolbar's separator for `separator` (a separator action's widget) drawn as the
// classic platform drew it: an etched upright line with room on either side.
void DrawAsEtchedSeparator(QWidget* separator);

// The original's face was narrower than the one drawn here. `font` narrowed (its letters'
// width only, down to 75%) as far as `text` needs to fit `width` pixels; the font unchanged
// when it fits as it is, or when even the narrowest would not.
QFont NarrowedToFit(QFont font, const QString& text, int width);
// `font` at its own width, as the controls draw it: whole-pixel advances.
QFont Unnarrowed(QFont font);
// `text` without the blanks that pad it on the right: what a box or a list draws of it.
QString RightTrimmed(QString text);

}  // namespace zev::gui
