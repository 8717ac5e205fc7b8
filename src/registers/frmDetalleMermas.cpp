/*
 * Edits one technical report on shrinkage for the open declaration. Each report is one row of the
 * TMPF917MERMAS working table, handled through the RegistroCampos base, which this file configures
 * with a control tree, the field list kCampos and the four-field key kLlave. The constructor
 * exposes the key members so a caller can name the row to modify; CargaAlAbrir asks for a load
 * only when a document number is set. The frame calls the Chequeos and Duplicados slots. The
 * duplicate slot adds a test that refuses a document already stored under another kind of author.
 */
#include "registers/frmDetalleMermas.h"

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

constexpr forms::FormSpec kVentana = forms::FixedDialog("Registro de Detalle de Mermas", 6990, 4770);

// Field boxes are 315 high and rows are kPaso apart, so Fila(n) gives a row's top. For example,
// row 7, the amount, starts at 300 + 7 * 405 = 3135.
constexpr int kAlto = 315;
constexpr int kPaso = 405;
constexpr int kCampoX = 3300;
constexpr int kAncho = 3255;
constexpr forms::In kDatos = Inside(ctl::fraMerma);

constexpr int Fila(int n) { return 300 + n * kPaso; }

// A label sits 45 below its row's top, so its 255-high text lines up with the 315-high box beside
// it.
constexpr Node Rotulo(const char* nombre, const char* texto, int n) {
  return Fixed(Kind::Label, kDatos, nombre, -1, texto).At(150, Fila(n) + 45, 3090, 255);
}
// Builds a right-aligned white text box in the field column. largo is the character limit and tab
// the tab order; every caller here passes the row number as tab.
constexpr Node Caja(const char* nombre, int largo, int n, int ancho, int tab) {
  return Fixed(Kind::TextBox, kDatos, nombre).At(kCampoX, Fila(n), ancho, kAlto).Limit(largo).Aligned(Align::Right)
      .Colour(White).TabIndex(tab);
}

// Tab order runs through rows 0 to 7, then Grabar (8) and Salir (9). The description box beside
// the document type is disabled, skipped by Tab, and handed to documento_ with the type list and
// the number box.
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraMerma, -1, "Merma").At(120, 60, 6735, 3555),
    Rotulo(ctl::lblInformeElabPor, "Informe Técnico Elaborado por :", 0),
    List(kDatos, ctl::cboInformeElabPor).At(kCampoX, Fila(0), kAncho, kAlto).TabIndex(0),
    Rotulo(ctl::lblNumInforme, "N° de Informe Técnico :", 1),
    Caja(ctl::txtNumInforme, 15, 1, 1815, 1),
    Rotulo(ctl::lblFecInfTecnico, "Fecha de Informe Técnico :", 2),
    Date(kDatos, ctl::mkeFecInfTecnico).At(kCampoX, Fila(2), 1215, kAlto).Limit(10).TabIndex(2),
    Rotulo(ctl::lblTipoDoc, "Tipo de Documento :", 3),
    List(kDatos, ctl::cboTipoDoc).At(kCampoX, Fila(3), 705, kAlto).TabIndex(3),
    Fixed(Kind::TextBox, kDatos, ctl::txtDescDoc).At(kCampoX + 765, Fila(3), kAncho - 765, kAlto).Limit(25)
        .Disabled().Colour(ButtonFace).NoTabStop(),
    Rotulo(ctl::lblNumDoc, "Número de Documento :", 4),
    Fixed(Kind::TextBox, kDatos, ctl::txtNumDoc).At(kCampoX, Fila(4), 1815, kAlto).Limit(15).Colour(White).TabIndex(4),
    Rotulo(ctl::lblDesNomRazon, "Apellidos y nombres / Razón Social :", 5),
    Caja(ctl::txtDesNomRazon, 40, 5, kAncho, 5),
    Rotulo(ctl::lblNumColegiatura, "Nro. Colegiatura :", 6),
    Caja(ctl::txtNumColegiatura, 15, 6, 1815, 6),
    Rotulo(ctl::lblMontoMerma, "Importe de la Merma en S/.  :", 7),
    Caja(ctl::txtMontoMerma, 12, 7, 1815, 7),
    Fixed(Kind::CommandButton, kForm, ctl::CmdGrabar, -1, "&Grabar").At(4200, 3705, 1215, 375).TabIndex(8),
    Fixed(Kind::CommandButton, kForm, ctl::CmdCancelar, -1, "&Salir").At(5640, 3705, 1215, 375).TabIndex(9),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917MERMAS", .botones = ctl::CmdGrabar, .cancelar = ctl::CmdCancelar, .cargandoAlCargar = false};

