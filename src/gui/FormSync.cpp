// The model's state shown on the widgets.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextCursor>
#include <QToolBar>

#include <algorithm>
#include <utility>

#include "gui/Accessibility.h"
#include "gui/Baselines.h"
#include "gui/FormInternal.h"
#include "gui/KindWidgets.h"
#include "gui/Pictures.h"
#include "gui/QtConvert.h"
#include "gui/TabBook.h"
#include "gui/Widgets.h"
#include "platform/forms/Grid.h"
#include "platform/forms/User.h"
#include "runtime/FileSystem.h"
#include "runtime/Text.h"

namespace zev::gui {

using forms::Control;
using forms::Kind;
using forms::Prop;

namespace {

// A wrapping caption that opens with blanks keeps its first word off the line where the
// blanks and the word do not fit together, as a tall header's design expects: Qt never breaks
// after leading blanks and would draw the word beside them, cut at the label's edge.
QString PushedDown(const QString& text, const QLabel& label, int width) {
  qsizetype blanks = 0;
  while (blanks < text.size() && text[blanks] == QLatin1Char(' ')) ++blanks;
  const QFontMetrics metrics(label.font());
  const int space = metrics.horizontalAdvance(QLatin1Char(' '));
  if (!label.wordWrap() || blanks == 0 || space <= 0 || width <= 0) return text;
  const qsizetype perLine = std::max(1, width / space);
  qsizetype lines = blanks / perLine, left = blanks % perLine;
  const qsizetype end = text.indexOf(QLatin1Char(' '), blanks);
  const int word = metrics.horizontalAdvance(text.mid(blanks, end < 0 ? -1 : end - blanks));
  if (left * space + word > width) {
    ++lines;
    left = 0;
  }
  if (lines == 0) return text;
  return QString(lines, QLatin1Char('\n')) + QString(left, QLatin1Char(' ')) + text.mid(blanks);
}

// Sets a colour where the user reads it; disabled widgets keep the desktop's grey.
void SetReadable(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
}

// A disabled box shows its text greyed, halfway to the box's own colour: still readable on a
// grey box, where the style's light grey would vanish.
QColor Greyed(const QColor& fore, const QColor& back) {
  return QColor((fore.red() + back.red()) / 2, (fore.green() + back.green()) / 2, (fore.blue() + back.blue()) / 2);
}

// An item as the list shows it: without the data it keeps out of sight.
std::string ShownPart(const forms::ListControl& list, int i) {
  const std::string& item = list.List(i);
  return list.ShownLength() > 0 ? rt::RTrim(rt::Left(item, list.ShownLength())) : item;
}

}  // namespace

void FormRenderer::ControlChanged(Control& c, Prop p) {
  if (!Live()) return;
  const bool known = entries_.count(&c) != 0;
  Ensure(c);
  if (!known) {
    // A control loaded at run time: its properties are all shown by now; it needs a place.
    PlaceChildren(c.Container());
  } else {
    Applying applying(applying_);
    Apply(c, p);
  }
  // Qt moves the focus on its own when a page changes or the focused widget goes.
  if (p == Prop::Tab || p == Prop::Tabs || p == Prop::Visible || p == Prop::Enabled) ScheduleFocusSync();
}

void FormRenderer::Repaint(Control& c) {
  if (!Live()) return;
  if (QWidget* w = WidgetOf(c)) w->repaint();
}

void FormRenderer::FocusChanged(Control* now) {
  if (!Live()) return;
  if (now) Ensure(*now);
  SyncFocus();
}

QWidget* FormRenderer::FocusTarget(const Control& c) const {
  QWidget* w = WidgetOf(c);
  if (auto* book = dynamic_cast<TabBook*>(w)) return book->Strip();
  return w;
}

void FormRenderer::SyncFocus() {
  focusSyncPending_ = false;
  if (!Live()) return;
  Applying applying(applying_);
  QWidget* top = window_->window();
  Control* active = form_->ActiveControl();
  if (QWidget* target = active ? FocusTarget(*active) : nullptr) {
    // The focus shows where it is, as on the classic platform (Qt draws it only after a
    // move by keyboard, and the model moves it for the keyboard and for code alike).
    top->setAttribute(Qt::WA_KeyboardFocusChange);
    if (top->focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* focused = top->focusWidget(); focused && window_->isAncestorOf(focused)) {
    focused->clearFocus();
  }
}

void FormRenderer::ScheduleFocusSync() {
  if (focusSyncPending_ || !filter_) return;
  focusSyncPending_ = true;
  QMetaObject::invokeMethod(filter_.get(), [this] { SyncFocus(); }, Qt::QueuedConnection);
}

void FormRenderer::Rename(QWidget* parent) {
  if (!parent || !filter_ || std::find(toRename_.begin(), toRename_.end(), parent) != toRename_.end()) return;
  toRename_.emplace_back(parent);
  if (toRename_.size() > 1) return;
  QMetaObject::invokeMethod(filter_.get(), [this] {
    for (const auto& waiting : std::exchange(toRename_, {}))
      if (waiting) NameEntriesByTheirLabels(*waiting);
  }, Qt::QueuedConnection);
}

void FormRenderer::Apply(Control& c, Prop p) {
  Entry& e = entries_[&c];
  switch (p) {
    case Prop::Text: ApplyText(c); break;
    case Prop::Caption:
      ApplyCaption(c);
      if (e.widget) Rename(e.widget->parentWidget());
      break;
    case Prop::Value: ApplyValue(c); break;
    case Prop::Visible:
      if (e.widget) e.widget->setVisible(c.Visible());
      if (e.widget) Rename(e.widget->parentWidget());
      if (e.action) e.action->setVisible(c.Visible());
      break;
    case Prop::Enabled:
      if (e.widget) e.widget->setEnabled(c.Enabled());
      if (e.action) e.action->setEnabled(c.Enabled());
      // A box shows its text otherwise once it can be typed in.
      if (dynamic_cast<forms::TextBox*>(&c)) ApplyText(c);
      break;
    case Prop::Geometry:
      if (e.widget) PlaceChildren(c.Container());
      break;
    case Prop::Locked:
      if (auto* line = qobject_cast<QLineEdit*>(e.widget)) line->setReadOnly(static_cast<forms::TextBox&>(c).Locked());
      if (auto* text = qobject_cast<QPlainTextEdit*>(e.widget)) text->setReadOnly(static_cast<forms::TextBox&>(c).Locked());
      break;
    case Prop::List: ApplyList(c); break;
    case Prop::ListIndex: ApplyListIndex(c); break;
    case Prop::Colors: ApplyColors(c); break;
    case Prop::Font:
      if (e.widget) e.widget->setFont(c.GetFont() == forms::Font{} ? QFont() : FontOf(c.GetFont()));
      if (auto* label = qobject_cast<QLabel*>(e.widget)) AlignLabelBaseline(*label);
      break;
    case Prop::Tab:
      if (auto* book = dynamic_cast<TabBook*>(e.widget)) book->SetCurrent(static_cast<forms::TabControl&>(c).Tab());
      break;
    case Prop::Tabs: ApplyTabs(c); break;
    case Prop::Selection: ApplySelection(c); break;
    case Prop::Format: ApplyFormat(c); break;
    case Prop::Items: ApplyItems(c); break;
    case Prop::Data: ApplyData(c); break;
    case Prop::Picture: ApplyPicture(c); break;
    case Prop::Drawing:
      if (e.widget) e.widget->update();
      break;
  }
  if (p == Prop::Caption || p == Prop::Font) FitLabel(c);
  if (p == Prop::Text || p == Prop::Font || p == Prop::Enabled || p == Prop::Locked) FitText(c);
}

void FormRenderer::ApplyAll(Control& c) {
  // Pages and styles first: they decide what the other properties land on.
  for (Prop p : {Prop::Tabs, Prop::Format, Prop::List, Prop::ListIndex, Prop::Text, Prop::Selection, Prop::Caption,
                 Prop::Value, Prop::Visible, Prop::Enabled, Prop::Locked, Prop::Colors, Prop::Font, Prop::Tab,
                 Prop::Items, Prop::Data, Prop::Picture})
    Apply(c, p);
}

void FormRenderer::Refresh(Control& c) {
  if (entries_.count(&c) == 0) return;
  for (Prop p : {Prop::Text, Prop::Selection, Prop::Value, Prop::ListIndex, Prop::Tab, Prop::Data}) Apply(c, p);
}

void FormRenderer::ApplyText(Control& c) {
  QWidget* w = WidgetOf(c);
  if (auto* box = dynamic_cast<forms::TextBox*>(&c)) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
      if (const QString text = Q(box->ShownText()); line->text() != text) line->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
      if (const QString text = EditorText(box->Text()); edit->toPlainText() != text) edit->setPlainText(text);
    }
    ApplySelection(c);
  } else if (auto* combo = dynamic_cast<forms::ComboBox*>(&c)) {
    ApplyListIndex(c);
    if (auto* box = qobject_cast<QComboBox*>(w); box && box->isEditable()) box->setEditText(Q(combo->Text()));
  }
}

