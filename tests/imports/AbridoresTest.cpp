// "&Importar" of the declaration form's partner list and of a box's counterpart list opens the
// real import, and the list shows the imported rows once it closes.
#include <gtest/gtest.h>

#include "balance/Ventanas.h"
#include "declaration/DeclarationTesting.h"
#include "imports/ImportaTesting.h"
#include "platform/family/DataControl.h"
#include "shell/ListaDetalle.h"

namespace zev::imports {
namespace {

using ::zev::testing::kRucEjemplo;

namespace fs = std::filesystem;

class AbridoresTest : public declaration::testing::DeclarationTest {
 protected:
  // Each test gets a fresh root with an RPT folder, and both paths point there. The import windows
  // and the balance windows are registered so that the buttons and AbreFormulario can open them.
  void SetUp() override {
    DeclarationTest::SetUp();
    raiz_ = installer::testing::FreshTempFolder("abridores");
    fs::create_directories(raiz_ / "RPT");
    ctx.sSysPath = raiz_.string() + "/";
    ctx.sRutaRPT = raiz_.string() + "/RPT";
    Contribuyentes({{kRucEjemplo, "ALFA S.A."}});
    RegistraVentanas(ctx);
    balance::RegistraVentanas(ctx);
  }
  // An error_code is passed so that a failed removal does not throw during teardown.
  void TearDown() override {
    DeclarationTest::TearDown();
    std::error_code ec;
    fs::remove_all(raiz_, ec);
  }
  // The import walked to the family folder, where the file lies, and run.
  void Importa(const testing::Dialogo& d, const std::string& linea) {
    // The file is written and the handler registered before the click that opens `d.ventana`.
    // Inside the dialog, the handler walks to the root folder, transfers, checks that exactly one
    // record was added, and cancels.
    rt::WriteLines((raiz_ / d.archivo).string(), {linea});
    desktop.OnModal(d.ventana, [this](forms::Form& f) {
      testing::CaminaA(f, raiz_);
      forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
      EXPECT_EQ(f.Get<forms::Label>("lblTransferidos").Caption(), "1  Registros Adicionados.");
      forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
    });
  }
  // Reads `campo` from records 0 through RecordCount()-1; with no records it returns an empty
  // list.
  static std::vector<std::string> Columna(const family::DataControl& datos, const char* campo) {
    std::vector<std::string> valores;
    for (int i = 0; i < datos.RecordCount(); ++i) valores.push_back(datos.Field(i, campo).text);
    return valores;
  }

  fs::path raiz_;
};

TEST_F(AbridoresTest, ThePartnerListShowsTheImportedPartner) {
  std::vector<std::string> despues;
  ConContribuyente(kRucEjemplo, [&](declaration::Frm917& f) {
    Importa(testing::Socios(), "1|1|12345678|JUAN PEREZ|01/01/1970||10|01/01/2000|");
    auto& importar = f.Get<forms::CommandButton>("cmdSocios", 3);
    EXPECT_EQ(importar.Caption(), "&Importar");
    // The button is enabled here so that the click reaches the import.
    importar.SetEnabled(true);
    forms::user::Click(Muestra(importar));
    despues = Columna(f.Get<family::DataControl>("dtaSocios"), "nro_doc_socio");
  });
  EXPECT_EQ(despues, std::vector<std::string>{"12345678"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(AbridoresTest, TheBoxListShowsTheImportedCounterpart) {
  std::vector<std::string> despues;
  // Registered before the assistant opens. Its kImportar click opens the import dialog that is
  // handled by the handler Importa registers below, and the data control is then read after that
  // dialog has closed.
  desktop.OnModal("frmAsisCasillasEF", [&](forms::Form& f) {
    forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", shell::ListaDetalle::kImportar));
    despues = Columna(f.Get<family::DataControl>("dtaDatos"), "nro_doc");
    forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", shell::ListaDetalle::kSalir));
  });
  Importa(testing::Casilla("301"), "6|20100070970|0||||EMPRESA|10000|");
  shell::ModObjetos::AbreFormulario(ctx, kRucEjemplo, 0, "frasiscasillasef", "", "", false, "",
                                    {"301", "Ingrese el Detalle de Clientes : "});
  // AllUsed confirms that every registered modal handler actually ran.
  EXPECT_EQ(despues, std::vector<std::string>{"20100070970"});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::imports
