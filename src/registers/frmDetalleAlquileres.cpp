/*
 * An entry dialog for one rental row of TMPF917ALQUILER, covering the landlord's name, the
 * document type and number, and the annual amount. The member documento_ owns the three document
 * controls: it fills the type list, shows the type's description, filters keys typed into the
 * number box and supplies the document checks. RegistroCampos handles the remaining fields, with
 * the type and number as the key exposed as sTipoDoc and sNumDoc. The document checks run before
 * the rental checks.
 */
#include "registers/frmDetalleAlquileres.h"

#include "platform/forms/Design.h"
#include "registers/NombresControles.h"
#include "registers/EntradaRegistro.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"

namespace zev::registers {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;
using shell::ComoSeGuarda;

constexpr forms::FormSpec kVentana = forms::FixedDialog("Registro de Detalle de Alquileres", 6810, 4890);

constexpr int kAlto = 315;
constexpr int kCampoX = 2580;
constexpr forms::In kDatos = Inside(ctl::fraAlquiler);

constexpr Node Rotulo(const char* texto, int x, int y, int ancho, int alto = 255) {
  return Fixed(Kind::Label, kDatos, "", -1, texto).At(x, y, ancho, alto);
}

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraAlquiler, -1, "Alquiler").At(120, 60, 6555, 3795),
    Rotulo("Apellidos y nombres, denominación o razón social de la persona que le alquila  o sub-alquila el bien "
           "mueble o inmueble :",
           180, 270, 6195, 435),
    Fixed(Kind::TextBox, kDatos, ctl::txtNombresAlquiler).At(180, 750, 6195, kAlto).Limit(40).Colour(White).TabIndex(0),
    Rotulo("Documento de identidad de la persona que le alquila el bien :", 180, 1260, 6195),
    Rotulo("Tipo :", 180, 1665, 2340),
    List(kDatos, ctl::CmbTipDoc245).At(kCampoX, 1620, 3795, kAlto).TabIndex(1),
    Rotulo("Descripción del  Tipo de Documento :", 180, 2100, 2340),
    Fixed(Kind::TextBox, kDatos, ctl::txtDescDoc).At(kCampoX, 2055, 3795, kAlto).Disabled().Colour(ButtonFace)
        .NoTabStop(),
    Rotulo("Número de Documento :", 180, 2535, 2340),
    Fixed(Kind::TextBox, kDatos, ctl::txtNumDoc).At(kCampoX, 2490, 1815, kAlto).Limit(15).Colour(White).TabIndex(2),
    Rotulo("Monto  anual del alquiler (S/.) :", 180, 3015, 2340),
    Fixed(Kind::TextBox, kDatos, ctl::txtMontoAnual).At(kCampoX, 2970, 1815, kAlto).Limit(12).Aligned(Align::Right)
        .Colour(White).TabIndex(3),
    Fixed(Kind::CommandButton, kForm, ctl::CmdGrabar, -1, "Aceptar").At(4020, 4020, 1215, 375).TabIndex(4),
    Fixed(Kind::CommandButton, kForm, ctl::cmdCancelar, -1, "Salir").At(5400, 4020, 1215, 375).TabIndex(5),
};

// The save and cancel buttons use their own control names, not the frame's default ones.
constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917ALQUILER", .botones = ctl::CmdGrabar, .cancelar = ctl::cmdCancelar};

// The number is the key as typed; the dialog writes it itself.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::CmbTipDoc245, .guardado = ComoSeGuarda::CodigoInicio, .largoCodigo = 2},
    {.nombre = ctl::txtNumDoc, .marcaCambio = false, .vaciaConTeclado = true},
    {.nombre = ctl::txtNombresAlquiler, .vaciaConTeclado = true, .columna = "des_nom_razon"},
    {.nombre = ctl::txtMontoAnual, .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true,
     .columna = "mto_alquiler", .guardado = ComoSeGuarda::SoloDigitos},
};

// One message is used both for a missing number and for an invalid one.
constexpr const char* kNumeroInvalido = "Número de Documento Inválido";
// Also shown when a key is typed into the number box before a type is chosen.
constexpr const char* kTipoInvalido = "Tipo de Documento Inválido";
// These run only after every document check has passed.
constexpr Verificacion kAlquiler[] = {
    SiVacio(ctl::txtNombresAlquiler, "Ingrese Nombres o Razón Social"),
    SiVacio(ctl::txtMontoAnual, "Debe ingresar el monto anual del alquiler"),
    Si(pregunta::Cero, ctl::txtMontoAnual, "El monto anual del alquiler debe ser mayor a 0."),
};
// `campo` indexes kCampos: 0 is the type list, saved by the first two characters of its code, and
// 1 is the number box.
constexpr CampoLlave kLlave[] = {
    {.campo = 0, .columna = "tipo_doc", .miembro = "sTipoDoc", .numero = true},
    {.campo = 1, .columna = "nro_doc", .miembro = "sNumDoc"},
};

}  // namespace

