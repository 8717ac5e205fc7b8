/*
 * Lays out the financial-operation dialog and ties it to the working table TMPF917OPERFIN through
 * RegistroCampos. kCampos maps boxes to columns, kLlave builds the row key from exposed members
 * and a correlative, and kContrato holds the contract's entry checks. The document type, its
 * description and its number are handled by a BloqueDocumento, whose checks are listed ahead of
 * the contract's. The term in years has no column in kCampos, so Valores adds it and MuestraFila
 * shows it by hand.
 */
#include "registers/frmOperacFinancieras.h"

#include "platform/forms/Design.h"
#include "registers/NombresControles.h"
#include "registers/EntradaRegistro.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CajaFecha.h"

namespace zev::registers {

namespace {

using namespace forms::design;
using shell::ComoSeGuarda;

constexpr forms::FormSpec kVentana = forms::FixedDialog("Operacion financiera", 6810, 3885);

// Height of every entry box. kCampoX is the left edge of the field column, just right of the
// 2940-wide labels that start at 180 (180 + 2940 = 3120).
constexpr int kAlto = 315;
constexpr int kCampoX = 3180;
constexpr forms::In kDatos = Inside(ctl::fraOperacion);

// Places a label 45 below the top of the field row at y, so its 255-high text ends within the
// 315-high box beside it.
constexpr Node Rotulo(const char* texto, int y) {
  return Fixed(Kind::Label, kDatos, "", -1, texto).At(180, y + 45, 2940, 255);
}

// The frame holds one label and field per row, with rows 435 apart (300, 735, 1170, 1605, 2040).
// Tab order runs from the type list through the term to the two buttons.
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraOperacion, -1, "Operacion").At(120, 60, 6555, 2775),
    Rotulo("Tipo de Documento :", 300),
    List(kDatos, ctl::cboTipoDoc).At(kCampoX, 300, 705, kAlto).TabIndex(0),
    Fixed(Kind::TextBox, kDatos, ctl::txtDescDoc).At(kCampoX + 765, 300, 2490, kAlto).Disabled().Colour(ButtonFace)
        .NoTabStop(),
    Rotulo("Número de Documento :", 735),
    Fixed(Kind::TextBox, kDatos, ctl::txtNumDoc).At(kCampoX, 735, 1815, kAlto).Limit(15).Colour(White).TabIndex(1),
    Rotulo("Apellidos y nombres / Razón Social :", 1170),
    Fixed(Kind::TextBox, kDatos, ctl::txtDesNomRazon).At(kCampoX, 1170, 3255, kAlto).Limit(40).Aligned(Align::Right)
        .Colour(White).TabIndex(2),
    Rotulo("Fecha de Contrato  :", 1605),
    Date(kDatos, ctl::mkeFecContrato).At(kCampoX, 1605, 1215, kAlto).Limit(10).TabIndex(3),
    Rotulo("Plazo de Duración (Años) :", 2040),
    Fixed(Kind::TextBox, kDatos, ctl::txtDuracion).At(kCampoX, 2040, 615, kAlto).Limit(3).Aligned(Align::Right)
        .Colour(White).TabIndex(4),
    Fixed(Kind::CommandButton, kForm, ctl::CmdGrabar, -1, "&Grabar").At(4020, 3000, 1215, 375).TabIndex(5),
    Fixed(Kind::CommandButton, kForm, ctl::CmdCancelar, -1, "&Salir").At(5400, 3000, 1215, 375).TabIndex(6),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917OPERFIN", .botones = ctl::CmdGrabar, .cancelar = ctl::CmdCancelar, .cargandoAlCargar = false};

// The number box takes no paste guard; the term is written by the dialog.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::cboTipoDoc, .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = 2},
    {.nombre = ctl::txtNumDoc, .vaciaPortapapeles = false, .marcaCambio = false, .guardado = ComoSeGuarda::Recortado},
    {.nombre = ctl::txtDesNomRazon, .vaciaConTeclado = true, .columna = "des_nom_razon"},
    {.nombre = ctl::mkeFecContrato, .vaciaPortapapeles = false, .columna = "fec_contrato", .guardado = ComoSeGuarda::Fecha},
    {.nombre = ctl::txtDuracion, .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true},
};

