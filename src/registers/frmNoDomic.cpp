/*
 * Records one non-domiciled beneficiary (document, name, country, address and three amounts) as a
 * row of F917NODOMIC through the RegistroCampos frame. The subject and retained amounts are never
 * typed: a key in the subject box locks the document and country and opens the expenses assistant,
 * and when its working rows in TMPF917GNDOMRRTA change, both boxes take the totals it hands back.
 * Before each save, Chequeos re-sums those rows into the two boxes and then runs the checks, whose
 * three-UIT minimum uses the value Completa loads. NoGuarda either refuses, deletes a new
 * beneficiary's working expenses, or restores the stored ones.
 */
#include "registers/frmNoDomic.h"

#include <cstdint>

#include "assistants/CeldaMonto.h"
#include "engine/Grabacion.h"
#include "engine/NoDomiciliados.h"
#include "engine/RotulosCampos.h"
#include "engine/TablasTrabajo.h"
#include "platform/family/ClaveDeclaracion.h"
#include "platform/family/Montos.h"
#include "platform/forms/Design.h"
#include "registers/NoDomic.h"
#include "registers/NombresControles.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/Campos.h"
#include "shell/CheckCode.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;
using Formato = assistants::CeldaMonto::Formato;

constexpr forms::FormSpec kVentana = forms::FixedDialog(kTituloNoDomic, 6795, 6690);

constexpr int kAlto = 315;
// Each In places controls inside one frame of kArbol; identification, beneficiary and address
// frames sit inside fraDatos, the expenses and retained frames on the form.
constexpr forms::In kDatos = Inside(ctl::fraDatos);
constexpr forms::In kIdent = Inside(ctl::fraIdent);
constexpr forms::In kBenef = Inside(ctl::fraBenef);
constexpr forms::In kDomicilio = Inside(ctl::fraDomicilio);
constexpr forms::In kGastos = Inside(ctl::fraGastos);
constexpr forms::In kRetenido = Inside(ctl::fraRetenido);

// Labels are drawn 30 below the given y, so a label at y 300 lands at 330 beside a box placed at
// 300.
constexpr Node Rotulo(forms::In in, const char* nombre, const char* texto, int x, int y, int ancho) {
  return Fixed(Kind::Label, in, nombre, -1, texto).At(x, y + 30, ancho, 255);
}
constexpr Node Caja(forms::In in, const char* nombre, int x, int y, int ancho, int largo) {
  return Fixed(Kind::TextBox, in, nombre).At(x, y, ancho, kAlto).Limit(largo).Colour(White);
}
// The callers add the colour and the lock; the 12-character limit is the same for all three
// amounts.
constexpr Node Monto(forms::In in, const char* nombre, int x, int y) {
  return Fixed(Kind::TextBox, in, nombre).At(x, y, 1755, kAlto).Limit(12).Aligned(forms::Align::Right);
}

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraDatos, -1, "Datos del no domiciliado").At(120, 60, 6555, 3855),
    Fixed(Kind::Frame, kDatos, ctl::fraIdent, -1, "Identificación").At(120, 240, 6315, 1155),
    Rotulo(kIdent, ctl::lblTipoDoc, declaration::RotuloDe(declaration::kRotulosGastoNoDomiciliado, "tipo_doc"), 180, 300, 1935),
    Caja(kIdent, ctl::txtTipoDoc, 2160, 300, 1935, 15).TabIndex(0),
    Rotulo(kIdent, ctl::lblNumDoc, declaration::RotuloDe(declaration::kRotulosGastoNoDomiciliado, "nro_doc"), 180, 705, 1935),
    Caja(kIdent, ctl::txtNumDoc, 2160, 705, 1935, 15).TabIndex(1),
    Fixed(Kind::Frame, kDatos, ctl::fraBenef, -1, "Beneficiario").At(120, 1455, 6315, 735),
    Caja(kBenef, ctl::TxtBeneficiario, 180, 285, 5955, 25).TabIndex(2),
    Fixed(Kind::Frame, kDatos, ctl::fraDomicilio, -1, "Domicilio").At(120, 2250, 6315, 1455),
    Rotulo(kDomicilio, ctl::lblPaisRot, "País :", 180, 300, 1200),
    List(kDomicilio, ctl::cboPais).At(1440, 300, 900, kAlto).TabIndex(3),
    Fixed(Kind::Label, kDomicilio, ctl::lblPais).At(2400, 300, 3735, kAlto).Bordered(),
    Rotulo(kDomicilio, ctl::lblDireccion, "Dirección :", 180, 750, 1200),
    Caja(kDomicilio, ctl::txtDireccion, 1440, 750, 4695, 30).TabIndex(4),
    Fixed(Kind::Frame, kForm, ctl::fraGastos, -1, "Gastos y/o costo anual (sólo mayores a 3 UIT)").At(120, 3960, 4515, 1695),
    Fixed(Kind::Label, kGastos, ctl::lblNota, -1, "tanto para los casos no sujetos como sujetos de retención")
        .At(120, 270, 4335, 255),
    Rotulo(kGastos, ctl::lblSinRetencion, "No Sujeto a Retención :", 180, 660, 2000),
    Monto(kGastos, ctl::txtSinRetencion, 2580, 660).Colour(White).TabIndex(5),
    Rotulo(kGastos, ctl::lblConRetencion, "Sujeto a Retención :", 180, 1140, 2000),
    Monto(kGastos, ctl::txtConRetencion, 2580, 1140).ReadOnly().Colour(forms::colors::Cyan).TabIndex(6),
    Fixed(Kind::Frame, kForm, ctl::fraRetenido, -1, "Monto Retenido").At(4740, 3960, 1935, 1695),
    Monto(kRetenido, ctl::txtMontoRetenido, 90, 660).ReadOnly().Colour(ButtonFace).TabIndex(7),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 0, "&Aceptar").At(4080, 5760, 1215, 375).TabIndex(8),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 1, "&Salir").At(5460, 5760, 1215, 375).TabIndex(9),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{.tabla = "F917NODOMIC",
                                                .accionNueva = 0,
                                                .duplicado = "Ya se registró el gasto.",
                                                .pregunta =
                                                    "¿Los datos han sido modificados, desea guardar los cambios?"};

