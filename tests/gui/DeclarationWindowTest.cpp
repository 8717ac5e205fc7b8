// "Nueva" and "Modificar" open the declaration form on the Qt desktop, as a modal window over
// the main one, on an installed family. Its identification tab (a taxpayer chosen from the RUC
// list), its Amazon tab, its complementary tabs in rows and its financial-statements tab, new
// and stored, are pictured for a developer to look at (ctest runs this once more under Xvfb);
// no frame's line crosses a control, the RUC shows whole and the name from its start, and a
// script finds the window and its boxes by their names.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "declaration/Frm917.h"
#include "engine/Casillas.h"
#include "engine/NombresControles.h"
#include "gui/Faces.h"
#include "gui/FormRenderer.h"
#include "gui/GridCells.h"
#include "gui/QtDesktop.h"
#include "gui/SentEvents.h"
#include "gui/TabBook.h"
#include "gui/ThroughX.h"
#include "gui/TypedAhead.h"
#include "gui/Widgets.h"
#include "gui/WhenShown.h"
#include "installer/Module1.h"
#include "platform/family/DataControl.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/FamilyFolder.h"
#include "registers/IngresosCasilla.h"
#include "runtime/Text.h"
#include "shell/FrmConsist.h"
#include "shell/FrmContAbrir.h"
#include "shell/ModGen00.h"
#include "shell/ModObjetos.h"
#include "shell/Ventanas.h"
#include "support/Contribuyente.h"
#include "support/FamilyTesting.h"

namespace zev::gui {
namespace {

using ::zev::testing::kRucOtraEmpresa;

// The declaration form, telling the test while it exists.
class Vista : public declaration::Frm917 {
 public:
  Vista(shell::Context& ctx, declaration::Frm917*& vista, const bool& revisa)
      : Frm917(ctx), vista_(vista), revisa_(revisa) {
    vista_ = this;
  }
  ~Vista() override { vista_ = nullptr; }

 protected:
  // The pictures of the other tabs are reached without answering the first one.
  bool ValidaContForm1() override { return !revisa_ || Frm917::ValidaContForm1(); }

 private:
  declaration::Frm917*& vista_;
  const bool& revisa_;
};

class DeclarationWindowShot : public zev::testing::FamilyTest {
 protected:
  void Install() {
    forms::ScriptedDesktop quiet;  // the installer's run shows nothing when it completes
    ASSERT_EQ(installer::Module1(quiet, std::chrono::milliseconds(5000)).Main(), 0);
  }
  // The program started under the host's window, after the form's tables are installed.
  void Start() {
    ASSERT_TRUE(running = shell::ModGen00::Main(ctx, host::cWindows()));
  }

  QtDesktop desktop;
  std::optional<host::WindowRegistry::Window> host;  // registered once the family's folders are set
  const rt::SystemClock clock{};
  shell::Context ctx{desktop, clock};
  declaration::Frm917* form = nullptr;
  std::optional<shell::ModGen00::Running> running;
  bool revisa = false;

  void SetUp() override {
    FamilyTest::SetUp();
    host.emplace(host::WindowRegistry().Register("Quorvel"));
    ctx.windows.Register("Frm917", [this](shell::Context& c) { return std::make_unique<Vista>(c, form, revisa); });
  }
};


// The first taxpayer of the RUC list picked, as the user does.
void EligeContribuyente(declaration::Frm917& form) {
  auto& list = form.Get<forms::ComboBox>("CmbRuc");
  if (list.ListCount() > 0) forms::user::Choose(list, 0);
}

// "Nueva" opens the form, `act` works in it once it shows (and unloads it), and the program
// ends; false when the form never showed.
bool ConNueva(QtDesktop& desktop, shell::ModGen00::Running& running, declaration::Frm917*& form,
              const std::function<void(FormRenderer&)>& act) {
  bool shown = false;
  WhenShown timer(desktop, [&form] { return form; }, [&](FormRenderer& renderer) {
    shown = true;
    act(renderer);
    form->Unload();
  });
  timer.Start();
  forms::user::Click(running.mdi->Get<forms::Menu>("mnuNueva"));
  QApplication::processEvents();
  return shown;
}

// A picture for a developer to look at, beside the test programs.
void Guarda(const QImage& picture, const char* file) {
  ASSERT_GT(picture.width() * picture.height(), 0) << file;
  EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + file)) << file;
}

void Sale(shell::ModGen00::Running& running) {
  forms::user::Click(running.mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running.mdi->IsLoaded());
}

// Controls that a frame's line would cross: those (shown by the model) that do not lie within
// the room inside their frame's line.
std::vector<std::string> Crossings(const forms::Form& form, const FormRenderer& renderer) {
  std::vector<std::string> out;
  for (const auto& c : form.Controls()) {
    if (c->GetKind() != forms::Kind::Frame) continue;
    const auto* frame = dynamic_cast<const FrameBox*>(renderer.WidgetOf(*c));
    if (!frame || !frame->Bordered()) continue;
    for (const forms::Control* child : form.ChildrenOf(c.get())) {
      const QWidget* widget = renderer.WidgetOf(*child);
      if (!widget || !child->Visible() || widget->geometry().isEmpty()) continue;
      if (!frame->InnerRect().contains(widget->geometry()))
        out.push_back(child->FullName() + " in " + c->FullName());
    }
  }
  return out;
}

// A message box that shows while a test acts is answered with its first button.
class AnswerBoxes {
 public:
  AnswerBoxes() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && !box->buttons().isEmpty()) {
        texts.push_back(box->text().toStdString());
        box->buttons().front()->click();
      }
    });
    timer_.start();
  }
  std::vector<std::string> texts;

 private:
  QTimer timer_;
};

// Depth first through the accessibility tree, as a script walks it.
QAccessibleInterface* FindAccessible(QAccessibleInterface* from, const QString& description) {
  if (!from) return nullptr;
  if (from->text(QAccessible::Description) == description) return from;
  for (int i = 0; i < from->childCount(); ++i)
    if (QAccessibleInterface* found = FindAccessible(from->child(i), description)) return found;
  return nullptr;
}

// A taxpayer chosen, and the income statement on show.
void AlEstadoDeResultados(declaration::Frm917& form) {
  EligeContribuyente(form);
  forms::user::ChooseTab(form.Get<forms::TabControl>("SSTab1"), 1);
  forms::user::ChooseTab(form.Get<forms::TabControl>("SSTab3"), 2);
  QApplication::processEvents();
}

// The pages that hold `box` turned, outermost first, as the user turns them.
void AlaVista(forms::Control& box) {
  std::vector<std::pair<forms::TabControl*, int>> pages;
  for (forms::Control* at = &box; at->Container(); at = at->Container())
    if (auto* tabs = dynamic_cast<forms::TabControl*>(at->Container())) pages.emplace(pages.begin(), tabs, at->ContainerTab());
  for (const auto& [tabs, page] : pages) forms::user::ChooseTab(*tabs, page);
  sent::TakeTyped();  // the page's own focus moves, before the user clicks
}

// The user clicks into a box, found by its name as a script finds it, types digits and Enter;
// false when the box is not on show.
bool Teclea(QWidget* window, int box, const QString& digits) {
  QAccessibleInterface* a = FindAccessible(QAccessible::queryAccessibleInterface(window), QString("TxtValor(%1)").arg(box));
  auto* widget = a ? qobject_cast<QWidget*>(a->object()) : nullptr;
  if (!widget || !widget->isVisible()) return false;
  sent::Click(widget, QPoint(5, widget->height() / 2));
  QApplication::processEvents();
  for (QChar ch : digits) {
    sent::Key(widget, ch.unicode(), QString(ch));
    QApplication::processEvents();
  }
  sent::Key(widget, Qt::Key_Return, "\r");
  QApplication::processEvents();
  return true;
}