// A term of 0 years is valid; only an empty one is refused.
constexpr Verificacion kContrato[] = {
    SiVacio(ctl::txtDesNomRazon, "Registre los nombres o razón social ."),
    Si(pregunta::FechaIncompleta, ctl::mkeFecContrato, "Registre correctamente la fecha ."),
    Si(pregunta::FechaNoValida, ctl::mkeFecContrato, shell::kFechaNoValida),
    Si(pregunta::FueraDe1950A2005, ctl::mkeFecContrato, shell::kFechaNoValida),
    SiVacio(ctl::txtDuracion, "Registre los años de duración del contrato."),
};
// The kind of operation and its correlative come before the fields' key. A new contract is
// numbered after the greatest of its kind, so deleting the last frees its number.
constexpr CampoLlave kLlave[] = {
    DelMiembro("ind_tipo_oper", "sIndTipo", true),
    Correlativo("correl_cont", "sCorrContrato"),
    {.campo = 0, .columna = "tip_documento", .miembro = "sTipDocumento", .numero = true},
    {.campo = 1, .columna = "num_documento", .miembro = "sNumDocumento"},
};

}  // namespace

// documento_ gets the type list, the description box and the number box, in that order.
frmOperacFinancieras::frmOperacFinancieras(shell::Context& ctx)
    : RegistroCampos(ctx, "frmOperacFinancieras", kDiseno, kVentana, kArbol, {kCampos, kLlave}),
      documento_(ctx_, *this, {ctl::cboTipoDoc, ctl::txtDescDoc, ctl::txtNumDoc}, shell::UsoDocumento::Registros) {
  // These names are the member strings that kLlave's entries refer to, so each one must match its
  // kLlave entry exactly.
  Expose("sIndTipo", sIndTipo);
  Expose("sCorrContrato", sCorrContrato);
  Expose("sTipDocumento", sTipDocumento);
  Expose("sNumDocumento", sNumDocumento);
  // Each kCampos box, and the date box again through EnlazaFecha, hands Marca to the shell as its
  // change callback.
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  shell::EnlazaFecha(ctx_, *this, {ctl::mkeFecContrato}, [this] { Marca(); });
}

std::span<const forms::On<frmOperacFinancieras>> frmOperacFinancieras::Manejadores() {
  using E = forms::Event;
  using W = frmOperacFinancieras;
  // Only the type list's click and key presses on the number and name boxes are bound. The array
  // is static, so the returned span stays valid.
  static const forms::On<W> kManejadores[] = {
      {ctl::cboTipoDoc, E::Click, &W::cboTipoDoc_Click},
      {ctl::txtNumDoc, E::KeyPress, &W::txtNumDoc_KeyPress},
      {ctl::txtDesNomRazon, E::KeyPress, &W::txtDesNomRazon_KeyPress},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmOperacFinancieras::Campos() { return kCampos; }

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmOperacFinancieras::Valores() const {
  Columnas valores = ValoresDe(kCampos);
  // The term has no column in kCampos, so it is appended as plazo_durac: the text is read by
  // rt::Val and cast to long, e.g. "12" gives 12.
  valores.emplace_back("plazo_durac", static_cast<long>(rt::Val(Caja(ctl::txtDuracion).Text())));
  return valores;
}

std::vector<shell::IngresoDetalle::Chequeo> frmOperacFinancieras::Chequeos() {
  // The document block's checks come first, then those of kContrato.
  return EnOrden(documento_.Chequeos(sRuc, kTextosRegistro), ChequeosDe(kContrato));
}

void frmOperacFinancieras::LlenaListas() { documento_.Llena(); }

// The term is written by the dialog as a number, and shown as stored.
void frmOperacFinancieras::MuestraFila(const db::Row& fila) {
  RegistroCampos::MuestraFila(fila);
  // After the base shows the mapped columns, the term box gets plazo_durac's text, since the term
  // is outside kCampos.
  Caja(ctl::txtDuracion).SetText(fila["plazo_durac"].Text());
}

// The description beside the type is no field, and empties with them.
void frmOperacFinancieras::VaciaCampos() {
  Caja(ctl::txtDescDoc).SetText("");
  RegistroCampos::VaciaCampos();
}

// Focus starts on the document block's type list.
forms::Control& frmOperacFinancieras::PrimerCampo() { return documento_.Lista(); }

int frmOperacFinancieras::Ayuda() const { return 1051; }

// ---- handlers ----

void frmOperacFinancieras::cboTipoDoc_Click() { documento_.Elegido(); }

// The document block receives each key and returns the value that replaces keyAscii.
void frmOperacFinancieras::txtNumDoc_KeyPress(int& keyAscii) { keyAscii = documento_.Tecla(keyAscii); }

void frmOperacFinancieras::txtDesNomRazon_KeyPress(int& keyAscii) {
  // The dialog is marked changed on every key press, before TeclaNombreMayuscula handles the key.
  Marca();
  TeclaNombreMayuscula(*this, keyAscii);
}

}  // namespace zev::registers