void FormRenderer::ApplySelection(Control& c) {
  auto* box = dynamic_cast<forms::TextBox*>(&c);
  if (!box || &c == caretFromWidget_) return;
  QWidget* w = WidgetOf(c);
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    // A box without the focus shows its text from the first character (the line scrolls to
    // its caret, which a text set by code leaves at the end); the model's caret shows once
    // the box has the focus.
    if (line->window()->focusWidget() != line) {
      if (line->hasSelectedText()) line->deselect();
      line->setCursorPosition(0);
      return;
    }
    const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const int length = line->hasSelectedText() ? static_cast<int>(line->selectedText().size()) : 0;
    if (start == box->SelStart() && length == box->SelLength()) return;
    if (box->SelLength() > 0) line->setSelection(box->SelStart(), box->SelLength());
    else line->setCursorPosition(box->SelStart());
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    const QString text = Q(box->Text());
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(EditorPosition(text, box->SelStart()));
    cursor.setPosition(EditorPosition(text, box->SelStart() + box->SelLength()), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  }
}

void FormRenderer::ApplyCaption(Control& c) {
  Entry& e = entries_[&c];
  if (auto* label = dynamic_cast<forms::Label*>(&c)) {
    // A label has no buddy to give its mnemonic to, so Qt would show the "&"; a closing colon
    // keeps to its word rather than wrapping onto a line of its own.
    static const QRegularExpression closingColon(QStringLiteral("\\s+:\\s*$"));
    auto* shown = static_cast<QLabel*>(e.widget);
    shown->setText(PushedDown(WithoutMnemonic(label->Caption()).replace(closingColon, QStringLiteral("\u00A0:")),
                              *shown, Px(c.Width())));
    AlignLabelBaseline(*shown);
    // Its access key is the label's own: the model knows which control follows it.
    if (e.accessKey) shown->releaseShortcut(e.accessKey);
    const QKeySequence key = QKeySequence::mnemonic(Q(label->Caption()));
    e.accessKey = key.isEmpty() ? 0 : shown->grabShortcut(key);
  } else if (auto* button = qobject_cast<QAbstractButton*>(e.widget)) {
    if (auto* b = dynamic_cast<forms::CommandButton*>(&c)) button->setText(Q(b->Caption()));
    if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) button->setText(Q(b->Caption()));
    if (auto* b = dynamic_cast<forms::OptionButton*>(&c)) button->setText(Q(b->Caption()));
  } else if (auto* frame = dynamic_cast<forms::Frame*>(&c)) {
    static_cast<QGroupBox*>(e.widget)->setTitle(Q(frame->Caption()));
    // A frame without a caption is known by its name.
    e.widget->setAccessibleName(frame->Caption().empty() ? Q(c.FullName()) : WithoutMnemonic(frame->Caption()));
  } else if (auto* menu = dynamic_cast<forms::Menu*>(&c)) {
    // A "-" item is a line across the menu; a separator with a text would show the text.
    e.action->setText(menu->IsSeparator() ? QString() : Q(menu->Caption()));
    e.action->setSeparator(menu->IsSeparator());
  }
}