TEST_F(DeclarationWindowShot, NuevaOpensTheFormWhoseTabsArePictured) {
  Install();
  Start();
  QApplication::processEvents();

  QImage identificacion, amazonia, complementaria, grilla, financieros;
  QString title;
  bool shown = false;
  std::vector<std::string> crossings;
  int rucRoom = 0, rucNeeds = -1, nameCaret = -1, complementaryRows = 0, arrows = -1;
  std::string ruc, name, helpLine;
  AnswerBoxes boxes;
  WhenShown timer(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    shown = true;
    QWidget* window = renderer.Window();
    title = window->windowTitle();
    crossings = Crossings(*form, renderer);
    // The first taxpayer of the RUC list: its RUC whole in the list, its name from its start.
    EligeContribuyente(*form);
    QApplication::processEvents();
    if (auto* combo = qobject_cast<QComboBox*>(renderer.WidgetOf(form->Get<forms::ComboBox>("CmbRuc")))) {
      ruc = combo->currentText().left(11).toStdString();
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      rucRoom = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
      rucNeeds = combo->fontMetrics().horizontalAdvance(combo->currentText().left(11));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(renderer.WidgetOf(form->Get<forms::TextBox>("TxtRazon")))) {
      name = edit->text().toStdString();
      nameCaret = edit->cursorPosition();
    }
    identificacion = window->grab().toImage();
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab2"), 3);
    QApplication::processEvents();
    amazonia = window->grab().toImage();
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 5);
    QApplication::processEvents();
    if (auto* book = dynamic_cast<TabBook*>(renderer.WidgetOf(form->Get<forms::TabControl>("SSTab4")))) {
      complementaryRows = book->Rows();
      arrows = static_cast<int>(book->findChildren<QToolButton*>().size());
    }
    // The mouse over the form's surface shows the tab's help line.
    forms::user::MouseMove(*form, 100, 100);
    QApplication::processEvents();
    if (auto* line = qobject_cast<QLineEdit*>(renderer.WidgetOf(form->Get<forms::TextBox>("TxtAyuda"))))
      helpLine = line->text().toStdString();
    complementaria = window->grab().toImage();
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab4"), 1);
    QApplication::processEvents();
    grilla = window->grab().toImage();
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    QApplication::processEvents();
    financieros = window->grab().toImage();
    form->Unload();
  });
  timer.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuNueva"));
  QApplication::processEvents();

  ASSERT_TRUE(shown);
  EXPECT_EQ(title.toStdString(), declaration::Frm917::kCaption);
  EXPECT_EQ(crossings, std::vector<std::string>{}) << "a frame's line crosses these controls";
  EXPECT_EQ(ruc, "20100070970");
  EXPECT_GE(rucRoom, rucNeeds) << "the RUC list shows all eleven digits";
  EXPECT_EQ(QString::fromStdString(name).trimmed().toStdString(), "EMPRESA DE DEMOSTRACION S.A.C.");
  EXPECT_EQ(nameCaret, 0) << "the name shows from its first character";
  EXPECT_EQ(complementaryRows, 2);
  EXPECT_EQ(helpLine, "El registro de esta información es de caracter obligatorio");
  EXPECT_EQ(arrows, 0);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  for (const auto& [picture, file] : {std::pair{&identificacion, "declaration-ident.png"},
                                      std::pair{&amazonia, "declaration-amazon.png"},
                                      std::pair{&complementaria, "declaration-complementary.png"},
                                      std::pair{&grilla, "declaration-grid.png"},
                                      std::pair{&financieros, "declaration-financial.png"}}) {
    ASSERT_GT(picture->width() * picture->height(), 0) << file;
    EXPECT_TRUE(picture->save(QCoreApplication::applicationDirPath() + "/../" + file)) << file;
  }
  EXPECT_NE(identificacion, financieros);
  EXPECT_NE(identificacion, amazonia);
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

// A script finds the declaration's window by its form's name and a box by its own, through the
// accessibility tree, and the box is the one the renderer shows.
TEST_F(DeclarationWindowShot, AScriptFindsTheWindowAndItsBoxesByTheirNames) {
  Install();
  Start();
  QApplication::processEvents();

  QWidget* found = nullptr;
  QObject* box = nullptr;
  QWidget* shownBox = nullptr;
  QAccessible::Role role = QAccessible::NoRole;
  bool shown = false;
  WhenShown timer(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    shown = true;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(top);
          top->isVisible() && a && a->text(QAccessible::Description) == "Frm917")
        found = top;
    // The box is on the financial statements' first page.
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    QApplication::processEvents();
    if (QAccessibleInterface* a = FindAccessible(QAccessible::queryAccessibleInterface(found), "TxtValor(300)")) {
      box = a->object();
      role = a->role();
    }
    shownBox = renderer.WidgetOf(form->Get<forms::TextBox>("TxtValor", 300));
    EXPECT_EQ(found, renderer.Window());
    form->Unload();
  });
  timer.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuNueva"));
  QApplication::processEvents();
  ASSERT_TRUE(shown);
  EXPECT_NE(found, nullptr);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box, shownBox);
  EXPECT_EQ(role, QAccessible::EditableText);
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

// Box 300 of a new declaration takes typed digits and refuses a letter and the clipboard's keys
// (its KeyPress drops their character, its KeyDown empties the clipboard on Shift+Insert); Enter
// moves on and the box shows its amount with separators. The assets page is pictured.
TEST_F(DeclarationWindowShot, TheAssetsBoxRefusesThePasteAndMovesOnWithEnter) {
  Install();
  Start();
  QApplication::processEvents();

  QClipboard* clipboard = QGuiApplication::clipboard();
  QImage activo, menu;
  sent::MenuItems offered;
  bool shown = false, found = false;
  std::string typed, afterPaste, clipboardAfterPaste, clipboardAfterInsert, left, next, afterMenu, clipboardAfterMenu;
  QString onScreen;
  bool focusShown = false;
  AnswerBoxes boxes;
  WhenShown timer(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    shown = true;
    QWidget* window = renderer.Window();
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab3"), 0);
    QApplication::processEvents();
    QAccessibleInterface* a = FindAccessible(QAccessible::queryAccessibleInterface(window), "TxtValor(300)");
    auto* box = a ? qobject_cast<QWidget*>(a->object()) : nullptr;
    if (!box) {
      form->Unload();
      return;
    }
    found = true;
    const auto& model = form->Get<forms::TextBox>("TxtValor", 300);
    const auto key = [](QWidget* target, int code, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
      sent::Key(target, code, text, modifiers);
      QApplication::processEvents();
    };
    sent::Click(box, QPoint(5, box->height() / 2));
    QApplication::processEvents();
    for (QChar ch : QStringLiteral("12a34")) key(box, ch.toUpper().unicode(), QString(ch));
    typed = model.Text();
    clipboard->setText("99");
    key(box, Qt::Key_V, QString(QChar(forms::user::kPaste)), Qt::ControlModifier);
    afterPaste = model.Text();
    clipboardAfterPaste = clipboard->text().toStdString();
    key(box, Qt::Key_Insert, {}, Qt::ShiftModifier);
    clipboardAfterInsert = clipboard->text().toStdString();
    key(box, Qt::Key_Return, "\r");
    left = model.Text();
    onScreen = qobject_cast<QLineEdit*>(box)->text();
    if (const forms::Control* active = form->ActiveControl()) {
      next = active->FullName();
      focusShown = QApplication::focusWidget() == renderer.WidgetOf(*active);
    }
    activo = window->grab().toImage();
    // The right button empties the clipboard before the box's menu opens: nothing to paste.
    clipboard->setText("55");
    offered = sent::ContextMenu(box, "&Pegar", &menu);
    QApplication::processEvents();
    afterMenu = model.Text();
    clipboardAfterMenu = clipboard->text().toStdString();
    form->Unload();
  });
  timer.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuNueva"));
  QApplication::processEvents();

  ASSERT_TRUE(shown);
  ASSERT_TRUE(found) << "a script finds box 300 by its name";
  EXPECT_EQ(typed, "1234");
  EXPECT_EQ(afterPaste, "1234") << "the box's KeyPress drops Ctrl+V";
  EXPECT_EQ(clipboardAfterPaste, "99");
  EXPECT_EQ(clipboardAfterInsert, "") << "the box's KeyDown empties the clipboard on Shift+Insert";
  EXPECT_EQ(left, "1,234");
  EXPECT_EQ(onScreen.toStdString(), "1,234");
  EXPECT_EQ(next, "TxtValor(301)");
  EXPECT_TRUE(focusShown) << "Qt's focus is on the box the model moved to";
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  const auto pasteOffered = std::find_if(offered.begin(), offered.end(),
                                         [](const auto& item) { return item.first.startsWith("&Pegar"); });
  ASSERT_NE(pasteOffered, offered.end());
  EXPECT_FALSE(pasteOffered->second) << "the clipboard was emptied before the menu opened";
  EXPECT_EQ(clipboardAfterMenu, "");
  EXPECT_EQ(afterMenu, left) << "nothing was pasted";
  for (const auto& [picture, file] : {std::pair{&activo, "declaration-assets-typed.png"},
                                      std::pair{&menu, "declaration-box-menu.png"}}) {
    ASSERT_GT(picture->width() * picture->height(), 0) << file;
    EXPECT_TRUE(picture->save(QCoreApplication::applicationDirPath() + "/../" + file)) << file;
  }
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

