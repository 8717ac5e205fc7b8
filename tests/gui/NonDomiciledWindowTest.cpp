// The non-domiciled beneficiary on the Qt desktop over an installed family: its expenses list
// with two services and the beneficiary with their totals brought back are pictured for a
// developer to look at (ctest runs this once more under Xvfb), and the beneficiary is saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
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
#include "support/Contribuyente.h"

namespace zev::gui {
namespace {

using ::zev::testing::kRucAlfa;

void Escribe(forms::Form& f, const char* nombre, const std::string& texto) {
  auto& caja = f.Get<forms::TextBox>(nombre);
  forms::user::Focus(caja);
  forms::user::Type(caja, texto);
}

class NonDomiciledWindowShot : public InstalledQtTest {
 protected:
  void Gasto(const char* servicio, const char* tasa, const char* gasto, const char* base, const char* retenc) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917GNDOMRRTA VALUES (6, ?, '2005', '0917', 0, 'PAS', 'X123', ?, ?, ?, ?, ?, '000000')",
        {kRucAlfa, servicio, tasa ? db::Value(tasa) : db::Value(), base, gasto, retenc});
  }
  QImage Foto(forms::Form& f) {
    QApplication::processEvents();
    return desktop.RendererOf(f)->Window()->grab().toImage();
  }
};

TEST_F(NonDomiciledWindowShot, TheExpensesAndTheBeneficiaryArePicturedAndSaved) {
  registers::RegistraVentanas(ctx);
  ctx.noDomiciliado.sRucNoDomic = kRucAlfa;
  // Their expense passes 3 UIT, so the beneficiary saves.
  Gasto("01", "7", "9000", "630.00", "189.00");
  Gasto("34", nullptr, "3500", "3500.00", "1050.00");
  QImage lista, beneficiario;
  std::string totales;
  QObject scope;
  QTimer espera;
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* f = desktop.LoadedForm("frmNoDomic");
    if (!f) return;
    Escribe(*f, "txtTipoDoc", "PAS");
    Escribe(*f, "txtNumDoc", "X123");
    Escribe(*f, "TxtBeneficiario", "JOHN SMITH");
    auto& paises = f->Get<forms::ComboBox>("cboPais");
    for (int i = 0; i < paises.ListCount(); ++i)
      if (rt::Left(paises.List(i), 4) == "9023") forms::user::Choose(paises, i);
    Escribe(*f, "txtDireccion", "BERLIN 10");
    // The list acts once it is shown, whenever the events reach the timer.
    QObject::connect(&espera, &QTimer::timeout, &scope, [&] {
      forms::Form* l = desktop.LoadedForm("frmAsistGastosSujRet");
      if (!l) return;
      espera.stop();
      lista = Foto(*l);
      forms::user::Click(l->Get<forms::CommandButton>("cmdAccion", 3));
    });
    espera.start(10);
    Escribe(*f, "txtConRetencion", "1");
    forms::user::Focus(f->Get<forms::TextBox>("TxtBeneficiario"));
    totales = f->Get<forms::TextBox>("txtConRetencion").Text() + "|" +
              f->Get<forms::TextBox>("txtMontoRetenido").Text();
    beneficiario = Foto(*f);
    forms::user::Click(f->Get<forms::CommandButton>("cmdAccion", 0));
  });
  shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, 0, "frmNoDomic", "", "", false, "", {});
  QApplication::processEvents();

  ASSERT_GT(lista.width() * lista.height(), 0);
  ASSERT_GT(beneficiario.width() * beneficiario.height(), 0);
  EXPECT_TRUE(lista.save(QCoreApplication::applicationDirPath() + "/../nondomiciled-expenses.png"));
  EXPECT_TRUE(beneficiario.save(QCoreApplication::applicationDirPath() + "/../nondomiciled-beneficiary.png"));
  // Looked at, the expenses change no amount; the save stores what they add up to.
  EXPECT_EQ(totales, "|");
  const auto filas = ctx.dbDatos.Query("SELECT retencion, mto_retenido FROM F917NODOMIC WHERE nro_doc='X123'");
  ASSERT_FALSE(filas.Empty());
  EXPECT_EQ(filas.First()[0].Text() + "|" + filas.First()[1].Text(), "12500|1239");
}

}  // namespace
}  // namespace zev::gui
