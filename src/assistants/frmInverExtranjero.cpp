#include "assistants/frmInverExtranjero.h"

#include "platform/forms/Design.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/Campos.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::assistants {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;

// The window's height counts its title bar: the client area is 7695 x 6195.
constexpr forms::FormSpec kVentana{.caption = "Inversiones en el Extranjero",
                                   .left = 1035,
                                   .top = 660,
                                   .width = 7695,
                                   .height = 6195 + 450,
                                   .border = forms::BorderStyle::FixedDialog,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false,
                                   .showInTaskbar = false};

constexpr int kAlto = 315;
constexpr forms::In kDatos = Inside("fra001");
constexpr forms::In kEmpresa = Inside("fraEmpresa");
constexpr forms::In kPais = Inside("fraPais");
constexpr forms::In kVinculo = Inside("fraVinculo");
constexpr forms::In kOperacion = Inside("fraOperacion");

constexpr Node Rotulo(forms::In in, const char* nombre, const char* texto, int x, int y, int ancho) {
  return Fixed(Kind::Label, in, nombre, -1, texto).At(x, y, ancho, 255);
}
constexpr Node Caja(forms::In in, const char* nombre, int x, int y, int ancho) {
  return Fixed(Kind::TextBox, in, nombre).At(x, y, ancho, kAlto).Colour(White);
}
constexpr Node Desplegable(forms::In in, const char* nombre, int x, int y) {
  return List(in, nombre).At(x, y, 780, kAlto);
}

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, "fra001", -1, "Datos de la Inversión").At(120, 120, 7395, 5415),
    Fixed(Kind::Frame, kDatos, "fraEmpresa", -1, "Razón Social, Entidad o Nombre de la Empresa en el Exterior")
        .At(180, 300, 7035, 915),
    Caja(kEmpresa, "TxtBeneficiario", 180, 360, 6255).Limit(40).TabIndex(0),
    Fixed(Kind::Frame, kDatos, "fraPais", -1, "País").At(180, 1260, 7035, 855),
    Desplegable(kPais, "cboPais", 195, 360).TabIndex(1),
    Fixed(Kind::Label, kPais, "lblPais").At(1215, 360, 4935, kAlto).Bordered(),
    Fixed(Kind::Frame, kDatos, "fraVinculo", -1, "Vinculación con la empresa en el exterior").At(180, 2220, 7035, 1155),
    Rotulo(kVinculo, "Label1", "Código :", 180, 300, 840),
    Desplegable(kVinculo, "cboVinculacion", 180, 600).TabIndex(2),
    Rotulo(kVinculo, "Label2", "Descripción :", 1080, 300, 1200),
    Caja(kVinculo, "txtDescVinc", 1080, 600, 4275).Disabled().Colour(ButtonFace),
    Rotulo(kVinculo, "Label3", "% de participación : ", 5520, 300, 1455),
    Caja(kVinculo, "txtPorcentaje", 5820, 600, 735).Aligned(Align::Right).TabIndex(3),
    Fixed(Kind::Frame, kDatos, "fraOperacion", -1, "Tipo de operación realizada").At(180, 3540, 7035, 1155),
    Rotulo(kOperacion, "Label5", "Código :", 180, 300, 840),
    Desplegable(kOperacion, "cboTipoOper", 180, 600).TabIndex(4),
    Rotulo(kOperacion, "Label6", "Descripción :", 1140, 300, 1200),
    Caja(kOperacion, "txtDesTipoOper", 1140, 600, 4215).Disabled().Colour(ButtonFace),
    Rotulo(kDatos, "Label4", "Saldo al 31/12/2004 :", 360, 4920, 1695),
    Caja(kDatos, "txtSaldo", 2160, 4860, 1815).Aligned(Align::Right).Limit(12).TabIndex(5),
    Fixed(Kind::CommandButton, kForm, "cmdAccion", 0, "&Aceptar").At(4800, 5700, 1215, 375).TabIndex(6),
    Fixed(Kind::CommandButton, kForm, "cmdAccion", 1, "&Salir").At(6180, 5700, 1215, 375).TabIndex(7),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917INVEXT", .accionNueva = 0, .duplicado = "Ya se registró esta información"};

// The company's name takes no keys that mark the row changed; the two amounts do.
constexpr shell::Campo kCampos[] = {
    {"TxtBeneficiario", -1, shell::Filtro::LetrasYBlanco, true, false, true},
    {"txtPorcentaje", -1, shell::Filtro::Porcentaje, true, true, true},
    {"txtSaldo", -1, shell::Filtro::Digitos, true, true, true},
};

