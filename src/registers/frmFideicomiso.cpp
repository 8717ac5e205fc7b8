/*
 * Lays out and runs the entry window for a trust investment: the settlor and beneficiary parties,
 * the trust company, the estate type and its balance, saved as rows of the TMPF917FIDEICO working
 * table through RegistroCampos. The control tree is built at compile time from per-party node
 * blocks joined in tab order, and kCampos with kLlave tell the base class which controls to read,
 * filter and key the row on. Each party's document list, option buttons and name panels belong to
 * a BloqueParte (fide_ and ben_), which share one name variant and report edits through Marca. The
 * base class calls the overridden slots: LlenaListas fills the lists, MuestraFila shows a loaded
 * row, Chequeos validates in screen order and Valores gathers the columns to write.
 */
#include "registers/frmFideicomiso.h"

#include <algorithm>
#include <array>

#include "platform/family/Teclas.h"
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

// A fixed dialog with no control box, no minimise or maximise button and no taskbar entry.
constexpr forms::FormSpec kVentana{.caption = "Inversión en Fideicomiso",
                                   .width = 9255,
                                   .height = 7800,
                                   .border = forms::BorderStyle::FixedDialog,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false,
                                   .showInTaskbar = false};

// Labels carry no name and index -1, so no handler or field entry can refer to them.
constexpr Node Rotulo(forms::In in, const char* texto, int x, int y, int ancho) {
  return Fixed(Kind::Label, in, "", -1, texto).At(x, y, ancho, 255);
}
// Typed boxes are white and capped at `limite` characters; the number boxes below use 8, business
// names 40, personal names 20.
constexpr Node Caja(forms::In in, const char* nombre, int limite, int x, int y, int ancho) {
  return Fixed(Kind::TextBox, in, nombre).At(x, y, ancho, 315).Limit(limite).Colour(White);
}
// Grey description boxes are disabled, read-only and skipped by Tab: only code paths such as
// Codigo_Click write them.
constexpr Node Gris(forms::In in, const char* nombre, int x, int y, int ancho) {
  return Fixed(Kind::TextBox, in, nombre).At(x, y, ancho, 315).Disabled().ReadOnly().Colour(ButtonFace).NoTabStop();
}

// The controls of one party.
struct ControlesParte {
  const char* marco;
  const char* caption;
  const char* lista;
  const char* descripcion;
  const char* numero;
  // Control array of the two option buttons: index 0 is "Razón Social", index 1 is "Nombre".
  const char* opciones;
  // Control array of two borderless panels placed at the same spot (3420, 600): index 0 holds the
  // business name box, index 1 the three personal name boxes.
  const char* paneles;
  const char* razon;
  const char* paterno;
  const char* materno;
  const char* nombres;
};

// A party's frame at `y`, its first field at tab place `t`.
constexpr std::array<Node, 18> NodosParte(const ControlesParte& p, int y, int t) {
  // Parents for nodes placed inside the party frame and inside each of its two panels.
  const forms::In marco = Inside(p.marco);
  const forms::In razon = Inside(p.paneles, 0);
  const forms::In persona = Inside(p.paneles, 1);
  // The frame comes first so its children have a parent; the eight tab places run t..t+7, so the
  // settlor at t=0 takes 0 to 7 and the beneficiary at t=10 takes 10 to 17, leaving 8 and 9 for
  // the trust company.
  return {
      Fixed(Kind::Frame, kForm, p.marco, -1, p.caption).At(120, y, 9015, 2235),
      Rotulo(marco, "Tipo Documento :", 120, 300, 1500),
      List(marco, p.lista).At(120, 540, 735, 315).TabIndex(t),
      Gris(marco, p.descripcion, 960, 540, 2355),
      Rotulo(marco, "Número de Documento :", 120, 1020, 2235),
      Caja(marco, p.numero, 8, 120, 1260, 1770).Aligned(Align::Right).TabIndex(t + 1),
      Fixed(Kind::OptionButton, marco, p.opciones, 0, "Razón Social").At(3480, 300, 1695, 255).TabIndex(t + 2),
      Fixed(Kind::OptionButton, marco, p.opciones, 1, "Nombre ").At(5280, 300, 1695, 255).TabIndex(t + 3),
      Fixed(Kind::Frame, marco, p.paneles, 0).At(3420, 600, 5475, 1515).Borderless(),
      Rotulo(razon, "Razón Social :", 60, 60, 2475),
      Caja(razon, p.razon, 40, 60, 300, 4635).TabIndex(t + 4),
      Fixed(Kind::Frame, marco, p.paneles, 1).At(3420, 600, 5475, 1515).Borderless(),
      Rotulo(persona, "Apellido Paterno :", 60, 60, 2475),
      Caja(persona, p.paterno, 20, 60, 300, 2475).TabIndex(t + 5),
      Rotulo(persona, "Apellido Materno :", 2640, 60, 2475),
      Caja(persona, p.materno, 20, 2640, 300, 2475).TabIndex(t + 6),
      Rotulo(persona, "Nombres :", 60, 780, 2475),
      Caja(persona, p.nombres, 20, 60, 1020, 3195).TabIndex(t + 7),
  };
}

