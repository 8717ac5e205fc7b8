#include "gui/Widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <vector>

#include "gui/Accessibility.h"
#include "gui/GridModel.h"
#include "gui/QtCanvas.h"
#include "gui/QtConvert.h"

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
  if (bordered_ == bordered) return;
  bordered_ = bordered;
  update();
}

int FrameBox::CaptionHeight() const { return bordered_ && !title().isEmpty() ? fontMetrics().height() : 0; }

QRect FrameBox::LineRect() const {
  // The line runs through the middle of the caption: 6 pixels down with an 8-point face.
  const int top = CaptionHeight() / 2;
  return QRect(0, top, width(), std::max(0, height() - top));
}

QRect FrameBox::InnerRect() const {
  if (!bordered_) return rect();
  const QRect line = LineRect();
  const int top = std::max(line.top() + kLineWidth, CaptionHeight());
  return QRect(QPoint(kLineWidth, top), QPoint(width() - 1 - kLineWidth, height() - 1 - kLineWidth));
}

void FrameBox::paintEvent(QPaintEvent*) {
  if (!bordered_) return;
  QPainter painter(this);
  const QRect line = LineRect();
  if (line.width() < 2 || line.height() < 2) return;
  painter.setPen(Shadow(palette()));
  painter.drawRect(line.adjusted(0, 0, -2, -2));
  painter.setPen(Highlight(palette()));
  painter.drawRect(line.adjusted(1, 1, -1, -1));
  if (title().isEmpty()) return;
  // The caption on the line, on the frame's own background, with a little room either side.
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  const int room = std::max(0, width() - 2 * kCaptionLeft);
  const QRect text = style()->itemTextRect(fontMetrics(), QRect(kCaptionLeft, 0, room, CaptionHeight()), flags,
                                           isEnabled(), title()).intersected(QRect(kCaptionLeft, 0, room, height()));
  painter.fillRect(text.adjusted(-2, 0, 2, 0), palette().brush(backgroundRole()));
  style()->drawItemText(&painter, text, flags, palette(), isEnabled(), title(), foregroundRole());
}

// ---- the picture ------------------------------------------------------------------------

PictureView::PictureView(QWidget* parent) : QLabel(parent) {}

void PictureView::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!drawing) return;
  try {
    QtCanvas canvas(*this, QtCanvas::Backdrop::Kept);
    drawing(canvas);
    canvas.EndDoc();
  } catch (const std::exception& error) {
    // A paint has no caller to tell: the picture shows without its drawing.
    std::fprintf(stderr, "%s\n", error.what());
  }
}

// ---- the tab control ----------------------------------------------------------------------

class TabStrip final : public QWidget {
 public:
  explicit TabStrip(TabBook& book) : QWidget(&book), book_(book) {
    InstallAccessibility();
    setFocusPolicy(Qt::TabFocus);  // a click focuses through the model
  }
  TabBook& Book() const { return book_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const auto shown = book_.Shown();
    // The current tab last: it overlaps its neighbours.
    for (int tab : shown)
      if (tab != book_.Current()) Draw(painter, tab);
    if (std::find(shown.begin(), shown.end(), book_.Current()) != shown.end()) Draw(painter, book_.Current());
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int tab = book_.TabAt(event->position().toPoint());
    if (tab >= 0 && book_.IsTabEnabled(tab) && book_.chosen) book_.chosen(tab);
  }

  void keyPressEvent(QKeyEvent* event) override {
    int step = 0;
    if (event->key() == Qt::Key_Left) step = -1;
    if (event->key() == Qt::Key_Right) step = 1;
    if (step == 0) return QWidget::keyPressEvent(event);
    const int next = book_.NextChoosable(book_.Current(), step);
    if (next >= 0 && book_.chosen) book_.chosen(next);
  }

  bool event(QEvent* event) override {
    if (event->type() == QEvent::Shortcut) {
      const int id = static_cast<QShortcutEvent*>(event)->shortcutId();
      for (int tab = 0; tab < book_.Count(); ++tab)
        if (book_.tabs_[static_cast<std::size_t>(tab)].shortcut == id) {
          if (book_.IsTabVisible(tab) && book_.IsTabEnabled(tab) && book_.chosen) book_.chosen(tab);
          return true;
        }
    }
    return QWidget::event(event);
  }