// Typing the name marks no change; the other texts do.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::txtTipoDoc, .filtro = shell::Filtro::LetrasYBlanco, .vaciaConTeclado = true},
    {.nombre = ctl::txtNumDoc, .filtro = shell::Filtro::LetrasYDigitos, .vaciaConTeclado = true},
    {.nombre = ctl::TxtBeneficiario, .filtro = shell::Filtro::LetrasYBlanco, .marcaCambio = false,
     .vaciaConTeclado = true},
    {.nombre = ctl::txtDireccion, .filtro = shell::Filtro::LetrasYBlanco, .vaciaConTeclado = true},
};

// A beneficiary typed by hand, named as typed; the opened one as the context passed it.
std::string TipoPasado(const shell::Context& ctx) { return ctx.noDomiciliado.sTipoDocNoDomic; }
std::string NumeroPasado(const shell::Context& ctx) { return ctx.noDomiciliado.sNumDocNoDomic; }
// The key is Semana held at zero plus tipo_doc and nro_doc from kCampos entries 0 and 1; no member
// stands behind them, and an opened row takes them from the context.
constexpr CampoLlave kLlave[] = {
    Cero("Semana"),
    {.campo = 0, .columna = "tipo_doc", .miembro = nullptr, .abierto = TipoPasado},
    {.campo = 1, .columna = "nro_doc", .miembro = nullptr, .abierto = NumeroPasado},
};

// This country code is left out of the country list through the parameter of CargaComboPais.
constexpr const char* kPaisPropio = "9589";
// Country entries begin with a four-character code; cboPais_Click shows the text from position 5
// on.
constexpr int kLargoPais = 4;
// The assistant's returned text holds two totals of 30 characters each: subject at 1, retained at
// 31.
constexpr int kLargoTotal = 30;
constexpr const char* kPlano = "###########0";
constexpr const char* kAgrupado = "###,###,###,##0";
constexpr std::int64_t kUits = 3;
constexpr const char* kSinDocumento =
    "Antes de ingresar el detalle debe registrar el Tipo y Número de Documento y el país";
constexpr const char* kDetalleCambiado =
    "Se han efectuado cambios en el detalle de No Domiciliados, debe grabar los datos";

