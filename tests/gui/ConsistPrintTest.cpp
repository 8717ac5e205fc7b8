// The inconsistency list printed with no printer: the PDF file it is saved in, read back as
// text with where each word lies on the page (pdftotext, poppler-utils).
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/Printing.h"
#include "gui/QtDesktop.h"
#include "runtime/Dates.h"
#include "runtime/TextFile.h"
#include "shell/FrmConsist.h"
#include "support/ConsistTesting.h"
#include "support/TempFolder.h"

namespace zev::gui {
namespace {

// A word of a PDF page and its box, in points from the page's top-left corner.
struct PdfWord {
  std::string text;
  double xMin, yMin, xMax, yMax;
};
struct PdfPage {
  double width, height;
  std::vector<PdfWord> words;
};

std::vector<PdfPage> ReadPdf(const std::filesystem::path& pdf) {
  QProcess process;
  process.start("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext (poppler-utils) no leyó " << pdf;
    return {};
  }
  static const QRegularExpression kItem(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfPage> pages;
  for (auto found = kItem.globalMatch(QString::fromUtf8(process.readAllStandardOutput())); found.hasNext();) {
    const auto m = found.next();
    if (!m.captured(1).isEmpty()) {
      pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
    } else if (!pages.empty()) {
      pages.back().words.push_back({QTextDocumentFragment::fromHtml(m.captured(7)).toPlainText().toStdString(),
                                    m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                                    m.captured(6).toDouble()});
    }
  }
  return pages;
}

class ConsistPdfTest : public rt::TempFolderTest {};

TEST_F(ConsistPdfTest, EveryWordOfTwentyLongMessagesIsInThePdfInsideTheFrame) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  QtDesktop desktop;
  const rt::SystemClock clock{};
  shell::Context ctx(desktop, clock);
  ctx.sNombreArchivo = (root_ / "Mens.txt").string();
  const auto mensajes = zev::testing::VeinteMensajes();
  rt::WriteLines(ctx.sNombreArchivo, mensajes);

  SeenBox seen;
  AnswerNextBox("Aceptar", seen);
  shell::ModFuncion::ImprimeInconsistencias(ctx);
  const auto pdf = root_ / "Mens.pdf";
  EXPECT_EQ(seen.text.toStdString(), "No hay impresora instalada. El documento se guardó en " + pdf.string());

  const auto pages = ReadPdf(pdf);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.size(), 2u);  // 40 printed lines a page
  constexpr double kFrameRight = 10000 / 20.0;  // points: the printed frame's right side
  constexpr double kTolerance = 1;
  std::string texto;
  for (const auto& page : pages)
    for (const auto& word : page.words) {
      EXPECT_GE(word.xMin, 0) << word.text;
      EXPECT_LE(word.xMax, kFrameRight + kTolerance) << word.text;
      EXPECT_LE(word.yMax, page.height) << word.text;
      texto += word.text;
    }
  // Every word of every message, in order, with the count after them.
  const std::string lista = zev::testing::ListaSinBlancos(mensajes);
  EXPECT_NE(texto.find(lista + "InconsistenciasDetectadas:20"), std::string::npos) << texto;
}

}  // namespace
}  // namespace zev::gui