 private:
  void Draw(QPainter& painter, int tab) {
    const auto shown = book_.Shown();
    const int at = static_cast<int>(std::find(shown.begin(), shown.end(), tab) - shown.begin());
    const int perRow = book_.perRow_ > 0 ? book_.perRow_ : std::max<int>(1, static_cast<int>(shown.size()));
    const int column = at % perRow;
    const int inRow = std::min<int>(perRow, static_cast<int>(shown.size()) - (at - column));
    const bool current = tab == book_.Current();
    const bool enabled = isEnabled() && book_.IsTabEnabled(tab);

    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.rect = book_.TabRect(tab);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (current) option.state |= QStyle::State_Selected;
    if (!enabled) option.state &= ~QStyle::State_Enabled;
    option.position = inRow == 1        ? QStyleOptionTab::OnlyOneTab
                      : column == 0     ? QStyleOptionTab::Beginning
                      : column == inRow - 1 ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
    option.row = at / perRow;
    // A tab keeps to its own row: only a tab of the row next to the pages joins them.
    const bool front = option.row == book_.Rows() - 1;
    painter.save();
    painter.setClipRect(option.rect.adjusted(-2, -2, 2, front ? 4 : 0));
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
    painter.restore();

    // The caption centred, in two lines when one is too short, smaller when two are.
    const QString text = book_.TabText(tab);
    // The style draws a tab that is not current 2 pixels lower.
    const QRect room = option.rect.adjusted(3, current ? 0 : 2, -3, 0);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
    QFont face = font();
    for (double size = face.pointSizeF(); size > 5.5; size -= 0.75) {
      face.setPointSizeF(size);
      const QRect needed = QFontMetrics(face).boundingRect(room, flags, text);
      if (needed.height() <= room.height() && needed.width() <= room.width()) break;
    }
    painter.setFont(face);
    painter.setPen(palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(room, flags, text);
    if (current && hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.state |= QStyle::State_KeyboardFocusChange;
      focus.rect = QFontMetrics(face).boundingRect(room, flags, text).adjusted(-2, -1, 2, 1).intersected(room);
      focus.backgroundColor = palette().color(QPalette::Window);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }

  TabBook& book_;
};

TabBook::TabBook(QWidget* parent) : QWidget(parent) {
  stack_ = new QStackedWidget(this);
  strip_ = new TabStrip(*this);
  Relayout();
}

QWidget* TabBook::Strip() const { return strip_; }

QWidget* TabBook::AddPage() {
  auto* page = new QWidget(stack_);
  stack_->addWidget(page);
  tabs_.push_back({.page = page});
  if (current_ < 0) SetCurrent(0);
  Relayout();
  return page;
}

void TabBook::RemoveLastPage() {
  if (tabs_.empty()) return;
  Tab& last = tabs_.back();
  if (last.shortcut) strip_->releaseShortcut(last.shortcut);
  stack_->removeWidget(last.page);
  last.page->deleteLater();
  tabs_.pop_back();
  if (current_ >= Count()) SetCurrent(Count() - 1);
  Relayout();
}

QWidget* TabBook::Page(int i) const {
  return i >= 0 && i < Count() ? tabs_[static_cast<std::size_t>(i)].page : nullptr;
}

void TabBook::SetTabText(int i, const QString& text) {
  if (i < 0 || i >= Count()) return;
  Tab& tab = tabs_[static_cast<std::size_t>(i)];
  if (tab.text == text) return;
  tab.text = text;
  if (tab.shortcut) strip_->releaseShortcut(tab.shortcut);
  const QKeySequence mnemonic = QKeySequence::mnemonic(text);
  tab.shortcut = mnemonic.isEmpty() ? 0 : strip_->grabShortcut(mnemonic);
  if (tab.shortcut) strip_->setShortcutEnabled(tab.shortcut, tab.visible && tab.enabled);
  strip_->update();
}

QString TabBook::TabText(int i) const { return i >= 0 && i < Count() ? tabs_[static_cast<std::size_t>(i)].text : QString(); }

void TabBook::SetTabVisible(int i, bool visible) {
  if (i < 0 || i >= Count() || tabs_[static_cast<std::size_t>(i)].visible == visible) return;
  Tab& tab = tabs_[static_cast<std::size_t>(i)];
  tab.visible = visible;
  if (tab.shortcut) strip_->setShortcutEnabled(tab.shortcut, tab.visible && tab.enabled);
  Relayout();
}

bool TabBook::IsTabVisible(int i) const { return i >= 0 && i < Count() && tabs_[static_cast<std::size_t>(i)].visible; }

void TabBook::SetTabEnabled(int i, bool enabled) {
  if (i < 0 || i >= Count() || tabs_[static_cast<std::size_t>(i)].enabled == enabled) return;
  Tab& tab = tabs_[static_cast<std::size_t>(i)];
  tab.enabled = enabled;
  if (tab.shortcut) strip_->setShortcutEnabled(tab.shortcut, tab.visible && tab.enabled);
  strip_->update();
}

bool TabBook::IsTabEnabled(int i) const { return i >= 0 && i < Count() && tabs_[static_cast<std::size_t>(i)].enabled; }

void TabBook::SetTabsPerRow(int n) {
  if (perRow_ == std::max(0, n)) return;
  perRow_ = std::max(0, n);
  Relayout();
}

void TabBook::SetCurrent(int i) {
  if (i < 0 || i >= Count()) return;
  current_ = i;
  stack_->setCurrentWidget(tabs_[static_cast<std::size_t>(i)].page);
  strip_->update();
  update();
}

std::vector<int> TabBook::Shown() const {
  std::vector<int> shown;
  for (int i = 0; i < Count(); ++i)
    if (tabs_[static_cast<std::size_t>(i)].visible) shown.push_back(i);
  return shown;
}

int TabBook::Rows() const {
  const int shown = static_cast<int>(Shown().size());
  const int perRow = perRow_ > 0 ? perRow_ : std::max(1, shown);
  return std::max(1, (shown + perRow - 1) / perRow);
}

QRect TabBook::TabRect(int i) const {
  const auto shown = Shown();
  const auto found = std::find(shown.begin(), shown.end(), i);
  if (found == shown.end()) return {};
  const int at = static_cast<int>(found - shown.begin());
  const int perRow = perRow_ > 0 ? perRow_ : std::max<int>(1, static_cast<int>(shown.size()));
  const int column = at % perRow, row = at / perRow;
  const int left = column * width() / perRow, right = (column + 1) * width() / perRow;
  return QRect(left, row * kRowHeight, right - left, kRowHeight);
}

int TabBook::TabAt(QPoint inStrip) const {
  for (int tab : Shown())
    if (TabRect(tab).contains(inStrip)) return tab;
  return -1;
}

int TabBook::NextChoosable(int from, int step) const {
  for (int tab = from + step; tab >= 0 && tab < Count(); tab += step)
    if (IsTabVisible(tab) && IsTabEnabled(tab)) return tab;
  return -1;
}

void TabBook::Relayout() {
  const int strip = StripHeight();
  const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
  const int frame = std::max(1, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
  strip_->setGeometry(0, 0, width(), strip);
  const int top = strip - overlap + frame;
  stack_->setGeometry(frame, top, std::max(0, width() - 2 * frame), std::max(0, height() - top - frame));
  strip_->raise();
  strip_->update();
  update();
}

void TabBook::resizeEvent(QResizeEvent*) { Relayout(); }

void TabBook::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  option.shape = QTabBar::RoundedNorth;
  const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
  const int top = StripHeight() - overlap;
  option.rect = QRect(0, top, width(), height() - top);
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  option.tabBarSize = strip_->size();
  option.tabBarRect = strip_->geometry();
  option.selectedTabRect = TabRect(current_);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

// ---- the grid ------------------------------------------------------------------------------

namespace {

// A cell whose value item shows a picture: the picture where the column aligns its values.
class GridDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override {
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (!decoration.isValid() || !index.data(Qt::DisplayRole).toString().isEmpty())
      return QStyledItemDelegate::paint(painter, given, index);
    QStyleOptionViewItem option = given;
    initStyleOption(&option, index);
    const QPixmap picture = option.icon.pixmap(option.icon.availableSizes().value(0, QSize(16, 16)));
    option.icon = QIcon();
    option.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (style) style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
    const QSize size = picture.deviceIndependentSize().toSize();
    const Qt::Alignment horizontal = option.displayAlignment & Qt::AlignHorizontal_Mask;
    painter->drawPixmap(QStyle::alignedRect(option.direction, horizontal | Qt::AlignVCenter, size, option.rect), picture);
  }
};

}  // namespace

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
      option.text = col < table_.footers_.size() ? table_.footers_[col] : QString();
      const int alignment = table_.model_->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
      option.textAlignment = Qt::AlignVCenter | (Qt::Alignment(alignment) & Qt::AlignHorizontal_Mask);
      style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
  }

