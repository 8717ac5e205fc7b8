/*
 * Checks the markup format for printed forms. Positioned lines are bar-separated fields ("pPos",
 * "pPosVerti", "pCuadro") or "pNuevaHoja", and settings are tags written "<!name!>value<!/name!>".
 * TextLine and BoxLine write lines, ReadLine reads one into a Command or raises an error, and
 * numeric fields follow rt::Val then rt::CInt. Preview places the sheets on the pages of a
 * PageSet, one canvas per page. Print sends them to one canvas as a single document, both within
 * an optional page range.
 */
#include "platform/printer/Markup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/printer/RecordingCanvas.h"
#include "runtime/Errors.h"
#include "runtime/Numbers.h"

namespace zev::printer::markup {
namespace {

TEST(MarkupCompose, LinesAreTheFieldsBetweenBars) {
  // Each field is followed by a bar, including the last, and bold is written True or False.
  EXPECT_EQ(TextLine(300, 350, "KOVAR", true, 16, 0), "pPos|300|350|KOVAR|True|16|0|");
  EXPECT_EQ(TextLine(300, 350, "KOVAR", false, 16, 0), "pPos|300|350|KOVAR|False|16|0|");
  EXPECT_EQ(TextLine(10, 20, "", false, 8, 2), "pPos|10|20||False|8|2|");
  EXPECT_EQ(BoxLine(150, 300, 6000, 840, 1), "pCuadro|150|300|6000|840|1|");
  // A bar or a line break would end the field: each becomes one blank.
  EXPECT_EQ(TextLine(1, 2, "ACME|SA", false, 8, 0), "pPos|1|2|ACME SA|False|8|0|");
  // A CR LF pair becomes one blank, not two.
  EXPECT_EQ(FieldText("a\r\nb\nc\rd"), "a b c d");
}

// A line counts only if it is a whole known tag pair with a value or a lone known switch. Trailing
// text, a missing closing tag, a bar inside the value or an unknown tag make it false.
TEST(MarkupCompose, OnlyWholeSettingsAndSwitchesCount) {
  const std::map<std::string, bool> cases{
      {"<!Orientacion!>V<!/Orientacion!>", true},
      {"<!font!>Courier New<!/font!>", true},
      {"<!nHojas!>12<!/nHojas!>", true},
      {"<!Color!>&H00FFFFC0&<!/Color!>", true},
      {"<!fontsize!>8<!/fontsize!>", true},
      {"<!bold!>", true},
      {"<!/italic!>", true},
      {"<!np!>", true},
      {"<!bold!> y algo más", false},
      {"<!Orientacion!>V", false},
      {"<!font!>a<!/font!>pNuevaHoja", false},
      {"<!font!>a|b<!/font!>", false},
      {"<!algo!>", false},
      {"pNuevaHoja", false},
      {"<!", false},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(IsSettingOrSwitch(line), expected) << line;
}

// Padding is on the left up to the width, counted in characters. Text already as long or longer is
// kept unchanged, and no more than 80 blanks are added: width 100 with empty text gives 80.
TEST(MarkupCompose, RightAlignPadsUpToEightyBlanks) {
  EXPECT_EQ(RightAlign("ab", 5), "   ab");
  EXPECT_EQ(RightAlign("abcdef", 5), "abcdef");
  EXPECT_EQ(RightAlign("abcde", 5), "abcde");
  EXPECT_EQ(RightAlign("", 100), std::string(80, ' '));
  EXPECT_EQ(RightAlign("ñú", 4), "  ñú");  // characters, not bytes
}

// A Text command, with each number narrowed to the 16-bit fields Command uses.
Command Text(int x, int y, std::string text, bool bold, int size, int sheet) {
  Command c;
  c.op = Op::Text;
  c.x = static_cast<std::int16_t>(x);
  c.y = static_cast<std::int16_t>(y);
  c.text = std::move(text);
  c.bold = bold;
  c.size = static_cast<std::int16_t>(size);
  c.sheet = static_cast<std::int16_t>(sheet);
  return c;
}

// The text field keeps its blanks. The bold field is trimmed and read in any case, empty numbers
// read 0, and "12.6" and "2abc" read 13 and 2 as Val then CInt would. Tag values are trimmed, and
// Color drops the closing "&". Lines that are skipped give a default Command.
TEST(MarkupRead, LinesBecomeCommands) {
  struct Case {
    const char* line;
    Command expected;
  };
  Command box;
  box.op = Op::Box;
  box.x = 150, box.y = 300, box.x2 = 6000, box.y2 = 840, box.sheet = 1;
  Command vertical = Text(5, 6, "AB", false, 0, 0);
  vertical.op = Op::VerticalText;
  const auto setting = [](Op op, std::string value) {
    Command c;
    c.op = op;
    c.value = std::move(value);
    return c;
  };
  const Case cases[] = {
      {"pPos|300|350|KOVAR|True|16|0|", Text(300, 350, "KOVAR", true, 16, 0)},
      {"pPos|1|2|  dos blancos |false|8|3|", Text(1, 2, "  dos blancos ", false, 8, 3)},
      {"pPos|1|2|x| TRUE |||", Text(1, 2, "x", true, 0, 0)},  // empty numbers read 0
      {"pPos|12.6|2abc|x|False|9|0|", Text(13, 2, "x", false, 9, 0)},
      {"pCuadro|150|300|6000|840|1|", box},
      {"pPosVerti|5|6|AB|False|0|0|", vertical},
      {"pNuevaHoja", setting(Op::PageBreak, "")},
      {"  pNuevaHoja", setting(Op::PageBreak, "")},
      {"<!font!>Courier New<!/font!>", setting(Op::Font, "Courier New")},
      {"<!nHojas!>12<!/nHojas!>", setting(Op::PageTotal, "12")},
      {"<!Color!>&H00FFFFC0&<!/Color!>", setting(Op::Color, "&H00FFFFC0")},
      {"<!Orientacion!> H <!/Orientacion!>", setting(Op::Orientation, "H")},
      // Skipped: switches, settings the positioned form ignores, unknown tags and words.
      {"<!bold!>", Command{}},
      {"<!/bold!>", Command{}},
      {"<!fontsize!>8<!/fontsize!>", Command{}},
      {"<!fontsize!>8", Command{}},
      {"<!otra!>cosa", Command{}},
      {"pOtro|1|2|", Command{}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadLine(c.line), c.expected) << c.line;
}

// Each line must throw, with the error number telling whether the form of the line, the bold word
// or the number range was wrong; 99999 does not fit a 16-bit field.
TEST(MarkupRead, MalformedLinesStopTheReading) {
  struct Case {
    const char* line;
    int number;
  };
  const Case cases[] = {
      {"", kMalformedLine},
      {"texto suelto", kMalformedLine},
      {"<!font!>Courier New", kMalformedLine},
      {"<!Orientacion!>H", kMalformedLine},
      {"pPos|300|350|KOVAR|True|16|0", kMalformedLine},  // the last bar missing
      {"pCuadro|1|2|3|4|", kMalformedLine},
      {"pPos|300|350|KOVAR|Si|16|0|", kBadBold},
      {"pPos|300|99999|KOVAR|True|16|0|", rt::err::Overflow},
  };
  for (const auto& c : cases) {
    try {
      // If ReadLine returns, the line was accepted when it should have been refused.
      ReadLine(c.line);
      ADD_FAILURE() << "read: " << c.line;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.line;
    }
  }
}

// A number read, or the error number it stopped with.
struct Outcome {
  // The value read, or 0 when an error stopped the reading.
  int value = 0;
  // The runtime error number, or 0 on success.
  int error = 0;
};
// Runs `read` and turns a thrown RuntimeError into its number, so a result and an error can be
// compared alike.
template <typename Read>
Outcome OutcomeOf(Read read) {
  try {
    return {read(), 0};
  } catch (const rt::RuntimeError& e) {
    return {0, e.Number()};
  }
}

// A number field is the field's Val converted by CInt, whether or not it is plain digits.
TEST(MarkupRead, NumberFieldsAreValThenCInt) {
  // Fields around the 16-bit limits, halves, blanks, signs, an exponent, hex, trailing letters and
  // very long digit strings. The test checks only that ReadLine agrees with Val then CInt,
  // whatever that gives.
  const std::string_view fields[] = {
      "0",      "-0",     "7",      "007",         "32767",  "32768",  "-32768",   "-32769",
      "300.5",  "301.5",  "-2.5",   " 300",        "3 00",   "+300",   "-",        "1e3",
      "&H10",   "12abc",  "65536",  "99999999999999999999", "-99999999999999999999",
      "9223372036854775807", "9223372036854775808", "0000000000000000000000012",
  };
  for (const auto field : fields) {
    // The field is placed as x of a box line, with the other fields 0.
    const std::string line = "pCuadro|" + std::string(field) + "|0|0|0|0|";
    const Outcome read = OutcomeOf([&] { return int{ReadLine(line).x}; });
    const Outcome byVal = OutcomeOf([&] { return int{rt::CInt(rt::Val(field))}; });
    EXPECT_EQ(read.value, byVal.value) << field;
    EXPECT_EQ(read.error, byVal.error) << field;
  }
}

TEST(MarkupRead, ColorValuesAreThePlatformNumbers) {
  // Colours are &H hexadecimal read as unsigned 32-bit values, the high bit included.
  EXPECT_EQ(ColorValue("&H00FFFFC0"), 0xFFFFC0u);
  EXPECT_EQ(ColorValue("&H80000005"), 0x80000005u);
}

TEST(MarkupRead, TextFormLinesPrintOrRunTheirTag) {
  // A line without a tag is printed text, leading blanks kept. A line with a tag yields that tag
  // and, for a setting, its value.
  const auto text = ReadTextFormLine("  RUC 20100000001");
  EXPECT_TRUE(text.isText);
  EXPECT_EQ(text.text, "  RUC 20100000001");
  const auto bold = ReadTextFormLine("algo <!bold!> y más");
  EXPECT_FALSE(bold.isText);
  EXPECT_EQ(bold.tag, "<!bold!>");
  const auto size = ReadTextFormLine("<!fontsize!>8<!/fontsize!> resto");
  EXPECT_EQ(size.tag, "<!fontsize!>");
  EXPECT_EQ(size.value, "8");
}

// Pages kept on recording canvases, as the preview keeps them on its pictures.
class RecordedPages final : public PageSet {
 public:
  // Page 0 exists from the start; later pages come only from CreatePage.
  RecordedPages() { pages_[0] = std::make_unique<RecordingCanvas>(); }
  int PageCount() const override { return static_cast<int>(pages_.size()); }
  void CreatePage(int index) override { pages_[index] = std::make_unique<RecordingCanvas>(); }
  Canvas& Page(int index) override {
    const auto found = pages_.find(index);
    // Asking for a page that was never created raises runtime error 340.
    if (found == pages_.end()) throw rt::RuntimeError(340);
    return *found->second;
  }
  std::uint32_t Color() const override { return color_; }
  void SetColor(std::uint32_t color) override {
    color_ = color;
    // Counts calls, so a test can tell whether Preview changed the colour at all.
    ++colorChanges;
  }
  std::vector<TextItem> Texts(int index) const {
    auto& canvas = *pages_.at(index);
    // A canvas with nothing drawn has no recorded page, so it reads as no texts.
    return canvas.Pages().empty() ? std::vector<TextItem>{} : canvas.Texts(0);
  }
  int colorChanges = 0;

 private:
  std::map<int, std::unique_ptr<RecordingCanvas>> pages_;
  // Starts at the same colour the first colour test sends, so that call changes nothing.
  std::uint32_t color_ = 0xFFFFC0;
};

// Sheet s holds the text "Pagina s+1"; one page break between sheets.
std::vector<std::string> Sheets(int count) {
  // The font tag comes first, then for each sheet a break (except before the first), a text and a
  // box. That puts sheet s's break at index 3s and its text at 3s + 1.
  std::vector<std::string> lines{"<!font!>Courier New<!/font!>"};
  for (int s = 0; s < count; ++s) {
    if (s > 0) lines.emplace_back("pNuevaHoja");
    lines.push_back(TextLine(100, 200, "Pagina " + std::to_string(s + 1), false, 8, s));
    lines.push_back(BoxLine(10, 20, 30, 40, s));
  }
  return lines;
}

// With no range, sheet i goes to page i. A range {a, b} places sheets a to b, counted from 1,
// starting on page 0, and an end past the last sheet stops at the last.
TEST(MarkupPlace, ThePreviewPutsEachSheetOrTheRangeOnItsPages) {
  struct Case {
    std::optional<PageRange> range;
    std::vector<std::string> texts;  // the text on page 0, 1, ...
  };
  const Case cases[] = {
      {std::nullopt, {"Pagina 1", "Pagina 2", "Pagina 3", "Pagina 4"}},
      {PageRange{1, 2}, {"Pagina 1", "Pagina 2"}},
      {PageRange{3, 4}, {"Pagina 3", "Pagina 4"}},
      {PageRange{4, 9}, {"Pagina 4"}},
  };
  for (const auto& c : cases) {
    RecordedPages pages;
    Preview(Sheets(4), pages, c.range);
    ASSERT_EQ(pages.PageCount(), static_cast<int>(c.texts.size()));
    for (int i = 0; i < pages.PageCount(); ++i) {
      // Boxes are lines, so each page should show exactly one text.
      const auto texts = pages.Texts(i);
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].text, c.texts[static_cast<std::size_t>(i)]);
    }
  }
}

// A size of 0 leaves the canvas size as it stands. A vertical text is drawn one character per
// item, each 190 lower than the one before: 1000, 1190, 1380.
TEST(MarkupPlace, TextsAreCourierInTheirSizeAndVerticalTextsGoDown) {
  RecordedPages pages;
  const std::vector<std::string> lines{
      "pPos|100|200|   sangrado|True|0|0|",
      "pPos|100|400|grande|False|16|0|",
      "pPosVerti|50|1000|ABC|False|0|0|",
  };
  Preview(lines, pages, std::nullopt);
  const auto texts = pages.Texts(0);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], (TextItem{100, 200, "   sangrado", Font{"Courier New", 8, true}}));
  EXPECT_EQ(texts[1], (TextItem{100, 400, "grande", Font{"Courier New", 16, false}}));
  // Size 0 stays 0 on a vertical text: the canvas keeps the size it had.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[2 + i].y, 1000 + 190 * i);
    EXPECT_EQ(texts[2 + i].text, std::string(1, "ABC"[i]));
    EXPECT_EQ(texts[2 + i].font.size, 16);
  }
}

