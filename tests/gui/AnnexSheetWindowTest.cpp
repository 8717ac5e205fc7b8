// The hydrocarbon annex sheet on the Qt desktop over an installed family, filled and pictured
// for a developer to look at (ctest runs this once more under Xvfb), then saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <string>
#include <utility>

#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/QtDesktop.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "shell/ModObjetos.h"

namespace zev::gui {
namespace {

// Opens the hydrocarbon annex form on the Qt desktop, fills it as a user would, grabs the window,
// and saves it. A zero-delay timer runs the lambda once AbreFormulario has the form loaded: it
// types into the TxtValor boxes and the signing-date mask, then reads the computed tax in box 26.
// It clicks Grabar, records whether the form stayed loaded, and closes it with Cancelar. The test
// body then checks the picture, the tax text and the row written to TMPF917HIDROCAR.
class AnnexSheetWindowShot : public InstalledQtTest {};

TEST_F(AnnexSheetWindowShot, AFilledHydrocarbonSheetIsPicturedAndSaved) {
  registers::RegistraVentanas(ctx);
  QImage foto;
  std::string impuesto;
  bool trasGrabar = false;
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* f = desktop.LoadedForm("frmDetalleHidrocarburos");
    if (!f) return;
    // Only the listed indices are typed; the other boxes keep what the form loaded.
    for (const auto& [i, texto] : {std::pair{0, "Z1"}, {1, "LOTE NORTE"}, {4, "20"}, {5, "1000"}, {6, "600"},
                                   {7, "400"}, {8, "10000"}, {9, "4000"}, {10, "500"}, {18, "1000"}, {19, "500"},
                                   {22, "1000"}, {23, "1400"}, {25, "30"}}) {
      auto& caja = f->Get<forms::TextBox>("TxtValor", i);
      forms::user::Focus(caja);
      forms::user::Type(caja, texto);
    }
    auto& firma = f->Get<forms::MaskedEdit>("mkeFecFirma");
    forms::user::Focus(firma);
    // The caret is moved to the mask's start so the eight digits fill the date from its first
    // position.
    firma.SetSelStart(0);
    forms::user::Type(firma, "15032001");
    // Moving focus away makes the last entry leave its box before the window is grabbed and the
    // tax is read.
    forms::user::Focus(f->Get<forms::TextBox>("TxtValor", 0));
    QApplication::processEvents();
    foto = desktop.RendererOf(*f)->Window()->grab().toImage();
    impuesto = f->Get<forms::TextBox>("TxtValor", 26).Text();
    forms::user::Click(f->Get<forms::CommandButton>("CmdGrabar"));
    // This is read before Cancelar, so it shows whether saving kept the form open.
    trasGrabar = f->IsLoaded();
    forms::user::Click(f->Get<forms::CommandButton>("CmdCancelar"));
  });
  shell::ModObjetos::AbreFormulario(ctx, "20100070970", 1, "frmDetalleHidrocarburos", "", "", false, "",
                                    {"0", "", "1", "1"});
  QApplication::processEvents();

  ASSERT_GT(foto.width() * foto.height(), 0);
  EXPECT_TRUE(foto.save(QCoreApplication::applicationDirPath() + "/../hydrocarbon-sheet.png"));
  EXPECT_EQ(impuesto, "1,380");
  EXPECT_TRUE(trasGrabar);
  const auto filas = ctx.dbDatos.Query("SELECT nro_anexo, nro_lote, fec_firma_conv, mto_imp_renta FROM TMPF917HIDROCAR");
  ASSERT_FALSE(filas.Empty());
  const auto& r = filas.First();
  // The tax shown as "1,380" is stored without the thousands separator.
  EXPECT_EQ(r[0].Text() + "|" + r[1].Text() + "|" + r[3].Text(), "1|Z1|1380");
  EXPECT_FALSE(r[2].IsNull());
}

}  // namespace
}  // namespace zev::gui
