#include "gui/Styles.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <vector>

namespace zev::gui {

namespace {

// Fusion keeps the pictures of buttons and header sections under their palette's key, and each
// new window gives its widgets palettes of new keys: every open drew them all again, the long
// lines of a section sent out to helper threads and waited for. Equal palettes share one key
// here, so a button or section of the same size and colours is drawn once.
class PaletteSharingStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelButtonCommand)
      if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        const auto same = Shared(*button);
        return QProxyStyle::drawPrimitive(element, &same, painter, widget);
      }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_HeaderSection) {
      if (const auto* header = qstyleoption_cast<const QStyleOptionHeaderV2*>(option)) {
        const auto same = Shared(*header);
        return QProxyStyle::drawControl(element, &same, painter, widget);
      }
      if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
        const auto same = Shared(*header);
        return QProxyStyle::drawControl(element, &same, painter, widget);
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

 private:
  static constexpr std::size_t kKept = 16;

  template <class Option>
  Option Shared(const Option& option) const {
    Option same = option;
    const auto known = std::ranges::find(palettes_, option.palette);
    if (known != palettes_.end()) {
      same.palette = *known;
    } else {
      if (palettes_.size() == kKept) palettes_.erase(palettes_.begin());
      palettes_.push_back(option.palette);
    }
    // The group drawn (an inactive window's) is no part of the key.
    same.palette.setCurrentColorGroup(option.palette.currentColorGroup());
    return same;
  }

  mutable std::vector<QPalette> palettes_;
};

}  // namespace

void UseSharedPalettes() {
  if (!dynamic_cast<PaletteSharingStyle*>(QApplication::style())) QApplication::setStyle(new PaletteSharingStyle());
}

// ---- drop-down lists ------------------------------------------------------------------------

namespace {

class ListProxyStyle final : public PaletteSharingStyle {
 public:
  static constexpr int kButton = 16;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    QRect rect = PaletteSharingStyle::subControlRect(control, option, sub, widget);
    if (control != CC_ComboBox) return rect;
    const QRect arrow = PaletteSharingStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int spare = std::max(0, arrow.width() - kButton);
    const bool leftToRight = option->direction != Qt::RightToLeft;
    if (sub == SC_ComboBoxArrow) {
      if (leftToRight) rect.setLeft(rect.left() + spare);
      else rect.setRight(rect.right() - spare);
    } else if (sub == SC_ComboBoxEditField) {
      if (leftToRight) rect.setRight(rect.right() + spare);
      else rect.setLeft(rect.left() - spare);
    }
    return rect;
  }
  // A plain list below the box, as the classic platform opened it: the menu-like popup elides
  // each item in its middle, which brings the codes kept past the list's width into sight.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return PaletteSharingStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

QStyle* ListStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new ListProxyStyle();
    style->setParent(qApp);  // goes with the application
  }
  return style;
}

}  // namespace zev::gui
