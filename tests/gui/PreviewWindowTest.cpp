// The preview window on the Qt desktop: a spool file of three sheets (texts and boxes, the
// third after a landscape setting) leafed through and printed. Its first two pages are pictured
// for a developer to look at (ctest runs this once more under Xvfb); without a printer the
// printout is a PDF beside the spool file, kept as preview.pdf. The first four pages of a
// stored declaration paid by cheque are previewed too, its third page pictured, and page 5 and
// a partners list of another declaration.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPrinterInfo>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/Printing.h"
#include "gui/QtDesktop.h"
#include "platform/database/Database.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/User.h"
#include "platform/printer/Markup.h"
#include "printing/Hoja5.h"
#include "printing/Hojas.h"
#include "printing/Reporte.h"
#include "printing/Ventanas.h"
#include "printing/frmPreview.h"
#include "runtime/TextFile.h"
#include "shell/ModObjetos.h"
#include "support/InstallerTesting.h"
#include "support/TempFolder.h"

namespace zev::gui {
namespace {

namespace markup = printer::markup;

// Before each test, writes a three-sheet spool file, RPT/00000007.PRN, into the temp folder that
// root_ names.
class PreviewWindowShot : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    // The RPT folder is made before the spool is written into it, and ctx.sRutaRPT later points to
    // it.
    std::filesystem::create_directories(root_ / "RPT");
    // The font line comes first, ahead of any sheet's content.
    std::vector<std::string> lines{"<!font!>Courier New<!/font!>"};
    // Three sheets, s = 0, 1 and 2. Every sheet but the first gets a page-break line before it, so
    // the file holds two breaks.
    for (int s = 0; s < 3; ++s) {
      if (s > 0) lines.emplace_back(markup::kPageBreak);
      // Only the third sheet gets the "H" orientation line, placed after its page break. This is
      // why the PDF is expected as A4, A4 and A4 landscape.
      if (s == 2) lines.emplace_back("<!Orientacion!>H<!/Orientacion!>");
      // Each sheet opens with a bold heading at size 16, "DECLARACION - HOJA 1" to "HOJA 3",
      // inside a box drawn from 150,300 to 6000,840. The sheet number s is passed as the last
      // argument.
      lines.push_back(markup::TextLine(300, 350, "DECLARACION - HOJA " + std::to_string(s + 1), true, 16, s));
      lines.push_back(markup::BoxLine(150, 300, 6000, 840, s));
      // Row r sits at y = 1200 + 300r, so row 0 is at 1200 and row 7 at 3300. Each row's box runs
      // from y-40 to y+230, 270 twips high, which is less than the 300-twip step, so neighbouring
      // boxes never touch.
      for (int r = 0; r < 8; ++r) {
        const int y = 1200 + 300 * r;
        lines.push_back(markup::BoxLine(150, y - 40, 8500, y + 230, s));
        // Each row has a label (casillas 100 to 107) at x 300 and a right-aligned amount at x
        // 6500.
        lines.push_back(markup::TextLine(300, y, "Casilla " + std::to_string(100 + r) + " Ventas netas", false, 8, s));
        lines.push_back(markup::TextLine(6500, y, "     1,234,567", false, 8, s));
      }
    }
    // After the last sheet come trailer lines: a sheet count of 3 and a colour value.
    lines.emplace_back("<!nHojas!>3<!/nHojas!>");
    lines.emplace_back("<!Color!>&H00FFFFC0&<!/Color!>");
    // The spool's name, 00000007.PRN, is the one passed to AbreVistaPrevia. The PDF made from it
    // takes the same base name.
    rt::WriteLines((root_ / "RPT" / "00000007.PRN").string(), lines);
  }
};