// Concatenates any number of node arrays into one whose size is the sum: here 18 + 7 + 18 + 7 = 50
// nodes.
template <std::size_t... N>
constexpr auto Junta(const std::array<Node, N>&... partes) {
  std::array<Node, (N + ...)> todo{};
  std::size_t i = 0;
  ((std::ranges::copy(partes, todo.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  return todo;
}

constexpr forms::In kFiduciaria = Inside(ctl::fraFiduciaria);
constexpr forms::In kPatrimonio = Inside(ctl::fraPatrimonio);
constexpr forms::In kSaldo = Inside(ctl::fraSaldo);

// The trust company frame sits between the two party frames at y 2355 and takes tab places 8 and
// 9.
constexpr std::array<Node, 7> kNodosFiduciaria = {
    Fixed(Kind::Frame, kForm, ctl::fraFiduciaria, -1, "Empresa Fiduciaria").At(120, 2355, 9015, 1035),
    Rotulo(kFiduciaria, "Cod.Tipo :  ", 120, 300, 735),
    List(kFiduciaria, ctl::cboTipoFid).At(120, 540, 735, 315).TabIndex(8),
    Rotulo(kFiduciaria, "Descripción :  ", 960, 300, 3675),
    Gris(kFiduciaria, ctl::txtDescTipoEmpFidu, 960, 540, 3675),
    Rotulo(kFiduciaria, "Razón Social  Fiduciario :", 4740, 300, 4155),
    Caja(kFiduciaria, ctl::txtRazonFidu, 40, 4740, 540, 4155).TabIndex(9),
};
// Estate and balance frames sit side by side at y 5745; the Grabar and Salir buttons are indices 0
// and 1 of one control array and take the last tab places, 20 and 21.
constexpr std::array<Node, 7> kNodosResto = {
    Fixed(Kind::Frame, kForm, ctl::fraPatrimonio, -1, "Patrimonio Fideicometido").At(120, 5745, 5535, 855),
    List(kPatrimonio, ctl::cboPatrimonio).At(120, 360, 735, 315).TabIndex(18),
    Gris(kPatrimonio, ctl::txtDescTipoPat, 960, 360, 4455),
    Fixed(Kind::Frame, kForm, ctl::fraSaldo, -1, "Saldo al 31/12/2004").At(5775, 5745, 3360, 855),
    Caja(kSaldo, ctl::txtSaldo, 12, 120, 360, 3075).Aligned(Align::Right).TabIndex(19),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 0, "&Grabar").At(6300, 6720, 1305, 375).TabIndex(20),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 1, "&Salir").At(7830, 6720, 1305, 375).TabIndex(21),
};

// The settlor frame is placed at y 60 and the beneficiary at y 3450; changing a party's tab start
// means shifting every later TabIndex too.
constexpr auto kArbol = Junta(
    NodosParte({ctl::fraFideicomitente, "Fideicomitente", ctl::cboDocumentoFide, ctl::txtDescDocFide, ctl::txtNumDocFide,
                ctl::optDescFide, ctl::fraDescripcionFide, ctl::TxtRazonFide, ctl::txtApePatFide, ctl::txtApeMatFide,
                ctl::txtNombresFide},
               60, 0),
    kNodosFiduciaria,
    NodosParte({ctl::fraBeneficiario, "Beneficiario", ctl::cboDocumentoBen, ctl::txtDescDocBen, ctl::txtNumDocBen, ctl::optDescBen,
                ctl::fraDescripcionBen, ctl::TxtRazonBen, ctl::TxtApePatBen, ctl::txtApeMatBen, ctl::txtNombresBen},
               3450, 10),
    kNodosResto);

constexpr shell::IngresoDetalle::Diseno kDiseno{.tabla = "TMPF917FIDEICO", .accionNueva = 0};

// All four code lists store and look up the first two characters of the chosen entry; Codigo2 pads
// stored codes to this same width.
constexpr std::int16_t kLargoCodigo = 2;
using shell::ComoSeGuarda;

// Nothing can be pasted into the twelve boxes; the balance takes digits and marks a change.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::txtNumDocFide, .vaciaConTeclado = true},  {.nombre = ctl::txtNumDocBen, .vaciaConTeclado = true},
    {.nombre = ctl::TxtRazonFide, .vaciaConTeclado = true},   {.nombre = ctl::TxtRazonBen, .vaciaConTeclado = true},
    {.nombre = ctl::txtRazonFidu, .vaciaConTeclado = true},   {.nombre = ctl::txtApePatFide, .vaciaConTeclado = true},
    {.nombre = ctl::txtApeMatFide, .vaciaConTeclado = true},  {.nombre = ctl::txtNombresFide, .vaciaConTeclado = true},
    {.nombre = ctl::TxtApePatBen, .vaciaConTeclado = true},   {.nombre = ctl::txtApeMatBen, .vaciaConTeclado = true},
    {.nombre = ctl::txtNombresBen, .vaciaConTeclado = true},
    {.nombre = ctl::txtSaldo, .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true, .columna = "mto_saldo"},
    {.nombre = ctl::cboDocumentoFide, .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = kLargoCodigo},
    {.nombre = ctl::cboTipoFid, .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = kLargoCodigo},
    {.nombre = ctl::cboDocumentoBen, .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = kLargoCodigo},
    {.nombre = ctl::cboPatrimonio, .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = kLargoCodigo},
};
// Both parties' documents, the trust company and the estate.
constexpr CampoLlave kLlave[] = {
    {.campo = 12, .columna = "tipo_doc_fide", .miembro = "sTipoDocFide", .numero = true},
    {.campo = 0, .columna = "nro_doc_fide", .miembro = "sNroDocFide"},
    {.campo = 13, .columna = "tip_emp_fidu", .miembro = "sTipoEmpFidu"},
    {.campo = 4, .columna = "des_razon_fidu", .miembro = "sRazonFidu"},
    {.campo = 14, .columna = "tipo_doc_ben", .miembro = "sTipoDocBen", .numero = true},
    {.campo = 1, .columna = "nro_doc_ben", .miembro = "sNroDocBen"},
    {.campo = 15, .columna = "cod_pat_fide", .miembro = "sCodPatFide"},
};

