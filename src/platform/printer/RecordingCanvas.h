#pragma once
// A canvas that keeps what was drawn where, page by page, for tests.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/printer/Canvas.h"
#include "platform/printer/Drawing.h"

namespace zev::printer {

struct RecordedPage {
  Orientation orientation = Orientation::Portrait;
  std::uint32_t color = kWhite;
  std::vector<Item> items;  // in drawing order
  std::string document;     // the name of the document it was drawn in
  bool abandoned = false;   // its document was abandoned (KillDoc): it was never printed
};

class RecordingCanvas final : public Canvas {
 public:
  RecordingCanvas() = default;

  // Every page drawn, over every document, abandoned ones included.
  const std::vector<RecordedPage>& Pages() const { return pages_; }
  // The documents ended so far, and those abandoned.
  int EndedDocuments() const { return endedDocuments_; }
  int AbandonedDocuments() const { return abandonedDocuments_; }
  // Whether no document is open: true before any output and after EndDoc or KillDoc.
  bool Ended() const { return ended_; }

  // The texts of page `index` (from 0), in drawing order.
  std::vector<TextItem> Texts(std::size_t index) const;
  std::vector<LineItem> Lines(std::size_t index) const;

 protected:
  void StartPage(bool first, Orientation orientation, std::uint32_t color) override;
  void DrawText(double x, double y, std::string_view text, const Font& font) override;
  void DrawLine(double x1, double y1, double x2, double y2, int width) override;
  void FinishDocument() override;
  void AbandonDocument() override;

 private:
  std::vector<RecordedPage> pages_;
  std::size_t documentStart_ = 0;  // the open document's first page
  int endedDocuments_ = 0;
  int abandonedDocuments_ = 0;
  bool ended_ = true;
};

}  // namespace zev::printer