// Box 300 holding 1,000: Shift+Tab into it and a digit replace the amount (its GotFocus shows
// "1000" first); a click between its digits puts the digit typed there. QtTest's events, as the
// window system sends them.
TEST_F(DeclarationWindowShot, AnAmountTypedAfterShiftTabReplacesTheOldOne) {
  Install();
  Start();
  QApplication::processEvents();

  bool found = false;
  std::string held, replaced, inserted;
  AnswerBoxes boxes;
  WhenShown timer(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab3"), 0);
    QApplication::processEvents();
    const auto& model = form->Get<forms::TextBox>("TxtValor", 300);
    auto* box = qobject_cast<QLineEdit*>(renderer.WidgetOf(model));
    QWidget* next = renderer.WidgetOf(form->Get<forms::TextBox>("TxtValor", 301));
    found = box && next && Teclea(renderer.Window(), 300, "1000");
    if (!found) {
      form->Unload();
      return;
    }
    held = model.Text();
    const auto key = [](QWidget* target, Qt::Key code, Qt::KeyboardModifiers modifiers = {}) {
      QTest::keyClick(target, code, modifiers);
      QApplication::processEvents();
    };
    key(next, Qt::Key_Backtab, Qt::ShiftModifier);
    key(box, Qt::Key_5);
    key(box, Qt::Key_Tab);
    replaced = model.Text();

    key(next, Qt::Key_Backtab, Qt::ShiftModifier);
    for (Qt::Key digit : {Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_0}) key(box, digit);
    // Where "10" ends in the "1000" the box shows while it has the focus, the one place a click lands.
    box->setCursorPosition(2);
    const QPoint between = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    key(box, Qt::Key_Tab);
    QTest::mouseClick(box, Qt::LeftButton, {}, between);
    QApplication::processEvents();
    key(box, Qt::Key_5);
    key(box, Qt::Key_Tab);
    inserted = model.Text();
    form->Unload();
  });
  timer.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuNueva"));
  QApplication::processEvents();

  ASSERT_TRUE(found) << "box 300 is on show";
  EXPECT_EQ(held, "1,000");
  EXPECT_EQ(replaced, "5");
  EXPECT_EQ(inserted, "10,500");
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  Sale(*running);
}

// "Modificar" lists the registered declaration; opening it shows its stored boxes, and its
// financial-statements tab is pictured.
TEST_F(DeclarationWindowShot, AStoredDeclarationOpensFromTheRegisteredListWithItsBoxes) {
  Install();
  forms::Form* list = nullptr;
  ctx.windows.Register("FrmContAbrir", [&list](shell::Context& c) {
    auto window = std::make_unique<shell::FrmContAbrir>(c);
    list = window.get();
    return window;
  });
  Start();

  // Assets as stored (the tab's first page): amounts, a depreciation and the total.
  const std::map<int, std::pair<std::string, std::string>> boxes{
      {300, {"125000", "125,000"}}, {302, {"48500", "48,500"}}, {305, {"7250", "7,250"}},
      {310, {"1000", "1,000"}},     {326, {"-3500", "(3,500)"}}, {330, {"178250", "178,250"}},
  };
  auto& db = ctx.dbDatos;
  db.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Tipo_Ingreso, Nombre, Usuario) VALUES (6, ?, 1, ?, ?)",
             {"20500000008", "ALFA S.A.", "ADMIN"});
  db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, '2005', '0917', 1, ?)",
             {"20500000008", "A1B2C3"});
  for (const auto& [box, value] : boxes)
    db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
               " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
               {"20500000008", std::to_string(box), value.first});
  QApplication::processEvents();

  QImage financieros;
  std::map<int, std::string> shown, onScreen;
  bool opened = false;
  // The declaration shows modally over the list, which shows modally over the main window.
  WhenShown declarationTimer(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    opened = true;
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    QApplication::processEvents();
    for (const auto& [box, value] : boxes) {
      const auto& control = form->Get<forms::TextBox>("TxtValor", box);
      shown[box] = control.Text();
      if (auto* edit = qobject_cast<QLineEdit*>(renderer.WidgetOf(control)); edit && edit->isVisible())
        onScreen[box] = edit->text().toStdString();
    }
    financieros = renderer.Window()->grab().toImage();
    form->Unload();
  });
  WhenShown listTimer(desktop, [&] { return list; }, [&](FormRenderer&) {
    declarationTimer.Start();
    forms::user::Click(list->Get<forms::CommandButton>("CmdOpciones", 0));  // "&Modificar"
    forms::user::Click(list->Get<forms::CommandButton>("CmdOpciones", 1));
  });
  listTimer.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuModificar"));
  QApplication::processEvents();

  ASSERT_TRUE(opened);
  // Entering the statements puts the focus on box 300, which shows its bare number there.
  for (const auto& [box, value] : boxes) {
    const std::string& expected = box == 300 ? value.first : value.second;
    EXPECT_EQ(shown[box], expected) << box;
    EXPECT_EQ(onScreen[box], expected) << box;
  }
  ASSERT_GT(financieros.width() * financieros.height(), 0);
  EXPECT_TRUE(financieros.save(QCoreApplication::applicationDirPath() + "/../declaration-stored-financial.png"));
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

// A register's stand-in: it writes one row of the open declaration (its RUC bound first).
class RegistroDePrueba : public shell::DetailDialog {
 public:
  RegistroDePrueba(shell::Context& ctx, const std::string& nombre, std::vector<std::string> miembros,
                   std::string insercion, forms::Form*& vista)
      : DetailDialog(ctx, nombre), insercion_(std::move(insercion)), vista_(vista) {
    vista_ = this;
    SetCaption(nombre);
    for (const auto& m : miembros) {
      if (m.starts_with("bActiva")) Expose(m, banderas_[m]);
      else Expose(m, textos_[m]);
    }
  }
  ~RegistroDePrueba() override { vista_ = nullptr; }

 protected:
  void Form_Load() override { ctx_.dbDatos.Execute(insercion_, {sRuc}); }

 private:
  std::string insercion_;
  forms::Form*& vista_;
  std::map<std::string, std::string> textos_;
  std::map<std::string, bool> banderas_;
};

// Shrinkage answered Si opens its list; Nuevo opens the register, whose row the list then shows.
TEST_F(DeclarationWindowShot, TheShrinkageListShowsTheRowItsRegisterAdded) {
  Install();
  forms::Form* registro = nullptr;
  ctx.dialogs.Register("frmDetalleMermas", [&registro](shell::Context& c) {
    return std::make_unique<RegistroDePrueba>(
        c, "frmDetalleMermas", std::vector<std::string>{"sIndInfTecnico", "sNumInfTecnico", "sTipDocumento", "sNumDocumento"},
        "INSERT INTO TMPF917MERMAS (tip_doc_d, doc_id_d, periodo, formulario, ind_inf_tecnico, num_inf_tecnico,"
        " fec_inf_tecnico, tip_documento, num_documento, des_nom_razon, num_colegiatura, mto_merma, cnumero)"
        " VALUES (6, ?, '2005', '0917', 1, 'IT-2005-01', '2005-06-30', 6, '20100000001', 'PERITOS ASOCIADOS S.A.',"
        " 'CIP-1234', '15000', '0')",
        registro);
  });
  Start();
  QApplication::processEvents();

  QImage mermas;
  bool nuevoEnabled = false;
  int rows = 0;
  std::string documento;
  AnswerBoxes boxes;
  WhenShown cierra(desktop, [&] { return registro; }, [&](FormRenderer&) { registro->Unload(); });
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 5);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab4"), 7);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab6"), 0);
    QApplication::processEvents();
    forms::user::Click(form->Get<forms::OptionButton>("OptMermas", 1));
    auto& nuevo = form->Get<forms::CommandButton>("cmdMermas", 0);
    nuevoEnabled = nuevo.Enabled();
    cierra.Start();
    forms::user::Click(nuevo);
    QApplication::processEvents();
    const auto& datos = form->Get<family::DataControl>("dtaMermas");
    rows = datos.RecordCount();
    if (rows > 0) documento = datos.Field(0, "num_documento").text;
    mermas = renderer.Window()->grab().toImage();
  }));
  EXPECT_TRUE(nuevoEnabled);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(documento, "20100000001");
  Guarda(mermas, "declaration-shrinkage.png");
  Sale(*running);
}