constexpr const char* kEmpresas[] = {"06"};
constexpr int kRazonPrevia[] = {6};
// One variant shared by both parties in the constructor, so changing a flag changes the settlor
// and the beneficiary alike.
constexpr shell::VarianteNombre kNombres{.empresas = kEmpresas,
                                         .razonPrevia = kRazonPrevia,
                                         .razon = shell::MarcaNombre::AlTeclear,
                                         .persona = shell::MarcaNombre::Nunca,
                                         .personaComoRazon = true,
                                         .recortaRazon = true,
                                         .recortaPersona = true,
                                         .avisaConEnter = true};
// tipoNumerico matches the numero flag on the key column tipo_doc_fide.
constexpr shell::Parte kFide{.documento = {ctl::cboDocumentoFide, ctl::txtDescDocFide, ctl::txtNumDocFide},
                             .opciones = ctl::optDescFide,
                             .paneles = ctl::fraDescripcionFide,
                             .razon = ctl::TxtRazonFide,
                             .paterno = ctl::txtApePatFide,
                             .materno = ctl::txtApeMatFide,
                             .nombres = ctl::txtNombresFide,
                             .sufijo = "_fide",
                             .tipoNumerico = true,
                             .faltaRazon = "Ingrese Razón Social del Fideicomitente",
                             .sufijoPersona = " del Fideicomitente"};
