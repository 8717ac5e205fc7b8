/*
 * Holds the printer-object state that every canvas shares, and turns calls into the device hooks.
 * Each output call runs EnsurePage first, which opens a page only when none is open, tells the
 * hook whether it is the document's first page, and fixes the name on that first page. NewPage
 * only marks the page closed, so the next output opens another. EndDoc and KillDoc reset the state
 * through Close before calling the device.
 */
#include "platform/printer/Canvas.h"

#include <algorithm>
#include <cctype>

#include "runtime/Errors.h"
#include "runtime/Text.h"

namespace zev::printer {

namespace {

constexpr int kInvalidPropertyValue = 380;

[[noreturn]] void InvalidValue() {
  throw rt::RuntimeError(kInvalidPropertyValue, "El valor de la propiedad no es válido");
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

bool IsFixedPitch(std::string_view fontName) { return SameLetters(fontName, "Courier New"); }

double TextWidth(const Font& font, std::string_view text) {
  const double em = IsFixedPitch(font.name) ? kFixedPitch : kAverageWidth;
  // Example: 3 characters of 10-point Courier New give 3 × 10 × 20 × 0.6 = 360 twips.
  return static_cast<double>(rt::Len(text)) * font.size * kTwipsPerPoint * em;
}

double TextHeight(const Font& font) { return font.size * kTwipsPerPoint * kLineHeight; }

void Canvas::SetFontSize(double points) {
  // Written as !(points > 0) so that NaN is refused as well.
  if (!(points > 0)) InvalidValue();
  font_.size = points;
}

void Canvas::SetDrawWidth(int pixels) {
  if (pixels < 1) InvalidValue();
  drawWidth_ = pixels;
}

double Canvas::PageWidth() const {
  return orientation_ == Orientation::Portrait ? kA4Width : kA4Height;
}

double Canvas::PageHeight() const {
  return orientation_ == Orientation::Portrait ? kA4Height : kA4Width;
}

void Canvas::EnsurePage() {
  if (pageOpen_) return;
  // Only the first page takes the name, so a rename in the middle of a document applies to the
  // next document.
  if (!started_) openName_ = documentName_;
  StartPage(!started_, orientation_, pageColor_);
  started_ = true;
  pageOpen_ = true;
}

void Canvas::Print(std::string_view text) {
  EnsurePage();
  if (!text.empty()) DrawText(x_, y_, text, font_);
  x_ = 0;
  y_ += TextHeight();
}

void Canvas::PrintAt(double x, double y, std::string_view text) {
  x_ = x;
  y_ = y;
  Print(text);
}

void Canvas::Line(double x1, double y1, double x2, double y2) {
  EnsurePage();
  DrawLine(x1, y1, x2, y2, drawWidth_);
  x_ = x2;
  y_ = y2;
}

void Canvas::Box(double x1, double y1, double x2, double y2) {
  // Each Line moves the current point, so after Box it rests at (x2, y2).
  Line(x1, y1, x1, y2);
  Line(x2, y1, x2, y2);
  Line(x1, y1, x2, y1);
  Line(x1, y2, x2, y2);
}

void Canvas::NewPage() {
  // Opening before closing means a NewPage with nothing drawn still gives its empty page.
  EnsurePage();
  pageOpen_ = false;
  x_ = 0;
  y_ = 0;
}

void Canvas::Close() {
  started_ = false;
  pageOpen_ = false;
  x_ = 0;
  y_ = 0;
}

// Closed before the device is told: a device that fails to end or drop the document still
// leaves the next one a clean start.
void Canvas::EndDoc() {
  const bool open = started_;
  Close();
  if (open) FinishDocument();
}

void Canvas::KillDoc() {
  // A document that never had a page has nothing to drop.
  if (!started_) return;
  Close();
  AbandonDocument();
}

}  // namespace zev::printer