// A screen reader hears box 300 by its description and number, and an answer by its caption;
// the answer it toggles reaches the form as a click: shrinkage answered Si opens its list's
// Nuevo.
TEST_F(DeclarationWindowShot, AScreenReaderHearsTheBoxesAndItsToggleIsAClick) {
  Install();
  Start();
  QApplication::processEvents();

  QString box, answer;
  bool nuevoBefore = true, nuevoAfter = false, si = false;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    const auto accessible = [&renderer](const forms::Control& c) {
      return QAccessible::queryAccessibleInterface(renderer.WidgetOf(c));
    };
    EligeContribuyente(*form);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    QApplication::processEvents();
    box = accessible(form->Get<forms::TextBox>("TxtValor", 300))->text(QAccessible::Name);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 5);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab4"), 7);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab6"), 0);
    QApplication::processEvents();
    auto& option = form->Get<forms::OptionButton>("OptMermas", 1);
    QAccessibleInterface* a = accessible(option);
    answer = a->text(QAccessible::Name);
    nuevoBefore = form->Get<forms::CommandButton>("cmdMermas", 0).Enabled();
    a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    si = option.Value();
    nuevoAfter = form->Get<forms::CommandButton>("cmdMermas", 0).Enabled();
  }));
  EXPECT_EQ(box.toStdString(), std::string(declaration::CasillaDe(300).descripcion) + " 300");
  EXPECT_EQ(answer, "Si");
  EXPECT_FALSE(nuevoBefore);
  EXPECT_TRUE(si);
  EXPECT_TRUE(nuevoAfter) << "the form's Click handler opened the list";
  Sale(*running);
}

// Exemption Si with the legal basis "4" opens its list and the "Otros - Especifique" box.
TEST_F(DeclarationWindowShot, TheExemptionTabWithItsLegalBasisIsPictured) {
  Install();
  Start();
  QApplication::processEvents();

  QImage exoneracion;
  bool otrosOpen = false, formularioClosed = false;
  AnswerBoxes boxes;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab2"), 1);
    QApplication::processEvents();
    forms::user::Click(form->Get<forms::OptionButton>("OptDomiciliado", 1));
    forms::user::Click(form->Get<forms::OptionButton>("OptTipoCont", 1));
    auto& base = form->Get<forms::ComboBox>("cboBaseLegalExonera");
    for (int i = 0; i < base.ListCount(); ++i)
      if (QString::fromStdString(base.List(i)).right(10).trimmed() == "4") forms::user::Choose(base, i);  // the code
    QApplication::processEvents();
    otrosOpen = form->Get<forms::TextBox>("TxtValor", 216).Enabled();
    formularioClosed = !form->Get<forms::TextBox>("TxtValor", 220).Enabled();
    exoneracion = renderer.Window()->grab().toImage();
  }));
  EXPECT_TRUE(otrosOpen);
  EXPECT_TRUE(formularioClosed);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  Guarda(exoneracion, "declaration-exemption.png");
  Sale(*running);
}

// Hydrocarbons answered Si shows their tab; a sheet added through its register joins the one
// listed, and the total sums both.
TEST_F(DeclarationWindowShot, TheHydrocarbonSheetsShowTheirTotal) {
  Install();
  forms::Form* registro = nullptr;
  ctx.dialogs.Register("frmDetalleHidrocarburos", [&registro](shell::Context& c) {
    return std::make_unique<RegistroDePrueba>(
        c, "frmDetalleHidrocarburos", std::vector<std::string>{"sNumAnexo", "sNumLote", "bActivaRei", "bActivaPerdOtrCont"},
        "INSERT INTO TMPF917HIDROCAR (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, nro_lote, des_activ_rel,"
        " mto_imp_renta, cnumero) VALUES (6, ?, '2005', '0917', 2, 'Z-2B', 'EXPLOTACION', '1000', '0')",
        registro);
  });
  Start();
  QApplication::processEvents();

  QImage hidrocarburos;
  int rows = 0;
  std::string total;
  AnswerBoxes boxes;
  WhenShown cierra(desktop, [&] { return registro; }, [&](FormRenderer&) { registro->Unload(); });
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    form->Get<forms::OptionButton>("OptHidrocarburos", 1).SetValue(true);  // as the stored answer comes back
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917HIDROCAR (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, nro_lote, des_activ_rel,"
        " mto_imp_renta, cnumero) VALUES (6, ?, '2005', '0917', 1, 'Z-1', 'EXPLORACION', '1234567', '0')",
        {form->sRuc});
    form->Get<family::DataControl>("dtaHidrocarburos").Refresh();
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab3"), 5);
    QApplication::processEvents();
    cierra.Start();
    forms::user::Click(form->Get<forms::CommandButton>("cmdHidrocarburos", 0));
    QApplication::processEvents();
    rows = form->Get<family::DataControl>("dtaHidrocarburos").RecordCount();
    total = form->Get<forms::TextBox>("txtTotalHidrocar").Text();
    hidrocarburos = renderer.Window()->grab().toImage();
  }));
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(total, "1,235,567");
  Guarda(hidrocarburos, "declaration-hydrocarbons.png");
  Sale(*running);
}

// The income statement typed with real keys: every result line follows in the same keystrokes.
TEST_F(DeclarationWindowShot, TheIncomeStatementFollowsTheTypedLines) {
  Install();
  Start();
  QApplication::processEvents();

  QImage estado;
  std::map<int, std::string> shown;
  std::vector<std::string> missing;
  AnswerBoxes boxes;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    AlEstadoDeResultados(*form);
    for (const auto& [box, digits] : {std::pair{461, QString("1000")}, {464, QString("1500")}, {468, QString("200")}})
      if (!Teclea(renderer.Window(), box, digits)) missing.push_back(std::to_string(box));
    for (int box = 461; box <= 493; ++box)
      if (const auto* c = form->Find("TxtValor", box)) shown[box] = dynamic_cast<const forms::TextBox&>(*c).Text();
    estado = renderer.Window()->grab().toImage();
  }));
  EXPECT_EQ(missing, std::vector<std::string>{});
  const std::map<int, std::string> expected = {
      {461, "1,000"}, {463, "1,000"}, {464, "(1,500)"}, {466, "0"}, {467, "(500)"}, {468, "(200)"},
      {470, "0"},     {471, "(700)"}, {484, "0"},     {485, "(700)"}, {487, "0"}, {489, "(700)"},
      {492, "0"},     {493, "(700)"}};
  for (const auto& [box, text] : expected) EXPECT_EQ(shown[box], text) << box;
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  Guarda(estado, "declaration-income-statement.png");
  Sale(*running);
}

// Amounts typed over with no pause while the program is busy: from box 462, Shift+Tab, the
// digits, Tab and so on (over box 463, which takes no typing), posted at once before the
// program takes any. Each box holds what was
// typed in it, the amount it held replaced, and a box only passed through keeps its own.
TEST_F(DeclarationWindowShot, AmountsTypedAheadLandInTheBoxesTheKeysReach) {
  Install();
  Start();
  QApplication::processEvents();

  struct Round {
    const char* typed;  // from box 462
    std::map<int, std::string> shown;
  };
  const std::vector<Round> rounds = {
      {"\x19" "211\t222\t\t244\t", {{461, "211"}, {462, "(222)"}, {464, "(244)"}}},
      {"\x19" "311\t\t\t344\t", {{461, "311"}, {462, "(222)"}, {464, "(344)"}}},
  };
  std::vector<std::map<int, std::string>> shown;
  AnswerBoxes boxes;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    AlEstadoDeResultados(*form);
    for (const auto& [box, digits] : {std::pair{461, QString("111")}, {462, QString("122")}, {464, QString("144")}})
      Teclea(renderer.Window(), box, digits);
    QWidget* box462 = renderer.WidgetOf(form->Get<forms::TextBox>("TxtValor", 462));
    for (const Round& round : rounds) {
      sent::ClickInto(box462);
      sent::TypeAhead(box462, QString::fromLatin1(round.typed));
      sent::TakeTyped();
      auto& now = shown.emplace_back();
      for (const auto& [box, text] : round.shown) now[box] = form->Get<forms::TextBox>("TxtValor", box).Text();
    }
  }));
  ASSERT_EQ(shown.size(), rounds.size());
  for (std::size_t i = 0; i < rounds.size(); ++i) EXPECT_EQ(shown[i], rounds[i].shown) << rounds[i].typed;
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  Sale(*running);
}

// A digit typed into one box of an exclusive pair, "Sí" to the question, and the rest of the
// amount typed on at once: the digits go on after the first one, nothing selected between.
TEST_F(DeclarationWindowShot, TheDigitsTypedAfterSiToAnExclusivePairGoOnWithTheAmount) {
  Install();
  Start();
  QApplication::processEvents();
  struct Case {
    int other, typedInto;
    const char* kept;  // the box typed into, once the rest is taken
  };
  const Case cases[] = {{352, 353, "(200)"}, {354, 355, "(200)"}};
  std::vector<std::string> kept, others;
  std::string total;
  AnswerBoxes boxes;  // its first button: "Sí"
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    for (const Case& c : cases) {
      auto& into = form->Get<forms::TextBox>("TxtValor", c.typedInto);
      AlaVista(into);
      form->Get<forms::TextBox>("TxtValor", c.other).SetText("500");
      QWidget* box = renderer.WidgetOf(into);
      sent::ClickInto(box);
      sent::TypeAhead(box, "2");
      sent::TakeTyped();
      sent::TypeAhead(box, "00\t");
      sent::TakeTyped();
      kept.push_back(into.Text());
      others.push_back(form->Get<forms::TextBox>("TxtValor", c.other).Text());
    }
    total = form->Get<forms::TextBox>("TxtValor", 356).Text();
  }));
  EXPECT_EQ(kept, (std::vector<std::string>{"(200)", "(200)"}));
  EXPECT_EQ(others, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(total, "(400)");
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "Las casillas 353 y 352 son excluyentes.\n¿Desea registrar información en la casilla 353?.");
  Sale(*running);
}

