// "Nueva" and "Modificar" open the declaration form on the Qt desktop, as a modal window over
// the main one, on an installed family. Its identification tab and its financial-statements
// tab, new and stored, are pictured for a developer to look at (ctest runs this once more
// under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <QWidget>

#include <chrono>
#include <map>
#include <string>

#include "declaration/Frm917.h"
#include "gui/FormRenderer.h"
#include "gui/QtDesktop.h"
#include "installer/Module1.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/FamilyFolder.h"
#include "shell/FrmContAbrir.h"
#include "shell/ModGen00.h"
#include "support/FamilyTesting.h"

namespace zev::gui {
namespace {

class DeclarationWindowShot : public zev::testing::FamilyTest {
 protected:
  void Install() {
    forms::ScriptedDesktop quiet;  // the installer's run shows nothing when it completes
    ASSERT_EQ(installer::Module1(quiet, std::chrono::milliseconds(5000)).Main(), 0);
  }
};

// The declaration form, telling the test while it exists.
class Vista : public declaration::Frm917 {
 public:
  Vista(shell::Context& ctx, declaration::Frm917*& vista) : Frm917(ctx), vista_(vista) { vista_ = this; }
  ~Vista() override { vista_ = nullptr; }

 private:
  declaration::Frm917*& vista_;
};

// A modal window shows inside its own event loop, and its load lets the window system run:
// `act` runs once the window is on screen, from a timer that looks again until then.
class WhenShown {
 public:
  WhenShown(QtDesktop& desktop, std::function<forms::Form*()> window, std::function<void(FormRenderer&)> act) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, &desktop, window = std::move(window), act = std::move(act)] {
      forms::Form* form = window();
      FormRenderer* renderer = form && form->IsShown() ? desktop.RendererOf(*form) : nullptr;
      if (!renderer) return;
      timer_.stop();
      act(*renderer);
    });
  }
  void Start() { timer_.start(); }

 private:
  QTimer timer_;
};

TEST_F(DeclarationWindowShot, NuevaOpensTheFormWhoseTabsArePictured) {
  Install();
  QtDesktop desktop;
  auto host = host::WindowRegistry().Register("Quorvel");
  const rt::SystemClock clock;
  shell::Context ctx(desktop, clock);
  declaration::Frm917* form = nullptr;
  ctx.windows.Register("Frm917", [&form](shell::Context& c) { return std::make_unique<Vista>(c, form); });
  auto running = shell::ModGen00::Main(ctx, host::cWindows());
  ASSERT_TRUE(running);
  QApplication::processEvents();

  QImage identificacion, financieros;
  QString title;
  bool shown = false;
  WhenShown timer(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    shown = true;
    QWidget* window = renderer.Window();
    title = window->windowTitle();
    identificacion = window->grab().toImage();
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
  for (const auto& [picture, name] : {std::pair{&identificacion, "declaration-ident.png"},
                                      std::pair{&financieros, "declaration-financial.png"}}) {
    ASSERT_GT(picture->width() * picture->height(), 0) << name;
    EXPECT_TRUE(picture->save(QCoreApplication::applicationDirPath() + "/../" + name)) << name;
  }
  EXPECT_NE(identificacion, financieros);
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

// "Modificar" lists the registered declaration; opening it shows its stored boxes, and its
// financial-statements tab is pictured.
TEST_F(DeclarationWindowShot, AStoredDeclarationOpensFromTheRegisteredListWithItsBoxes) {
  Install();
  QtDesktop desktop;
  auto host = host::WindowRegistry().Register("Quorvel");
  const rt::SystemClock clock;
  shell::Context ctx(desktop, clock);
  declaration::Frm917* form = nullptr;
  forms::Form* list = nullptr;
  ctx.windows.Register("Frm917", [&form](shell::Context& c) { return std::make_unique<Vista>(c, form); });
  ctx.windows.Register("FrmContAbrir", [&list](shell::Context& c) {
    auto window = std::make_unique<shell::FrmContAbrir>(c);
    list = window.get();
    return window;
  });
  auto running = shell::ModGen00::Main(ctx, host::cWindows());
  ASSERT_TRUE(running);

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
  for (const auto& [box, value] : boxes) {
    EXPECT_EQ(shown[box], value.second) << box;
    EXPECT_EQ(onScreen[box], value.second) << box;
  }
  ASSERT_GT(financieros.width() * financieros.height(), 0);
  EXPECT_TRUE(financieros.save(QCoreApplication::applicationDirPath() + "/../declaration-stored-financial.png"));
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

}  // namespace
}  // namespace zev::gui
