#include "gui/FormRenderer.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "gui/Accessibility.h"
#include "gui/Baselines.h"
#include "gui/FormInternal.h"
#include "gui/KindWidgets.h"
#include "gui/ModelWindow.h"
#include "gui/QtConvert.h"
#include "gui/QtDesktop.h"
#include "gui/Widgets.h"
#include "gui/WindowHints.h"
#include "platform/forms/Grid.h"
#include "platform/forms/User.h"
#include "runtime/FileSystem.h"

namespace zev::gui {

using forms::Control;
using forms::Kind;

namespace {

// The form's Height counts the title bar, which the window system adds to the client area.
constexpr int kTitleBarPixels = 30;
// Room around controls laid out in a flow, for containers that give them no geometry.
constexpr int kFlowMargin = 4;
// The room a line box leaves between its frame and its text.
constexpr int kLineTextMargin = 2;

bool HasGeometry(const Control& c) { return c.Left() || c.Top() || c.Width() || c.Height(); }

// A fixed border keeps the designed size: neither dragged nor maximised.
bool HasFixedBorder(const forms::Form& form) {
  return form.Border == forms::BorderStyle::FixedSingle || form.Border == forms::BorderStyle::FixedDialog;
}

// The title bar offers what the window's code answers: the close box only with a control box.
WindowOffers OffersOf(const forms::Form& form) {
  if (form.Border == forms::BorderStyle::None) return {false, false, false, false};
  const bool fixed = HasFixedBorder(form);
  return {.close = form.ControlBox,
          .minimise = form.ControlBox && form.MinButton,
          .maximise = form.ControlBox && form.MaxButton && !fixed,
          .resize = !fixed};
}

}  // namespace

FormRenderer::FormRenderer(QtDesktop& desktop, forms::Form& form, QMdiArea* mdiArea)
    : desktop_(desktop), form_(&form) {
  filter_ = std::make_unique<Filter>([this](QObject* watched, QEvent* event) { return OnEvent(watched, event); });
  BuildWindow(mdiArea);
  for (const auto& c : form.Controls()) Ensure(*c);
  PlaceAll();
  form.SetView(this);
}

FormRenderer::~FormRenderer() {
  Detach();
  filter_.reset();
  if (!topLevel_ && outer_) outer_->deleteLater();
  if (auto* dialog = dynamic_cast<DialogWindow*>(topLevel_.get())) {
    topLevel_.release();
    desktop_.KeepSpareDialog(std::unique_ptr<DialogWindow>(dialog));
  }
}

void FormRenderer::Detach() {
  if (!form_) return;
  if (form_->View() == this) form_->SetView(nullptr);
  form_ = nullptr;
  // The pictures' drawings and the grids' rows are the form's, and their widgets are deleted
  // later. Only this form's live ones (an MDI frame's window also holds its children's), by
  // their exact type: the widgets have no meta-object.
  if (window_) {
    for (QLabel* label : window_->findChildren<QLabel*>())
      if (auto* picture = dynamic_cast<PictureView*>(label); picture && owners_.count(picture))
        picture->drawing = nullptr;
    for (QTableView* view : window_->findChildren<QTableView*>())
      if (auto* grid = dynamic_cast<GridTable*>(view); grid && owners_.count(grid)) grid->Forget();
  }
  registration_.reset();
  // Closed, not hidden: the window is gone (a workspace's subwindow deletes itself). A dialog's
  // window is only hidden: it is kept for the next dialog, and closing would destroy the
  // native window that keeping it saves.
  if (!outer_) return;
  if (dynamic_cast<DialogWindow*>(topLevel_.get())) outer_->hide();
  else outer_->close();
}

QWidget* FormRenderer::WidgetOf(const Control& c) const {
  const auto found = entries_.find(&c);
  return found == entries_.end() ? nullptr : found->second.widget;
}

QAction* FormRenderer::ActionOf(const Control& c) const {
  const auto found = entries_.find(&c);
  return found == entries_.end() ? nullptr : found->second.action;
}

// ---- the window ------------------------------------------------------------------------

void FormRenderer::BuildWindow(QMdiArea* mdiArea) {
  auto mayClose = [this] {
    if (Live()) Act(nullptr, [this] { forms::user::Close(*form_); });
    return !Live();
  };
  if (form_->IsMdiFrame) {
    auto* main = new MainWindow();
    topLevel_.reset(main);
    main->mayClose = mayClose;
    main_ = main;
    window_ = main;
    client_ = new QWidget(main);
    main->setCentralWidget(client_);
    mdi_ = new QMdiArea(client_);
  } else {
    QWidget* window = nullptr;
    if (form_->IsMdiChild && mdiArea) {
      auto* child = new ChildWindow(mdiArea);
      child->mayClose = mayClose;
      window = child;
    } else {
      auto dialog = desktop_.TakeSpareDialog(TopLevelSize());
      if (!dialog) dialog = std::make_unique<DialogWindow>();
      dialog->mayClose = mayClose;
      window = dialog.get();
      topLevel_.reset(dialog.release());
    }
    window_ = window;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    client_ = new QWidget(window);
    layout->addWidget(client_);
  }
  outer_ = topLevel_ ? window_.data() : mdiArea->addSubWindow(window_);
  window_->setObjectName(Q(form_->Name()));
  // Scripts find a window by its form's name, as they find a control by its own.
  window_->setAccessibleDescription(Q(form_->Name()));
  if (outer_ != window_) outer_->setAccessibleDescription(Q(form_->Name()));
  window_->setFont(FontOf(forms::Font{}));
  window_->installEventFilter(filter_.get());
  client_->installEventFilter(filter_.get());
  client_->setMouseTracking(true);
  if (form_->BackColor != forms::colors::ButtonFace) {
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ColorOf(form_->BackColor, QGuiApplication::palette()));
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
  }
  if (!form_->Icon.empty() && rt::FileExists(form_->Icon))
    window_->setWindowIcon(QIcon(QString::fromStdString(rt::NativePath(form_->Icon).string())));
  window_->setWindowTitle(Q(form_->Caption()));
}

