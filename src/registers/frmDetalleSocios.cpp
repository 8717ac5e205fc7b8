/*
 * Edits one principal partner of the open declaration as a row of TMPF917SOCIOS, through the
 * RegistroCampos base. The base is fed a control tree, kCampos and a three-field key. The partner
 * type drives the dialog: its rule in kReglas is applied on the type's click and again on a
 * document type's click. The rule decides which document type is preselected, whether the list is
 * locked, whether countries are asked, and whether the fixed consolidated values are filled in.
 * Dates are checked as each box completes and again in Chequeos through kSocioVerificado. After a
 * new row is stored, the dialog unloads once the declaration holds more than kTopeFilas partners.
 */
#include "registers/frmDetalleSocios.h"

#include "platform/family/ClaveDeclaracion.h"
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

constexpr forms::FormSpec kVentana{.caption = "Registro de Principales Socios",
                                   .width = 6810,
                                   .height = 5190,
                                   .border = forms::BorderStyle::FixedDialog,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false,
                                   .showInTaskbar = false};

constexpr int kAlto = 315;
constexpr int kCampoX = 3420;
constexpr int kAncho = 2895;
constexpr forms::In kDatos = Inside(ctl::fraSocios);

// A label sits 45 below its field's y, so its 255-high text lines up with the 315-high box.
constexpr Node Rotulo(const char* nombre, const char* texto, int y) {
  return Fixed(Kind::Label, kDatos, nombre, -1, texto).At(180, y + 45, 3180, 255);
}

// Rows are 435 apart from 300. The name and percentage boxes are elements of control arrays
// (TxtAccion 10, TxtValor 265), and both buttons are the cmdAccion array at indices 0 and 1.
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraSocios, -1, "Registro de Principales Socios").At(120, 60, 6465, 3915),
    Rotulo(ctl::lblTipoSocio, "Tipo de Socio :", 300),
    List(kDatos, ctl::cboTipoSocio240).At(kCampoX, 300, kAncho, kAlto).TabIndex(0),
    Rotulo(ctl::lblTipoDoc, "Tipo de Documento :", 735),
    List(kDatos, ctl::CmbTipDoc245).At(kCampoX, 735, 705, kAlto).TabIndex(1),
    Fixed(Kind::TextBox, kDatos, ctl::txtDescDoc).At(kCampoX + 765, 735, kAncho - 765, kAlto).Limit(25)
        .Disabled().Colour(ButtonFace).NoTabStop(),
    Rotulo(ctl::lblNumDoc, "Número de Documento :", 1170),
    Fixed(Kind::TextBox, kDatos, ctl::txtNumDoc).At(kCampoX, 1170, 1815, kAlto).Limit(15).Colour(White).TabIndex(2),
    Rotulo(ctl::lblNombre, "Nombre o Razón Social :", 1605),
    Fixed(Kind::TextBox, kDatos, ctl::TxtAccion, 10).At(kCampoX, 1605, kAncho, kAlto).Limit(40).Colour(White).TabIndex(3),
    Rotulo(ctl::lblNacimiento, "Fecha de Nacimiento :", 2040),
    Date(kDatos, ctl::MaskEdBox1).At(kCampoX, 2040, 1215, kAlto).TabIndex(4),
    Rotulo(ctl::lblPais, "País de Residencia :", 2475),
    List(kDatos, ctl::cboPais260).At(kCampoX, 2475, kAncho, kAlto).TabIndex(5),
    Rotulo(ctl::lblPorcentaje, "Porcentaje de Participación :", 2910),
    Fixed(Kind::TextBox, kDatos, ctl::TxtValor, 265).At(kCampoX, 2910, 855, kAlto).Limit(6).Aligned(Align::Right)
        .Colour(White).TabIndex(6),
    Rotulo(ctl::lblConstitucion, "Fecha en que se Constituye como Socio :", 3345),
    Date(kDatos, ctl::MaskEdBox2).At(kCampoX, 3345, 1215, kAlto).TabIndex(7),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 0, "&Grabar").At(3900, 4140, 1215, 375).TabIndex(8),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 1, "&Salir").At(5280, 4140, 1215, 375).TabIndex(9),
};