// Same shape as kFide; only the controls, the suffix and the messages differ.
constexpr shell::Parte kBen{.documento = {ctl::cboDocumentoBen, ctl::txtDescDocBen, ctl::txtNumDocBen},
                            .opciones = ctl::optDescBen,
                            .paneles = ctl::fraDescripcionBen,
                            .razon = ctl::TxtRazonBen,
                            .paterno = ctl::TxtApePatBen,
                            .materno = ctl::txtApeMatBen,
                            .nombres = ctl::txtNombresBen,
                            .sufijo = "_ben",
                            .tipoNumerico = true,
                            .faltaRazon = "Ingrese Razón Social del Beneficiario.",
                            .sufijoPersona = " del Beneficiario"};

// The code lists: their group, description and width; the estates only where flagged in use.
struct ListaCodigos {
  // Name of the combo box; ListaDe finds an entry by it.
  const char* lista;
  const char* descripcion;
  const char* grupo;
  // Length passed to CargaComboParamLike when the list is filled.
  std::int16_t largo;
  // When set, only rows whose funcion column has "1" at position kEnUso are loaded.
  bool soloEnUso;
  // Drop-down width applied by AnchoLista after filling and on every click.
  std::int16_t ancho;
};
// LlenaListas unpacks exactly these two entries in this order, so adding or reordering entries
// breaks it.
constexpr ListaCodigos kListas[] = {
    {ctl::cboTipoFid, ctl::txtDescTipoEmpFidu, "927", 45, false, 65},
    {ctl::cboPatrimonio, ctl::txtDescTipoPat, "926", 69, true, 80},
};
constexpr long kEnUso = 71;
// The description shown beside a code is Mid(text, 18, 60) of the chosen list line.
constexpr long kInicioDescripcion = 18;
constexpr long kLargoDescripcion = 60;
// Help topic returned by Ayuda.
constexpr int kAyuda = 1056;

// A linear search by control name; a name not in the table falls back to the first entry, the
// trust company list.
const ListaCodigos& ListaDe(const std::string& nombre) {
  for (const auto& l : kListas)
    if (nombre == l.lista) return l;
  return kListas[0];
}

void LlenaCodigos(shell::Context& ctx, forms::ComboBox& lista, const ListaCodigos& l) {
  // The filter's position and value go in as parameters, not spliced into the condition text.
  if (l.soloEnUso)
    mfg::CargaComboParamLike(ctx, lista, l.grupo, "*", l.largo, 1, false, 1, " and mid(funcion,?,1)=? ",
                             {static_cast<int>(kEnUso), "1"});
  else
    mfg::CargaComboParamLike(ctx, lista, l.grupo, "*", l.largo, 1, false, 1);
  shell::mod_Combo::AnchoLista(ctx, lista, l.ancho);
}

// Normalises a stored code to two digits before the lists are searched: "6" becomes 6 and then
// "06", and "06" stays "06".
std::string Codigo2(const std::string& codigo) { return rt::Format(rt::Val(codigo), "00"); }

constexpr Verificacion kFiduciariaVerificada[] = {
    SiVacio(ctl::cboTipoFid, "Seleccione el Tipo de Empresa Fiduciaria."),
    SiVacio(ctl::txtRazonFidu, "Ingrese la razón social de la empresa Fiduciaria."),
};
// Emptiness is tested before zero, so a blank balance gets "Debe registrar el Saldo" rather than
// the zero message.
constexpr Verificacion kPatrimonioVerificado[] = {
    SiVacio(ctl::cboPatrimonio, "Seleccione el Tipo de Patrimonio Fideicometido."),
    SiVacio(ctl::txtSaldo, "Debe registrar el Saldo ."),
    Si(pregunta::Cero, ctl::txtSaldo, "El Saldo debe ser mayor a 0."),
};

}  // namespace