void FormRenderer::ApplyWindowFlags(bool modal) {
  const bool subwindow = !topLevel_;
  Qt::WindowFlags flags = subwindow ? Qt::SubWindow : (modal ? Qt::Dialog : Qt::Window);
  flags |= Qt::CustomizeWindowHint;
  if (form_->Border == forms::BorderStyle::None) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::WindowTitleHint;
    if (form_->ControlBox) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (form_->MinButton) flags |= Qt::WindowMinimizeButtonHint;
      if (form_->MaxButton && !HasFixedBorder(*form_)) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (outer_->windowFlags() != flags) outer_->setWindowFlags(flags);
  outer_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
}

QSize FormRenderer::TopLevelSize() const {
  return {std::max(1, Px(form_->Width())), std::max(1, Px(form_->Height()) - kTitleBarPixels)};
}

void FormRenderer::ApplyFormGeometry(bool first) {
  geometry_ = {form_->Left(), form_->Top(), form_->Width(), form_->Height()};
  const bool subwindow = !topLevel_;
  // A subwindow draws its own title inside the size; a top-level window gets one outside.
  const int width = std::max(1, Px(form_->Width()));
  const int height = subwindow ? std::max(1, Px(form_->Height())) : TopLevelSize().height();
  if (HasFixedBorder(*form_)) {
    outer_->setFixedSize(width, height);
  } else {
    outer_->setMinimumSize(0, 0);
    outer_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    outer_->resize(width, height);
  }
  const QPoint designed(Px(form_->Left()), Px(form_->Top()));
  if (subwindow || form_->IsMdiFrame) {
    // A child within the workspace, the main window on the screen: where the code put them.
    if (designed != QPoint() || form_->IsMdiFrame) outer_->move(designed);
    return;
  }
  // Any other window is placed by the code from the main window's corner (the code centres a
  // dialog on it by its Left and Top), or, with no place of its own, in the main window's
  // middle; without a main window, on the screen.
  const QWidget* main = desktop_.MainWindow();
  if (main == window_) main = nullptr;
  if (designed != QPoint()) {
    outer_->move((main ? main->pos() : QPoint()) + designed);
  } else if (first) {
    QRect area;
    if (main) area = main->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    if (area.isValid()) outer_->move(area.center() - QPoint(width / 2, (height + kTitleBarPixels) / 2));
  }
}

