// The declaration program's main window on the Qt desktop: started under the host's window,
// it opens where its code puts it, with its menus (separators drawn as lines), toolbar and
// status bar, which keep to the window's edges when it is resized; the About box opens
// centred on it with its logo; Salir ends it. The pictures are saved for a developer to look
// at (under Xvfb, ctest runs these tests once more on a real X server).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <functional>

#include "gui/FormRenderer.h"
#include "gui/QtConvert.h"
#include "gui/QtDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/FamilyFolder.h"
#include "support/FamilyTesting.h"
#include "shell/ModGen00.h"

namespace zev::gui {
namespace {

class MainWindowShot : public zev::testing::FamilyTest {};

// Runs the events until `done` holds (a real X server answers a move or a resize a little
// later), at most two seconds; whether it came to hold.
bool Until(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  return done();
}

void Save(const QImage& picture, const char* name) {
  ASSERT_GT(picture.width() * picture.height(), 0) << name;
  EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + name)) << name;
}

// A top-level window of the program, found as a script finds it: by its form's name.
QWidget* WindowNamed(const QString& form) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->accessibleDescription() == form) return top;
  return nullptr;
}

TEST_F(MainWindowShot, OpensWithMenusToolbarAndStatusBar) {
  QtDesktop desktop;
  auto host = host::WindowRegistry().Register("Quorvel");
  const rt::SystemClock clock{};
  shell::Context ctx(desktop, clock);
  auto running = shell::ModGen00::Main(ctx, host::cWindows());
  ASSERT_TRUE(running);
  QApplication::processEvents();
  FormRenderer& renderer = *desktop.RendererOf(*running->mdi);
  auto* window = qobject_cast<QMainWindow*>(renderer.Window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(),
            "917 Declaración Pago Anual Impuesto a la Renta 2005 3ra. Categoría e ITF - v 1.0");
  EXPECT_EQ(WindowNamed("MDIFrm"), window);
  QStringList menus;
  for (QAction* a : window->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus.join("|").toStdString(), "&Declaraciones|Declaraciones &Enviadas|&Consultas|&Ayuda");
  EXPECT_FALSE(window->findChildren<QToolBar*>().isEmpty());

  // Where the code put it (its Left and Top, in twips from the screen's corner).
  const QPoint designed(Px(running->mdi->Left()), Px(running->mdi->Top()));
  EXPECT_TRUE(Until([&] { return window->frameGeometry().topLeft() == designed; }))
      << window->frameGeometry().x() << "," << window->frameGeometry().y();

  // The toolbar under the menus, the status bar along the foot, whole.
  EXPECT_TRUE(Until([&] { return window->statusBar()->geometry().bottom() == window->height() - 1; }));
  auto* toolbar = window->findChild<QToolBar*>("tlbMenu");
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(toolbar->geometry().top(), window->menuBar()->geometry().bottom() + 1);
  Save(window->grab().toImage(), "main-window.png");

  // The Declaraciones menu open: its "-" items are lines.
  QMenu* menu = renderer.ActionOf(running->mdi->Get<forms::Menu>("mnuDeclara"))->menu();
  ASSERT_NE(menu, nullptr);
  int separators = 0;
  for (QAction* item : menu->actions()) separators += item->isSeparator() ? 1 : 0;
  EXPECT_EQ(separators, 2);
  menu->popup(window->mapToGlobal(window->menuBar()->actionGeometry(window->menuBar()->actions()[0]).bottomLeft()));
  EXPECT_TRUE(Until([&] { return menu->isVisible(); }));
  QImage picture = window->grab().toImage();
  {
    QPainter painter(&picture);
    painter.drawImage(menu->pos() - window->mapToGlobal(QPoint()), menu->grab().toImage());
  }
  Save(picture, "main-window-menu.png");
  menu->hide();

  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
  EXPECT_FALSE(ctx.dbDatos.IsOpen());
}

