/*
 * Records drawing instead of printing: each StartPage adds a RecordedPage, and later DrawText and
 * DrawLine calls append items to the newest one, so a page must be started before anything is
 * drawn. documentStart_ marks where the open document's pages begin, so AbandonDocument flags only
 * that document's pages.
 */
#include "platform/printer/RecordingCanvas.h"

namespace zev::printer {

namespace {

// Keeps the items of one type from page `index`; at() throws std::out_of_range for a page that
// does not exist.
template <typename T>
std::vector<T> ItemsOf(const std::vector<RecordedPage>& pages, std::size_t index) {
  std::vector<T> found;
  for (const Item& item : pages.at(index).items)
    if (const T* p = std::get_if<T>(&item)) found.push_back(*p);
  return found;
}

}  // namespace

std::vector<TextItem> RecordingCanvas::Texts(std::size_t index) const { return ItemsOf<TextItem>(pages_, index); }

std::vector<LineItem> RecordingCanvas::Lines(std::size_t index) const { return ItemsOf<LineItem>(pages_, index); }

void RecordingCanvas::StartPage(bool first, Orientation orientation, std::uint32_t color) {
  // A document's first page marks where its pages start, for AbandonDocument.
  if (first) documentStart_ = pages_.size();
  // A report's pages are alike: room for as many items as the last page spares the regrowth.
  const std::size_t expected = pages_.empty() ? 0 : pages_.back().items.size();
  pages_.push_back({orientation, color, {}, OpenDocumentName()});
  pages_.back().items.reserve(expected);
  ended_ = false;
}

void RecordingCanvas::DrawText(double x, double y, std::string_view text, const Font& font) {
  // pages_.back() requires that StartPage has run.
  pages_.back().items.emplace_back(TextItem{x, y, std::string(text), font});
}

void RecordingCanvas::DrawLine(double x1, double y1, double x2, double y2, int width) {
  pages_.back().items.emplace_back(LineItem{x1, y1, x2, y2, width});
}

void RecordingCanvas::FinishDocument() {
  ++endedDocuments_;
  ended_ = true;
}

void RecordingCanvas::AbandonDocument() {
  // Pages of earlier, ended documents keep their flags.
  for (std::size_t i = documentStart_; i < pages_.size(); ++i) pages_[i].abandoned = true;
  ++abandonedDocuments_;
  ended_ = true;
}

}  // namespace zev::printer
