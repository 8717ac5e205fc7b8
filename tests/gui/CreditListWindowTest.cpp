// The credits list of box 136 with two norms, and the entry of a box 125 credit with a norm
// typed, on the Qt desktop over an installed family. Both are pictured for a developer to look
// at (ctest runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <string>

#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/QtDesktop.h"
#include "platform/forms/Grid.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Text.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::gui {
namespace {

using ::zev::testing::kRucAlfa;

// A null image fails the assertion and returns from Guarda before anything is saved.
void Guarda(const QImage& picture, const char* file) {
  ASSERT_GT(picture.width() * picture.height(), 0) << file;
  EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + file)) << file;
}

// processEvents lets pending layout and paint run before the grab.
QImage Foto(QtDesktop& desktop, forms::Form& form) {
  QApplication::processEvents();
  return desktop.RendererOf(form)->Window()->grab().toImage();
}

// The box gets focus before the typing, as a user's click would give it.
void Escribe(forms::Form& f, const char* nombre, const std::string& texto) {
  auto& caja = f.Get<forms::TextBox>(nombre);
  forms::user::Focus(caja);
  forms::user::Type(caja, texto);
}

class CreditListWindowShot : public InstalledQtTest {
 protected:
  void SetUp() override {
    InstalledQtTest::SetUp();
    registers::RegistraVentanas(ctx);
  }
  // Each call inserts one credit of box 136 for kRucAlfa. Its norm type, number, year, article and
  // amount are bound to the placeholders in that order.
  void Credito(int tipo, const char* numero, const char* anno, const char* articulo, const char* monto) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917CREDITOS (tip_doc_d, doc_id_d, periodo, formulario, casilla, tip_norma, num_norma,"
        " anho_norma, art_norma, mto_credito, cnumero) VALUES (6, ?, '2005', '0917', '136', ?, ?, ?, ?, ?, '000000')",
        {kRucAlfa, tipo, numero, anno, articulo, monto});
  }
};

TEST_F(CreditListWindowShot, TheBox136ListWithTwoNormsIsPictured) {
  // The two amounts, 125000 and 40500, add up to the 165500 expected below, which the list shows
  // as "(165,500)".
  Credito(1, "27037", "1998", "10", "125000");
  Credito(4, "882", "1996", "1", "40500");
  QImage lista;
  QString titulo;
  std::string norma;
  QObject scope;
  // A zero-delay single shot runs inside the list's event loop; if the list is not loaded, nothing
  // is read.
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* f = desktop.LoadedForm("frmLstDetalleCredReinvers");
    if (!f) return;
    lista = Foto(desktop, *f);
    titulo = desktop.RendererOf(*f)->Window()->windowTitle();
    norma = f->Get<forms::Grid>("grdDetalleCasilla").CellText(1, 0);
    // Closing the list lets AbreFormulario return its total.
    forms::user::Click(f->Get<forms::CommandButton>("cmdAccion", 3));  // Salir
  });
  // The list's total comes back from the call once the list closes.
  const auto total =
      shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, 0, "frmAnexo136", "", "136", false, "", {});
  QApplication::processEvents();

  EXPECT_EQ(titulo.toStdString(), "Detalle de la casilla 136 - Crédito por Reinversiones");
  EXPECT_EQ(rt::Trim(norma), "Decreto Legislativo");
  EXPECT_EQ(total.BoxText(), "(165,500)");
  Guarda(lista, "credits-list.png");
}

TEST_F(CreditListWindowShot, TheBox125EntryIsPictured) {
  QImage entrada;
  QString titulo;
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* e = desktop.LoadedForm("frmDetalleCredReinversIng");
    if (!e) return;
    auto& normas = e->Get<forms::ComboBox>("cboNorma");
    for (int i = 0; i < normas.ListCount(); ++i)
      if (rt::Trim(rt::Right(normas.List(i), 10)) == "3") forms::user::Choose(normas, i);
    Escribe(*e, "txtNumero", "054-99-EF");
    Escribe(*e, "txtAnno", "1999");
    Escribe(*e, "txtArt", "88");
    Escribe(*e, "TxtMtoRetenido", "15000");
    entrada = Foto(desktop, *e);
    titulo = desktop.RendererOf(*e)->Window()->windowTitle();
    // Aceptar stores the credit; the query below reads it back from TMPF917CREDITOS.
    forms::user::Click(e->Get<forms::CommandButton>("cmdAccion", 0));  // Aceptar
    forms::user::Click(e->Get<forms::CommandButton>("cmdAccion", 1));  // Salir
  });
  // The entry is opened directly, with index 1 and box "125", and no list in front of it.
  shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, 1, "frmDetalleCredReinversIng", "125", "", false, "",
                                    {"", "", "", ""});
  QApplication::processEvents();

  EXPECT_EQ(titulo.toStdString(), "Detalle Otros Créditos sin Derecho a Devolución");
  // The first row returned must carry box 125, norm type 3 and the typed number and amount.
  const auto filas = ctx.dbDatos.Query("SELECT casilla, tip_norma, num_norma, mto_credito FROM TMPF917CREDITOS");
  ASSERT_FALSE(filas.Empty());
  const auto& r = filas.First();
  EXPECT_EQ(r[0].Text() + "|" + r[1].Text() + "|" + r[2].Text() + "|" + r[3].Text(), "125|3|054-99-EF|15000");
  Guarda(entrada, "credits-entry.png");
}

}  // namespace
}  // namespace zev::gui
