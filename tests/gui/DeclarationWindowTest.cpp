// "Nueva" opens the declaration form on the Qt desktop, as a modal window over the main one,
// on an installed family. Its identification tab and its financial-statements tab are
// pictured for a developer to look at (ctest runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>

#include "declaration/Frm917.h"
#include "gui/FormRenderer.h"
#include "gui/QtDesktop.h"
#include "installer/Module1.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/FamilyFolder.h"
#include "shell/ModGen00.h"
#include "support/FamilyTesting.h"

namespace zev::gui {
namespace {

class DeclarationWindowShot : public zev::testing::FamilyTest {};

// The declaration form, telling the test while it exists.
class Vista : public declaration::Frm917 {
 public:
  Vista(shell::Context& ctx, declaration::Frm917*& vista) : Frm917(ctx), vista_(vista) { vista_ = this; }
  ~Vista() override { vista_ = nullptr; }

 private:
  declaration::Frm917*& vista_;
};

TEST_F(DeclarationWindowShot, NuevaOpensTheFormWhoseTabsArePictured) {
  {
    forms::ScriptedDesktop quiet;  // the installer's run shows nothing when it completes
    ASSERT_EQ(installer::Module1(quiet, std::chrono::milliseconds(5000)).Main(), 0);
  }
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
  // The form shows modally: this runs inside its event loop, as the user would. The load
  // itself lets the window system run, so the timer looks again until the window is there.
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    FormRenderer* renderer = form && form->IsShown() ? desktop.RendererOf(*form) : nullptr;
    if (!renderer) return;
    timer.stop();
    shown = true;
    QWidget* window = renderer->Window();
    title = window->windowTitle();
    identificacion = window->grab().toImage();
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    QApplication::processEvents();
    financieros = window->grab().toImage();
    form->Unload();
  });
  timer.start();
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

}  // namespace
}  // namespace zev::gui