// The design names no buttons; Grabar and Salir are both the cmdAccion array.
constexpr shell::IngresoDetalle::Diseno kDiseno{.tabla = "TMPF917SOCIOS", .cargandoAlCargar = false};

// These must match the indices given to the boxes in kArbol; otherwise Get and kCampos would
// address another element.
constexpr int kIndiceNombre = 10;       // of the TxtAccion array
constexpr int kIndicePorcentaje = 265;  // of the TxtValor array

// The key's three fields are written as the key (a type "04" partner with no document without
// its type); the others in their stored forms.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::cboTipoSocio240, .guardado = ComoSeGuarda::CodigoFinal, .largoCodigo = 10},
    {.nombre = ctl::CmbTipDoc245, .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = 2},
    {.nombre = ctl::txtNumDoc, .vaciaPortapapeles = false, .marcaCambio = false, .vaciaConTeclado = true,
     .guardado = ComoSeGuarda::Recortado},
    {.nombre = ctl::TxtAccion, .index = kIndiceNombre, .filtro = shell::Filtro::LetrasYBlanco, .vaciaConTeclado = true,
     .columna = "des_nom_razon"},
    {.nombre = ctl::MaskEdBox1, .vaciaPortapapeles = false, .columna = "fec_nac_socio", .guardado = ComoSeGuarda::Fecha},
    {.nombre = ctl::cboPais260, .columna = "cod_pais", .guardado = ComoSeGuarda::CodigoFinal, .largoCodigo = 4},
    {.nombre = ctl::TxtValor, .index = kIndicePorcentaje, .vaciaConTeclado = true, .columna = "porcentaje",
     .guardado = ComoSeGuarda::Numero},
    {.nombre = ctl::MaskEdBox2, .vaciaPortapapeles = false, .columna = "fec_cosnt_socio", .guardado = ComoSeGuarda::Fecha},
};
// TipoSocio reads the partner type through this field, in its stored form.
constexpr const shell::Campo& kTipoSocio = kCampos[0];
// Each campo indexes kCampos. Llave erases the tipo_doc_socio column, kLlave[1], for a partner
// without a document.
constexpr CampoLlave kLlave[] = {
    {.campo = 0, .columna = "tipo_socio", .miembro = "sTipoSocio", .compara = 2},
    {.campo = 1, .columna = "tipo_doc_socio", .miembro = "sTipoDoc", .numero = true},
    {.campo = 2, .columna = "nro_doc_socio", .miembro = "sNumDoc"},
};

// Both date boxes get the same pair of callbacks in the constructor, and Fechas returns them.
constexpr shell::CajaFecha kFechas[] = {{ctl::MaskEdBox1}, {ctl::MaskEdBox2}};

// What each type of partner decides, on its choice and on a document type's choice after it.
struct ReglaSocio {
  // The partner type's code; ReglaDelTipo matches it exactly.
  const char* tipo;
  const char* documento;  // the type chosen for it ("" the blank item); nullptr keeps the choice
  bool bloqueada;          // the document list, once the type is chosen
  // The list's locked state as set by CmbTipDoc245_Click, as opposed to bloqueada, which the
  // type's click sets.
  bool bloqueadaAlDocumento;
  // The list's enabled state, applied on both clicks; Incompleto ignores the document type while
  // the list is disabled.
  bool listaHabilitada;
  bool paises;       // the country is asked
  bool consolidado;  // the fixed row of the other partners together
};
// Type 02 preselects document 06 and locks the list. Type 04 selects the blank item, disables the
// list and asks for countries, which makes it the only type SinDocumento can accept. Type 05
// preselects 99 and is locked on the type's click but not after a document click; it also fills in
// the consolidated values.
constexpr ReglaSocio kReglas[] = {
    {"01", nullptr, false, false, true, false, false},
    {"02", "06", true, true, true, false, false},
    {"03", nullptr, false, false, true, true, false},
    {"04", "", true, true, false, true, false},
    {"05", "99", true, false, true, false, true},
};
// The rule for an empty or unknown type: no preselection, the list left open and unlocked, and no
// countries.
constexpr ReglaSocio kSinTipo{"", nullptr, false, false, true, false, false};

