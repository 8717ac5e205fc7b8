/*
 * Defines the dialog that enters one row of 4.1% retention on distributed profits into its working
 * table. It holds the party's document and name, the agreement and payment dates, the taxable
 * base, and a retention computed from that base. The constant tables set up the base class: the
 * control tree, the field table with its key columns, and the date boxes. The party block `parte_`
 * handles the document list and the name entry, and reports changes back through `Marca`. The
 * frame calls the slots below to prepare, fill the lists, show a row, validate through `Chequeos`,
 * and collect the columns through `Valores`. The retention uses the rate that `CargaTasa` loads;
 * it is shown on every change of the base and recomputed when saved.
 */
#include "registers/frmRetDistribucionUtil.h"

#include "assistants/CeldaMonto.h"
#include "platform/forms/Design.h"
#include "registers/NombresControles.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;

// With the control box, minimize and maximize buttons all off, the title bar has no buttons; the
// dialog is left through the two `cmdAccion` buttons in the tree.
constexpr forms::FormSpec kVentana{.caption = "Detalle de Retención 4.1% - Distribución de Utilidades",
                                   .width = 9135,
                                   .height = 5310,  // a client area of 4815 under the title bar
                                   .border = forms::BorderStyle::FixedDialog,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false,
                                   .showInTaskbar = false};

// A label has no name and index -1, and is 255 high unless told otherwise; only the two-line
// payment-date label passes 450.
constexpr Node Rotulo(forms::In in, const char* texto, int x, int y, int ancho, int alto = 255) {
  return Fixed(Kind::Label, in, "", -1, texto).At(x, y, ancho, alto);
}
// Every editable text box shares the 315 height and white back colour; only its name, place and
// character limit change.
constexpr Node Caja(forms::In in, const char* nombre, int limite, int x, int y, int ancho) {
  return Fixed(Kind::TextBox, in, nombre).At(x, y, ancho, 315).Limit(limite).Colour(White);
}

// Parents for the nested controls. `kRazon` and `kPersona` are elements 0 and 1 of the same
// `fraDescripcion` array, and in the tree both take the same rectangle.
constexpr forms::In kDocumento = Inside(ctl::FraDocumento1);
constexpr forms::In kNombre = Inside(ctl::fraDesc);
constexpr forms::In kTipos = Inside(ctl::fraTipos);
constexpr forms::In kRazon = Inside(ctl::fraDescripcion, 0);
constexpr forms::In kPersona = Inside(ctl::fraDescripcion, 1);
constexpr forms::In kDividendo = Inside(ctl::Frame2);

