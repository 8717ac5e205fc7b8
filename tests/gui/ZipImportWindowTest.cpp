// The zip import of box 128 on the Qt desktop: the dialog after its run and the assistant that
// reloaded the imported months are pictured for a developer to look at (ctest runs this once
// more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <zip.h>

#include "assistants/Ventanas.h"
#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/Printing.h"
#include "gui/QtDesktop.h"
#include "gui/SentEvents.h"
#include "imports/Ventanas.h"
#include "runtime/PrivateFolder.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::gui {
namespace {

using ::zev::testing::kRucEjemplo;

// Three passes of the event loop, so that events posted while earlier ones are being handled are
// also taken before a widget is read, clicked or grabbed.
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class ZipImportWindowShot : public InstalledQtTest {
 protected:
  // The zip goes into the private folder that sSysPath points at, so the import finds it there;
  // its one member holds two pipe-separated rows, for 200501 and 200503, which the test later
  // reads back. If zip_open or zip_close fails, the assertion ends SetUp and the test body does
  // not run.
  void SetUp() override {
    InstalledQtTest::SetUp();
    assistants::RegistraVentanas(ctx);
    imports::RegistraVentanas(ctx);
    ctx.sSysPath = carpeta_.Path().string() + "/";
    const std::string datos = "200501|1000|200|0|3000|\r\n200503|0|0|0|500|\r\n";
    int error = 0;
    zip_t* z = zip_open((carpeta_.Path() / "191773033355534_PC.ZIP").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    zip_file_add(z, "191773033355534_PC.001", zip_source_buffer(z, datos.data(), datos.size(), 0), ZIP_FL_ENC_RAW);
    ASSERT_EQ(zip_close(z), 0);
  }

  // Runs `act` once the window `name` is on screen.
  std::unique_ptr<QTimer> WhenShown(const char* name, std::function<void(forms::Form&, FormRenderer&)> act) {
    // The returned pointer owns the timer, so the caller must hold it while the window may still
    // appear; dropping it ends the polling. The timer stops itself before calling `act`, so `act`
    // runs once even when it opens nested modal loops that keep the event loop turning.
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    QTimer* timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [this, timer, name, act] {
      forms::Form* form = desktop.LoadedForm(name);
      FormRenderer* renderer = form && form->IsShown() ? desktop.RendererOf(*form) : nullptr;
      if (!renderer) return;
      timer->stop();
      Settle();
      act(*form, *renderer);
    });
    timer->start();
    return poll;
  }

  // Clicks the control's middle, then settles so that whatever the click started has run before
  // the next step.
  static void Press(FormRenderer& r, forms::Control& c) {
    QWidget* widget = r.WidgetOf(c);
    sent::Click(widget, QPoint(widget->width() / 2, widget->height() / 2));
    Settle();
  }
  // A null image fails here and is not saved; the file goes to the folder above the test binary.
  static void Save(const QImage& picture, const char* name) {
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + name));
  }

  rt::PrivateFolder carpeta_;
};

// AbreFormulario blocks in the assistant's modal loop, so everything is checked from timers: one
// waits for FrmAnexo128, and inside it a second one waits for the import dialog that CmdImportar
// opens.
TEST_F(ZipImportWindowShot, TheRunAndTheReloadedMonthsArePictured) {
  QImage dialogo, asistente;
  SeenBox seen;
  bool marco = false;
  std::vector<std::string> enero;
  std::unique_ptr<QTimer> importacion;
  // The inner timer is kept in `importacion`, outside this lambda, so it keeps polling while
  // CmdImportar's modal dialog runs.
  const auto abierto = WhenShown("FrmAnexo128", [&](forms::Form& f, FormRenderer& r) {
    importacion = WhenShown("FrmImportar", [&](forms::Form& d, FormRenderer& rd) {
      // The box answered with "Aceptar" records its text and title in `seen`; those are checked
      // after the run.
      AnswerNextBox("Aceptar", seen);
      Press(rd, d.Get<forms::CommandButton>("CmdGrabar"));
      marco = rd.WidgetOf(d.Get<forms::Frame>("Frame3"))->isVisible();
      dialogo = rd.Window()->grab().toImage();
      Press(rd, d.Get<forms::CommandButton>("CmdCancelar"));
    });
    Press(r, f.Get<forms::CommandButton>("CmdImportar"));
    // Focus moves to the second month's cell, so the January cells read below are not focused and
    // show their formatted values.
    Press(r, f.Get<forms::TextBox>("TxtUtilSaldo", 2));
    for (const char* nombre : {"TxtUtilSaldo", "TxtCompen", "TxtOtrosCred", "TxtPagos"})
      enero.push_back(f.Get<forms::TextBox>(nombre, 1).Text());
    asistente = r.Window()->grab().toImage();
    Press(r, f.Get<forms::CommandButton>("cmdCerrar"));
  });
  // This returns only after cmdCerrar closes the assistant inside `act`, so all the values
  // captured above are filled by then.
  shell::ModObjetos::AbreFormulario(ctx, kRucEjemplo, 0, "frmanexo128", "", "", false, "", {});
  EXPECT_EQ(seen.text.toStdString(), "La importación ha terminado satisfactoriamente");
  EXPECT_EQ(seen.title.toStdString(), "Importar Pagos a Cuenta");
  EXPECT_TRUE(marco);
  // The 200501 row (1000|200|0|3000) appears in the January cells with thousands separators.
  EXPECT_EQ(enero, (std::vector<std::string>{"1,000", "200", "0", "3,000"}));
  Save(dialogo, "zip-import-128.png");
  Save(asistente, "zip-import-128-reloaded.png");
}

}  // namespace
}  // namespace zev::gui
