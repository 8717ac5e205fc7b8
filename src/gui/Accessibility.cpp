#include "gui/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>
#include <vector>

#include "gui/QtConvert.h"
#include "gui/TabBook.h"

namespace zev::gui {

namespace {

// A check box or an option button of the model. Qt's own toggle action ticks the box without
// a click, so the form would never hear of it: here every action is the click a user makes.
// An option button stays a radio button to a script, though Qt's own exclusiveness is left to
// the model (Qt reports a non-exclusive radio button as a check box).
class ToggleButtonAccessible final : public QAccessibleWidget {
 public:
  ToggleButtonAccessible(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {
    addControllingSignal(QStringLiteral("clicked(bool)"));
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Button()->accessibleName().isEmpty()) return WithoutMnemonic(U(Button()->text()));
    if (t == QAccessible::Accelerator) return QKeySequence::mnemonic(Button()->text()).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    const auto* check = qobject_cast<const QCheckBox*>(Button());
    s.checkStateMixed = check && check->checkState() == Qt::PartiallyChecked;
    s.checked = Button()->isChecked() || s.checkStateMixed;
    return s;
  }
  QStringList actionNames() const override {
    if (!Button()->isEnabled()) return QAccessibleWidget::actionNames();
    return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name != toggleAction() && name != pressAction()) return QAccessibleWidget::doAction(name);
    if (Button()->isEnabled()) Button()->click();
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A label's text as it reads: the "&" of an access key only shows when the label has a buddy.
QString TextOf(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  if (!label) return {};
  return (label->buddy() ? WithoutMnemonic(U(label->text())) : label->text()).simplified();
}

int RightOf(const QRect& r) { return r.x() + r.width(); }
int BottomOf(const QRect& r) { return r.y() + r.height(); }

// Pixels a label may overlap the box it stands before: a design in twips rounds both ways.
constexpr int kSlack = 2;

// Whether `other` stands before `box` on its row: to its left, across the box's middle line
// (or the box across its own, for a label shorter than the box).
bool Before(const QRect& other, const QRect& box) {
  const auto across = [](const QRect& a, const QRect& b) {
    return a.y() <= b.center().y() && b.center().y() < BottomOf(a);
  };
  return (across(other, box) || across(box, other)) && RightOf(other) <= box.x() + kSlack;
}

// Whether `other` lies just above `box`, over part of its width.
bool Above(const QRect& other, const QRect& box) {
  const int gap = box.y() - BottomOf(other);
  return gap >= -kSlack && gap <= box.height() && other.x() < RightOf(box) && box.x() < RightOf(other);
}

// Marks a widget whose name its form gave.
constexpr char kNamedByForm[] = "zevNamedByForm";

bool IsEntry(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QListWidget*>(widget);
}

// The shown controls beside `box` inside its parent that `where` picks.
template <typename Where>
std::vector<const QWidget*> Around(const QWidget& box, Where where) {
  std::vector<const QWidget*> out;
  if (!box.parentWidget()) return out;
  for (const QWidget* w : box.parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w != &box && !w->isHidden() && !w->geometry().isEmpty() && where(w->geometry(), box.geometry()))
      out.push_back(w);
  return out;
}

}  // namespace

QAccessibleInterface* ToggleAccessible(QObject* object) {
  if (auto* check = qobject_cast<QCheckBox*>(object)) return new ToggleButtonAccessible(check, QAccessible::CheckBox);
  if (auto* option = qobject_cast<QRadioButton*>(object); option && !option->autoExclusive())
    return new ToggleButtonAccessible(option, QAccessible::RadioButton);
  return nullptr;
}

QString LabelledName(const QWidget& box) {
  const auto buddies = Around(box, [](const QRect&, const QRect&) { return true; });
  for (const QWidget* w : buddies)
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy() == &box) return TextOf(label);

  // The row read from the box leftwards, up to the first control that is not a label: a
  // description and a box number both name the box.
  auto row = Around(box, Before);
  std::sort(row.begin(), row.end(),
            [](const QWidget* a, const QWidget* b) { return RightOf(a->geometry()) > RightOf(b->geometry()); });
  QStringList words;
  for (const QWidget* w : row) {
    if (!qobject_cast<const QLabel*>(w)) break;
    if (const QString text = TextOf(w); !text.isEmpty()) words.prepend(text);
  }
  if (!words.isEmpty()) return words.join(u' ');

  const auto above = Around(box, Above);
  const auto nearest = std::max_element(above.begin(), above.end(), [](const QWidget* a, const QWidget* b) {
    return BottomOf(a->geometry()) < BottomOf(b->geometry());
  });
  return nearest == above.end() ? QString() : TextOf(*nearest);
}

void NameEntriesByTheirLabels(QWidget& parent) {
  for (QWidget* w : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (IsEntry(w) && !w->property(kNamedByForm).toBool())
      if (const QString name = LabelledName(*w); name != w->accessibleName()) w->setAccessibleName(name);
}

void NameAsTheFormDoes(QWidget& widget, const QString& name) {
  widget.setProperty(kNamedByForm, true);
  widget.setAccessibleName(name);
}

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString&, QObject* object) {
      if (QAccessibleInterface* strip = TabStripAccessible(object)) return strip;
      return ToggleAccessible(object);
    });
    return true;
  }();
  (void)installed;
}

}  // namespace zev::gui
