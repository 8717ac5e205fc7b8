// Every window of the program built on the Qt desktop, measured as a user would see it: no
// control outside its container, no caption cut in the font it is drawn with, no grid header
// too short for its caption or cutting a word. A failure names the window and the control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStackedWidget>
#include <QTableView>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assistants/Ventanas.h"
#include "balance/Ventanas.h"
#include "declaration/Ventanas.h"
#include "engine/TablaBalance.h"
#include "imports/Ventanas.h"
#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/KindWidgets.h"
#include "platform/forms/User.h"
#include "runtime/Text.h"
#include "printing/Ventanas.h"
#include "registers/Ventanas.h"
#include "shell/MDIFrm.h"
#include "shell/ModObjetos.h"
#include "shell/Ventanas.h"
#include "shell/frmAcercade.h"

namespace zev::gui {
namespace {

// What a user reads: a single ampersand marks the access key and is not drawn.
QString Shown(QString text) {
  text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The lines a word-wrapped text takes in `width`, as QLabel lays it out.
QStringList Lines(const QString& text, const QFont& font, int width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
  }
  return lines;
}

// Whether every word of `text` fits `width` whole: a longer one is cut mid-word.
bool WordsFit(const QString& text, const QFont& font, int width) {
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool fits = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      fits = fits && line.naturalTextWidth() <= width;
    }
    layout.endLayout();
    if (!fits) return false;
  }
  return true;
}

class Inspector {
 public:
  Inspector(std::string window, const FormRenderer& renderer) : window_(std::move(window)), renderer_(renderer) {}