// Only a trimmed "0" or blank counts as absent; "0.00" still counts as given.
bool Dado(const std::string& texto) {
  const std::string t = rt::Trim(texto);
  return !t.empty() && t != "0";
}

// An amount as stored: its plain digits, "0" for an empty box.
std::string Plano(const std::string& texto) {
  const std::string plano = rt::Format(rt::Trim(texto), kPlano);
  return plano.empty() ? "0" : plano;
}

// A total handed back by the expenses, "0" when there is none.
std::string TotalDe(const std::string& devuelto, long desde) {
  // With desde 31 this reads characters 31 to 60, the retained total; a blank stretch gives "0".
  const std::string total = rt::Trim(rt::Mid(devuelto, desde, kLargoTotal));
  return total.empty() ? "0" : total;
}

bool SinPais(const ConsultaRegistro& c, std::string_view lista) {
  return rt::Trim(rt::Left(c.Window().Get<forms::ComboBox>(lista).Text(), kLargoPais)).empty();
}
bool ConMonto(const ConsultaRegistro& c, std::string_view caja) { return Dado(c.Text(caja, -1)); }
// Below three UITs of the declaration's year.
bool BajoElMinimo(const ConsultaRegistro& c, std::string_view caja) {
  // UIT text "4600" makes the minimum 13800, so 13,799 fails; a blank or zero box passes here and
  // is left to kSinMontos.
  const rt::Currency minimo =
      rt::Currency::FromVal(dynamic_cast<const frmNoDomic&>(c.Window()).sUitEjercicio) * kUits;
  return ConMonto(c, caja) && family::Monto(c.Recortado(caja)) < minimo;
}

// Both negations hold only when neither amount is given, giving one message on the first amount
// box.
constexpr CondicionRegistro kSinMontos[] = {forms::Not(Pregunta(ConMonto, ctl::txtSinRetencion)),
                                            forms::Not(Pregunta(ConMonto, ctl::txtConRetencion))};
constexpr Verificacion kVerificaciones[] = {
    SiVacio(ctl::txtTipoDoc, "Ingrese el tipo de documento."),
    SiVacio(ctl::txtNumDoc, "Ingrese el número de documento."),
    SiVacio(ctl::TxtBeneficiario, "Ingrese el beneficiario."),
    Si(SinPais, ctl::cboPais, "Ingrese el País."),
    SiVacio(ctl::txtDireccion, "Ingrese la dirección."),
    {forms::All<ConsultaRegistro>(kSinMontos),
     "Debe ingresar por lo menos una de las dos cantidades, No sujeto a retención o Sujeto a retención.",
     ctl::txtSinRetencion},
    Si(BajoElMinimo, ctl::txtSinRetencion, "El monto No sujeto a retención debe ser mayor o igual a 3 UIT."),
    Si(BajoElMinimo, ctl::txtConRetencion, "El monto Sujeto a retención debe ser mayor o igual a 3 UIT."),
};

// Digits, Backspace and Enter open the expenses; any other key only locks the document and
// country.
bool AbreElDetalle(int tecla) { return (tecla >= '0' && tecla <= '9') || tecla == forms::keys::Back || tecla == forms::keys::Return; }

}  // namespace

frmNoDomic::frmNoDomic(shell::Context& ctx)
    : RegistroCampos(ctx, "frmNoDomic", kDiseno, kVentana, kArbol, {kCampos, kLlave}) {
  // Every kCampos text box gets its filter, with Marca as the change callback the frame may call.
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  const auto marca = [this](forms::TextBox&, int&) { Marca(); };
  assistants::CeldaMonto(ctx_)
      .ConFormatos(Formato{kPlano, 12}, Formato{kAgrupado, 15})
      .ConTecla(marca)
      .Adjunta(Caja(ctl::txtSinRetencion));
  // The retained box has no typing limit (0) but the same grouped display as the others.
  assistants::CeldaMonto(ctx_)
      .ConFormatos(Formato{"##########0", 0}, Formato{kAgrupado, 15})
      .ConTecla(marca)
      .Adjunta(Caja(ctl::txtMontoRetenido));
  // Its keys open the expenses instead.
  assistants::CeldaMonto(ctx_).ConFormatos(Formato{kPlano, 0}, Formato{kAgrupado, 15}).Adjunta(
      Caja(ctl::txtConRetencion));
  forms::Bind(*this, Manejadores());
  // These two boxes are written by code; their Change events are registered so totals set by
  // SigueALosGastos or AbreDetalle count as changes.
  static constexpr Marcador kMarcadores[] = {{ctl::txtConRetencion, forms::Event::Change},
                                             {ctl::txtMontoRetenido, forms::Event::Change}};
  EnlazaMarcadores(kMarcadores);
}

