#pragma once
// What a screen reader hears of the model's controls: a check box or an option button by its
// caption, acting on it as a click does; an entry box by the label that stands before it, or
// by the name its form gives it; a tab control's tabs as page tabs (TabBook.h).
#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace zev::gui {

// The interfaces of the toggles and of the tab controls, installed once.
void InstallAccessibility();

// The interface of a check box or of one of the model's option buttons; null for any other
// object. Toggled or pressed through it, the control is clicked, so that its form is told.
QAccessibleInterface* ToggleAccessible(QObject* object);

// The name of an entry box: the label that is its buddy, else the labels that stand before it
// on its row (up to the first other control), else a label just above it; empty when none.
QString LabelledName(const QWidget& box);

// Gives every entry box directly inside `parent` its LabelledName, but for a box named by
// its form (NameAsTheFormDoes).
void NameEntriesByTheirLabels(QWidget& parent);

// Names `widget` as its form names it; the labels around it never rename it.
void NameAsTheFormDoes(QWidget& widget, const QString& name);

}  // namespace zev::gui
