#pragma once
// The page canvas the system prints on, with the printer object's model: positions in twips
// (1/1440 inch) from the page's top-left corner, a current font, a current point, lines with
// a pen width, pages and orientation.
//
// The state and its rules live here, once, so that every canvas (recording, PDF, printer,
// preview) moves the current point and breaks pages identically; a concrete canvas only
// draws what it is told.
//
// Text metrics are fixed rather than asked of a font, so that a recording and a real page
// agree to the twip:
// - "Courier New" (any letter case) is fixed pitch, 0.6 em a character;
// - any other font counts as a proportional face with an average of 0.5 em a character;
// - every font's line is kLineHeight em high: Courier New's ascent plus descent
//   (2320/2048 em), which its metric twin Liberation Mono shares, so a printed line fills
//   its cell exactly.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zev::printer {

inline constexpr double kTwipsPerPoint = 20;
inline constexpr double kLineHeight = 2320.0 / 2048.0;  // em
inline constexpr double kFixedPitch = 0.6;              // em a character, Courier New
inline constexpr double kAverageWidth = 0.5;            // em a character, any other font
// A pen pixel is a pixel of a 96-dpi screen on every device, so lines look the same on
// the preview and on paper.
inline constexpr double kTwipsPerPixel = 15;

// A4 in twips.
inline constexpr double kA4Width = 11906;
inline constexpr double kA4Height = 16838;

inline constexpr std::uint32_t kWhite = 0xFFFFFF;

enum class Orientation { Portrait, Landscape };

struct Font {
  std::string name = "Courier New";
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Whether `name` is the fixed-pitch face the printed pages are laid out for.
bool IsFixedPitch(std::string_view fontName);
// Width and height in twips of `text` (counted by character) in `font`.
double TextWidth(const Font& font, std::string_view text);
double TextHeight(const Font& font);

class Canvas {
 public:
  virtual ~Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  const Font& CurrentFont() const { return font_; }
  const std::string& FontName() const { return font_.name; }
  double FontSize() const { return font_.size; }
  bool FontBold() const { return font_.bold; }
  bool FontItalic() const { return font_.italic; }
  bool FontUnderline() const { return font_.underline; }
  void SetFontName(std::string_view name) { font_.name = name; }
  // A size of zero or less is error 380, as the printer object has it.
  void SetFontSize(double points);
  void SetFontBold(bool on) { font_.bold = on; }
  void SetFontItalic(bool on) { font_.italic = on; }
  void SetFontUnderline(bool on) { font_.underline = on; }

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double x) { x_ = x; }
  void SetCurrentY(double y) { y_ = y; }

  int DrawWidth() const { return drawWidth_; }
  // Pixels; below 1 is error 380.
  void SetDrawWidth(int pixels);

  // The orientation and colour of the pages that start after they are set; the page being
  // drawn keeps its own.
  Orientation GetOrientation() const { return orientation_; }
  void SetOrientation(Orientation o) { orientation_ = o; }
  std::uint32_t PageColor() const { return pageColor_; }
  void SetPageColor(std::uint32_t rgb) { pageColor_ = rgb & 0xFFFFFF; }

  // The name of the documents that start after it is set: what the print queue shows, or
  // the path a document saved as a file is named after.
  const std::string& DocumentName() const { return documentName_; }
  void SetDocumentName(std::string name) { documentName_ = std::move(name); }

  // A4 in the orientation set.
  double PageWidth() const;
  double PageHeight() const;

  double TextWidth(std::string_view text) const { return printer::TextWidth(font_, text); }
  double TextHeight() const { return printer::TextHeight(font_); }

  // Draws the text with its top-left corner at the current point, then moves to the start
  // of the next line: CurrentX 0, CurrentY one text height lower.
  void Print(std::string_view text);
  void PrintAt(double x, double y, std::string_view text);
  // Leaves the current point at (x2, y2).
  void Line(double x1, double y1, double x2, double y2);
  // Four lines, not filled: left, right, top, bottom side.
  void Box(double x1, double y1, double x2, double y2);
  // Ends the page (a page with nothing on it yet included); the next one starts with the
  // next output, so NewPage followed by EndDoc adds no blank page. The current point goes
  // back to the corner.
  void NewPage();
  // Ends the document; output after it starts another one, even when the device failed to
  // end this one (its error is thrown).
  void EndDoc();
  // Abandons the open document: nothing drawn on it is printed. The canvas is left as after
  // EndDoc; with no document open it does nothing.
  void KillDoc();

 protected:
  Canvas() = default;

  // `first` tells the document's first page from the next ones.
  virtual void StartPage(bool first, Orientation orientation, std::uint32_t color) = 0;
  virtual void DrawText(double x, double y, std::string_view text, const Font& font) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2, int width) = 0;
  // Called only for a document that has a page: it ends, or it is dropped with nothing of it
  // printed.
  virtual void FinishDocument() = 0;
  virtual void AbandonDocument() = 0;

  // The name the open document began with (a later SetDocumentName names the next one).
  const std::string& OpenDocumentName() const { return openName_; }

 private:
  void EnsurePage();
  void Close();

  Font font_;
  double x_ = 0;
  double y_ = 0;
  int drawWidth_ = 1;
  Orientation orientation_ = Orientation::Portrait;
  std::uint32_t pageColor_ = kWhite;
  std::string documentName_;
  std::string openName_;
  bool started_ = false;  // the document has a page
  bool pageOpen_ = false;
};

}  // namespace zev::printer
