/*
 * Draws a tab control as rows of tabs over a stack of pages, and turns the user's click, arrow key
 * or mnemonic into a call of the book's `chosen` callback; a tab becomes current only through
 * SetCurrent. TabBook holds the tab list, the per-row count and the current index. The TabStrip
 * child reads them as a friend to paint and hit-test, and TabRect is the one geometry that the
 * painting, the hit-testing and the screen-reader interfaces share. Any change to how many tabs
 * show or how many fit a row goes through Relayout, which sizes the strip to Rows() × kRowHeight
 * and fits the page stack inside the frame below it.
 */
#include "gui/TabBook.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>
#include <map>
#include <vector>

#include "gui/Accessibility.h"
#include "gui/QtConvert.h"

namespace zev::gui {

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
    // Only the left button chooses; the others go on to QWidget. A click on a disabled tab, or
    // with no callback set, does nothing, and the strip never makes the tab current itself.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int tab = book_.TabAt(event->position().toPoint());
    if (tab >= 0 && book_.IsTabEnabled(tab) && book_.chosen) book_.chosen(tab);
  }

  void keyPressEvent(QKeyEvent* event) override {
    int step = 0;
    if (event->key() == Qt::Key_Left) step = -1;
    if (event->key() == Qt::Key_Right) step = 1;
    if (step == 0) return QWidget::keyPressEvent(event);
    // Steps from the current tab past hidden and disabled ones, with no wrapping at either end;
    // with no current tab (-1), Right reaches the first choosable tab and Left finds none.
    const int next = book_.NextChoosable(book_.Current(), step);
    if (next >= 0 && book_.chosen) book_.chosen(next);
  }

  bool event(QEvent* event) override {
    // Each tab's mnemonic is grabbed on this strip, so its shortcut event lands here; a matched
    // event is taken even when its tab cannot be chosen, so no other handler sees it.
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
    // Worked out the same way TabRect does, so shape and hit area agree. Example: five shown,
    // three per row; the fifth (at 4) is column 1 of row 1, which holds min(3, 5 − 3) = 2 tabs, so
    // it is drawn as the End of its row.
    const int column = at % perRow;
    const int inRow = std::min<int>(perRow, static_cast<int>(shown.size()) - (at - column));
    const bool current = tab == book_.Current();
    const bool enabled = isEnabled() && book_.IsTabEnabled(tab);

    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.rect = book_.TabRect(tab);
    // The strip draws its own focus mark below and has no hover look, so the style's versions are
    // cleared.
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
    // Two pixels of slack on the sides and top let the style's outline show; only the front row
    // may paint 4 pixels below its rect toward the pages, so a back row never paints over the row
    // in front of it.
    painter.setClipRect(option.rect.adjusted(-2, -2, 2, front ? 4 : 0));
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
    painter.restore();

    // The caption centred, in two lines when one is too short, smaller when two are.
    const QString text = book_.TabText(tab);
    // The style draws a tab that is not current 2 pixels lower.
    const QRect room = option.rect.adjusted(3, current ? 0 : 2, -3, 0);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
    QFont face = font();
    // Starts at the widget's size and steps down by 0.75 point while the wrapped text overflows:
    // from 8 points it tries 8, 7.25, 6.5 and 5.75, keeping the last tried when none fits. A font
    // sized in pixels reports -1, so it is drawn unchanged.
    for (double size = face.pointSizeF(); size > 5.5; size -= 0.75) {
      face.setPointSizeF(size);
      const QRect needed = QFontMetrics(face).boundingRect(room, flags, text);
      if (needed.height() <= room.height() && needed.width() <= room.width()) break;
    }
    painter.setFont(face);
    painter.setPen(palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(room, flags, text);
    // The focus shows only on the current tab, framed round the laid-out text rather than the
    // whole tab, and clipped to the room.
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
  // The stack is made first, and Relayout raises the strip, so where the two overlap the tabs stay
  // on top.
  stack_ = new QStackedWidget(this);
  strip_ = new TabStrip(*this);
  Relayout();
}

QWidget* TabBook::Strip() const { return strip_; }

QWidget* TabBook::AddPage() {
  auto* page = new QWidget(stack_);
  stack_->addWidget(page);
  tabs_.push_back({.page = page});
  // The first page added becomes current; later ones leave the current tab alone.
  if (current_ < 0) SetCurrent(0);
  Relayout();
  return page;
}

void TabBook::RemoveLastPage() {
  if (tabs_.empty()) return;
  Tab& last = tabs_.back();
  // The shortcut is released so it no longer fires on the strip once its tab is gone.
  if (last.shortcut) strip_->releaseShortcut(last.shortcut);
  stack_->removeWidget(last.page);
  // The page, with its children, is deleted once control returns to the event loop.
  last.page->deleteLater();
  tabs_.pop_back();
  // If the last tab was current, the one before it becomes current.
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
  // The mnemonic is the letter after '&' in the caption; a caption without one grabs nothing, and
  // 0 stands for no shortcut. The shortcut is enabled only while its tab is both visible and
  // enabled, which SetTabVisible and SetTabEnabled keep true.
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
  // Showing or hiding a tab can change the row count, so the layout is redone; a change to enabled
  // (below) only repaints.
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
  // A negative count is taken as 0, which puts all shown tabs in one row.
  if (perRow_ == std::max(0, n)) return;
  perRow_ = std::max(0, n);
  Relayout();
}

// Never reports through `chosen`. Raises the page and repaints both the strip and the book, whose
// frame leaves its gap under the current tab.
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
  // Rounds up and returns at least 1, so an empty book keeps one row of strip. With 0 shown,
  // perRow is 1 and the row count 0, raised to 1; seven shown at three per row give 3 rows.
  return std::max(1, (shown + perRow - 1) / perRow);
}