// Linear search. The first entry whose code equals tipo wins; otherwise kSinTipo is returned.
const ReglaSocio& ReglaDelTipo(const std::string& tipo) {
  for (const auto& r : kReglas)
    if (tipo == r.tipo) return r;
  return kSinTipo;
}

constexpr const char* kConsolidado = "05";
constexpr const char* kDocConsolidado = "99";
constexpr const char* kDni = "01";
constexpr const char* kNumConsolidado = "000000000000";
constexpr const char* kNomConsolidado = "CONSOLIDADO OTROS SOCIOS";
constexpr const char* kFechaConsolidado = "01/01/2005";
constexpr const char* kDesde = "01/01/1900";
constexpr const char* kHasta = "31/12/2005";
// The earliest accepted date, in yyyymmdd form. PeriodoValido compares it as a string, which
// orders correctly because both sides are eight digits.
constexpr const char* kPrimerDia = "18500101";
// FechaTerminada skips the order check when the other box reads as this.
constexpr const char* kSinFecha = "________";
constexpr double kTope = 100;
// TrasGrabarNuevo unloads when the count exceeds this, so the dialog closes once a 49th row is
// stored.
constexpr int kTopeFilas = 48;  // one more row closes the dialog: the list takes 50

constexpr const char* kOrden =
    "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la fecha de "
    "nacimiento.";
constexpr const char* kMayor = "El Porcentaje no puede ser mayor a 100%.";

// A date box counts as filled when its text differs from the empty mask shell::kFechaVacia.
bool Llena(const ConsultaRegistro& c, std::string_view caja) { return c.Text(caja, -1) != shell::kFechaVacia; }

// The partner's fields by what they hold.
std::string TipoDocumento(const ConsultaRegistro& c) {
  // The document type is the first two characters of the list text, trimmed, so the blank item
  // gives "".
  return rt::Trim(rt::Left(c.Window().Get<forms::ComboBox>(ctl::CmbTipDoc245).Text(), 2));
}
std::string Porcentaje(const ConsultaRegistro& c) { return c.Text(ctl::TxtValor, kIndicePorcentaje); }

// Paired with the not-05 condition in kDocumentoDeConsolidado, this refuses type 99 for every
// partner except the consolidated one.
bool DocumentoConsolidado(const ConsultaRegistro& c, std::string_view) { return TipoDocumento(c) == kDocConsolidado; }

// Something typed and not all of it; a field is asked only while its control is open.
bool Incompleto(const ConsultaRegistro& c, std::string_view) {
  const bool tipo = !c.Code(ctl::cboTipoSocio240).empty();
  const bool nombre = !rt::Trim(c.Text(ctl::TxtAccion, kIndiceNombre)).empty();
  const bool documento = !TipoDocumento(c).empty();
  const bool numero = !c.Recortado(ctl::txtNumDoc).empty();
  const bool pais = c.Window().Get<forms::ListControl>(ctl::cboPais260).ListIndex() >= 0;
  const bool porcentaje = !rt::Trim(Porcentaje(c)).empty();
  const bool nacimiento = Llena(c, ctl::MaskEdBox1);
  const bool constitucion = Llena(c, ctl::MaskEdBox2);
  // tiene accepts a field whose control is disabled, so a closed country list, document list or
  // birth date never counts as missing.
  const auto tiene = [&c](const char* control, bool lleno) { return !c.Enabled(control, -1) || lleno; };
  // For example, with only a type chosen, algo is true and completo false, so the message shows. A
  // fully empty form gives algo false and passes this check.
  const bool algo = tipo || nombre || documento || numero || pais || porcentaje || nacimiento || constitucion;
  const bool completo = tipo && nombre && porcentaje && constitucion && tiene(ctl::CmbTipDoc245, documento) &&
                        tiene(ctl::txtNumDoc, numero) && tiene(ctl::cboPais260, pais) &&
                        tiene(ctl::MaskEdBox1, nacimiento);
  return algo && !completo;
}

