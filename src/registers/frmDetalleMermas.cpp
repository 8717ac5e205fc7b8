#include "registers/frmDetalleMermas.h"

#include "platform/family/ClaveDeclaracion.h"
#include "platform/forms/Design.h"
#include "registers/CamposRegistro.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;
using shell::Guardado;

constexpr forms::FormSpec kVentana = forms::FixedDialog("Registro de Detalle de Mermas", 6990, 4770);

constexpr int kAlto = 315;
constexpr int kPaso = 405;
constexpr int kCampoX = 3300;
constexpr int kAncho = 3255;
constexpr forms::In kDatos = Inside("fraMerma");

constexpr int Fila(int n) { return 300 + n * kPaso; }

constexpr Node Rotulo(const char* nombre, const char* texto, int n) {
  return Fixed(Kind::Label, kDatos, nombre, -1, texto).At(150, Fila(n) + 45, 3090, 255);
}
constexpr Node Caja(const char* nombre, int largo, int n, int ancho, int tab) {
  return Fixed(Kind::TextBox, kDatos, nombre).At(kCampoX, Fila(n), ancho, kAlto).Limit(largo).Aligned(Align::Right)
      .Colour(White).TabIndex(tab);
}

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, "fraMerma", -1, "Merma").At(120, 60, 6735, 3555),
    Rotulo("lblInformeElabPor", "Informe Técnico Elaborado por :", 0),
    List(kDatos, "cboInformeElabPor").At(kCampoX, Fila(0), kAncho, kAlto).TabIndex(0),
    Rotulo("lblNumInforme", "N° de Informe Técnico :", 1),
    Caja("txtNumInforme", 15, 1, 1815, 1),
    Rotulo("lblFecInfTecnico", "Fecha de Informe Técnico :", 2),
    Date(kDatos, "mkeFecInfTecnico").At(kCampoX, Fila(2), 1215, kAlto).Limit(10).TabIndex(2),
    Rotulo("lblTipoDoc", "Tipo de Documento :", 3),
    List(kDatos, "cboTipoDoc").At(kCampoX, Fila(3), 705, kAlto).TabIndex(3),
    Fixed(Kind::TextBox, kDatos, "txtDescDoc").At(kCampoX + 765, Fila(3), kAncho - 765, kAlto).Limit(25).MultiLine()
        .Disabled().Colour(ButtonFace).NoTabStop(),
    Rotulo("lblNumDoc", "Número de Documento :", 4),
    Fixed(Kind::TextBox, kDatos, "txtNumDoc").At(kCampoX, Fila(4), 1815, kAlto).Limit(15).Colour(White).TabIndex(4),
    Rotulo("lblDesNomRazon", "Apellidos y nombres / Razón Social :", 5),
    Caja("txtDesNomRazon", 40, 5, kAncho, 5),
    Rotulo("lblNumColegiatura", "Nro. Colegiatura :", 6),
    Caja("txtNumColegiatura", 15, 6, 1815, 6),
    Rotulo("lblMontoMerma", "Importe de la Merma en S/.  :", 7),
    Caja("txtMontoMerma", 12, 7, 1815, 7),
    Fixed(Kind::CommandButton, kForm, "CmdGrabar", -1, "&Grabar").At(4200, 3705, 1215, 375).TabIndex(8),
    Fixed(Kind::CommandButton, kForm, "CmdCancelar", -1, "&Salir").At(5640, 3705, 1215, 375).TabIndex(9),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917MERMAS", .botones = "CmdGrabar", .cancelar = "CmdCancelar", .cargandoAlCargar = false};

// The key's four fields are written by the dialog itself; the others in their stored forms.
constexpr shell::Campo kCampos[] = {
    {.nombre = "cboInformeElabPor", .guardado = Guardado::CodigoFinal, .largoCodigo = 10},
    {.nombre = "txtNumInforme", .marcaCambio = false, .vaciaConTeclado = true, .guardado = Guardado::Recortado},
    {.nombre = "mkeFecInfTecnico", .vaciaPortapapeles = false, .columna = "fec_inf_tecnico",
     .guardado = Guardado::Fecha},
    {.nombre = "cboTipoDoc", .guardado = Guardado::CodigoInicio, .largoCodigo = 2},
    {.nombre = "txtNumDoc", .marcaCambio = false, .vaciaConTeclado = true, .guardado = Guardado::Recortado},
    {.nombre = "txtDesNomRazon", .vaciaConTeclado = true, .columna = "des_nom_razon"},
    {.nombre = "txtNumColegiatura", .marcaCambio = false, .vaciaConTeclado = true, .columna = "num_colegiatura"},
    {.nombre = "txtMontoMerma", .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true, .columna = "mto_merma",
     .guardado = Guardado::Numero},
};
constexpr const shell::Campo& kAutor = kCampos[0];
constexpr shell::CajaFecha kFecha{"mkeFecInfTecnico"};

