#pragma once
// The page canvas drawn with Qt: on a printer or into a PDF file (paged devices), or on an
// image for the on-screen preview.
#include <QFont>
#include <QPainter>

#include <optional>
#include <span>
#include <string_view>

#include "platform/printer/Canvas.h"

class QPaintDevice;
class QPagedPaintDevice;

namespace zev::gui {

// A face of the system the programs were designed with, and the free face with the same
// metrics that stands in for it (installed by scripts/install-deps: fonts-liberation2).
struct FaceMapping {
  const char* system;     // matched without regard to case
  const char* installed;
  QFont::StyleHint hint;  // what fontconfig falls back on if even that face is missing
  bool fixedPitch;
};
// The one table of stand-ins: screen (window model) and paper (canvas) both use it.
std::span<const FaceMapping> FaceTable();

// The installed family that stands in for a font name of the system: a name of the table
// is drawn with its metric twin ("MS Sans Serif" with "Liberation Sans", "Courier New" with
// "Liberation Mono"); another installed face as it is; any other with the desktop's
// sans-serif face.
QFont FontFor(std::string_view name);

class QtCanvas final : public printer::Canvas {
 public:
  // A printer or PDF writer: A4, positions from the paper's corner, twips scaled by the
  // device's resolution, one device page a page.
  explicit QtCanvas(QPagedPaintDevice& device);
  // An image showing one page, 15 twips to a pixel; a new page clears it in the page colour.
  explicit QtCanvas(QPaintDevice& device);

 protected:
  void StartPage(bool first, printer::Orientation orientation, std::uint32_t color) override;
  void DrawText(double x, double y, std::string_view text, const printer::Font& font) override;
  void DrawLine(double x1, double y1, double x2, double y2, int width) override;
  void FinishDocument() override;

 private:
  void Begin();
  void ScaleToTwips();
  void UseFont(const printer::Font& font);

  QPaintDevice& device_;
  QPagedPaintDevice* paged_ = nullptr;  // null for an image
  QPainter painter_;
  // The font of the last text and its ascent in twips: a page holds many texts in one font.
  std::optional<printer::Font> font_;
  QFont qfont_;
  double ascent_ = 0;
};

}  // namespace zev::gui