// The key's four fields are written as the key; the others in their stored forms.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::cboInformeElabPor, .guardado = ComoSeGuarda::CodigoFinal, .largoCodigo = 10},
    {.nombre = ctl::txtNumInforme, .marcaCambio = false, .vaciaConTeclado = true, .guardado = ComoSeGuarda::Recortado},
    {.nombre = ctl::mkeFecInfTecnico, .vaciaPortapapeles = false, .columna = "fec_inf_tecnico",
     .guardado = ComoSeGuarda::Fecha},
    {.nombre = ctl::cboTipoDoc, .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = 2},
    {.nombre = ctl::txtNumDoc, .marcaCambio = false, .vaciaConTeclado = true, .guardado = ComoSeGuarda::Recortado},
    {.nombre = ctl::txtDesNomRazon, .vaciaConTeclado = true, .columna = "des_nom_razon"},
    {.nombre = ctl::txtNumColegiatura, .marcaCambio = false, .vaciaConTeclado = true, .columna = "num_colegiatura"},
    {.nombre = ctl::txtMontoMerma, .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true, .columna = "mto_merma",
     .guardado = ComoSeGuarda::Numero},
};
// Each campo is an index into kCampos, so reordering kCampos means renumbering these. Index 2, the
// report date, is not part of the key. Each miembro string is the name the constructor passes to
// Expose, and the two must stay equal.
constexpr CampoLlave kLlave[] = {
    {.campo = 0, .columna = "ind_inf_tecnico", .miembro = "sIndInfTecnico", .numero = true, .compara = 1},
    {.campo = 1, .columna = "num_inf_tecnico", .miembro = "sNumInfTecnico"},
    {.campo = 3, .columna = "tip_documento", .miembro = "sTipDocumento", .numero = true},
    {.campo = 4, .columna = "num_documento", .miembro = "sNumDocumento"},
};
// The author combo's stored value. Autor reads it through ValorGuardado, and
// ExisteDocOtroElaborador compares it with the stored rows.
constexpr const shell::Campo& kAutor = kCampos[0];
constexpr shell::CajaFecha kFecha{ctl::mkeFecInfTecnico};

// Shared by the last two date checks, so an invalid date and one out of range show the same
// message.
constexpr const char* kFechaInvalida = "La registrada Fecha no es Válida.";

// Ordered so that an empty report number is asked about before a number of only dashes. Likewise,
// an incomplete date is asked about before an invalid one, and an invalid one before one out of
// range.
constexpr Verificacion kInforme[] = {
    SiVacio(ctl::cboInformeElabPor, "Debe seleccionar quién elaboró el informe técnico."),
    SiVacio(ctl::txtNumInforme, "Registre el número del informe técnico."),
    Si(pregunta::SoloGuiones, ctl::txtNumInforme, "El número del informe técnico es inválido."),
    Si(pregunta::FechaIncompleta, ctl::mkeFecInfTecnico, "Registre correctamente la fecha ."),
    Si(pregunta::FechaNoValida, ctl::mkeFecInfTecnico, kFechaInvalida),
    Si(pregunta::FueraDe1950AHoy, ctl::mkeFecInfTecnico, kFechaInvalida),
};
// The independent professional (code 1) has a licence.
constexpr CondicionRegistro kProfesionalSinColegiatura[] = {Codigo(ctl::cboInformeElabPor, "1"),
                                                             Vacio(ctl::txtNumColegiatura)};
// The licence check fires only when both conditions hold: the author code is 1 and the licence box
// is empty. Any other author may leave the licence blank.
constexpr Verificacion kAutorYMonto[] = {
    SiVacio(ctl::txtDesNomRazon, "Registre los nombres o razón social ."),
    {forms::All<ConsultaRegistro>(kProfesionalSinColegiatura), "Debe registrar el número de colegiatura .",
     ctl::txtNumColegiatura},
    SiVacio(ctl::txtMontoMerma, "Registre el monto de la merma."),
    Si(pregunta::Cero, ctl::txtMontoMerma, "El monto de la merma debe ser mayor a 0."),
};

}  // namespace

// documento_ is built after the base, so ctx_ is ready for it. It works over the type list, the
// description box and the number box, for registers.
frmDetalleMermas::frmDetalleMermas(shell::Context& ctx)
    : RegistroCampos(ctx, "frmDetalleMermas", kDiseno, kVentana, kArbol, {kCampos, kLlave}),
      documento_(ctx_, *this, {ctl::cboTipoDoc, ctl::txtDescDoc, ctl::txtNumDoc}, shell::UsoDocumento::Registros) {
  Expose("sIndInfTecnico", sIndInfTecnico);
  Expose("sNumInfTecnico", sNumInfTecnico);
  Expose("sTipDocumento", sTipDocumento);
  Expose("sNumDocumento", sNumDocumento);
  forms::Bind(*this, Manejadores());
  // Each field of kCampos, and then the date box, is bound with Marca as its callback. The number
  // and licence fields carry marcaCambio = false in kCampos.
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  shell::EnlazaFecha(ctx_, *this, kFecha, [this] { Marca(); });
}

