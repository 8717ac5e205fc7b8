/*
 * Edits one destruction of impaired goods in the working table TMPF917DESMEDROS: either a new row,
 * which takes the next correlative when saved, or an existing row named through the strings the
 * constructor exposes. The witness list drives the rest. ReglaDelTestigo turns its code into which
 * of the document block and the court box are open, and the same code picks the key columns in
 * LlaveAbierta and the columns written by AlAgregar. The notary checks are spliced into the
 * document block's own checks. Layout, fields and checks are constexpr tables handed to
 * RegistroCampos, while the handlers keep the controls in step and mark the dialog changed.
 */
#include "registers/frmDetalleDesmedros.h"

#include "platform/forms/Design.h"
#include "registers/EntradaRegistro.h"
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
using shell::ComoSeGuarda;

constexpr forms::FormSpec kVentana = forms::FixedDialog("Registro de Detalle de Desmedros", 7200, 4770);

// Every field is 315 twips high, and rows step by 405, so each row leaves a 90-twip gap below its
// field.
constexpr int kAlto = 315;
constexpr int kPaso = 405;
constexpr int kCampoX = 3480;
constexpr int kAncho = 3285;
constexpr forms::In kDatos = Inside(ctl::fraDesmedro);

// Top of row n inside the frame. For example, Fila(2) = 300 + 2 * 405 = 1110, which is the
// document number row.
constexpr int Fila(int n) { return 300 + n * kPaso; }

// Labels sit 45 twips below their row's top so the text lines up with the field beside it.
constexpr Node Rotulo(const char* nombre, const char* texto, int n) {
  return Fixed(Kind::Label, kDatos, nombre, -1, texto).At(150, Fila(n) + 45, 3270, 255);
}
// Typed boxes in the right column, right-aligned, limited to largo characters, with the tab order
// set by the caller.
constexpr Node Caja(const char* nombre, int largo, int n, int ancho, int tab) {
  return Fixed(Kind::TextBox, kDatos, nombre).At(kCampoX, Fila(n), ancho, kAlto).Limit(largo).Aligned(Align::Right)
      .Colour(White).TabIndex(tab);
}

// Tab order runs 0 to 7 through the fields and 8 to 9 for the buttons. The description box beside
// the type list starts 765 twips to its right and takes what is left of kAncho (3285 - 765 =
// 2520).
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraDesmedro, -1, "Desmedro").At(120, 60, 6945, 3555),
    Rotulo(ctl::lblDestruccion, "Destrucción efectuada ante :", 0),
    List(kDatos, ctl::cboDestruccionEfectuada).At(kCampoX, Fila(0), kAncho, kAlto).TabIndex(0),
    Rotulo(ctl::lblTipoDocumento, "Tipo de Documento :", 1),
    List(kDatos, ctl::cboTipoDocumento).At(kCampoX, Fila(1), 705, kAlto).TabIndex(1),
    Fixed(Kind::TextBox, kDatos, ctl::txtDescDoc).At(kCampoX + 765, Fila(1), kAncho - 765, kAlto).Limit(25)
        .Disabled().Colour(ButtonFace).NoTabStop(),
    Rotulo(ctl::lblNumDoc, "Número de Documento :", 2),
    Fixed(Kind::TextBox, kDatos, ctl::txtNumDoc).At(kCampoX, Fila(2), 1815, kAlto).Limit(15).Colour(White).TabIndex(2),
    Rotulo(ctl::lblNombres, "Apellidos y Nombres :", 3),
    Caja(ctl::txtNombres, 40, 3, kAncho, 3),
    Rotulo(ctl::lblJuzgado, "Identificación Juzgado de Paz :", 4),
    Caja(ctl::txtJuzgado, 20, 4, 2415, 4),
    Rotulo(ctl::lblFecComKovar, "Fecha de Comunicación Previa a KOVAR :", 5),
    Date(kDatos, ctl::mkeFecComKovar).At(kCampoX, Fila(5), 1215, kAlto).Limit(10).TabIndex(5),
    Rotulo(ctl::lblFecDestrucc, "Fecha de Destrucción :", 6),
    Date(kDatos, ctl::mkeFecDestrucc).At(kCampoX, Fila(6), 1215, kAlto).Limit(10).TabIndex(6),
    Rotulo(ctl::lblImporte, "Importe del Desmedro en S/. :", 7),
    Caja(ctl::txtImporteDesmedro, 12, 7, 1815, 7),
    Fixed(Kind::CommandButton, kForm, ctl::CmdGrabar, -1, "&Grabar").At(4410, 3705, 1215, 375).TabIndex(8),
    Fixed(Kind::CommandButton, kForm, ctl::CmdCancelar, -1, "&Salir").At(5850, 3705, 1215, 375).TabIndex(9),
};

