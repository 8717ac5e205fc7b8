/*
 * Drives the print preview through a scripted desktop. A fixture writes a spool report of numbered
 * sheets into the context's RPT folder. AbreVistaPrevia then either opens frmPreview modally,
 * where a script checks its pictures, toolbar and scroll bars, or prints straight to the recorded
 * printer. A page range set in the context limits both the pictures and the pages printed, and it
 * is cleared when the window ends. A missing file or a malformed line ends in a critical message;
 * a bad line keeps what was drawn in the preview and abandons a print.
 */
#include "printing/frmPreview.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/family/ZEVUtil.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "platform/printer/Markup.h"
#include "printing/Ventanas.h"
#include "runtime/TextFile.h"
#include "support/TempFolder.h"

namespace zev::printing {
namespace {

namespace markup = printer::markup;
using forms::MsgResult;

// The picture back colour expected when the report's colour setting is &H80000005&.
constexpr std::uint32_t kVentana = 0x80000005;

class PreviewTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    // Reports are read from the RPT folder under the temp root.
    ctx.sRutaRPT = (root_ / "RPT").string();
    ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
    RegistraVentanas(ctx);
  }

  // A report of `sheets` sheets; sheet s holds "Pagina s+1" and a box. `antes` goes first,
  // the colour setting last.
  void Reporte(int sheets, std::vector<std::string> antes = {}, const std::string& color = "&H00FFFFC0&") {
    std::vector<std::string> lines = std::move(antes);
    lines.emplace_back("<!font!>Courier New<!/font!>");
    for (int s = 0; s < sheets; ++s) {
      if (s > 0) lines.emplace_back("pNuevaHoja");
      // The orientation line is written once, in sheet landscapeFrom_; the default -1 writes none.
      if (s == landscapeFrom_) lines.emplace_back("<!Orientacion!>H<!/Orientacion!>");
      lines.push_back(markup::TextLine(100, 200, "Pagina " + std::to_string(s + 1), false, 8, s));
      lines.push_back(markup::BoxLine(150, 300, 6000, 840, s));
    }
    lines.emplace_back("<!nHojas!>" + std::to_string(sheets) + "<!/nHojas!>");
    lines.emplace_back("<!Color!>" + color + "<!/Color!>");
    Put("RPT/00000007.PRN");
    rt::WriteLines((root_ / "RPT/00000007.PRN").string(), lines);
  }

  void Rango(int desde, int hasta) {
    ctx.impresion.bRangoPaginas = true;
    ctx.impresion.iPagDesde = static_cast<std::int16_t>(desde);
    ctx.impresion.iPagHasta = static_cast<std::int16_t>(hasta);
  }

  // The texts drawn on picture `i`.
  static std::vector<std::string> Textos(const frmPreview& f, int i) {
    std::vector<std::string> out;
    for (const auto& item : f.Get<forms::PictureBox>("picPrevia", i).Drawing())
      if (const auto* text = std::get_if<printer::TextItem>(&item)) out.push_back(text->text);
    return out;
  }

  // The first text of each printed page and its orientation.
  std::vector<std::pair<std::string, printer::Orientation>> Impresas() {
    std::vector<std::pair<std::string, printer::Orientation>> out;
    auto& printer = desktop.Recording();
    for (std::size_t i = 0; i < printer.Pages().size(); ++i)
      out.emplace_back(printer.Texts(i).at(0).text, printer.Pages()[i].orientation);
    return out;
  }

  // Opens the preview as the page-range dialog does and runs `script` in it.
  void Abre(const std::function<void(frmPreview&)>& script) {
    desktop.OnModal("frmPreview", [&](forms::Form& f) {
      script(dynamic_cast<frmPreview&>(f));
      // When the script leaves the window loaded, toolbar button 4 is clicked to end it, so
      // AbreVistaPrevia returns.
      if (f.IsLoaded()) forms::user::ClickButton(f.Get<forms::Toolbar>("tlbPrevia"), 4);
    });
    shell::ModObjetos::AbreVistaPrevia(ctx, "00000007.PRN", "Vprevia");
  }

