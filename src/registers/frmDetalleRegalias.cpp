#include "registers/frmDetalleRegalias.h"

#include "platform/forms/Design.h"
#include "registers/ReglasRegistro.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CajaFecha.h"

namespace zev::registers {

namespace {

using namespace forms::design;
using shell::Guardado;

constexpr forms::FormSpec kVentana =
    forms::FixedDialog("Registro de Detalle de Regalías a Beneficiarios Domiciliados", 6810, 4065);

constexpr int kAlto = 315;
constexpr int kCampoX = 2820;
constexpr forms::In kDatos = Inside("fraRegalia");

constexpr Node Rotulo(const char* texto, int y) {
  return Fixed(Kind::Label, kDatos, "", -1, texto).At(180, y + 45, 2580, 255);
}

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, "fraRegalia", -1, "Regalía a Beneficiario Domiciliado").At(120, 60, 6555, 2955),
    Rotulo("Fecha de Contrato :", 300),
    Date(kDatos, "mkeFecContrato").At(kCampoX, 300, 1215, kAlto).Limit(10).TabIndex(0),
    Rotulo("Tipo de Documento :", 735),
    // Narrow: only the code shows; the description stands beside it, on two lines.
    List(kDatos, "cboTipoDoc").At(kCampoX, 735, 705, kAlto).TabIndex(1),
    Fixed(Kind::TextBox, kDatos, "txtDescDoc").At(kCampoX + 765, 735, 2850, 480).Limit(25).MultiLine()
        .Disabled().Colour(ButtonFace).NoTabStop(),
    Rotulo("Número de Documento :", 1350),
    Fixed(Kind::TextBox, kDatos, "txtNumDoc").At(kCampoX, 1350, 1815, kAlto).Limit(15).Colour(White).TabIndex(2),
    Rotulo("Nombre Beneficiario Domiciliado :", 1785),
    Fixed(Kind::TextBox, kDatos, "txtNomBeneficiario").At(kCampoX, 1785, 3255, kAlto).Limit(40)
        .Aligned(Align::Right).Colour(White).TabIndex(3),
    Rotulo("Monto Devengado (S/.) :", 2220),
    Fixed(Kind::TextBox, kDatos, "txtMontoDevengado").At(kCampoX, 2220, 1815, kAlto).Limit(12)
        .Aligned(Align::Right).Colour(White).TabIndex(4),
    Fixed(Kind::CommandButton, kForm, "CmdGrabar", -1, "&Grabar").At(4020, 3180, 1215, 375).TabIndex(5),
    Fixed(Kind::CommandButton, kForm, "CmdCancelar", -1, "&Salir").At(5400, 3180, 1215, 375).TabIndex(6),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917REGALIAS", .botones = "CmdGrabar", .cancelar = "CmdCancelar", .cargandoAlCargar = false};

// The name is stored as its box holds it, blanks included; the key is written by the dialog.
constexpr shell::Campo kCampos[] = {
    {.nombre = "txtNumDoc", .marcaCambio = false, .vaciaConTeclado = true},
    {.nombre = "txtNomBeneficiario", .vaciaConTeclado = true, .columna = "des_ape_nom"},
    {.nombre = "txtMontoDevengado", .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true,
     .columna = "mto_regalia", .guardado = Guardado::Numero},
};

constexpr const char* kDesde = "01/01/1950";
constexpr const char* kHasta = "31/12/2005";

}  // namespace

frmDetalleRegalias::frmDetalleRegalias(shell::Context& ctx)
    : IngresoDetalle(ctx, "frmDetalleRegalias", kDiseno, kVentana, kArbol),
      documento_(ctx_, *this, {"cboTipoDoc", "txtDescDoc", "txtNumDoc"}, shell::UsoDocumento::Registros) {
  Expose("sTipDocumento", sTipDocumento);
  Expose("sNumDocumento", sNumDocumento);
  Expose("sFechaContrato", sFechaContrato);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  shell::EnlazaFecha(ctx_, *this, {"mkeFecContrato"}, [this] { Marca(); });
}