// Rows land in the working table; Grabar and Salir are the buttons the shared frame wires.
constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917DESMEDROS", .botones = ctl::CmdGrabar, .cancelar = ctl::CmdCancelar, .cargandoAlCargar = false};

// The witness's fields are written by the dialog itself, on a new row only.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::cboDestruccionEfectuada, .guardado = ComoSeGuarda::CodigoFinal, .largoCodigo = 10},
    {.nombre = ctl::cboTipoDocumento, .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = 2},
    {.nombre = ctl::txtNumDoc, .marcaCambio = false, .vaciaConTeclado = true, .guardado = ComoSeGuarda::Recortado},
    {.nombre = ctl::txtNombres, .vaciaConTeclado = true, .guardado = ComoSeGuarda::Recortado},
    {.nombre = ctl::txtJuzgado, .vaciaConTeclado = true, .guardado = ComoSeGuarda::Recortado},
    {.nombre = ctl::mkeFecComKovar, .vaciaPortapapeles = false, .columna = "fec_com_kovar", .guardado = ComoSeGuarda::Fecha},
    {.nombre = ctl::mkeFecDestrucc, .vaciaPortapapeles = false, .columna = "fec_destruccion", .guardado = ComoSeGuarda::Fecha},
    {.nombre = ctl::txtImporteDesmedro, .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true,
     .columna = "mto_desmedro", .guardado = ComoSeGuarda::Numero},
};
// The witness is read through its field entry, so Testigo() yields the code as stored (the list's
// final code), not the list text.
constexpr const shell::Campo& kTestigo = kCampos[0];
// The two date boxes, each with the message shown when the date typed is not valid.
constexpr shell::CajaFecha kFechas[] = {
    {ctl::mkeFecComKovar, -1, "La Fecha de comunicación previa a KOVAR no es Válida."},
    {ctl::mkeFecDestrucc, -1, "La Fecha de destrucción no es Válida."},
};

// What a witness kind opens: a justice of the peace is known by the court, anyone else by the
// RUC, which the notary cannot change.
struct ReglaTestigo {
  const char* codigo;  // nullptr: any other code, none chosen included
  bool porRuc;         // the document list fixed on RUC; else emptied and grey
  bool porJuzgado;     // the court's identification open; else emptied and grey
};
// Lookup stops at the first match, so the nullptr entry catches every code not listed above it and
// must stay last. For example, "2" opens the court box, while "1" or an empty choice opens the RUC
// block.
constexpr ReglaTestigo kReglas[] = {
    {"2", false, true},
    {nullptr, true, false},
};

// Returns the rule for a witness code as stored, including the empty code when none is chosen.
const ReglaTestigo& ReglaDelTestigo(const std::string& codigo) {
  for (const auto& r : kReglas)
    if (!r.codigo || codigo == r.codigo) return r;
  return kReglas[std::size(kReglas) - 1];
}

constexpr const char* kNotario = "1";
constexpr const char* kJuez = "2";
constexpr const char* kTipoRuc = "06";
constexpr const char* kRuc = "6";
constexpr const char* kSinDocumento = "000000000000000";
// Length of the witness code looked up at the end of the list's items when a stored row is shown.
constexpr std::int16_t kLargoTestigo = 1;
// A new destruction takes the next correlative on saving.
constexpr CampoLlave kLlave[] = {Correlativo("num_corr_desm", "sNumDesmedro")};

bool TipoNoRuc(const ConsultaRegistro& c, std::string_view lista) {
  // Takes the first two characters of the type list's text and normalises them through a number.
  // For example, "06" becomes 6, then "6", which equals kRuc, so a RUC choice passes whether shown
  // as "6" or "06".
  return rt::CStr(rt::Val(rt::Trim(rt::Left(c.Text(lista, -1), 2)))) != kRuc;
}
// The destruction runs to the filing's last day.
bool DestruccionFuera(const ConsultaRegistro& c, std::string_view caja) {
  // True, and so rejected, when the destruction date falls outside the range ValidaFecha is given.
  return !c.Ctx().oUtil->ValidaFecha(c.Text(caja, -1), "01/01/2005", "07/04/2006");
}
// Only the order of the dates is tested, although the message speaks of six business days.
bool DestruccionNoPosterior(const ConsultaRegistro& c, std::string_view caja) {
  // Compared as yyyymmdd; a destruction on the same day as the notice also fails.
  return shell::FechaAaaammdd(c.Text(caja, -1)) <= shell::FechaAaaammdd(c.Text(ctl::mkeFecComKovar, -1));
}