std::span<const forms::On<frmNoDomic>> frmNoDomic::Manejadores() {
  using E = forms::Event;
  using W = frmNoDomic;
  static const forms::On<W> kManejadores[] = {
      {ctl::cboPais, E::Click, &W::cboPais_Click},
      {ctl::cboPais, E::KeyPress, &W::cboPais_KeyPress},
      {ctl::txtConRetencion, E::KeyPress, &W::txtConRetencion_KeyPress},
  };
  return kManejadores;
}

void frmNoDomic::CargaComboPais(forms::ComboBox& cboCombo, const std::string& sNumParm, const std::string& slike,
                                std::int16_t iLenFuncion, std::int16_t iDesde, bool pbElementoBlanco) {
  mfg::CargaComboParamLike(ctx_, cboCombo, sNumParm, slike, iLenFuncion, iDesde, pbElementoBlanco, 2,
                           " and Argumento <> ? ", {kPaisPropio});
}

// Gives the first four characters of the chosen entry, blanks when nothing is chosen.
std::string frmNoDomic::Pais() const { return rt::Left(Paises().Text(), kLargoPais); }

// Nothing in this file enables these controls again once grey.
void frmNoDomic::Apaga(forms::Control& control) {
  control.SetEnabled(false);
  control.SetBackColor(ButtonFace);
}

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmNoDomic::Valores() const {
  // The key columns come from kLlave; each amount is stored as plain digits, an empty box as "0".
  return {{"Beneficiario", Caja(ctl::TxtBeneficiario).Text()},
          {"cod_pais", Pais()},
          {"direccion", Caja(ctl::txtDireccion).Text()},
          {"No_retencion", Plano(Caja(ctl::txtSinRetencion).Text())},
          {"retencion", Plano(Caja(ctl::txtConRetencion).Text())},
          {"mto_retenido", Plano(Caja(ctl::txtMontoRetenido).Text())}};
}

std::string frmNoDomic::CodigoFila(const db::Row& fila) const { return mfg::GeneraCNumero(kDiseno.tabla, fila, 7); }

// Every save checks the amounts as the expenses give them.
std::vector<shell::IngresoDetalle::Chequeo> frmNoDomic::Chequeos() {
  // Runs first so the minimum and presence checks see the totals of the stored expense rows, not
  // stale box text.
  SigueALosGastos();
  return ChequeosDe(kVerificaciones);
}

// The subject and retained amounts stand for the itemised expenses: a save stores what these add
// up to, also where the amounts shown had none behind them (a list merely looked at leaves the
// amounts as they were).
void frmNoDomic::SigueALosGastos() {
  const db::Sql gastos = GastosDeTrabajo();
  const auto sumas =
      ctx_.dbDatos.Query("SELECT sum(val(mto_gasto_costo)), sum(val(mto_retenc))" + gastos.text, gastos.params).First();
  const std::pair<const char*, const db::Value*> montos[] = {{ctl::txtConRetencion, &sumas[0]},
                                                             {ctl::txtMontoRetenido, &sumas[1]}};
  for (const auto& [nombre, suma] : montos) {
    const std::string total = suma->IsNull() ? std::string("0") : rt::Format(suma->Number(), kAgrupado);
    // Boxes are rewritten only when the amount differs, e.g. "12,000" against a sum of 12000 stays
    // untouched and fires no Change.
    if (family::Monto(Caja(nombre).Text()) != family::Monto(total)) Caja(nombre).SetText(total);
  }
}

// Fills with the 40-wide function text from position 1, no blank entry.
void frmNoDomic::LlenaListas() {
  shell::mod_Combo::AnchoLista(ctx_, Paises(), 40);
  CargaComboPais(Paises(), "976", "*", 40, 1, false);
}

