#include "registers/frmDetVehiculos.h"

#include "platform/forms/Design.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "registers/ReglasRegistro.h"
#include "shell/CajaFecha.h"

namespace zev::registers {

namespace {

using namespace forms::design;
using shell::Guardado;

constexpr forms::FormSpec kVentana = forms::FixedDialog("Detalle de Vehículos", 6255, 4755);

constexpr int kAlto = 315;
constexpr int kCampoX = 3180;
constexpr forms::In kMarcoCategoria = Inside("fraCategoria");
constexpr forms::In kDatos = Inside("fraDatos");

constexpr Node Rotulo(const char* texto, int y) {
  return Fixed(Kind::Label, kDatos, "", -1, texto).At(180, y + 45, 2940, 255);
}
constexpr Node Opcion(int index, const char* texto, int y) {
  return Fixed(Kind::OptionButton, kMarcoCategoria, "optCategVeh", index, texto).At(240, y, 3600, 255).TabIndex(index);
}
constexpr Node kAnho{.kind = Kind::MaskedEdit, .name = "MkeAnho", .in = kDatos, .maxLength = 4, .mask = "####",
                     .back = White};

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, "fraCategoria", -1, "Categoría").At(120, 60, 6015, 1215),
    Opcion(0, "A2 : de 1,051 a 1,500 cc.", 270),
    Opcion(1, "A3 : de 1,501 a 2,000 cc.", 570),
    Opcion(2, "A4 : más de 2,000 cc.", 870),
    Fixed(Kind::Frame, kForm, "fraDatos").At(120, 1320, 6015, 2295),
    Rotulo("Placa :", 240),
    Fixed(Kind::TextBox, kDatos, "txtPlaca").At(kCampoX, 240, 1815, kAlto).Limit(20).Colour(White).TabIndex(3),
    Rotulo("Marca :", 735),
    Fixed(Kind::TextBox, kDatos, "txtMarca").At(kCampoX, 735, 2655, kAlto).Limit(40).Colour(White).TabIndex(4),
    Rotulo("Año de Adquisición :", 1230),
    kAnho.At(kCampoX, 1230, 615, kAlto).TabIndex(5),
    Rotulo("Porcentaje de Depreciación Acumulado :", 1725),
    Fixed(Kind::TextBox, kDatos, "txtSaldo").At(kCampoX, 1725, 855, kAlto).Limit(6).Aligned(Align::Right)
        .Colour(White).TabIndex(6),
    Fixed(Kind::Label, kDatos, "lblPorcentaje", -1, "%").At(kCampoX + 915, 1725, 300, kAlto)
        .Face({.name = "MS Sans Serif", .size = 12}),
    Fixed(Kind::CommandButton, kForm, "cmdAccion", 0, "&Aceptar").At(3420, 3780, 1215, 375).TabIndex(7),
    Fixed(Kind::CommandButton, kForm, "cmdAccion", 1, "&Salir").At(4800, 3780, 1215, 375).TabIndex(8),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{.tabla = "TMPF917VEHIC"};

constexpr const char* kCategorias[] = {"A2", "A3", "A4"};
// The plate is the key as typed, never trimmed; the dialog writes it itself.
constexpr shell::Campo kCampos[] = {
    {.nombre = "optCategVeh", .guardado = Guardado::Opcion, .codigos = kCategorias},
    {.nombre = "txtPlaca", .vaciaConTeclado = true},
    {.nombre = "txtMarca", .vaciaPortapapeles = false, .vaciaConTeclado = true, .columna = "des_marca"},
    {.nombre = "txtSaldo", .filtro = shell::Filtro::Porcentaje, .vaciaConTeclado = true, .columna = "por_deprec",
     .guardado = Guardado::Recortado, .marcaCadaTecla = true},
};
constexpr const shell::Campo& kCategoria = kCampos[0];

constexpr int kModifica = 2;
constexpr const char* kAnhoVacio = "____";
constexpr double kPrimerAnho = 1800;
constexpr double kUltimoAnho = 2005;
constexpr double kTope = 100;
constexpr int kGuion = '-';

}  // namespace

frmDetVehiculos::frmDetVehiculos(shell::Context& ctx) : IngresoDetalle(ctx, "frmDetVehiculos", kDiseno, kVentana, kArbol) {
  Expose("sCategoria", sCategoria);
  Expose("sPlaca", sPlaca);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  static constexpr Marcador kMarcadores[] = {{"txtPlaca", forms::Event::Change}, {"txtMarca", forms::Event::Change}};
  EnlazaMarcadores(kMarcadores);
}

