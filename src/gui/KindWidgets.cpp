#include "gui/KindWidgets.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

#include "gui/Styles.h"
#include "gui/TabBook.h"
#include "gui/Widgets.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Kinds.h"
#include "platform/printer/Drawing.h"

namespace zev::gui {

using forms::Widget;

namespace {

// What a maker is given: Qt's widgets are owned by their parent.
struct Making {
  forms::Control& c;
  QWidget* parent;
  QMainWindow* dock;
};

QWidget* MakeLabel(const Making& m) {
  auto* label = new QLabel(m.parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QWidget* MakeEdit(const Making& m) {
  QWidget* edit = nullptr;
  if (static_cast<forms::TextBox&>(m.c).MultiLine()) {
    auto* text = new QPlainTextEdit(m.parent);
    text->setTabChangesFocus(true);
    text->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    text->viewport()->setAcceptDrops(false);
    edit = text;
  } else {
    auto* line = new QLineEdit(m.parent);
    line->setDragEnabled(false);
    edit = line;
  }
  // Edits come only from the model: no drops, and a menu of the model's own (Connect).
  edit->setContextMenuPolicy(Qt::NoContextMenu);
  edit->setAcceptDrops(false);
  return edit;
}

QWidget* MakeCombo(const Making& m) {
  auto* combo = new DropList(m.parent);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setStyle(ListStyle());
  return combo;
}

QWidget* MakeList(const Making& m) {
  auto* list = new QListWidget(m.parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

QWidget* MakeCheck(const Making& m) {
  auto* check = new QCheckBox(m.parent);
  check->setFocusPolicy(Qt::TabFocus);  // a click focuses through the model
  return check;
}

QWidget* MakeOption(const Making& m) {
  auto* option = new QRadioButton(m.parent);
  option->setAutoExclusive(false);  // the model groups the options of a container
  option->setFocusPolicy(Qt::TabFocus);
  return option;
}

QWidget* MakeButton(const Making& m) {
  auto* button = new QPushButton(m.parent);
  button->setAutoDefault(false);  // Enter and Escape go through the model's default and cancel
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

QWidget* MakeFrame(const Making& m) { return new FrameBox(m.parent); }

QWidget* MakeTabs(const Making& m) { return new TabBook(m.parent); }

QWidget* MakePicture(const Making& m) {
  auto* picture = new PictureView(m.parent);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (forms::TraitsOf(m.c.GetKind()).focusable) picture->setFocusPolicy(Qt::ClickFocus);
  // Cleared when the form goes (Detach), before its controls do.
  picture->drawing = [&model = static_cast<const forms::PictureBox&>(m.c)](printer::Canvas& canvas) {
    printer::Draw(model.Drawing(), canvas);
  };
  return picture;
}

QWidget* MakeProgress(const Making& m) {
  auto* bar = new QProgressBar(m.parent);
  bar->setTextVisible(false);
  return bar;
}

QWidget* MakeScroll(const Making& m) {
  return new QScrollBar(m.c.Width() > m.c.Height() ? Qt::Horizontal : Qt::Vertical, m.parent);
}

QWidget* MakeToolbar(const Making& m) {
  auto* bar = new QToolBar(m.parent);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  if (m.dock) m.dock->addToolBar(bar);
  return bar;
}

QWidget* MakeStatus(const Making& m) {
  auto* bar = new QStatusBar(m.parent);
  if (m.dock) m.dock->setStatusBar(bar);
  else bar->setSizeGripEnabled(false);
  return bar;
}

QWidget* MakeGrid(const Making& m) {
  auto* table = new GridTable(m.parent);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->setVisible(false);
  table->setTabKeyNavigation(false);
  return table;
}

QWidget* MakeBlank(const Making& m) { return new QWidget(m.parent); }

struct WidgetMaker {
  Widget widget;
  QWidget* (*make)(const Making&);
};

// In the order of Widget.
constexpr WidgetMaker kMakers[] = {
    {Widget::None, nullptr},      {Widget::Label, MakeLabel},     {Widget::Edit, MakeEdit},
    {Widget::Combo, MakeCombo},   {Widget::List, MakeList},       {Widget::Check, MakeCheck},
    {Widget::Option, MakeOption}, {Widget::Button, MakeButton},   {Widget::Frame, MakeFrame},
    {Widget::Tabs, MakeTabs},     {Widget::Picture, MakePicture}, {Widget::Progress, MakeProgress},
    {Widget::Scroll, MakeScroll}, {Widget::Toolbar, MakeToolbar}, {Widget::Status, MakeStatus},
    {Widget::Grid, MakeGrid},     {Widget::Blank, MakeBlank},
};

static_assert(forms::RowPerValue(kMakers, &WidgetMaker::widget, Widget::Blank),
              "one maker per widget, in the order of Widget");

}  // namespace

DropList::DropList(QWidget* parent) : QComboBox(parent) {
  view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view()->setTextElideMode(Qt::ElideRight);
}

int DropList::DropWidth() const {
  const QFontMetrics metrics(view()->font());
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(RightTrimmed(itemText(i))));
  const int wanted = std::max({dropWidth_, width(), widest + Chrome()});
  // Never past the screen's free width: a longer item is cut there and shows whole as its tip.
  const QScreen* shown = screen();
  return shown ? std::min(wanted, shown->availableGeometry().width()) : wanted;
}

// The item's margins and the list's frame, and the scroll bar when the list scrolls.
int DropList::Chrome() const {
  int chrome = 2 * view()->frameWidth() + kItemMargins;
  if (count() > maxVisibleItems()) chrome += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return chrome;
}

void DropList::TipTheCutItems(int width) {
  const QFontMetrics metrics(view()->font());
  const int room = width - Chrome();
  for (int i = 0; i < count(); ++i) {
    const QString text = RightTrimmed(itemText(i));
    setItemData(i, metrics.horizontalAdvance(text) > room ? QVariant(text) : QVariant(), Qt::ToolTipRole);
  }
}

void DropList::showPopup() {
  const int width = DropWidth();
  TipTheCutItems(width);
  QComboBox::showPopup();
  QWidget* popup = view()->window();
  if (popup == window() || !popup->isVisible()) return;
  // The base class widens the list to its longest item; it takes the set width instead, from
  // the box's left edge, moved in only as far as the screen needs.
  QRect place = popup->geometry();
  place.setWidth(width);
  place.moveLeft(mapToGlobal(QPoint(0, 0)).x());
  if (const QScreen* shown = screen()) {
    // The list's own frame, where the window system draws one, stays on the screen too.
    const QMargins frame = popup->windowHandle() ? popup->windowHandle()->frameMargins() : QMargins();
    const QRect room = shown->availableGeometry().marginsRemoved(frame);
    place.setWidth(std::min(place.width(), room.width()));
    if (place.right() > room.right()) place.moveRight(room.right());
    if (place.left() < room.left()) place.moveLeft(room.left());
  }
  popup->setMinimumWidth(0);
  popup->setGeometry(place);
}

QWidget* MakeKindWidget(forms::Control& c, QWidget* parent, QMainWindow* dock) {
  const WidgetMaker& maker = kMakers[static_cast<std::size_t>(forms::TraitsOf(c.GetKind()).widget)];
  return maker.make ? maker.make({c, parent, dock}) : nullptr;
}

}  // namespace zev::gui