void FormRenderer::Show(bool modal) {
  if (!Live()) return;
  const bool modalityChanges = outer_->isVisible() && outer_->isModal() != modal;
  if (modalityChanges) outer_->hide();
  ApplyWindowFlags(modal);
  if (!shown_) ApplyFormGeometry(true);
  shown_ = true;
  // A window over the main one stays over it (the window system keeps it in front).
  if (QWidget* main = desktop_.MainWindow(); topLevel_ && main && main != window_ && main->windowHandle()) {
    outer_->winId();
    if (QWindow* handle = outer_->windowHandle()) handle->setTransientParent(main->windowHandle());
  }
  // Once placed: the window system takes the buttons with the window it maps.
  if (topLevel_) desktop_.Hints().OfferOnly(*outer_, OffersOf(*form_));
  outer_->show();
  if (!topLevel_) window_->show();
  outer_->raise();
  outer_->activateWindow();
  SyncFocus();
  RegisterTitle();
}

// Some window managers offer to minimise or maximise whatever the hints say (openbox from its
// window menu and by a double click on the title): the window takes back a state it does not
// allow. Minimising a dialog there would also hide the main window it stands over.
void FormRenderer::KeepAllowedState() {
  if (!topLevel_) return;
  const WindowOffers offers = OffersOf(*form_);
  Qt::WindowStates refused;
  if (!offers.minimise) refused |= Qt::WindowMinimized;
  if (!offers.maximise) refused |= Qt::WindowMaximized | Qt::WindowFullScreen;
  if (!(outer_->windowState() & refused)) return;
  // After the window system's own change has been handled, not inside it.
  QTimer::singleShot(0, outer_, [window = outer_, refused] {
    if (window && (window->windowState() & refused)) window->setWindowState(window->windowState() & ~refused);
  });
}

void FormRenderer::Hide() {
  if (outer_) outer_->hide();
  registration_.reset();
}

void FormRenderer::RegisterTitle() {
  // Only top-level windows: a window inside the main window's workspace is none.
  if (!Live() || !topLevel_ || !outer_->isVisible()) return;
  if (registration_ && registeredTitle_ == form_->Caption()) return;
  registration_.reset();
  try {
    registration_ = desktop_.RegisterTitle(form_->Caption());
    registeredTitle_ = form_->Caption();
  } catch (const std::exception& e) {
    // The window is shown all the same; only the host's check cannot see it.
    std::fprintf(stderr, "%s\n", e.what());
  }
}

void FormRenderer::FormChanged() {
  if (!Live()) return;
  window_->setWindowTitle(Q(form_->Caption()));
  if (!topLevel_) outer_->setWindowTitle(Q(form_->Caption()));
  window_->setEnabled(form_->Enabled());
  // Only a new geometry moves the window: the user's own size stays otherwise.
  if (geometry_ != std::array{form_->Left(), form_->Top(), form_->Width(), form_->Height()}) ApplyFormGeometry(false);
  RegisterTitle();
}

// ---- controls --------------------------------------------------------------------------

void FormRenderer::Own(QObject* object, Control& c) {
  owners_[object] = &c;
  object->installEventFilter(filter_.get());
}

