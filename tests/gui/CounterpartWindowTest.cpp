// The counterpart list of box 301 with two rows, and its entry dialog opened by "Nuevo" with a
// counterpart typed, on the Qt desktop over an installed family. Both are pictured for a
// developer to look at (ctest runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <string>

#include "assistants/Ventanas.h"
#include "balance/Ventanas.h"
#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/QtDesktop.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/User.h"
#include "shell/ModObjetos.h"
#include "support/InstallerTesting.h"

namespace zev::gui {
namespace {

void Guarda(const QImage& picture, const char* file) {
  ASSERT_GT(picture.width() * picture.height(), 0) << file;
  EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + file)) << file;
}

// processEvents lets pending layout and paint run before the window is grabbed.
QImage Foto(QtDesktop& desktop, forms::Form& form) {
  QApplication::processEvents();
  return desktop.RendererOf(form)->Window()->grab().toImage();
}

// Picks the document type whose entry begins with `codigo`.
void Tipo(forms::Form& f, const std::string& codigo) {
  // Only the first entry that begins with `codigo` is chosen. If no entry matches, nothing is
  // chosen.
  auto& lista = f.Get<forms::ComboBox>("cboDocumento");
  for (int i = 0; i < lista.ListCount(); ++i)
    if (lista.List(i).starts_with(codigo)) return forms::user::Choose(lista, i);
}

class CounterpartWindowShot : public InstalledQtTest {};

TEST_F(CounterpartWindowShot, TheBox301ListWithTwoRowsAndItsEntryArePictured) {
  balance::RegistraVentanas(ctx);
  // The unbound columns are fixed for every row. The five placeholders take the document type,
  // number, description type, name and balance, in that order.
  const char* kFila =
      "INSERT INTO TMPF917CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc, tipo_des,"
      " des_nom_razon, saldo, cnumero) VALUES (6, '20100070970', '2005', '0917', 0, '301', ?, ?, ?, ?, ?, '000000')";
  ctx.dbDatos.Execute(kFila, {6, "20500000008", "0", "COMERCIAL ANDINA S.A.C.", "12000"});
  // The balances 12000 and 500000, plus the 45000 typed below, make the expected total of 557000.
  ctx.dbDatos.Execute(kFila, {1, "12345678", "1", "PEREZ , JUAN", "500000"});

  QImage lista, entrada;
  QString tituloLista, tituloEntrada;
  QObject scope;
  // A zero-delay single shot fires once the event loop runs inside AbreFormulario. Its target is
  // `scope`, so the timer cannot outlive the captured locals.
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* list = desktop.LoadedForm("frmAsisCasillasEF");
    // If the list is not loaded, nothing is pictured and the expectations below fail.
    if (!list) return;
    lista = Foto(desktop, *list);
    tituloLista = desktop.RendererOf(*list)->Window()->windowTitle();
    // The entry's single shot is queued before "Nuevo" is clicked, so it fires inside the entry
    // dialog once that dialog is up.
    QTimer::singleShot(0, &scope, [&] {
      forms::Form* entry = desktop.LoadedForm("frmAsisCasillasEFIng");
      if (!entry) return;
      Tipo(*entry, "06");
      forms::user::Type(entry->Get<forms::TextBox>("TxtNumDoc"), "20600000013");
      forms::user::Type(entry->Get<forms::TextBox>("TxtRazon"), "DISTRIBUIDORA DEL SUR S.A.");
      forms::user::Type(entry->Get<forms::TextBox>("txtSaldo"), "45000");
      entrada = Foto(desktop, *entry);
      tituloEntrada = desktop.RendererOf(*entry)->Window()->windowTitle();
      // The entry is saved, which adds its 45000 to the list's total, and is then closed.
      forms::user::Click(entry->Get<forms::CommandButton>("cmdAccion", 0));  // Grabar
      forms::user::Click(entry->Get<forms::CommandButton>("cmdAccion", 1));  // Salir
    });
    forms::user::Click(list->Get<forms::CommandButton>("cmdAccion", 0));  // Nuevo
    forms::user::Click(list->Get<forms::CommandButton>("cmdAccion", 3));  // Salir
  });
  // The returned total reflects the two inserted rows plus the saved entry.
  const auto total = shell::ModObjetos::AbreFormulario(ctx, "20100070970", 0, "frasiscasillasef", "", "", false, "",
                                                       {"301", "Ingrese el Detalle de Clientes : "});
  QApplication::processEvents();

  EXPECT_EQ(tituloLista.toStdString(), "Asistente de la Casilla 301");
  EXPECT_EQ(tituloEntrada.toStdString(), "Detalle de Asistente Casilla 301");
  EXPECT_EQ(total.BoxText(), "557,000");
  Guarda(lista, "counterparts-list.png");
  Guarda(entrada, "counterparts-entry.png");
}

// The investments abroad with a company, a country, a link that calls for a share, and an
// operation chosen.
TEST_F(CounterpartWindowShot, TheInvestmentsAbroadArePictured) {
  assistants::RegistraVentanas(ctx);

  QImage inversion;
  std::string pais;
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* f = desktop.LoadedForm("frmInverExtranjero");
    if (!f) return;
    // The code must be followed by a space, so code "02" does not match an entry that begins with
    // "021".
    const auto elige = [f](const char* lista, const std::string& codigo) {
      auto& combo = f->Get<forms::ComboBox>(lista);
      for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i).starts_with(codigo + " ")) return forms::user::Choose(combo, i);
    };
    forms::user::Type(f->Get<forms::TextBox>("TxtBeneficiario"), "ANDES HOLDING LLC");
    elige("cboPais", "9249");
    elige("cboVinculacion", "02");
    forms::user::Type(f->Get<forms::TextBox>("txtPorcentaje"), "35");
    elige("cboTipoOper", "05");
    forms::user::Type(f->Get<forms::TextBox>("txtSaldo"), "250000");
    // Focus moves back to the first box before the country label is read and the window is
    // pictured.
    forms::user::Focus(f->Get<forms::TextBox>("TxtBeneficiario"));
    pais = f->Get<forms::Label>("lblPais").Caption();
    inversion = Foto(desktop, *f);
    // Unloading the form ends AbreFormulario, so the test can continue.
    f->Unload();
  });
  shell::ModObjetos::AbreFormulario(ctx, "20100070970", 0, "frmInverExtranjero", "", "", false, "",
                                    {"", "", "", ""});
  QApplication::processEvents();
  EXPECT_EQ(pais, "ESTADOS UNIDOS");
  Guarda(inversion, "investments-abroad.png");
}

}  // namespace
}  // namespace zev::gui
