// Drop-down lists filled and widened by the shared list procedures, opened on the Qt desktop:
// the open list is at least as wide as the program set it (the box's own width when it set
// none) and shows each item whole, without the codes the list keeps past its blanks.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>

#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::gui {
namespace {

using Llena = std::function<void(shell::Context&, forms::ComboBox&)>;

struct Caso {
  const char* lista;
  Llena llena;
  int ancho;       // the procedure's character count; 0 sets no width
  int codigoEn;    // characters before the code the list keeps out of sight
  const char* codigo;
};

void TiposDoc(shell::Context& ctx, forms::ComboBox& lista) {
  shell::ModFuncionesGenerales::CargaComboTipoDoc(ctx, lista, 88, false);
}

void BaseLegal(shell::Context& ctx, forms::ComboBox& lista) {
  shell::ModFuncionesGenerales::CargaComboParam(ctx, lista, "831", "", 150, 1, true, true, 1);
}

// A small dialog; its first list sits where the counterpart entry has its document types.
constexpr forms::ControlSpec kListas[] = {
    {.kind = forms::Kind::ComboBox, .name = "cboDocumento", .left = 2160, .top = 300, .width = 4155, .height = 315,
     .style = 2},
    {.kind = forms::Kind::ComboBox, .name = "cboBaseLegal", .left = 120, .top = 900, .width = 4155, .height = 315,
     .style = 2},
    {.kind = forms::Kind::ComboBox, .name = "cboSinAncho", .left = 120, .top = 1500, .width = 2400, .height = 315,
     .style = 2},
};

class Listas : public forms::Form {
 public:
  explicit Listas(forms::Desktop& d) : Form(d, "frmListas") {
    Build(kListas);
    SetCaption("Listas");
    Move(0, 0, 9600, 2700);
  }
};

class DropListTest : public InstalledQtTest {};

TEST_F(DropListTest, TheOpenListShowsEachItemWholeWithoutTheCodesPastItsBlanks) {
  const Caso casos[] = {
      {"cboDocumento", TiposDoc, 40, 67, "11 5 1"},
      {"cboBaseLegal", BaseLegal, 90, 170, "1"},
      {"cboSinAncho", TiposDoc, 0, 67, "11 5 1"},
  };
  Listas form(desktop);
  for (const Caso& caso : casos) {
    auto& lista = form.Get<forms::ComboBox>(caso.lista);
    caso.llena(ctx, lista);
    if (caso.ancho > 0) shell::mod_Combo::AnchoLista(ctx, lista, static_cast<std::int16_t>(caso.ancho));
  }
  form.Show();
  QApplication::processEvents();
  FormRenderer& renderer = *desktop.RendererOf(form);
  const int ventana = renderer.Window()->width();

  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.lista);
    auto& lista = form.Get<forms::ComboBox>(caso.lista);
    auto* combo = qobject_cast<QComboBox*>(renderer.WidgetOf(lista));
    ASSERT_NE(combo, nullptr);
    const int fijado = caso.ancho > 0 ? shell::mod_Combo::AnchoCaracter(ctx) * (caso.ancho - 2) : 0;
    combo->showPopup();
    QApplication::processEvents();
    QWidget* abierta = combo->view()->window();
    ASSERT_TRUE(abierta->isVisible());
    EXPECT_GE(abierta->width(), std::max(fijado, combo->width()));
    EXPECT_LE(abierta->width(), ventana);
    EXPECT_FALSE(combo->view()->horizontalScrollBar()->isVisible());

    // Each item shows whole and without its code: what the list keeps out of sight is not in
    // the text it shows, and the text fits its row.
    bool conCodigo = false;
    for (int i = 0; i < combo->count(); ++i) {
      const QString texto = combo->itemText(i);
      EXPECT_LE(texto.size(), caso.codigoEn) << texto.toStdString();
      conCodigo = conCodigo || rt::Trim(lista.List(i).substr(std::min<std::size_t>(lista.List(i).size(), caso.codigoEn))) == caso.codigo;
      const QRect fila = combo->view()->visualRect(combo->model()->index(i, 0));
      EXPECT_LE(combo->view()->fontMetrics().horizontalAdvance(texto), fila.width()) << texto.toStdString();
    }
    EXPECT_TRUE(conCodigo) << "the list keeps " << caso.codigo;
    combo->hidePopup();
    QApplication::processEvents();
  }
  form.Unload();
  QApplication::processEvents();
}

// An item wider than the screen: the open list stops at the screen's free width, the item is
// cut with an ellipsis and shows whole as its tip; a short item has no tip.
TEST_F(DropListTest, AnOpenListNeverPassesTheScreen) {
  Listas form(desktop);
  auto& lista = form.Get<forms::ComboBox>("cboSinAncho");
  const std::string largo(400, 'W');
  lista.AddItem("CORTO");
  lista.AddItem(largo);
  form.Show();
  QApplication::processEvents();
  auto* combo = qobject_cast<QComboBox*>(desktop.RendererOf(form)->WidgetOf(lista));
  ASSERT_NE(combo, nullptr);
  combo->showPopup();
  QApplication::processEvents();
  QWidget* abierta = combo->view()->window();
  ASSERT_TRUE(abierta->isVisible());
  const QRect pantalla = combo->screen()->availableGeometry();
  EXPECT_LE(abierta->width(), pantalla.width());
  EXPECT_TRUE(pantalla.contains(abierta->frameGeometry()))
      << abierta->frameGeometry().x() << "+" << abierta->frameGeometry().width() << " of " << pantalla.width();
  EXPECT_EQ(combo->view()->textElideMode(), Qt::ElideRight);
  EXPECT_EQ(combo->itemData(1, Qt::ToolTipRole).toString().toStdString(), largo);
  EXPECT_FALSE(combo->itemData(0, Qt::ToolTipRole).isValid());
  combo->hidePopup();
  form.Unload();
  QApplication::processEvents();
}

}  // namespace
}  // namespace zev::gui