FormRenderer::Entry* FormRenderer::Ensure(Control& c) {
  if (const auto found = entries_.find(&c); found != entries_.end()) return &found->second;
  if (Control* container = c.Container()) Ensure(*container);
  Entry& e = entries_[&c];
  if (auto* menu = dynamic_cast<forms::Menu*>(&c)) {
    MakeMenuItem(*menu, e);
  } else {
    e.widget = MakeWidget(c);
  }
  if (e.widget) {
    e.widget->setObjectName(Q(c.FullName()));
    // Scripts find a control by its name: "TxtValor(300)", "CmdGrabar".
    e.widget->setAccessibleDescription(Q(c.FullName()));
    if (!c.AccessibleName().empty()) NameAsTheFormDoes(*e.widget, Q(c.AccessibleName()));
    // Tab goes through the model, which skips what is not a tab stop; Qt does the same.
    if (!c.TabStop()) {
      const Qt::FocusPolicy policy = e.widget->focusPolicy();
      if (policy == Qt::TabFocus) e.widget->setFocusPolicy(Qt::NoFocus);
      else if (policy & Qt::TabFocus) e.widget->setFocusPolicy(Qt::ClickFocus);
    }
    e.widget->setToolTip(Q(c.ToolTipText()));
    e.widget->setMouseTracking(true);
    Own(e.widget, c);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(e.widget)) {
      area->viewport()->setMouseTracking(true);
      Own(area->viewport(), c);
    }
  }
  {
    Applying applying(applying_);
    ApplyAll(c);
  }
  Connect(c, e);
  return &e;
}

QWidget* FormRenderer::ParentFor(const Control& c) const {
  const Control* container = c.Container();
  if (!container) return client_;
  const auto found = entries_.find(container);
  if (found == entries_.end() || !found->second.widget) return client_;
  const Entry& e = found->second;
  const int tab = c.ContainerTab();
  if (!e.pages.empty() && tab >= 0 && tab < static_cast<int>(e.pages.size()))
    return e.pages[static_cast<std::size_t>(tab)];
  return e.widget;
}

QPoint FormRenderer::OriginOf(const Control& c) const {
  const QWidget* parent = ParentFor(c);
  const Control* container = c.Container();
  if (!container) return {};
  const QWidget* area = WidgetOf(*container);
  // A page's controls are placed from the tab control's corner, above the tabs included.
  return area && parent != area && area->isAncestorOf(parent) ? parent->mapTo(area, QPoint()) : QPoint();
}

// The original's face was narrower than the one drawn here: a one-line caption that no longer
// fits its label widens it within its container, rather than wrapping a word (or its colon)
// onto a line nobody sees. It grows away from the side its text is aligned to; a label that
// grows to the right stops at the control beside it and narrows its letters to fit there.
void FormRenderer::FitLabel(const Control& c) {
  auto* label = qobject_cast<QLabel*>(WidgetOf(c));
  if (!label || !HasGeometry(c) || label->text().contains(QLatin1Char('\n'))) return;
  QFont font = Unnarrowed(label->font());
  const QFontMetrics metrics(font);
  const int designed = std::max(0, Px(c.Width()));
  const int chrome = 2 * label->margin() + 2 * label->frameWidth() + 1;
  const int needed = metrics.horizontalAdvance(label->text()) + chrome;
  const bool oneLine = Px(c.Height()) < 2 * metrics.lineSpacing();
  const QPoint origin = OriginOf(c);
  const int left = Px(c.Left()) - origin.x();
  const int room = (c.Container() ? Px(c.Container()->Width()) : Px(form_->Width())) - origin.x();
  int width = designed;
  int x = left;
  if (oneLine && needed > designed) {
    const bool leftAligned = !(label->alignment() & (Qt::AlignRight | Qt::AlignHCenter));
    const int free = leftAligned ? FreeRoomRight(*label, left, designed) : std::max(designed, room);
    width = std::min(needed, free);
    if (width < needed) font = NarrowedToFit(font, label->text(), width - chrome);
    if (QFontMetrics(font).horizontalAdvance(label->text()) + chrome > width) width = std::min(needed, std::max(designed, room));
    const int grown = width - designed;
    if (label->alignment() & Qt::AlignRight) x = std::max(0, left - grown);
    else if (label->alignment() & Qt::AlignHCenter) x = std::max(0, left - grown / 2);
  }
  if (label->font() != font) label->setFont(font);
  label->setGeometry(x, label->y(), width, label->height());
}