TEST_F(MainWindowShot, ResizedItKeepsItsBarsAtItsEdges) {
  QtDesktop desktop;
  auto host = host::WindowRegistry().Register("Quorvel");
  const rt::SystemClock clock{};
  shell::Context ctx(desktop, clock);
  auto running = shell::ModGen00::Main(ctx, host::cWindows());
  ASSERT_TRUE(running);
  QApplication::processEvents();
  FormRenderer& renderer = *desktop.RendererOf(*running->mdi);
  auto* window = qobject_cast<QMainWindow*>(renderer.Window());
  ASSERT_NE(window, nullptr);
  QWidget* background = renderer.WidgetOf(running->mdi->Get<forms::PictureBox>("Picture2"));
  ASSERT_NE(background, nullptr);
  for (const QSize size : {QSize(900, 700), QSize(600, 400), QSize(1200, 900)}) {
    window->resize(size);
    EXPECT_TRUE(Until([&] { return window->size() == size; })) << size.width() << "x" << size.height();
    EXPECT_TRUE(Until([&] { return window->statusBar()->geometry().bottom() == window->height() - 1; }))
        << size.width() << "x" << size.height() << ": status bar at " << window->statusBar()->geometry().bottom();
    EXPECT_EQ(window->statusBar()->width(), window->width());
    EXPECT_EQ(window->findChild<QToolBar*>("tlbMenu")->geometry().top(), window->menuBar()->geometry().bottom() + 1);
    // The picture box aligned under the toolbar spans the window.
    EXPECT_EQ(background->width(), window->centralWidget()->width());
    EXPECT_EQ(background->y(), 0);
  }
  // Maximised (a window manager decides the size; without one the window stays as it is).
  window->showMaximized();
  QApplication::processEvents();
  EXPECT_TRUE(Until([&] { return window->statusBar()->geometry().bottom() == window->height() - 1; }))
      << "maximised: status bar at " << window->statusBar()->geometry().bottom() << " of " << window->height();
  window->showNormal();
  QApplication::processEvents();
  Save(window->grab().toImage(), "main-window-resized.png");
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

TEST_F(MainWindowShot, TheAboutBoxOpensCentredOnItWithItsLogo) {
  QtDesktop desktop;
  auto host = host::WindowRegistry().Register("Quorvel");
  const rt::SystemClock clock{};
  shell::Context ctx(desktop, clock);
  auto running = shell::ModGen00::Main(ctx, host::cWindows());
  ASSERT_TRUE(running);
  QApplication::processEvents();
  QWidget* main = desktop.RendererOf(*running->mdi)->Window();
  // Moved away from the screen's corner: the box follows the main window, not the screen.
  main->move(120, 80);
  ASSERT_TRUE(Until([&] { return main->frameGeometry().topLeft() == QPoint(120, 80); }));

  QRect about, mainFrame;
  QSize logo;
  bool seen = false;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* box = WindowNamed("frmAcercade");
    if (!box) return;
    timer.stop();
    seen = true;
    Until([&] { return box->isVisible() && box->frameGeometry().topLeft() != QPoint(); });
    about = box->frameGeometry();
    mainFrame = main->frameGeometry();
    if (auto* picture = box->findChild<QLabel*>("imgLogo")) logo = picture->pixmap().size();
    Save(box->grab().toImage(), "about-box.png");
    if (auto* ok = box->findChild<QPushButton*>("cmdAceptar")) ok->click();
  });
  timer.start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuAcercade"));
  QApplication::processEvents();
  ASSERT_TRUE(seen);
  EXPECT_EQ(logo, QSize(285, 67));
  // The box's centre is the main window's, give or take the twips' rounding.
  EXPECT_LE((about.center() - mainFrame.center()).manhattanLength(), 2)
      << "about " << about.x() << "," << about.y() << " " << about.width() << "x" << about.height() << "; main "
      << mainFrame.x() << "," << mainFrame.y() << " " << mainFrame.width() << "x" << mainFrame.height();

  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

}  // namespace
}  // namespace zev::gui