void FormRenderer::ApplyValue(Control& c) {
  Entry& e = entries_[&c];
  if (auto* check = dynamic_cast<forms::CheckBox*>(&c)) {
    auto* box = static_cast<QCheckBox*>(e.widget);
    box->setTristate(check->Value() == 2);
    box->setCheckState(check->Value() == 0 ? Qt::Unchecked : check->Value() == 1 ? Qt::Checked : Qt::PartiallyChecked);
  } else if (auto* option = dynamic_cast<forms::OptionButton*>(&c)) {
    static_cast<QRadioButton*>(e.widget)->setChecked(option->Value());
  } else if (auto* range = dynamic_cast<forms::RangeControl*>(&c)) {
    if (auto* bar = qobject_cast<QProgressBar*>(e.widget)) {
      bar->setRange(range->Min(), range->Max());
      bar->setValue(range->Value());
    } else if (auto* scroll = qobject_cast<QScrollBar*>(e.widget)) {
      const auto& model = static_cast<forms::ScrollBar&>(c);
      scroll->setRange(range->Min(), range->Max());
      scroll->setSingleStep(model.SmallChange);
      scroll->setPageStep(model.LargeChange);
      scroll->setValue(range->Value());
    }
  } else if (auto* menu = dynamic_cast<forms::Menu*>(&c)) {
    e.action->setCheckable(menu->Checked() || e.action->isCheckable());
    e.action->setChecked(menu->Checked());
  }
}

