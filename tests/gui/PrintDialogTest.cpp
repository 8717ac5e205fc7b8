// Printing a stored declaration on the Qt desktop, as the user does it from the main window:
// Declaraciones, Imprimir, the declaration picked, Preliminar, the range 1 to 4, then the
// preview; back in the print dialog, "&Imprimir" prints every page (without a printer, into
// the report's PDF). The print dialog, the page-range dialog and the preview's first page are
// pictured for a developer to look at (ctest runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPrinterInfo>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "gui/FormRenderer.h"
#include "gui/Printing.h"
#include "gui/QtDesktop.h"
#include "gui/WhenShown.h"
#include "installer/Module1.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/FamilyFolder.h"
#include "printing/Ventanas.h"
#include "printing/frmPreview.h"
#include "shell/ModGen00.h"
#include "support/Contribuyente.h"
#include "support/FamilyTesting.h"

namespace zev::gui {
namespace {

using ::zev::testing::kRucDemostracion;

class PrintDialogShot : public zev::testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    forms::ScriptedDesktop quiet;  // the installer's run shows nothing when it completes
    ASSERT_EQ(installer::Module1(quiet, std::chrono::milliseconds(5000)).Main(), 0);
    host.emplace(host::WindowRegistry().Register("Quorvel"));
    printing::RegistraVentanas(ctx);
  }

  // A registered declaration with some boxes on each of its four pages.
  void Declaracion() {
    auto& db = ctx.dbDatos;
    db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero)"
               " VALUES (6, ?, '2005', '0917', 1, '000000')",
               {kRucDemostracion});
    for (const auto& [casilla, valor] : {std::pair{"301", "125000"}, {"302", "-3400"}, {"330", "121600"},
                                         {"461", "980000"}, {"113", "45000"}, {"146", "33000"}, {"180", "33000"}})
      db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
                 " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
                 {kRucDemostracion, casilla, valor});
  }

  forms::Form* Loaded(const char* name) { return desktop.LoadedForm(name); }
  static void Pulsa(forms::Form& f, const char* boton, int i) {
    forms::user::Click(f.Array<forms::CommandButton>(boton)(i));
  }

  QtDesktop desktop;
  const rt::SystemClock clock{};
  shell::Context ctx{desktop, clock};
  std::optional<host::WindowRegistry::Window> host;
};

void Guarda(const QImage& picture, const char* file) {
  ASSERT_GT(picture.width() * picture.height(), 0) << file;
  EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + file)) << file;
}

TEST_F(PrintDialogShot, ADeclarationIsPreviewedOnARangeAndPrinted) {
  auto running = shell::ModGen00::Main(ctx, host::cWindows());
  ASSERT_TRUE(running);
  Declaracion();
  const bool printer = !QPrinterInfo::defaultPrinter().isNull();

  QImage dialogo, rango, pagina;
  QString titulo, tituloRango;
  int paginas = -1;
  SeenBox seen;
  WhenShown preview(desktop, [&] { return Loaded("frmPreview"); }, [&](FormRenderer& r) {
    auto& p = dynamic_cast<printing::frmPreview&>(*Loaded("frmPreview"));
    paginas = p.iNumHojas;
    QApplication::processEvents();
    // The whole page, not only what the window's frame leaves in sight.
    pagina = r.WidgetOf(p.Get<forms::PictureBox>("picPrevia", 0))->grab().toImage();
    forms::user::ClickButton(p.Get<forms::Toolbar>("tlbPrevia"), 4);  // "Salir"
  });
  WhenShown range(desktop, [&] { return Loaded("frmImpxPag"); }, [&](FormRenderer& r) {
    forms::Form& f = *Loaded("frmImpxPag");
    tituloRango = r.Window()->windowTitle();
    forms::user::Type(f.Get<forms::TextBox>("txtPagHasta"), "4");
    QApplication::processEvents();
    rango = r.Window()->grab().toImage();
    preview.Start();
    Pulsa(f, "cmdAccion", 0);  // "&Preliminar"
    Pulsa(f, "cmdAccion", 1);  // "&Cancelar"
  });
  WhenShown dialog(desktop, [&] { return Loaded("FrmTipPrnR"); }, [&](FormRenderer& r) {
    forms::Form& f = *Loaded("FrmTipPrnR");
    titulo = r.Window()->windowTitle();
    f.Get<forms::Grid>("grdContrib").UserClickCell(0, 0);
    QApplication::processEvents();
    dialogo = r.Window()->grab().toImage();
    range.Start();
    Pulsa(f, "CmdImprimir", 0);  // "&Preliminar"
    if (!printer) AnswerNextBox("Aceptar", seen);
    Pulsa(f, "CmdImprimir", 1);  // "&Imprimir"
    Pulsa(f, "CmdImprimir", 2);  // "&Salir"
  });
  dialog.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuImprimir"));
  QApplication::processEvents();

  EXPECT_EQ(titulo.toStdString(), "Imprimir Declaraciones");
  EXPECT_EQ(tituloRango.toStdString(), "Impresión de 6 páginas");  // pages 1 to 5 and the non-domiciled list
  EXPECT_EQ(paginas, 4);
  Guarda(dialogo, "print-dialog.png");
  Guarda(rango, "page-range.png");
  Guarda(pagina, "print-preview-page1.png");
  EXPECT_EQ(Loaded("FrmTipPrnR"), nullptr);

  // The sent declarations' list, at its full width.
  for (const auto& [correl, dia] : {std::pair{"001", 1}, {"002", 9}})
    ctx.dbDatos.Execute("INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, norden, fec_env, CONTROL,"
                        " cNumero) VALUES (6, ?, '2005', '0917', ?, ?, ?, '123456', '0')",
                        {kRucDemostracion, correl, dia * 1000, rt::DateTime::Serial(2006, 3, dia)});
  QImage enviadas;
  WhenShown sent(desktop, [&] { return Loaded("FrmTipPrnR"); }, [&](FormRenderer& r) {
    QApplication::processEvents();
    enviadas = r.Window()->grab().toImage();
    Pulsa(*Loaded("FrmTipPrnR"), "CmdImprimir", 2);
  });
  sent.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuImprimir1"));
  QApplication::processEvents();
  Guarda(enviadas, "print-dialog-sent.png");

  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  if (printer) GTEST_SKIP() << "this machine has a printer: the printout went to it";
  const auto pdf = std::filesystem::path(Family()) / "RPT" / "00000002.pdf";
  EXPECT_EQ(seen.text.toStdString(), "No hay impresora instalada. El documento se guardó en " + pdf.generic_string());
  EXPECT_EQ(PageSizes(pdf), (std::vector<PageSize>{kA4, kA4, kA4, kA4, kA4, kA4}));
}

}  // namespace
}  // namespace zev::gui