// Both parties get the loading flag, so they can tell a shown row from typing, and Marca, so their
// edits flag the form as changed.
frmFideicomiso::frmFideicomiso(shell::Context& ctx)
    : RegistroCampos(ctx, "frmFideicomiso", kDiseno, kVentana, kArbol, {kCampos, kLlave}),
      fide_(ctx_, *this, kFide, shell::UsoDocumento::Partes, kNombres, [this] { return bCargando; },
            [this] { Marca(); }),
      ben_(ctx_, *this, kBen, shell::UsoDocumento::Beneficiarios, kNombres, [this] { return bCargando; },
           [this] { Marca(); }) {
  // These names must match the miembro strings in kLlave, whose campo numbers are positions in
  // kCampos: 12 is the settlor document list, 0 its number, 13 the trust company list, 4 its
  // business name, 14 and 1 the beneficiary's document, 15 the estate list.
  Expose("sTipoDocFide", sTipoDocFide);
  Expose("sNroDocFide", sNroDocFide);
  Expose("sTipoEmpFidu", sTipoEmpFidu);
  Expose("sRazonFidu", sRazonFidu);
  Expose("sTipoDocBen", sTipoDocBen);
  Expose("sNroDocBen", sNroDocBen);
  Expose("sCodPatFide", sCodPatFide);
  // Handlers are bound first; EnlazaCampos then adds the key filters, paste handling and change
  // marking listed in kCampos.
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
}

