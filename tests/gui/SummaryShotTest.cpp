// The summary printer on the Qt desktop: its "already running" message box, and the summary
// report it writes opened in the preview. Both are pictured for a developer to look at (ctest
// runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "gui/FormRenderer.h"
#include "gui/QtDesktop.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/SingleCopy.h"
#include "printing/Ventanas.h"
#include "shell/Context.h"
#include "shell/ModObjetos.h"
#include "summary/Main000.h"
#include "support/ResumenTesting.h"

namespace zev::gui {
namespace {

class SummaryShot : public testing::ResumenFamilyTest {
 protected:
  static QString Saved(const char* name) { return QCoreApplication::applicationDirPath() + "/../" + name; }
  const rt::FixedClock clock{rt::DateTime::Serial(2006, 3, 9)};
};

TEST_F(SummaryShot, TheAlreadyRunningMessageAndTheSummaryInThePreviewArePictured) {
  Declara();
  QtDesktop desktop;
  QString title, text;
  QImage box;
  {
    const auto first = host::SingleCopy::Acquire("zevresum");
    ASSERT_TRUE(first);
    QObject scope;
    // The box may come up a little later on a real display: look again until it is there.
    std::function<void()> look = [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!shown) return QTimer::singleShot(10, &scope, look);
      title = shown->windowTitle();
      text = shown->text();
      box = shown->grab().toImage();
      shown->buttons().front()->click();
    };
    QTimer::singleShot(0, &scope, look);
    EXPECT_EQ(summary::Main000(desktop, clock).Main({kLinea}), 1);
  }
  EXPECT_EQ(title.toStdString(), "Presentación Telemática");
  EXPECT_EQ(text.toStdString(), "La aplicación ya se encuentra en Ejecución");
  ASSERT_FALSE(box.isNull());
  EXPECT_TRUE(box.save(Saved("summary-running.png")));

  forms::ScriptedDesktop quiet;
  ASSERT_EQ(summary::Main000(quiet, clock).Main({kLinea}), 0);
  shell::Context ctx(desktop, clock);
  ctx.sRutaRPT = Family() + "RPT";
  ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
  printing::RegistraVentanas(ctx);
  QImage page;
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* preview = desktop.LoadedForm("frmPreview");
    if (!preview) return;
    QApplication::processEvents();
    page = desktop.RendererOf(*preview)->Window()->grab().toImage();
    forms::user::ClickButton(preview->Get<forms::Toolbar>("tlbPrevia"), 4);  // "Salir"
  });
  shell::ModObjetos::AbreVistaPrevia(ctx, "00000042.PRN", "Vprevia");
  QApplication::processEvents();
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(page.save(Saved("summary-preview.png")));
}

}  // namespace
}  // namespace zev::gui