// A box the user cannot type in shows its whole value, in narrower letters where it needs them;
// one the user types in keeps its letters and scrolls.
void FormRenderer::FitText(const Control& c) {
  const auto* box = dynamic_cast<const forms::TextBox*>(&c);
  QWidget* w = WidgetOf(c);
  if (!box || !w) return;
  QString text;
  int room = 0;
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    text = line->text();
    const int frame = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line) : 0;
    const QMargins margins = line->textMargins();
    room = line->width() - 2 * (frame + kLineTextMargin) - margins.left() - margins.right();
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    text = edit->toPlainText();
    if (text.contains(QLatin1Char('\n'))) return;
    room = edit->viewport()->width() - 2 * static_cast<int>(edit->document()->documentMargin());
  } else {
    return;
  }
  const QFont font =
      box->Enabled() && !box->Locked() ? Unnarrowed(w->font()) : NarrowedToFit(w->font(), RightTrimmed(text), room);
  if (w->font() != font) w->setFont(font);
}

// The width a label at `left` may take before the first control to its right on its lines,
// at least its designed width.
int FormRenderer::FreeRoomRight(const QWidget& label, int left, int designed) {
  const QWidget* parent = label.parentWidget();
  int limit = parent ? parent->width() : left + designed;
  const QRect lines(left, label.y(), 1, label.height());
  if (parent)
    for (const QObject* child : parent->children()) {
      const auto* sibling = qobject_cast<const QWidget*>(child);
      if (!sibling || sibling == &label || sibling->isWindow() || sibling->isHidden()) continue;
      const QRect g = sibling->geometry();
      if (g.left() > left && g.top() <= lines.bottom() && g.bottom() >= lines.top()) limit = std::min(limit, g.left());
    }
  return std::max(designed, limit - left);
}

QWidget* FormRenderer::MakeWidget(Control& c) {
  return MakeKindWidget(c, ParentFor(c), DockedInMainWindow(c) ? main_ : nullptr);
}

// The main window holds only aligned controls, as the platform's MDI frame did: its toolbars
// dock at its top edge and its status bars at its bottom edge, whatever geometry they were
// designed with, and they keep there when the window is resized.
bool FormRenderer::DockedInMainWindow(const Control& c) const {
  return main_ && !c.Container() && (c.GetKind() == Kind::Toolbar || c.GetKind() == Kind::StatusBar);
}

// A picture box on the main window is aligned to the top, under the toolbars: as wide as
// the window, as high as designed.
bool FormRenderer::AlignedInMainWindow(const Control& c) const {
  return main_ && !c.Container() && c.GetKind() == Kind::PictureBox;
}

int FormRenderer::DockedTopTwips() const {
  int twips = 0;
  for (const auto& c : form_->Controls())
    if (c->GetKind() == Kind::Toolbar && DockedInMainWindow(*c) && c->Visible()) twips += c->Height();
  return twips;
}

// ---- menus -----------------------------------------------------------------------------

QMenuBar* FormRenderer::MenuBar() {
  if (main_) return main_->menuBar();
  if (!menuBar_) {
    menuBar_ = new QMenuBar(window_);
    static_cast<QVBoxLayout*>(window_->layout())->setMenuBar(menuBar_);
  }
  return menuBar_;
}

QMenu* FormRenderer::SubMenu(Control& menu) {
  Entry* e = Ensure(menu);
  if (!e->menu) {
    e->menu = new QMenu(window_);
    e->action->setMenu(e->menu);
    // Opening a menu is its click: the handler readies the items before they show.
    QObject::connect(e->menu, &QMenu::aboutToShow, filter_.get(),
                     [this, &menu] { Act(&menu, [&menu] { forms::user::Click(menu); }); });
  }
  return e->menu;
}

void FormRenderer::MakeMenuItem(forms::Menu& m, Entry& e) {
  e.action = new QAction(window_);
  e.action->setObjectName(Q(m.FullName()));
  QWidget* holder = m.Container() ? static_cast<QWidget*>(SubMenu(*m.Container())) : MenuBar();
  // Before the next item of the same menu that is already there: items loaded at run time
  // take their place in the list.
  QAction* before = nullptr;
  const auto siblings = form_->ChildrenOf(m.Container());
  for (auto at = std::find(siblings.begin(), siblings.end(), &m); at != siblings.end(); ++at) {
    if (*at == &m || (*at)->GetKind() != Kind::Menu) continue;
    if (const auto found = entries_.find(*at); found != entries_.end() && found->second.action) {
      before = found->second.action;
      break;
    }
  }
  holder->insertAction(before, e.action);
  for (Control* child : form_->ChildrenOf(&m))
    if (child->GetKind() == Kind::Menu) {
      SubMenu(m);
      break;
    }
}