// A complete date of a real month, from 1850 to today.
bool PeriodoValido(const std::string& texto, const rt::DateTime& hoy) {
  if (!shell::FechaCompleta(texto)) return false;
  const std::string d = shell::FechaAaaammdd(texto);
  if (rt::Val(d) <= 0) return false;
  // A plain string comparison is enough because both sides are yyyymmdd strings of equal length.
  if (d < kPrimerDia || d > rt::Format(hoy, "yyyymmdd")) return false;
  const double mes = rt::Val(rt::Mid(texto, 4, 2));
  return mes >= 1 && mes <= 12;
}
// Only a filled box is judged. It is invalid when FechaGuardada gives null or PeriodoValido
// refuses it.
bool FechaSocioInvalida(const ConsultaRegistro& c, std::string_view caja) {
  const std::string texto = c.Text(caja, -1);
  return Llena(c, caja) &&
         (shell::FechaGuardada(texto).IsNull() || !PeriodoValido(texto, c.Ctx().clock.Today()));
}
// Both dates run from 1900 to the year's end; the birth only when typed.
bool FueraDelEjercicio(const ConsultaRegistro& c, std::string_view caja) {
  // Called directly for the constitution date. The birth date reaches it only through
  // NacimientoFuera, and only when typed.
  return !c.Ctx().oUtil->ValidaFecha(c.Text(caja, -1), kDesde, kHasta);
}
bool NacimientoFuera(const ConsultaRegistro& c, std::string_view caja) {
  return Llena(c, ctl::MaskEdBox1) && FueraDelEjercicio(c, caja);
}
bool NacimientoTrasConstitucion(const ConsultaRegistro& c, std::string_view) {
  // Compares the yyyymmdd strings of the two boxes; an empty birth date never triggers it.
  return Llena(c, ctl::MaskEdBox1) &&
         shell::FechaAaaammdd(c.Text(ctl::MaskEdBox1, -1)) > shell::FechaAaaammdd(c.Text(ctl::MaskEdBox2, -1));
}
// Uses Val of the percentage box. For example, "100.5" fails MasDeCien, while "100" passes it.
bool MasDeCien(const ConsultaRegistro& c, std::string_view) { return rt::Val(Porcentaje(c)) > kTope; }
bool SinPorcentaje(const ConsultaRegistro& c, std::string_view) { return rt::Val(Porcentaje(c)) == 0; }

constexpr CondicionRegistro kDocumentoDeConsolidado[] = {forms::Not(Codigo(ctl::cboTipoSocio240, kConsolidado)),
                                                         Pregunta(DocumentoConsolidado, ctl::CmbTipDoc245)};
