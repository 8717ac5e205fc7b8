#pragma once
// A canvas that keeps what was drawn where, page by page, for tests.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/printer/Canvas.h"

namespace zev::printer {

struct TextItem {
  double x = 0;
  double y = 0;
  std::string text;
  Font font;
  bool operator==(const TextItem&) const = default;
};

struct LineItem {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  int width = 1;
  bool operator==(const LineItem&) const = default;
};

using Item = std::variant<TextItem, LineItem>;

struct RecordedPage {
  Orientation orientation = Orientation::Portrait;
  std::uint32_t color = kWhite;
  std::vector<Item> items;  // in drawing order
};

class RecordingCanvas final : public Canvas {
 public:
  RecordingCanvas() = default;

  // Every page drawn, over every document.
  const std::vector<RecordedPage>& Pages() const { return pages_; }
  // The documents ended so far.
  int EndedDocuments() const { return endedDocuments_; }
  // Whether no document is open: true before any output and after EndDoc.
  bool Ended() const { return ended_; }

  // The texts of page `index` (from 0), in drawing order.
  std::vector<TextItem> Texts(std::size_t index) const;
  std::vector<LineItem> Lines(std::size_t index) const;

 protected:
  void StartPage(bool first, Orientation orientation, std::uint32_t color) override;
  void DrawText(double x, double y, std::string_view text, const Font& font) override;
  void DrawLine(double x1, double y1, double x2, double y2, int width) override;
  void FinishDocument() override;

 private:
  std::vector<RecordedPage> pages_;
  int endedDocuments_ = 0;
  bool ended_ = true;
};

}  // namespace zev::printer
