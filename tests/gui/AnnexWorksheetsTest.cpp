// A stored declaration printed "Con Anexos" on the Qt desktop, as the user does it: the
// declaration picked in the print dialog, the annexes ticked, Preliminar over every page,
// then the preview leafed to the fixed-asset worksheet, which is pictured for a developer
// to look at (ctest runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <chrono>
#include <optional>
#include <string>

#include "gui/FormRenderer.h"
#include "gui/QtDesktop.h"
#include "gui/WhenShown.h"
#include "installer/Module1.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/FamilyFolder.h"
#include "printing/Ventanas.h"
#include "printing/frmPreview.h"
#include "shell/ModGen00.h"
#include "support/Contribuyente.h"
#include "support/FamilyTesting.h"

namespace zev::gui {
namespace {

using ::zev::testing::kRucDemostracion;
constexpr int kHojaActivos = 9;  // after pages 1 to 5, the non-domiciled list and three sheets

class AnnexWorksheetsShot : public zev::testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    forms::ScriptedDesktop quiet;
    ASSERT_EQ(installer::Module1(quiet, std::chrono::milliseconds(5000)).Main(), 0);
    host.emplace(host::WindowRegistry().Register("Quorvel"));
    printing::RegistraVentanas(ctx);
  }

  // A registered declaration with some asset classes.
  void Declaracion() {
    auto& db = ctx.dbDatos;
    db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero)"
               " VALUES (6, ?, '2005', '0917', 1, '000000')",
               {kRucDemostracion});
    db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
               " VALUES (6, ?, '2005', '0917', '317', '1350000', '000000')",
               {kRucDemostracion});
    const char* clases[][4] = {{"1", "500000", "0", "500000"},
                               {"2", "700000", "-25000", "675000"},
                               {"3", "150000", "-10000", "175000"}};
    for (const auto& c : clases)
      db.Execute("INSERT INTO F917MOV_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact,"
                 " saldoini, AdiCompMej, RetVentas, SaldoFin, cnumero)"
                 " VALUES (6, ?, '2005', '0917', 1, '317', ?, ?, '35000', ?, ?, '000000')",
                 {kRucDemostracion, c[0], c[1], c[2], c[3]});
  }

  forms::Form* Loaded(const char* name) { return desktop.LoadedForm(name); }
  static void Pulsa(forms::Form& f, const char* boton, int i) {
    forms::user::Click(f.Array<forms::CommandButton>(boton)(i));
  }

  QtDesktop desktop;
  const rt::SystemClock clock{};
  shell::Context ctx{desktop, clock};
  std::optional<host::WindowRegistry::Window> host;
};

TEST_F(AnnexWorksheetsShot, TheAssetWorksheetOfADeclarationWithAnnexesIsPictured) {
  auto running = shell::ModGen00::Main(ctx, host::cWindows());
  ASSERT_TRUE(running);
  Declaracion();

  QImage hoja;
  QString tituloRango;
  int paginas = -1;
  WhenShown preview(desktop, [&] { return Loaded("frmPreview"); }, [&](FormRenderer& r) {
    auto& p = dynamic_cast<printing::frmPreview&>(*Loaded("frmPreview"));
    paginas = p.iNumHojas;
    auto& barra = p.Get<forms::Toolbar>("tlbPrevia");
    for (int i = 0; i < kHojaActivos; ++i) forms::user::ClickButton(barra, 2);
    QApplication::processEvents();
    // The whole page, not only what the window's frame leaves in sight.
    hoja = r.WidgetOf(p.Get<forms::PictureBox>("picPrevia", kHojaActivos))->grab().toImage();
    forms::user::ClickButton(barra, 4);  // "Salir"
  });
  WhenShown range(desktop, [&] { return Loaded("frmImpxPag"); }, [&](FormRenderer& r) {
    forms::Form& f = *Loaded("frmImpxPag");
    tituloRango = r.Window()->windowTitle();
    forms::user::Type(f.Get<forms::TextBox>("txtPagHasta"), "12");
    preview.Start();
    Pulsa(f, "cmdAccion", 0);  // "&Preliminar"
    Pulsa(f, "cmdAccion", 1);  // "&Cancelar"
  });
  WhenShown dialog(desktop, [&] { return Loaded("FrmTipPrnR"); }, [&](FormRenderer&) {
    forms::Form& f = *Loaded("FrmTipPrnR");
    f.Get<forms::Grid>("grdContrib").UserClickCell(0, 0);
    forms::user::Click(f.Get<forms::CheckBox>("ChkAnexo"));
    range.Start();
    Pulsa(f, "CmdImprimir", 0);  // "&Preliminar"
    Pulsa(f, "CmdImprimir", 2);  // "&Salir"
  });
  dialog.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuImprimir"));
  QApplication::processEvents();

  EXPECT_EQ(tituloRango.toStdString(), "Impresión de 12 páginas");
  EXPECT_EQ(paginas, 12);
  ASSERT_GT(hoja.width() * hoja.height(), 0);
  EXPECT_TRUE(hoja.save(QCoreApplication::applicationDirPath() + "/../annex-assets.png"));

  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
}

}  // namespace
}  // namespace zev::gui