// On a busy machine the key that answers a message and the next ones arrive together. Here
// each case is typed twenty times over, each time as one batch handed over once the message
// shows: the keys after the answer land, in order, where the program leaves the focus.

// A digit typed into one box of an exclusive pair, then "Sí" (Enter or its letter) with the
// rest of the amount and a Tab: the amount goes on after the digit, the other box emptied.
TEST_F(DeclarationWindowShot, TheKeysBunchedWithSiToAnExclusivePairGoOnWithTheAmount) {
  Install();
  Start();
  QApplication::processEvents();
  struct Case {
    int other, typedInto;
    const char* answer;
    std::map<int, std::string> shown;
  };
  const Case cases[] = {
      {352, 353, "\r", {{352, ""}, {353, "(200)"}, {356, "(200)"}}},
      {211, 212, "\r", {{211, ""}, {212, "200"}}},
      {352, 353, "s", {{352, ""}, {353, "(200)"}, {356, "(200)"}}},
  };
  constexpr int kRuns = 20;
  std::vector<std::vector<std::map<int, std::string>>> shown(std::size(cases));
  sent::TypesIntoMessages messages;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      auto& into = form->Get<forms::TextBox>("TxtValor", c.typedInto);
      AlaVista(into);
      QWidget* box = renderer.WidgetOf(into);
      messages.keys = QString::fromLatin1(c.answer) + "00\t";
      for (int run = 0; run < kRuns; ++run) {
        into.SetText("");
        form->Get<forms::TextBox>("TxtValor", c.other).SetText("500");
        sent::ClickInto(box);
        sent::TypeAhead(box, "2");
        sent::TakeTyped();
        auto& now = shown[i].emplace_back();
        for (const auto& [number, text] : c.shown) now[number] = form->Get<forms::TextBox>("TxtValor", number).Text();
      }
    }
  }));
  std::vector<std::string> questions;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(shown[i], std::vector(kRuns, c.shown)) << c.typedInto << " answered " << c.answer;
    const std::string n = std::to_string(c.typedInto), o = std::to_string(c.other);
    questions.insert(questions.end(), kRuns,
                     "Las casillas " + n + " y " + o + " son excluyentes.\n¿Desea registrar información en la casilla " +
                         n + "?.");
  }
  EXPECT_EQ(messages.texts, questions);
  Sale(*running);
}

// The same keys as a keyboard sends them, through the X server and whatever window manager
// runs on it: "2" into box 353 while 352 holds an amount, and once the question has the
// keyboard, Enter ("Sí"), "0", "0" and Tab in one burst (xdotool). It types into whatever holds
// the X focus, so it runs only when asked (ZEV_KEYS_BY_X, set by scripts/keys-under-load).
TEST_F(DeclarationWindowShot, TheKeysTheXServerSendsWithSiToAnExclusivePairGoOnWithTheAmount) {
  const QString xdotool = QStandardPaths::findExecutable("xdotool");
  if (QGuiApplication::platformName() != "xcb" || qEnvironmentVariableIsEmpty("ZEV_KEYS_BY_X") || xdotool.isEmpty())
    GTEST_SKIP() << "needs an X server, xdotool and ZEV_KEYS_BY_X";
  Install();
  Start();
  QApplication::processEvents();
  constexpr int kRuns = 20;
  constexpr int kWaitMs = 5000;
  const std::string whole = "352= 353=(200) 356=(200) left 353";
  std::vector<std::string> outcomes;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    auto& into = form->Get<forms::TextBox>("TxtValor", 353);
    auto& other = form->Get<forms::TextBox>("TxtValor", 352);
    AlaVista(into);
    QWidget* box = renderer.WidgetOf(into);
    QWindow* window = box->window()->windowHandle();
    // The burst goes once the question's window has the keyboard, from its own event loop; a
    // question the keys leave open is answered with "No" after a while.
    QPointer<QMessageBox> typedInto;
    const auto question = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    bool sentBurst = false;
    QElapsedTimer since;
    QTimer burst;
    burst.setInterval(10);
    QObject::connect(&burst, &QTimer::timeout, [&] {
      QMessageBox* shown = question();
      if (!shown || shown->windowHandle() != QGuiApplication::focusWindow()) return;
      if (shown != typedInto) {
        typedInto = shown;
        since.start();
        sentBurst = true;
        QProcess::startDetached(xdotool, {"key", "--delay", "0", "Return", "0", "0", "Tab"});
      } else if (since.elapsed() > kWaitMs) {
        shown->buttons().back()->click();
      }
    });
    burst.start();
    for (int run = 0; run < kRuns; ++run) {
      into.SetText("");
      other.SetText("500");
      box->activateWindow();
      if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window; }, kWaitMs)) {
        outcomes.push_back("(the form never had the keyboard)");
        continue;
      }
      sent::ClickInto(box);
      sentBurst = false;
      QProcess::execute(xdotool, {"key", "2"});
      const bool left = QTest::qWaitFor(
          [&] { return sentBurst && !question() && box->window()->focusWidget() != box; }, 2 * kWaitMs);
      sent::TakeTyped();
      outcomes.push_back("352=" + other.Text() + " 353=" + into.Text() +
                         " 356=" + form->Get<forms::TextBox>("TxtValor", 356).Text() + (left ? " left 353" : " kept 353"));
    }
  }));
  const auto wholeRuns = std::ranges::count(outcomes, whole);
  std::printf("%d of %d whole\n", static_cast<int>(wholeRuns), kRuns);
  EXPECT_EQ(outcomes, std::vector<std::string>(kRuns, whole));
  Sale(*running);
}

// Each list of the identification tab opened with a click and chosen by Down and Enter, then,
// a moment later, one click on the "Si" of the question after it, all through the X server as a
// person makes them: the click is taken, once. The pointer's move onto the question runs its
// help line, which yields: the click waits behind it, and goes on whole.
TEST_F(DeclarationWindowShot, AClickAfterAListChosenByItsKeysIsTakenOnce) {
  if (!x::CanSend()) GTEST_SKIP() << "needs an X server with its XTEST extension";
  Install();
  Start();
  QApplication::processEvents();
  struct Answer {
    const char* question;
    int option;  // 0 "No", 1 "Si"
  };
  struct Case {
    const char* list;
    std::vector<Answer> before;  // what opens the list
    Answer next;                 // the click after it: the next question open on its page
  };
  namespace ctl = declaration::ctl;
  const Case cases[] = {
      {ctl::CmbRuc, {}, {ctl::OptRectifica, 1}},
      {ctl::cboBeneficiosTrib, {{ctl::OptDomiciliado, 1}, {ctl::OptBeneficiosTrib, 1}}, {ctl::OptDonaciones, 1}},
      {ctl::cboTipoReorganizacion, {{ctl::OptReorganizacion, 1}}, {ctl::OptItan, 1}},
      // Their "Si" closes the rest of the page: the click goes back to "No".
      {ctl::cboBaseLegalExonera, {{ctl::OptTipoCont, 1}}, {ctl::OptTipoCont, 0}},
      {ctl::cboBaseLegalInafecta, {{ctl::OptInafectacion, 1}}, {ctl::OptInafectacion, 0}},
  };
  AnswerBoxes boxes;
  std::vector<std::string> taken, expected;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    for (const Case& c : cases) {
      const std::string next = std::string(c.next.question) + "(" + std::to_string(c.next.option) + ")";
      expected.push_back(std::string(c.list) + ": " + next + " taken once");
      for (const Answer& a : c.before) {
        auto& answer = form->Get<forms::OptionButton>(a.question, a.option);
        AlaVista(answer);
        forms::user::Click(answer);
      }
      auto& list = form->Get<forms::ComboBox>(c.list);
      AlaVista(list);
      auto* combo = qobject_cast<QComboBox*>(renderer.WidgetOf(list));
      ASSERT_NE(combo, nullptr) << c.list;
      const int chosen = list.ListIndex();
      x::Click(*combo);
      const bool open = QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 3000);
      x::Keys({x::keysym::kDown});
      x::Keys({x::keysym::kReturn});
      const bool closed = QTest::qWaitFor([&] { return !combo->view()->isVisible() && list.ListIndex() != chosen; }, 3000);
      QTest::qWait(300);
      auto& option = form->Get<forms::OptionButton>(c.next.question, c.next.option);
      auto* widget = qobject_cast<QAbstractButton*>(renderer.WidgetOf(option));
      ASSERT_NE(widget, nullptr) << next;
      int clicks = 0;
      const QMetaObject::Connection counted = QObject::connect(widget, &QAbstractButton::clicked, [&clicks] { ++clicks; });
      x::Click(*widget, QPoint(8, widget->height() / 2));
      static_cast<void>(QTest::qWaitFor([&] { return option.Value(); }, 3000));
      QTest::qWait(200);
      QObject::disconnect(counted);
      taken.push_back(std::string(c.list) + ": " + (open ? "" : "(never opened) ") + (closed ? "" : "(never chosen) ") +
                      next + (option.Value() ? " taken" : " not taken") +
                      (clicks == 1 ? " once" : ", clicked " + std::to_string(clicks) + " times"));
    }
  }));
  EXPECT_EQ(taken, expected);
  Sale(*running);
}