// An opened row keeps its document, which is its key.
void frmNoDomic::BloqueaLlave() {
  for (const char* nombre : {ctl::txtTipoDoc, ctl::txtNumDoc}) Caja(nombre).SetEnabled(false);
}

forms::Control& frmNoDomic::PrimerCampo() { return Caja(ctl::txtTipoDoc); }

int frmNoDomic::Ayuda() const { return 1042; }

void frmNoDomic::Completa() {
  if (!EsNueva()) BloqueaLlave();
  // Loaded here so BajoElMinimo has the year's UIT before any save.
  sUitEjercicio = mfg::UitVigente(ctx_, ctx_.sPeriodoDecl);
}

// The passed row is shown once: what the user changed afterwards stays.
void frmNoDomic::Form_Activate() {
  IngresoDetalle::Form_Activate();
  if (EsNueva()) {
    // The type box may already be grey after the expenses were opened, so focus goes there only
    // when it is enabled.
    if (Caja(ctl::txtTipoDoc).Enabled()) Caja(ctl::txtTipoDoc).SetFocus();
    return;
  }
  Caja(ctl::TxtBeneficiario).SetFocus();
  // llenado_ keeps later activations from overwriting what the user changed after the first
  // showing.
  if (llenado_) return;
  llenado_ = true;
  MuestraPasados();
}

void frmNoDomic::MuestraPasados() {
  const auto& n = ctx_.noDomiciliado;
  Caja(ctl::txtTipoDoc).SetText(n.sTipoDocNoDomic);
  Caja(ctl::txtNumDoc).SetText(n.sNumDocNoDomic);
  Caja(ctl::TxtBeneficiario).SetText(n.sBeneficiarioNoDomic);
  auto& paises = Paises();
  // Picks the entry whose code matches the trimmed passed country; no match leaves the list as it
  // was.
  for (int i = 0; i < paises.ListCount(); ++i) {
    if (rt::Left(paises.List(i), kLargoPais) != rt::Trim(n.sPaisNoDomic)) continue;
    paises.SetListIndex(i);
    break;
  }
  Caja(ctl::txtDireccion).SetText(n.sDireccionNoDomic);
  const std::pair<const char*, const std::string*> montos[] = {
      {ctl::txtSinRetencion, &n.sSinRetNoDomic}, {ctl::txtConRetencion, &n.sConRetNoDomic},
      {ctl::txtMontoRetenido, &n.sRetenidoNoDomic}};
  // A passed amount that is empty shows as "0", matching what Plano would store.
  for (const auto& [nombre, valor] : montos) Caja(nombre).SetText(valor->empty() ? std::string("0") : *valor);
}

