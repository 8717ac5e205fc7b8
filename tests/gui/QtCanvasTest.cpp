/*
 * Checks QtCanvas's drawing in twips on three targets: a QPdfWriter or QPrinter PDF, turned back
 * into images with pdftoppm, and a QImage used as the preview's page picture. The two fixed pages
 * from DrawFirstPage and DrawLandscapePage are drawn on each target. Ink then scans for dark
 * pixels and finds each mark's bounding box, which is compared with where its twips scale to,
 * within kTolerance pixels. Separate tests cover an abandoned document, a file that cannot be
 * written (error 482), and the mapping of system font names to installed faces.
 */
#include "gui/QtCanvas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <optional>

#include "support/TempFolder.h"

namespace zev::gui {
namespace {

using printer::Orientation;

// An area of the page, in twips or, once scaled, in pixels (edges included).
struct Area {
  // Doubles let twips and pixels share one type. Both edges count as inside the area.
  double left, top, right, bottom;
};

// Each edge is scaled and rounded on its own. At 0.1 pixel per twip, kPortraitBox's left edge at
// 1440 becomes pixel 144.
Area ToPixels(const Area& twips, double pixelsPerTwip) {
  return {std::round(twips.left * pixelsPerTwip), std::round(twips.top * pixelsPerTwip),
          std::round(twips.right * pixelsPerTwip), std::round(twips.bottom * pixelsPerTwip)};
}

// A negative `by` shrinks the area, as ExpectBox does to look inside a box's lines.
Area Grown(const Area& a, double by) { return {a.left - by, a.top - by, a.right + by, a.bottom + by}; }

// The bounding box of the dark pixels of `image` inside `area`; none when it is clean.
std::optional<Area> Ink(const QImage& image, const Area& area) {
  std::optional<Area> ink;
  // The area is clamped to the image and truncated to whole pixels. An area wholly off the image
  // gives x0 > x1, so the loops never run and no ink is found.
  const int x0 = std::max(0, static_cast<int>(area.left));
  const int y0 = std::max(0, static_cast<int>(area.top));
  const int x1 = std::min(image.width() - 1, static_cast<int>(area.right));
  const int y1 = std::min(image.height() - 1, static_cast<int>(area.bottom));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // A pixel is dark when its gray is below 128. The preview's pale page colour counts as
      // clean.
      if (qGray(image.pixel(x, y)) >= 128) continue;
      if (!ink) ink = Area{double(x), double(y), double(x), double(y)};
      ink->left = std::min(ink->left, double(x));
      ink->top = std::min(ink->top, double(y));
      ink->right = std::max(ink->right, double(x));
      ink->bottom = std::max(ink->bottom, double(y));
    }
  return ink;
}

constexpr double kTolerance = 2;  // pixels

// The box's four sides are where the twips put them, and its inside stays empty.
void ExpectBox(const QImage& image, double pixelsPerTwip, const Area& box) {
  // The search area is the expected box grown by 10 pixels, so a side drawn a few pixels off is
  // still found, while ink farther away is not.
  const Area expected = ToPixels(box, pixelsPerTwip);
  const auto ink = Ink(image, Grown(expected, 10));
  ASSERT_TRUE(ink) << "no box near " << expected.left << "," << expected.top;
  EXPECT_NEAR(ink->left, expected.left, kTolerance);
  EXPECT_NEAR(ink->top, expected.top, kTolerance);
  EXPECT_NEAR(ink->right, expected.right, kTolerance);
  EXPECT_NEAR(ink->bottom, expected.bottom, kTolerance);
  // Shrinking by 5 pixels keeps only the inside. For kPortraitBox at 0.1 pixel per twip, the sides
  // at 144 and 576 leave 149 to 571 to scan.
  EXPECT_FALSE(Ink(image, Grown(expected, -5))) << "the box is filled";
}

// The text's ink lies in its cell (top-left corner at x, y; the canvas's width and height)
// and, the face being fixed pitch with Courier New's metrics, spans nearly all its width.
void ExpectText(const QImage& image, double pixelsPerTwip, double x, double y, const printer::Font& font,
                std::string_view text) {
  // The cell's size comes from the font's TextWidth and TextHeight, so kFont must be the font the
  // canvas drew with.
  const Area cell = ToPixels({x, y, x + printer::TextWidth(font, text), y + printer::TextHeight(font)},
                             pixelsPerTwip);
  const auto ink = Ink(image, Grown(cell, 10));
  ASSERT_TRUE(ink) << "no text near " << cell.left << "," << cell.top;
  EXPECT_GE(ink->left, cell.left - kTolerance);
  EXPECT_GE(ink->top, cell.top - kTolerance);
  EXPECT_LE(ink->right, cell.right + kTolerance);
  EXPECT_LE(ink->bottom, cell.bottom + kTolerance);
  // Ten wide Ms in a fixed-pitch face fill almost the whole cell, so ink narrower than 90% of it
  // fails.
  EXPECT_GE(ink->right - ink->left, 0.9 * (cell.right - cell.left));
}

const printer::Font kFont{"Courier New", 12, true};
constexpr std::string_view kText = "MMMMMMMMMM";
constexpr double kTextX = 2000, kTextY = 2000;
// A box from one inch to four inches across, and three to four inches down.
constexpr Area kPortraitBox{1440, 4320, 5760, 5760};
// Beyond a portrait page's width: only a landscape page shows it.
constexpr Area kLandscapeBox{14400, 9000, 15840, 10800};

// The font is set before PrintAt, so the text is drawn in kFont, the font ExpectText measures
// with.
void DrawFirstPage(printer::Canvas& canvas) {
  canvas.SetFontName(kFont.name);
  canvas.SetFontSize(kFont.size);
  canvas.SetFontBold(kFont.bold);
  canvas.PrintAt(kTextX, kTextY, kText);
  canvas.Box(kPortraitBox.left, kPortraitBox.top, kPortraitBox.right, kPortraitBox.bottom);
}

void DrawLandscapePage(printer::Canvas& canvas) {
  // The orientation is set before NewPage, so that page is landscape. The second PDF page then has
  // its width and height swapped.
  canvas.SetOrientation(Orientation::Landscape);
  canvas.NewPage();
  canvas.Box(kLandscapeBox.left, kLandscapeBox.top, kLandscapeBox.right, kLandscapeBox.bottom);
}

class QtCanvasPdfTest : public rt::TempFolderTest {
 protected:
  QString File(const char* name) const { return QString::fromStdString((root_ / name).string()); }