// The accountant's RUC refused as its last digit is typed, and the right one typed on with the
// Enter that closes the message: it replaces the refused one whole.
TEST_F(DeclarationWindowShot, ARucTypedOnWithTheEnterThatClosesItsRefusalReplacesIt) {
  Install();
  Start();
  QApplication::processEvents();
  constexpr int kRuns = 20;
  std::vector<std::string> kept;
  sent::TypesIntoMessages messages(QString("\r") + kRucOtraEmpresa + "\t");
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    auto& ruc = form->Get<forms::TextBox>("TxtValor", 208);
    AlaVista(ruc);
    QWidget* box = renderer.WidgetOf(ruc);
    for (int run = 0; run < kRuns; ++run) {
      ruc.SetText("");
      sent::ClickInto(box);
      sent::TypeAhead(box, "20111111113");
      sent::TakeTyped();
      kept.push_back(ruc.Text());
    }
  }));
  EXPECT_EQ(kept, std::vector<std::string>(kRuns, kRucOtraEmpresa));
  EXPECT_EQ(messages.texts, std::vector<std::string>(kRuns, "El RUC no es Válido."));
  Sale(*running);
}

// The reorganised company's entry, telling the test while it exists.
class EmpresaReorganizada : public registers::frmDetEmpresasReorg {
 public:
  EmpresaReorganizada(shell::Context& ctx, forms::Form*& vista) : frmDetEmpresasReorg(ctx), vista_(vista) {
    vista_ = this;
  }
  ~EmpresaReorganizada() override { vista_ = nullptr; }

 private:
  forms::Form*& vista_;
};

// A company saved twice: Grabar, clicked, tells that it is there; the Enter that closes the
// notice and a new name typed at once from the button (Shift+Tab) replace the name.
TEST_F(DeclarationWindowShot, ANameTypedOnWithTheEnterThatClosesANoticeReplacesTheOldOne) {
  Install();
  forms::Form* entrada = nullptr;
  ctx.dialogs.Register("frmDetEmpresasReorg",
                       [&entrada](shell::Context& c) { return std::make_unique<EmpresaReorganizada>(c, entrada); });
  Start();
  QApplication::processEvents();
  constexpr int kRuns = 20;
  std::vector<std::string> kept;
  sent::TypesIntoMessages messages("\r\x19otra empresa");
  WhenShown enLaEntrada(desktop, [&] { return entrada; }, [&](FormRenderer& renderer) {
    auto& ruc = entrada->Get<forms::TextBox>("TxtNumDoc");
    auto& razon = entrada->Get<forms::TextBox>("TxtRazon");
    QWidget* grabar = renderer.WidgetOf(entrada->Get<forms::CommandButton>("cmdAccion", 0));
    for (int run = 0; run <= kRuns; ++run) {
      // Saved the first time; then there.
      ruc.SetText(kRucOtraEmpresa);
      razon.SetText("EMPRESA");
      QTest::mouseClick(grabar, Qt::LeftButton);
      sent::TakeTyped();
      if (run > 0) kept.push_back(ruc.Text() + " " + razon.Text());
    }
    entrada->Unload();
  });
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer&) {
    EligeContribuyente(*form);
    enLaEntrada.Start();
    shell::ModObjetos::AbreFormulario(ctx, form->sRuc, 1, "frmDetEmpresasReorg", "", "", false, "", {"", "", "", ""});
  }));
  EXPECT_EQ(kept, std::vector<std::string>(kRuns, std::string(kRucOtraEmpresa) + " OTRA EMPRESA"));
  EXPECT_EQ(messages.texts, std::vector<std::string>(kRuns, "Ya se registró el dato."));
  Sale(*running);
}

// A result typed in the income statement ends as a debt: the debt tab pictured with the payment.
TEST_F(DeclarationWindowShot, TheDebtFollowsTheIncomeStatement) {
  Install();
  Start();
  QApplication::processEvents();

  QImage deuda;
  std::map<int, std::string> shown;
  bool typed = false, usoGreyed = false;
  AnswerBoxes boxes;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    AlEstadoDeResultados(*form);
    typed = Teclea(renderer.Window(), 461, "3334");
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 4);
    QApplication::processEvents();
    typed = typed && Teclea(renderer.Window(), 141, "200");
    for (int box : {137, 139, 141, 146, 505}) shown[box] = form->Get<forms::TextBox>("TxtValor", box).Text();
    usoGreyed = !form->Get<forms::TextBox>("TxtValor", 137).Enabled();
    deuda = renderer.Window()->grab().toImage();
  }));
  EXPECT_TRUE(typed);
  EXPECT_EQ(shown[139], "1,000");
  EXPECT_EQ(shown[505], "1,000");
  EXPECT_EQ(shown[141], "(200)");
  EXPECT_EQ(shown[146], "800");
  EXPECT_TRUE(usoGreyed);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  Guarda(deuda, "declaration-debt.png");
  Sale(*running);
}

// Leaving the identification tab of an opened declaration with the ITF question unanswered:
// the check's message shows over the form (pictured), and after OK the form stays on its
// first tab.
TEST_F(DeclarationWindowShot, LeavingTheIdentificationTabChecksItsAnswers) {
  Install();
  revisa = true;
  Start();
  auto& db = ctx.dbDatos;
  db.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Tipo_Ingreso, Nombre, Usuario) VALUES (6, ?, 1, ?, ?)",
             {"20500000008", "ALFA S.A.", "ADMIN"});
  db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, '2005', '0917', 1, ?)",
             {"20500000008", "A1B2C3"});
  for (const auto& [box, value] : {std::pair{"805", "0"}, {"807", "1"}, {"028", "4567890"}})
    db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
               " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
               {"20500000008", box, value});
  QApplication::processEvents();

  QImage aviso;
  std::string texto;
  int tab = -1;
  QTimer caja;
  caja.setInterval(20);
  QObject::connect(&caja, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->buttons().isEmpty()) return;
    texto = box->text().toStdString();
    QApplication::processEvents();
    aviso = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    box->buttons().front()->click();
  });
  caja.start();
  WhenShown timer(desktop, [&] { return form; }, [&](FormRenderer&) {
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    QApplication::processEvents();
    tab = form->Get<forms::TabControl>("SSTab1").Tab();
    form->Unload();
  });
  timer.Start();
  shell::ModObjetos::AbreDeclaracion(ctx, 1, {"20500000008", "ALFA S.A.", "False"});
  QApplication::processEvents();

  EXPECT_EQ(texto,
            "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o "
            "Medios de Pago.");
  EXPECT_EQ(tab, 0);
  Guarda(aviso, "declaration-identification-check.png");
  Sale(*running);
}

