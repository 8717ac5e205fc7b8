/*
 * Draws the pages of a printer::Canvas document with a QPainter on a fixed paged device, on a
 * paged device fetched from a callback for each document, or on an image. On each document's first
 * page StartPage decides whether pages are held: for a printer in its native format, every page
 * and its text and line items are stored in held_, and PaintHeld replays them only in
 * FinishDocument, so an abandoned document never begins the painter. Otherwise OpenPage begins the
 * painter on the first page, breaks pages after that and scales the painter so callers draw in
 * twips. Fonts go through the shared face table and are cached between texts.
 */
#include "gui/QtCanvas.h"

#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPen>
#include <QPrinter>

#include <utility>

#include "gui/QtConvert.h"
#include "runtime/Errors.h"

namespace zev::gui {

namespace {

constexpr int kPrinterError = 482;
constexpr double kTwipsPerInch = 1440;

[[noreturn]] void PrinterError() { throw rt::RuntimeError(kPrinterError, "Error de impresora"); }

// Red comes from bits 16–23, green from 8–15 and blue from the low byte: 0xFF8000 gives red 255,
// green 128, blue 0.
QColor ColorOf(std::uint32_t rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QPageLayout::Orientation LayoutOf(printer::Orientation o) {
  return o == printer::Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

}  // namespace

// The table is static, so the span stays valid for the whole run of the program.
std::span<const FaceMapping> FaceTable() {
  // Liberation Sans is drawn on Arial's metrics, which are those of MS Sans Serif at the sizes
  // the windows use (digits 6 pixels wide at 8 points); the others are metric twins.
  static constexpr FaceMapping kTable[] = {
      {"MS Sans Serif", "Liberation Sans", QFont::SansSerif, false},
      {"Microsoft Sans Serif", "Liberation Sans", QFont::SansSerif, false},
      {"Arial", "Liberation Sans", QFont::SansSerif, false},
      {"Tahoma", "Liberation Sans", QFont::SansSerif, false},
      {"MS Serif", "Liberation Serif", QFont::Serif, false},
      {"Times New Roman", "Liberation Serif", QFont::Serif, false},
      {"Courier New", "Liberation Mono", QFont::TypeWriter, true},
      {"Courier", "Liberation Mono", QFont::TypeWriter, true},
  };
  return kTable;
}

// The name is trimmed and compared without regard to case, and the first matching row wins. An
// empty name, or a family the font database lacks, falls to the desktop's general font with a
// sans-serif hint.
QFont FontFor(std::string_view name) {
  QFont font;
  const QString family = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).trimmed();
  for (const auto& face : FaceTable()) {
    if (family.compare(QLatin1String(face.system), Qt::CaseInsensitive) != 0) continue;
    font.setFamily(QString::fromLatin1(face.installed));
    font.setStyleHint(face.hint);
    font.setFixedPitch(face.fixedPitch);
    return font;
  }
  if (!family.isEmpty() && QFontDatabase::hasFamily(family)) {
    font.setFamily(family);
  } else {
    font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    font.setStyleHint(QFont::SansSerif);
  }
  return font;
}

QtCanvas::QtCanvas(QPagedPaintDevice& device) { UseDevice(device); }

QtCanvas::QtCanvas(DeviceFor deviceFor) : deviceFor_(std::move(deviceFor)) {}

QtCanvas::QtCanvas(QPaintDevice& device, Backdrop backdrop) : device_(&device), backdrop_(backdrop) {}

// Every document is laid out on A4 from the paper's corner, with no page margins.
void QtCanvas::UseDevice(QPagedPaintDevice& device) {
  device_ = paged_ = &device;
  device.setPageSize(QPageSize(QPageSize::A4));
  device.setPageMargins(QMarginsF(0, 0, 0, 0));
  // A printer keeps its hardware margins; full page still puts the origin at the corner.
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
}

QPrinter* QtCanvas::Printer() const { return dynamic_cast<QPrinter*>(paged_); }

void QtCanvas::Begin() {
  // A printer gets the document name before the painter begins on it; a painter that cannot begin
  // throws the printer error.
  if (QPrinter* printer = Printer()) printer->setDocName(Q(OpenDocumentName()));
  if (!painter_.begin(device_)) PrinterError();
  painter_.setRenderHint(QPainter::TextAntialiasing);
  font_.reset();  // a printer's resolution may have changed between documents
}

// Replaces whatever transform the painter had. On a paged device 1440 twips make one logical inch:
// at 600 dpi the scale is 600/1440, so 1440 twips span 600 device units. An image gets one pixel
// per kTwipsPerPixel twips.
void QtCanvas::ScaleToTwips() {
  painter_.resetTransform();
  if (paged_)
    painter_.scale(device_->logicalDpiX() / kTwipsPerInch, device_->logicalDpiY() / kTwipsPerInch);
  else
    painter_.scale(1 / printer::kTwipsPerPixel, 1 / printer::kTwipsPerPixel);
}

void QtCanvas::StartPage(bool first, printer::Orientation orientation, std::uint32_t color) {
  // Only a document's first page picks its device and clears the held pages, so holding lasts for
  // the whole document.
  if (first) {
    if (deviceFor_) UseDevice(deviceFor_(OpenDocumentName()));
    held_.clear();
    const QPrinter* printer = Printer();
    holding_ = printer && printer->outputFormat() == QPrinter::NativeFormat;
  }
  // A held page opens no painter; it is only recorded, and later items go onto the last recorded
  // sheet.
  if (holding_) {
    held_.push_back({orientation, color, {}});
    return;
  }
  OpenPage(first, orientation, color);
}

void QtCanvas::OpenPage(bool first, printer::Orientation orientation, std::uint32_t color) {
  if (paged_) {
    // The layout set before a page break is the layout of the page that follows it.
    paged_->setPageOrientation(LayoutOf(orientation));
    // The first page begins the painter; each later page asks the device for a break, and a
    // refusal runs pageRefused, then throws if that did not.
    if (first) Begin();
    else if (!paged_->newPage()) {
      if (pageRefused) pageRefused();
      PrinterError();
    }
    ScaleToTwips();
    // White pages stay unpainted; any other colour fills the A4 sheet in twips, with width and
    // height swapped for landscape.
    if (color != printer::kWhite) {
      const bool portrait = orientation == printer::Orientation::Portrait;
      painter_.fillRect(QRectF(0, 0, portrait ? printer::kA4Width : printer::kA4Height,
                               portrait ? printer::kA4Height : printer::kA4Width),
                        ColorOf(color));
    }
    return;
  }
  if (first) Begin();
  // On an image the colour fills every device pixel, with the transform reset before the twips
  // scale is set; Kept leaves what the image shows.
  if (backdrop_ == Backdrop::PageColor) {
    painter_.resetTransform();
    painter_.fillRect(QRect(0, 0, device_->width(), device_->height()), ColorOf(color));
  }
  ScaleToTwips();
}

void QtCanvas::UseFont(const printer::Font& font) {
  // Texts in the last font reuse its QFont and ascent; Begin clears the cache so a new document
  // measures again.
  if (font_ == font) return;
  // For example, 10 points at 600 dpi gets 10 × 1440 / 600 = 24 points, an em of 24 × 600 / 72 =
  // 200 units, which is 10 × 20 twips; the painter's scale turns that into about 83 device pixels.
  qfont_ = FontFor(font.name);
  // Sized so that the font's em is size × 20 twips in the painter's twips coordinates,
  // whatever the device's resolution.
  qfont_.setPointSizeF(font.size * kTwipsPerInch / device_->logicalDpiY());
  qfont_.setBold(font.bold);
  qfont_.setItalic(font.italic);
  qfont_.setUnderline(font.underline);
  // Measured on the device itself, in the painter's units, so PaintText can add it to a text's
  // top.
  ascent_ = QFontMetricsF(qfont_, device_).ascent();
  font_ = font;
}

void QtCanvas::DrawText(double x, double y, std::string_view text, const printer::Font& font) {
  printer::TextItem item{x, y, std::string(text), font};
  if (holding_) held_.back().items.emplace_back(std::move(item));
  else PaintText(item);
}

void QtCanvas::DrawLine(double x1, double y1, double x2, double y2, int width) {
  const printer::LineItem item{x1, y1, x2, y2, width};
  if (holding_) held_.back().items.emplace_back(item);
  else PaintLine(item);
}

void QtCanvas::PaintText(const printer::TextItem& text) {
  UseFont(text.font);
  painter_.setFont(qfont_);
  painter_.setPen(Qt::black);
  // The canvas's y is the top of the text; QPainter draws from the baseline, one ascent lower.
  painter_.drawText(QPointF(text.x, text.y + ascent_), Q(text.text));
}

// Line widths arrive in pixels and are multiplied by kTwipsPerPixel into the painter's twips.
void QtCanvas::PaintLine(const printer::LineItem& line) {
  // Square ends close the corners of a box drawn as four lines.
  painter_.setPen(QPen(Qt::black, line.width * printer::kTwipsPerPixel, Qt::SolidLine, Qt::SquareCap));
  painter_.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

void QtCanvas::PaintHeld() {
  // The pages are taken out and holding switched off first, so replayed pages go to the painter
  // instead of back into the list.
  const std::vector<Sheet> sheets = std::exchange(held_, {});
  holding_ = false;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    OpenPage(i == 0, sheets[i].orientation, sheets[i].color);
    for (const printer::Item& item : sheets[i].items) {
      if (const auto* text = std::get_if<printer::TextItem>(&item)) PaintText(*text);
      else PaintLine(std::get<printer::LineItem>(item));
    }
  }
}

void QtCanvas::FinishDocument() {
  if (holding_) {
    try {
      PaintHeld();
    } catch (...) {
      // The next document begins the painter again.
      if (painter_.isActive()) painter_.end();
      throw;
    }
  }
  // On success the painter ends, which sends the whole job, and afterDocument runs; an exception
  // from the replay never reaches afterDocument.
  if (painter_.isActive()) painter_.end();
  if (afterDocument) afterDocument();
}

void QtCanvas::AbandonDocument() {
  // A held document never began the painter, so dropping its pages is all there is to undo.
  if (std::exchange(holding_, false)) {
    held_.clear();  // nothing reached the printer
    return;
  }
  // Otherwise pages were drawn as they came: the painter ends, and a printer writing a PDF file
  // deletes it; a device that is not a QPrinter is only ended.
  if (painter_.isActive()) painter_.end();
  // The pages written so far are no document.
  if (const QPrinter* printer = Printer();
      printer && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
    QFile::remove(printer->outputFileName());
}

}  // namespace zev::gui
