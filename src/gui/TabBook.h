#pragma once
// The tab control of the window model: its tabs in rows over its pages, as the classic platform
// drew them, and what a screen reader hears of them (each tab a page tab that can be pressed).
// It keeps no state of the model's on its own: the renderer tells it what the model holds, and
// it tells the renderer what the user chose (a plain callback: the renderer runs without moc).
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAccessibleInterface;
class QStackedWidget;

namespace zev::gui {

class TabStrip;

// A tab control: the tabs in rows of `TabsPerRow` (all in one row when 0), each tab as wide
// as the control's width shared by the row, over the pages; no scroll arrows. The user's
// click, arrow key or mnemonic is reported through `chosen`; the book shows a tab as current
// only when it is told to (the model decides).
class TabBook final : public QWidget {
 public:
  explicit TabBook(QWidget* parent);

  int Count() const { return static_cast<int>(tabs_.size()); }
  QWidget* AddPage();
  void RemoveLastPage();
  QWidget* Page(int i) const;
  void SetTabText(int i, const QString& text);
  QString TabText(int i) const;
  void SetTabVisible(int i, bool visible);
  bool IsTabVisible(int i) const;
  void SetTabEnabled(int i, bool enabled);
  bool IsTabEnabled(int i) const;
  void SetTabsPerRow(int n);
  int TabsPerRow() const { return perRow_; }
  void SetCurrent(int i);
  int Current() const { return current_; }

  // How many rows the visible tabs take, and each row's height in pixels.
  int Rows() const;
  static constexpr int kRowHeight = 26;  // 390 twips, the row the layout reserves for tabs
  // The widget that draws the tabs and takes the focus.
  QWidget* Strip() const;
  QStackedWidget* Stack() const { return stack_; }
  // A tab's place in the strip; empty for a hidden tab.
  QRect TabRect(int i) const;
  int TabAt(QPoint inStrip) const;
  // The next tab the user may choose from `from` going `step` (+1 or -1); -1 when none.
  int NextChoosable(int from, int step) const;
  // The visible tabs, in the order they are drawn.
  std::vector<int> Shown() const;

  std::function<void(int)> chosen;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class TabStrip;
  struct Tab {
    QString text;
    bool visible = true;
    bool enabled = true;
    QWidget* page = nullptr;
    int shortcut = 0;
  };
  void Relayout();
  int StripHeight() const { return Rows() * kRowHeight; }

  std::vector<Tab> tabs_;
  int perRow_ = 0;
  int current_ = -1;
  TabStrip* strip_ = nullptr;
  QStackedWidget* stack_ = nullptr;
};

// The accessible interface of a tab control's strip; null for any other object.
QAccessibleInterface* TabStripAccessible(QObject* object);

}  // namespace zev::gui