// A plain declaration breaking a few rules: the full run writes them, in the rules' order, and
// the inconsistency viewer shows the file (pictured).
TEST_F(DeclarationWindowShot, TheInconsistencyViewerShowsTheRulesInTheirOrder) {
  Install();
  Start();
  QApplication::processEvents();

  QImage visor;
  std::string mostrado;
  bool corrida = false;
  AnswerBoxes boxes;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer&) {
    EligeContribuyente(*form);
    auto& f = *form;
    const auto opcion = [&f](const char* par, int i) -> forms::OptionButton& {
      return f.Get<forms::OptionButton>(par, i);
    };
    opcion("OptDomiciliado", 1).SetValue(true);
    for (const char* par : {"OptTipoCont", "OptInafectacion", "OptDonaciones", "OptConvEstab", "OptBeneficiosTrib",
                            "OptReorganizacion", "OptItan", "OptDesmedros", "OptRegalias", "OptPerdidaExtraord",
                            "OptAlquileres", "OptOperAdminFin", "OptOperFinAdmin", "OptContMonExt", "OptDecPagMonExt"})
      if (!opcion(par, 0).Value() && !opcion(par, 1).Value()) opcion(par, 0).SetValue(true);
    // What breaks: a trial balance answered Si and left empty, an Amazon investment above its
    // limit, shrinkage without its rows, vehicles counted but not listed, the ITF without box 155.
    forms::user::Click(opcion("OptActEco", 1));
    opcion("OptMermas", 1).SetValue(true);
    opcion("OptITF", 1).SetValue(true);
    for (const auto& [n, t] : {std::pair{100, "1,005"}, {150, "202"}, {300, "1,000"}, {331, "1,000"}, {344, "0"},
                               {461, "1,005"}, {180, "0"}, {181, "0"}, {225, "1"}, {226, "12345678"}, {876, "1"},
                               {877, "2"}})
      f.Get<forms::TextBox>("TxtValor", n).SetText(t);
    f.Get<forms::TextBox>("TxtTelefono").SetText("4567890");
    corrida = f.ValidaDeclaracion();
    WhenShown verlo(desktop, [&]() -> forms::Form* { return desktop.LoadedForm("FrmConsist"); },
                    [&](FormRenderer& renderer) {
                      QApplication::processEvents();
                      auto* visorForm = desktop.LoadedForm("FrmConsist");
                      mostrado = visorForm->Get<forms::TextBox>("TxtPreliminar").Text();
                      visor = renderer.Window()->grab().toImage();
                      forms::user::Click(visorForm->Get<forms::CommandButton>("CmdGrabar"));
                    });
    verlo.Start();
    shell::FrmConsist viewer(ctx);
    viewer.Show(true);
  }));
  EXPECT_TRUE(corrida);
  const std::vector<std::string> esperadas = {
      "Debe ingresar información en el balance de comprobación histórico",
      "Impuesto a la Renta : El valor de la casilla 150 no podrá ser mayor al 20% de la casilla 106 - casilla 108 : "
      "monto = 201",
      "Información complementaria - Mermas : Si a deducido gastos por mermas en el ejercicio gravable 2005 debe "
      "registrarlos.",
      "Información Complementaria : El total de vehículos asignados a actividades de dirección, representación y "
      "administración debe ser igual al total de registros ingresados.",
      "Información Complementaria : Debe ingresar detalle de vehículos.",
      "ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).",
  };
  std::vector<std::size_t> lugares;
  for (const auto& l : esperadas) {
    lugares.push_back(mostrado.find(l + "\r\n"));
    EXPECT_NE(lugares.back(), std::string::npos) << l;
  }
  EXPECT_TRUE(std::ranges::is_sorted(lugares));
  Guarda(visor, "declaration-inconsistencies.png");
  Sale(*running);
}

// "&Grabar" on a new declaration: its closing message shows over the form (pictured), and the
// list of registered declarations then shows it (pictured).
TEST_F(DeclarationWindowShot, GrabarStoresANewDeclarationThatTheRegisteredListShows) {
  Install();
  Start();
  QApplication::processEvents();

  QImage aviso, lista;
  std::vector<std::string> textos;
  QTimer caja;
  caja.setInterval(20);
  QObject::connect(&caja, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->buttons().isEmpty()) return;
    textos.push_back(box->text().toStdString());
    QApplication::processEvents();
    aviso = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    box->buttons().front()->click();
  });
  caja.start();
  std::string ruc;
  bool typed = false;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    ruc = rt::Trim(rt::Left(form->Get<forms::ComboBox>("CmbRuc").Text(), 11));
    forms::user::Click(form->Get<forms::OptionButton>("OptITF", 0));
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 2);
    QApplication::processEvents();
    typed = Teclea(renderer.Window(), 100, "1234");
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 4);
    QApplication::processEvents();
    typed = typed && Teclea(renderer.Window(), 180, "370");
    sent::Click(renderer.WidgetOf(form->Get<forms::CommandButton>("CmdGrabar")), QPoint(10, 10));
    QApplication::processEvents();
  }));
  caja.stop();
  EXPECT_TRUE(typed);
  ASSERT_FALSE(textos.empty());
  EXPECT_TRUE(textos.back() == "La información de la declaración fue grabada satisfactoriamente." ||
              textos.back().starts_with("La infomación de la declaración fue grabada con inconsistencias."))
      << textos.back();

  shell::RegistraVentanas(ctx);
  int filas = -1;
  bool muestra = false;
  WhenShown verla(desktop, [&]() -> forms::Form* { return desktop.LoadedForm("FrmContAbrir"); },
                  [&](FormRenderer& renderer) {
                    QApplication::processEvents();
                    if (auto* tabla = renderer.Window()->findChild<QTableView*>()) {
                      filas = cells::Rows(*tabla);
                      for (int r = 0; r < cells::Rows(*tabla); ++r)
                        for (int c = 0; c < cells::Columns(*tabla); ++c)
                          muestra = muestra || cells::Text(*tabla, r, c).toStdString() == ruc;
                    }
                    lista = renderer.Window()->grab().toImage();
                    forms::user::Click(
                        desktop.LoadedForm("FrmContAbrir")->Get<forms::CommandButton>("CmdOpciones", 1));
                  });
  verla.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuModificar"));
  QApplication::processEvents();
  EXPECT_EQ(filas, 1);
  EXPECT_TRUE(muestra) << ruc;
  Guarda(aviso, "declaration-saved.png");
  Guarda(lista, "declaration-saved-list.png");
  Sale(*running);
}

// "&Salir" on an opened declaration with a box changed asks whether to keep the changes
// (pictured); "No" closes the form.
TEST_F(DeclarationWindowShot, SalirAsksToKeepTheChanges) {
  Install();
  Start();
  auto& db = ctx.dbDatos;
  db.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Tipo_Ingreso, Nombre, Usuario) VALUES (6, ?, 1, ?, ?)",
             {"20500000008", "ALFA S.A.", "ADMIN"});
  db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, '2005', '0917', 1, ?)",
             {"20500000008", "A1B2C3"});
  db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
             " VALUES (6, ?, '2005', '0917', '878', '0', '000000')",
             {"20500000008"});
  QApplication::processEvents();

  QImage pregunta;
  std::vector<std::string> textos;
  QTimer caja;
  caja.setInterval(20);
  QObject::connect(&caja, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->buttons().isEmpty()) return;
    textos.push_back(box->text().toStdString());
    QApplication::processEvents();
    if (textos.size() == 1) pregunta = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QAbstractButton* elegido = box->buttons().front();
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove('&') == "No") elegido = b;
    elegido->click();
  });
  caja.start();
  bool typed = false, cerrada = false;
  WhenShown timer(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 2);
    QApplication::processEvents();
    typed = Teclea(renderer.Window(), 103, "5000");
    sent::Click(renderer.WidgetOf(form->Get<forms::CommandButton>("CmdCancelar")), QPoint(10, 10));
    QApplication::processEvents();
    cerrada = form == nullptr || !form->IsLoaded();
    if (!cerrada) form->Unload();
  });
  timer.Start();
  shell::ModObjetos::AbreDeclaracion(ctx, 1, {"20500000008", "ALFA S.A.", "False"});
  QApplication::processEvents();
  caja.stop();

  EXPECT_TRUE(typed);
  ASSERT_FALSE(textos.empty());
  EXPECT_EQ(textos, std::vector<std::string>{"¿La declaración ha sido modificada, desea guardar los cambios?"});
  EXPECT_TRUE(cerrada);
  Guarda(pregunta, "declaration-leaving.png");
  Sale(*running);
}

