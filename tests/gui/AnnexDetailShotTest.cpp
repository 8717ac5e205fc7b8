// A counterpart annex and a hydrocarbons sheet of a stored declaration in the preview, pictured
// for a developer to look at (ctest runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/QtDesktop.h"
#include "platform/forms/User.h"
#include "printing/Anexos.h"
#include "printing/Reporte.h"
#include "printing/Ventanas.h"
#include "printing/frmPreview.h"
#include "runtime/TextFile.h"
#include "shell/ModObjetos.h"
#include "support/InstallerTesting.h"

namespace zev::gui {
namespace {

// Builds a spool of two printed annex sheets from a stored declaration, opens it in the print
// preview, and grabs each page as an image. The database rows are written first, then the report
// is printed into the spool file, which must be closed before the preview opens it. A zero-delay
// timer acts on the preview once AbreVistaPrevia has loaded it: it reads the page count, leafs
// through the pages with the toolbar and grabs each one. Control then returns to the test body,
// which checks the two pictures and saves them.
class DeclarationAnnexShot : public InstalledQtTest {};

// The spool, the images and the temporary folder are all tied to this one test; the folder is
// removed at the end.
TEST_F(DeclarationAnnexShot, ACounterpartSheetAndAHydrocarbonsSheetArePictured) {
  const auto carpeta = installer::testing::FreshTempFolder("anexos");
  ctx.sRutaRPT = carpeta.string();
  ctx.sRucDecl = "20100000009";
  ctx.sRazonDecl = "EMPRESA DE PRUEBA SAC";
  printing::RegistraVentanas(ctx);
  // Twelve counterparts of box 301. The twelfth has document type 99 and the others 6. Every third
  // one gets tipo_des "1" and the rest "2". Balances run from 1*12500-30000 = -17500 up to
  // 12*12500-30000 = 120000, so negative amounts are printed too.
  for (int i = 1; i <= 12; ++i)
    ctx.dbDatos.Execute(
        "INSERT INTO F917CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, Casilla, tipo_doc, nro_doc,"
        " tipo_des, des_apellido_p, des_apellido_m, des_nombres, des_razon, saldo, cnumero)"
        " VALUES (6, ?, '2005', '0917', 0, '301', ?, ?, ?, 'QUISPE', 'ROJAS', 'ANA', ?, ?, '000000')",
        {ctx.sRucDecl, i == 12 ? 99 : 6, std::to_string(20100000000 + i), i % 3 ? "2" : "1",
         "CLIENTE NUMERO " + std::to_string(i), std::to_string(i * 12500 - 30000)});
  // One hydrocarbons annex row, whose signing date is stored as a serial date made from its year,
  // month and day.
  ctx.dbDatos.Execute(
      "INSERT INTO F917HIDROCAR (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, nro_lote, des_activ_rel,"
      " fec_firma_conv, num_plazo_dura, mto_tot_activo, mto_tot_pasivo, mto_tot_patrim, mto_vtas_netas,"
      " mto_res_perdid, tasa_imp_renta, mto_imp_renta, cnumero)"
      " VALUES (6, ?, '2005', '0917', 1, 'Z-2', 'EXPLORACION DE GAS NATURAL EN LA SELVA B', ?, '30', '1234567',"
      " '734567', '500000', '880000', '-1500', '30', '0', '000000')",
      {ctx.sRucDecl, rt::DateTime::Serial(2003, 5, 20)});
  {
    // The inner scope closes the spool and destroys the report before the preview reads the file.
    rt::TextFile spool((carpeta / "00000010.PRN").string(), rt::TextFile::Mode::Output);
    spool.Print("<!font!>Courier New<!/font!>");
    printing::Reporte reporte(ctx, spool);
    // Set before any sheet is printed, so both annex reports print into the same report.
    reporte.SetHoja(-1);
    // Counterparts come first, so they are page 0 and hydrocarbons page 1, in the same order as
    // the names.
    ReporteAnexosCasEF(reporte, 301);
    ReporteHidrocarburos(reporte);
    spool.Close();
  }

  std::vector<QImage> pictures;
  int pages = 0;
  QObject scope;
  // If the preview is not loaded when the timer fires, the lambda does nothing and the assertions
  // below fail.
  QTimer::singleShot(0, &scope, [&] {
    auto* preview = dynamic_cast<printing::frmPreview*>(desktop.LoadedForm("frmPreview"));
    if (!preview) return;
    pages = preview->iNumHojas;
    auto& barra = preview->Get<forms::Toolbar>("tlbPrevia");
    // Each page has its own PictureBox in the picPrevia array, so the index selects the page.
    // Button 2 turns to the next page only before the second grab.
    for (int pagina : {0, 1}) {
      if (pagina > 0) forms::user::ClickButton(barra, 2);
      QApplication::processEvents();
      pictures.push_back(desktop.RendererOf(*preview)
                             ->WidgetOf(preview->Get<forms::PictureBox>("picPrevia", pagina))
                             ->grab()
                             .toImage());
    }
    // Button 4 closes the preview, so AbreVistaPrevia can return.
    forms::user::ClickButton(barra, 4);
  });
  shell::ModObjetos::AbreVistaPrevia(ctx, "00000010.PRN", "Vprevia");
  QApplication::processEvents();

  EXPECT_EQ(pages, 2);
  ASSERT_EQ(pictures.size(), 2u);
  const char* names[] = {"declaration-counterparts.png", "declaration-hydrocarbons.png"};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    ASSERT_FALSE(pictures[i].isNull());
    EXPECT_TRUE(pictures[i].save(QCoreApplication::applicationDirPath() + "/../" + names[i]));
  }
  // Different images show the second grab took a different page.
  EXPECT_NE(pictures[0], pictures[1]);
  std::error_code ec;
  // The error_code overload keeps a failed cleanup from throwing.
  std::filesystem::remove_all(carpeta, ec);
}

}  // namespace
}  // namespace zev::gui