TEST_F(PreviewWindowShot, ThePagesAreShownOneByOneAndPrinted) {
  QtDesktop desktop;
  const rt::SystemClock clock{};
  shell::Context ctx(desktop, clock);
  // The spool name passed to AbreVistaPrevia is looked up in this folder, and the PDF is expected
  // in the same place.
  ctx.sRutaRPT = (root_ / "RPT").string();
  ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
  printing::RegistraVentanas(ctx);
  // With a default printer, the printout goes to it and the PDF checks are skipped. Without one, a
  // message box is answered and the PDF is examined.
  const bool printer = !QPrinterInfo::defaultPrinter().isNull();

  std::vector<QImage> pages;
  QString title;
  SeenBox seen;
  QObject scope;
  // The callback runs only once the event loop turns, which AbreVistaPrevia lets happen while the
  // preview is up. Because scope is the timer's context, the callback is dropped if scope is
  // destroyed first.
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* preview = desktop.LoadedForm("frmPreview");
    // If no preview is loaded, nothing is captured; pages stays empty and the ASSERT_EQ on its
    // size fails.
    if (!preview) return;
    QWidget* window = desktop.RendererOf(*preview)->Window();
    title = window->windowTitle();
    auto& barra = preview->Get<forms::Toolbar>("tlbPrevia");
    // Each round processes pending events so the window is painted, grabs it, then presses button
    // 2. So pages[0] is sheet 1 and pages[1] is sheet 2; sheet 3 is never grabbed.
    for (int i = 0; i < 2; ++i) {
      QApplication::processEvents();
      pages.push_back(window->grab().toImage());
      forms::user::ClickButton(barra, 2);  // "Pag Sgt"
    }
    // The answer is armed before the print click, so the no-printer message is answered with
    // "Aceptar" and its text is kept in seen.
    if (!printer) AnswerNextBox("Aceptar", seen);
    forms::user::ClickButton(barra, 3);  // "Imprimir"
    // Button 4 closes the preview, which lets AbreVistaPrevia return.
    forms::user::ClickButton(barra, 4);  // "Salir"
  });
  shell::ModObjetos::AbreVistaPrevia(ctx, "00000007.PRN", "Vprevia");
  // Flushes whatever events are still pending once the preview has returned.
  QApplication::processEvents();

  EXPECT_EQ(title.toStdString(), "Presentación Preliminar");
  ASSERT_EQ(pages.size(), 2u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    ASSERT_FALSE(pages[i].isNull());
    // The pictures are saved one folder above the test binary, as preview-page1.png and
    // preview-page2.png.
    EXPECT_TRUE(pages[i].save(QCoreApplication::applicationDirPath() + "/../preview-page" + QString::number(i + 1) + ".png"));
  }
  EXPECT_NE(pages[0], pages[1]);  // the second page is another picture
  // With a printer, the test ends here as skipped, after the pictures have been saved.
  if (printer) GTEST_SKIP() << "this machine has a printer: the printout went to it";
  // The message names the PDF beside the spool, RPT/00000007.pdf, written with forward slashes.
  EXPECT_EQ(seen.text.toStdString(), "No hay impresora instalada. El documento se guardó en " + (root_ / "RPT" / "00000007.pdf").generic_string());
  const auto pdf = root_ / "RPT" / "00000007.pdf";
  // Three pages: two portrait A4 pages of 595 × 842 points, then the landscape third sheet at 842
  // × 595.
  EXPECT_EQ(PageSizes(pdf), (std::vector<PageSize>{kA4, kA4, kA4Landscape}));
  // overwrite_existing lets each run replace the preview.pdf left by the last one.
  std::filesystem::copy_file(pdf, QCoreApplication::applicationDirPath().toStdString() + "/../preview.pdf",
                             std::filesystem::copy_options::overwrite_existing);
}

// Adds nothing of its own. Its tests use the ctx and desktop members of InstalledQtTest.
class DeclarationPrintShot : public InstalledQtTest {};

