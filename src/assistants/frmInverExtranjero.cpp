/*
 * Entry form for one row of TMPF917INVEXT, built on IngresoDetalle. The base is given the table
 * name, the new-action number and the duplicate message. This class fills its slots: the key read
 * from the controls or preset by the router, the value columns, the checks, list loading, row
 * display, key locking and clearing. The chosen link drives the share field, enabling it or
 * emptying and disabling it. The balance shows plain digits while it has focus and a grouped form
 * otherwise.
 */
#include "assistants/frmInverExtranjero.h"

#include "assistants/NombresControles.h"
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

// The common height, in twips, of the entry boxes, lists and boxed labels.
constexpr int kAlto = 315;
// What a person reads of the items: the kinds kept after the descriptions (a link's "asks the
// share" at 123, an operation's data kinds from 87) stay out of sight.
constexpr int kVisibleVinculo = 122;
constexpr int kVisibleOperacion = 86;
// fraEmpresa, fraPais, fraVinculo and fraOperacion are themselves placed inside fra001, so their
// contents nest two frames deep.
constexpr forms::In kDatos = Inside(ctl::fra001);
constexpr forms::In kEmpresa = Inside(ctl::fraEmpresa);
constexpr forms::In kPais = Inside(ctl::fraPais);
constexpr forms::In kVinculo = Inside(ctl::fraVinculo);
constexpr forms::In kOperacion = Inside(ctl::fraOperacion);

constexpr Node Rotulo(forms::In in, const char* nombre, const char* texto, int x, int y, int ancho) {
  return Fixed(Kind::Label, in, nombre, -1, texto).At(x, y, ancho, 255);
}
// A white entry box 315 high, with no index of its own.
constexpr Node Caja(forms::In in, const char* nombre, int x, int y, int ancho) {
  return Fixed(Kind::TextBox, in, nombre).At(x, y, ancho, kAlto).Colour(White);
}
// Every list has the same width of 780, which is enough for the code at the start of an item. The
// description is shown in the box or label beside it.
constexpr Node Desplegable(forms::In in, const char* nombre, int x, int y) {
  return List(in, nombre).At(x, y, 780, kAlto);
}

// Each frame is listed before the nodes placed inside it. Tab indices 0 to 7 run from the company
// name through the balance to the two cmdAccion buttons.
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fra001, -1, "Datos de la Inversión").At(120, 120, 7395, 5415),
    Fixed(Kind::Frame, kDatos, ctl::fraEmpresa, -1, "Razón Social, Entidad o Nombre de la Empresa en el Exterior")
        .At(180, 300, 7035, 915),
    Caja(kEmpresa, ctl::TxtBeneficiario, 180, 360, 6255).Limit(40).TabIndex(0),
    Fixed(Kind::Frame, kDatos, ctl::fraPais, -1, "País").At(180, 1260, 7035, 855),
    Desplegable(kPais, ctl::cboPais, 195, 360).TabIndex(1),
    Fixed(Kind::Label, kPais, ctl::lblPais).At(1215, 360, 4935, kAlto).Bordered(),
    Fixed(Kind::Frame, kDatos, ctl::fraVinculo, -1, "Vinculación con la empresa en el exterior").At(180, 2220, 7035, 1155),
    Rotulo(kVinculo, ctl::Label1, "Código :", 180, 300, 840),
    Desplegable(kVinculo, ctl::cboVinculacion, 180, 600).TabIndex(2),
    Rotulo(kVinculo, ctl::Label2, "Descripción :", 1080, 300, 1200),
    Caja(kVinculo, ctl::txtDescVinc, 1080, 600, 4275).Disabled().Colour(ButtonFace),
    Rotulo(kVinculo, ctl::Label3, "% de participación : ", 5520, 300, 1455),
    Caja(kVinculo, ctl::txtPorcentaje, 5820, 600, 735).Aligned(Align::Right).TabIndex(3),
    Fixed(Kind::Frame, kDatos, ctl::fraOperacion, -1, "Tipo de operación realizada").At(180, 3540, 7035, 1155),
    Rotulo(kOperacion, ctl::Label5, "Código :", 180, 300, 840),
    Desplegable(kOperacion, ctl::cboTipoOper, 180, 600).TabIndex(4),
    Rotulo(kOperacion, ctl::Label6, "Descripción :", 1140, 300, 1200),
    Caja(kOperacion, ctl::txtDesTipoOper, 1140, 600, 4215).Disabled().Colour(ButtonFace),
    Rotulo(kDatos, ctl::Label4, "Saldo al 31/12/2004 :", 360, 4920, 1695),
    Caja(kDatos, ctl::txtSaldo, 2160, 4860, 1815).Aligned(Align::Right).Limit(12).TabIndex(5),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 0, "&Aceptar").At(4800, 5700, 1215, 375).TabIndex(6),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 1, "&Salir").At(6180, 5700, 1215, 375).TabIndex(7),
};

