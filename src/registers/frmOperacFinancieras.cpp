#include "registers/frmOperacFinancieras.h"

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

constexpr forms::FormSpec kVentana = forms::FixedDialog("Operacion financiera", 6810, 3885);

constexpr int kAlto = 315;
constexpr int kCampoX = 3180;
constexpr forms::In kDatos = Inside("fraOperacion");

constexpr Node Rotulo(const char* texto, int y) {
  return Fixed(Kind::Label, kDatos, "", -1, texto).At(180, y + 45, 2940, 255);
}

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, "fraOperacion", -1, "Operacion").At(120, 60, 6555, 2775),
    Rotulo("Tipo de Documento :", 300),
    List(kDatos, "cboTipoDoc").At(kCampoX, 300, 705, kAlto).TabIndex(0),
    Fixed(Kind::TextBox, kDatos, "txtDescDoc").At(kCampoX + 765, 300, 2490, kAlto).Disabled().Colour(ButtonFace)
        .NoTabStop(),
    Rotulo("Número de Documento :", 735),
    Fixed(Kind::TextBox, kDatos, "txtNumDoc").At(kCampoX, 735, 1815, kAlto).Limit(15).Colour(White).TabIndex(1),
    Rotulo("Apellidos y nombres / Razón Social :", 1170),
    Fixed(Kind::TextBox, kDatos, "txtDesNomRazon").At(kCampoX, 1170, 3255, kAlto).Limit(40).Aligned(Align::Right)
        .Colour(White).TabIndex(2),
    Rotulo("Fecha de Contrato  :", 1605),
    Date(kDatos, "mkeFecContrato").At(kCampoX, 1605, 1215, kAlto).Limit(10).TabIndex(3),
    Rotulo("Plazo de Duración (Años) :", 2040),
    Fixed(Kind::TextBox, kDatos, "txtDuracion").At(kCampoX, 2040, 615, kAlto).Limit(3).Aligned(Align::Right)
        .Colour(White).TabIndex(4),
    Fixed(Kind::CommandButton, kForm, "CmdGrabar", -1, "&Grabar").At(4020, 3000, 1215, 375).TabIndex(5),
    Fixed(Kind::CommandButton, kForm, "CmdCancelar", -1, "&Salir").At(5400, 3000, 1215, 375).TabIndex(6),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917OPERFIN", .botones = "CmdGrabar", .cancelar = "CmdCancelar", .cargandoAlCargar = false};

// The number box takes no paste guard; the key and the term are written by the dialog.
constexpr shell::Campo kCampos[] = {
    {.nombre = "txtNumDoc", .vaciaPortapapeles = false, .marcaCambio = false},
    {.nombre = "txtDesNomRazon", .vaciaConTeclado = true, .columna = "des_nom_razon"},
    {.nombre = "mkeFecContrato", .vaciaPortapapeles = false, .columna = "fec_contrato", .guardado = Guardado::Fecha},
    {.nombre = "txtDuracion", .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true},
};

constexpr const char* kDesde = "01/01/1950";
constexpr const char* kHasta = "31/12/2005";

}  // namespace

frmOperacFinancieras::frmOperacFinancieras(shell::Context& ctx)
    : IngresoDetalle(ctx, "frmOperacFinancieras", kDiseno, kVentana, kArbol),
      documento_(ctx_, *this, {"cboTipoDoc", "txtDescDoc", "txtNumDoc"}, shell::UsoDocumento::Registros) {
  Expose("sIndTipo", sIndTipo);
  Expose("sCorrContrato", sCorrContrato);
  Expose("sTipDocumento", sTipDocumento);
  Expose("sNumDocumento", sNumDocumento);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  shell::EnlazaFecha(ctx_, *this, {"mkeFecContrato"}, [this] { Marca(); });
}

