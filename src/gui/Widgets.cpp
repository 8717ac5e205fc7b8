/*
 * Paints and lays out the classic-platform widgets: the etched frame and its caption, the picture
 * that runs a drawing callback over its label, the grid table with its picture delegate and footer
 * row, and the etched toolbar separator; it also holds font helpers that narrow a text to fit its
 * box. The frame's line, its inner room and its painting all derive from CaptionHeight, so the
 * three agree. The grid's footer is a child widget set in a bottom viewport margin that
 * updateGeometries reserves after the base class lays out, and it repaints whenever a header
 * section resizes or the view scrolls sideways. Shadow and Highlight give the two colours of both
 * the frame line and the separators.
 */
#include "gui/Widgets.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "gui/GridModel.h"
#include "gui/QtCanvas.h"

namespace zev::gui {

namespace {

// The etched line of the classic platform on a background: a shadow, and a light line
// beside it.
QColor Shadow(const QPalette& palette) { return palette.color(QPalette::Window).darker(150); }
QColor Highlight(const QPalette& palette) { return palette.color(QPalette::Window).lighter(150); }

}  // namespace

// ---- the frame --------------------------------------------------------------------------

FrameBox::FrameBox(QWidget* parent) : QGroupBox(parent) {}

void FrameBox::SetBordered(bool bordered) {
  // Returning early spares a repaint when the state is unchanged.
  if (bordered_ == bordered) return;
  bordered_ = bordered;
  update();
}

// Zero when borderless or untitled, so the line then starts at the very top and the inner room is
// inset only by the line's width.
int FrameBox::CaptionHeight() const { return bordered_ && !title().isEmpty() ? fontMetrics().height() : 0; }

QRect FrameBox::LineRect() const {
  // The line runs through the middle of the caption: 6 pixels down with an 8-point face.
  const int top = CaptionHeight() / 2;
  // The height is clamped at zero so that a frame shorter than half its caption gives an empty
  // rectangle rather than a negative one.
  return QRect(0, top, width(), std::max(0, height() - top));
}

QRect FrameBox::InnerRect() const {
  if (!bordered_) return rect();
  const QRect line = LineRect();
  // The room starts at whichever is lower, the line's inside or the caption's bottom: with a
  // caption 13 high the line's top is 6, so 6 + 2 = 8 loses to 13 and the room starts at 13.
  const int top = std::max(line.top() + kLineWidth, CaptionHeight());
  // QRect corners given as points are inclusive, so width() - 1 is the last pixel column, and the
  // room is inset by the line on the left, right and bottom.
  return QRect(QPoint(kLineWidth, top), QPoint(width() - 1 - kLineWidth, height() - 1 - kLineWidth));
}

void FrameBox::paintEvent(QPaintEvent*) {
  if (!bordered_) return;
  QPainter painter(this);
  const QRect line = LineRect();
  // Each of the two rectangles below needs at least two pixels each way.
  if (line.width() < 2 || line.height() < 2) return;
  painter.setPen(Shadow(palette()));
  // The shadow rectangle stops one pixel short of the right and bottom, and the light one is
  // offset a pixel down and right, so the two lines sit side by side as an etched groove.
  painter.drawRect(line.adjusted(0, 0, -2, -2));
  painter.setPen(Highlight(palette()));
  painter.drawRect(line.adjusted(1, 1, -1, -1));
  if (title().isEmpty()) return;
  // The caption on the line, on the frame's own background, with a little room either side.
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  // The caption may use the width left once kCaptionLeft is kept free on both sides, clamped at
  // zero.
  const int room = std::max(0, width() - 2 * kCaptionLeft);
  // itemTextRect gives where the text lands with these flags in the caption's strip; intersecting
  // with the column from kCaptionLeft clips an overlong title to the frame.
  const QRect text = style()->itemTextRect(fontMetrics(), QRect(kCaptionLeft, 0, room, CaptionHeight()), flags,
                                           isEnabled(), title()).intersected(QRect(kCaptionLeft, 0, room, height()));
  // Filling the text's box, widened by 2 pixels on each side, erases the line under the caption
  // before the text is drawn.
  painter.fillRect(text.adjusted(-2, 0, 2, 0), palette().brush(backgroundRole()));
  style()->drawItemText(&painter, text, flags, palette(), isEnabled(), title(), foregroundRole());
}

// ---- the picture ------------------------------------------------------------------------

PictureView::PictureView(QWidget* parent) : QLabel(parent) {}

void PictureView::paintEvent(QPaintEvent* event) {
  // The label's own background, border and pixmap are painted first, so the drawing lands on top
  // of them.
  QLabel::paintEvent(event);
  if (!drawing) return;
  try {
    // A canvas is built over the widget for each paint; EndDoc is reached only when the drawing
    // returns without throwing.
    QtCanvas canvas(*this, QtCanvas::Backdrop::Kept);
    drawing(canvas);
    canvas.EndDoc();
  } catch (const std::exception& error) {
    // A paint has no caller to tell: the picture shows without its drawing.
    std::fprintf(stderr, "%s\n", error.what());
  }
}

// ---- the grid ------------------------------------------------------------------------------

namespace {

// A cell whose value item shows a picture: the picture where the column aligns its values.
class GridDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override {
    // Only a cell with a decoration and no display text takes the picture path; every other cell
    // is painted the default way.
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (!decoration.isValid() || !index.data(Qt::DisplayRole).toString().isEmpty())
      return QStyledItemDelegate::paint(painter, given, index);
    QStyleOptionViewItem option = given;
    initStyleOption(&option, index);
    // The picture is taken at the icon's first listed size, or 16 by 16 when it lists none.
    const QPixmap picture = option.icon.pixmap(option.icon.availableSizes().value(0, QSize(16, 16)));
    option.icon = QIcon();
    // With the icon and its feature flag cleared, the style paints the cell's background and
    // selection without reserving room for the icon at its usual place.
    option.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    // Without a widget there is no style to ask, so only the picture itself is drawn.
    if (style) style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
    // The device-independent size places a high-density pixmap at its logical size.
    const QSize size = picture.deviceIndependentSize().toSize();
    const Qt::Alignment horizontal = option.displayAlignment & Qt::AlignHorizontal_Mask;
    // The column's horizontal alignment is kept and the picture is always centred vertically.
    painter->drawPixmap(QStyle::alignedRect(option.direction, horizontal | Qt::AlignVCenter, size, option.rect), picture);
  }
};

}  // namespace