constexpr Verificacion kTipoDocumento[] = {
    {forms::All<ConsultaRegistro>(kDocumentoDeConsolidado), "El tipo de documento es inválido."},
};
// The completeness check comes first, so a half-filled partner gets that message before any date
// message. Each date is checked for validity before its range, the birth date before the
// constitution date, and the order and percentage last.
constexpr Verificacion kSocioVerificado[] = {
    Si(Incompleto, ctl::cboTipoSocio240,
       "Debe consignar toda la información del principal socio, asociado, participacionista u otros."),
    Si(FechaSocioInvalida, ctl::MaskEdBox1, "La Fecha de Nacimiento no es Válida."),
    Si(NacimientoFuera, ctl::MaskEdBox1, "La fecha de nacimiento registrada no es Válida."),
    Si(FechaSocioInvalida, ctl::MaskEdBox2, "La Fecha en que se constituye como socio no es Válida."),
    Si(FueraDelEjercicio, ctl::MaskEdBox2, "La fecha en que se constituye como socio no es Válida."),
    {Pregunta(NacimientoTrasConstitucion, ctl::MaskEdBox1), kOrden},
    {Pregunta(MasDeCien, ctl::TxtValor), kMayor},
    {Pregunta(SinPorcentaje, ctl::TxtValor), "El Porcentaje no puede ser 0%."},
};

}  // namespace

frmDetalleSocios::frmDetalleSocios(shell::Context& ctx)
    : RegistroCampos(ctx, "frmDetalleSocios", kDiseno, kVentana, kArbol, {kCampos, kLlave}),
      documento_(ctx_, *this, {ctl::CmbTipDoc245, ctl::txtDescDoc, ctl::txtNumDoc}, shell::UsoDocumento::Socios) {
  Expose("sTipoSocio", sTipoSocio);
  Expose("sTipoDoc", sTipoDoc);
  Expose("sNumDoc", sNumDoc);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  for (const auto& f : kFechas) {
    auto& caja = Fecha(f.nombre);
    // An incomplete date marks the change at once; a complete one only once it passes.
    shell::EnlazaFecha(ctx_, *this, f, [this, &caja] { if (!shell::FechaCompleta(caja.Text())) Marca(); },
                       [this](forms::MaskedEdit& c) { FechaTerminada(c); });
  }
  // A country click also calls Marca, alongside the country's binding through kCampos.
  static constexpr Marcador kMarcadores[] = {{ctl::cboPais260, forms::Event::Click}};
  EnlazaMarcadores(kMarcadores);
}

