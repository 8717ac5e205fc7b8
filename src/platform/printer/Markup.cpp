/*
 * Composes, reads and draws the report's positioned mark-up. TextLine and BoxLine write lines that
 * ReadLine reads back into a Command. ReadLine splits off the first token with FirstToken, matches
 * it against the settings table, and otherwise reads bar-ended fields with Fields. Draw puts one
 * Command on a Canvas. Preview and Print read every line in order and draw the drawable ones:
 * Preview maps sheets to pages through PreviewPlacer, while Print follows page breaks and
 * orientation and ends the document.
 */
#include "platform/printer/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "runtime/Errors.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::printer::markup {

namespace {

// The most blanks RightAlign puts in front, whatever the width.
constexpr int kMaxPadding = 80;
// The vertical text's character pitch.
constexpr int kVerticalStep = 190;
// Used only for pPos texts whose size field is 0; vertical texts get no default, so their size 0
// leaves the canvas's size as it is.
constexpr int kDefaultSize = 8;
constexpr std::string_view kFace = "Courier New";

struct SettingTag {
  std::string_view open;
  std::string_view close;
  Op op;  // Op::None: a setting the positioned form does not act on
};
// ReadLine matches a line's first token against these opening tags, and IsSettingOrSwitch checks
// all five.
constexpr std::array<SettingTag, 5> kSettings{{
    {"<!font!>", "<!/font!>", Op::Font},
    {"<!fontsize!>", "<!/fontsize!>", Op::None},
    {"<!nHojas!>", "<!/nHojas!>", Op::PageTotal},
    {"<!Color!>", "<!/Color!>", Op::Color},
    {"<!Orientacion!>", "<!/Orientacion!>", Op::Orientation},
}};
// Only IsSettingOrSwitch recognises these, and only as a whole line; ReadLine gives them Op::None.
constexpr std::array<std::string_view, 7> kSwitches{
    "<!bold!>", "<!/bold!>", "<!underline!>", "<!/underline!>", "<!italic!>", "<!/italic!>", "<!np!>"};

[[noreturn]] void Malformed(int number = kMalformedLine) {
  throw rt::RuntimeError(number, "Línea del reporte mal formada");
}

// Where the first token ends: at a bar (left out), or once it ends with "!>" or "aHoja".
// npos when none occurs.
struct Token {
  std::string_view text;
  std::size_t next = std::string_view::npos;  // where the fields start
};
// "pPos|1|2|..." gives "pPos" with fields from 5; "<!font!>Arial<!/font!>" gives "<!font!>" with
// its value from 8; "pNuevaHoja" gives the whole line with next equal to its size, so the rest is
// empty.
Token FirstToken(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '|') return {line.substr(0, i), i + 1};
    const std::string_view sofar = line.substr(0, i + 1);
    if (sofar.ends_with("!>") || sofar.ends_with("aHoja")) return {sofar, i + 1};
  }
  return {};
}

// Reads the fields of a command one by one, each up to its bar.
class Fields {
 public:
  Fields(std::string_view line, std::size_t at) : line_(line), at_(at) {}
  // Every field, the last included, must end in a bar; otherwise the line is malformed.
  std::string_view Next() {
    const std::size_t bar = line_.find('|', at_);
    if (bar == std::string_view::npos) Malformed();
    const std::string_view field = line_.substr(at_, bar - at_);
    at_ = bar + 1;
    return field;
  }
  // "12" takes the from_chars path; " 12", "+12" or "1.5" fail it and go through Val; either way
  // CInt enforces the 16-bit range.
  std::int16_t Number() {
    const std::string_view field = Next();
    // Written fields are plain whole numbers; reading them directly gives what Val gives.
    long long whole = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), whole);
    if (ec == std::errc() && end == field.data() + field.size() && !field.empty())
      return rt::CInt(static_cast<double>(whole));
    return rt::CInt(rt::Val(field));
  }
  // Blanks are trimmed and case is ignored, so " true " is accepted; any other word is error 13.
  bool Bold() {
    const std::string word = rt::Trim(Next());
    if (rt::SameText(word, "TRUE")) return true;
    if (rt::SameText(word, "FALSE")) return false;
    Malformed(kBadBold);
  }

 private:
  std::string_view line_;
  std::size_t at_;
};

// The value runs up to the first closing tag; without one the line is malformed.
std::string SettingValue(std::string_view rest, std::string_view close) {
  const std::size_t end = rest.find(close);
  if (end == std::string_view::npos) Malformed();
  return std::string(rest.substr(0, end));
}

// The field order matches what TextLine writes: x, y, text, bold, size, sheet.
void ReadText(Fields& f, Command& c) {
  c.x = f.Number();
  c.y = f.Number();
  c.text = std::string(f.Next());
  c.bold = f.Bold();
  c.size = f.Number();
  c.sheet = f.Number();
}