 private:
  GridTable& table_;
};

GridTable::GridTable(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
  setModel(model_);
  setItemDelegate(new GridDelegate(this));
  setWordWrap(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setTextElideMode(Qt::ElideNone);
  horizontalHeader()->setHighlightSections(false);
}

void GridTable::Show(const forms::Grid& grid) { model_->Reset(grid); }

void GridTable::Forget() { model_->Forget(); }

int GridTable::RowCount() const { return model_->rowCount(); }

int GridTable::ColumnCount() const { return model_->columnCount(); }

QWidget* GridTable::FooterRow() const { return footer_; }

int GridTable::FooterHeight() const { return footer_ ? verticalHeader()->defaultSectionSize() + 4 : 0; }

void GridTable::SetFooters(const QStringList& footers) {
  const bool any = std::any_of(footers.begin(), footers.end(), [](const QString& f) { return !f.isEmpty(); });
  footers_ = any ? footers : QStringList();
  if (any && !footer_) {
    footer_ = new Footer(*this);
    footer_->show();
    QObject::connect(horizontalHeader(), &QHeaderView::sectionResized, footer_, [this] { footer_->update(); });
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_, [this] { footer_->update(); });
  } else if (!any && footer_) {
    delete footer_;
    footer_ = nullptr;
    setViewportMargins(viewportMargins().left(), viewportMargins().top(), 0, 0);
  }
  if (footer_) footer_->update();
  updateGeometries();
}