void FormRenderer::ApplyList(Control& c) {
  auto* list = dynamic_cast<forms::ListControl*>(&c);
  if (!list) return;
  QStringList items;
  // A folder list shows each folder under the one that holds it.
  const auto* folders = dynamic_cast<const forms::DirList*>(list);
  for (int i = 0; i < list->ListCount(); ++i)
    items << QString(folders ? 2 * folders->Depth(i) : 0, QLatin1Char(' ')) + Q(ShownPart(*list, i));
  QWidget* w = WidgetOf(c);
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    combo->clear();
    combo->addItems(items);
  } else if (auto* view = qobject_cast<QListWidget*>(w)) {
    view->clear();
    view->addItems(items);
  }
  ApplyListIndex(c);
}

void FormRenderer::ApplyListIndex(Control& c) {
  auto* list = dynamic_cast<forms::ListControl*>(&c);
  if (!list) return;
  QWidget* w = WidgetOf(c);
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    combo->setCurrentIndex(list->ListIndex());
    if (combo->isEditable()) combo->setEditText(Q(static_cast<forms::ComboBox&>(c).Text()));
  } else if (auto* view = qobject_cast<QListWidget*>(w)) {
    view->setCurrentRow(list->ListIndex());
    if (list->ListIndex() < 0) view->clearSelection();
  }
}

void FormRenderer::ApplyColors(Control& c) {
  QWidget* w = WidgetOf(c);
  if (!w) return;
  const QPalette& system = QGuiApplication::palette();
  const QColor back = ColorOf(c.BackColor(), system);
  const QColor fore = ColorOf(c.ForeColor(), system);
  QPalette palette = w->palette();
  if (forms::TraitsOf(c.GetKind()).fieldColors) {
    palette.setColor(QPalette::Base, back);
    SetReadable(palette, QPalette::Text, fore);
    palette.setColor(QPalette::Disabled, QPalette::Text, Greyed(fore, back));
  } else {
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Button, back);
    SetReadable(palette, QPalette::WindowText, fore);
    SetReadable(palette, QPalette::ButtonText, fore);
    // A disabled caption greys as a disabled box's text does: the style's own grey vanishes on
    // the window's grey.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Greyed(fore, back));
    // Only a colour of its own needs painting; the rest shows its container through. A frame
    // paints itself whatever its colour: one that overlaps another hides what lies beneath.
    w->setAutoFillBackground((c.BackColor() != forms::colors::ButtonFace || c.GetKind() == Kind::Frame) &&
                             c.GetKind() != Kind::CommandButton);
  }
  w->setPalette(palette);
}