// ---- placement -------------------------------------------------------------------------

void FormRenderer::PlaceAll() {
  PlaceChildren(nullptr);
  for (const auto& c : form_->Controls())
    if (c->IsContainer()) PlaceChildren(c.get());
}

void FormRenderer::PlaceChildren(const Control* container) {
  if (!Live()) return;
  // The main window's workspace: what its aligned pictures leave.
  int alignedBottom = 0;
  const Control* topPicture = nullptr;  // the aligned picture nearest the top: the workspace's colour
  std::unordered_map<QWidget*, std::pair<int, int>> flow;  // parent: next top, bottom
  std::unordered_set<QWidget*> parents;
  std::vector<const Control*> placed;
  for (Control* c : form_->ChildrenOf(container)) {
    const auto found = entries_.find(c);
    if (found == entries_.end() || !found->second.widget || DockedInMainWindow(*c)) continue;
    QWidget* widget = found->second.widget;
    QWidget* parent = ParentFor(*c);
    Rename(parent);
    parents.insert(parent);
    if (widget->parentWidget() != parent) {
      widget->setParent(parent);
      widget->setVisible(c->Visible());
    }
    if (AlignedInMainWindow(*c)) {
      // Its Top counts from the window's top, the docked toolbars included.
      const int top = std::max(0, Px(c->Top() - DockedTopTwips()));
      widget->setGeometry(0, top, client_->width(), std::max(0, Px(c->Height())));
      if (c->Visible()) alignedBottom = std::max(alignedBottom, top + widget->height());
      if (c->Visible() && (!topPicture || c->Top() < topPicture->Top())) topPicture = c;
      continue;
    }
    if (HasGeometry(*c)) {
      const QPoint origin = OriginOf(*c);
      widget->setGeometry(Px(c->Left()) - origin.x(), Px(c->Top()) - origin.y(), std::max(0, Px(c->Width())),
                          std::max(0, Px(c->Height())));
      placed.push_back(c);
      continue;
    }
    // No geometry: bars dock at the top and bottom, the rest follow one another downwards.
    auto& [top, bottom] = flow.try_emplace(parent, parent->contentsRect().top() + kFlowMargin,
                                           parent->height()).first->second;
    const QSize hint = widget->sizeHint();
    if (c->GetKind() == Kind::Toolbar) {
      widget->setGeometry(0, 0, parent->width(), hint.height());
      top = std::max(top, hint.height() + kFlowMargin);
    } else if (c->GetKind() == Kind::StatusBar) {
      bottom -= hint.height();
      widget->setGeometry(0, bottom, parent->width(), hint.height());
    } else {
      const int width = parent->width() > 2 * kFlowMargin ? parent->width() - 2 * kFlowMargin : hint.width();
      widget->setGeometry(kFlowMargin, top, width, hint.height());
      top += hint.height() + kFlowMargin;
    }
  }
  // Once every neighbour stands where it goes: a label grows only into free room.
  for (const Control* c : placed) {
    FitLabel(*c);
    FitText(*c);
  }
  for (QWidget* parent : parents) AlignLabelBaselines(*parent);
  if (!container && mdi_) {
    mdi_->setGeometry(0, alignedBottom, client_->width(), std::max(0, client_->height() - alignedBottom));
    // What the pictures leave continues the one at the top, so the window shows a single grey.
    const QColor colour = ColorOf(topPicture ? topPicture->BackColor() : form_->BackColor, QGuiApplication::palette());
    if (mdi_->background().color() != colour) mdi_->setBackground(colour);
    mdi_->lower();
  }
}

}  // namespace zev::gui
