#include "gui/Baselines.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace zev::gui {
namespace {

// A label made for a label control: the pictures and the bars' panels are labels of other kinds.
QLabel* PlainLabel(QWidget* widget) {
  auto* label = qobject_cast<QLabel*>(widget);
  if (!label || label->metaObject() != &QLabel::staticMetaObject || label->text().isEmpty()) return nullptr;
  return label;
}

// An entry box or list whose text a label beside it is read with.
bool HoldsValue(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget);
}

// As QLineEdit paints: the contents centred in what its frame and margins leave.
int LineBaseline(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  const QRect room =
      edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).marginsRemoved(edit.textMargins());
  const QFontMetrics metrics(edit.font());
  return room.y() + (room.height() - metrics.height() + 1) / 2 + metrics.ascent();
}

// As the style draws a list's current item: centred in its edit field.
int ComboBaseline(const QComboBox& combo) {
  if (const QLineEdit* edit = combo.lineEdit()) return edit->y() + LineBaseline(*edit);
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = false;
  option.frame = combo.hasFrame();
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  const QFontMetrics metrics(combo.font());
  return field.y() + (field.height() - metrics.height()) / 2 + metrics.ascent();
}

// The box on the label's row that it reads with: the nearest after it, else the nearest before it
// (a label stands before its box; a box of the next column to its left is not its own).
QWidget* BoxBeside(const QLabel& label, int lineHeight) {
  const QRect at = label.geometry();
  QWidget* after = nullptr;
  QWidget* before = nullptr;
  int afterGap = INT_MAX;
  int beforeGap = INT_MAX;
  for (QObject* child : label.parentWidget()->children()) {
    auto* box = qobject_cast<QWidget*>(child);
    if (!box || box->isHidden() || !HoldsValue(box)) continue;
    const QRect other = box->geometry();
    if (other.top() >= at.top() + lineHeight || other.bottom() < at.top()) continue;
    if (other.left() < at.right() && other.right() > at.left()) continue;  // above or below, not beside
    if (other.left() >= at.right()) {
      if (other.left() - at.right() < afterGap) after = box, afterGap = other.left() - at.right();
    } else if (at.left() - other.right() < beforeGap) {
      before = box, beforeGap = at.left() - other.right();
    }
  }
  return after ? after : before;
}

// The height the label's whole text takes in its width.
int TextHeight(const QLabel& label) {
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
  return QFontMetrics(label.font()).boundingRect(QRect(0, 0, label.contentsRect().width(), INT_MAX / 2), flags,
                                                 label.text()).height();
}

}  // namespace

void AlignLabelBaseline(QLabel& label) {
  // A frame keeps its border in the margins; a bordered caption is a cell of its own anyway.
  if (!PlainLabel(&label) || label.frameStyle() != QFrame::NoFrame || !label.parentWidget()) return;
  label.setContentsMargins(0, 0, 0, 0);
  const QFontMetrics metrics(label.font());
  const QWidget* box = BoxBeside(label, metrics.height());
  if (!box) return;
  const int down = box->y() + TextBaseline(*box) - (label.y() + TextBaseline(label));
  // A label one line high may reach down to its box's bottom: still its own row.
  const int needed = down + TextHeight(label);
  if (down <= 0 || needed > std::max(label.height(), box->geometry().bottom() + 1 - label.y())) return;
  if (needed > label.height()) label.resize(label.width(), needed);
  label.setContentsMargins(0, down, 0, 0);
}

int TextBaseline(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget))
    return label->contentsRect().top() + QFontMetrics(label->font()).ascent();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return LineBaseline(*edit);
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) return ComboBaseline(*combo);
  return -1;
}

void AlignLabelBaselines(QWidget& parent) {
  for (QObject* child : parent.children())
    if (QLabel* label = PlainLabel(qobject_cast<QWidget*>(child))) AlignLabelBaseline(*label);
}

}  // namespace zev::gui