void FormRenderer::ApplyFormat(Control& c) {
  QWidget* w = WidgetOf(c);
  if (auto* label = dynamic_cast<forms::Label*>(&c)) {
    auto* q = static_cast<QLabel*>(w);
    q->setAlignment(AlignmentOf(label->Alignment()) | Qt::AlignTop);
    q->setFrameStyle(label->BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  } else if (auto* box = dynamic_cast<forms::TextBox*>(&c)) {
    // MaxLength and the mask are kept by the model, which refuses what does not fit; the
    // widget would cut a longer text set by code.
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
      line->setAlignment(AlignmentOf(box->Alignment()) | Qt::AlignVCenter);
      line->setEchoMode(box->PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
      line->setFrame(box->BorderStyle());
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
      edit->setFrameStyle(box->BorderStyle() ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    }
  } else if (auto* combo = dynamic_cast<forms::ComboBox*>(&c)) {
    auto* q = static_cast<QComboBox*>(w);
    const bool editable = combo->Style() != forms::ComboStyle::DropDownList;
    if (q->isEditable() != editable) {
      q->setEditable(editable);
      if (editable) AdoptEditor(c, *q->lineEdit());
      ApplyListIndex(c);
    }
    if (auto* list = dynamic_cast<DropList*>(q)) list->SetDropWidth(combo->DropDownWidth());
  } else if (auto* frame = dynamic_cast<forms::Frame*>(&c)) {
    static_cast<FrameBox*>(w)->SetBordered(frame->BorderStyle());
  } else if (auto* picture = dynamic_cast<forms::PictureBox*>(&c)) {
    static_cast<QLabel*>(w)->setFrameStyle(picture->BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  } else if (auto* grid = dynamic_cast<forms::Grid*>(&c)) {
    // The designed row height, or the face's line with a little room.
    auto* table = static_cast<GridTable*>(w);
    const int height = grid->RowHeight() > 0 ? Px(grid->RowHeight()) : table->fontMetrics().height() + 4;
    table->verticalHeader()->setDefaultSectionSize(std::max(1, height));
  }
}

void FormRenderer::ApplyTabs(Control& c) {
  auto* model = dynamic_cast<forms::TabControl*>(&c);
  if (!model) return;
  Entry& e = entries_[&c];
  auto* book = static_cast<TabBook*>(e.widget);
  const std::size_t before = e.pages.size();
  while (book->Count() < model->Tabs()) e.pages.push_back(book->AddPage());
  while (book->Count() > model->Tabs()) {
    e.pages.pop_back();
    book->RemoveLastPage();
  }
  book->SetTabsPerRow(model->TabsPerRow());
  for (int i = 0; i < model->Tabs(); ++i) {
    book->SetTabText(i, Q(model->TabCaption(i)));
    book->SetTabVisible(i, model->TabVisible(i));
    book->SetTabEnabled(i, model->TabEnabled(i));
  }
  book->SetCurrent(model->Tab());
  if (e.pages.size() != before) PlaceChildren(&c);
}

void FormRenderer::ApplyItems(Control& c) {
  Entry& e = entries_[&c];
  if (auto* bar = dynamic_cast<forms::Toolbar*>(&c)) {
    auto* q = static_cast<QToolBar*>(e.widget);
    bool rebuild = e.buttons.size() != bar->ButtonCount();
    for (int i = 1; !rebuild && i <= bar->ButtonCount(); ++i)
      rebuild = e.buttons[i - 1]->isSeparator() != (bar->ButtonAt(i).style != forms::Toolbar::Style::Default);
    if (rebuild) {
      for (QAction* a : e.buttons) {
        q->removeAction(a);
        a->deleteLater();
      }
      e.buttons.clear();
      for (int i = 1; i <= bar->ButtonCount(); ++i) {
        auto* action = new QAction(q);
        action->setSeparator(bar->ButtonAt(i).style != forms::Toolbar::Style::Default);
        action->setObjectName(Q(c.FullName() + "(" + std::to_string(i) + ")"));
        q->addAction(action);
        if (action->isSeparator()) DrawAsEtchedSeparator(q->widgetForAction(action));
        e.buttons << action;
        QObject::connect(action, &QAction::triggered, filter_.get(),
                         [this, bar, i] { Act(bar, [bar, i] { forms::user::ClickButton(*bar, i); }); });
      }
    }
    for (int i = 1; i <= bar->ButtonCount(); ++i) {
      const auto& b = bar->ButtonAt(i);
      QAction* action = e.buttons[i - 1];
      action->setText(Q(b.caption));
      action->setToolTip(Q(b.toolTip.empty() ? b.caption : b.toolTip));
      action->setEnabled(b.enabled);
      action->setVisible(b.visible);
      action->setIcon(QIcon(PictureOf(b.image)));
    }
  } else if (auto* status = dynamic_cast<forms::StatusBar*>(&c)) {
    auto* q = static_cast<QStatusBar*>(e.widget);
    if (e.panels.size() != status->PanelCount()) {
      for (QLabel* panel : e.panels) {
        q->removeWidget(panel);
        panel->deleteLater();
      }
      e.panels.clear();
      for (int i = 1; i <= status->PanelCount(); ++i) {
        auto* panel = new QLabel(q);
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        q->addWidget(panel, 1);
        e.panels << panel;
      }
    }
    for (int i = 1; i <= status->PanelCount(); ++i) e.panels[i - 1]->setText(Q(status->PanelText(i)));
  } else if (c.GetKind() == Kind::Grid) {
    FillGrid(c);
  }
}

void FormRenderer::ApplyData(Control& c) {
  if (auto* data = dynamic_cast<forms::RowSource*>(&c)) {
    for (const auto& other : form_->Controls())
      if (auto* grid = dynamic_cast<forms::Grid*>(other.get()); grid && grid->DataSource() == data && entries_.count(grid))
        FillGrid(*grid);
  } else if (auto* grid = dynamic_cast<forms::Grid*>(&c)) {
    const Entry& e = entries_[&c];
    // A move within the same rows needs only the current cell; new rows need filling.
    if (e.source != grid->DataSource() || e.rows != grid->RowCount()) FillGrid(c);
    else ShowCurrentCell(c);
  }
}

void FormRenderer::FillGrid(Control& c) {
  auto& grid = static_cast<forms::Grid&>(c);
  Entry& e = entries_[&c];
  auto* table = static_cast<GridTable*>(e.widget);
  table->Show(grid);
  QStringList footers;
  for (int col = 0; col < grid.ColumnCount(); ++col) {
    const auto& column = grid.Column(col);
    table->setColumnWidth(col, Px(column.width));
    table->setColumnHidden(col, !column.visible);
    footers << Q(grid.FooterText(col));
  }
  table->FitHeader();
  table->SetFooters(footers);
  e.source = grid.DataSource();
  e.rows = grid.RowCount();
  ShowCurrentCell(c);
}

void FormRenderer::ShowCurrentCell(Control& c) {
  auto& grid = static_cast<forms::Grid&>(c);
  auto* table = static_cast<GridTable*>(WidgetOf(c));
  const int row = grid.Row();
  if (row >= 0 && row < table->RowCount() && grid.Col() >= 0 && grid.Col() < table->ColumnCount()) {
    table->setCurrentIndex(table->model()->index(row, grid.Col()));
  } else {
    table->setCurrentIndex({});
    table->clearSelection();
  }
}

void FormRenderer::ApplyPicture(Control& c) {
  auto* picture = dynamic_cast<forms::PictureBox*>(&c);
  auto* label = qobject_cast<QLabel*>(WidgetOf(c));
  if (!picture || !label) return;
  label->setPixmap(PictureOf(picture->Picture()));
  label->setScaledContents(picture->Stretch());
}

}  // namespace zev::gui