  // The pages of `pdf` as images at `dpi`, through poppler's renderer.
  std::vector<QImage> Render(const QString& pdf, int dpi) const {
    QProcess process;
    // pdftoppm writes pagina-1.png, pagina-2.png and so on into the temp folder. They are read
    // back by number until one fails to load.
    process.start("pdftoppm", {"-png", "-r", QString::number(dpi), pdf, File("pagina")});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
      ADD_FAILURE() << "pdftoppm (poppler-utils) no funcionó: " << process.errorString().toStdString();
      return {};
    }
    std::vector<QImage> pages;
    for (int n = 1;; ++n) {
      QImage page(File("pagina") + "-" + QString::number(n) + ".png");
      if (page.isNull()) return pages;
      // The pages are converted to RGB32, the same format as the preview image test's QImage.
      pages.push_back(page.convertToFormat(QImage::Format_RGB32));
    }
  }
};

TEST_F(QtCanvasPdfTest, TextsAndBoxesLandWhereTheirTwipsSay) {
  const QString pdf = File("muestra.pdf");
  {
    QPdfWriter writer(pdf);  // its own resolution (not 1440), so the scaling is exercised
    QtCanvas canvas(writer);
    DrawFirstPage(canvas);
    DrawLandscapePage(canvas);
    // EndDoc finishes the PDF, and leaving the scope closes the writer before pdftoppm reads the
    // file.
    canvas.EndDoc();
  }
  constexpr int kDpi = 144;
  // 144 dpi over 1440 twips per inch gives 0.1 pixel per twip.
  constexpr double kPixelsPerTwip = kDpi / 1440.0;
  const auto pages = Render(pdf, kDpi);
  ASSERT_EQ(pages.size(), 2u);

  EXPECT_NEAR(pages[0].width(), printer::kA4Width * kPixelsPerTwip, kTolerance);
  EXPECT_NEAR(pages[0].height(), printer::kA4Height * kPixelsPerTwip, kTolerance);
  ExpectText(pages[0], kPixelsPerTwip, kTextX, kTextY, kFont, kText);
  ExpectBox(pages[0], kPixelsPerTwip, kPortraitBox);

  EXPECT_NEAR(pages[1].width(), printer::kA4Height * kPixelsPerTwip, kTolerance);
  EXPECT_NEAR(pages[1].height(), printer::kA4Width * kPixelsPerTwip, kTolerance);
  ExpectBox(pages[1], kPixelsPerTwip, kLandscapeBox);
}