TEST(MarkupPlace, AColourDifferentFromThePagesChangesThem) {
  RecordedPages pages;
  // The colour equals the pages' current one, so SetColor is not called.
  Preview(std::vector<std::string>{"<!Color!>&H00FFFFC0&<!/Color!>"}, pages, std::nullopt);
  EXPECT_EQ(pages.colorChanges, 0);
  Preview(std::vector<std::string>{"<!Color!>&H80000005&<!/Color!>"}, pages, std::nullopt);
  EXPECT_EQ(pages.colorChanges, 1);
  EXPECT_EQ(pages.Color(), 0x80000005u);
}

TEST(MarkupPlace, AMalformedLineKeepsWhatWasDrawn) {
  RecordedPages pages;
  auto lines = Sheets(3);
  // Index 4 is sheet 1's text, so the bad line comes right after the first break.
  lines.insert(lines.begin() + 4, "pPos|1|2|roto|");
  EXPECT_THROW(Preview(lines, pages, std::nullopt), rt::RuntimeError);
  // The throw leaves page 0 with its one text and no second page, although the break before the
  // bad line was read.
  ASSERT_EQ(pages.PageCount(), 1);
  EXPECT_EQ(pages.Texts(0).size(), 1u);
}

struct PrintedPage {
  Orientation orientation;
  std::string text;
  bool operator==(const PrintedPage&) const = default;
};