  void Control(const forms::Control& c) {
    QWidget* w = renderer_.WidgetOf(c);
    if (!w || !w->isVisible() || !c.Visible()) return;
    name_ = c.FullName();
    if (!measured_.insert(&c).second) return;
    if (MayLieOutside(c, *w)) return;
    Inside(*w);
    if (auto* label = qobject_cast<QLabel*>(w)) Label(*label);
    else if (auto* frame = qobject_cast<QGroupBox*>(w)) Frame(*frame);
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) Button(*button);
    else if (auto* grid = qobject_cast<QTableView*>(w)) Header(*grid->horizontalHeader());
    else if (auto* list = dynamic_cast<DropList*>(w)) List(*list);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) TextArea(*edit);
  }

  // Each item as a person reads it: none shows the codes or amounts a list keeps after the
  // blanks that pad its text; and the open list stays on the screen.
  void List(const DropList& list) {
    static const QRegularExpression kept(QStringLiteral("\\S {2,}[-0-9.,]+( +[-0-9.,]+)* *$"));
    for (int i = 0; i < list.count(); ++i) {
      EXPECT_FALSE(kept.match(list.itemText(i)).hasMatch()) << Where() << ": \"" << list.itemText(i).toStdString() << "\"";
    }
    if (const QScreen* screen = list.screen()) {
      EXPECT_LE(list.DropWidth(), screen->availableGeometry().width()) << Where();
    }
  }

  // A box the user cannot type in is only drawn with several lines where it has room for them.
  void TextArea(const QPlainTextEdit& edit) {
    if (edit.isEnabled() && !edit.isReadOnly()) return;
    EXPECT_GE(edit.contentsRect().height(), 2 * edit.fontMetrics().lineSpacing())
        << Where() << ": a read-only box one line high shows its text on one line";
  }

 private:
  std::string Where() const { return window_ + " / " + name_; }

  // What the windows' design itself puts past its container's edge: a control placed wholly
  // outside is hidden there on purpose; a picture is a surface its container clips (a page
  // larger than the preview); a frame without a caption may tuck its top line above the edge,
  // and one wider than its window, within its height, is a strip the window pans sideways.
  static bool MayLieOutside(const forms::Control& c, const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    if (!parent || !parent->rect().intersects(w.geometry())) return true;
    if (c.GetKind() == forms::Kind::PictureBox || c.GetKind() == forms::Kind::Image) return true;
    const auto* frame = qobject_cast<const QGroupBox*>(&w);
    if (frame && frame->title().isEmpty() && w.width() > parent->width() && w.y() >= 0 &&
        w.geometry().bottom() <= parent->rect().bottom())
      return true;
    return frame && frame->title().isEmpty() && w.y() < 0 && w.geometry().bottom() <= parent->rect().bottom();
  }

  // A control's rectangle lies inside its container's.
  void Inside(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    if (!parent || w.isWindow()) return;
    EXPECT_TRUE(parent->rect().contains(w.geometry()))
        << Where() << ": " << Text(w.geometry()) << " outside " << Text(parent->rect());
  }

  void Label(const QLabel& label) {
    const QString text = label.buddy() ? Shown(label.text()) : label.text();
    if (text.trimmed().isEmpty() || !label.pixmap().isNull()) return;
    const QFontMetrics metrics(label.font());
    const QRect room = label.contentsRect();
    if (!label.wordWrap()) {
      EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << Where() << ": \"" << text.toStdString() << "\"";
      Uncovered(label, metrics.horizontalAdvance(text), text);
      return;
    }
    const QStringList lines = Lines(text, label.font(), room.width());
    EXPECT_LE(lines.size() * metrics.lineSpacing() - metrics.leading(), room.height())
        << Where() << ": \"" << text.toStdString() << "\" takes " << lines.size() << " lines";
    EXPECT_TRUE(WordsFit(text, label.font(), room.width())) << Where() << ": a word of \"" << text.toStdString() << "\" is cut";
    for (const QString& line : lines)
      EXPECT_NE(line.trimmed(), QStringLiteral(":")) << Where() << ": \"" << text.toStdString() << "\" wraps before its colon";
  }

  // No control drawn over a label hides part of its text.
  void Uncovered(const QLabel& label, int textWidth, const QString& text) {
    const QWidget* parent = label.parentWidget();
    if (!parent || !(label.alignment() & Qt::AlignLeft)) return;
    const QRect shown(label.x(), label.y(), std::min(textWidth, label.width()), label.height());
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(&label) + 1; i < siblings.size(); ++i) {
      const auto* above = qobject_cast<const QWidget*>(siblings[i]);
      if (above && !above->isWindow() && above->isVisible() && above->geometry().intersects(shown))
        ADD_FAILURE() << Where() << ": \"" << text.toStdString() << "\" lies under " << above->objectName().toStdString();
    }
  }

  void Frame(const QGroupBox& frame) {
    const QString title = Shown(frame.title());
    if (title.isEmpty()) return;
    const int needed = QFontMetrics(frame.font()).horizontalAdvance(title) + 2 * 8;
    EXPECT_LE(needed, frame.width()) << Where() << ": \"" << title.toStdString() << "\"";
  }

  void Button(const QAbstractButton& button) {
    const QString text = Shown(button.text());
    if (text.isEmpty()) return;
    const QFontMetrics metrics(button.font());
    int needed = metrics.horizontalAdvance(text);
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) {
      const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
      const QStyle* style = button.style();
      needed += style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                                   &button) +
                style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                   nullptr, &button);
    } else {
      needed += 4;  // the button's own bevel on both sides
    }
    EXPECT_LE(needed, button.width()) << Where() << ": \"" << text.toStdString() << "\"";
    EXPECT_LE(metrics.height(), button.height()) << Where() << ": \"" << text.toStdString() << "\" too low";
  }

  // Every caption shows whole, wrapped at its words, inside the header's height.
  void Header(const QHeaderView& header) {
    if (header.isHidden()) return;
    const QFontMetrics metrics(header.font());
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int col = 0; col < header.count(); ++col) {
      if (header.isSectionHidden(col) || header.sectionSize(col) <= 0) continue;
      const QString caption = header.model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
      if (caption.trimmed().isEmpty()) continue;
      const int width = header.sectionSize(col) - 2 * margin;
      const QString what = QString::fromStdString(Where()) + " column " + QString::number(col) + ": \"" + caption + "\"";
      EXPECT_TRUE(WordsFit(caption, header.font(), width)) << what.toStdString() << " cuts a word";
      const int lines = static_cast<int>(Lines(caption, header.font(), width).size());
      EXPECT_LE(lines * metrics.lineSpacing() - metrics.leading(), header.height() - 2)
          << what.toStdString() << " needs " << lines << " lines";
    }
  }

  static std::string Text(const QRect& r) {
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
  }

  std::string window_;
  const FormRenderer& renderer_;
  std::string name_;
  std::set<const forms::Control*> measured_;
};

// A message box of a load over an empty declaration is answered, never waited on.
class Answerer {
 public:
  Answerer() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    timer_.start(20);
  }

 private:
  QTimer timer_;
};

class LayoutTest : public InstalledQtTest {
 protected:
  LayoutTest() {
    shell::RegistraVentanas(ctx);
    declaration::RegistraVentanas(ctx);
    printing::RegistraVentanas(ctx);
    balance::RegistraVentanas(ctx);
    assistants::RegistraVentanas(ctx);
    imports::RegistraVentanas(ctx);
    registers::RegistraVentanas(ctx);
  }

  void SetUp() override {
    InstalledQtTest::SetUp();
    // A working trial balance of a few accounts, so that its editor's account list has items.
    std::string fields, amounts;
    for (const char* field : declaration::kCamposBalance) {
      fields += std::string(", ") + field;
      amounts += ", '1000'";
    }
    ctx.dbDatos.Execute("INSERT INTO TMPF917BALANCE (codigo, descrip" + fields + ", indica) SELECT codigo, descrip" +
                        amounts + ", indica FROM F917BALCUEN LIMIT 3");
  }

  using Maker = std::function<std::unique_ptr<forms::Form>()>;