// Condition that the witness list holds the given stored code.
constexpr CondicionRegistro TestigoEs(const char* codigo) { return Codigo(ctl::cboDestruccionEfectuada, codigo); }
// Each of these arrays is combined with forms::All, so a check fires only when every condition in
// it holds; for example, the name is required only for a notary.
constexpr CondicionRegistro kNotarioSinNombre[] = {TestigoEs(kNotario), Vacio(ctl::txtNombres)};
constexpr CondicionRegistro kNotarioNoRuc[] = {TestigoEs(kNotario), Pregunta(TipoNoRuc, ctl::cboTipoDocumento)};
constexpr CondicionRegistro kJuezSinIdentificacion[] = {TestigoEs(kJuez), Vacio(ctl::txtJuzgado)};
constexpr CondicionRegistro kJuezSoloGuiones[] = {TestigoEs(kJuez), Pregunta(pregunta::SoloGuiones, ctl::txtJuzgado)};

// Runs first: without a witness, none of the rules below can tell which fields apply.
constexpr Verificacion kTestigoElegido[] = {
    SiVacio(ctl::cboDestruccionEfectuada, "Debe seleccionar ante quien fue efectuada la destrucción."),
};
constexpr Verificacion kNombreNotario[] = {
    {forms::All<ConsultaRegistro>(kNotarioSinNombre), "Registre los apellidos y nombres.", ctl::txtNombres},
};
constexpr Verificacion kNotarioSinRuc[] = {
    {forms::All<ConsultaRegistro>(kNotarioNoRuc), "El tipo de documento debe ser RUC.", ctl::cboTipoDocumento},
};
constexpr const char* kAvisoInvalido = "La fecha de comunicación previa a KOVAR no es Válida.";
constexpr const char* kDestruccionInvalida = "La fecha de destrucción no es Válida.";
// The court's identification follows the notary's document; then the notice runs to the year's
// end, the destruction after it; then the amount.
constexpr Verificacion kFechasEImporte[] = {
    {forms::All<ConsultaRegistro>(kJuezSinIdentificacion), "Registre la identificación Juzgado de Paz.",
     ctl::txtJuzgado},
    {forms::All<ConsultaRegistro>(kJuezSoloGuiones), "La identificación Juzgado de Paz es inválida.", ctl::txtJuzgado},
    Si(pregunta::FechaIncompleta, ctl::mkeFecComKovar,
       "Registre correctamente la fecha de comunicación previa a KOVAR."),
    Si(pregunta::FechaNoValida, ctl::mkeFecComKovar, kAvisoInvalido),
    Si(pregunta::FueraDe1950A2005, ctl::mkeFecComKovar, kAvisoInvalido),
    Si(pregunta::FechaIncompleta, ctl::mkeFecDestrucc, "Registre correctamente la fecha de destrucción."),
    Si(pregunta::FechaNoValida, ctl::mkeFecDestrucc, kDestruccionInvalida),
    Si(DestruccionFuera, ctl::mkeFecDestrucc, kDestruccionInvalida),
    {Pregunta(DestruccionNoPosterior, ctl::mkeFecDestrucc),
     "La fecha de destrucción debe ser posterior, como mínimo, en 6 días hábiles a la comunicación a KOVAR."},
    SiVacio(ctl::txtImporteDesmedro, "Registre el importe del desmedro."),
    Si(pregunta::Cero, ctl::txtImporteDesmedro, "El importe del desmedro debe ser mayor a 0."),
};

}  // namespace

// The document block shares the type list, its description box and the number box, and is built
// for registers use.
frmDetalleDesmedros::frmDetalleDesmedros(shell::Context& ctx)
    : RegistroCampos(ctx, "frmDetalleDesmedros", kDiseno, kVentana, kArbol, {kCampos, kLlave}),
      documento_(ctx_, *this, {ctl::cboTipoDocumento, ctl::txtDescDoc, ctl::txtNumDoc}, shell::UsoDocumento::Registros) {
  // Exposed by name so the opener can fill in the row to modify before the dialog loads.
  Expose("sIndDestrucc", sIndDestrucc);
  Expose("sTipDocumento", sTipDocumento);
  Expose("sNumDocumento", sNumDocumento);
  Expose("sIndJuzPaz", sIndJuzPaz);
  Expose("sNumDesmedro", sNumDesmedro);
  forms::Bind(*this, Manejadores());
  // Typing in any field, and any date change, marks the dialog as modified.
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  for (const auto& f : kFechas) shell::EnlazaFecha(ctx_, *this, f, [this] { Marca(); });
}