// The window's close box, a real close event, asks what "&Salir" asks: Cancel keeps the form
// with the changed amount, No closes it and stores nothing.
TEST_F(DeclarationWindowShot, TheCloseBoxAsksToKeepTheChanges) {
  Install();
  Start();
  std::vector<std::string> answers;  // the buttons to press, in order
  std::vector<std::string> textos;
  QTimer caja;
  caja.setInterval(20);
  QObject::connect(&caja, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->buttons().isEmpty() || answers.empty()) return;
    textos.push_back(box->text().toStdString());
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove('&') == QString::fromStdString(answers.front())) {
        answers.erase(answers.begin());
        b->click();
        return;
      }
  });
  caja.start();
  const auto cierra = [](FormRenderer& renderer) {
    renderer.Outer()->close();
    QApplication::processEvents();
  };
  std::string tecleado;
  bool abierta = false, cerrada = false;
  std::string texto;
  WhenShown timer(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    forms::user::Click(form->Get<forms::OptionButton>("OptITF", 0));
    auto& monto = form->Get<forms::TextBox>("TxtValor", 100);
    monto.SetText("1,234");
    QApplication::processEvents();
    tecleado = monto.Text();
    answers = {"Cancelar"};
    cierra(renderer);
    abierta = form != nullptr && form->IsLoaded() && renderer.Outer()->isVisible();
    if (abierta) texto = monto.Text();
    answers = {"No"};
    cierra(renderer);
    cerrada = form == nullptr || !form->IsLoaded();
    if (!cerrada) form->Unload();
  });
  timer.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuNueva"));
  QApplication::processEvents();
  caja.stop();

  EXPECT_NE(rt::Trim(tecleado), "");
  EXPECT_EQ(textos, (std::vector<std::string>(2, "¿La declaración ha sido modificada, desea guardar los cambios?")));
  EXPECT_TRUE(abierta);
  EXPECT_EQ(texto, tecleado);
  EXPECT_TRUE(cerrada);
  EXPECT_TRUE(ctx.dbDatos.Query("SELECT i_valor FROM DET WHERE casilla = '100'").Empty());
  Sale(*running);
}

// Each control in the face its window was designed with, by the free face standing in for it,
// and each caption beside a box written on the line of the box's text.
TEST_F(DeclarationWindowShot, CaptionsTakeTheirDesignedFaceAndTheLineOfTheirBox) {
  struct FaceCase {
    const char* name;
    int index;
    int tab;  // the page of SSTab1 it shows on
    const char* face;
  };
  static constexpr FaceCase kFaces[] = {
      {"TxtAyuda", -1, 0, "Liberation Serif 6.75"},    // the help line, designed in a small serif face
      {"TxtAyuda1", -1, 0, "Liberation Serif 6.75"},
      {"lblRuc", -1, 0, "Liberation Sans 8.25"},       // the rest in the window's own
      {"CmbRuc", -1, 0, "Liberation Sans 8.25"},
      {"TxtRazon", -1, 0, "Liberation Sans 8.25"},
      {"CmdGrabar", -1, 0, "Liberation Sans 8.25"},
      {"lblTextoCasilla", 461, 1, "Liberation Sans 8.25"},   // every text of the income statement in one face
      {"lblTextoCasilla", 462, 1, "Liberation Sans 8.25"},
      {"lblTextoCasilla", 463, 1, "Liberation Sans 8.25"},
      {"lblTextoCasilla", 464, 1, "Liberation Sans 8.25"},
      {"lblTextoCasilla", 478, 1, "Liberation Sans 8.25"},
      {"lblTextoCasilla", 484, 1, "Liberation Sans 8.25"},
      {"lblTextoCasilla", 493, 1, "Liberation Sans 8.25"},
      {"lblCasilla", 463, 1, "Liberation Sans 8.25"},
      {"TxtValor", 463, 1, "Liberation Sans 8.25"},
  };
  struct Pair {
    const char* label;
    int labelIndex;
    const char* box;
    int boxIndex;
    int tab;
  };
  static constexpr Pair kPairs[] = {
      {"lblRuc", -1, "CmbRuc", -1, 0},
      {"lblRazon", -1, "TxtRazon", -1, 0},
      {"lblTextoCasilla", 461, "TxtValor", 461, 1},
      {"lblCasilla", 461, "TxtValor", 461, 1},
      {"lblTextoCasilla", 464, "TxtValor", 464, 1},
      {"lblTextoCasilla", 484, "TxtValor", 484, 1},  // two lines in the second column
      {"lblTextoCasilla", 492, "TxtValor", 492, 1},
      {"lblTextoCasilla", 325, "TxtValor", 325, 2},  // not the box of the column before it
  };
  Install();
  Start();
  QApplication::processEvents();

  std::vector<std::string> faces, lines;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    QApplication::processEvents();
    // 0 the first tab, 1 the income statement, 2 the assets.
    for (int tab : {0, 1, 2}) {
      forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), tab == 0 ? 0 : 1);
      if (tab == 1) {
        forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab3"), 2);
        QApplication::processEvents();
        Teclea(renderer.Window(), 461, "1000");
        Teclea(renderer.Window(), 464, "1500");
      }
      if (tab == 2) {
        forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab3"), 0);
        QApplication::processEvents();
        Teclea(renderer.Window(), 325, "1000");
      }
      QApplication::processEvents();
      for (const auto& c : kFaces) {
        if (c.tab != tab) continue;
        const QWidget* widget = renderer.WidgetOf(*form->Find(c.name, c.index));
        faces.push_back(std::string(c.name) + "(" + std::to_string(c.index) + ") " + faces::FaceOf(*widget));
      }
      const QImage picture = renderer.Window()->grab().toImage();
      if (tab == 1) picture.save(QCoreApplication::applicationDirPath() + "/../declaration-income.png");
      for (const auto& p : kPairs) {
        if (p.tab != tab) continue;
        const QWidget* label = renderer.WidgetOf(*form->Find(p.label, p.labelIndex));
        const QWidget* box = renderer.WidgetOf(*form->Find(p.box, p.boxIndex));
        const int labelLine = faces::InkBaselineIn(picture, *renderer.Window(), *label, 0);
        const int boxLine = faces::InkBaselineIn(picture, *renderer.Window(), *box, 3);
        if (labelLine < 0 || boxLine < 0 || std::abs(labelLine - boxLine) > 1)
          lines.push_back(std::string(p.label) + "(" + std::to_string(p.labelIndex) + ") on " +
                          std::to_string(labelLine) + ", its box on " + std::to_string(boxLine));
      }
    }
  }));
  std::vector<std::string> expected;
  for (const auto& c : kFaces) expected.push_back(std::string(c.name) + "(" + std::to_string(c.index) + ") " + c.face);
  EXPECT_EQ(faces, expected);
  EXPECT_EQ(lines, std::vector<std::string>{});
  Sale(*running);
}

// A declaration typed with real keys, saved with "&Grabar", opened again and saved straight away
// stores the same rows in every stored table of the declaration.
TEST_F(DeclarationWindowShot, AnOpenedDeclarationSavedUnchangedStoresTheSameRows) {
  Install();
  Start();
  QApplication::processEvents();

  std::string ruc;
  const auto guardadas = [&] {
    std::vector<std::string> filas;
    for (const auto& t : ctx.dbDatos.Tables()) {
      const std::string nombre = rt::UCase(t);
      if (nombre != "CAB" && nombre != "DET" && nombre != "ACTA" && !nombre.starts_with("F917")) continue;
      bool conClave = false;
      for (const auto& c : ctx.dbDatos.Columns(t)) conClave = conClave || rt::UCase(c.name) == "DOC_ID_D";
      if (!conClave) continue;
      for (const auto& fila : ctx.dbDatos.Query("SELECT * FROM " + t + " WHERE doc_id_d = ?", {ruc})) {
        std::string texto = nombre;
        for (std::size_t i = 0; i < fila.size(); ++i) texto += "|" + fila[i].Text();
        filas.push_back(texto);
      }
    }
    std::ranges::sort(filas);
    return filas;
  };
  const auto graba = [&](FormRenderer& renderer) {
    sent::Click(renderer.WidgetOf(form->Get<forms::CommandButton>("CmdGrabar")), QPoint(10, 10));
    QApplication::processEvents();
  };

  AnswerBoxes boxes;
  bool typed = false;
  std::string razon;
  ASSERT_TRUE(ConNueva(desktop, *running, form, [&](FormRenderer& renderer) {
    EligeContribuyente(*form);
    ruc = rt::Trim(rt::Left(form->Get<forms::ComboBox>("CmbRuc").Text(), 11));
    razon = rt::Trim(form->Get<forms::TextBox>("TxtRazon").Text());
    forms::user::Click(form->Get<forms::OptionButton>("OptITF", 0));
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab3"), 0);
    QApplication::processEvents();
    typed = Teclea(renderer.Window(), 300, "2500");
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 2);
    QApplication::processEvents();
    typed = typed && Teclea(renderer.Window(), 100, "1234");
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 4);
    QApplication::processEvents();
    typed = typed && Teclea(renderer.Window(), 180, "370");
    graba(renderer);
  }));
  ASSERT_TRUE(typed);
  const auto primera = guardadas();
  ASSERT_FALSE(primera.empty());

  bool abierta = false;
  WhenShown timer(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    abierta = true;
    graba(renderer);
    form->Unload();
  });
  timer.Start();
  shell::ModObjetos::AbreDeclaracion(ctx, 1, {ruc, razon, "False"});
  QApplication::processEvents();
  ASSERT_TRUE(abierta);
  EXPECT_EQ(guardadas(), primera);
  Sale(*running);
}

}  // namespace
}  // namespace zev::gui