// Draws one header-styled section per visible column under the rows, at the same viewport position
// and width as that column's header section, so it follows horizontal scrolling and resizing.
class GridTable::Footer final : public QWidget {
 public:
  explicit Footer(GridTable& table) : QWidget(&table), table_(table) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QHeaderView* header = table_.horizontalHeader();
    for (int col = 0; col < table_.ColumnCount(); ++col) {
      if (header->isSectionHidden(col)) continue;
      QStyleOptionHeader option;
      option.initFrom(this);
      option.rect = QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col), height());
      option.orientation = Qt::Horizontal;
      option.section = col;
      option.position = QStyleOptionHeader::Middle;
      // A footer list shorter than the column count leaves the remaining sections blank.
      option.text = col < table_.footers_.size() ? table_.footers_[col] : QString();
      // The model's header alignment is used so that each footer lines up with its column's
      // caption; only the horizontal bits are kept.
      const int alignment = table_.model_->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
      option.textAlignment = Qt::AlignVCenter | (Qt::Alignment(alignment) & Qt::AlignHorizontal_Mask);
      style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
  }

 private:
  GridTable& table_;
};

// The model is parented to the table, so it is deleted with it.
GridTable::GridTable(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
  setModel(model_);
  setItemDelegate(new GridDelegate(this));
  setWordWrap(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // A minimum section size of 1 lets any designed row height be set; Fixed keeps the user from
  // resizing rows.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // No eliding: FitHeader widens the columns and heightens the header so that captions show whole.
  horizontalHeader()->setTextElideMode(Qt::ElideNone);
  horizontalHeader()->setHighlightSections(false);
}

void GridTable::Show(const forms::Grid& grid) { model_->Reset(grid); }

void GridTable::Forget() { model_->Forget(); }

int GridTable::RowCount() const { return model_->rowCount(); }

int GridTable::ColumnCount() const { return model_->columnCount(); }

QWidget* GridTable::FooterRow() const { return footer_; }

// One default row height plus 4 pixels; zero without a footer, so no room is reserved.
int GridTable::FooterHeight() const { return footer_ ? verticalHeader()->defaultSectionSize() + 4 : 0; }

void GridTable::SetFooters(const QStringList& footers) {
  // An empty list, or one whose texts are all empty, counts as no footers: footers_ is cleared and
  // any footer widget is removed.
  const bool any = std::any_of(footers.begin(), footers.end(), [](const QString& f) { return !f.isEmpty(); });
  footers_ = any ? footers : QStringList();
  if (any && !footer_) {
    footer_ = new Footer(*this);
    footer_->show();
    // The footer is the connections' context, so they are dropped when it is deleted.
    QObject::connect(horizontalHeader(), &QHeaderView::sectionResized, footer_, [this] { footer_->update(); });
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_, [this] { footer_->update(); });
  } else if (!any && footer_) {
    delete footer_;
    footer_ = nullptr;
    // updateGeometries sets margins only while a footer exists, so the bottom margin is given back
    // here; the right margin is zeroed too.
    setViewportMargins(viewportMargins().left(), viewportMargins().top(), 0, 0);
  }
  if (footer_) footer_->update();
  // Lays the view out again so that the margin and the footer's place follow the change.
  updateGeometries();
}

