#pragma once
// The page canvas drawn with Qt: on a printer or into a PDF file (paged devices), or on an
// image for the on-screen preview.
#include <QFont>
#include <QPainter>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/Canvas.h"
#include "platform/printer/Drawing.h"

class QPaintDevice;
class QPagedPaintDevice;
class QPrinter;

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

// Documents go to a printer's queue whole, when they end: a job once spooled cannot be
// called back (Qt cannot abort one on this system), and an abandoned document must print
// nothing. A document written into a PDF file is drawn as it goes; abandoned, the file is
// removed (a QPdfWriter's file is its owner's: it is only closed).
class QtCanvas final : public printer::Canvas {
 public:
  // What an image's pages are drawn over.
  enum class Backdrop {
    PageColor,  // a new page clears the image in the page colour
    Kept,       // what the device shows already (a picture box's colour and picture)
  };

  // The paged device of a document, given its name (a printer or a PDF file): the owner keeps
  // it at least until the next document asks for one.
  using DeviceFor = std::function<QPagedPaintDevice&(const std::string& documentName)>;

  // A printer or PDF writer for every document: A4, positions from the paper's corner, twips
  // scaled by the device's resolution, one device page a page.
  explicit QtCanvas(QPagedPaintDevice& device);
  // As above, on the device `deviceFor` gives before each document's first page.
  explicit QtCanvas(DeviceFor deviceFor);
  // An image or a widget showing one page, 15 twips to a pixel.
  explicit QtCanvas(QPaintDevice& device, Backdrop backdrop = Backdrop::PageColor);

  // Runs once a document has ended (never for one abandoned).
  std::function<void()> afterDocument;
  // Runs when the device refuses a page break (it could not write the pages before it), before
  // error 482 is thrown: the owner may throw the reason it knows instead.
  std::function<void()> pageRefused;

 protected:
  void StartPage(bool first, printer::Orientation orientation, std::uint32_t color) override;
  void DrawText(double x, double y, std::string_view text, const printer::Font& font) override;
  void DrawLine(double x1, double y1, double x2, double y2, int width) override;
  void FinishDocument() override;
  void AbandonDocument() override;

 private:
  // A page of a printer's document, held until the document ends.
  struct Sheet {
    printer::Orientation orientation;
    std::uint32_t color;
    std::vector<printer::Item> items;
  };

  QPrinter* Printer() const;
  void Begin();
  void OpenPage(bool first, printer::Orientation orientation, std::uint32_t color);
  void ScaleToTwips();
  void UseFont(const printer::Font& font);
  void PaintText(const printer::TextItem& text);
  void PaintLine(const printer::LineItem& line);
  void PaintHeld();

  void UseDevice(QPagedPaintDevice& device);

  DeviceFor deviceFor_;  // empty when one device takes every document
  QPaintDevice* device_ = nullptr;  // null only before a DeviceFor's first document
  QPagedPaintDevice* paged_ = nullptr;  // null for an image
  Backdrop backdrop_ = Backdrop::PageColor;
  QPainter painter_;
  // The open document goes to a printer's queue: its pages wait here.
  bool holding_ = false;
  std::vector<Sheet> held_;
  // The font of the last text and its ascent in twips: a page holds many texts in one font.
  std::optional<printer::Font> font_;
  QFont qfont_;
  double ascent_ = 0;
};

}  // namespace zev::gui