  // Shows the window as the program does and measures each of its controls on every page of
  // its tabs, each page once it is on screen (a page never shown has never been laid out).
  // A window whose load needs more than an installed family (a file, the host) is measured
  // as its tree builds it.
  void Measure(const std::string& window, const Maker& make) {
    SCOPED_TRACE(window);
    const Answerer answer;
    std::unique_ptr<forms::Form> form = make();
    try {
      form->Show(false);
    } catch (const std::exception&) {
      form = make();
      FormRenderer renderer(desktop, *form, nullptr);
      renderer.Show(false);
      return Measure(window, *form, renderer);
    }
    FormRenderer* renderer = desktop.RendererOf(*form);
    ASSERT_TRUE(renderer && renderer->Window()) << window;
    Measure(window, *form, *renderer);
  }

  static void Measure(const std::string& window, const forms::Form& form, const FormRenderer& renderer) {
    Inspector inspector(window, renderer);
    const auto measure = [&] {
      QApplication::processEvents();
      for (const auto& c : form.Controls()) inspector.Control(*c);
    };
    measure();
    for (QStackedWidget* stack : renderer.Window()->findChildren<QStackedWidget*>()) {
      OnScreen(*stack);
      for (int page = 0; page < stack->count(); ++page) {
        stack->setCurrentIndex(page);
        measure();
      }
    }
  }

  // The dialogs' windows, each shown as the program shows it.
  std::vector<std::pair<std::string, std::unique_ptr<forms::Form>>> ShownDialogs() {
    std::vector<std::pair<std::string, std::unique_ptr<forms::Form>>> shown;
    for (const std::string& name : ctx.dialogs.Names()) {
      std::unique_ptr<forms::Form> form(ctx.dialogs.Make(name, ctx));
      try {
        form->Show(false);
      } catch (const std::exception&) {
        continue;  // a load that needs more than an installed family
      }
      shown.emplace_back(name, std::move(form));
    }
    return shown;
  }

  // Brings `w` on screen by turning every page it lies in to the front.
  static void OnScreen(QWidget& w) {
    for (QWidget* child = &w; child->parentWidget(); child = child->parentWidget())
      if (auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget())) stack->setCurrentWidget(child);
  }
};

TEST_F(LayoutTest, EveryWindowShowsEachControlInsideItsContainerWithItsTextWhole) {
  std::vector<std::pair<std::string, Maker>> windows = {
      {"MDIFrm", [this] { return std::make_unique<shell::MDIFrm>(ctx); }},
      {"frmAcercade", [this] { return std::make_unique<shell::frmAcercade>(ctx); }},
  };
  for (const std::string& name : ctx.windows.Names())
    windows.emplace_back(name, [this, name] { return ctx.windows.Make(name, ctx); });
  for (const std::string& name : ctx.dialogs.Names())
    windows.emplace_back(name, [this, name] { return std::unique_ptr<forms::Form>(ctx.dialogs.Make(name, ctx)); });
  ASSERT_GE(windows.size(), 20u);
  for (const auto& [name, make] : windows) Measure(name, make);
}

// A document type's description shows whole and alone on one line, whatever the box keeps
// after it: the type a dialog chooses itself at load, and every type of its list.
TEST_F(LayoutTest, EveryDocumentDescriptionShowsWholeOnOneLine) {
  const Answerer answer;
  std::set<std::string> seen;
  for (auto& shown : ShownDialogs()) {
    const std::string& name = shown.first;
    forms::Form* form = shown.second.get();
    auto* box = dynamic_cast<forms::TextBox*>(form->Find("txtDescDoc"));
    if (!box || !form->IsLoaded()) continue;
    SCOPED_TRACE(name);
    QApplication::processEvents();
    auto* line = qobject_cast<QLineEdit*>(desktop.RendererOf(*form)->WidgetOf(*box));
    ASSERT_NE(line, nullptr) << "a description box of one line";
    const auto shows = [&](const std::string& description) {
      seen.insert(name);
      EXPECT_EQ(line->text().toStdString(), description);
      EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
          << "\"" << description << "\" cut";
    };
    if (!box->Text().empty()) shows(rt::RTrim(rt::Left(box->Text(), 60)));
    for (const auto& c : form->Controls()) {
      auto* list = dynamic_cast<forms::ComboBox*>(c.get());
      if (!list || !list->Visible() || !list->Enabled() || list->ListCount() == 0) continue;
      for (int i = 0; i < list->ListCount() && form->IsLoaded(); ++i) {
        const std::string item = list->List(i);
        forms::user::Choose(*list, i);
        QApplication::processEvents();
        if (!form->IsLoaded()) break;
        if (box->Text().empty()) continue;
        // A type of the list, or one that a choice of another list (a witness known by RUC) sets.
        const bool ofTheItem = rt::Mid(item, 8).rfind(box->Text(), 0) == 0;
        shows(rt::RTrim(ofTheItem ? rt::Mid(item, 8, 60) : rt::Left(box->Text(), 60)));
      }
    }
    if (form->IsLoaded()) form->Unload();
  }
  for (const char* dialog : {"frmDetalleAlquileres", "frmDetalleSocios", "frmDetalleMermas", "frmDetalleDesmedros"})
    EXPECT_TRUE(seen.count(dialog)) << dialog << " shows no document type";
}

}  // namespace
}  // namespace zev::gui
