/*
 * Edits one royalty paid to a domiciled beneficiary as one row of the TMPF917REGALIAS working
 * table for the open declaration. It works through the RegistroCampos base, configured here with a
 * control tree, the field list kCampos and the three-field key kLlave. The constructor exposes the
 * key members so a caller can name the row to modify, and binds the fields and the date box so
 * edits call Marca. It hands the type, description and number boxes to documento_, which fills the
 * type list, filters number keys and contributes its own checks between the contract-date checks
 * and the beneficiary checks.
 */
#include "registers/frmDetalleRegalias.h"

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

constexpr forms::FormSpec kVentana =
    forms::FixedDialog("Registro de Detalle de Regalías a Beneficiarios Domiciliados", 6810, 4065);

constexpr int kAlto = 315;
constexpr int kCampoX = 2820;
constexpr forms::In kDatos = Inside(ctl::fraRegalia);

// Labels are unnamed. Each sits 45 below its field's y, so the 255-high text lines up with the
// 315-high box.
constexpr Node Rotulo(const char* texto, int y) {
  return Fixed(Kind::Label, kDatos, "", -1, texto).At(180, y + 45, 2580, 255);
}

// Rows are 435 apart, except the document number, which is pushed to 1350. The description box
// beside the type is 480 high and ends at 1215.
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraRegalia, -1, "Regalía a Beneficiario Domiciliado").At(120, 60, 6555, 2955),
    Rotulo("Fecha de Contrato :", 300),
    Date(kDatos, ctl::mkeFecContrato).At(kCampoX, 300, 1215, kAlto).Limit(10).TabIndex(0),
    Rotulo("Tipo de Documento :", 735),
    // Narrow: only the code shows; the description stands beside it, on two lines.
    List(kDatos, ctl::cboTipoDoc).At(kCampoX, 735, 705, kAlto).TabIndex(1),
    Fixed(Kind::TextBox, kDatos, ctl::txtDescDoc).At(kCampoX + 765, 735, 2850, 480).Limit(25)
        .Disabled().Colour(ButtonFace).NoTabStop(),
    Rotulo("Número de Documento :", 1350),
    Fixed(Kind::TextBox, kDatos, ctl::txtNumDoc).At(kCampoX, 1350, 1815, kAlto).Limit(15).Colour(White).TabIndex(2),
    Rotulo("Nombre Beneficiario Domiciliado :", 1785),
    Fixed(Kind::TextBox, kDatos, ctl::txtNomBeneficiario).At(kCampoX, 1785, 3255, kAlto).Limit(40)
        .Aligned(Align::Right).Colour(White).TabIndex(3),
    Rotulo("Monto Devengado (S/.) :", 2220),
    Fixed(Kind::TextBox, kDatos, ctl::txtMontoDevengado).At(kCampoX, 2220, 1815, kAlto).Limit(12)
        .Aligned(Align::Right).Colour(White).TabIndex(4),
    Fixed(Kind::CommandButton, kForm, ctl::CmdGrabar, -1, "&Grabar").At(4020, 3180, 1215, 375).TabIndex(5),
    Fixed(Kind::CommandButton, kForm, ctl::CmdCancelar, -1, "&Salir").At(5400, 3180, 1215, 375).TabIndex(6),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917REGALIAS", .botones = ctl::CmdGrabar, .cancelar = ctl::CmdCancelar, .cargandoAlCargar = false};

// The name is stored as its box holds it, blanks included; the first three fields hold the key.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::mkeFecContrato, .vaciaPortapapeles = false, .guardado = ComoSeGuarda::Fecha},
    {.nombre = ctl::cboTipoDoc, .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = 2},
    {.nombre = ctl::txtNumDoc, .marcaCambio = false, .vaciaConTeclado = true, .guardado = ComoSeGuarda::Recortado},
    {.nombre = ctl::txtNomBeneficiario, .vaciaConTeclado = true, .columna = "des_ape_nom"},
    {.nombre = ctl::txtMontoDevengado, .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true,
     .columna = "mto_regalia", .guardado = ComoSeGuarda::Numero},
};