// TabIndex runs from 0 to 12 in entry order. The description box and the retention box are
// disabled and take the button-face colour because the code fills them. The retention box also has
// no tab stop.
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::FraDocumento1, -1, "Documento").At(180, 240, 3375, 2595),
    Rotulo(kDocumento, "Codigo :", 120, 420, 735),
    List(kDocumento, ctl::cboDocumento).At(120, 660, 735, 315).TabIndex(0),
    Rotulo(kDocumento, "Descripción :", 960, 420, 2235),
    Fixed(Kind::TextBox, kDocumento, ctl::txtDescDoc).At(960, 660, 2235, 315).Disabled().ReadOnly().Colour(ButtonFace),
    Rotulo(kDocumento, "Número de Documento :", 120, 1215, 2235),
    Caja(kDocumento, ctl::TxtNumDoc, 8, 120, 1455, 1770).Aligned(Align::Right).TabIndex(1),
    Fixed(Kind::Frame, kForm, ctl::fraDesc, -1, "Nombre o Razón Social").At(3660, 240, 5355, 2595),
    Fixed(Kind::Frame, kNombre, ctl::fraTipos).At(120, 240, 3000, 660).Borderless(),
    Fixed(Kind::OptionButton, kTipos, ctl::optDesc, 0, "Razón Social").At(60, 30, 1800, 255).TabIndex(2),
    Fixed(Kind::OptionButton, kTipos, ctl::optDesc, 1, "Nombre ").At(60, 330, 1800, 255).TabIndex(3),
    Fixed(Kind::Frame, kNombre, ctl::fraDescripcion, 0).At(120, 960, 5115, 1515).Borderless(),
    Rotulo(kRazon, "Razón Social :", 60, 60, 2475),
    Caja(kRazon, ctl::TxtRazon, 40, 60, 300, 4635).TabIndex(4),
    Fixed(Kind::Frame, kNombre, ctl::fraDescripcion, 1).At(120, 960, 5115, 1515).Borderless(),
    Rotulo(kPersona, "Apellido Paterno :", 60, 60, 2475),
    Caja(kPersona, ctl::TxtApePat, 20, 60, 300, 2475).TabIndex(5),
    Rotulo(kPersona, "Apellido Materno :", 2640, 60, 2475),
    Caja(kPersona, ctl::txtApeMat, 20, 2640, 300, 2475).TabIndex(6),
    Rotulo(kPersona, "Nombres :", 60, 780, 2475),
    Caja(kPersona, ctl::txtNombre1, 20, 60, 1020, 3195).TabIndex(7),
    Fixed(Kind::Frame, kForm, ctl::Frame2, -1, "Dividendo").At(180, 3000, 8835, 1095),
    Rotulo(kDividendo, "Fecha de Acuerdo :", 180, 300, 1620),
    Date(kDividendo, ctl::mkeFecDistrib).At(180, 600, 1125, 315).Limit(10).TabIndex(8),
    Rotulo(kDividendo, "Base Imponible :", 1860, 300, 2355),
    Caja(kDividendo, ctl::txtBaseImponible, 15, 1860, 600, 2355).Aligned(Align::Right).TabIndex(9),
    Rotulo(kDividendo, "Retención :", 4500, 300, 2355),
    Fixed(Kind::TextBox, kDividendo, ctl::mkeRetencion).At(4500, 600, 2355, 315).Limit(18).Aligned(Align::Right)
        .Disabled().Colour(ButtonFace).NoTabStop(),
    Rotulo(kDividendo, "Fecha de Pago de la Utilidad Distribuida :", 7020, 120, 1740, 450).Lines(2),
    Date(kDividendo, ctl::mkeFecPago).At(7260, 600, 1125, 315).Limit(10).TabIndex(10),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 0, "&Grabar").At(6240, 4260, 1305, 375).TabIndex(11),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 1, "&Salir").At(7680, 4260, 1305, 375).TabIndex(12),
};

// The working table the rows go to, and the message shown when a row's key is already there.
constexpr shell::IngresoDetalle::Diseno kDiseno{.tabla = "TMPF917REDUIT", .duplicado = "La retención ya existe"};

// Nothing can be pasted: Shift+Insert everywhere, the right button where the dialog clears it.
// The document and the two dates hold the key; the dialog writes the rest itself.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::cboDocumento, .guardado = shell::ComoSeGuarda::CodigoInicio, .largoCodigo = 2},
    {.nombre = ctl::TxtNumDoc, .vaciaConTeclado = true},
    {.nombre = ctl::TxtRazon, .vaciaConTeclado = true},
    {.nombre = ctl::TxtApePat, .vaciaConTeclado = true},
    {.nombre = ctl::txtApeMat, .vaciaPortapapeles = false, .vaciaConTeclado = true},
    {.nombre = ctl::txtNombre1, .vaciaConTeclado = true},
    {.nombre = ctl::mkeFecDistrib, .vaciaPortapapeles = false, .guardado = shell::ComoSeGuarda::Fecha},
    {.nombre = ctl::mkeFecPago, .vaciaPortapapeles = false, .guardado = shell::ComoSeGuarda::Fecha},
};
// Each `campo` is an index into `kCampos`: 0 is the document list, 1 the number, 6 and 7 the two
// dates. Inserting or reordering entries in `kCampos` means these indexes must change too. Each
// `miembro` names the string the constructor exposes under that name.
constexpr CampoLlave kLlave[] = {
    {.campo = 0, .columna = "tipo_doc", .miembro = "sTipoDoc", .numero = true},
    {.campo = 1, .columna = "nro_doc", .miembro = "sNumDoc"},
    {.campo = 6, .columna = "fec_dist_div", .miembro = "sFecDist"},
    {.campo = 7, .columna = "fec_pago", .miembro = "sFecPago"},
};