// accionNueva is the action value that means a new row, and duplicado is the message used when a
// key already exists.
constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917INVEXT", .accionNueva = 0, .duplicado = "Ya se registró esta información"};

// The company's name takes no keys that mark the row changed; the two amounts do.
constexpr shell::Campo kCampos[] = {
    {ctl::TxtBeneficiario, -1, shell::Filtro::LetrasYBlanco, true, false, true},
    {ctl::txtPorcentaje, -1, shell::Filtro::Porcentaje, true, true, true},
    {ctl::txtSaldo, -1, shell::Filtro::Digitos, true, true, true},
};

// The country code kept out of the country list by the extra clause in LlenaListas.
constexpr const char* kPaisPropio = "9589";
// Code widths at the start of an item: 4 characters for a country, 2 for a link or an operation.
constexpr int kLargoPais = 4;
constexpr int kLargoCodigo = 2;
constexpr double kTopePorcentaje = 100;

}  // namespace

// The base receives the window and the tree. The four key strings are exposed by name so the
// router can preset the row to modify before the form opens. EnlazaCampos applies the field
// filters and calls Marca for the fields flagged to mark the row changed.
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
      {ctl::cboPais, E::Click, &W::cboPais_Click},
      {ctl::cboPais, E::KeyPress, &W::cboPais_KeyPress},
      {ctl::cboVinculacion, E::Click, &W::cboVinculacion_Click},
      {ctl::cboTipoOper, E::Click, &W::cboTipoOper_Click},
      {ctl::TxtBeneficiario, E::LostFocus, &W::TxtBeneficiario_LostFocus},
      {ctl::txtSaldo, E::GotFocus, &W::txtSaldo_GotFocus},
      {ctl::txtSaldo, E::LostFocus, &W::txtSaldo_LostFocus},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmInverExtranjero::Campos() { return kCampos; }

// Takes the leading code of the chosen item. For example, the item "ABCD Name" with a width of 4
// gives "ABCD", and an empty selection gives "".
std::string frmInverExtranjero::Codigo(const char* lista, int largo) const {
  return rt::Left(Lista(lista).Text(), largo);
}

// Of the kinds of link, only holding shares calls for the share held.
bool frmInverExtranjero::PideParticipacion() const { return rt::Mid(Lista(ctl::cboVinculacion).Text(), 123, 1) == "1"; }

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmInverExtranjero::Llave() const {
  // The key as the form currently shows it. The company name was already trimmed when it lost
  // focus.
  return {{"des_emp_ext", Caja(ctl::TxtBeneficiario).Text()},
          {"cod_pais", Codigo(ctl::cboPais, kLargoPais)},
          {"cod_vinc", Codigo(ctl::cboVinculacion, kLargoCodigo)},
          {"tipo_oper", Codigo(ctl::cboTipoOper, kLargoCodigo)}};
}

shell::IngresoDetalle::Columnas frmInverExtranjero::LlaveAbierta() const {
  // The key of the row opened for modification, taken from the strings the router preset.
  return {{"des_emp_ext", sEmpresa}, {"cod_pais", sPais}, {"cod_vinc", sVinculo}, {"tipo_oper", sOperacion}};
}

// Extra columns written only when a row is added: Semana starts at 0.
shell::IngresoDetalle::Columnas frmInverExtranjero::AlAgregar() const { return {{"Semana", 0}}; }

