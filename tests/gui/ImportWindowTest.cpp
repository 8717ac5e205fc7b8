// The partner import on the Qt desktop over an installed family: a file of one good and one
// refused partner is run, the dialog with its counts and the error report's preview are
// pictured for a developer to look at (ctest runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <filesystem>
#include <string>

#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/QtDesktop.h"
#include "gui/WhenShown.h"
#include "imports/Ventanas.h"
#include "platform/forms/User.h"
#include "printing/Ventanas.h"
#include "printing/frmPreview.h"
#include "runtime/TextFile.h"
#include "shell/ModObjetos.h"
#include "support/InstallerTesting.h"

namespace zev::gui {
namespace {

namespace fs = std::filesystem;

class ImportWindowShot : public InstalledQtTest {
 protected:
  // The base SetUp runs first and opens the family database and its transaction. A fresh folder
  // with an RPT subfolder then becomes the system path (with a trailing slash) and the report
  // path, and the import and printing windows are registered on the context.
  void SetUp() override {
    InstalledQtTest::SetUp();
    raiz_ = installer::testing::FreshTempFolder("importa-qt");
    fs::create_directories(raiz_ / "RPT");
    ctx.sSysPath = raiz_.string() + "/";
    ctx.sRutaRPT = (raiz_ / "RPT").string();
    ctx.sSysUser = "CONTADOR";
    imports::RegistraVentanas(ctx);
    printing::RegistraVentanas(ctx);
  }
  // The transaction is rolled back first. The folder removal takes an error_code, so a failure
  // leaves files behind instead of throwing during teardown.
  void TearDown() override {
    InstalledQtTest::TearDown();
    std::error_code ec;
    fs::remove_all(raiz_, ec);
  }
  fs::path raiz_;
};

// An empty picture means a handler never grabbed one, so the test fails here before anything is
// saved beside the binary's parent directory.
void Guarda(const QImage& picture, const char* file) {
  ASSERT_GT(picture.width() * picture.height(), 0) << file;
  EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + file)) << file;
}

TEST_F(ImportWindowShot, APartnerFileIsRunAndItsReportPreviewed) {
  const std::string ruc = "20100066603";
  // The file name joins the form 0917 set in the context, the RUC and SOCIOS.TXT.
  rt::WriteLines((raiz_ / ("0917" + ruc + "SOCIOS.TXT")).string(),
                 {"1|1|12345678|JUAN PEREZ|01/01/1970||10|01/01/2000|", "3|1|87654321|ANA RUIZ|01/01/1970|9'1|5|01/01/2001|"});
  QImage dialogo, pagina;
  std::string transferidos;
  // Armed only inside the dialog's handler, just before the click on cmdTransferir; it pictures
  // the report's first page and closes the preview from its toolbar.
  WhenShown preview(desktop, [&] { return desktop.LoadedForm("frmPreview"); }, [&](FormRenderer& r) {
    auto& p = dynamic_cast<printing::frmPreview&>(*desktop.LoadedForm("frmPreview"));
    QApplication::processEvents();
    pagina = r.WidgetOf(p.Get<forms::PictureBox>("picPrevia", 0))->grab().toImage();
    forms::user::ClickButton(p.Get<forms::Toolbar>("tlbPrevia"), 4);  // "Salir"
  });
  // Points the directory list at the temporary folder, runs the transfer, reads the count and
  // pictures the dialog before cancelling it.
  WhenShown dialog(desktop, [&] { return desktop.LoadedForm("frmImportarSocios"); }, [&](FormRenderer& r) {
    forms::Form& f = *desktop.LoadedForm("frmImportarSocios");
    f.Get<forms::DirList>("DirDirectorio").SetPath(raiz_.string());
    preview.Start();
    forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
    QApplication::processEvents();
    transferidos = f.Get<forms::Label>("lblTransferidos").Caption();
    dialogo = r.Window()->grab().toImage();
    forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
  });
  // Started before AbreFormulario opens the dialog.
  dialog.Start();
  shell::ModObjetos::AbreFormulario(ctx, ruc, 0, "frmImportarSocios", "", "", false, "", {"0"});
  QApplication::processEvents();

  // Only one of the file's two lines is added.
  EXPECT_EQ(transferidos, "1  Registros Adicionados.");
  Guarda(dialogo, "import-partners.png");
  Guarda(pagina, "import-partners-report.png");
}

}  // namespace
}  // namespace zev::gui
