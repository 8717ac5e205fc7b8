// The dividend-retention entry with a person typed, and the trust-investment entry with both
// parties, on the Qt desktop over an installed family: pictured for a developer to look at
// (ctest runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/KindWidgets.h"
#include "gui/QtDesktop.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Text.h"
#include "shell/ModObjetos.h"

namespace zev::gui {
namespace {

// Picks, through the user's own choosing, the first item of the list `lista` whose first two
// characters equal `codigo`; when no item starts so, the list is left as it was.
void Elige(forms::Form& f, const char* lista, const std::string& codigo) {
  auto& combo = f.Get<forms::ComboBox>(lista);
  for (int i = 0; i < combo.ListCount(); ++i)
    if (rt::Left(combo.List(i), 2) == codigo) return forms::user::Choose(combo, i);
}

// Gives the box focus before typing into it, so the text arrives as a person's typing would, one
// focused box at a time.
void Escribe(forms::Form& f, const char* caja, const std::string& texto) {
  auto& control = f.Get<forms::TextBox>(caja);
  forms::user::Focus(control);
  forms::user::Type(control, texto);
}

class RetentionsWindowShot : public InstalledQtTest {
 protected:
  void SetUp() override {
    InstalledQtTest::SetUp();
    // Runs after the base set-up, since it registers the windows on the `ctx` that set-up
    // prepares.
    registers::RegistraVentanas(ctx);
  }
  // Opens `clave` new, lets `teclea` type, pictures the window and leaves it without saving.
  QImage Foto(const char* clave, const char* nombre, int accion, const std::function<void(forms::Form&)>& teclea,
              std::size_t datos) {
    QImage foto;
    QObject scope;
    // The zero timer fires from the first event loop that runs, so the typing and the picture
    // happen while AbreFormulario has the form open; if the form is not loaded by then, nothing is
    // typed and `foto` stays null. Tying it to `scope` drops the timer if Foto returns first.
    QTimer::singleShot(0, &scope, [&] {
      forms::Form* f = desktop.LoadedForm(nombre);
      if (!f) return;
      teclea(*f);
      QApplication::processEvents();
      // Events are processed first so that what was typed is drawn before the window is grabbed.
      foto = desktop.RendererOf(*f)->Window()->grab().toImage();
      f->Unload();
    });
    // The data list is `datos` empty strings, four for the retention and seven for the trust.
    shell::ModObjetos::AbreFormulario(ctx, "20500000008", static_cast<std::int16_t>(accion), clave, "", "", false, "",
                                      std::vector<std::string>(datos));
    // Gives the timer its turn when AbreFormulario ran no event loop of its own.
    QApplication::processEvents();
    return foto;
  }
};

TEST_F(RetentionsWindowShot, ARetentionToAPersonIsPictured) {
  const QImage foto = Foto("frmRetDistribucionUtil", "frmRetDistribucionUtil", 1, [](forms::Form& f) {
    Elige(f, "cboDocumento", "01");
    Escribe(f, "TxtNumDoc", "12345678");
    Escribe(f, "TxtApePat", "PEREZ");
    Escribe(f, "txtNombre1", "JUAN");
    Escribe(f, "txtBaseImponible", "200000");
  }, 4);
  // A null picture has no size, so this also fails when the form never loaded.
  ASSERT_GT(foto.width() * foto.height(), 0);
  EXPECT_TRUE(foto.save(QCoreApplication::applicationDirPath() + "/../dividend-retention.png"));
}

TEST_F(RetentionsWindowShot, ATrustInvestmentIsPictured) {
  const QImage foto = Foto("frmFideicomiso", "frmFideicomiso", 0, [](forms::Form& f) {
    Elige(f, "cboDocumentoFide", "06");
    Escribe(f, "txtNumDocFide", "20100000009");
    Escribe(f, "TxtRazonFide", "FIDEICOMITENTE SA");
    Elige(f, "cboTipoFid", "01");
    Escribe(f, "txtRazonFidu", "O'HARA FIDUCIARIA");
    Elige(f, "cboDocumentoBen", "01");
    Escribe(f, "txtNumDocBen", "12345678");
    Escribe(f, "TxtApePatBen", "PEREZ");
    Escribe(f, "txtNombresBen", "JUAN");
    Elige(f, "cboPatrimonio", "02");
    Escribe(f, "txtSaldo", "5000");
  }, 7);
  ASSERT_GT(foto.width() * foto.height(), 0);
  EXPECT_TRUE(foto.save(QCoreApplication::applicationDirPath() + "/../trust-investment.png"));
}

// The document type reads whole: its list shows each type without the length and data kinds
// kept after it, as wide as its widest type, and the chosen type's description fits its box.
TEST_F(RetentionsWindowShot, TheDocumentTypeShowsWhole) {
  struct Seen {
    std::string code;
    QString listed, description;
    // Whether the description's width fits the room its box leaves for text.
    bool described = false;
  };
  std::vector<Seen> seen;
  QStringList items;
  int dropWidth = 0, widest = 0;
  Foto("frmRetDistribucionUtil", "frmRetDistribucionUtil", 1, [&](forms::Form& f) {
    QWidget* window = desktop.RendererOf(f)->Window();
    auto* list = window->findChild<DropList*>("cboDocumento");
    auto* box = window->findChild<QLineEdit*>("txtDescDoc");
    // An assertion here leaves only the lambda, so `items` stays empty and the check after Foto
    // fails.
    ASSERT_TRUE(list && box);
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    const QFontMetrics metrics(list->view()->font());
    // Items are measured trimmed, in the font the open list draws with.
    for (const QString& item : items) widest = std::max(widest, metrics.horizontalAdvance(item.trimmed()));
    dropWidth = list->DropWidth();
    for (const char* code : {"01", "06", "07"}) {
      Elige(f, "cboDocumento", code);
      QApplication::processEvents();
      const QString text = box->text().trimmed();
      // The room is the box's width less its frame and two more pixels on each side: a 200-pixel
      // box with a 2-pixel frame leaves 200 - 2 * (2 + 2) = 192.
      const int room = box->width() - 2 * (box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 2);
      seen.push_back({code, list->currentText(), text, QFontMetrics(box->font()).horizontalAdvance(text) <= room});
    }
  }, 4);
  ASSERT_FALSE(items.isEmpty());
  for (const QString& item : items)
    EXPECT_FALSE(item.contains(QRegularExpression("\\S\\s{2,}\\d+( \\d)*$"))) << item.toStdString();
  EXPECT_GE(dropWidth, widest);
  ASSERT_EQ(seen.size(), 3u);
  // The items are kept in the order the codes were chosen: "01", "06", "07".
  EXPECT_EQ(seen[0].listed, "01  -  DOC. NACIONAL DE IDENTIDAD");
  EXPECT_EQ(seen[2].listed, "07  -  PASAPORTE");
  for (const Seen& s : seen) {
    SCOPED_TRACE(s.code);
    EXPECT_FALSE(s.description.isEmpty());
    EXPECT_TRUE(s.described) << s.description.toStdString();
  }
}

}  // namespace
}  // namespace zev::gui