frmDetalleAlquileres::frmDetalleAlquileres(shell::Context& ctx)
    : RegistroCampos(ctx, "frmDetalleAlquileres", kDiseno, kVentana, kArbol, {kCampos, kLlave}),
      documento_(ctx_, *this, {ctl::CmbTipDoc245, ctl::txtDescDoc, ctl::txtNumDoc}, shell::UsoDocumento::Alquileres) {
  Expose("sTipoDoc", sTipoDoc);
  Expose("sNumDoc", sNumDoc);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
}

std::span<const forms::On<frmDetalleAlquileres>> frmDetalleAlquileres::Manejadores() {
  using E = forms::Event;
  using W = frmDetalleAlquileres;
  static const forms::On<W> kManejadores[] = {
      {ctl::CmbTipDoc245, E::Click, &W::CmbTipDoc245_Click},
      {ctl::txtNumDoc, E::KeyPress, &W::txtNumDoc_KeyPress},
      {ctl::txtNombresAlquiler, E::KeyPress, &W::txtNombresAlquiler_KeyPress},
      {ctl::txtNombresAlquiler, E::LostFocus, &W::txtNombresAlquiler_LostFocus},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmDetalleAlquileres::Campos() { return kCampos; }

// ---- the frame's slots ----

// The empty number is reported before the missing type. A stored key is locked here: checking
// its number again would only trap a row kept from elsewhere.
std::vector<shell::IngresoDetalle::Chequeo> frmDetalleAlquileres::Chequeos() {
  constexpr shell::TextosDocumento kTextos{.sinTipo = kTipoInvalido,
                                    .sinNumero = kNumeroInvalido,
                                    .incorrecto = kNumeroInvalido,
                                    .rucIncorrecto = "Número de RUC es Invalido",
                                    .declarante = "No puede registrar alquiler con el número de RUC del declarante",
                                    .numeroPrimero = true};
  // EnOrden appends the rental rows after the document checks, so any document failure is reported
  // before a missing name or amount.
  return EnOrden(documento_.Chequeos(sRuc, kTextos, {}, [this] { return EsNueva(); }),
                 ChequeosDe(kAlquiler));
}

void frmDetalleAlquileres::LlenaListas() { documento_.Llena(); }

// The description beside the type is no field, and empties with them.
void frmDetalleAlquileres::VaciaCampos() {
  // The description box is cleared here because no field in kCampos covers it.
  Caja(ctl::txtDescDoc).SetText("");
  RegistroCampos::VaciaCampos();
}

forms::Control& frmDetalleAlquileres::PrimerCampo() { return documento_.Lista(); }

int frmDetalleAlquileres::Ayuda() const { return 1031; }

// ---- handlers ----

void frmDetalleAlquileres::CmbTipDoc245_Click() {
  // Elegido runs even while a row is loading so that the description follows the stored type.
  // Moving the focus and marking the dialog as changed happen only on a user's choice.
  documento_.Elegido();
  if (bCargando) return;
  // The number box is focused only when documento_ has left it enabled for the chosen type.
  if (documento_.CajaNumero().Enabled()) documento_.CajaNumero().SetFocus();
  Marca();
}

// A number needs its type first: without one no key is taken, Enter neither.
void frmDetalleAlquileres::txtNumDoc_KeyPress(int& keyAscii) {
  // Marca runs before the type test, so even a refused key marks the dialog as changed.
  Marca();
  if (documento_.Tipo().empty()) {
    Rechaza(kTipoInvalido);
    keyAscii = 0;
    documento_.Lista().SetFocus();
    return;
  }
  // documento_.Tecla returns the key to keep, and may return a different key, according to the
  // chosen type.
  keyAscii = documento_.Tecla(keyAscii);
}

void frmDetalleAlquileres::txtNombresAlquiler_KeyPress(int& keyAscii) {
  Marca();
  TeclaNombreMayuscula(*this, keyAscii);
}

void frmDetalleAlquileres::txtNombresAlquiler_LostFocus() {
  // The trimmed name is written back, so it is saved without surrounding blanks.
  Caja(ctl::txtNombresAlquiler).SetText(rt::Trim(Caja(ctl::txtNombresAlquiler).Text()));
}

}  // namespace zev::registers