TEST_F(DeclarationPrintShot, PageThreeOfADeclarationPaidByChequeIsPictured) {
  // Each test uses a fresh folder and removes it at the end. remove_all takes an error_code, so a
  // failed cleanup does not throw.
  const auto carpeta = installer::testing::FreshTempFolder("hoja3");
  ctx.sRutaRPT = carpeta.string();
  ctx.sRucDecl = "20100000009";
  ctx.sRazonDecl = "EMPRESA DE PRUEBA SAC";
  printing::RegistraVentanas(ctx);
  // A single CAB row for the declarant, period 2005, form 0917, with a non-blank bcolibrad and
  // cheque number. The page-five test leaves both blank.
  ctx.dbDatos.Execute(
      "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, bcolibrad, nrocheque, estado, cNumero)"
      " VALUES (6, ?, '2005', '0917', '02', '000123', 0, '000000')",
      {ctx.sRucDecl});
  // Five DET box values for the same declaration, one of them negative.
  for (const auto& [casilla, valor] : {std::pair{"113", "45000"}, {"120", "12000"}, {"127", "-1500"},
                                       {"140", "33000"}, {"146", "33000"}})
    ctx.dbDatos.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
                        " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
                        {ctx.sRucDecl, casilla, valor});
  {
    // The spool lives in its own scope, so the TextFile is closed and gone before the preview
    // opens the file.
    rt::TextFile spool((carpeta / "00000008.PRN").string(), rt::TextFile::Mode::Output);
    spool.Print("<!font!>Courier New<!/font!>");
    printing::Reporte reporte(ctx, spool);
    // Boxes and payment data are loaded before any sheet is written. pHoja1 to pHoja4 then write
    // four sheets in order, which the iNumHojas check expects.
    reporte.CargaCasillas();
    reporte.CargaPago();
    pHoja1(reporte);
    pHoja2(reporte);
    pHoja3(reporte);
    pHoja4(reporte);
    spool.Close();
  }

  QImage page;
  int pages = 0;
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    auto* preview = dynamic_cast<printing::frmPreview*>(desktop.LoadedForm("frmPreview"));
    if (!preview) return;
    // The page count is read from the preview's iNumHojas.
    pages = preview->iNumHojas;
    auto& barra = preview->Get<forms::Toolbar>("tlbPrevia");
    // Two presses of button 2 move from page 1 to page 3. PictureBox index 2 is that page, counted
    // from zero.
    forms::user::ClickButton(barra, 2);
    forms::user::ClickButton(barra, 2);
    QApplication::processEvents();
    // The whole page, not only what the window's frame leaves in sight.
    page = desktop.RendererOf(*preview)->WidgetOf(preview->Get<forms::PictureBox>("picPrevia", 2))->grab().toImage();
    // Button 4 closes the preview so that AbreVistaPrevia returns.
    forms::user::ClickButton(barra, 4);
  });
  shell::ModObjetos::AbreVistaPrevia(ctx, "00000008.PRN", "Vprevia");
  QApplication::processEvents();

  EXPECT_EQ(pages, 4);
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(page.save(QCoreApplication::applicationDirPath() + "/../declaration-page3.png"));
  std::error_code ec;
  std::filesystem::remove_all(carpeta, ec);
}