std::span<const forms::On<frmDetVehiculos>> frmDetVehiculos::Manejadores() {
  using E = forms::Event;
  using W = frmDetVehiculos;
  static const forms::On<W> kManejadores[] = {
      {"txtPlaca", E::KeyPress, &W::txtPlaca_KeyPress},
      {"txtMarca", E::KeyPress, &W::txtMarca_KeyPress},
      {"txtMarca", E::LostFocus, &W::txtMarca_LostFocus},
      {"MkeAnho", E::KeyPress, &W::MkeAnho_KeyPress},
      {"MkeAnho", E::Change, &W::MkeAnho_Change},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmDetVehiculos::Campos() { return kCampos; }

std::string frmDetVehiculos::AnhoTecleado() const {
  const std::string texto = Anho().Text();
  return texto == kAnhoVacio ? std::string() : texto;
}

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmDetVehiculos::Llave() const {
  return {{"cod_categ", shell::ValorGuardado(*this, kCategoria)}, {"des_placa", Caja("txtPlaca").Text()}};
}

shell::IngresoDetalle::Columnas frmDetVehiculos::LlaveAbierta() const {
  return {{"cod_categ", sCategoria}, {"des_placa", sPlaca}};
}

shell::IngresoDetalle::Columnas frmDetVehiculos::AlAgregar() const { return {{"semana", 0}}; }

shell::IngresoDetalle::Columnas frmDetVehiculos::Valores() const {
  Columnas valores = ValoresDe(kCampos);
  valores.emplace_back("anho_adquisic", AnhoTecleado());
  return valores;
}

std::vector<shell::IngresoDetalle::Chequeo> frmDetVehiculos::Chequeos() {
  auto* placa = &Caja("txtPlaca");
  auto* marca = &Caja("txtMarca");
  auto* saldo = &Caja("txtSaldo");
  return {
      {[this] { return shell::ValorGuardado(*this, kCategoria).Text().empty(); },
       "Debe Seleccionar la Categoría del Vehículo.", nullptr},
      {[placa] { return rt::Trim(placa->Text()).empty(); }, "Debe Ingresar la placa del Vehículo", placa},
      {[marca] { return rt::Trim(marca->Text()).empty(); }, "Debe Ingresar la marca del Vehículo", marca},
      // The year may be left out; typed, it lies from 1800 to 2005.
      {[this] {
         const std::string anho = AnhoTecleado();
         if (anho.empty()) return false;
         return !ctx_.oUtil->EsNumerico(anho) || rt::Val(anho) < kPrimerAnho || rt::Val(anho) > kUltimoAnho;
       },
       "El año de Adquisición no es válido.", &Anho()},
      {[saldo] {
         const std::string texto = rt::Trim(saldo->Text());
         return !texto.empty() && (rt::Val(texto) <= 0 || rt::Val(texto) > kTope);
       },
       "El porcentaje de Depreciación debe ser mayor que 0 y menor o igual a 100%.", saldo},
  };
}

bool frmDetVehiculos::CargaAlAbrir() const { return iAccion == kModifica; }

void frmDetVehiculos::MuestraFila(const db::Row& fila) {
  const std::string categoria = fila["cod_categ"].Text();
  for (int i = 0; i < static_cast<int>(std::size(kCategorias)); ++i)
    if (categoria == kCategorias[i]) Get<forms::OptionButton>("optCategVeh", i).SetValue(true);
  Caja("txtPlaca").SetText(fila["des_placa"].Text());
  Caja("txtMarca").SetText(fila["des_marca"].Text());
  const std::string anho = fila["anho_adquisic"].IsNull() ? std::string() : fila["anho_adquisic"].Text();
  Anho().SetMaskedText(anho.empty() ? kAnhoVacio : anho);
  Caja("txtSaldo").SetText(fila["por_deprec"].IsNull() ? std::string() : fila["por_deprec"].Text());
}

// A vehicle changes category or plate by being deleted and added again.
void frmDetVehiculos::BloqueaLlave() {
  for (const auto& [index, opcion] : Array<forms::OptionButton>("optCategVeh")) {
    opcion->SetEnabled(false);
    opcion->SetBackColor(ButtonFace);
  }
  Caja("txtPlaca").SetEnabled(false);
  Caja("txtPlaca").SetBackColor(ButtonFace);
}

void frmDetVehiculos::VaciaCampos() {
  for (const auto& [index, opcion] : Array<forms::OptionButton>("optCategVeh")) opcion->SetValue(false);
  Caja("txtPlaca").SetText("");
  Caja("txtMarca").SetText("");
  Caja("txtSaldo").SetText("");
  Anho().SetMaskedText(kAnhoVacio);
}

// The next vehicle is typed from wherever the user was.
forms::Control& frmDetVehiculos::PrimerCampo() {
  if (auto* activo = ActiveControl()) return *activo;
  return Get<forms::OptionButton>("optCategVeh", 0);
}

int frmDetVehiculos::Ayuda() const { return 1044; }

// ---- handlers ----

void frmDetVehiculos::txtPlaca_KeyPress(int& keyAscii) {
  if (Avanza(*this, keyAscii)) return;
  keyAscii = Mayuscula(keyAscii);
  if (keyAscii != kGuion) keyAscii = ctx_.oUtil->TeclaAlfanumerica(keyAscii);
}

void frmDetVehiculos::txtMarca_KeyPress(int& keyAscii) { TeclaNombre(ctx_, *this, keyAscii); }

void frmDetVehiculos::txtMarca_LostFocus() { Caja("txtMarca").SetText(rt::Trim(Caja("txtMarca").Text())); }

void frmDetVehiculos::MkeAnho_KeyPress(int& keyAscii) { Avanza(*this, keyAscii); }

// A year after the declaration's is refused as soon as it is typed; the lower bound waits for
// the save.
void frmDetVehiculos::MkeAnho_Change() {
  const std::string texto = Anho().Text();
  if (!shell::FechaCompleta(texto) || rt::Val(texto) <= kUltimoAnho) return;
  Rechaza("El año no es válido.");
  Anho().SetFocus();
}

}  // namespace zev::registers
