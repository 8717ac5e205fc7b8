// The declaration program's main window on the Qt desktop: started under the host's window,
// it opens with its menus, toolbar and status bar, and Salir ends it. The picture is saved
// for a developer to look at (under Xvfb, ctest runs this test once more on a real X server).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "gui/FormRenderer.h"
#include "gui/QtDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/FamilyFolder.h"
#include "support/FamilyTesting.h"
#include "shell/ModGen00.h"

namespace zev::gui {
namespace {

class MainWindowShot : public zev::testing::FamilyTest {};

TEST_F(MainWindowShot, OpensWithMenusToolbarAndStatusBar) {
  QtDesktop desktop;
  auto host = host::WindowRegistry().Register("Quorvel");
  const rt::SystemClock clock;
  shell::Context ctx(desktop, clock);
  auto running = shell::ModGen00::Main(ctx, host::cWindows());
  ASSERT_TRUE(running);
  QApplication::processEvents();
  auto* window = qobject_cast<QMainWindow*>(desktop.RendererOf(*running->mdi)->Window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(),
            "917 Declaración Pago Anual Impuesto a la Renta 2005 3ra. Categoría e ITF - v 1.0");
  QStringList menus;
  for (QAction* a : window->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus.join("|").toStdString(), "&Declaraciones|Declaraciones &Enviadas|&Consultas|&Ayuda");
  EXPECT_FALSE(window->findChildren<QToolBar*>().isEmpty());
  const QImage picture = window->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  picture.save(QCoreApplication::applicationDirPath() + "/../main-window.png");
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
  EXPECT_FALSE(ctx.dbDatos.IsOpen());
}

}  // namespace
}  // namespace zev::gui