TEST_F(DeclarationPrintShot, PageFiveAndAPartnersListArePictured) {
  const auto carpeta = installer::testing::FreshTempFolder("hoja5");
  ctx.sRutaRPT = carpeta.string();
  ctx.sRucDecl = "20100000009";
  ctx.sRazonDecl = "EMPRESA DE PRUEBA SAC";
  printing::RegistraVentanas(ctx);
  // Here bcolibrad and nrocheque are blank, and CargaPago is not called.
  ctx.dbDatos.Execute(
      "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, bcolibrad, nrocheque, estado, cNumero)"
      " VALUES (6, ?, '2005', '0917', ' ', ' ', 0, '000000')",
      {ctx.sRucDecl});
  // Twelve DET values, covering counts, a date written as 20050315, and name parts.
  for (const auto& [casilla, valor] :
       {std::pair{"822", "1"}, {"228", "2"}, {"823", "1"}, {"233", "1"}, {"239", "20050315"}, {"815", "QUISPE ROJAS"},
        {"814", "ANA"}, {"209", "5"}, {"208", "10456789012"}, {"211", "12345"}, {"289", "3"}, {"215", "1500"}})
    ctx.dbDatos.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
                        " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
                        {ctx.sRucDecl, casilla, valor});
  // Twelve partners. Odd i has tipo_socio "01" and even i "02"; document numbers run from 40000001
  // to 40000012. Partner 3's name contains a '|'. Birth dates are January i, 1970, and
  // constitution dates June i, 2001.
  for (int i = 1; i <= 12; ++i)
    ctx.dbDatos.Execute(
        "INSERT INTO F917SOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, nro_doc_socio,"
        " des_nom_razon, fec_nac_socio, cod_pais, porcentaje, fec_cosnt_socio, cnumero)"
        " VALUES (6, ?, '2005', '0917', ?, 1, ?, ?, ?, '9589', '8.33', ?, '000000')",
        {ctx.sRucDecl, i % 2 ? "01" : "02", std::to_string(40000000 + i),
         i == 3 ? "INVERSIONES|ANDINAS SAC" : "SOCIO NUMERO " + std::to_string(i), rt::DateTime::Serial(1970, 1, i),
         rt::DateTime::Serial(2001, 6, i)});
  {
    rt::TextFile spool((carpeta / "00000009.PRN").string(), rt::TextFile::Mode::Output);
    spool.Print("<!font!>Courier New<!/font!>");
    printing::Reporte reporte(ctx, spool);
    // CuentaTemas runs before CargaCasillas, and its existe value is what pHoja5 receives.
    const auto cuentas = CuentaTemas(reporte);
    reporte.CargaCasillas();
    pHoja1(reporte);
    pHoja2(reporte);
    pHoja3(reporte);
    pHoja4(reporte);
    // pHoja5 adds the pages after the fourth, making seven pages in all.
    pHoja5(reporte, cuentas.existe);
    spool.Close();
  }

  std::vector<QImage> pictures;
  int pages = 0;
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    auto* preview = dynamic_cast<printing::frmPreview*>(desktop.LoadedForm("frmPreview"));
    if (!preview) return;
    pages = preview->iNumHojas;
    auto& barra = preview->Get<forms::Toolbar>("tlbPrevia");
    // Page 5, then the partners on page 7, after the non-domiciled list.
    int hoja = 0;
    // hoja counts the presses so far. Four presses reach page 5 (index 4), and two more reach page
    // 7 (index 6).
    for (int pagina : {4, 6}) {
      for (; hoja < pagina; ++hoja) forms::user::ClickButton(barra, 2);
      QApplication::processEvents();
      pictures.push_back(desktop.RendererOf(*preview)
                             ->WidgetOf(preview->Get<forms::PictureBox>("picPrevia", pagina))
                             ->grab()
                             .toImage());
    }
    forms::user::ClickButton(barra, 4);
  });
  shell::ModObjetos::AbreVistaPrevia(ctx, "00000009.PRN", "Vprevia");
  QApplication::processEvents();

  // 7 pages: pages 1 to 5, the non-domiciled list, then the partners page.
  EXPECT_EQ(pages, 7);
  ASSERT_EQ(pictures.size(), 2u);
  const char* names[] = {"declaration-page5.png", "declaration-partners.png"};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    ASSERT_FALSE(pictures[i].isNull());
    EXPECT_TRUE(pictures[i].save(QCoreApplication::applicationDirPath() + "/../" + names[i]));
  }
  // The page-5 picture and the partners picture must differ.
  EXPECT_NE(pictures[0], pictures[1]);
  std::error_code ec;
  std::filesystem::remove_all(carpeta, ec);
}

}  // namespace
}  // namespace zev::gui
