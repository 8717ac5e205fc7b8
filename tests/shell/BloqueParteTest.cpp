// A party's checks on a bare window: its name as the chosen kind needs it, and its number as
// its type needs it, each with its message and the field that takes the focus.
#include "shell/BloqueParte.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/InstalledContext.h"

namespace zev::shell {
namespace {

// A VarianteNombre whose empresas list holds only type 06, with MarcaNombre::Nunca for both names,
// personaComoRazon on, and the recorte and Enter flags off; every test here uses this variant.
constexpr const char* kEmpresas[] = {"06"};
constexpr int kRazonPrevia[] = {6};
constexpr VarianteNombre kVariante{.empresas = kEmpresas,
                                   .razonPrevia = kRazonPrevia,
                                   .razon = MarcaNombre::Nunca,
                                   .persona = MarcaNombre::Nunca,
                                   .personaComoRazon = true,
                                   .recortaRazon = false,
                                   .recortaPersona = false,
                                   .avisaConEnter = false};
// The document block's three controls and the razón message; sufijoPersona is appended to the
// person message, as the expected text shows.
constexpr Parte kParte{.documento = {"cboTipoDoc", "txtDescDoc", "txtNumDoc"},
                       .faltaRazon = "Ingrese Razón Social del Beneficiario.",
                       .sufijoPersona = " del Beneficiario"};

// The first check that fails: its message and the name of the control it focuses; "" for none.
std::pair<std::string, std::string> PrimeraFalla(const std::vector<Chequeo>& chequeos) {
  // Only the first failing check is reported; a check without a focus control gives an empty name.
  for (const auto& c : chequeos)
    if (c.falla()) return {c.mensaje, c.foco ? c.foco->Name() : ""};
  return {};
}

class BloqueParteTest : public testing::InstalledContextTest {
 protected:
  // The paired optDesc and fraDescripcion controls and the name boxes must exist before Load.
  // BloqueParte is built after Load, with a gate that returns false and a callback that does
  // nothing. Llena then fills the type list.
  void SetUp() override {
    InstalledContextTest::SetUp();
    for (int i : {0, 1}) {
      form.Add<forms::OptionButton>("optDesc", i);
      form.Add<forms::Frame>("fraDescripcion", i);
    }
    for (const char* caja : {"txtDescDoc", "txtNumDoc", "TxtRazon", "TxtApePat", "txtApeMat", "txtNombre1"})
      form.Add<forms::TextBox>(caja);
    form.Load();
    bloque.emplace(ctx, form, kParte, UsoDocumento::Partes, kVariante, [] { return false; }, [] {});
    bloque->Documento().Llena();
  }
  void Pon(const char* caja, const char* texto) { form.Get<forms::TextBox>(caja).SetText(texto); }

  forms::Form form{desktop, "frmPrueba"};
  forms::ComboBox& lista = form.Add<forms::ComboBox>("cboTipoDoc");
  std::optional<BloqueParte> bloque;
};

TEST_F(BloqueParteTest, TheNameTheChosenKindNeeds) {
  struct Caso {
    int clase;
    const char *razon, *paterno, *nombres;
    const char* mensaje;
    const char* foco;
  };
  // A razón of blanks counts as missing. A person needs both the paternal surname and the names
  // non-blank, and the focus goes to TxtApePat even when only the names are blank.
  const Caso casos[] = {
      {BloqueParte::kRazonSocial, "  ", "LOPEZ", "ANA", "Ingrese Razón Social del Beneficiario.", "TxtRazon"},
      {BloqueParte::kRazonSocial, "ACME", "", "", "", ""},
      {BloqueParte::kPersona, "", "", "ANA", "Debe ingresar Apellido Paterno y Nombres del Beneficiario", "TxtApePat"},
      {BloqueParte::kPersona, "", "LOPEZ", " ", "Debe ingresar Apellido Paterno y Nombres del Beneficiario",
       "TxtApePat"},
      {BloqueParte::kPersona, "", "LOPEZ", "ANA", "", ""},
  };
  for (const auto& c : casos) {
    bloque->Elige(c.clase);
    Pon("TxtRazon", c.razon);
    Pon("TxtApePat", c.paterno);
    Pon("txtNombre1", c.nombres);
    EXPECT_EQ(PrimeraFalla(bloque->Chequeos()), std::make_pair(std::string(c.mensaje), std::string(c.foco)))
        << c.clase << " " << c.razon << "|" << c.paterno << "|" << c.nombres;
  }
}

TEST_F(BloqueParteTest, TheNumberItsTypeNeeds) {
  struct Caso {
    const char* tipo;
    const char* numero;
    const char* mensaje;  // the number takes the focus
  };
  // A ten-digit 06 number fails the general number check first; eleven digits reach the RUC check,
  // which refuses 20100070971 and accepts 20100070970.
  const Caso casos[] = {
      {"06", "2010007097", "Número de Documento Inválido"},
      {"06", "20100070971", "Número de RUC es Invalido"},
      {"06", "20100070970", ""},
      {"01", "12345678", ""},
  };
  for (const auto& c : casos) {
    bloque->Documento().Posiciona(c.tipo);
    // The ASSERT stops the case if the code is not in the list, since the number checks depend on
    // the chosen type.
    ASSERT_EQ(bloque->Documento().Tipo(), c.tipo);
    Pon("txtNumDoc", c.numero);
    // A failing case expects the focus on txtNumDoc; a passing one expects no control.
    const std::string foco = *c.mensaje ? "txtNumDoc" : "";
    EXPECT_EQ(PrimeraFalla(bloque->ChequeosNumero()), std::make_pair(std::string(c.mensaje), foco)) << c.numero;
  }
}

}  // namespace
}  // namespace zev::shell