void ReadBox(Fields& f, Command& c) {
  c.x = f.Number();
  c.y = f.Number();
  c.x2 = f.Number();
  c.y2 = f.Number();
  c.sheet = f.Number();
}

// A size of 0 or below skips SetFontSize, so the canvas keeps its current size.
void UseFace(const Command& c, Canvas& canvas, std::int16_t size) {
  canvas.SetFontName(kFace);
  canvas.SetFontBold(c.bold);
  if (size > 0) canvas.SetFontSize(size);
}

}  // namespace

// ---- composing -------------------------------------------------------------------------

std::string FieldText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // "a\r\nb" becomes "a b": the CR is skipped, and the LF then yields the single blank.
    if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // one break, one blank
    out += (ch == '|' || ch == '\r' || ch == '\n') ? ' ' : ch;
  }
  return out;
}

std::string TextLine(int x, int y, std::string_view text, bool bold, int size, int sheet) {
  return "pPos|" + std::to_string(x) + "|" + std::to_string(y) + "|" + FieldText(text) +
         (bold ? "|True|" : "|False|") + std::to_string(size) + "|" + std::to_string(sheet) + "|";
}

std::string BoxLine(int x1, int y1, int x2, int y2, int sheet) {
  return "pCuadro|" + std::to_string(x1) + "|" + std::to_string(y1) + "|" + std::to_string(x2) + "|" +
         std::to_string(y2) + "|" + std::to_string(sheet) + "|";
}

// The first setting whose tags frame the line decides the answer; later settings are not tried.
bool IsSettingOrSwitch(std::string_view line) {
  for (const auto s : kSwitches)
    if (line == s) return true;
  for (const auto& s : kSettings) {
    if (!line.starts_with(s.open) || !line.ends_with(s.close)) continue;
    // This guards against the substr length underflowing when the line is shorter than both tags
    // together.
    if (line.size() < s.open.size() + s.close.size()) continue;
    const std::string_view value = line.substr(s.open.size(), line.size() - s.open.size() - s.close.size());
    // "<!Orientacion!>V<!/Orientacion!>" gives the value "V", so true; a value with a nested "<!",
    // a bar or a line break gives false.
    return value.find("<!") == std::string_view::npos && value.find_first_of("|\r\n") == std::string_view::npos;
  }
  return false;
}

// Len counts characters: "42" at width 6 gets 4 blanks; "x" at width 200 gets only 80.
std::string RightAlign(std::string_view text, int width) {
  const long length = static_cast<long>(rt::Len(text));
  if (length >= width) return std::string(text);
  const long blanks = std::min<long>(width - length, kMaxPadding);
  return rt::Space(blanks) + std::string(text);
}

// ---- reading ---------------------------------------------------------------------------

Command ReadLine(std::string_view line) {
  const Token token = FirstToken(line);
  if (token.next == std::string_view::npos) Malformed();
  const std::string word = rt::Trim(token.text);
  const std::string_view rest = line.substr(token.next);
  Command c;
  for (const auto& s : kSettings) {
    // fontsize, whose op is None, falls through, matches none of the field commands below, and so
    // stays Op::None.
    if (word != s.open || s.op == Op::None) continue;
    c.op = s.op;
    c.value = SettingValue(rest, s.close);
    // The value loses its last character before trimming, e.g. "&H00FF&" becomes "&H00FF"; an
    // empty value stays empty.
    if (s.op == Op::Color) c.value = rt::Trim(c.value.substr(0, c.value.empty() ? 0 : c.value.size() - 1));
    if (s.op == Op::Orientation) c.value = rt::Trim(c.value);
    return c;
  }
  // The fields begin just past the first token's bar.
  Fields fields(line, token.next);
  if (word == "pPos" || word == "pPosVerti") {
    c.op = word == "pPos" ? Op::Text : Op::VerticalText;
    ReadText(fields, c);
  } else if (word == "pCuadro") {
    c.op = Op::Box;
    ReadBox(fields, c);
  } else if (word == kPageBreak) {
    c.op = Op::PageBreak;
  }
  return c;
}

std::uint32_t ColorValue(std::string_view value) {
  // The value passes through 64 bits so that negatives wrap: -2147483643 becomes 0x80000005.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(rt::Val(value)));
}

