// The royalties register on the Qt desktop over an installed family, with a RUC chosen and a
// royalty typed and saved: the narrow document list, its description and the number box are
// pictured for a developer to look at (ctest runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <string>

#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/QtDesktop.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Text.h"
#include "shell/ModObjetos.h"

namespace zev::gui {
namespace {

void Escribe(forms::Control& caja, const std::string& texto) {
  forms::user::Focus(caja);
  forms::user::Type(caja, texto);
}

class RoyaltiesWindowShot : public InstalledQtTest {};

TEST_F(RoyaltiesWindowShot, ARoyaltyToACompanyIsTypedPicturedAndSaved) {
  registers::RegistraVentanas(ctx);
  QImage foto;
  QString descripcion;
  int anchoLista = 0, anchoAbierta = 0, anchoDescripcion = 0, largoNumero = 0;
  bool trasGrabar = false;
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* f = desktop.LoadedForm("frmDetalleRegalias");
    if (!f) return;
    Escribe(f->Get<forms::MaskedEdit>("mkeFecContrato"), "15032005");
    auto& lista = f->Get<forms::ComboBox>("cboTipoDoc");
    for (int i = 0; i < lista.ListCount(); ++i)
      if (rt::Left(lista.List(i), 2) == "06") forms::user::Choose(lista, i);
    Escribe(f->Get<forms::TextBox>("txtNumDoc"), "20500000008");
    Escribe(f->Get<forms::TextBox>("txtNomBeneficiario"), "MINERA SUR S.A.");
    Escribe(f->Get<forms::TextBox>("txtMontoDevengado"), "2500");
    QApplication::processEvents();
    auto* renderer = desktop.RendererOf(*f);
    foto = renderer->Window()->grab().toImage();
    anchoLista = renderer->WidgetOf(lista)->width();
    anchoAbierta = lista.DropDownWidth();
    auto* desc = renderer->WidgetOf(f->Get<forms::TextBox>("txtDescDoc"));
    anchoDescripcion = desc->width();
    if (auto* linea = qobject_cast<QLineEdit*>(desc)) descripcion = linea->text();
    else descripcion = desc->property("plainText").toString();
    largoNumero = f->Get<forms::TextBox>("txtNumDoc").MaxLength();  // the model keeps the length
    forms::user::Click(f->Get<forms::CommandButton>("CmdGrabar"));
    trasGrabar = f->IsLoaded();
    forms::user::Click(f->Get<forms::CommandButton>("CmdCancelar"));
  });
  shell::ModObjetos::AbreFormulario(ctx, "20100070970", 1, "frmDetalleRegalias", "", "", false, "", {"", "", ""});
  QApplication::processEvents();

  ASSERT_GT(foto.width() * foto.height(), 0);
  EXPECT_TRUE(foto.save(QCoreApplication::applicationDirPath() + "/../royalties-entry.png"));
  EXPECT_LT(anchoLista, anchoDescripcion);  // only the code shows in the closed list
  EXPECT_GT(anchoAbierta, anchoLista);      // and it opens wide enough to read
  EXPECT_EQ(descripcion.trimmed().toStdString(), "REG. UNICO DE CONTRIBUYENTES");
  EXPECT_EQ(largoNumero, 11);
  EXPECT_TRUE(trasGrabar);
  const auto filas = ctx.dbDatos.Query("SELECT tip_documento, num_documento, des_ape_nom, mto_regalia"
                                       " FROM TMPF917REGALIAS");
  ASSERT_FALSE(filas.Empty());
  const auto& r = filas.First();
  EXPECT_EQ(r[0].Text() + "|" + r[1].Text() + "|" + r[2].Text() + "|" + r[3].Text(),
            "6|20500000008|MINERA SUR S.A.|2500");
}

}  // namespace
}  // namespace zev::gui