constexpr const char* kProfesional = "1";  // the independent professional, who has a licence
constexpr const char* kRuc = "6";
constexpr const char* kDesde = "01/01/1950";
constexpr const char* kSoloGuiones = "--------------------";
constexpr int kLargoGuiones = 20;
constexpr std::int16_t kLargoAutor = 1;
constexpr const char* kFechaInvalida = "La registrada Fecha no es Válida.";

bool Vacio(const forms::TextBox& caja) { return rt::Trim(caja.Text()).empty(); }

}  // namespace

frmDetalleMermas::frmDetalleMermas(shell::Context& ctx)
    : IngresoDetalle(ctx, "frmDetalleMermas", kDiseno, kVentana, kArbol),
      documento_(ctx_, *this, {"cboTipoDoc", "txtDescDoc", "txtNumDoc"}, shell::UsoDocumento::Registros) {
  Expose("sIndInfTecnico", sIndInfTecnico);
  Expose("sNumInfTecnico", sNumInfTecnico);
  Expose("sTipDocumento", sTipDocumento);
  Expose("sNumDocumento", sNumDocumento);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  shell::EnlazaFecha(ctx_, *this, kFecha, [this] { Marca(); });
}

std::span<const forms::On<frmDetalleMermas>> frmDetalleMermas::Manejadores() {
  using E = forms::Event;
  using W = frmDetalleMermas;
  static const forms::On<W> kManejadores[] = {
      {"cboTipoDoc", E::Click, &W::cboTipoDoc_Click},
      {"txtNumDoc", E::KeyPress, &W::txtNumDoc_KeyPress},
      {"txtNumInforme", E::KeyPress, &W::txtNumInforme_KeyPress},
      {"txtNumColegiatura", E::KeyPress, &W::txtNumColegiatura_KeyPress},
      {"txtDesNomRazon", E::KeyPress, &W::txtDesNomRazon_KeyPress},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmDetalleMermas::Campos() { return kCampos; }

std::string frmDetalleMermas::Autor() const { return shell::ValorGuardado(*this, kAutor).Text(); }

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmDetalleMermas::Llave() const {
  return {{"ind_inf_tecnico", static_cast<long>(rt::Val(Autor()))},
          {"num_inf_tecnico", rt::Trim(Caja("txtNumInforme").Text())},
          {"tip_documento", static_cast<long>(rt::Val(documento_.Tipo()))},
          {"num_documento", rt::Trim(documento_.Numero())}};
}

shell::IngresoDetalle::Columnas frmDetalleMermas::LlaveAbierta() const {
  return {{"ind_inf_tecnico", static_cast<long>(rt::Val(sIndInfTecnico))},
          {"num_inf_tecnico", sNumInfTecnico},
          {"tip_documento", static_cast<long>(rt::Val(sTipDocumento))},
          {"num_documento", sNumDocumento}};
}

shell::IngresoDetalle::Columnas frmDetalleMermas::Valores() const { return ValoresDe(kCampos); }

std::vector<shell::IngresoDetalle::Chequeo> frmDetalleMermas::Chequeos() {
  auto* numero = &Caja("txtNumInforme");
  auto* fecha = &Fecha();
  auto* nombre = &Caja("txtDesNomRazon");
  auto* colegiatura = &Caja("txtNumColegiatura");
  auto* monto = &Caja("txtMontoMerma");
  std::vector<Chequeo> chequeos{
      {[this] { return Autor().empty(); }, "Debe seleccionar quién elaboró el informe técnico.", &Autores()},
      {[=] { return Vacio(*numero); }, "Registre el número del informe técnico.", numero},
      {[=, this] { return ctx_.oUtil->RellenaTexto(rt::Trim(numero->Text()), kLargoGuiones, "-") == kSoloGuiones; },
       "El número del informe técnico es inválido.", numero},
      {[=] { return !shell::FechaCompleta(fecha->Text()); }, "Registre correctamente la fecha .", fecha},
      {[=] { return shell::FechaGuardada(fecha->Text()).IsNull(); }, kFechaInvalida, fecha},
      {[=, this] { return !ctx_.oUtil->ValidaFecha(fecha->Text(), kDesde, rt::Format(Hoy(), "dd/mm/yyyy")); },
       kFechaInvalida, fecha},
  };
  for (auto& c : ChequeosDocumento()) chequeos.push_back(std::move(c));
  chequeos.push_back({[=] { return Vacio(*nombre); }, "Registre los nombres o razón social .", nombre});
  chequeos.push_back({[=, this] { return Autor() == kProfesional && Vacio(*colegiatura); },
                      "Debe registrar el número de colegiatura .", colegiatura});
  chequeos.push_back({[=] { return Vacio(*monto); }, "Registre el monto de la merma.", monto});
  chequeos.push_back(
      {[=] { return rt::Val(rt::Trim(monto->Text())) == 0; }, "El monto de la merma debe ser mayor a 0.", monto});
  return chequeos;
}

// The number is checked against its type's table; a RUC also by its check digit and against
// the declarant's own.
std::vector<shell::IngresoDetalle::Chequeo> frmDetalleMermas::ChequeosDocumento() {
  auto* numero = &documento_.CajaNumero();
  const auto codigo = [this] { return rt::CStr(rt::Val(documento_.Tipo())); };
  return {
      {[this] { return documento_.Tipo().empty(); }, "Debe seleccionar el tipo de documento.", &documento_.Lista()},
      {[=] { return Vacio(*numero); }, "Registre el número de documento.", numero},
      {[=, this] { return !mfg::ValidaNumeroDoc(ctx_, codigo(), numero->Text()); },
       "El número de documento es incorrecto.", numero},
      {[=, this] { return codigo() == kRuc && !ctx_.oUtil->ValidaRuc(numero->Text()); },
       "El número de RUC es incorrecto.", numero},
      {[=, this] { return codigo() == kRuc && rt::Trim(numero->Text()) == sRuc; },
       "El número de RUC no debe ser igual al RUC del declarante.", numero},
  };
}

std::vector<shell::IngresoDetalle::Chequeo> frmDetalleMermas::Duplicados() {
  auto pruebas = IngresoDetalle::Duplicados();
  pruebas.push_back({[this] { return ExisteDocOtroElaborador(); },
                     "Ya se registró el mismo tipo y número de documento para otro tipo elaboración del informe "
                     "técnico.",
                     nullptr});
  return pruebas;
}

bool frmDetalleMermas::ExisteDocOtroElaborador() {
  const auto clave = family::ClaveDeclaracion::Registrada(sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  db::Params valores = clave.Valores();
  valores.emplace_back(static_cast<long>(rt::Val(documento_.Tipo())));
  valores.emplace_back(rt::Trim(documento_.Numero()));
  const auto filas = ctx_.dbDatos.Query("SELECT ind_inf_tecnico FROM " + std::string(kDiseno.tabla) + " WHERE " +
                                            clave.Condicion() + " AND tip_documento=? AND num_documento=?",
                                        valores);
  const std::string autor = Autor();
  for (const auto& fila : filas)
    if (rt::Trim(fila[0].Text()) != autor) return true;
  return false;
}

void frmDetalleMermas::LlenaListas() {
  documento_.Llena();
  mfg::CargaComboParam(ctx_, Autores(), "838", "", 45, 1, true, false, 1);
}

void frmDetalleMermas::MuestraFila(const db::Row& fila) {
  mfg::BuscaCodigoFinal(ctx_, Autores(), sIndInfTecnico, kLargoAutor);
  Caja("txtNumInforme").SetText(sNumInfTecnico);
  shell::MuestraFecha(Fecha(), fila["fec_inf_tecnico"]);
  documento_.Posiciona(rt::Format(rt::Val(sTipDocumento), "00"));
  documento_.CajaNumero().SetText(sNumDocumento);
  Caja("txtDesNomRazon").SetText(fila["des_nom_razon"].Text());
  Caja("txtNumColegiatura").SetText(fila["num_colegiatura"].Text());
  Caja("txtMontoMerma").SetText(fila["mto_merma"].Text());
}

void frmDetalleMermas::BloqueaLlave() {
  for (forms::Control* llave : std::initializer_list<forms::Control*>{&Autores(), &Caja("txtNumInforme"),
                                                                      &documento_.Lista(), &documento_.CajaNumero()})
    Habilita(*llave, false);
}

void frmDetalleMermas::VaciaCampos() {
  Autores().SetListIndex(-1);
  Caja("txtNumInforme").SetText("");
  Fecha().SetMaskedText(shell::kFechaVacia);
  documento_.Lista().SetListIndex(-1);
  for (const char* caja : {"txtNumDoc", "txtDesNomRazon", "txtNumColegiatura", "txtMontoMerma"})
    Caja(caja).SetText("");
}

forms::Control& frmDetalleMermas::PrimerCampo() { return Autores(); }

int frmDetalleMermas::Ayuda() const { return 1050; }

// ---- handlers ----

void frmDetalleMermas::cboTipoDoc_Click() { documento_.Elegido(); }

void frmDetalleMermas::txtNumDoc_KeyPress(int& keyAscii) { keyAscii = documento_.Tecla(keyAscii); }

void frmDetalleMermas::txtNumInforme_KeyPress(int& keyAscii) { keyAscii = TeclaNumeroConGuion(ctx_, *this, keyAscii); }

void frmDetalleMermas::txtNumColegiatura_KeyPress(int& keyAscii) {
  keyAscii = TeclaNumeroConGuion(ctx_, *this, keyAscii);
}

// Every key marks the change, a dropped one too.
void frmDetalleMermas::txtDesNomRazon_KeyPress(int& keyAscii) {
  keyAscii = TeclaNombreMayuscula(ctx_, *this, keyAscii);
  Marca();
}

}  // namespace zev::registers
