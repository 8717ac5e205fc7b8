// What the user does to the widgets, taken into the model as user actions.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>

#include "gui/FormInternal.h"
#include "gui/QtConvert.h"
#include "gui/QtDesktop.h"
#include "gui/TabBook.h"
#include "gui/Widgets.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Kinds.h"
#include "platform/forms/User.h"

namespace zev::gui {

using forms::Control;
namespace user = forms::user;

namespace {

bool IsNavigation(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
  }
}

bool Navigates(const Control& c) { return forms::TraitsOf(c.GetKind()).navigates; }

// A list finds the item that starts with a typed letter.
bool IsList(const Control& c) { return forms::TraitsOf(c.GetKind()).widget == forms::Widget::List; }

// Space presses it.
bool IsClickable(const Control& c) {
  const forms::Widget w = forms::TraitsOf(c.GetKind()).widget;
  return w == forms::Widget::Button || w == forms::Widget::Check || w == forms::Widget::Option;
}

bool ClicksOnRelease(const Control& c) { return forms::TraitsOf(c.GetKind()).clicksOnRelease; }

struct EditItem {
  const char* text;
  user::Edit edit;
  bool lineBefore = false;
};

// A text box's own menu, whose edits go through the model as its keys do.
constexpr EditItem kEditMenu[] = {
    {"Cor&tar", user::Edit::Cut},
    {"&Copiar", user::Edit::Copy},
    {"&Pegar", user::Edit::Paste},
    {"&Eliminar", user::Edit::Delete},
    {"&Seleccionar todo", user::Edit::SelectAll, true},
};

}  // namespace

void FormRenderer::Act(Control* acted, const std::function<void()>& action, By by) {
  if (!Live()) return;
  const QtDesktop::Action running(desktop_);
  try {
    action();
  } catch (const std::exception& error) {
    desktop_.ReportError(error);
  }
  if (Live() && acted) {
    Applying applying(applying_);
    Refresh(*acted);
  }
  // Where a key left the focus shows before the next key is taken; within Qt's own focus
  // change, once Qt has finished it.
  if (by == By::Keyboard) SyncFocus();
  ScheduleFocusSync();
}

void FormRenderer::AdoptEditor(Control& c, QLineEdit& editor) {
  Own(&editor, c);
  editor.setContextMenuPolicy(Qt::NoContextMenu);
  editor.setAcceptDrops(false);
  editor.setDragEnabled(false);
  // Whatever edit slips past the keys is undone: the widget shows the model's text.
  QObject::connect(&editor, &QLineEdit::textEdited, filter_.get(), [this, &c] {
    if (!Live()) return;
    Applying applying(applying_);
    ApplyText(c);
  });
}

void FormRenderer::OfferEditMenu(Control& c, QWidget& editor) {
  editor.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&editor, &QWidget::customContextMenuRequested, filter_.get(),
                   [this, &c, &editor](const QPoint& at) { ShowEditMenu(c, editor.mapToGlobal(at)); });
}

// The menu opens once the right button's MouseDown has run, so a handler that emptied the
// clipboard leaves nothing to paste.
void FormRenderer::ShowEditMenu(Control& c, const QPoint& at) {
  Act(&c, [this, &c, at] {
    QMenu menu;
    for (const EditItem& item : kEditMenu) {
      if (item.lineBefore) menu.addSeparator();
      QAction* action = menu.addAction(Q(item.text));
      action->setEnabled(user::CanEdit(c, item.edit));
      action->setData(static_cast<int>(item.edit));
    }
    const QAction* chosen = desktop_.ChooseFromMenu(menu, at);
    // The form may have gone while the menu was open.
    if (chosen && Live()) user::EditText(c, static_cast<user::Edit>(chosen->data().toInt()));
  });
}