TEST_F(QtCanvasPdfTest, AnAbandonedDocumentLeavesNoFileAndTheNextOneIsWritten) {
  const QString pdf = File("abandonado.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  QtCanvas canvas(printer);
  // The name set on the canvas shows up as the QPrinter's docName.
  canvas.SetDocumentName("/x/RPT/00000007.PRN");
  DrawFirstPage(canvas);
  DrawLandscapePage(canvas);
  EXPECT_EQ(printer.docName().toStdString(), "/x/RPT/00000007.PRN");
  // Abandoning the document after two pages leaves no file behind.
  canvas.KillDoc();
  EXPECT_FALSE(QFile::exists(pdf));

  // The same canvas starts a new document with one page. EndDoc writes it, and 36 dpi is enough to
  // count its pages.
  DrawFirstPage(canvas);
  canvas.EndDoc();
  EXPECT_EQ(Render(pdf, 36).size(), 1u);
}

TEST_F(QtCanvasPdfTest, AFileThatCannotBeWrittenIsAPrinterError) {
  // The folder no-existe is never made, so the file cannot be opened. The first drawing then
  // raises error 482.
  QPdfWriter writer(File("no-existe/muestra.pdf"));
  QtCanvas canvas(writer);
  EXPECT_EQ(rt::ErrorNumber([&] { canvas.PrintAt(0, 0, "x"); }), 482);
}

TEST(QtCanvasPreview, DrawsAtFifteenTwipsAPixelAndClearsForANewPage) {
  // The preview's page picture: 18000 × 15000 twips.
  QImage image(1200, 1000, QImage::Format_RGB32);
  // The image starts black, so any pixel left unpainted would read as ink. Pixel (1,1) shows the
  // page was filled with the page colour by the first drawing.
  image.fill(Qt::black);
  constexpr double kPixelsPerTwip = 1 / 15.0;
  QtCanvas canvas(image);
  canvas.SetPageColor(0xFFFFC0);
  DrawFirstPage(canvas);
  EXPECT_EQ(image.pixel(1, 1), qRgb(0xFF, 0xFF, 0xC0));
  ExpectText(image, kPixelsPerTwip, kTextX, kTextY, kFont, kText);
  ExpectBox(image, kPixelsPerTwip, kPortraitBox);

  // The new page clears the image. The portrait box's area is clean again, and the landscape box
  // lands at pixels 960–1056 × 600–720, inside the 1200 × 1000 image.
  DrawLandscapePage(canvas);
  EXPECT_FALSE(Ink(image, ToPixels(kPortraitBox, kPixelsPerTwip))) << "the first page is still there";
  ExpectBox(image, kPixelsPerTwip, kLandscapeBox);
  canvas.EndDoc();
}

TEST(QtCanvasFonts, SystemFontsMapToInstalledFaces) {
  // Both spellings, which differ only in case, must map to the same face.
  for (const char* name : {"Courier New", "Courier new"}) {
    const QFontInfo info(FontFor(name));
    EXPECT_EQ(info.family().toStdString(), "Liberation Mono") << name << ": fonts-liberation2";
    EXPECT_TRUE(info.fixedPitch()) << name;
  }
  // A proportional system name must not map to a fixed-pitch face.
  EXPECT_FALSE(QFontInfo(FontFor("MS Sans Serif")).fixedPitch());
}

}  // namespace
}  // namespace zev::gui
