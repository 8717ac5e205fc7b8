#include "gui/QtCanvas.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPen>
#include <QPrinter>

#include "runtime/Errors.h"

namespace zev::gui {

namespace {

constexpr int kPrinterError = 482;
constexpr double kTwipsPerInch = 1440;

[[noreturn]] void PrinterError() { throw rt::RuntimeError(kPrinterError, "Error de impresora"); }

QColor ColorOf(std::uint32_t rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QPageLayout::Orientation LayoutOf(printer::Orientation o) {
  return o == printer::Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

}  // namespace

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

QtCanvas::QtCanvas(QPagedPaintDevice& device) : device_(device), paged_(&device) {
  device.setPageSize(QPageSize(QPageSize::A4));
  device.setPageMargins(QMarginsF(0, 0, 0, 0));
  // A printer keeps its hardware margins; full page still puts the origin at the corner.
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
}

QtCanvas::QtCanvas(QPaintDevice& device) : device_(device) {}

void QtCanvas::Begin() {
  if (!painter_.begin(&device_)) PrinterError();
  painter_.setRenderHint(QPainter::TextAntialiasing);
  font_.reset();  // a printer's resolution may have changed between documents
}

void QtCanvas::ScaleToTwips() {
  painter_.resetTransform();
  if (paged_)
    painter_.scale(device_.logicalDpiX() / kTwipsPerInch, device_.logicalDpiY() / kTwipsPerInch);
  else
    painter_.scale(1 / printer::kTwipsPerPixel, 1 / printer::kTwipsPerPixel);
}

void QtCanvas::StartPage(bool first, printer::Orientation orientation, std::uint32_t color) {
  if (paged_) {
    // The layout set before a page break is the layout of the page that follows it.
    paged_->setPageOrientation(LayoutOf(orientation));
    if (first) Begin();
    else if (!paged_->newPage()) PrinterError();
    ScaleToTwips();
    if (color != printer::kWhite) {
      const bool portrait = orientation == printer::Orientation::Portrait;
      painter_.fillRect(QRectF(0, 0, portrait ? printer::kA4Width : printer::kA4Height,
                               portrait ? printer::kA4Height : printer::kA4Width),
                        ColorOf(color));
    }
    return;
  }
  if (first) Begin();
  painter_.resetTransform();
  painter_.fillRect(QRect(0, 0, device_.width(), device_.height()), ColorOf(color));
  ScaleToTwips();
}

void QtCanvas::UseFont(const printer::Font& font) {
  if (font_ == font) return;
  qfont_ = FontFor(font.name);
  // Sized so that the font's em is size × 20 twips in the painter's twips coordinates,
  // whatever the device's resolution.
  qfont_.setPointSizeF(font.size * kTwipsPerInch / device_.logicalDpiY());
  qfont_.setBold(font.bold);
  qfont_.setItalic(font.italic);
  qfont_.setUnderline(font.underline);
  ascent_ = QFontMetricsF(qfont_, &device_).ascent();
  font_ = font;
}

void QtCanvas::DrawText(double x, double y, std::string_view text, const printer::Font& font) {
  UseFont(font);
  painter_.setFont(qfont_);
  painter_.setPen(Qt::black);
  painter_.drawText(QPointF(x, y + ascent_),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QtCanvas::DrawLine(double x1, double y1, double x2, double y2, int width) {
  // Square ends close the corners of a box drawn as four lines.
  painter_.setPen(QPen(Qt::black, width * printer::kTwipsPerPixel, Qt::SolidLine, Qt::SquareCap));
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtCanvas::FinishDocument() {
  painter_.end();
}

}  // namespace zev::gui