constexpr const char* kFechaInvalida = "La fecha registrada no es Válida.";
// Ordered so that an incomplete date is reported before an invalid one, and an invalid one before
// one out of range.
constexpr Verificacion kContrato[] = {
    Si(pregunta::FechaIncompleta, ctl::mkeFecContrato, "Registre correctamente la fecha ."),
    Si(pregunta::FechaNoValida, ctl::mkeFecContrato, kFechaInvalida),
    Si(pregunta::FueraDe1950A2005, ctl::mkeFecContrato, kFechaInvalida),
};
// An empty amount is reported before a zero one, so the zero test only sees typed amounts.
constexpr Verificacion kBeneficiario[] = {
    SiVacio(ctl::txtNomBeneficiario, "Registre el nombre del beneficiario."),
    SiVacio(ctl::txtMontoDevengado, "Registre el monto devengado."),
    Si(pregunta::Cero, ctl::txtMontoDevengado, "El monto devengado debe ser mayor a 0."),
};
// Each campo indexes kCampos: the contract date, the type (flagged numero) and the number. The
// name and the amount are not part of the key.
constexpr CampoLlave kLlave[] = {
    {.campo = 0, .columna = "fec_contrato", .miembro = "sFechaContrato"},
    {.campo = 1, .columna = "tip_documento", .miembro = "sTipDocumento", .numero = true},
    {.campo = 2, .columna = "num_documento", .miembro = "sNumDocumento"},
};

}  // namespace

// documento_ is built after the base, so ctx_ is ready. The exposed names must stay equal to
// kLlave's miembro strings.
frmDetalleRegalias::frmDetalleRegalias(shell::Context& ctx)
    : RegistroCampos(ctx, "frmDetalleRegalias", kDiseno, kVentana, kArbol, {kCampos, kLlave}),
      documento_(ctx_, *this, {ctl::cboTipoDoc, ctl::txtDescDoc, ctl::txtNumDoc}, shell::UsoDocumento::Registros) {
  Expose("sTipDocumento", sTipDocumento);
  Expose("sNumDocumento", sNumDocumento);
  Expose("sFechaContrato", sFechaContrato);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  // The contract date is bound apart from kCampos, and it also calls Marca.
  shell::EnlazaFecha(ctx_, *this, {ctl::mkeFecContrato}, [this] { Marca(); });
}

std::span<const forms::On<frmDetalleRegalias>> frmDetalleRegalias::Manejadores() {
  using E = forms::Event;
  using W = frmDetalleRegalias;
  static const forms::On<W> kManejadores[] = {
      {ctl::cboTipoDoc, E::Click, &W::cboTipoDoc_Click},
      {ctl::txtNumDoc, E::KeyPress, &W::txtNumDoc_KeyPress},
      {ctl::txtNomBeneficiario, E::KeyPress, &W::txtNomBeneficiario_KeyPress},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmDetalleRegalias::Campos() { return kCampos; }

// ---- the frame's slots ----

std::vector<shell::IngresoDetalle::Chequeo> frmDetalleRegalias::Chequeos() {
  // A copy of the shared texts with only the declarant message replaced, so kTextosRegistro itself
  // stays unchanged.
  shell::TextosDocumento textos = kTextosRegistro;
  textos.declarante = "El número de RUC no puede ser igual al del declarante.";
  return EnOrden(ChequeosDe(kContrato), documento_.Chequeos(sRuc, textos), ChequeosDe(kBeneficiario));
}

void frmDetalleRegalias::LlenaListas() { documento_.Llena(); }

// Focus starts on the contract date, the first field in tab order.
forms::Control& frmDetalleRegalias::PrimerCampo() { return Fecha(); }

int frmDetalleRegalias::Ayuda() const { return 1053; }

// ---- handlers ----

void frmDetalleRegalias::cboTipoDoc_Click() { documento_.Elegido(); }

// documento_ decides on each key, and its return value replaces the typed one.
void frmDetalleRegalias::txtNumDoc_KeyPress(int& keyAscii) { keyAscii = documento_.Tecla(keyAscii); }

// Every key marks the row changed, one the name refuses too.
void frmDetalleRegalias::txtNomBeneficiario_KeyPress(int& keyAscii) {
  Marca();
  TeclaNombreMayuscula(*this, keyAscii);
}

}  // namespace zev::registers