std::span<const forms::On<frmDetalleDesmedros>> frmDetalleDesmedros::Manejadores() {
  using E = forms::Event;
  using W = frmDetalleDesmedros;
  static const forms::On<W> kManejadores[] = {
      {ctl::cboDestruccionEfectuada, E::Click, &W::cboDestruccionEfectuada_Click},
      {ctl::cboTipoDocumento, E::Click, &W::cboTipoDocumento_Click},
      {ctl::txtNumDoc, E::KeyPress, &W::txtNumDoc_KeyPress},
      {ctl::txtNombres, E::KeyPress, &W::txtNombres_KeyPress},
      {ctl::txtJuzgado, E::KeyPress, &W::txtJuzgado_KeyPress},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmDetalleDesmedros::Campos() { return kCampos; }

// Notario() compares this stored code with kNotario, so an empty witness counts as not a notary.
std::string frmDetalleDesmedros::Testigo() const { return shell::ValorGuardado(*this, kTestigo).Text(); }
bool frmDetalleDesmedros::Notario() const { return Testigo() == kNotario; }

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmDetalleDesmedros::LlaveAbierta() const {
  // Starts from the key built from the field key columns, then adds the witness and the
  // witness-dependent columns from the opener's strings. For example, a notary row adds
  // tip_documento 6 and the RUC number; any other witness adds id_juzg_paz instead.
  Columnas llave = LlaveCamposAbierta();
  llave.emplace_back("ind_destruccion", static_cast<long>(rt::Val(sIndDestrucc)));
  if (sIndDestrucc == kNotario) {
    llave.emplace_back("tip_documento", static_cast<long>(rt::Val(sTipDocumento)));
    llave.emplace_back("num_documento", sNumDocumento);
  } else {
    llave.emplace_back("id_juzg_paz", sIndJuzPaz);
  }
  return llave;
}

shell::IngresoDetalle::Columnas frmDetalleDesmedros::AlAgregar() const {
  // Columns written only when a row is added. A notary writes the chosen type, trimmed number and
  // name with an empty court; any other witness writes type 0, the placeholder kSinDocumento and
  // an empty name, plus the court.
  const bool notario = Notario();
  return {{"ind_destruccion", static_cast<long>(rt::Val(Testigo()))},
          {"tip_documento", notario ? static_cast<long>(rt::Val(documento_.Tipo())) : 0L},
          {"num_documento", notario ? rt::Trim(documento_.Numero()) : std::string(kSinDocumento)},
          {"des_ape_nom", notario ? rt::Trim(Caja(ctl::txtNombres).Text()) : std::string()},
          {"id_juzg_paz", notario ? std::string() : rt::Trim(Caja(ctl::txtJuzgado).Text())}};
}

std::vector<shell::IngresoDetalle::Chequeo> frmDetalleDesmedros::Chequeos() {
  // Order matters, since the first failing check is the one reported: witness first, then the
  // notary's document and name, then the dates and the amount.
  return EnOrden(ChequeosDe(kTestigoElegido), ChequeosNotario(), ChequeosDe(kFechasEImporte));
}

// A notary's document (always a RUC, not the declarant's) and name; the name is asked after the
// number, and the type must be a RUC before the RUC is checked.
std::vector<shell::IngresoDetalle::Chequeo> frmDetalleDesmedros::ChequeosNotario() {
  // The notary predicate is passed in so the document block's checks apply only when the witness
  // is a notary.
  auto chequeos = documento_.Chequeos(sRuc, kTextosRegistro, [this] { return Notario(); });
  // Positions count in the list as it stands after the earlier insertion. The name check goes at
  // index 2, which shifts everything after it by one; the RUC-type check then goes at index 4.
  // Changing the number or order of the block's checks moves both.
  constexpr std::ptrdiff_t kTrasNumero = 2;
  constexpr std::ptrdiff_t kAntesRuc = 4;
  for (const auto& [donde, filas] : {std::pair{kTrasNumero, std::span<const Verificacion>(kNombreNotario)},
                                     std::pair{kAntesRuc, std::span<const Verificacion>(kNotarioSinRuc)}}) {
    // Only these checks are spliced in; the block's own checks stay in the order it returned them.
    auto mas = ChequeosDe(filas);
    chequeos.insert(chequeos.begin() + donde, mas.begin(), mas.end());
  }
  return chequeos;
}

void frmDetalleDesmedros::LlenaListas() {
  documento_.Llena();
  // Fills the witness list with parameter rows. The document block fills its own list first.
  mfg::CargaComboParam(ctx_, Testigos(), "839", "", 20, 1, true, false, 1);
}

void frmDetalleDesmedros::MuestraFila(const db::Row& fila) {
  // Positions the witness list by the stored code's last character, then fills only the fields for
  // that kind. For example, a type "6" is shown as "06" in the type list. The base class then
  // shows the remaining fields from the row.
  mfg::BuscaCodigoFinal(ctx_, Testigos(), sIndDestrucc, kLargoTestigo);
  if (sIndDestrucc == kNotario) {
    documento_.Posiciona(rt::Format(rt::Val(sTipDocumento), "00"));
    documento_.CajaNumero().SetText(sNumDocumento);
    Caja(ctl::txtNombres).SetText(fila["des_ape_nom"].Text());
  } else {
    Caja(ctl::txtJuzgado).SetText(fila["id_juzg_paz"].Text());
  }
  RegistroCampos::MuestraFila(fila);
}

// The witness is no key column, yet never changes once stored: only the dates and the amount
// stay open.
void frmDetalleDesmedros::BloqueaLlave() {
  // The witness, the whole document block, the name and the court are disabled on a stored row,
  // leaving only the dates and the amount editable.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Testigos(), &documento_.Lista(),
                                                                  &documento_.CajaNumero(), &Caja(ctl::txtNombres),
                                                                  &Caja(ctl::txtJuzgado)})
    Habilita(*c, false);
}