std::span<const forms::On<frmOperacFinancieras>> frmOperacFinancieras::Manejadores() {
  using E = forms::Event;
  using W = frmOperacFinancieras;
  static const forms::On<W> kManejadores[] = {
      {"cboTipoDoc", E::Click, &W::cboTipoDoc_Click},
      {"txtNumDoc", E::KeyPress, &W::txtNumDoc_KeyPress},
      {"txtDesNomRazon", E::KeyPress, &W::txtDesNomRazon_KeyPress},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmOperacFinancieras::Campos() { return kCampos; }

long frmOperacFinancieras::Tipo() const { return static_cast<long>(rt::Val(sIndTipo)); }

// ---- the frame's slots ----

// A new contract is numbered after the greatest of its kind, so deleting the last frees its number.
shell::IngresoDetalle::Columnas frmOperacFinancieras::Llave() const {
  const Columnas clase{{"ind_tipo_oper", Tipo()}};
  const long correlativo =
      EsNueva() ? SiguienteCorrelativo("correl_cont", clase) : static_cast<long>(rt::Val(sCorrContrato));
  return {clase[0],
          {"correl_cont", correlativo},
          {"tip_documento", static_cast<long>(rt::Val(documento_.Tipo()))},
          {"num_documento", rt::Trim(documento_.Numero())}};
}

shell::IngresoDetalle::Columnas frmOperacFinancieras::LlaveAbierta() const {
  return {{"ind_tipo_oper", Tipo()},
          {"correl_cont", static_cast<long>(rt::Val(sCorrContrato))},
          {"tip_documento", static_cast<long>(rt::Val(sTipDocumento))},
          {"num_documento", sNumDocumento}};
}

shell::IngresoDetalle::Columnas frmOperacFinancieras::Valores() const {
  Columnas valores = ValoresDe(kCampos);
  valores.emplace_back("plazo_durac", static_cast<long>(rt::Val(Caja("txtDuracion").Text())));
  return valores;
}

std::vector<shell::IngresoDetalle::Chequeo> frmOperacFinancieras::Chequeos() {
  auto chequeos =
      ChequeosDocumento(ctx_, documento_, sRuc, "El número de RUC no debe ser igual al RUC del declarante.");
  const std::string nombre = Caja("txtDesNomRazon").Text();
  const std::string fecha = Fecha().Text();
  const std::string duracion = Caja("txtDuracion").Text();
  auto* caja = &Fecha();
  chequeos.push_back(
      {[=] { return rt::Trim(nombre).empty(); }, "Registre los nombres o razón social .", &Caja("txtDesNomRazon")});
  chequeos.push_back({[=] { return !shell::FechaCompleta(fecha); }, "Registre correctamente la fecha .", caja});
  chequeos.push_back({[=] { return shell::FechaGuardada(fecha).IsNull(); }, shell::kFechaNoValida, caja});
  chequeos.push_back(
      {[=, this] { return !ctx_.oUtil->ValidaFecha(fecha, kDesde, kHasta); }, shell::kFechaNoValida, caja});
  // A term of 0 years is valid; only an empty one is refused.
  chequeos.push_back({[=] { return rt::Trim(duracion).empty(); }, "Registre los años de duración del contrato.",
                      &Caja("txtDuracion")});
  return chequeos;
}

void frmOperacFinancieras::LlenaListas() { documento_.Llena(); }

void frmOperacFinancieras::MuestraFila(const db::Row& fila) {
  documento_.Posiciona(rt::Format(rt::Val(sTipDocumento), "00"));
  documento_.CajaNumero().SetText(sNumDocumento);
  Caja("txtDesNomRazon").SetText(fila["des_nom_razon"].Text());
  shell::MuestraFecha(Fecha(), fila["fec_contrato"]);
  Caja("txtDuracion").SetText(fila["plazo_durac"].Text());
}

void frmOperacFinancieras::BloqueaLlave() {
  for (forms::Control* llave : std::initializer_list<forms::Control*>{&documento_.Lista(), &documento_.CajaNumero()}) {
    llave->SetEnabled(false);
    llave->SetBackColor(ButtonFace);
  }
}

void frmOperacFinancieras::VaciaCampos() {
  documento_.Lista().SetListIndex(-1);
  for (const char* caja : {"txtDescDoc", "txtNumDoc", "txtDesNomRazon", "txtDuracion"}) Caja(caja).SetText("");
  Fecha().SetMaskedText(shell::kFechaVacia);
}

forms::Control& frmOperacFinancieras::PrimerCampo() { return documento_.Lista(); }

int frmOperacFinancieras::Ayuda() const { return 1051; }

// ---- handlers ----

void frmOperacFinancieras::cboTipoDoc_Click() { documento_.Elegido(); }

void frmOperacFinancieras::txtNumDoc_KeyPress(int& keyAscii) { keyAscii = documento_.Tecla(keyAscii); }

void frmOperacFinancieras::txtDesNomRazon_KeyPress(int& keyAscii) {
  Marca();
  TeclaNombre(ctx_, *this, keyAscii);
}

}  // namespace zev::registers