std::span<const forms::On<frmDetalleRegalias>> frmDetalleRegalias::Manejadores() {
  using E = forms::Event;
  using W = frmDetalleRegalias;
  static const forms::On<W> kManejadores[] = {
      {"cboTipoDoc", E::Click, &W::cboTipoDoc_Click},
      {"txtNumDoc", E::KeyPress, &W::txtNumDoc_KeyPress},
      {"txtNomBeneficiario", E::KeyPress, &W::txtNomBeneficiario_KeyPress},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmDetalleRegalias::Campos() { return kCampos; }

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmDetalleRegalias::Llave() const {
  return {{"tip_documento", static_cast<long>(rt::Val(documento_.Tipo()))},
          {"num_documento", rt::Trim(documento_.Numero())},
          {"fec_contrato", shell::FechaGuardada(Fecha().Text())}};
}

shell::IngresoDetalle::Columnas frmDetalleRegalias::LlaveAbierta() const {
  return {{"tip_documento", static_cast<long>(rt::Val(sTipDocumento))},
          {"num_documento", sNumDocumento},
          {"fec_contrato", shell::FechaGuardada(sFechaContrato)}};
}

shell::IngresoDetalle::Columnas frmDetalleRegalias::Valores() const { return ValoresDe(kCampos); }

std::vector<shell::IngresoDetalle::Chequeo> frmDetalleRegalias::Chequeos() {
  const std::string fecha = Fecha().Text();
  const std::string nombre = Caja("txtNomBeneficiario").Text();
  const std::string monto = rt::Trim(Caja("txtMontoDevengado").Text());
  auto* caja = &Fecha();
  constexpr const char* kFechaInvalida = "La fecha registrada no es Válida.";
  std::vector<Chequeo> chequeos{
      {[=] { return !shell::FechaCompleta(fecha); }, "Registre correctamente la fecha .", caja},
      {[=] { return shell::FechaGuardada(fecha).IsNull(); }, kFechaInvalida, caja},
      {[=, this] { return !ctx_.oUtil->ValidaFecha(fecha, kDesde, kHasta); }, kFechaInvalida, caja},
  };
  for (auto& c : ChequeosDocumento(ctx_, documento_, sRuc, "El número de RUC no puede ser igual al del declarante."))
    chequeos.push_back(std::move(c));
  auto* cajaNombre = &Caja("txtNomBeneficiario");
  auto* cajaMonto = &Caja("txtMontoDevengado");
  chequeos.push_back({[=] { return rt::Trim(nombre).empty(); }, "Registre el nombre del beneficiario.", cajaNombre});
  chequeos.push_back({[=] { return monto.empty(); }, "Registre el monto devengado.", cajaMonto});
  chequeos.push_back({[=] { return rt::Val(monto) == 0; }, "El monto devengado debe ser mayor a 0.", cajaMonto});
  return chequeos;
}

void frmDetalleRegalias::LlenaListas() { documento_.Llena(); }

void frmDetalleRegalias::MuestraFila(const db::Row& fila) {
  shell::MuestraFecha(Fecha(), fila["fec_contrato"]);
  documento_.Posiciona(rt::Format(rt::Val(sTipDocumento), "00"));
  documento_.CajaNumero().SetText(sNumDocumento);
  Caja("txtNomBeneficiario").SetText(fila["des_ape_nom"].Text());
  Caja("txtMontoDevengado").SetText(fila["mto_regalia"].Text());
}

void frmDetalleRegalias::BloqueaLlave() {
  for (forms::Control* llave : std::initializer_list<forms::Control*>{&Fecha(), &documento_.Lista(),
                                                                      &documento_.CajaNumero()}) {
    llave->SetEnabled(false);
    llave->SetBackColor(ButtonFace);
  }
}

void frmDetalleRegalias::VaciaCampos() {
  Fecha().SetMaskedText(shell::kFechaVacia);
  documento_.Lista().SetListIndex(-1);
  for (const char* caja : {"txtNumDoc", "txtNomBeneficiario", "txtMontoDevengado"}) Caja(caja).SetText("");
}

forms::Control& frmDetalleRegalias::PrimerCampo() { return Fecha(); }

int frmDetalleRegalias::Ayuda() const { return 1053; }

// ---- handlers ----

void frmDetalleRegalias::cboTipoDoc_Click() { documento_.Elegido(); }

void frmDetalleRegalias::txtNumDoc_KeyPress(int& keyAscii) { keyAscii = documento_.Tecla(keyAscii); }

// Every key marks the row changed, one the name refuses too.
void frmDetalleRegalias::txtNomBeneficiario_KeyPress(int& keyAscii) {
  Marca();
  TeclaNombre(ctx_, *this, keyAscii);
}

}  // namespace zev::registers
