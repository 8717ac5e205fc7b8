#include "platform/printer/Canvas.h"

#include <gtest/gtest.h>

#include "platform/printer/RecordingCanvas.h"
#include "support/TempFolder.h"

namespace zev::printer {
namespace {

Font Courier(double size) { return Font{"Courier New", size}; }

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
  void SetUp() override {
    canvas_.SetFontName("Courier New");
    canvas_.SetFontSize(8);
  }
  RecordingCanvas canvas_;
};

TEST_F(CanvasTest, PrintPlacesTheTextAndGoesToTheNextLine) {
  canvas_.SetFontBold(true);
  canvas_.PrintAt(400, 1000, "1. uno");
  EXPECT_DOUBLE_EQ(canvas_.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(canvas_.CurrentY(), 1000 + canvas_.TextHeight());

  canvas_.SetFontBold(false);
  canvas_.SetCurrentX(500);
  canvas_.Print("2. dos");
  canvas_.Print("");  // an empty line still moves down
  EXPECT_DOUBLE_EQ(canvas_.CurrentY(), 1000 + 3 * canvas_.TextHeight());

  ASSERT_EQ(canvas_.Pages().size(), 1u);
  Font bold = Courier(8);
  bold.bold = true;
  const std::vector<TextItem> expected{{400, 1000, "1. uno", bold},
                                       {500, 1000 + canvas_.TextHeight(), "2. dos", Courier(8)}};
  EXPECT_EQ(canvas_.Texts(0), expected);
}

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

TEST_F(CanvasTest, PageBreaksAlwaysEndAPage) {
  canvas_.NewPage();
  canvas_.NewPage();
  canvas_.Print("tercera");
  canvas_.EndDoc();
  ASSERT_EQ(canvas_.Pages().size(), 3u);
  EXPECT_TRUE(canvas_.Pages()[0].items.empty());
  EXPECT_EQ(canvas_.Texts(2).size(), 1u);
}

TEST_F(CanvasTest, EndingAnEmptyDocumentSendsNothing) {
  canvas_.EndDoc();
  EXPECT_TRUE(canvas_.Pages().empty());
  EXPECT_EQ(canvas_.EndedDocuments(), 0);
}

TEST_F(CanvasTest, OutputAfterTheEndStartsAnotherDocument) {
  canvas_.PrintAt(0, 0, "uno");
  canvas_.EndDoc();
  canvas_.PrintAt(0, 0, "otro");
  EXPECT_FALSE(canvas_.Ended());
  canvas_.EndDoc();
  EXPECT_EQ(canvas_.Pages().size(), 2u);
  EXPECT_EQ(canvas_.EndedDocuments(), 2);
}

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

TEST_F(CanvasTest, InvalidSizesAreRefusedAndLeaveTheSetting) {
  EXPECT_EQ(rt::ErrorNumber([&] { canvas_.SetFontSize(0); }), 380);
  EXPECT_EQ(rt::ErrorNumber([&] { canvas_.SetFontSize(-2); }), 380);
  EXPECT_EQ(rt::ErrorNumber([&] { canvas_.SetDrawWidth(0); }), 380);
  EXPECT_DOUBLE_EQ(canvas_.FontSize(), 8);
  EXPECT_EQ(canvas_.DrawWidth(), 1);
}

}  // namespace
}  // namespace zev::printer
