// A spool file of 300 sheets (a declaration's pages many times over) read and placed on a
// recording printer, against the same file only read into lines; prints the ratio of the two
// in the same repetitions.
#include "Memoria.h"
#include "Ratio.h"
#include "Scratch.h"

#include <string>
#include <vector>

#include "platform/printer/Markup.h"
#include "platform/printer/RecordingCanvas.h"
#include "runtime/TextFile.h"

namespace {

namespace markup = zev::printer::markup;

constexpr int kSheets = 300;
constexpr int kRowsPerSheet = 60;

// A page like the declaration's: a title, boxes, and rows of a label and an amount.
std::string SpoolFile(const zev::bench::Scratch& scratch) {
  const auto path = scratch.File("00000007.PRN");
  std::vector<std::string> lines{"<!font!>Courier New<!/font!>"};
  for (int s = 0; s < kSheets; ++s) {
    if (s > 0) lines.emplace_back(markup::kPageBreak);
    lines.push_back(markup::TextLine(300, 350, "DECLARACIÓN PAGO ANUAL", true, 16, s));
    for (int r = 0; r < kRowsPerSheet; ++r) {
      const int y = 900 + r * 240;
      lines.push_back(markup::BoxLine(150, y - 20, 11000, y + 200, s));
      lines.push_back(markup::TextLine(300, y, "Casilla " + std::to_string(100 + r) + " Ventas netas", false, 8, s));
      lines.push_back(markup::TextLine(9000, y, "   1,234,567", false, 8, s));
    }
  }
  lines.emplace_back("<!nHojas!>300<!/nHojas!>");
  lines.emplace_back("<!Color!>&H00FFFFC0&<!/Color!>");
  zev::rt::WriteLines(path, lines);
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  using zev::bench::DoNotOptimize;
  const zev::bench::Scratch scratch("marcado");
  const auto path = SpoolFile(scratch);
  zev::bench::Harness harness(argc, argv);
  zev::bench::ImprimeMemoriaNueva();
  harness
      .Add({"read and place",
            [&] {
              zev::printer::RecordingCanvas printer;
              markup::Print(zev::rt::ReadLines(path), printer, std::nullopt);
              DoNotOptimize(printer.Pages().size());
            }})
      .Add({"read lines only", [&] { DoNotOptimize(zev::rt::ReadLines(path).size()); }})
      .Ratio("ratio place/read (aim: at most 2.5)", "read and place", "read lines only");
  return harness.Run();
}