void GridTable::FitHeader() {
  QHeaderView* header = horizontalHeader();
  const QFontMetrics metrics(header->font());
  // The header margin counts once on each side of the caption.
  const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  int height = metrics.height();
  for (int col = 0; col < ColumnCount(); ++col) {
    if (header->isSectionHidden(col)) continue;
    const QString caption = model_->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    // A word wider than its column would be cut in two: the column takes the word's width.
    const QRect wide = metrics.boundingRect(QRect(0, 0, 1, 1 << 16), Qt::AlignLeft | Qt::TextWordWrap, caption);
    // A column only ever grows here, never shrinks.
    if (columnWidth(col) < wide.width() + margin) setColumnWidth(col, wide.width() + margin);
    // The caption is then wrapped in the column's real width less the margins, at least 1: a
    // column 60 wide with a margin of 8 wraps in 52.
    const QRect room(0, 0, std::max(1, columnWidth(col) - margin), 1 << 16);
    height = std::max(height, metrics.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, caption).height());
  }
  // As tall as its longest caption: a line cut off loses the word that tells two columns apart.
  header->setFixedHeight(height + margin);
  updateGeometries();
}

void GridTable::updateGeometries() {
  // The footer's room below the rows is taken here, once the base class has laid the headers
  // and rows out; the layout that this starts comes back here and stops.
  if (placing_) return;
  placing_ = true;
  QTableView::updateGeometries();
  if (footer_) {
    const QMargins margins = viewportMargins();
    // Only the bottom margin changes, to the footer's height; left, top and right stay as the base
    // class set them.
    setViewportMargins(margins.left(), margins.top(), margins.right(), FooterHeight());
    const QRect rows = viewport()->geometry();
    // The footer sits directly under the rows' viewport, at the same left and width.
    footer_->setGeometry(rows.left(), rows.bottom() + 1, rows.width(), FooterHeight());
    // The rows have less room than the base class reckoned with.
    QScrollBar* bar = verticalScrollBar();
    // The range is recomputed from the viewport's shrunk height: rows 400 pixels long in a
    // viewport 150 high scroll from 0 to 250.
    bar->setRange(0, std::max(0, verticalHeader()->length() - rows.height()));
    bar->setPageStep(rows.height());
  }
  placing_ = false;
}

// ---- narrowed text ---------------------------------------------------------------------------

QFont Unnarrowed(QFont font) {
  font.setStretch(QFont::Unstretched);
  // Full hinting gives whole-pixel advances.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QString RightTrimmed(QString text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

QFont NarrowedToFit(QFont font, const QString& text, int width) {
  // Narrower still than condensed type: a document's description must show whole in its box.
  constexpr int kNarrowest = QFont::ExtraCondensed;
  font = Unnarrowed(font);
  const int needed = QFontMetrics(font).horizontalAdvance(text);
  // An empty text measures 0 and comes back at its own width.
  if (needed <= width || needed <= 0) return font;
  // Whole-pixel advances would round the narrowing away.
  QFont narrowed = font;
  narrowed.setHintingPreference(QFont::PreferVerticalHinting);
  // The search starts at the proportional stretch plus one, capped at 99 since 100 is the
  // unnarrowed width, and goes down one percent at a time: width 90 and needed 100 try 91, 90, 89
  // and on down to kNarrowest.
  for (int stretch = std::min(99, 100 * width / needed + 1); stretch >= kNarrowest; --stretch) {
    narrowed.setStretch(stretch);
    if (QFontMetrics(narrowed).horizontalAdvance(text) <= width) return narrowed;
  }
  // When even the narrowest stretch does not fit, the unnarrowed font is returned.
  return font;
}

// ---- toolbar separators ----------------------------------------------------------------------

namespace {

class EtchedSeparator final : public QObject {
 public:
  // One shared filter serves every separator; it keeps no state.
  static EtchedSeparator& Instance() {
    static EtchedSeparator painter;
    return painter;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only paint events are taken over; every other event reaches the widget.
    if (event->type() != QEvent::Paint) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QPainter painter(widget);
    // Two one-pixel lines side by side at the centre, from 2 pixels below the top to 3 above the
    // bottom.
    const int x = widget->width() / 2 - 1;
    const int top = 2, bottom = widget->height() - 3;
    painter.setPen(Shadow(widget->palette()));
    painter.drawLine(x, top, x, bottom);
    painter.setPen(Highlight(widget->palette()));
    painter.drawLine(x + 1, top, x + 1, bottom);
    // Returning true keeps the widget's own painting from running.
    return true;
  }
};

}  // namespace

void DrawAsEtchedSeparator(QWidget* separator) {
  if (!separator) return;
  // A width of at least 8 leaves room on either side of the two lines.
  separator->setMinimumWidth(8);
  separator->installEventFilter(&EtchedSeparator::Instance());
  separator->update();
}

}  // namespace zev::gui