// The constructor walks this table to bind each date box; -1 is the index both boxes use.
constexpr shell::CajaFecha kFechas[] = {{ctl::mkeFecDistrib, -1, "La fecha de Acuerdo no es Válida."},
                                        {ctl::mkeFecPago, -1, "La fecha de Pago no es Válida."}};

// Read together through `kNombres`: both arrays have two entries, paired by position.
constexpr const char* kEmpresas[] = {"06", "00"};
constexpr int kRazonPrevia[] = {6, 0};
constexpr shell::VarianteNombre kNombres{.empresas = kEmpresas,
                                         .razonPrevia = kRazonPrevia,
                                         .razon = shell::MarcaNombre::AlCambiar,
                                         .persona = shell::MarcaNombre::AlCambiar,
                                         .personaComoRazon = false,
                                         .recortaRazon = false,
                                         .recortaPersona = false,
                                         .avisaConEnter = true};
// Ties the document list, its description box and its number box to the party block.
constexpr shell::Parte kParte{.documento = {ctl::cboDocumento, ctl::txtDescDoc, ctl::TxtNumDoc}};

// The base: twelve bare digits while edited, grouped in fifteen once left; a zero shows empty.
constexpr assistants::CeldaMonto::Formato kBaseEditando{"############", 12}, kBaseMostrado{"###,###,###,###", 15};
// The base text goes through this digit-only format before it is read or stored, in `BaseCero`,
// `Retencion` and `Valores`.
constexpr const char* kEntero = "############";
// The retention is shown grouped with two decimals, and stored with no grouping but still with two
// decimals.
constexpr const char* kRetencionMostrada = "###,###,##0.00";
constexpr const char* kRetencionGuardada = "###########0.00";
// Compared as text against `FechaAaaammdd` output. The comparison orders like a date because both
// sides are eight digits, year first.
constexpr const char* kUltimoPago = "20060407";
// The bounds passed to `ValidaFecha` for both dates.
constexpr const char* kDesde = "01/01/1850";
constexpr const char* kHasta = "01/01/2500";
constexpr int kAyuda = 1054;

// The last four characters of a dd/mm/yyyy text, which are its year.
std::string Anno(const std::string& fecha) { return rt::Right(fecha, 4); }

// The list's text starts with the two-character type code, so a blank or unselected entry trims to
// empty.
bool SinTipo(const ConsultaRegistro& c, std::string_view lista) {
  return rt::Trim(rt::Left(c.Window().Get<forms::ComboBox>(lista).Text(), 2)).empty();
}
bool FueraDeRango(const ConsultaRegistro& c, std::string_view caja) {
  return !c.Ctx().oUtil->ValidaFecha(c.Text(caja, -1), kDesde, kHasta);
}
// The agreement within the declaration's year or before; the payment in it or the next.
bool AnnoAcuerdoFuera(const ConsultaRegistro& c, std::string_view caja) {
  // Both sides are compared as text. This orders like numbers only while both are four-digit
  // years.
  return Anno(c.Text(caja, -1)) > c.Ctx().sPeriodoDecl;
}
bool AnnoPagoFuera(const ConsultaRegistro& c, std::string_view caja) {
  // For a declaration period N, the years N and N+1 pass, and N-1 or N+2 fail.
  const double anno = rt::Val(Anno(c.Text(caja, -1)));
  const double periodo = rt::Val(c.Ctx().sPeriodoDecl);
  return anno < periodo || anno > periodo + 1;
}
bool BaseCero(const ConsultaRegistro& c, std::string_view caja) {
  // A base that formats to nothing also reads as 0, so it fails here as well.
  return rt::Val(rt::Trim(rt::Format(c.Text(caja, -1), kEntero))) == 0;
}
bool PagoTardio(const ConsultaRegistro& c, std::string_view caja) {
  return shell::FechaAaaammdd(c.Text(caja, -1)) > kUltimoPago;
}
bool AcuerdoTrasPago(const ConsultaRegistro& c, std::string_view caja) {
  // Both dates are turned into yyyymmdd and compared as text; equal dates pass.
  return shell::FechaAaaammdd(c.Text(caja, -1)) > shell::FechaAaaammdd(c.Text(ctl::mkeFecPago, -1));
}