shell::IngresoDetalle::Columnas frmInverExtranjero::Valores() const {
  Columnas valores;
  // An empty share leaves the column as it was.
  if (!Caja(ctl::txtPorcentaje).Text().empty()) valores.emplace_back("mto_porc", Caja(ctl::txtPorcentaje).Text());
  // The balance is always written, in whatever text the box holds at the time.
  valores.emplace_back("mto_saldo", Caja(ctl::txtSaldo).Text());
  return valores;
}

std::vector<shell::IngresoDetalle::Chequeo> frmInverExtranjero::Chequeos() {
  // These three values are read once, when the checks are built, and captured by value. The other
  // checks read their controls again when they run.
  const std::string porcentaje = rt::Trim(Caja(ctl::txtPorcentaje).Text());
  const std::string saldo = rt::Trim(Caja(ctl::txtSaldo).Text());
  const double participacion = rt::Val(porcentaje);
  // Each check returns true when the entry is wrong, and pairs that with its message and the
  // control concerned.
  return {
      {[this] { return rt::Trim(Caja(ctl::TxtBeneficiario).Text()).empty(); }, "Ingrese el beneficiario.",
       &Caja(ctl::TxtBeneficiario)},
      {[this] { return rt::Trim(Codigo(ctl::cboPais, kLargoPais)).empty(); }, "Seleccione el País.", &Lista(ctl::cboPais)},
      {[this] { return rt::Trim(Codigo(ctl::cboVinculacion, kLargoCodigo)).empty(); }, "Seleccione la vinculación.",
       &Lista(ctl::cboVinculacion)},
      {[this, porcentaje] { return Caja(ctl::txtPorcentaje).Enabled() && porcentaje.empty(); }, "Ingrese el porcentaje.",
       &Caja(ctl::txtPorcentaje)},
      {[this] { return rt::Trim(Codigo(ctl::cboTipoOper, kLargoCodigo)).empty(); }, "Seleccione el tipo de operación.",
       &Lista(ctl::cboTipoOper)},
      {[saldo] { return saldo.empty(); }, "Debe registrar el Saldo .", &Caja(ctl::txtSaldo)},
      // The balance is read up to its first separator, as it is shown.
      {[saldo] { return rt::Val(saldo) == 0; }, "El Saldo debe ser mayor a 0.", &Caja(ctl::txtSaldo)},
      {[this, participacion] {
         // Applies only when the link asks for a share. For example, 0 and 100.5 are refused,
         // while 0.5 and 100 pass.
         return PideParticipacion() && !(participacion > 0 && participacion <= kTopePorcentaje);
       },
       "El porcentaje debe ser mayor que 0 y menor o igual a 100%.", &Caja(ctl::txtPorcentaje)},
  };
}

void frmInverExtranjero::LlenaListas() {
  // The country list, with the form's own country code bound to the extra clause so it never
  // appears.
  mfg::CargaComboParamLike(ctx_, Lista(ctl::cboPais), "976", "*", 50, 1, false, 2, " and Argumento <> ? ", {kPaisPropio});
  shell::mod_Combo::AnchoLista(ctx_, Lista(ctl::cboPais), 60);
  mfg::CargaComboParamLike(ctx_, Lista(ctl::cboVinculacion), "918", "*", 115, 1, false, 1);
  shell::mod_Combo::AnchoLista(ctx_, Lista(ctl::cboVinculacion), 70);
  // The item keeps its full text, so PideParticipacion can still read character 123 even though
  // only 122 characters are shown.
  Lista(ctl::cboVinculacion).SetShownLength(kVisibleVinculo);
  // Only operations whose funcion column holds "1" at position 71 are loaded.
  mfg::CargaComboParamLike(ctx_, Lista(ctl::cboTipoOper), "919", "*", 75, 1, false, 1, " and mid(funcion,?,1)=? ",
                           {71, "1"});
  shell::mod_Combo::AnchoLista(ctx_, Lista(ctl::cboTipoOper), 45);
  Lista(ctl::cboTipoOper).SetShownLength(kVisibleOperacion);
}

