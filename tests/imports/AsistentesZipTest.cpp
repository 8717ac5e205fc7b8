// The assistants that open the zip imports reload what a good import wrote.
#include "imports/ImportarTesting.h"
#include "shell/ModObjetos.h"

namespace zev::imports::testing {
namespace {

// The message box text that a successful import shows; Espera expects it.
constexpr const char* kBien = "La importación ha terminado satisfactoriamente";

class AsistentesZipTest : public ImportarTest {
 protected:
  // The handler is registered before AbreFormulario, because the assistant runs modally and
  // returns only once `usuario` has closed it.
  void AbreAsistente(const char* clave, const char* ventana, const char* casilla,
                     const std::function<void(forms::Form&)>& usuario) {
    desktop.OnModal(ventana, usuario);
    shell::ModObjetos::AbreFormulario(ctx, kRucEjemplo, 0, clave, "", casilla, false, "", {});
    EXPECT_TRUE(desktop.AllUsed());
  }
  // "&Importar" with one "&Aceptar" in the import dialog `ventana`.
  void ImportaDesde(forms::Form& asistente, const char* ventana) {
    // The dialog handler saves, then cancels; Espera is set before the click because the message
    // shows while CmdImportar's dialog is still open.
    desktop.OnModal(ventana, [](forms::Form& f) {
      Pulsa(f, "CmdGrabar");
      Pulsa(f, "CmdCancelar");
    });
    Espera(kBien);
    Pulsa(asistente, "CmdImportar");
  }
  // Index 1 of each column is January.
  static std::vector<std::string> Enero(forms::Form& f) {
    std::vector<std::string> celdas;
    for (const char* nombre : {"TxtUtilSaldo", "TxtCompen", "TxtOtrosCred", "TxtPagos"})
      celdas.push_back(f.Get<forms::TextBox>(nombre, 1).Text());
    return celdas;
  }
};

TEST_F(AsistentesZipTest, Box128ShowsTheImportedMonths) {
  ArchivoPC({"200501|1000|200|0|3000|", "200503|0|0|0|500|"});
  AbreAsistente("frmanexo128", "FrmAnexo128", "128", [&](forms::Form& f) {
    ImportaDesde(f, "FrmImportar");
    EXPECT_EQ(ctx.sRucDecl, kRucEjemplo);
    // The cell with the focus shows its plain digits.
    forms::user::Focus(f.Get<forms::TextBox>("TxtUtilSaldo", 2));
    EXPECT_EQ(Enero(f), (std::vector<std::string>{"1,000", "200", "0", "3,000"}));
    // 4,700 is the sum of every amount in both rows: 1000+200+0+3000 = 4,200 from 200501, plus 500
    // from 200503.
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalImp").Text(), "4,700");
    Pulsa(f, "cmdCerrar");
  });
}

TEST_F(AsistentesZipTest, Box131ShowsTheImportedMonths) {
  ArchivoItan({"200504|1500|", "200601|20|"});
  AbreAsistente("frmAnexo131", "FrmAnexo131", "131", [&](forms::Form& f) {
    ImportaDesde(f, "frmImportAnticipo");
    // Cell indices count months from January 2005: 200504 lands in cell 4 and 200601 lands in cell
    // 13 (12 + 1). The focus is put on cell 5, away from both.
    forms::user::Focus(f.Get<forms::TextBox>("TxtUtilSaldo", 5));
    EXPECT_EQ(f.Get<forms::TextBox>("TxtUtilSaldo", 4).Text(), "1,500");
    EXPECT_EQ(f.Get<forms::TextBox>("TxtUtilSaldo", 13).Text(), "20");
    Pulsa(f, "cmdCerrar");
  });
}

}  // namespace
}  // namespace zev::imports::testing
