#pragma once
// The family's report mark-up: spool files written line by line without drawing, drawn
// later on the screen or on paper. Both programs write it and the preview reads it, so the
// composing, the reading and the placing on a canvas live here once.
//
// The positioned form holds settings ("<!font!>Courier New<!/font!>"), switches ("<!bold!>"),
// positioned texts ("pPos|x|y|text|True|size|sheet|"), vertical texts ("pPosVerti|..."),
// rectangles ("pCuadro|x1|y1|x2|y2|sheet|") and page breaks ("pNuevaHoja"). Positions are
// twips from the page's corner; sheets count pages from 0. The text form holds the same
// settings and switches among plain lines of text.
//
// Errors: a malformed line of the positioned form is error 5 (13 for a bold field that is
// neither True nor False); a number past the 16-bit range is error 6.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/printer/Canvas.h"

namespace zev::printer::markup {

inline constexpr std::string_view kPageBreak = "pNuevaHoja";
inline constexpr int kMalformedLine = 5;
inline constexpr int kBadBold = 13;

// ---- composing -----------------------------------------------------------------------

// A text as a field: "|" and line breaks would end the field or the line, so each becomes
// a blank.
std::string FieldText(std::string_view text);
// "pPos|x|y|text|True|size|sheet|", the text made a field.
std::string TextLine(int x, int y, std::string_view text, bool bold, int size, int sheet);
// "pCuadro|x1|y1|x2|y2|sheet|".
std::string BoxLine(int x1, int y1, int x2, int y2, int sheet);
// Whether `line` is exactly one setting ("<!Orientacion!>V<!/Orientacion!>") or one switch
// ("<!bold!>") of the mark-up.
bool IsSettingOrSwitch(std::string_view line);
// `text` with blanks in front up to `width` characters, at most 80 of them; a text of
// `width` characters or more comes back as it is.
std::string RightAlign(std::string_view text, int width);

// ---- reading the positioned form -----------------------------------------------------

enum class Op { None, Font, PageTotal, Color, Orientation, Text, Box, VerticalText, PageBreak };

struct Command {
  Op op = Op::None;
  std::string value;  // a setting's value
  std::int16_t x = 0, y = 0, x2 = 0, y2 = 0;
  std::string text;  // as written, blanks included
  bool bold = false;
  std::int16_t size = 0;  // as written: 0 for an empty field
  std::int16_t sheet = 0;
  bool operator==(const Command&) const = default;
};

// One line read. Switches and settings or commands the reader does not act on give Op::None.
Command ReadLine(std::string_view line);

// A colour setting's value ("&H00FFFFC0") as the platform's colour number (&H00BBGGRR or a
// system colour &H800000xx).
std::uint32_t ColorValue(std::string_view value);

// ---- reading the text form -----------------------------------------------------------

struct TextFormLine {
  bool isText = false;  // a line to print, `text`
  std::string text;
  std::string tag;    // otherwise the tag it runs: "<!bold!>", "<!fontsize!>" ...
  std::string value;  // and a setting's value
};
TextFormLine ReadTextFormLine(std::string_view line);

// ---- placing on a canvas -------------------------------------------------------------

// Pages counted from 1, both ends included.
struct PageRange {
  int first = 1;
  int last = 1;
  bool Holds(int page) const { return page >= first && page <= last; }
};

// Draws one command on a canvas: texts in Courier New, boxes as four lines of pen width 1.
// A text's size below 1 leaves the canvas's size as it is.
void Draw(const Command& c, Canvas& canvas);

// The preview's pages: page 0 exists from the start; further pages are made on demand and
// take page 0's colour.
class PageSet {
 public:
  virtual ~PageSet() = default;
  virtual int PageCount() const = 0;
  // Makes page `index`; what is drawn on it later goes there.
  virtual void CreatePage(int index) = 0;
  // Error 340 for a page not made.
  virtual Canvas& Page(int index) = 0;
  virtual std::uint32_t Color() const = 0;
  virtual void SetColor(std::uint32_t color) = 0;
};

// Places the lines on pages, a page per sheet; with a range, only its pages, on pages 0, 1,
// 2 ... Page breaks and orientation are the printer's. A malformed line stops the placing
// with its error, what was drawn before it staying drawn.
void Preview(std::span<const std::string> lines, PageSet& pages, std::optional<PageRange> range);

// Prints the lines as one document: page breaks and orientations, only the pages of a
// range. The printer is left in portrait. On an error the document is left open for the
// caller to abandon.
void Print(std::span<const std::string> lines, Canvas& printer, std::optional<PageRange> range);

}  // namespace zev::printer::markup