  int landscapeFrom_ = -1;
  forms::ScriptedDesktop desktop;
  // desktop and clock are declared before ctx because ctx is built from them, and members are
  // constructed in declaration order.
  rt::FixedClock clock{rt::DateTime::Serial(2006, 3, 15)};
  shell::Context ctx{desktop, clock};
};

TEST_F(PreviewTest, ARangeShowsItsPagesOnTheFirstPictures) {
  Reporte(9);
  Rango(3, 5);
  Abre([&](frmPreview& f) {
    EXPECT_EQ(f.Caption(), "Presentación Preliminar");
    EXPECT_EQ(f.HelpContextID, 1016);
    // A range of 3 to 5 gives three pictures, 0 to 2, holding pages 3, 4 and 5.
    ASSERT_EQ(f.Array<forms::PictureBox>("picPrevia").Count(), 3);
    EXPECT_EQ(f.iNumHojas, 3);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Textos(f, i), std::vector<std::string>{"Pagina " + std::to_string(3 + i)});
    EXPECT_TRUE(f.Get<forms::PictureBox>("picPrevia", 0).Visible());
    EXPECT_FALSE(f.Get<forms::PictureBox>("picPrevia", 1).Visible());

    auto& barra = f.Get<forms::Toolbar>("tlbPrevia");
    forms::user::ClickButton(barra, 1);  // "Pag Anterior" on the first page
    EXPECT_EQ(f.iNroHoja, 0);
    // Three clicks from picture 0 reach picture 2 and stop there, and only the picture shown is
    // visible.
    for (int i = 0; i < 3; ++i) forms::user::ClickButton(barra, 2);
    EXPECT_EQ(f.iNroHoja, 2);  // "Pag Sgt" stops at the third
    EXPECT_TRUE(f.Get<forms::PictureBox>("picPrevia", 2).Visible());
    EXPECT_FALSE(f.Get<forms::PictureBox>("picPrevia", 0).Visible());

    // Printing from the window: the range's pages only, and the pages shown stay.
    forms::user::ClickButton(barra, 3);
    EXPECT_EQ(f.iNroHoja, 2);
    EXPECT_EQ(f.iNumHojas, 3);
    // After printing, Pag Anterior still moves from picture 2 to picture 1.
    forms::user::ClickButton(barra, 1);
    EXPECT_EQ(f.iNroHoja, 1);
  });
  EXPECT_EQ(Impresas().size(), 3u);
  EXPECT_EQ(Impresas().front().first, "Pagina 3");
  // The document name joins the RPT folder and the file name with a backslash.
  EXPECT_EQ(desktop.Recording().Pages().front().document, (root_ / "RPT").string() + "\\00000007.PRN");
  EXPECT_FALSE(ctx.impresion.bRangoPaginas);  // the range ends with the window
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(PreviewTest, WithoutARangeEverySheetHasItsPicture) {
  // A colour line comes before the sheets, and the same colour comes again at the end.
  Reporte(3, {"<!Color!>&H80000005&<!/Color!>"}, "&H80000005&");
  Abre([&](frmPreview& f) {
    ASSERT_EQ(f.iNumHojas, 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Textos(f, i), std::vector<std::string>{"Pagina " + std::to_string(1 + i)});
      // The colour set before the pages were made is theirs too; the same colour at the end
      // changes nothing.
      EXPECT_EQ(f.Get<forms::PictureBox>("picPrevia", i).BackColor(), kVentana);
    }
  });
}

TEST_F(PreviewTest, PrintingTurnsLandscapeAndBackToPortrait) {
  // Sheet 3 gets the landscape line, and opening with xx prints directly without showing a window.
  landscapeFrom_ = 2;
  Reporte(3);
  shell::ModObjetos::AbreVistaPrevia(ctx, "00000007.PRN", "xx");
  using printer::Orientation;
  const std::vector<std::pair<std::string, Orientation>> esperadas{
      {"Pagina 1", Orientation::Portrait}, {"Pagina 2", Orientation::Portrait}, {"Pagina 3", Orientation::Landscape}};
  EXPECT_EQ(Impresas(), esperadas);
  // One document is ended for all three pages, and the printer is left in portrait after the
  // landscape page.
  EXPECT_EQ(desktop.Recording().EndedDocuments(), 1);
  EXPECT_EQ(desktop.Recording().GetOrientation(), Orientation::Portrait);
  EXPECT_TRUE(desktop.ShownForms().empty());
}