family::ClaveDeclaracion frmNoDomic::Clave() const {
  return family::ClaveDeclaracion::Registrada(sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
}

db::Sql frmNoDomic::GastosDeTrabajo() const {
  // The condition is prefixed with FROM and WHERE so callers can put SELECT or DELETE in front of
  // it.
  auto gastos = declaration::CondicionGastos(Clave(), Caja(ctl::txtTipoDoc).Text(), Caja(ctl::txtNumDoc).Text());
  gastos.text = " FROM TMPF917GNDOMRRTA WHERE " + gastos.text;
  return gastos;
}

std::vector<std::vector<db::Value>> frmNoDomic::FilasDeGastos() const {
  const db::Sql gastos = GastosDeTrabajo();
  std::vector<std::vector<db::Value>> filas;
  // Every column of every row is copied, ordered by cod_denom, so two snapshots taken around the
  // assistant compare by value.
  for (const auto& fila : ctx_.dbDatos.Query("SELECT *" + gastos.text + " ORDER BY cod_denom", gastos.params)) {
    auto& valoresFila = filas.emplace_back();
    for (std::size_t i = 0; i < fila.size(); ++i) valoresFila.push_back(fila[i]);
  }
  return filas;
}

void frmNoDomic::TrasDuplicado() { Caja(ctl::TxtBeneficiario).SetFocus(); }

void frmNoDomic::GrabaConLaFila() {
  declaration::GuardaGastosNoDomiciliado(ctx_.dbDatos, Clave(), Caja(ctl::txtTipoDoc).Text(), Caja(ctl::txtNumDoc).Text(),
                                         ctx_.gastosFuera);
}

// A new beneficiary left unsaved takes its itemised expenses along; a stored one (opened, or
// its document typed anew) gets its expenses back as stored, so that the declaration's save
// never stores rows its amounts do not come from.
bool frmNoDomic::NoGuarda() {
  // An opened row whose subject amount, in plain digits, differs from the passed value, e.g.
  // "16,000" against "15000", is refused with a message and false.
  if (!EsNueva() &&
      rt::Format(Caja(ctl::txtConRetencion).Text(), "#############0") != ctx_.noDomiciliado.sConRetNoDomic) {
    ctx_.desktop.MsgBox(kDetalleCambiado, forms::mb::Exclamation, Caption());
    return false;
  }
  // A new beneficiary with no stored data takes its working expenses away with it.
  if (EsNueva() && !ExisteDatos()) {
    const db::Sql gastos = GastosDeTrabajo();
    mfg::EjecutaSQL(ctx_, "DELETE" + gastos.text, gastos.params);
    return true;
  }
  // Errors from the restore are only shown; the method still returns true.
  try {
    declaration::ReponeGastosNoDomiciliado(ctx_.dbDatos, Clave(), Caja(ctl::txtTipoDoc).Text(),
                                           Caja(ctl::txtNumDoc).Text());
  } catch (const rt::RuntimeError& e) {
    mfg::MuestraErrorSQL(ctx_, e);
  }
  return true;
}

// ---- handlers ----

void frmNoDomic::cboPais_Click() {
  // The label shows the country name after the four-character code and its separator.
  Get<forms::Label>(ctl::lblPais).SetCaption(rt::Trim(rt::Mid(Paises().Text(), 5)));
}

void frmNoDomic::cboPais_KeyPress(int& keyAscii) {
  // Enter moves on as Tab would.
  if (keyAscii == forms::keys::Return) mfg::EnviaTecla(*this, "TAB");
}

// Once the expenses are opened, the document and the country are theirs.
void frmNoDomic::txtConRetencion_KeyPress(int& keyAscii) {
  const int tecla = keyAscii;
  // The key is always swallowed, so the box never takes typed text; the original key is kept for
  // AbreElDetalle.
  keyAscii = 0;
  // The expenses belong to one document and country, so all three must be present first.
  if (Caja(ctl::txtTipoDoc).Text().empty() || Caja(ctl::txtNumDoc).Text().empty() || rt::Trim(Pais()).empty()) {
    Rechaza(kSinDocumento);
    return;
  }
  // Greyed so the document and country the expenses were entered for can no longer change.
  for (forms::Control* c : {static_cast<forms::Control*>(&Caja(ctl::txtTipoDoc)),
                            static_cast<forms::Control*>(&Caja(ctl::txtNumDoc)), static_cast<forms::Control*>(&Paises())})
    Apaga(*c);
  if (AbreElDetalle(tecla)) AbreDetalle();
}

// The amounts follow the expenses only when these changed: a list merely looked at leaves the
// amounts as they were, so the user who only looked may leave without saving.
void frmNoDomic::AbreDetalle() {
  const auto antes = FilasDeGastos();
  const auto devuelto = shell::ModObjetos::AbreFormulario(
      ctx_, sRuc, iAccion, "frmAsistGastosSujRet", "", "", bHistorico, sCorrel,
      {Caja(ctl::txtTipoDoc).Text(), Caja(ctl::txtNumDoc).Text(), Pais()});
  // Pending events are handled before Tab moves focus off the subject box.
  ctx_.desktop.DoEvents();
  mfg::EnviaTecla(*this, "TAB");
  // Unchanged rows keep the amounts even if the assistant returned totals, so a look at the list
  // marks nothing.
  if (FilasDeGastos() == antes) return;
  const std::string texto = devuelto.BoxText();
  Caja(ctl::txtConRetencion).SetText(TotalDe(texto, 1));
  // The retained total starts right after the 30-character subject total.
  Caja(ctl::txtMontoRetenido).SetText(TotalDe(texto, kLargoTotal + 1));
}

}  // namespace zev::registers