void FormRenderer::Connect(Control& c, Entry& e) {
  QObject* context = filter_.get();
  auto unlessApplying = [this](auto&& f) {
    return [this, f](auto&&... args) {
      if (!applying_) f(args...);
    };
  };
  if (auto* line = qobject_cast<QLineEdit*>(e.widget)) {
    AdoptEditor(c, *line);
    OfferEditMenu(c, *line);
    QObject::connect(line, &QLineEdit::cursorPositionChanged, context, [this, &c] { OnCaretMoved(c); });
    QObject::connect(line, &QLineEdit::selectionChanged, context, [this, &c] { OnCaretMoved(c); });
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(e.widget)) {
    OfferEditMenu(c, *edit);
    QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, context, [this, &c] { OnCaretMoved(c); });
    QObject::connect(edit, &QPlainTextEdit::selectionChanged, context, [this, &c] { OnCaretMoved(c); });
    QObject::connect(edit, &QPlainTextEdit::textChanged, context, unlessApplying([this, &c] {
                       Applying applying(applying_);
                       ApplyText(c);
                     }));
  } else if (auto* combo = qobject_cast<QComboBox*>(e.widget)) {
    auto& list = static_cast<forms::ComboBox&>(c);
    QObject::connect(combo, &QComboBox::activated, context, unlessApplying([this, &list](int index) {
                       Act(&list, [&list, index] { user::Choose(list, index); });
                     }));
  } else if (auto* view = qobject_cast<QListWidget*>(e.widget)) {
    auto& list = static_cast<forms::ListControl&>(c);
    QObject::connect(view, &QListWidget::currentRowChanged, context, unlessApplying([this, &list](int row) {
                       if (row >= 0) Act(&list, [&list, row] { user::Choose(list, row); });
                     }));
  } else if (auto* button = qobject_cast<QAbstractButton*>(e.widget)) {
    QObject::connect(button, &QAbstractButton::clicked, context,
                     unlessApplying([this, &c](bool) { Act(&c, [&c] { user::Click(c); }); }));
  } else if (auto* book = dynamic_cast<TabBook*>(e.widget)) {
    auto& model = static_cast<forms::TabControl&>(c);
    Own(book->Strip(), c);
    Own(book->Stack(), c);
    book->chosen = [this, &model](int tab) {
      if (!applying_ && tab >= 0) Act(&model, [&model, tab] { user::ChooseTab(model, tab); });
    };
  } else if (auto* scroll = qobject_cast<QScrollBar*>(e.widget)) {
    auto& model = static_cast<forms::ScrollBar&>(c);
    // The thumb dragged raises Scroll as it goes (its move comes before the value's change);
    // any other move of the value, Change alone.
    QObject::connect(scroll, &QScrollBar::sliderMoved, context, unlessApplying([this, &model](int value) {
                       Act(&model, [&model, value] { user::Scroll(model, value); });
                     }));
    QObject::connect(scroll, &QScrollBar::valueChanged, context, unlessApplying([this, &model](int value) {
                       Act(&model, [this, &model, value] {
                         model.SetValue(value);
                         desktop_.DoEvents();
                       });
                     }));
  } else if (auto* table = dynamic_cast<GridTable*>(e.widget)) {
    auto& grid = static_cast<forms::Grid&>(c);
    auto clickCell = [this, &grid](const QModelIndex& cell) {
      const int row = cell.row(), col = cell.column();
      if (row >= 0) Act(&grid, [&grid, row, col] { grid.UserClickCell(row, col); });
    };
    QObject::connect(table->selectionModel(), &QItemSelectionModel::currentChanged, context,
                     unlessApplying([clickCell](const QModelIndex& now, const QModelIndex&) { clickCell(now); }));
    QObject::connect(table, &QAbstractItemView::clicked, context, unlessApplying(clickCell));
  } else if (e.action) {
    auto& menu = static_cast<forms::Menu&>(c);
    QObject::connect(e.action, &QAction::triggered, context,
                     [this, &menu] { Act(&menu, [&menu] { user::Click(menu); }); });
  }
}

bool FormRenderer::OnEvent(QObject* watched, QEvent* event) {
  if (!Live()) return false;
  if (watched == window_ || watched == client_) {
    if (event->type() == QEvent::KeyPress) return OnWindowKey(static_cast<QKeyEvent&>(*event));
    if (event->type() == QEvent::MouseMove && watched == client_) return OnSurfaceMouse(static_cast<QMouseEvent&>(*event));
    if (event->type() == QEvent::Resize && watched == client_) PlaceChildren(nullptr);
    if (event->type() == QEvent::WindowStateChange && watched == outer_) KeepAllowedState();
    return false;
  }
  const auto found = owners_.find(watched);
  if (found == owners_.end()) return false;
  Control& c = *found->second;
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Only where the key was sent: a key a widget passes on reaches its containers too.
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->window()->focusWidget() != widget) return false;
      return OnKey(c, static_cast<QKeyEvent&>(*event));
    }
    case QEvent::InputMethod: {
      if (!TypesText(c)) return false;
      const QString text = static_cast<QInputMethodEvent&>(*event).commitString();
      if (!text.isEmpty()) Act(&c, [&c, &text] { user::Type(c, U(text)); });
      return true;
    }
    case QEvent::Shortcut:
      // A label's access key; other widgets' shortcuts are their own.
      if (c.GetKind() != forms::Kind::Label || watched != WidgetOf(c)) return false;
      Act(nullptr, [&c] { user::AccessKey(c); }, By::Keyboard);
      return true;
    case QEvent::FocusIn:
      // The box shows the model's caret now that it has the focus.
      if (watched == WidgetOf(c) && dynamic_cast<forms::TextBox*>(&c)) {
        Applying applying(applying_);
        ApplySelection(c);
      }
      OnFocusIn(c, static_cast<QFocusEvent&>(*event).reason());
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return OnMouse(c, watched, static_cast<QMouseEvent&>(*event), event->type());
    case QEvent::Resize:
    case QEvent::Move:
      // A container's size, or where a tab control's pages begin, places its controls.
      if (c.IsContainer() && (event->type() == QEvent::Resize || watched != WidgetOf(c))) PlaceChildren(&c);
      return false;
    default: return false;
  }
}

// Only where no control lies: a control's own moves are its own.
bool FormRenderer::OnSurfaceMouse(QMouseEvent& mouse) {
  const QPoint at = mouse.position().toPoint();
  if (client_->childAt(at)) return false;
  const int shift = ShiftOf(mouse.modifiers());
  Act(nullptr, [this, &mouse, at, shift] {
    user::MouseMove(*form_, Twips(at.x()), Twips(at.y()), ButtonOf(mouse.buttons()), shift);
  });
  return false;
}