QRect TabBook::TabRect(int i) const {
  const auto shown = Shown();
  const auto found = std::find(shown.begin(), shown.end(), i);
  if (found == shown.end()) return {};
  const int at = static_cast<int>(found - shown.begin());
  const int perRow = perRow_ > 0 ? perRow_ : std::max<int>(1, static_cast<int>(shown.size()));
  const int column = at % perRow, row = at / perRow;
  // Each edge is worked out from the width rather than by adding up tab widths, so a row fills the
  // width exactly: 100 pixels for three tabs give edges 0, 33, 66 and 100. Row 0 is the top one,
  // farthest from the pages.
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
  // The stack starts `overlap` pixels above the strip's bottom and is inset by the frame width (at
  // least 1) on its left, right and bottom sides; its sizes are kept from going negative in a
  // small book.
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
  // The frame starts `overlap` pixels above the strip's bottom. The style is also given the
  // strip's place and the current tab's rect, which is empty when that tab is hidden or there is
  // none.
  const int top = StripHeight() - overlap;
  option.rect = QRect(0, top, width(), height() - top);
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  option.tabBarSize = strip_->size();
  option.tabBarRect = strip_->geometry();
  option.selectedTabRect = TabRect(current_);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

// ---- what a screen reader hears -----------------------------------------------------------------

namespace {

// One tab of a tab control: a page tab, named by its caption, that a script can press.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(TabStrip* strip, int tab) : strip_(strip), tab_(tab) {}
  // The queries below answer empty unless the strip still lives and the book still has this many
  // tabs.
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
    // TabRect gives strip coordinates; the interface reports screen coordinates.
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
    // Pressing acts like a click: only an enabled tab is reported, and the model decides whether
    // it becomes current.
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
    // Indices count shown tabs only, but the cache is keyed by tab number: each tab's interface is
    // made and registered once, so asking again returns the same pointer, which indexOfChild's
    // comparison needs. The destructor deletes them by id.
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
    // When the widget has no name set, the list takes the current tab's caption.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return WithoutMnemonic(U(strip_->Book().TabText(strip_->Book().Current())));
    return QAccessibleWidget::text(t);
  }

 private:
  TabStrip* strip_;
  mutable std::map<int, QAccessible::Id> ids_;
};

}  // namespace

QAccessibleInterface* TabStripAccessible(QObject* object) {
  auto* strip = dynamic_cast<TabStrip*>(object);
  // Any other object gets null, so Qt goes on to its other factories.
  return strip ? new StripAccessible(strip) : nullptr;
}

}  // namespace zev::gui