void GridTable::FitHeader() {
  QHeaderView* header = horizontalHeader();
  const QFontMetrics metrics(header->font());
  const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  int height = metrics.height();
  for (int col = 0; col < ColumnCount(); ++col) {
    if (header->isSectionHidden(col)) continue;
    const QString caption = model_->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    // A word wider than its column would be cut in two: the column takes the word's width.
    const QRect wide = metrics.boundingRect(QRect(0, 0, 1, 1 << 16), Qt::AlignLeft | Qt::TextWordWrap, caption);
    if (columnWidth(col) < wide.width() + margin) setColumnWidth(col, wide.width() + margin);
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
    setViewportMargins(margins.left(), margins.top(), margins.right(), FooterHeight());
    const QRect rows = viewport()->geometry();
    footer_->setGeometry(rows.left(), rows.bottom() + 1, rows.width(), FooterHeight());
    // The rows have less room than the base class reckoned with.
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, verticalHeader()->length() - rows.height()));
    bar->setPageStep(rows.height());
  }
  placing_ = false;
}

// ---- the style -------------------------------------------------------------------------------

namespace {

// Fusion keeps the pictures of buttons and header sections under their palette's key, and each
// new window gives its widgets palettes of new keys: every open drew them all again, the long
// lines of a section sent out to helper threads and waited for. Equal palettes share one key
// here, so a button or section of the same size and colours is drawn once.
class PaletteSharingStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelButtonCommand)
      if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        const auto same = Shared(*button);
        return QProxyStyle::drawPrimitive(element, &same, painter, widget);
      }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_HeaderSection) {
      if (const auto* header = qstyleoption_cast<const QStyleOptionHeaderV2*>(option)) {
        const auto same = Shared(*header);
        return QProxyStyle::drawControl(element, &same, painter, widget);
      }
      if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
        const auto same = Shared(*header);
        return QProxyStyle::drawControl(element, &same, painter, widget);
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

 private:
  static constexpr std::size_t kKept = 16;

  template <class Option>
  Option Shared(const Option& option) const {
    Option same = option;
    const auto known = std::ranges::find(palettes_, option.palette);
    if (known != palettes_.end()) {
      same.palette = *known;
    } else {
      if (palettes_.size() == kKept) palettes_.erase(palettes_.begin());
      palettes_.push_back(option.palette);
    }
    // The group drawn (an inactive window's) is no part of the key.
    same.palette.setCurrentColorGroup(option.palette.currentColorGroup());
    return same;
  }

  mutable std::vector<QPalette> palettes_;
};

}  // namespace

void UseSharedPalettes() {
  if (!dynamic_cast<PaletteSharingStyle*>(QApplication::style())) QApplication::setStyle(new PaletteSharingStyle());
}

// ---- drop-down lists ------------------------------------------------------------------------

namespace {

class ListProxyStyle final : public PaletteSharingStyle {
 public:
  static constexpr int kButton = 16;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    QRect rect = PaletteSharingStyle::subControlRect(control, option, sub, widget);
    if (control != CC_ComboBox) return rect;
    const QRect arrow = PaletteSharingStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int spare = std::max(0, arrow.width() - kButton);
    const bool leftToRight = option->direction != Qt::RightToLeft;
    if (sub == SC_ComboBoxArrow) {
      if (leftToRight) rect.setLeft(rect.left() + spare);
      else rect.setRight(rect.right() - spare);
    } else if (sub == SC_ComboBoxEditField) {
      if (leftToRight) rect.setRight(rect.right() + spare);
      else rect.setLeft(rect.left() - spare);
    }
    return rect;
  }
  // A plain list below the box, as the classic platform opened it: the menu-like popup elides
  // each item in its middle, which brings the codes kept past the list's width into sight.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return PaletteSharingStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

QStyle* ListStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new ListProxyStyle();
    style->setParent(qApp);  // goes with the application
  }
  return style;
}

