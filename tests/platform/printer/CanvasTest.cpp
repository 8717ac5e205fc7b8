/*
 * Checks the printer canvas: font metrics, current position, and the page and document cycle.
 * Canvas keeps font, pen and position settings and passes output to subclass hooks (StartPage,
 * DrawText, DrawLine, FinishDocument, AbandonDocument). RecordingCanvas keeps each page's items,
 * orientation, colour, document name and abandoned flag. A page begins with its first output, and
 * a document with its first page. EndDoc and KillDoc close the open document, and Draw replays
 * kept items onto another canvas.
 */
#include "platform/printer/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/printer/Drawing.h"
#include "platform/printer/RecordingCanvas.h"
#include "support/TempFolder.h"

namespace zev::printer {
namespace {

// Courier New at the given point size, with the other Font fields left at their defaults.
Font Courier(double size) { return Font{"Courier New", size}; }

// Width is characters × size × em × 20, with 0.6 em for Courier New in any letter case and 0.5 em
// for other faces. For example, ñandú is 5 characters: 5 × 8.25 × 0.6 × 20 = 495. Height depends
// only on the size.
TEST(CanvasMetrics, WidthAndHeightFollowTheFixedRules) {
  struct Case {
    const char* font;
    double size;
    const char* text;
    double width;
  };
  const Case cases[] = {
      {"Courier New", 8, "ABC", 288},           // 3 × 8 × 0.6 × 20
      {"Courier new", 8, "ABC", 288},           // the system's own spelling
      {"Courier New", 8.25, "ñandú", 495},      // characters, not bytes
      {"Courier New", 8, "", 0},
      {"MS Sans Serif", 10, "ABCD", 400},       // any other face: 0.5 em
  };
  for (const auto& c : cases) {
    const Font font{c.font, c.size};
    EXPECT_DOUBLE_EQ(TextWidth(font, c.text), c.width) << c.font << " " << c.text;
  }
  EXPECT_DOUBLE_EQ(TextHeight(Courier(8)), 8 * 20 * kLineHeight);
  EXPECT_DOUBLE_EQ(TextHeight(Font{"Arial", 8}), TextHeight(Courier(8)));
}

class CanvasTest : public ::testing::Test {
 protected:
  // Courier New 8 gives every test the same TextHeight.
  void SetUp() override {
    canvas_.SetFontName("Courier New");
    canvas_.SetFontSize(8);
  }
  RecordingCanvas canvas_;
};

// PrintAt draws at (x, y), then returns CurrentX to 0 and moves CurrentY down one line height.
// Print draws at the current position, and each item keeps the font it was drawn with.
TEST_F(CanvasTest, PrintPlacesTheTextAndGoesToTheNextLine) {
  canvas_.SetFontBold(true);
  canvas_.PrintAt(400, 1000, "1. uno");
  EXPECT_DOUBLE_EQ(canvas_.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(canvas_.CurrentY(), 1000 + canvas_.TextHeight());

  canvas_.SetFontBold(false);
  canvas_.SetCurrentX(500);
  canvas_.Print("2. dos");
  // An empty Print adds no text item but still moves down; the expected list below has only two
  // items.
  canvas_.Print("");  // an empty line still moves down
  EXPECT_DOUBLE_EQ(canvas_.CurrentY(), 1000 + 3 * canvas_.TextHeight());

  ASSERT_EQ(canvas_.Pages().size(), 1u);
  Font bold = Courier(8);
  bold.bold = true;
  const std::vector<TextItem> expected{{400, 1000, "1. uno", bold},
                                       {500, 1000 + canvas_.TextHeight(), "2. dos", Courier(8)}};
  EXPECT_EQ(canvas_.Texts(0), expected);
}

// Box draws the two verticals first, then the two horizontals, all with the pen width, and leaves
// the position at the second corner.
TEST_F(CanvasTest, BoxIsFourLinesWithThePenWidth) {
  canvas_.SetDrawWidth(2);
  canvas_.Box(300, 720, 10000, 1540);
  const std::vector<LineItem> expected{{300, 720, 300, 1540, 2},
                                       {10000, 720, 10000, 1540, 2},
                                       {300, 720, 10000, 720, 2},
                                       {300, 1540, 10000, 1540, 2}};
  EXPECT_EQ(canvas_.Lines(0), expected);
  EXPECT_DOUBLE_EQ(canvas_.CurrentX(), 10000);
  EXPECT_DOUBLE_EQ(canvas_.CurrentY(), 1540);
}

// NewPage ends the current page, but the next page starts only with output, so a trailing NewPage
// before EndDoc leaves no blank page.
TEST_F(CanvasTest, PagesStartWithTheirFirstOutput) {
  canvas_.PrintAt(400, 1000, "uno");
  canvas_.NewPage();
  EXPECT_DOUBLE_EQ(canvas_.CurrentY(), 0);
  EXPECT_EQ(canvas_.Pages().size(), 1u);  // nothing on the second page yet
  canvas_.PrintAt(400, 1000, "dos");
  canvas_.NewPage();
  canvas_.EndDoc();  // no blank page after the last break

  ASSERT_EQ(canvas_.Pages().size(), 2u);
  EXPECT_EQ(canvas_.Texts(1).at(0).text, "dos");
  EXPECT_EQ(canvas_.EndedDocuments(), 1);
  EXPECT_TRUE(canvas_.Ended());
}

// At the start, each NewPage first opens an empty page and then ends it, so two breaks give two
// empty pages before "tercera".
TEST_F(CanvasTest, PageBreaksAlwaysEndAPage) {
  canvas_.NewPage();
  canvas_.NewPage();
  canvas_.Print("tercera");
  canvas_.EndDoc();
  ASSERT_EQ(canvas_.Pages().size(), 3u);
  EXPECT_TRUE(canvas_.Pages()[0].items.empty());
  EXPECT_EQ(canvas_.Texts(2).size(), 1u);
}

// With no page ever started, EndDoc has no document to finish and counts none.
TEST_F(CanvasTest, EndingAnEmptyDocumentSendsNothing) {
  canvas_.EndDoc();
  EXPECT_TRUE(canvas_.Pages().empty());
  EXPECT_EQ(canvas_.EndedDocuments(), 0);
}

// After EndDoc, the next output opens a new document, so Ended turns false again.
TEST_F(CanvasTest, OutputAfterTheEndStartsAnotherDocument) {
  canvas_.PrintAt(0, 0, "uno");
  canvas_.EndDoc();
  canvas_.PrintAt(0, 0, "otro");
  EXPECT_FALSE(canvas_.Ended());
  canvas_.EndDoc();
  EXPECT_EQ(canvas_.Pages().size(), 2u);
  EXPECT_EQ(canvas_.EndedDocuments(), 2);
}

// Orientation and colour set before a page starts apply to it; set after that, they apply from the
// next page. PageWidth and PageHeight follow the new setting at once, even while the current page
// keeps the old one.
TEST_F(CanvasTest, OrientationAndColourApplyFromTheNextPage) {
  canvas_.SetOrientation(Orientation::Landscape);  // before the first page: applies to it
  canvas_.Print("apaisada");
  canvas_.SetOrientation(Orientation::Portrait);
  canvas_.SetPageColor(0xFFFFC0);
  EXPECT_DOUBLE_EQ(canvas_.PageWidth(), kA4Width);
  canvas_.Print("sigue apaisada");
  canvas_.NewPage();
  canvas_.Print("vertical");
  canvas_.SetOrientation(Orientation::Landscape);
  EXPECT_DOUBLE_EQ(canvas_.PageWidth(), kA4Height);
  EXPECT_DOUBLE_EQ(canvas_.PageHeight(), kA4Width);
  canvas_.NewPage();
  canvas_.Print("apaisada otra vez");
  canvas_.EndDoc();

  const auto& pages = canvas_.Pages();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].orientation, Orientation::Landscape);
  EXPECT_EQ(pages[0].items.size(), 2u);
  EXPECT_EQ(pages[0].color, kWhite);
  EXPECT_EQ(pages[1].orientation, Orientation::Portrait);
  EXPECT_EQ(pages[1].color, 0xFFFFC0u);
  EXPECT_EQ(pages[2].orientation, Orientation::Landscape);
}

// A page takes the document name in force when its document began, so the rename only reaches the
// document after EndDoc. DocumentName returns the latest name.
TEST_F(CanvasTest, PagesCarryTheNameTheirDocumentBeganWith) {
  canvas_.SetDocumentName("/x/RPT/00000007.PRN");
  canvas_.Print("uno");
  canvas_.SetDocumentName("/x/TMP/Mens.txt");  // names the next document, not this one
  canvas_.NewPage();
  canvas_.Print("dos");
  canvas_.EndDoc();
  canvas_.Print("otro");
  canvas_.EndDoc();

  std::vector<std::string> names;
  for (const auto& page : canvas_.Pages()) names.push_back(page.document);
  EXPECT_EQ(names, (std::vector<std::string>{"/x/RPT/00000007.PRN", "/x/RPT/00000007.PRN", "/x/TMP/Mens.txt"}));
  EXPECT_EQ(canvas_.DocumentName(), "/x/TMP/Mens.txt");
}

// KillDoc marks every page of the open document as abandoned, including pages already broken off.
// It counts once, does nothing with no document open, and the next output starts a new document.
TEST_F(CanvasTest, KillDocAbandonsOnlyTheOpenDocument) {
  using Script = std::function<void(Canvas&)>;
  const Script print = [](Canvas& c) { c.PrintAt(400, 1000, "texto"); };
  const Script page = [](Canvas& c) { c.NewPage(); };
  const Script end = [](Canvas& c) { c.EndDoc(); };
  const Script kill = [](Canvas& c) { c.KillDoc(); };
  struct Case {
    const char* what;
    std::vector<Script> steps;
    std::vector<bool> abandoned;  // each page
    int ended;
    int killed;
  };
  const Case cases[] = {
      {"nothing open", {kill}, {}, 0, 0},
      {"after the end", {print, end, kill}, {false}, 1, 0},
      {"every page of the open one", {print, end, print, page, print, kill}, {false, true, true}, 1, 1},
      {"a page broken with nothing after it", {print, page, kill}, {true}, 0, 1},
      {"once", {print, kill, kill}, {true}, 0, 1},
      {"output after it starts another", {print, kill, print, end}, {true, false}, 1, 1},
  };
  for (const auto& c : cases) {
    // A fresh canvas for each case, so counts do not carry over between cases.
    RecordingCanvas canvas;
    for (const auto& step : c.steps) step(canvas);
    std::vector<bool> abandoned;
    for (const auto& p : canvas.Pages()) abandoned.push_back(p.abandoned);
    EXPECT_EQ(abandoned, c.abandoned) << c.what;
    EXPECT_EQ(canvas.EndedDocuments(), c.ended) << c.what;
    EXPECT_EQ(canvas.AbandonedDocuments(), c.killed) << c.what;
  }
}

// KillDoc leaves the canvas as EndDoc would: ended, position reset to (0, 0), font settings kept.
TEST_F(CanvasTest, AfterKillDocTheCanvasIsAsAfterTheEnd) {
  canvas_.SetFontBold(true);
  canvas_.PrintAt(400, 1000, "uno");
  canvas_.KillDoc();
  EXPECT_TRUE(canvas_.Ended());
  EXPECT_DOUBLE_EQ(canvas_.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(canvas_.CurrentY(), 0);
  EXPECT_TRUE(canvas_.FontBold());  // settings stay, as after EndDoc
}

// A device that fails to end its documents, and tells which pages open one.
class FailingEnd final : public Canvas {
 public:
  // The `first` flag passed to each StartPage, in call order.
  std::vector<bool> firsts;

 protected:
  // `first` is true for a page that opens a document.
  void StartPage(bool first, Orientation, std::uint32_t) override { firsts.push_back(first); }
  void DrawText(double, double, std::string_view, const Font&) override {}
  void DrawLine(double, double, double, double, int) override {}
  // Every attempt to finish a document fails with runtime error 482.
  void FinishDocument() override { throw rt::RuntimeError(482, "Error de impresora"); }
  void AbandonDocument() override {}
};

// EndDoc passes error 482 on, yet the document still counts as ended: the next Print opens a new
// document, so StartPage sees first = true twice.
TEST(CanvasFailure, ADocumentThatFailsToEndIsEndedAllTheSame) {
  FailingEnd canvas;
  canvas.Print("uno");
  EXPECT_EQ(rt::ErrorNumber([&] { canvas.EndDoc(); }), 482);
  canvas.Print("otro");
  EXPECT_EQ(canvas.firsts, (std::vector<bool>{true, true}));
}

// Draw must reproduce each kept item with its own font and pen width. It must then restore the
// target's font, pen width and position, here Courier New 12, width 2, at (70, 90).
TEST(CanvasDrawing, AKeptDrawingIsDrawnAgainAsItWasAndLeavesTheSettings) {
  RecordingCanvas first;
  first.SetFontSize(8);
  first.SetFontBold(true);
  first.PrintAt(400, 300, "negrita");
  first.SetFontName("Arial");
  first.SetFontItalic(true);
  first.PrintAt(400, 600, "cursiva");
  first.SetDrawWidth(3);
  first.Box(300, 200, 5000, 900);
  first.EndDoc();

  RecordingCanvas again;
  again.SetFontName("Courier New");
  again.SetFontSize(12);
  again.SetDrawWidth(2);
  again.SetCurrentX(70);
  again.SetCurrentY(90);
  Draw(first.Pages().at(0).items, again);
  EXPECT_EQ(again.Pages().at(0).items, first.Pages().at(0).items);
  EXPECT_EQ(again.CurrentFont(), (Font{"Courier New", 12}));
  EXPECT_EQ(again.DrawWidth(), 2);
  EXPECT_DOUBLE_EQ(again.CurrentX(), 70);
  EXPECT_DOUBLE_EQ(again.CurrentY(), 90);
}

// Zero or negative sizes and a zero pen width raise runtime error 380 and leave size 8 from SetUp
// and pen width 1.
TEST_F(CanvasTest, InvalidSizesAreRefusedAndLeaveTheSetting) {
  EXPECT_EQ(rt::ErrorNumber([&] { canvas_.SetFontSize(0); }), 380);
  EXPECT_EQ(rt::ErrorNumber([&] { canvas_.SetFontSize(-2); }), 380);
  EXPECT_EQ(rt::ErrorNumber([&] { canvas_.SetDrawWidth(0); }), 380);
  EXPECT_DOUBLE_EQ(canvas_.FontSize(), 8);
  EXPECT_EQ(canvas_.DrawWidth(), 1);
}

}  // namespace
}  // namespace zev::printer