// "<!fontsize!>10<!/fontsize!>" gives tag "<!fontsize!>" and value "10". Text before the "<!" is
// ignored. Without a closing tag the value is the rest of the line, and a tag with no "!>" takes
// the whole rest of the line.
TextFormLine ReadTextFormLine(std::string_view line) {
  TextFormLine out;
  const std::size_t open = line.find("<!");
  if (open == std::string_view::npos) {
    out.isText = true;
    out.text = std::string(line);
    return out;
  }
  const std::size_t close = line.find("!>", open + 2);
  const std::size_t tagEnd = close == std::string_view::npos ? line.size() : close + 2;
  out.tag = std::string(line.substr(open, tagEnd - open));
  // The closing tag is the opening one with "/" put after "<!".
  const std::string closing = "<!/" + out.tag.substr(2);
  const std::string_view rest = line.substr(tagEnd);
  out.value = std::string(rest.substr(0, rest.find(closing)));
  return out;
}

// ---- placing ---------------------------------------------------------------------------

void Draw(const Command& c, Canvas& canvas) {
  switch (c.op) {
    case Op::Text:
      // A text that cannot be drawn is left out; the report goes on.
      try {
        // A size field of 0 means kDefaultSize, 8.
        UseFace(c, canvas, c.size == 0 ? kDefaultSize : c.size);
        canvas.PrintAt(c.x, c.y, c.text);
      } catch (const rt::RuntimeError&) {
      }
      break;
    case Op::VerticalText: {
      // Unlike Op::Text, errors here propagate to the caller.
      UseFace(c, canvas, c.size);
      const long length = static_cast<long>(rt::Len(c.text));
      // Mid counts from 1, so "AB" at y 100 puts A at 100 and B at 290.
      for (long i = 1; i <= length; ++i) canvas.PrintAt(c.x, c.y + kVerticalStep * (i - 1), rt::Mid(c.text, i, 1));
      break;
    }
    case Op::Box:
      canvas.SetDrawWidth(1);
      canvas.Box(c.x, c.y, c.x2, c.y2);
      break;
    default: break;
  }
}

namespace {

bool Drawable(Op op) { return op == Op::Text || op == Op::Box || op == Op::VerticalText; }

// The page a sheet goes on, making it when the sheet is new; nullopt when the range leaves
// the sheet out.
class PreviewPlacer {
 public:
  PreviewPlacer(PageSet& pages, std::optional<PageRange> range) : pages_(pages), range_(range) {}

  // Sheets count from 0 and range pages from 1, hence the +1. With range 3..4: sheet 2 stays on
  // page 0 and sets current_ to 2; sheet 3 then makes page 1. Without a range, the sheet number is
  // the page index.
  std::optional<int> PageFor(int sheet) {
    if (!range_) {
      if (sheet > 0 && sheet > current_) {
        pages_.CreatePage(sheet);
        current_ = sheet;
      }
      return sheet;
    }
    if (!range_->Holds(sheet + 1)) return std::nullopt;
    if (sheet > current_) {
      // The range's first page goes on page 0, which exists already.
      if (!(range_->first >= 2 && current_ == 0)) pages_.CreatePage(pages_.PageCount());
      current_ = sheet;
    }
    // A sheet at or below current_ lands on the newest page.
    return pages_.PageCount() - 1;
  }

 private:
  PageSet& pages_;
  std::optional<PageRange> range_;
  // The highest sheet placed so far.
  int current_ = 0;
};

}  // namespace

// Only colour settings and drawable commands act here; a colour equal to the pages' current one is
// not set again.
void Preview(std::span<const std::string> lines, PageSet& pages, std::optional<PageRange> range) {
  PreviewPlacer placer(pages, range);
  for (const auto& line : lines) {
    const Command c = ReadLine(line);
    if (c.op == Op::Color) {
      const std::uint32_t color = ColorValue(c.value);
      if (color != pages.Color()) pages.SetColor(color);
    } else if (Drawable(c.op)) {
      if (const auto page = placer.PageFor(c.sheet)) Draw(c, pages.Page(*page));
    }
  }
}

void Print(std::span<const std::string> lines, Canvas& printer, std::optional<PageRange> range) {
  // Page breaks are judged by the sheet of the last drawable command: with range 2..3, a break
  // after sheet 0's drawings checks Holds(1), which fails, so no page is started.
  int lastSheet = 0;
  for (const auto& line : lines) {
    const Command c = ReadLine(line);
    if (c.op == Op::Orientation) {
      printer.SetOrientation(c.value == "V" ? Orientation::Portrait : Orientation::Landscape);
    } else if (c.op == Op::PageBreak) {
      if (!range || range->Holds(lastSheet + 1)) printer.NewPage();
    } else if (Drawable(c.op)) {
      lastSheet = c.sheet;
      if (!range || range->Holds(c.sheet + 1)) Draw(c, printer);
    }
  }
  // Reached only when no line threw; an error skips EndDoc.
  printer.EndDoc();
  // The printer is put back in portrait whatever the report set.
  printer.SetOrientation(Orientation::Portrait);
}

}  // namespace zev::printer::markup