std::span<const forms::On<frmDetalleMermas>> frmDetalleMermas::Manejadores() {
  using E = forms::Event;
  using W = frmDetalleMermas;
  // Static, so the span that Manejadores returns stays valid after the call. Only the type click
  // and the keystroke filters are routed here.
  static const forms::On<W> kManejadores[] = {
      {ctl::cboTipoDoc, E::Click, &W::cboTipoDoc_Click},
      {ctl::txtNumDoc, E::KeyPress, &W::txtNumDoc_KeyPress},
      {ctl::txtNumInforme, E::KeyPress, &W::txtNumInforme_KeyPress},
      {ctl::txtNumColegiatura, E::KeyPress, &W::txtNumColegiatura_KeyPress},
      {ctl::txtDesNomRazon, E::KeyPress, &W::txtDesNomRazon_KeyPress},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmDetalleMermas::Campos() { return kCampos; }

std::string frmDetalleMermas::Autor() const { return shell::ValorGuardado(*this, kAutor).Text(); }

// ---- the frame's slots ----

// The document's checks stand between the report's and the author's.
std::vector<shell::IngresoDetalle::Chequeo> frmDetalleMermas::Chequeos() {
  return EnOrden(ChequeosDe(kInforme), documento_.Chequeos(sRuc, kTextosRegistro), ChequeosDe(kAutorYMonto));
}

// Keeps the frame's own duplicate tests and appends one more. That test has no control attached.
std::vector<shell::IngresoDetalle::Chequeo> frmDetalleMermas::Duplicados() {
  auto pruebas = IngresoDetalle::Duplicados();
  pruebas.push_back({[this] { return ExisteDocOtroElaborador(); },
                     "Ya se registró el mismo tipo y número de documento para otro tipo elaboración del informe "
                     "técnico.",
                     nullptr});
  return pruebas;
}

// Reads the author code of every row of this declaration that has the same document type and
// number. Returns true as soon as one stored code differs from the chosen author. For example, a
// document stored under author 2 and entered again under author 1 is refused, while saving it
// again under author 2 passes this test.
bool frmDetalleMermas::ExisteDocOtroElaborador() {
  const auto clave = family::ClaveDeclaracion::Registrada(sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  db::Params valores = clave.Valores();
  // The type goes in as a number and the document number trimmed. This matches kCampos, which
  // stores the type by CodigoInicio under a numeric key column and the number Recortado.
  valores.emplace_back(static_cast<long>(rt::Val(documento_.Tipo())));
  valores.emplace_back(rt::Trim(documento_.Numero()));
  const auto filas = ctx_.dbDatos.Query("SELECT ind_inf_tecnico FROM " + std::string(kDiseno.tabla) + " WHERE " +
                                            clave.Condicion() + " AND tip_documento=? AND num_documento=?",
                                        valores);
  const std::string autor = Autor();
  // Stored codes are trimmed before being compared with Autor(), so padding in the column does not
  // count as a different author.
  for (const auto& fila : filas)
    if (rt::Trim(fila[0].Text()) != autor) return true;
  return false;
}

// documento_ fills the document type list first; then the author combo is filled through
// CargaComboParam.
void frmDetalleMermas::LlenaListas() {
  documento_.Llena();
  mfg::CargaComboParam(ctx_, Autores(), "838", "", 45, 1, true, false, 1);
}

// Focus starts on the author combo, the first field in tab order.
forms::Control& frmDetalleMermas::PrimerCampo() { return Autores(); }

int frmDetalleMermas::Ayuda() const { return 1050; }

// ---- handlers ----

void frmDetalleMermas::cboTipoDoc_Click() { documento_.Elegido(); }

void frmDetalleMermas::txtNumDoc_KeyPress(int& keyAscii) { keyAscii = documento_.Tecla(keyAscii); }

void frmDetalleMermas::txtNumInforme_KeyPress(int& keyAscii) { TeclaNumeroConGuion(*this, keyAscii); }

void frmDetalleMermas::txtNumColegiatura_KeyPress(int& keyAscii) {
  TeclaNumeroConGuion(*this, keyAscii);
}

// Every key marks the change, a dropped one too.
void frmDetalleMermas::txtDesNomRazon_KeyPress(int& keyAscii) {
  TeclaNombreMayuscula(*this, keyAscii);
  Marca();
}

}  // namespace zev::registers