TEST_F(PreviewTest, AMissingFileIsTold) {
  desktop.Answer(MsgResult::OK, "Archivo Físico del Reporte no Existe");
  // With 00000009.PRN absent, nothing is printed, and a critical message titled Error al Imprimir
  // is shown.
  shell::ModObjetos::AbreVistaPrevia(ctx, "00000009.PRN", "xx");
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].title, "Error al Imprimir");
  EXPECT_EQ(desktop.Messages()[0].Icon(), forms::mb::Critical);
  EXPECT_TRUE(desktop.Recording().Pages().empty());
}

TEST_F(PreviewTest, AMalformedLineIsToldAndWhatWasDrawnShows) {
  Reporte(3);
  auto lines = rt::ReadLines((root_ / "RPT/00000007.PRN").string());
  lines[4] = "pPos|100|200|rota";  // the fifth line: sheet 1's text
  rt::WriteLines((root_ / "RPT/00000007.PRN").string(), lines);
  desktop.Answer(MsgResult::OK);
  Abre([&](frmPreview& f) {
    EXPECT_EQ(Textos(f, 0), std::vector<std::string>{"Pagina 1"});
    // The preview keeps the first sheet, drawn before the bad line, and counts one sheet.
    EXPECT_EQ(f.iNumHojas, 1);
  });
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].prompt,
            "Error tecnico:  5\nLínea del reporte mal formada\nIntente nuevamente por favor.");
  EXPECT_EQ(desktop.Messages()[0].title, "Error");
  EXPECT_EQ(desktop.Messages()[0].Icon(), forms::mb::Critical);
}

TEST_F(PreviewTest, AnErrorWhilePrintingAbandonsTheDocument) {
  Reporte(3);
  auto lines = rt::ReadLines((root_ / "RPT/00000007.PRN").string());
  lines[7] = "pCuadro|1|2|";  // a sheet-2 command after two pages
  rt::WriteLines((root_ / "RPT/00000007.PRN").string(), lines);
  desktop.Answer(MsgResult::OK);
  // Printing reaches the bad line after sheets 1 and 2, so the document is abandoned instead of
  // ended, and the mouse pointer is back to default.
  shell::ModObjetos::AbreVistaPrevia(ctx, "00000007.PRN", "xx");
  EXPECT_EQ(desktop.Recording().AbandonedDocuments(), 1);
  EXPECT_EQ(desktop.Recording().EndedDocuments(), 0);
  EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].title, "Error");
}

TEST_F(PreviewTest, TheScrollBarsMoveThePageShown) {
  Reporte(2);
  Abre([&](frmPreview& f) {
    forms::user::ClickButton(f.Get<forms::Toolbar>("tlbPrevia"), 2);
    auto& pagina = f.Get<forms::PictureBox>("picPrevia", 1);
    // The two vsbPic bars move together. Setting one to 800 moves the shown picture up by 800 and
    // sets the other, and HScroll1 moves the picture left.
    f.Get<forms::ScrollBar>("vsbPic", 0).SetValue(800);
    EXPECT_EQ(pagina.Top(), -800);
    EXPECT_EQ(f.Get<forms::ScrollBar>("vsbPic", 1).Value(), 800);
    f.Get<forms::ScrollBar>("HScroll1").SetValue(450);
    EXPECT_EQ(pagina.Left(), -450);
    // Changing page sets the vertical bar back to 0.
    forms::user::ClickButton(f.Get<forms::Toolbar>("tlbPrevia"), 1);
    EXPECT_EQ(f.Get<forms::ScrollBar>("vsbPic", 0).Value(), 0);
  });
}

}  // namespace
}  // namespace zev::printing
