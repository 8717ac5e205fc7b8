#pragma once
// Labels beside an entry box write their text on the box's text baseline: a label draws from
// its top while a box centres its text, which left every caption a few pixels above its value.
class QLabel;
class QWidget;

namespace zev::gui {

// The y, in `widget`'s own coordinates, of the baseline of its text's first line: a label, a
// one-line entry box or a drop-down list; -1 for any other widget.
int TextBaseline(const QWidget& widget);

// Moves the label's text down onto the baseline of the nearest entry box or list on its row,
// when its whole text still fits above the box's bottom (a label shorter than its box grows
// down to it); otherwise its text stays at its top.
void AlignLabelBaseline(QLabel& label);

// AlignLabelBaseline for each plain label among `parent`'s children.
void AlignLabelBaselines(QWidget& parent);

}  // namespace zev::gui