void frmDetalleDesmedros::VaciaCampos() {
  RegistroCampos::VaciaCampos();
  // No witness is a witness known by RUC: the list is left on it.
  cboDestruccionEfectuada_Click();
}

forms::Control& frmDetalleDesmedros::PrimerCampo() { return Testigos(); }

int frmDetalleDesmedros::Ayuda() const { return 1050; }

// ---- handlers ----

void frmDetalleDesmedros::cboDestruccionEfectuada_Click() {
  // A RUC witness gets the type list set to RUC and locked, with the number and name open. A court
  // witness gets the type list cleared, the number and name emptied and disabled, and the court
  // box open.
  const ReglaTestigo& regla = ReglaDelTestigo(Testigo());
  auto& lista = documento_.Lista();
  if (regla.porRuc) {
    // The list is enabled only while it is positioned on RUC, then locked and disabled but painted
    // white.
    lista.SetEnabled(true);
    documento_.Posiciona(kTipoRuc);
    lista.SetLocked(true);
    lista.SetEnabled(false);
    lista.SetBackColor(White);
  } else {
    lista.SetListIndex(-1);
    Habilita(lista, false);
  }
  for (forms::TextBox* caja : {&documento_.CajaNumero(), &Caja(ctl::txtNombres)}) {
    // Boxes are emptied only when closing, so switching between two RUC witnesses keeps what was
    // typed.
    if (!regla.porRuc) caja->SetText("");
    Habilita(*caja, regla.porRuc);
  }
  auto& juzgado = Caja(ctl::txtJuzgado);
  if (!regla.porJuzgado) juzgado.SetText("");
  Habilita(juzgado, regla.porJuzgado);
}

void frmDetalleDesmedros::cboTipoDocumento_Click() { documento_.Elegido(); }

// The document block decides what the key becomes, and the number box does not mark the dialog
// here.
void frmDetalleDesmedros::txtNumDoc_KeyPress(int& keyAscii) { keyAscii = documento_.Tecla(keyAscii); }

void frmDetalleDesmedros::txtNombres_KeyPress(int& keyAscii) {
  // Turns the key to upper case or drops it through the shared helper, then marks the dialog
  // changed on every key.
  TeclaNombreMayuscula(*this, keyAscii);
  Marca();
}

void frmDetalleDesmedros::txtJuzgado_KeyPress(int& keyAscii) {
  TeclaNombreMayuscula(*this, keyAscii);
  Marca();
}

}  // namespace zev::registers