// The number's emptiness is listed before the type code.
constexpr Verificacion kDocumentoVerificado[] = {
    SiVacio(ctl::TxtNumDoc, "Número de Documento Inválido"),
    Si(SinTipo, ctl::cboDocumento, "Tipo de Documento Inválido"),
};
constexpr const char* kAcuerdoInvalido = "La fecha de Acuerdo no es Válida.";
constexpr const char* kPagoInvalido = "La fecha de Pago no es Válida.";
// Each date is listed complete, then valid, then in range, then by year. The base comes between
// the two dates. The cross-date comparison comes last, once both dates have had their own tests.
constexpr Verificacion kDividendoVerificado[] = {
    Si(pregunta::FechaIncompleta, ctl::mkeFecDistrib, "Ingrese correctamente la fecha de Acuerdo."),
    Si(pregunta::FechaIncompleta, ctl::mkeFecPago, "Ingrese correctamente la fecha de Pago."),
    Si(pregunta::FechaNoValida, ctl::mkeFecDistrib, kAcuerdoInvalido),
    Si(FueraDeRango, ctl::mkeFecDistrib, kAcuerdoInvalido),
    Si(AnnoAcuerdoFuera, ctl::mkeFecDistrib, "El año de la fecha de Acuerdo no es Válido."),
    SiVacio(ctl::txtBaseImponible, "Debe ingresar la Base Imponible."),
    Si(BaseCero, ctl::txtBaseImponible, "La Base Imponible debe ser mayor a 0."),
    Si(pregunta::FechaNoValida, ctl::mkeFecPago, kPagoInvalido),
    Si(FueraDeRango, ctl::mkeFecPago, kPagoInvalido),
    Si(AnnoPagoFuera, ctl::mkeFecPago, "El año de la fecha de Pago no es Válido."),
    Si(PagoTardio, ctl::mkeFecPago, "La fecha de Pago no puede ser mayor a 07/04/2006."),
    {Pregunta(AcuerdoTrasPago, ctl::mkeFecDistrib), "La Fecha de acuerdo no puede ser mayor a la fecha de pago."},
};

}  // namespace