// ---- narrowed text ---------------------------------------------------------------------------

QFont Unnarrowed(QFont font) {
  font.setStretch(QFont::Unstretched);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont NarrowedToFit(QFont font, const QString& text, int width) {
  constexpr int kNarrowest = QFont::Condensed;
  font = Unnarrowed(font);
  const int needed = QFontMetrics(font).horizontalAdvance(text);
  if (needed <= width || needed <= 0) return font;
  // Whole-pixel advances would round the narrowing away.
  QFont narrowed = font;
  narrowed.setHintingPreference(QFont::PreferVerticalHinting);
  for (int stretch = std::min(99, 100 * width / needed + 1); stretch >= kNarrowest; --stretch) {
    narrowed.setStretch(stretch);
    if (QFontMetrics(narrowed).horizontalAdvance(text) <= width) return narrowed;
  }
  return font;
}

// ---- toolbar separators ----------------------------------------------------------------------

namespace {

class EtchedSeparator final : public QObject {
 public:
  static EtchedSeparator& Instance() {
    static EtchedSeparator painter;
    return painter;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QPainter painter(widget);
    const int x = widget->width() / 2 - 1;
    const int top = 2, bottom = widget->height() - 3;
    painter.setPen(Shadow(widget->palette()));
    painter.drawLine(x, top, x, bottom);
    painter.setPen(Highlight(widget->palette()));
    painter.drawLine(x + 1, top, x + 1, bottom);
    return true;
  }
};

}  // namespace

void DrawAsEtchedSeparator(QWidget* separator) {
  if (!separator) return;
  separator->setMinimumWidth(8);
  separator->installEventFilter(&EtchedSeparator::Instance());
  separator->update();
}

// ---- accessibility ------------------------------------------------------------------------------

namespace {

// One tab of a tab control: a page tab, named by its caption, that a script can press.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(TabStrip* strip, int tab) : strip_(strip), tab_(tab) {}
  bool isValid() const override { return strip_ && tab_ < Book().Count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return strip_ ? strip_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(strip_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return WithoutMnemonic(U(Book().TabText(tab_)));
    if (t == QAccessible::Accelerator) return QKeySequence::mnemonic(Book().TabText(tab_)).toString(QKeySequence::NativeText);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = Book().TabRect(tab_);
    return QRect(strip_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.selectable = true;
    s.selected = Book().Current() == tab_;
    s.disabled = !Book().IsTabEnabled(tab_) || !strip_->isEnabled();
    s.invisible = !Book().IsTabVisible(tab_) || !strip_->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid() && Book().IsTabEnabled(tab_) && Book().chosen) Book().chosen(tab_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  TabBook& Book() const { return strip_->Book(); }
  QPointer<TabStrip> strip_;
  int tab_;
};

// The row of tabs: a page-tab list whose children are the shown tabs.
class StripAccessible final : public QAccessibleWidget {
 public:
  explicit StripAccessible(TabStrip* strip) : QAccessibleWidget(strip, QAccessible::PageTabList), strip_(strip) {}
  ~StripAccessible() override {
    for (const auto& [tab, id] : ids_) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return static_cast<int>(strip_->Book().Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto shown = strip_->Book().Shown();
    if (index < 0 || index >= static_cast<int>(shown.size())) return nullptr;
    const int tab = shown[static_cast<std::size_t>(index)];
    if (const auto found = ids_.find(tab); found != ids_.end()) return QAccessible::accessibleInterface(found->second);
    auto* made = new TabAccessible(strip_, tab);
    ids_[tab] = QAccessible::registerAccessibleInterface(made);
    return made;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return WithoutMnemonic(U(strip_->Book().TabText(strip_->Book().Current())));
    return QAccessibleWidget::text(t);
  }

 private:
  TabStrip* strip_;
  mutable std::map<int, QAccessible::Id> ids_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* strip = dynamic_cast<TabStrip*>(object)) return new StripAccessible(strip);
  return ToggleAccessible(object);
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace zev::gui