constexpr const char* kPaisPropio = "9589";
constexpr int kLargoPais = 4;
constexpr int kLargoCodigo = 2;
constexpr double kTopePorcentaje = 100;

}  // namespace

frmInverExtranjero::frmInverExtranjero(shell::Context& ctx)
    : IngresoDetalle(ctx, "frmInverExtranjero", kDiseno, kVentana, kArbol) {
  Expose("sEmpresa", sEmpresa);
  Expose("sPais", sPais);
  Expose("sVinculo", sVinculo);
  Expose("sOperacion", sOperacion);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
}

std::span<const forms::On<frmInverExtranjero>> frmInverExtranjero::Manejadores() {
  using E = forms::Event;
  using W = frmInverExtranjero;
  static const forms::On<W> kManejadores[] = {
      {"cboPais", E::Click, &W::cboPais_Click},
      {"cboPais", E::KeyPress, &W::cboPais_KeyPress},
      {"cboVinculacion", E::Click, &W::cboVinculacion_Click},
      {"cboTipoOper", E::Click, &W::cboTipoOper_Click},
      {"TxtBeneficiario", E::LostFocus, &W::TxtBeneficiario_LostFocus},
      {"txtSaldo", E::GotFocus, &W::txtSaldo_GotFocus},
      {"txtSaldo", E::LostFocus, &W::txtSaldo_LostFocus},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmInverExtranjero::Campos() { return kCampos; }

std::string frmInverExtranjero::Codigo(const char* lista, int largo) const {
  return rt::Left(Lista(lista).Text(), largo);
}

// Of the kinds of link, only holding shares calls for the share held.
bool frmInverExtranjero::PideParticipacion() const { return rt::Mid(Lista("cboVinculacion").Text(), 123, 1) == "1"; }

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmInverExtranjero::Llave() const {
  return {{"des_emp_ext", Caja("TxtBeneficiario").Text()},
          {"cod_pais", Codigo("cboPais", kLargoPais)},
          {"cod_vinc", Codigo("cboVinculacion", kLargoCodigo)},
          {"tipo_oper", Codigo("cboTipoOper", kLargoCodigo)}};
}

shell::IngresoDetalle::Columnas frmInverExtranjero::LlaveAbierta() const {
  return {{"des_emp_ext", sEmpresa}, {"cod_pais", sPais}, {"cod_vinc", sVinculo}, {"tipo_oper", sOperacion}};
}

shell::IngresoDetalle::Columnas frmInverExtranjero::AlAgregar() const { return {{"Semana", 0}}; }

shell::IngresoDetalle::Columnas frmInverExtranjero::Valores() const {
  Columnas valores;
  // An empty share leaves the column as it was.
  if (!Caja("txtPorcentaje").Text().empty()) valores.emplace_back("mto_porc", Caja("txtPorcentaje").Text());
  valores.emplace_back("mto_saldo", Caja("txtSaldo").Text());
  return valores;
}

std::vector<shell::IngresoDetalle::Chequeo> frmInverExtranjero::Chequeos() {
  const std::string porcentaje = rt::Trim(Caja("txtPorcentaje").Text());
  const std::string saldo = rt::Trim(Caja("txtSaldo").Text());
  const double participacion = rt::Val(porcentaje);
  return {
      {[this] { return rt::Trim(Caja("TxtBeneficiario").Text()).empty(); }, "Ingrese el beneficiario.",
       &Caja("TxtBeneficiario")},
      {[this] { return rt::Trim(Codigo("cboPais", kLargoPais)).empty(); }, "Seleccione el País.", &Lista("cboPais")},
      {[this] { return rt::Trim(Codigo("cboVinculacion", kLargoCodigo)).empty(); }, "Seleccione la vinculación.",
       &Lista("cboVinculacion")},
      {[this, porcentaje] { return Caja("txtPorcentaje").Enabled() && porcentaje.empty(); }, "Ingrese el porcentaje.",
       &Caja("txtPorcentaje")},
      {[this] { return rt::Trim(Codigo("cboTipoOper", kLargoCodigo)).empty(); }, "Seleccione el tipo de operación.",
       &Lista("cboTipoOper")},
      {[saldo] { return saldo.empty(); }, "Debe registrar el Saldo .", &Caja("txtSaldo")},
      // The balance is read up to its first separator, as it is shown.
      {[saldo] { return rt::Val(saldo) == 0; }, "El Saldo debe ser mayor a 0.", &Caja("txtSaldo")},
      {[this, participacion] {
         return PideParticipacion() && !(participacion > 0 && participacion <= kTopePorcentaje);
       },
       "El porcentaje debe ser mayor que 0 y menor o igual a 100%.", &Caja("txtPorcentaje")},
  };
}

void frmInverExtranjero::LlenaListas() {
  mfg::CargaComboParamLike(ctx_, Lista("cboPais"), "976", "*", 50, 1, false, 2, " and Argumento <> ? ", {kPaisPropio});
  shell::mod_Combo::AnchoLista(ctx_, Lista("cboPais"), 60);
  mfg::CargaComboParamLike(ctx_, Lista("cboVinculacion"), "918", "*", 115, 1, false, 1);
  shell::mod_Combo::AnchoLista(ctx_, Lista("cboVinculacion"), 70);
  mfg::CargaComboParamLike(ctx_, Lista("cboTipoOper"), "919", "*", 75, 1, false, 1, " and mid(funcion,?,1)=? ",
                           {71, "1"});
  shell::mod_Combo::AnchoLista(ctx_, Lista("cboTipoOper"), 45);
}

void frmInverExtranjero::MuestraFila(const db::Row& fila) {
  Caja("TxtBeneficiario").SetText(fila["des_emp_ext"].Text());
  mfg::BuscaCodigoInicio(ctx_, Lista("cboPais"), fila["cod_pais"].Text(), kLargoPais);
  // The link first: it enables or empties the share before the share is shown.
  mfg::BuscaCodigoInicio(ctx_, Lista("cboVinculacion"), fila["cod_vinc"].Text(), kLargoCodigo);
  mfg::BuscaCodigoInicio(ctx_, Lista("cboTipoOper"), fila["tipo_oper"].Text(), kLargoCodigo);
  Caja("txtPorcentaje").SetText(fila["mto_porc"].Text());
  Caja("txtSaldo").SetText(fila["mto_saldo"].Text());
}

void frmInverExtranjero::BloqueaLlave() {
  for (const char* nombre : {"TxtBeneficiario", "cboPais", "cboVinculacion", "cboTipoOper"}) {
    auto* control = Find(nombre);
    control->SetEnabled(false);
    control->SetBackColor(ButtonFace);
  }
}

void frmInverExtranjero::VaciaCampos() {
  Get<forms::Label>("lblPais").SetCaption("");
  for (const char* nombre : {"TxtBeneficiario", "txtDescVinc", "txtDesTipoOper", "txtPorcentaje", "txtSaldo"})
    Caja(nombre).SetText("");
}

forms::Control& frmInverExtranjero::PrimerCampo() { return Caja("TxtBeneficiario"); }

int frmInverExtranjero::Ayuda() const { return 1055; }

// ---- handlers ----

void frmInverExtranjero::cboPais_Click() {
  Get<forms::Label>("lblPais").SetCaption(rt::Trim(rt::Mid(Lista("cboPais").Text(), 5)));
}

void frmInverExtranjero::cboPais_KeyPress(int& keyAscii) {
  if (keyAscii == forms::keys::Return) mfg::EnviaTecla(*this, "TAB");
}

void frmInverExtranjero::cboVinculacion_Click() {
  Caja("txtDescVinc").SetText(rt::Mid(Lista("cboVinculacion").Text(), 18, 69));
  auto& porcentaje = Caja("txtPorcentaje");
  if (PideParticipacion()) {
    porcentaje.SetEnabled(true);
    porcentaje.SetBackColor(White);
    return;
  }
  porcentaje.SetText("");
  porcentaje.SetEnabled(false);
  porcentaje.SetBackColor(ButtonFace);
}

void frmInverExtranjero::cboTipoOper_Click() {
  Caja("txtDesTipoOper").SetText(rt::Mid(Lista("cboTipoOper").Text(), 18, 30));
}

void frmInverExtranjero::TxtBeneficiario_LostFocus() {
  auto& empresa = Caja("TxtBeneficiario");
  empresa.SetText(rt::Trim(empresa.Text()));
}

void frmInverExtranjero::txtSaldo_GotFocus() {
  auto& saldo = Caja("txtSaldo");
  saldo.SetText(rt::Format(saldo.Text(), "############"));
}

void frmInverExtranjero::txtSaldo_LostFocus() {
  auto& saldo = Caja("txtSaldo");
  saldo.SetMaxLength(15);
  saldo.SetText(rt::Format(saldo.Text(), "###,###,###,##0"));
}

}  // namespace zev::assistants