// The orientation and first text of each printed page, with "" for a page without text.
std::vector<PrintedPage> Printed(const RecordingCanvas& printer) {
  std::vector<PrintedPage> out;
  for (std::size_t i = 0; i < printer.Pages().size(); ++i) {
    const auto texts = printer.Texts(i);
    out.push_back({printer.Pages()[i].orientation, texts.empty() ? "" : texts[0].text});
  }
  return out;
}

// Print sends one document, skips sheets outside the range and still applies an orientation tag
// read before the range. A trailing break and the nHojas tag add no page. The canvas is left in
// portrait afterwards.
TEST(MarkupPlace, PrintingBreaksPagesTurnsThemAndKeepsToTheRange) {
  auto lines = Sheets(5);
  // Sheet 3 (page 4) on: landscape.
  lines.insert(lines.begin() + 1 + 3 * 3, "<!Orientacion!>H<!/Orientacion!>");
  lines.emplace_back("pNuevaHoja");
  lines.emplace_back("<!nHojas!>5<!/nHojas!>");
  constexpr auto P = Orientation::Portrait;
  constexpr auto L = Orientation::Landscape;
  struct Case {
    std::optional<PageRange> range;
    std::vector<PrintedPage> pages;
  };
  const Case cases[] = {
      {std::nullopt, {{P, "Pagina 1"}, {P, "Pagina 2"}, {P, "Pagina 3"}, {L, "Pagina 4"}, {L, "Pagina 5"}}},
      // The orientation is met even where its page lies outside the range.
      {PageRange{3, 5}, {{P, "Pagina 3"}, {L, "Pagina 4"}, {L, "Pagina 5"}}},
      {PageRange{2, 3}, {{P, "Pagina 2"}, {P, "Pagina 3"}}},
  };
  for (const auto& c : cases) {
    RecordingCanvas printer;
    Print(lines, printer, c.range);
    EXPECT_EQ(Printed(printer), c.pages);
    EXPECT_EQ(printer.EndedDocuments(), 1);
    EXPECT_EQ(printer.GetOrientation(), P);
  }
}

}  // namespace
}  // namespace zev::printer::markup
