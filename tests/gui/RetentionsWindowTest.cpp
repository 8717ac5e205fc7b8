// The dividend-retention entry with a person typed, and the trust-investment entry with both
// parties, on the Qt desktop over an installed family: pictured for a developer to look at
// (ctest runs this once more under Xvfb).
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

namespace zev::gui {
namespace {

void Elige(forms::Form& f, const char* lista, const std::string& codigo) {
  auto& combo = f.Get<forms::ComboBox>(lista);
  for (int i = 0; i < combo.ListCount(); ++i)
    if (rt::Left(combo.List(i), 2) == codigo) return forms::user::Choose(combo, i);
}

void Escribe(forms::Form& f, const char* caja, const std::string& texto) {
  auto& control = f.Get<forms::TextBox>(caja);
  forms::user::Focus(control);
  forms::user::Type(control, texto);
}

class RetentionsWindowShot : public InstalledQtTest {
 protected:
  void SetUp() override {
    InstalledQtTest::SetUp();
    registers::RegistraVentanas(ctx);
  }
  // Opens `clave` new, lets `teclea` type, pictures the window and leaves it without saving.
  QImage Foto(const char* clave, const char* nombre, int accion, const std::function<void(forms::Form&)>& teclea,
              std::size_t datos) {
    QImage foto;
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
      forms::Form* f = desktop.LoadedForm(nombre);
      if (!f) return;
      teclea(*f);
      QApplication::processEvents();
      foto = desktop.RendererOf(*f)->Window()->grab().toImage();
      f->Unload();
    });
    shell::ModObjetos::AbreFormulario(ctx, "20500000008", static_cast<std::int16_t>(accion), clave, "", "", false, "",
                                      std::vector<std::string>(datos));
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

}  // namespace
}  // namespace zev::gui