std::span<const forms::On<frmFideicomiso>> frmFideicomiso::Manejadores() {
  using E = forms::Event;
  using W = frmFideicomiso;
  // The two code lists run Codigo_Click on both Click and KeyPress, so moving through a list with
  // the keyboard also refreshes its description.
  static const forms::On<W> kManejadores[] = {
      {ctl::cboDocumentoFide, E::Click, &W::cboDocumentoFide_Click},
      {ctl::cboDocumentoBen, E::Click, &W::cboDocumentoBen_Click},
      {ctl::cboDocumentoFide, E::KeyPress, &W::cboDocumentoFide_KeyPress},
      {ctl::cboDocumentoBen, E::KeyPress, &W::cboDocumentoBen_KeyPress},
      {ctl::cboTipoFid, E::Click, &W::Codigo_Click},
      {ctl::cboTipoFid, E::KeyPress, &W::Codigo_Click},
      {ctl::cboPatrimonio, E::Click, &W::Codigo_Click},
      {ctl::cboPatrimonio, E::KeyPress, &W::Codigo_Click},
      {ctl::txtRazonFidu, E::KeyPress, &W::txtRazonFidu_KeyPress},
      {ctl::txtRazonFidu, E::LostFocus, &W::txtRazonFidu_LostFocus},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmFideicomiso::Campos() { return kCampos; }

void frmFideicomiso::CargaComboTipoDocThis(forms::ListControl& pCombo, std::int16_t pPosicion,
                                           bool pbElementoBlanco) {
  // Forwards to the shared loader with the final flag fixed to true.
  mfg::CargaComboTipoDoc(ctx_, pCombo, pPosicion, pbElementoBlanco, true);
}

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmFideicomiso::AlAgregar() const { return {{"Semana", 0}}; }

// Columns are gathered as settlor, then beneficiary, then every kCampos entry that names a column.
shell::IngresoDetalle::Columnas frmFideicomiso::Valores() const {
  Columnas valores = fide_.Valores();
  for (auto& v : ben_.Valores()) valores.push_back(std::move(v));
  for (auto& v : ValoresDe(kCampos)) valores.push_back(std::move(v));
  return valores;
}

std::vector<shell::IngresoDetalle::Chequeo> frmFideicomiso::ChequeosParte(const shell::BloqueParte& parte,
                                                                         const char* sinTipo, const char* sinNumero) {
  // Starts from the shared party texts and replaces only the two messages for a missing type or
  // number.
  shell::TextosDocumento textos = shell::kNumeroDeParte;
  textos.sinTipo = sinTipo;
  textos.sinNumero = sinNumero;
  // Document checks, which are given sRuc, run before the party's own name checks.
  return EnOrden(parte.Documento().Chequeos(sRuc, textos), parte.Chequeos());
}

// Checks follow the screen from top to bottom, so the first failure met is the topmost empty or
// wrong field.
std::vector<shell::IngresoDetalle::Chequeo> frmFideicomiso::Chequeos() {
  return EnOrden(ChequeosParte(fide_, "Seleccione el Tipo de Documento del Fideicomitente.",
                               "Ingrese el número de documento del Fideicomitente."),
                 ChequeosDe(kFiduciariaVerificada),
                 ChequeosParte(ben_, "Seleccione el Tipo de Documento del Beneficiario.",
                               "Ingrese el número de documento del Beneficiario."),
                 ChequeosDe(kPatrimonioVerificado));
}

// Each party starts as a business.
void frmFideicomiso::Prepara() {
  fide_.Elige(shell::BloqueParte::kRazonSocial);
  ben_.Elige(shell::BloqueParte::kRazonSocial);
}

void frmFideicomiso::LlenaListas() {
  // Binds by reference to the two kListas entries: trust company types, then estate types.
  const auto& [fiduciarias, patrimonios] = kListas;
  fide_.Documento().Llena();
  LlenaCodigos(ctx_, Lista(fiduciarias.lista), fiduciarias);
  ben_.Documento().Llena();
  LlenaCodigos(ctx_, Lista(patrimonios.lista), patrimonios);
}

void frmFideicomiso::MuestraFila(const db::Row& fila) {
  // Shows one party: selects its document type, writes the number, then lets the block show its
  // names from the row.
  const auto muestraParte = [&fila](shell::BloqueParte& parte, const std::string& tipo, const std::string& numero) {
    // The stored type is padded to two digits first, since list entries are matched by their first
    // two characters.
    parte.Documento().Posiciona(Codigo2(tipo));
    parte.Documento().CajaNumero().SetText(numero);
    parte.Muestra(fila);
  };
  muestraParte(fide_, sTipoDocFide, sNroDocFide);
  // Key members give the trust company type and the estate; the business name and balance are read
  // from the row's columns des_razon_fidu and mto_saldo.
  mfg::BuscaCodigoInicio(ctx_, Lista(ctl::cboTipoFid), Codigo2(sTipoEmpFidu), kLargoCodigo);
  Caja(ctl::txtRazonFidu).SetText(fila["des_razon_fidu"].Text());
  muestraParte(ben_, sTipoDocBen, sNroDocBen);
  mfg::BuscaCodigoInicio(ctx_, Lista(ctl::cboPatrimonio), Codigo2(sCodPatFide), kLargoCodigo);
  Caja(ctl::txtSaldo).SetText(fila["mto_saldo"].Text());
}

// The kinds chosen and the numbers' lengths stay until a type is chosen again.
void frmFideicomiso::VaciaCampos() {
  // Clears descriptions, document numbers, the trust company name and the balance; the parties
  // clear their own name boxes.
  for (const char* caja : {ctl::txtDescDocFide, ctl::txtDescTipoEmpFidu, ctl::txtDescDocBen, ctl::txtDescTipoPat, ctl::txtNumDocFide,
                           ctl::txtNumDocBen, ctl::txtRazonFidu, ctl::txtSaldo})
    Caja(caja).SetText("");
  fide_.VaciaNombre();
  ben_.VaciaNombre();
}

// Focus starts at the settlor's document type list, tab place 0.
forms::Control& frmFideicomiso::PrimerCampo() { return fide_.Documento().Lista(); }

int frmFideicomiso::Ayuda() const { return kAyuda; }

// ---- handlers ----

void frmFideicomiso::Codigo_Click(forms::EventArgs& a) {
  // The firing control's name picks the table entry, so one handler serves both lists.
  const ListaCodigos& l = ListaDe(a.source->Name());
  auto& lista = Lista(l.lista);
  shell::mod_Combo::AnchoLista(ctx_, lista, l.ancho);
  // Rewrites the description from the line now chosen, so it follows the list both after a click
  // and after a key.
  Caja(l.descripcion).SetText(rt::Mid(lista.Text(), kInicioDescripcion, kLargoDescripcion));
}

void frmFideicomiso::txtRazonFidu_KeyPress(int& keyAscii) {
  // Enter moves to the next field like Tab; setting keyAscii to 0 swallows the key so no character
  // reaches the box.
  if (keyAscii == forms::keys::Return) {
    mfg::EnviaTecla(*this, "TAB");
    keyAscii = 0;
    return;
  }
  // Any other key counts as a change, even one the filter below turns into 0.
  Marca();
  // The key is first uppercased with MayusculaDePagina, then passed through TeclaNombre, whose
  // result replaces the typed key.
  const int mayuscula = family::MayusculaDePagina(keyAscii);
  keyAscii = ctx_.oUtil->TeclaNombre(mayuscula);
}

void frmFideicomiso::txtRazonFidu_LostFocus() {
  auto& razon = Caja(ctl::txtRazonFidu);
  // Blanks at either end are trimmed when the box is left, before the value is checked or saved.
  razon.SetText(rt::Trim(razon.Text()));
}

}  // namespace zev::registers