// `parte_` gets two callbacks: one reads `bCargando`, so it can tell loading from editing, and the
// other marks the record as changed. The four `Expose` names match the `miembro` entries of
// `kLlave`.
frmRetDistribucionUtil::frmRetDistribucionUtil(shell::Context& ctx)
    : RegistroCampos(ctx, "frmRetDistribucionUtil", kDiseno, kVentana, kArbol, {kCampos, kLlave}),
      parte_(ctx_, *this, kParte, shell::UsoDocumento::Beneficiarios, kNombres, [this] { return bCargando; },
             [this] { Marca(); }) {
  Expose("sTipoDoc", sTipoDoc);
  Expose("sNumDoc", sNumDoc);
  Expose("sFecDist", sFecDist);
  Expose("sFecPago", sFecPago);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, {});
  // The base box edits as twelve bare digits, is displayed grouped, and marks a change on every
  // key.
  assistants::CeldaMonto(ctx_)
      .ConFormatos(kBaseEditando, kBaseMostrado)
      .ConTecla([this](forms::TextBox&, int&) { Marca(); })
      .Adjunta(Caja(ctl::txtBaseImponible));
  // Each box in `kFechas` is bound to two actions: the first marks the record while the date is
  // still incomplete, and the second runs once the date is complete.
  for (const auto& f : kFechas) {
    auto& caja = Fecha(f.nombre);
    // A complete date marks the change only once it is accepted.
    const bool acuerdo = std::string(f.nombre) == ctl::mkeFecDistrib;
    shell::EnlazaFecha(
        ctx_, *this, f, [this, &caja] { if (!shell::FechaCompleta(caja.Text())) Marca(); },
        [this, acuerdo](forms::MaskedEdit& c) {
          // The agreement date is checked against the declaration year before it may mark; the
          // payment date marks at once.
          if (acuerdo) return AcuerdoTerminado(c);
          Marca();
        });
  }
}

