// The extraordinary losses register on the Qt desktop over an installed family, with a loss
// whose criminal act was proven in court typed and saved: the dialog is pictured for a
// developer to look at (ctest runs this once more under Xvfb) and the court's data it opened
// are stored.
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

// Focusing the control first sends the typed keys to it, the way a user reaches a field before
// typing.
void Escribe(forms::Control& caja, const std::string& texto) {
  forms::user::Focus(caja);
  forms::user::Type(caja, texto);
}

// `index` picks one button within the option group named `pregunta`; clicking it answers that
// question.
void Responde(forms::Form& f, const char* pregunta, int index) {
  forms::user::Click(f.Get<forms::OptionButton>(pregunta, index));
}

class LossesWindowShot : public InstalledQtTest {};

TEST_F(LossesWindowShot, ALossProvenInCourtIsTypedPicturedAndSaved) {
  registers::RegistraVentanas(ctx);
  ctx.sPeriodoDecl = "2005";
  ctx.sFormularioDecl = "0917";
  QImage foto;
  bool juzgadoAbierto = false, trasGrabar = false;
  QObject scope;
  // The lambda is queued before AbreFormulario and runs once events are processed while the form
  // is loaded. The flags and picture are only read after the call returns. Because `scope` owns
  // the timer, the lambda cannot run once the test has ended.
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* f = desktop.LoadedForm("frmPerdidasExtraord");
    // When the form is not loaded, nothing is typed and `foto` stays empty, so the size assertion
    // below fails.
    if (!f) return;
    Escribe(f->Get<forms::MaskedEdit>("mkePerdidaExtraord"), "10102005");
    Responde(*f, "OptPerdidaExtraorIndem", 0);
    Responde(*f, "OptPerdExtraorHInutil", 0);
    Responde(*f, "OptPerdidaExtraorHecho", 1);
    Escribe(f->Get<forms::MaskedEdit>("mkeFecResolJudic"), "01022006");
    auto& juzgados = f->Get<forms::ComboBox>("cboIdentifJuzgado");
    // Each item keeps the court's code in its last 10 characters. An item ending in "         2"
    // trims to "2" and is chosen. If several items match, the last one chosen stays.
    for (int i = 0; i < juzgados.ListCount(); ++i)
      if (rt::Trim(rt::Right(juzgados.List(i), 10)) == "2") forms::user::Choose(juzgados, i);
    Escribe(f->Get<forms::TextBox>("txtvalor", 1), "2500");
    // Runs pending events so the renderer shows what the typing changed before the combo's enabled
    // state is read and the window is grabbed.
    QApplication::processEvents();
    juzgadoAbierto = desktop.RendererOf(*f)->WidgetOf(juzgados)->isEnabled();
    foto = desktop.RendererOf(*f)->Window()->grab().toImage();
    forms::user::Click(f->Get<forms::CommandButton>("CmdGrabar"));
    // Still loaded after Grabar means saving kept the dialog open; Cancelar then closes it.
    trasGrabar = f->IsLoaded();
    forms::user::Click(f->Get<forms::CommandButton>("CmdCancelar"));
  });
  shell::ModObjetos::AbreFormulario(ctx, "20100070970", 1, "frmPerdidasExtraord", "", "", false, "", {""});
  QApplication::processEvents();

  ASSERT_GT(foto.width() * foto.height(), 0);
  EXPECT_TRUE(foto.save(QCoreApplication::applicationDirPath() + "/../losses-entry.png"));
  EXPECT_TRUE(juzgadoAbierto);
  EXPECT_TRUE(trasGrabar);
  const auto filas = ctx.dbDatos.Query(
      "SELECT num_corr_perd, ind_hech_inut, ind_hech_delic, fec_res_judic, ind_ident_juz, mto_del_comet"
      " FROM TMPF917PEREXTRA");
  ASSERT_FALSE(filas.Empty());
  const auto& r = filas.First();
  // The saved row reads the answers back: option 1 of OptPerdidaExtraorHecho gives ind_hech_delic
  // 1, option 0 of OptPerdExtraorHInutil gives ind_hech_inut 0, the typed 01022006 comes back as
  // 01/02/2006, the court's code is 2 and the amount is 2500.
  EXPECT_EQ(r[0].Text() + "|" + r[1].Text() + "|" + r[2].Text() + "|" + r[3].Text() + "|" + r[4].Text() + "|" +
                r[5].Text(),
            "1|0|1|01/02/2006|2|2500");
}

}  // namespace
}  // namespace zev::gui