bool FormRenderer::OnWindowKey(QKeyEvent& key) {
  // Tab with no control focused starts the model's tab order.
  if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return false;
  const bool backwards = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
  Act(nullptr, [this, backwards] { user::TabIn(*form_, backwards); }, By::Keyboard);
  return true;
}

bool FormRenderer::OnKey(Control& c, QKeyEvent& key) {
  const int code = KeyCodeOf(key.key());
  int shift = ShiftOf(key.modifiers());
  auto press = [this, &c](int keyCode, int state) {
    Act(&c, [&c, keyCode, state] { user::PressKey(c, keyCode, state); }, By::Keyboard);
  };
  switch (key.key()) {
    case Qt::Key_Backtab: shift |= forms::shift::Shift; [[fallthrough]];
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Delete: press(code, shift); return true;
    default: break;
  }
  if (IsNavigation(key.key())) {
    press(code, shift);
    // The widget moves its caret or choice, unless a handler sent the focus elsewhere.
    return !(Navigates(c) && Live() && c.HasFocus());
  }
  const QString text = key.text();
  if (!text.isEmpty() && text.front().isPrint() && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    Act(&c, [&c, &text] { user::Type(c, U(text)); }, By::Keyboard);
    // A button is pressed by Space, and a list finds the item that starts with the letter.
    return !((key.key() == Qt::Key_Space && IsClickable(c)) || IsList(c));
  }
  // Function keys and Ctrl or Alt with a key: the model's, the clipboard's keys included (it
  // raises KeyDown and KeyPress before it pastes, cuts or copies). Then the widget's own use (a
  // list opens on F4), except in a text box, whose edits are all the model's.
  if (code != 0) press(code, shift);
  if (forms::TraitsOf(c.GetKind()).widget != forms::Widget::Edit) return false;
  return !key.matches(QKeySequence::SelectAll);
}

void FormRenderer::OnFocusIn(Control& c, int reason) {
  if (applying_ || c.HasFocus()) return;
  switch (reason) {
    case Qt::MouseFocusReason: Act(nullptr, [&c] { user::Focus(c); }); break;
    case Qt::ShortcutFocusReason: Act(nullptr, [&c] { user::Focus(c, user::Reach::Key); }); break;
    // Qt's own moves (a page that changes, the window's activation, a popup that closes):
    // the model's focus stands.
    default: break;
  }
  ScheduleFocusSync();
}

bool FormRenderer::OnMouse(Control& c, QObject* watched, QMouseEvent& mouse, int type) {
  QWidget* widget = WidgetOf(c);
  if (!widget) return false;
  const QPoint at = static_cast<QWidget*>(watched)->mapTo(widget, mouse.position().toPoint());
  const int shift = ShiftOf(mouse.modifiers());
  // The middle button pastes X's selection into a text: not past the model.
  if (mouse.button() == Qt::MiddleButton && TypesText(c)) return true;
  switch (type) {
    case QEvent::MouseButtonPress:
      if (c.Handles(forms::Event::MouseDown))
        Act(nullptr, [&c, &mouse, at, shift] {
          user::MouseDown(c, ButtonOf(mouse.button()), shift, Twips(at.x()), Twips(at.y()));
        });
      break;
    case QEvent::MouseButtonRelease:
      if (mouse.button() == Qt::LeftButton && ClicksOnRelease(c) && widget->rect().contains(at))
        Act(&c, [&c] { user::Click(c); });
      break;
    case QEvent::MouseButtonDblClick:
      if (mouse.button() == Qt::LeftButton) Act(&c, [&c] { user::DoubleClick(c); });
      break;
    case QEvent::MouseMove:
      if (c.Handles(forms::Event::MouseMove))
        Act(nullptr, [&c, &mouse, at, shift] {
          user::MouseMove(c, Twips(at.x()), Twips(at.y()), ButtonOf(mouse.buttons()), shift);
        });
      break;
    default: break;
  }
  return false;
}

void FormRenderer::OnCaretMoved(Control& c) {
  if (applying_ || !Live()) return;
  auto& box = static_cast<forms::TextBox&>(c);
  QWidget* widget = WidgetOf(c);
  if (widget->window()->focusWidget() != widget) return;
  int start = 0, length = 0;
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    length = line->hasSelectedText() ? static_cast<int>(line->selectedText().size()) : 0;
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
    const QString text = Q(box.Text());
    const QTextCursor cursor = edit->textCursor();
    start = ModelPosition(text, cursor.selectionStart());
    length = ModelPosition(text, cursor.selectionEnd()) - start;
  }
  if (start == box.SelStart() && length == box.SelLength()) return;
  caretFromWidget_ = &c;
  Act(nullptr, [&box, start, length] {
    box.SetSelLength(0);
    box.SetSelStart(start);
    box.SetSelLength(length);
  });
  caretFromWidget_ = nullptr;
}

}  // namespace zev::gui
