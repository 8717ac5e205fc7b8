// Window sizes on the Qt desktop: a window drawn with a fixed border keeps its size (no
// dragging, no maximise box), the others can be resized; the main window's workspace follows
// the window when it grows, in the window's own colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

#include "assistants/FrmAnexo103.h"
#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/frmDetalleCasilla332.h"
#include "assistants/frmInverExtranjero.h"
#include "assistants/frmSaldoFavorEjercAnt.h"
#include "balance/frmAsisCasillasEF.h"
#include "balance/frmAsisCasillasEFIng.h"
#include "balance/frmDetalleBalance.h"
#include "balance/frmTransferencia.h"
#include "declaration/Frm917.h"
#include "gui/FormRenderer.h"
#include "gui/QtConvert.h"
#include "gui/QtDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/FamilyFolder.h"
#include "printing/FrmTipPrnR.h"
#include "printing/frmImpxPag.h"
#include "printing/frmPreview.h"
#include "shell/FrmConsultas.h"
#include "shell/FrmContAbrir.h"
#include "shell/ModGen00.h"
#include "shell/frmAcercade.h"
#include "support/FamilyTesting.h"

namespace zev::gui {
namespace {

class WindowSizesTest : public zev::testing::FamilyTest {
 protected:
  // The program started under its host's window, so that the lists' data controls find the
  // database; false when it did not start.
  bool Start() {
    hostWindow = host::WindowRegistry().Register("Quorvel");
    running = shell::ModGen00::Main(ctx, host::cWindows());
    return running.has_value();
  }

  QtDesktop desktop;
  const rt::SystemClock clock{};
  shell::Context ctx{desktop, clock};
  std::optional<host::WindowRegistry::Window> hostWindow;
  std::optional<shell::ModGen00::Running> running;
};

template <typename W>
std::unique_ptr<forms::Form> Make(shell::Context& ctx) {
  return std::make_unique<W>(ctx);
}

// Runs the events until `done` holds (a real X server answers a resize a little later).
bool Until(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  return done();
}

TEST_F(WindowSizesTest, OnlyWindowsWithoutAFixedBorderCanBeResized) {
  struct Case {
    const char* name;
    std::unique_ptr<forms::Form> (*make)(shell::Context&);
    bool resizable;
  };
  const Case cases[] = {
      {"Frm917", Make<declaration::Frm917>, false},
      {"frmAcercade", Make<shell::frmAcercade>, false},
      {"FrmConsultas", Make<shell::FrmConsultas>, false},
      {"FrmContAbrir", Make<shell::FrmContAbrir>, false},
      {"frmImpxPag", Make<printing::frmImpxPag>, false},
      {"frmPreview", Make<printing::frmPreview>, false},
      {"FrmTipPrnR", Make<printing::FrmTipPrnR>, false},
      {"frmTransferencia", Make<balance::frmTransferencia>, false},
      {"frmDetalleBalance", Make<balance::frmDetalleBalance>, false},
      {"frmAsisCasillasEF", Make<balance::frmAsisCasillasEF>, false},
      {"frmAsisCasillasEFIng", Make<balance::frmAsisCasillasEFIng>, false},
      {"FrmAnexo103", Make<assistants::FrmAnexo103>, false},
      {"FrmAnexo105", Make<assistants::FrmAnexo105>, false},
      {"FrmAnexo108", Make<assistants::FrmAnexo108>, false},
      {"FrmAnexo128", Make<assistants::FrmAnexo128>, false},
      {"frmDetalleCasilla332", Make<assistants::frmDetalleCasilla332>, false},
      {"frmSaldoFavorEjercAnt", Make<assistants::frmSaldoFavorEjercAnt>, false},
      {"frmInverExtranjero", Make<assistants::frmInverExtranjero>, false},
  };
  ASSERT_TRUE(Start());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto form = c.make(ctx);
    // Drawn from its tree alone: what the window's code does at load is not in question here.
    desktop.ShowForm(*form, false);
    QWidget* window = desktop.RendererOf(*form)->Outer();
    ASSERT_NE(window, nullptr);
    const QSize designed = window->size();
    EXPECT_EQ(window->minimumSize() != window->maximumSize(), c.resizable);
    if (c.resizable) continue;
    EXPECT_EQ(window->maximumSize(), designed);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    window->resize(designed + QSize(200, 150));
    QApplication::processEvents();
    EXPECT_EQ(window->size(), designed);
  }
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
}

// Whatever a window manager offers: the main window and a dialog without those buttons take
// back a minimised or maximised state, at the size they had.
TEST_F(WindowSizesTest, AWindowWithoutTheButtonsIsNeitherMinimisedNorMaximised) {
  ASSERT_TRUE(Start());
  QApplication::processEvents();
  shell::frmAcercade about(ctx);
  desktop.ShowForm(about, false);
  for (QWidget* window : {desktop.RendererOf(*running->mdi)->Outer(), desktop.RendererOf(about)->Outer()}) {
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->objectName().toStdString());
    const QSize size = window->size();
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized, Qt::WindowFullScreen}) {
      window->setWindowState(state);
      EXPECT_TRUE(Until([&] { return window->windowState() == Qt::WindowNoState; })) << window->windowState().toInt();
      EXPECT_TRUE(Until([&] { return window->size() == size; }));
      EXPECT_TRUE(window->isVisible());
    }
  }
  about.Unload();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
}