void frmInverExtranjero::MuestraFila(const db::Row& fila) {
  Caja(ctl::TxtBeneficiario).SetText(fila["des_emp_ext"].Text());
  mfg::BuscaCodigoInicio(ctx_, Lista(ctl::cboPais), fila["cod_pais"].Text(), kLargoPais);
  // The link first: it enables or empties the share before the share is shown.
  mfg::BuscaCodigoInicio(ctx_, Lista(ctl::cboVinculacion), fila["cod_vinc"].Text(), kLargoCodigo);
  mfg::BuscaCodigoInicio(ctx_, Lista(ctl::cboTipoOper), fila["tipo_oper"].Text(), kLargoCodigo);
  Caja(ctl::txtPorcentaje).SetText(fila["mto_porc"].Text());
  Caja(ctl::txtSaldo).SetText(fila["mto_saldo"].Text());
}

// Disables and greys the four key controls, so a row being modified cannot change its key.
void frmInverExtranjero::BloqueaLlave() {
  for (const char* nombre : {ctl::TxtBeneficiario, ctl::cboPais, ctl::cboVinculacion, ctl::cboTipoOper}) {
    auto* control = Find(nombre);
    control->SetEnabled(false);
    control->SetBackColor(ButtonFace);
  }
}

// Clears the country label and the five text boxes. The three lists keep their selections.
void frmInverExtranjero::VaciaCampos() {
  Get<forms::Label>(ctl::lblPais).SetCaption("");
  for (const char* nombre : {ctl::TxtBeneficiario, ctl::txtDescVinc, ctl::txtDesTipoOper, ctl::txtPorcentaje, ctl::txtSaldo})
    Caja(nombre).SetText("");
}

forms::Control& frmInverExtranjero::PrimerCampo() { return Caja(ctl::TxtBeneficiario); }

// The help topic number handed to the base.
int frmInverExtranjero::Ayuda() const { return 1055; }

// ---- handlers ----

void frmInverExtranjero::cboPais_Click() {
  // Shows the country's name from character 5 onward, trimmed, after its 4-character code. For
  // example, "ABCD Name" shows "Name".
  Get<forms::Label>(ctl::lblPais).SetCaption(rt::Trim(rt::Mid(Lista(ctl::cboPais).Text(), 5)));
}

void frmInverExtranjero::cboPais_KeyPress(int& keyAscii) {
  // Enter moves on to the next control, as Tab would.
  if (keyAscii == forms::keys::Return) mfg::EnviaTecla(*this, "TAB");
}

void frmInverExtranjero::cboVinculacion_Click() {
  // The link's description is 69 characters taken from character 18 of the item.
  Caja(ctl::txtDescVinc).SetText(rt::Mid(Lista(ctl::cboVinculacion).Text(), 18, 69));
  auto& porcentaje = Caja(ctl::txtPorcentaje);
  if (PideParticipacion()) {
    porcentaje.SetEnabled(true);
    porcentaje.SetBackColor(White);
    return;
  }
  // The share is emptied before it is disabled, so a link that needs no share never carries one
  // into the checks or Valores.
  porcentaje.SetText("");
  porcentaje.SetEnabled(false);
  porcentaje.SetBackColor(ButtonFace);
}

void frmInverExtranjero::cboTipoOper_Click() {
  // The operation's description is 30 characters taken from character 18 of the item.
  Caja(ctl::txtDesTipoOper).SetText(rt::Mid(Lista(ctl::cboTipoOper).Text(), 18, 30));
}

void frmInverExtranjero::TxtBeneficiario_LostFocus() {
  auto& empresa = Caja(ctl::TxtBeneficiario);
  empresa.SetText(rt::Trim(empresa.Text()));
}

void frmInverExtranjero::txtSaldo_GotFocus() {
  auto& saldo = Caja(ctl::txtSaldo);
  // Shows the balance with no group separators while it is being edited.
  saldo.SetText(rt::Format(saldo.Text(), "############"));
}

void frmInverExtranjero::txtSaldo_LostFocus() {
  auto& saldo = Caja(ctl::txtSaldo);
  // The limit rises from the tree's 12 to 15 so that the grouped form fits. For example,
  // 123456789012 becomes "123,456,789,012", which is 15 characters.
  saldo.SetMaxLength(15);
  saldo.SetText(rt::Format(saldo.Text(), "###,###,###,##0"));
}

}  // namespace zev::assistants