std::span<const forms::On<frmDetalleSocios>> frmDetalleSocios::Manejadores() {
  using E = forms::Event;
  using W = frmDetalleSocios;
  static const forms::On<W> kManejadores[] = {
      {ctl::cboTipoSocio240, E::Click, &W::cboTipoSocio240_Click},
      {ctl::CmbTipDoc245, E::Click, &W::CmbTipDoc245_Click},
      {ctl::txtNumDoc, E::KeyPress, &W::txtNumDoc_KeyPress},
      {ctl::TxtValor, E::KeyPress, &W::TxtValor_KeyPress},
      {ctl::TxtValor, E::Change, &W::TxtValor_Change},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmDetalleSocios::Campos() { return kCampos; }
std::span<const shell::CajaFecha> frmDetalleSocios::Fechas() { return kFechas; }

forms::TextBox& frmDetalleSocios::Nombre() const { return Get<forms::TextBox>(ctl::TxtAccion, kIndiceNombre); }
forms::TextBox& frmDetalleSocios::Porcentaje() const {
  return Get<forms::TextBox>(ctl::TxtValor, kIndicePorcentaje);
}

std::string frmDetalleSocios::TipoSocio() const { return shell::ValorGuardado(*this, kTipoSocio).Text(); }

// Only the type that chooses the blank item can go without a document type.
bool frmDetalleSocios::SinDocumento() const {
  const char* documento = ReglaDelTipo(TipoSocio()).documento;
  // Type 04's rule holds "" as its documento. A type whose documento is nullptr or a non-empty
  // code never qualifies, and neither does 04 once a document type is chosen.
  return documento && *documento == '\0' && documento_.Tipo().empty();
}

// Fills the list through CargaComboParam when countries are asked, and clears it otherwise. Either
// way the list's enabled state follows llenar, which Incompleto relies on.
void frmDetalleSocios::LlenaPaises(bool llenar) {
  auto& paises = Lista(ctl::cboPais260);
  if (llenar)
    mfg::CargaComboParam(ctx_, paises, "976", "", 45, 1, true, false, 2);
  else
    paises.Clear();
  Habilita(paises, llenar);
}

// ---- the frame's slots ----

// A partner without a document is stored without its type.
shell::IngresoDetalle::Columnas frmDetalleSocios::Llave() const {
  // LlaveCampos builds the three key columns; the document type column is erased when SinDocumento
  // holds.
  Columnas llave = LlaveCampos();
  if (SinDocumento()) std::erase_if(llave, [](const auto& columna) { return columna.first == kLlave[1].columna; });
  return llave;
}

shell::IngresoDetalle::Columnas frmDetalleSocios::AlAgregar() const {
  // A new partner without a document is added with tipo_doc_socio set to 0.
  if (SinDocumento()) return {{"tipo_doc_socio", 0}};
  return {};
}

std::vector<shell::IngresoDetalle::Chequeo> frmDetalleSocios::Chequeos() {
  // The consolidated-document check runs before documento_'s checks, which get no custom texts
  // here, and then the partner checks.
  return EnOrden(ChequeosDe(kTipoDocumento), documento_.Chequeos(sRuc), ChequeosDe(kSocioVerificado));
}

void frmDetalleSocios::LlenaListas() {
  mfg::CargaComboParam(ctx_, Lista(ctl::cboTipoSocio240), "841", "", 35, 1, true, false, 1);
  documento_.Llena();
}

forms::Control& frmDetalleSocios::PrimerCampo() { return Lista(ctl::cboTipoSocio240); }

int frmDetalleSocios::Ayuda() const { return 1048; }

// The declaration form lists these rows and takes no more than 50.
void frmDetalleSocios::TrasGrabarNuevo() {
  // Counts every partner row of this declaration, the row just stored included.
  const auto clave = family::ClaveDeclaracion::Registrada(sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  const auto filas =
      ctx_.dbDatos.Query("SELECT count(*) FROM " + std::string(kDiseno.tabla) + " WHERE " + clave.Condicion(),
                         clave.Valores());
  if (filas.First()[0].Integer() > kTopeFilas) Unload();
}

// ---- handlers ----

void frmDetalleSocios::cboTipoSocio240_Click() {
  // Applies only to the user's clicks, so stored values being loaded are not wiped.
  if (bCargando) return;
  auto& numero = documento_.CajaNumero();
  // First the number, name and both dates are emptied and opened. This undoes any consolidated
  // state left by an earlier type.
  for (forms::TextBox* caja : {&numero, &Nombre()}) {
    Habilita(*caja, true);
    caja->SetText("");
  }
  for (const char* fecha : {ctl::MaskEdBox2, ctl::MaskEdBox1}) {
    Fecha(fecha).SetMaskedText(shell::kFechaVacia);
    Habilita(Fecha(fecha), true);
  }
  const ReglaSocio& regla = ReglaDelTipo(TipoSocio());
  LlenaPaises(regla.paises);
  // The consolidated partner gets the fixed number, name and dates, each disabled so they cannot
  // be edited.
  if (regla.consolidado) {
    numero.SetText(kNumConsolidado);
    Nombre().SetText(kNomConsolidado);
    for (forms::TextBox* caja : {&numero, &Nombre()}) Habilita(*caja, false);
    for (const char* fecha : {ctl::MaskEdBox1, ctl::MaskEdBox2}) {
      Fecha(fecha).SetMaskedText(kFechaConsolidado);
      Habilita(Fecha(fecha), false);
    }
  }
  auto& lista = documento_.Lista();
  // The rule's code selects the first item whose trimmed two-character prefix equals it. An empty
  // code matches the blank item, and nullptr leaves the current choice.
  if (regla.documento) {
    for (int i = 0; i < lista.ListCount(); ++i) {
      if (rt::Trim(rt::Left(lista.List(i), 2)) != regla.documento) continue;
      lista.SetListIndex(i);
      break;
    }
  }
  // Locked and enabled states come from the rule; Marca runs last because the fields were
  // rewritten.
  lista.SetLocked(regla.bloqueada);
  lista.SetEnabled(regla.listaHabilitada);
  Marca();
}

void frmDetalleSocios::CmbTipDoc245_Click() {
  documento_.Elegido();
  auto& lista = documento_.Lista();
  auto& numero = documento_.CajaNumero();
  // With no document type chosen, the number is emptied and disabled. This runs even while
  // loading, so the box's state follows the loaded type.
  const bool sinEleccion = lista.Text().empty();
  if (sinEleccion) numero.SetText("");
  numero.SetEnabled(!sinEleccion);
  if (bCargando) return;
  const ReglaSocio& regla = ReglaDelTipo(TipoSocio());
  lista.SetLocked(regla.bloqueadaAlDocumento);
  lista.SetEnabled(regla.listaHabilitada);
  const std::string tipo = documento_.Tipo();
  auto& nacimiento = Fecha(ctl::MaskEdBox1);
  // DNI opens the birth date. Type 99 fills in the consolidated number and name, locks them, and
  // leaves the birth date as it is. Any other type empties the birth date and disables it.
  if (tipo == kDni) {
    Habilita(nacimiento, true);
  } else if (tipo == kDocConsolidado) {
    numero.SetText(kNumConsolidado);
    Nombre().SetText(kNomConsolidado);
    for (forms::TextBox* caja : {&numero, &Nombre()}) Habilita(*caja, false);
    Marca();
    return;
  } else {
    nacimiento.SetMaskedText(shell::kFechaVacia);
    Habilita(nacimiento, false);
  }
  Marca();
}

void frmDetalleSocios::txtNumDoc_KeyPress(int& keyAscii) { keyAscii = documento_.Tecla(keyAscii); }

void frmDetalleSocios::TxtValor_KeyPress(int& keyAscii) {
  // A second decimal point is dropped; InStr is positive once the text already holds one.
  if (keyAscii == '.' && rt::InStr(Porcentaje().Text(), ".") > 0) {
    keyAscii = 0;
    return;
  }
  // A non-zero result from TeclaNumerica lets the key through. Otherwise Return is turned into a
  // Tab, and the key is dropped.
  if (ctx_.oUtil->TeclaNumerica(keyAscii, true) != 0) return;
  if (keyAscii == forms::keys::Return) mfg::EnviaTecla(*this, "TAB");
  keyAscii = 0;
}

void frmDetalleSocios::TxtValor_Change(int) {
  // Only shows a warning; the text is kept, and MasDeCien refuses it again in Chequeos.
  if (!bCargando && rt::Val(Porcentaje().Text()) > kTope) Rechaza(kMayor);
}

void frmDetalleSocios::FechaTerminada(forms::MaskedEdit& caja) {
  // Runs once a date box is complete. An invalid date returns focus to the box and does not call
  // Marca.
  if (!PeriodoValido(caja.Text(), Hoy())) {
    Rechaza(shell::kFechaNoValida);
    caja.SetFocus();
    return;
  }
  auto& nacimiento = Fecha(ctl::MaskEdBox1);
  auto& constitucion = Fecha(ctl::MaskEdBox2);
  // otra is the box that was not just finished, and the order is checked only when it holds a
  // date. For example, finishing a birth date later than a constitution date already typed is
  // refused with kOrden.
  const auto& otra = &caja == &nacimiento ? constitucion : nacimiento;
  if (shell::FechaAaaammdd(otra.Text()) != kSinFecha &&
      shell::FechaAaaammdd(nacimiento.Text()) > shell::FechaAaaammdd(constitucion.Text())) {
    Rechaza(kOrden);
    caja.SetFocus();
    return;
  }
  // Marca runs only after both tests pass, in step with the change callback, which marks only
  // incomplete dates.
  Marca();
}

}  // namespace zev::registers