TEST_F(WindowSizesTest, TheMainWindowsWorkspaceFillsItAsItGrows) {
  ASSERT_TRUE(Start());
  QApplication::processEvents();
  FormRenderer& renderer = *desktop.RendererOf(*running->mdi);
  auto* window = qobject_cast<QMainWindow*>(renderer.Window());
  ASSERT_NE(window, nullptr);
  QMdiArea* workspace = renderer.MdiArea();
  ASSERT_NE(workspace, nullptr);
  QWidget* picture = renderer.WidgetOf(running->mdi->Get<forms::PictureBox>("Picture2"));
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(window->minimumSize(), window->maximumSize());
  for (const QSize size : {QSize(900, 700), QSize(1400, 1000), QSize(700, 500)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    window->resize(size);
    ASSERT_TRUE(Until([&] { return window->size() == size; }));
    QWidget* client = window->centralWidget();
    // Under the aligned picture down to the status bar, from edge to edge.
    EXPECT_TRUE(Until([&] { return workspace->geometry().bottom() == client->height() - 1; }))
        << workspace->geometry().bottom() << " of " << client->height();
    EXPECT_EQ(workspace->geometry().left(), 0);
    EXPECT_EQ(workspace->width(), client->width());
    EXPECT_EQ(workspace->geometry().top(), picture->geometry().bottom() + 1);
  }
  // One grey for the window: the workspace continues the light-grey picture aligned at its top.
  const QColor lightGrey(0xC0, 0xC0, 0xC0);
  EXPECT_EQ(workspace->background().color(), lightGrey);
  window->resize(1400, 1000);
  Until([&] { return window->size() == QSize(1400, 1000); });
  QApplication::processEvents();
  const QImage shown = window->grab().toImage();
  EXPECT_TRUE(shown.save(QCoreApplication::applicationDirPath() + "/../main-window-enlarged.png"));
  // Right of the background image: the picture's own colour, and below it the workspace's.
  const QPoint inPicture = picture->mapTo(window, QPoint(picture->width() - 5, picture->height() / 2));
  const QPoint inWorkspace = workspace->mapTo(window, QPoint(workspace->width() / 2, workspace->height() / 2));
  EXPECT_EQ(shown.pixelColor(inPicture), lightGrey);
  EXPECT_EQ(shown.pixelColor(inWorkspace), lightGrey);
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

}  // namespace
}  // namespace zev::gui
