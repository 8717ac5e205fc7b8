// The stored forms of the entry fields: each form on a bare window, and a whole row saved by a
// small entry dialog over the partners' working table, where a blank that its column refuses
// as empty text is stored as Null.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Design.h"
#include "platform/forms/User.h"
#include "shell/CajaFecha.h"
#include "shell/Campos.h"
#include "shell/IngresoDetalle.h"
#include "shell/InstalledContext.h"
#include "support/Contribuyente.h"

namespace zev::shell {
namespace {

using namespace forms::design;

// Shows Null as "<null>", so that a Null value and an empty text differ when compared.
std::string Texto(const db::Value& v) { return v.IsNull() ? "<null>" : v.Text(); }

class GuardadoTest : public testing::InstalledContextTest {};

TEST_F(GuardadoTest, EachFieldIsStoredInItsForm) {
  // One bare form holds one control for each storage kind, and each case sets only the control
  // that its kind reads.
  forms::Form form{desktop, "frmPrueba"};
  auto& texto = form.Add<forms::TextBox>("txtTexto");
  auto& fecha = form.Add<forms::MaskedEdit>("mskFecha");
  auto& lista = form.Add<forms::ComboBox>("cboLista");
  // Three option buttons share the name "optCateg" and are told apart by their index, 0 to 2.
  for (int i = 0; i < 3; ++i) form.Add<forms::OptionButton>("optCateg", i);
  fecha.SetMask("##/##/####");
  lista.AddItem("06  -  REG. UNICO DE CONTRIBUYENTES");
  lista.AddItem("PERU                                    9589");
  static constexpr const char* kCategorias[] = {"A2", "A3", "A4"};

  struct Caso {
    Campo campo;
    std::string entrada;  // the text typed, the list's item or the option's index
    const char* guardado;
  };
  // From the cases: Recortado trims blanks, and SoloDigitos turns "020000" into "20000". Numero
  // drops leading and trailing zeros ("0.5" becomes ".5", "100.00" becomes "100") and keeps "" as
  // empty text, not Null. An empty date becomes Null. A list with nothing selected gives "". An
  // option is stored as its entry in `codigos` when that is given, and as its index otherwise.
  const Caso casos[] = {
      {{.nombre = "txtTexto"}, " ab  ", " ab  "},
      {{.nombre = "txtTexto", .guardado = ComoSeGuarda::Recortado}, " ab  ", "ab"},
      {{.nombre = "txtTexto", .guardado = ComoSeGuarda::SoloDigitos}, "020000", "20000"},
      {{.nombre = "txtTexto", .guardado = ComoSeGuarda::Numero}, "0.5", ".5"},
      {{.nombre = "txtTexto", .guardado = ComoSeGuarda::Numero}, "100.00", "100"},
      {{.nombre = "txtTexto", .guardado = ComoSeGuarda::Numero}, "12.345", "12.345"},
      {{.nombre = "txtTexto", .guardado = ComoSeGuarda::Numero}, "", ""},
      {{.nombre = "mskFecha", .guardado = ComoSeGuarda::Fecha}, "15/06/1980", "1980-06-15"},
      {{.nombre = "mskFecha", .guardado = ComoSeGuarda::Fecha}, kFechaVacia, "<null>"},
      {{.nombre = "cboLista", .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = 2}, "0", "06"},
      {{.nombre = "cboLista", .guardado = ComoSeGuarda::CodigoFinal, .largoCodigo = 4}, "1", "9589"},
      {{.nombre = "cboLista", .guardado = ComoSeGuarda::CodigoFinal, .largoCodigo = 4}, "-1", ""},
      {{.nombre = "optCateg", .guardado = ComoSeGuarda::Opcion, .codigos = kCategorias}, "2", "A4"},
      {{.nombre = "optCateg", .guardado = ComoSeGuarda::Opcion}, "1", "1"},
  };
  // Sets the input on the control that the case's storage kind reads. Plain, trimmed, digit and
  // number cases all go to the text box.
  for (const auto& c : casos) {
    switch (c.campo.guardado) {
      case ComoSeGuarda::Fecha:
        fecha.SetMaskedText(c.entrada);
        break;
      case ComoSeGuarda::CodigoInicio:
      case ComoSeGuarda::CodigoFinal:
        lista.SetListIndex(std::stoi(c.entrada));
        break;
      case ComoSeGuarda::Opcion:
        form.Get<forms::OptionButton>("optCateg", std::stoi(c.entrada)).SetValue(true);
        break;
      default:
        texto.SetText(c.entrada);
    }
    const db::Value valor = ValorGuardado(form, c.campo);
    // Dates are compared by the first ten characters of their ISO text (yyyy-mm-dd). Every other
    // value is compared through Texto.
    EXPECT_EQ(valor.IsDate() ? valor.Date().ToIsoDateTime().substr(0, 10) : Texto(valor), c.guardado) << c.entrada;
  }
}

using ::zev::testing::kRucDemostracion;
constexpr forms::FormSpec kVentana = forms::FixedDialog("Prueba de Guardado", 6000, 3600);
// The two command buttons form the array "cmdAccion": index 0 saves and index 1 closes.
constexpr Node kArbol[] = {
    List(kForm, "cboTipoSocio"),
    Fixed(Kind::TextBox, kForm, "txtNumDoc").Limit(15),
    Fixed(Kind::TextBox, kForm, "TxtAccion").Limit(40),
    Date(kForm, "MaskEdBox1"),
    List(kForm, "cboPais"),
    Fixed(Kind::TextBox, kForm, "TxtValor").Limit(6),
    Date(kForm, "MaskEdBox2"),
    Fixed(Kind::CommandButton, kForm, "cmdAccion", 0, "&Grabar"),
    Fixed(Kind::CommandButton, kForm, "cmdAccion", 1, "&Salir"),
};
// Each entry ties a control to a column of TMPF917SOCIOS and to the form its value is stored in.
// Entries 0 and 1 are read by position in Llave, so their order must not change. "TxtAccion" has
// no storage kind and is stored as typed.
constexpr Campo kCampos[] = {
    {.nombre = "cboTipoSocio", .columna = "tipo_socio", .guardado = ComoSeGuarda::CodigoFinal, .largoCodigo = 10},
    {.nombre = "txtNumDoc", .columna = "nro_doc_socio", .guardado = ComoSeGuarda::Recortado},
    {.nombre = "TxtAccion", .columna = "des_nom_razon"},
    {.nombre = "MaskEdBox1", .columna = "fec_nac_socio", .guardado = ComoSeGuarda::Fecha},
    {.nombre = "cboPais", .columna = "cod_pais", .guardado = ComoSeGuarda::CodigoFinal, .largoCodigo = 4},
    {.nombre = "TxtValor", .columna = "porcentaje", .guardado = ComoSeGuarda::Numero},
    {.nombre = "MaskEdBox2", .columna = "fec_cosnt_socio", .guardado = ComoSeGuarda::Fecha},
};

// A partner written from the field table alone.
class frmGuardado : public IngresoDetalle {
 public:
  explicit frmGuardado(Context& ctx)
      : IngresoDetalle(ctx, "frmGuardado", {.tabla = "TMPF917SOCIOS"}, kVentana, kArbol) {
    // The empty callback means no action follows a change in a field.
    EnlazaCampos(ctx_, *this, kCampos, {});
  }
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }

 protected:
  Columnas Llave() const override {
    // The row's key is the partner type's code, the fixed document type 6 and the trimmed document
    // number.
    return {{"tipo_socio", ValorGuardado(*this, kCampos[0])},
            {"tipo_doc_socio", 6},
            {"nro_doc_socio", ValorGuardado(*this, kCampos[1])}};
  }
  Columnas LlaveAbierta() const override { return Llave(); }
  // The two key columns that come from the field table are erased, so the value list does not give
  // them again.
  Columnas Valores() const override {
    Columnas valores = ValoresDe(kCampos);
    std::erase_if(valores, [](const auto& v) { return v.first == "tipo_socio" || v.first == "nro_doc_socio"; });
    return valores;
  }
  // With no checks, nothing stops the save, whatever the fields hold.
  std::vector<Chequeo> Chequeos() override { return {}; }
  // Each list gets one entry with its code at the end. Read with the code lengths from kCampos,
  // these give "01" and "0230".
  void LlenaListas() override {
    auto& tipos = Get<forms::ComboBox>("cboTipoSocio");
    tipos.Clear();
    tipos.AddItem("Persona Natural Domiciliado               01");
    auto& paises = Get<forms::ComboBox>("cboPais");
    paises.Clear();
    paises.AddItem("ALEMANIA                         0230");
  }
  void MuestraFila(const db::Row&) override {}
  void BloqueaLlave() override {}
  void VaciaCampos() override {}
  forms::Control& PrimerCampo() override { return Caja("txtNumDoc"); }
  int Ayuda() const override { return 1; }
};

TEST_F(GuardadoTest, ARowIsSavedFromItsFieldTableAndABlankItsColumnRefusesIsNull) {
  ctx.sPeriodoDecl = "2005";
  ctx.sFormularioDecl = "0917";
  struct Caso {
    const char* numero;
    const char* nombre;
    const char* nacimiento;
    bool pais;
    const char* porcentaje;
    const char* fila;  // number|name|birth|country|percentage|joining
  };
  // The second case leaves the name and the birth date blank and chooses no country. The stored
  // row holds Null for the name and the date but empty text for the country, and "100.00" is
  // stored as "100".
  const Caso casos[] = {
      {" 1001 ", "ANA", "15/06/1980", true, "0.5", "1001|ANA|1980-06-15|0230|.5|2005-01-01"},
      {"1002", "", kFechaVacia, false, "100.00", "1002|<null>|<null>||100|2005-01-01"},
  };
  for (const auto& c : casos) {
    // Each case builds a new dialog. The handler runs while the dialog is shown modally; it fills
    // every field, saves, then closes, which lets Show(true) return.
    frmGuardado f(ctx);
    f.sRuc = kRucDemostracion;
    f.iAccion = 1;
    desktop.OnModal("frmGuardado", [&](forms::Form&) {
      f.Get<forms::ComboBox>("cboTipoSocio").SetListIndex(0);
      f.Caja("txtNumDoc").SetText(c.numero);
      f.Caja("TxtAccion").SetText(c.nombre);
      f.Get<forms::MaskedEdit>("MaskEdBox1").SetMaskedText(c.nacimiento);
      if (c.pais) f.Get<forms::ComboBox>("cboPais").SetListIndex(0);
      f.Caja("TxtValor").SetText(c.porcentaje);
      f.Get<forms::MaskedEdit>("MaskEdBox2").SetMaskedText("01/01/2005");
      forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 0));
      forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 1));
    });
    f.Show(true);
  }
  std::vector<std::string> filas;
  // The rows are ordered by document number, so the first case's "1001" (stored trimmed) comes
  // before "1002". The first six columns are joined with "|", and the seventh is checked on its
  // own.
  for (const auto& r : ctx.dbDatos.Query(
           "SELECT nro_doc_socio, des_nom_razon, fec_nac_socio, cod_pais, porcentaje, fec_cosnt_socio, tipo_socio "
           "FROM TMPF917SOCIOS ORDER BY nro_doc_socio")) {
    std::string fila;
    for (int i = 0; i < 6; ++i) {
      const db::Value v = r[i];
      fila += (i ? "|" : "") + (v.IsDate() ? v.Date().ToIsoDateTime().substr(0, 10) : Texto(v));
    }
    EXPECT_EQ(r[6].Text(), "01");
    filas.push_back(fila);
  }
  EXPECT_EQ(filas, (std::vector<std::string>{casos[0].fila, casos[1].fila}));
  // An empty message list shows that neither save raised a message.
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace zev::shell
