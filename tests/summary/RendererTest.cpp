// The text-form renderer: plain lines out, tag lines applied and never output, in a file or on
// the printer, with its answers to a missing input and to its errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/printer/RecordingCanvas.h"
#include "runtime/TextFile.h"
#include "summary/SummaryTesting.h"

namespace zev::summary {
namespace {

using Renderer = SummaryTest;

// Each case writes its input to ENTRADA.PRN, renders it in file mode and checks the lines of
// ENTRADA.txt. It also checks the messages shown during that case alone. The cases share one
// renderer, so a page break left pending by one case comes out before the next case's first line.
TEST_F(Renderer, RendersTheTextFormIntoAFile) {
  struct Case {
    const char* what;
    std::vector<std::string> input;
    std::vector<std::string> output;
    std::vector<std::string> shown;
  };
  // The prompt expected when a font or size tag has no closing tag: rendering stops there, so the
  // lines after it are never written.
  const std::string tecnico = "Impresión: Error Técnico : (5) Llamada a procedimiento o argumento no válidos";
  // The expected outputs show that a blank or all-space line comes out as " " and that breaks
  // coming together give a single "\x0F". A closing page break is held back rather than written,
  // which is what the ninth case picks up.
  const Case cases[] = {
      {"tags with text before and after", {"uno", "antes <!bold!> despues <!np!>", "dos"}, {"uno", "dos"}, {}},
      {"two page breaks, then two lines", {"<!np!>", "<!np!>", "uno", "dos"}, {"\x0F", "uno", "dos"}, {}},
      {"a font without its end", {"uno", "<!font!>Arial", "dos"}, {"uno"}, {tecnico}},
      {"a size without its end", {"<!fontsize!>12", "dos"}, {}, {tecnico}},
      {"an opening never closed", {"uno", "a <! b", "<!", "dos"}, {"uno", "dos"}, {}},
      {"the positioned form's settings",
       {"<!nHojas!>1<!/nHojas!>", "<!Orientacion!>V<!/Orientacion!>", "<!Color!>&H80000005&<!/Color!>",
        "pPos|300|350|09/03/2006|False|10|0|"},
       {"pPos|300|350|09/03/2006|False|10|0|"},
       {}},
      {"blank lines", {"", "   ", "x"}, {" ", " ", "x"}, {}},
      {"a page break last: nothing more", {"uno", "<!np!>"}, {"uno"}, {}},
      {"a page break left pending comes before the next rendering's first line", {"uno"}, {"\x0F", "uno"}, {}},
      {"tags applied, not output", {"<!font!>Arial<!/font!>", "<!fontsize!>12<!/fontsize!>", "<!Bold!>", "x"}, {"x"}, {}},
  };
  for (const auto& c : cases) {
    rt::WriteLines(Path("RPT/ENTRADA.PRN").string(), c.input);
    // One OK answer is queued for each message the case expects, so every message box it opens is
    // dismissed.
    for (std::size_t i = 0; i < c.shown.size(); ++i) desktop.Answer(forms::MsgResult::OK);
    // Counting the messages first lets the check below compare only what this case added. For
    // example, with 3 messages before, the comparison starts at index 3.
    const std::size_t before = desktop.Messages().size();
    // The call answers true even when a tag error was shown.
    EXPECT_TRUE(resum.ImprimeArchivo("ENTRADA.PRN", "ARCHIVO")) << c.what;
    EXPECT_EQ(Lines("RPT/ENTRADA.txt"), c.output) << c.what;
    const auto shown = Shown();
    EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<long>(before), shown.end()), c.shown) << c.what;
  }
}

// A missing input answers false, with a Critical message and an empty output file. A name without
// a dot answers true, but it shows two messages and writes no output.
TEST_F(Renderer, AMissingInputOrANameWithoutExtensionEndsTheRendering) {
  desktop.Answer(forms::MsgResult::OK);
  EXPECT_FALSE(resum.ImprimeArchivo("FALTA.PRN", "ARCHIVO"));
  EXPECT_EQ(Lines("RPT/FALTA.txt"), std::vector<std::string>{});  // left empty
  EXPECT_EQ(desktop.Messages().back().style, forms::mb::Critical);

  rt::WriteLines(Path("RPT/SINPUNTO").string(), {"uno"});
  desktop.Answer(forms::MsgResult::OK);
  EXPECT_TRUE(resum.ImprimeArchivo("SINPUNTO", "ARCHIVO"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "Error al Imprimir: Archivo Físico del Reporte no Existe",
                         "Impresión: Error Técnico : (5) Llamada a procedimiento o argumento no válidos"}));
  EXPECT_FALSE(std::filesystem::exists(Path("RPT/SINPUNTO.txt")));

  rt::WriteLines(Path("RPT/MODO.PRN").string(), {"uno"});
  // An empty mode renders into the file just as "ARCHIVO" does.
  EXPECT_TRUE(resum.ImprimeArchivo("MODO.PRN", ""));
  EXPECT_EQ(Lines("RPT/MODO.txt"), std::vector<std::string>{"uno"});
}

// Lines start in Courier New 8, and each tag changes the font of the lines after it. A size of
// 12.4 is printed as 12, the two breaks open only one new page, and the closing bold tag turns off
// bold alone.
TEST_F(Renderer, ThePrinterTakesTheLinesOneBelowTheOtherInTheTagsFont) {
  rt::WriteLines(Path("RPT/IMPRIME.PRN").string(),
                 {"uno", "<!bold!>", "<!fontsize!>12.4<!/fontsize!>", "<!font!>Arial<!/font!>", "dos", "<!np!>", "<!np!>",
                  "<!italic!>", "<!underline!>", "tres", "<!/bold!>", "cuatro"});
  EXPECT_TRUE(resum.ImprimeArchivo("IMPRIME.PRN", "PRINTER"));
  const auto& canvas = desktop.Recording();
  ASSERT_EQ(canvas.Pages().size(), 2u);
  EXPECT_EQ(canvas.EndedDocuments(), 1);
  const auto first = canvas.Texts(0);
  const auto second = canvas.Texts(1);
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(first[0].text, "uno");
  EXPECT_EQ(first[0].font, (printer::Font{"Courier New", 8, false, false, false}));
  EXPECT_EQ(first[1].text, "dos");
  EXPECT_EQ(first[1].font, (printer::Font{"Arial", 12, true, false, false}));
  EXPECT_GT(first[1].y, first[0].y);
  EXPECT_EQ(second[0].text, "tres");
  EXPECT_EQ(second[0].font, (printer::Font{"Arial", 12, true, true, true}));
  EXPECT_EQ(second[1].font, (printer::Font{"Arial", 12, false, true, true}));
  EXPECT_GT(second[1].y, second[0].y);
}

// The check accepts the path with blanks around it. It answers false for a missing file, for a
// missing folder and for the folder alone, and shows no messages.
TEST_F(Renderer, TheFileTestNeedsTheFolderAndTheFile) {
  rt::WriteLines(Path("RPT/HAY.PRN").string(), {"uno"});
  const std::string rpt = resum.CarpetaReportes();
  const std::pair<std::string, bool> cases[] = {
      {rpt + "HAY.PRN", true},
      {"  " + rpt + "HAY.PRN  ", true},
      {rpt + "NOHAY.PRN", false},
      {rpt + "NOHAY\\HAY.PRN", false},
      {rpt, false},
  };
  for (const auto& [path, exists] : cases) EXPECT_EQ(resum.ExisteArchivo(path), exists) << path;
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace zev::summary