// A single static table serves every instance; both date boxes share the Enter handler.
std::span<const forms::On<frmRetDistribucionUtil>> frmRetDistribucionUtil::Manejadores() {
  using E = forms::Event;
  using W = frmRetDistribucionUtil;
  static const forms::On<W> kManejadores[] = {
      {ctl::cboDocumento, E::Click, &W::cboDocumento_Click},
      {ctl::txtBaseImponible, E::Change, &W::txtBaseImponible_Change},
      {ctl::mkeFecDistrib, E::KeyPress, &W::Fecha_KeyPress},
      {ctl::mkeFecPago, E::KeyPress, &W::Fecha_KeyPress},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmRetDistribucionUtil::Campos() { return kCampos; }
std::span<const shell::CajaFecha> frmRetDistribucionUtil::Fechas() { return kFechas; }

void frmRetDistribucionUtil::CargaComboTipoDocThis(forms::ListControl& pCombo, std::int16_t pPosicion,
                                                   bool pbElementoBlanco) {
  mfg::CargaComboTipoDoc(ctx_, pCombo, pPosicion, pbElementoBlanco, true);
}

// The rate in force for the declaration period, stored as a multiplier in `cTasa`; `Prepara`
// reloads it.
void frmRetDistribucionUtil::CargaTasa() { cTasa = mfg::TasaRetencionVigente(ctx_, ctx_.sPeriodoDecl); }

rt::Currency frmRetDistribucionUtil::Retencion() const {
  // The cast drops any fraction. For a base of 1,000 at a rate of 0.041: 1000 units is raw
  // 10000000; times raw 410 and divided back by 10000 gives raw 410000, which is 41.00.
  const auto base = static_cast<std::int64_t>(rt::Val(rt::Format(Caja(ctl::txtBaseImponible).Text(), kEntero)));
  return rt::Currency::FromUnits(base) * cTasa;
}

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmRetDistribucionUtil::AlAgregar() const { return {{"semana", 0}}; }

// The retention saved is recomputed from the base and the current `cTasa`; the text in the
// retention box is not read.
shell::IngresoDetalle::Columnas frmRetDistribucionUtil::Valores() const {
  Columnas valores = parte_.Valores();
  valores.emplace_back("mto_imp_base", rt::Format(Caja(ctl::txtBaseImponible).Text(), kEntero));
  valores.emplace_back("mto_retenc", rt::Format(Retencion(), kRetencionGuardada));
  return valores;
}

// Document checks come first, then the party's number and name checks, then the dividend.
std::vector<shell::IngresoDetalle::Chequeo> frmRetDistribucionUtil::Chequeos() {
  return EnOrden(ChequeosDe(kDocumentoVerificado), parte_.ChequeosNumero(), parte_.Chequeos(),
                 ChequeosDe(kDividendoVerificado));
}

// Clearing the base also empties the retention through the change handler. The rate is reloaded so
// a new row uses the period's current rate.
void frmRetDistribucionUtil::Prepara() {
  Caja(ctl::txtBaseImponible).SetText("");
  CargaTasa();
}

// The first call fills the document list the ordinary way. Every later call fills it for the
// parties use, as after a save.
void frmRetDistribucionUtil::LlenaListas() {
  // After a save the list is that of the parties: the other documents are offered again.
  if (listasLlenas_) parte_.Documento().LlenaComo(shell::UsoDocumento::Partes);
  else parte_.Documento().Llena();
  listasLlenas_ = true;
}

void frmRetDistribucionUtil::MuestraFila(const db::Row& fila) {
  // `sTipoDoc` holds the type as a number, so it is padded back to the two-digit code the list is
  // keyed by: "6" becomes "06".
  parte_.Documento().Posiciona(rt::Format(rt::Val(sTipoDoc), "00"));
  parte_.Documento().CajaNumero().SetText(sNumDoc);
  parte_.Muestra(fila);
  shell::MuestraFecha(Fecha(ctl::mkeFecDistrib), fila["fec_dist_div"]);
  // The retention is that of today's rate: a save replaces the stored one.
  Caja(ctl::txtBaseImponible).SetText(fila["mto_imp_base"].Text());
  shell::MuestraFecha(Fecha(ctl::mkeFecPago), fila["fec_pago"]);
}

// The dates go back to the empty mask rather than an empty string.
void frmRetDistribucionUtil::VaciaCampos() {
  Caja(ctl::txtDescDoc).SetText("");
  parte_.Documento().CajaNumero().SetText("");
  parte_.Elige(shell::BloqueParte::kPersona);
  parte_.VaciaNombre();
  for (const char* fecha : {ctl::mkeFecDistrib, ctl::mkeFecPago}) Fecha(fecha).SetMaskedText(shell::kFechaVacia);
  Caja(ctl::mkeRetencion).SetText("");
  Caja(ctl::txtBaseImponible).SetText("");
}

forms::Control& frmRetDistribucionUtil::PrimerCampo() { return parte_.Documento().Lista(); }

int frmRetDistribucionUtil::Ayuda() const { return kAyuda; }

// ---- handlers ----

void frmRetDistribucionUtil::cboDocumento_Click() {
  // Choosing a document type enables the name frame and turns the four name boxes white before the
  // party block reacts to the type.
  Get<forms::Frame>(ctl::fraDesc).SetEnabled(true);
  for (const char* caja : {ctl::TxtRazon, ctl::TxtApePat, ctl::txtApeMat, ctl::txtNombre1}) Caja(caja).SetBackColor(White);
  parte_.TipoElegido();
}

void frmRetDistribucionUtil::txtBaseImponible_Change() {
  auto& retencion = Caja(ctl::mkeRetencion);
  // An empty base shows an empty retention rather than 0.00.
  if (Caja(ctl::txtBaseImponible).Text().empty()) return retencion.SetText("");
  retencion.SetText(rt::Format(Retencion(), kRetencionMostrada));
}

// Enter in a date box moves focus as Tab would. Setting `keyAscii` to 0 keeps the Enter from
// reaching the box.
void frmRetDistribucionUtil::Fecha_KeyPress(int& keyAscii) {
  if (keyAscii != forms::keys::Return) return;
  mfg::EnviaTecla(*this, "TAB");
  keyAscii = 0;
}

// Applies the same year rule as `AnnoAcuerdoFuera`. A rejected date keeps the focus and does not
// mark the record.
void frmRetDistribucionUtil::AcuerdoTerminado(forms::MaskedEdit& caja) {
  if (Anno(caja.Text()) > ctx_.sPeriodoDecl) {
    Rechaza("El año de la fecha de Acuerdo no es Válido.");
    caja.SetFocus();
    return;
  }
  Marca();
}

}  // namespace zev::registers
