/*
 * An entry dialog for one vehicle row of TMPF917VEHIC, covering category, plate, brand, year of
 * acquisition and depreciation percentage. RegistroCampos loads and saves the fields listed in
 * kCampos and uses the first two, category and plate, as the key exposed as sCategoria and sPlaca.
 * The year's masked box is not one of those fields, so MuestraFila, VaciaCampos and Valores handle
 * it by hand. The kVerificaciones rows run in order, and the first one that holds stops the save.
 */
#include "registers/frmDetVehiculos.h"

#include "platform/forms/Design.h"
#include "registers/NombresControles.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "registers/EntradaRegistro.h"
#include "shell/CajaFecha.h"

namespace zev::registers {

namespace {

using namespace forms::design;
using shell::ComoSeGuarda;

constexpr forms::FormSpec kVentana = forms::FixedDialog("Detalle de Vehículos", 6255, 4755);

constexpr int kAlto = 315;
constexpr int kCampoX = 3180;
constexpr forms::In kMarcoCategoria = Inside(ctl::fraCategoria);
constexpr forms::In kDatos = Inside(ctl::fraDatos);

constexpr Node Rotulo(const char* texto, int y) {
  return Fixed(Kind::Label, kDatos, "", -1, texto).At(180, y + 45, 2940, 255);
}
// Each option's tab index equals its array index, 0 to 2, so the plate follows at 3.
constexpr Node Opcion(int index, const char* texto, int y) {
  return Fixed(Kind::OptionButton, kMarcoCategoria, ctl::optCategVeh, index, texto).At(240, y, 3600, 255).TabIndex(index);
}
// The year box is declared apart because it needs a four-digit mask and maxLength, which Fixed
// does not set.
constexpr Node kAnho{.kind = Kind::MaskedEdit, .name = ctl::MkeAnho, .in = kDatos, .maxLength = 4, .mask = "####",
                     .back = White};

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraCategoria, -1, "Categoría").At(120, 60, 6015, 1215),
    Opcion(0, "A2 : de 1,051 a 1,500 cc.", 270),
    Opcion(1, "A3 : de 1,501 a 2,000 cc.", 570),
    Opcion(2, "A4 : más de 2,000 cc.", 870),
    Fixed(Kind::Frame, kForm, ctl::fraDatos).At(120, 1320, 6015, 2295),
    Rotulo("Placa :", 240),
    Fixed(Kind::TextBox, kDatos, ctl::txtPlaca).At(kCampoX, 240, 1815, kAlto).Limit(20).Colour(White).TabIndex(3),
    Rotulo("Marca :", 735),
    Fixed(Kind::TextBox, kDatos, ctl::txtMarca).At(kCampoX, 735, 2655, kAlto).Limit(40).Colour(White).TabIndex(4),
    Rotulo("Año de Adquisición :", 1230),
    kAnho.At(kCampoX, 1230, 615, kAlto).TabIndex(5),
    Rotulo("Porcentaje de Depreciación Acumulado :", 1725),
    Fixed(Kind::TextBox, kDatos, ctl::txtSaldo).At(kCampoX, 1725, 855, kAlto).Limit(6).Aligned(Align::Right)
        .Colour(White).TabIndex(6),
    Fixed(Kind::Label, kDatos, ctl::lblPorcentaje, -1, "%").At(kCampoX + 915, 1725, 300, kAlto)
        .Face({.name = "MS Sans Serif", .size = 12}),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 0, "&Aceptar").At(3420, 3780, 1215, 375).TabIndex(7),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 1, "&Salir").At(4800, 3780, 1215, 375).TabIndex(8),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{.tabla = "TMPF917VEHIC"};

// The option index selects the stored code, for example option 1 is saved as "A3".
constexpr const char* kCategorias[] = {"A2", "A3", "A4"};
// The plate is the key as typed, never trimmed; the first two fields hold the key.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::optCategVeh, .guardado = ComoSeGuarda::Opcion, .codigos = kCategorias},
    {.nombre = ctl::txtPlaca, .vaciaConTeclado = true},
    {.nombre = ctl::txtMarca, .vaciaPortapapeles = false, .vaciaConTeclado = true, .columna = "des_marca"},
    {.nombre = ctl::txtSaldo, .filtro = shell::Filtro::Porcentaje, .vaciaConTeclado = true, .columna = "por_deprec",
     .guardado = ComoSeGuarda::Recortado, .marcaCadaTecla = true},
};
// A vehicle changes category or plate by being deleted and added again.
constexpr CampoLlave kLlave[] = {
    {.campo = 0, .columna = "cod_categ", .miembro = "sCategoria"},
    {.campo = 1, .columna = "des_placa", .miembro = "sPlaca"},
};

// The iAccion value that means a row is being modified.
constexpr int kModifica = 2;
// The mask's prompt text, which is what the box shows when no digit has been typed.
constexpr const char* kAnhoVacio = "____";
constexpr double kPrimerAnho = 1800;
constexpr double kUltimoAnho = 2005;
constexpr double kTope = 100;

// Only the all-prompt text maps to "". A partly typed year, for example "19__", passes through
// unchanged.
std::string SinMascara(const std::string& texto) { return texto == kAnhoVacio ? std::string() : texto; }

// The year may be left out; typed, it lies from 1800 to 2005.
bool AnhoInvalido(const ConsultaRegistro& c, std::string_view campo) {
  const std::string anho = SinMascara(c.Text(campo, -1));
  if (anho.empty()) return false;
  return !c.Ctx().oUtil->EsNumerico(anho) || rt::Val(anho) < kPrimerAnho || rt::Val(anho) > kUltimoAnho;
}

// The percentage may be left out too.
bool PorcentajeFuera(const ConsultaRegistro& c, std::string_view campo) {
  const std::string texto = c.Recortado(campo);
  // For example, "0" and "100.5" answer true, "100" answers false, and a blank box answers false.
  return !texto.empty() && (rt::Val(texto) <= 0 || rt::Val(texto) > kTope);
}

// Each Not(Chosen) holds while its option is unselected. All over the three holds only when no
// category is chosen.
constexpr CondicionRegistro kSinCategoria[] = {forms::Not(forms::Chosen<ConsultaRegistro>(ctl::optCategVeh, 0)),
                                               forms::Not(forms::Chosen<ConsultaRegistro>(ctl::optCategVeh, 1)),
                                               forms::Not(forms::Chosen<ConsultaRegistro>(ctl::optCategVeh, 2))};
// The category row names no focus field, so it only shows its message.
constexpr Verificacion kVerificaciones[] = {
    {forms::All<ConsultaRegistro>(kSinCategoria), "Debe Seleccionar la Categoría del Vehículo."},
    SiVacio(ctl::txtPlaca, "Debe Ingresar la placa del Vehículo"),
    SiVacio(ctl::txtMarca, "Debe Ingresar la marca del Vehículo"),
    Si(AnhoInvalido, ctl::MkeAnho, "El año de Adquisición no es válido."),
    Si(PorcentajeFuera, ctl::txtSaldo, "El porcentaje de Depreciación debe ser mayor que 0 y menor o igual a 100%."),
};

}  // namespace

frmDetVehiculos::frmDetVehiculos(shell::Context& ctx)
    : RegistroCampos(ctx, "frmDetVehiculos", kDiseno, kVentana, kArbol, {kCampos, kLlave}) {
  Expose("sCategoria", sCategoria);
  Expose("sPlaca", sPlaca);
  forms::Bind(*this, Manejadores());
  // Every field change in kCampos calls Marca. The two markers below add Change events on the
  // plate and brand.
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
  static constexpr Marcador kMarcadores[] = {{ctl::txtPlaca, forms::Event::Change}, {ctl::txtMarca, forms::Event::Change}};
  EnlazaMarcadores(kMarcadores);
}

std::span<const forms::On<frmDetVehiculos>> frmDetVehiculos::Manejadores() {
  using E = forms::Event;
  using W = frmDetVehiculos;
  static const forms::On<W> kManejadores[] = {
      {ctl::txtPlaca, E::KeyPress, &W::txtPlaca_KeyPress},
      {ctl::txtMarca, E::KeyPress, &W::txtMarca_KeyPress},
      {ctl::txtMarca, E::LostFocus, &W::txtMarca_LostFocus},
      {ctl::MkeAnho, E::KeyPress, &W::MkeAnho_KeyPress},
      {ctl::MkeAnho, E::Change, &W::MkeAnho_Change},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmDetVehiculos::Campos() { return kCampos; }

std::string frmDetVehiculos::AnhoTecleado() const { return SinMascara(Anho().Text()); }

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmDetVehiculos::AlAgregar() const { return {{"semana", 0}}; }

shell::IngresoDetalle::Columnas frmDetVehiculos::Valores() const {
  Columnas valores = ValoresDe(kCampos);
  // The year is appended by hand because it is not in kCampos. A blank box stores "".
  valores.emplace_back("anho_adquisic", AnhoTecleado());
  return valores;
}

std::vector<shell::IngresoDetalle::Chequeo> frmDetVehiculos::Chequeos() { return ChequeosDe(kVerificaciones); }

// A stored row is loaded only when the dialog opens to modify; new entries start empty.
bool frmDetVehiculos::CargaAlAbrir() const { return iAccion == kModifica; }

// The year is no field: its box has a mask of its own.
void frmDetVehiculos::MuestraFila(const db::Row& fila) {
  RegistroCampos::MuestraFila(fila);
  const std::string anho = fila["anho_adquisic"].Text();
  // An empty stored year shows the mask's prompts, so the box never shows stray text.
  Anho().SetMaskedText(anho.empty() ? kAnhoVacio : anho);
}

void frmDetVehiculos::VaciaCampos() {
  RegistroCampos::VaciaCampos();
  // The base clears the fields first, and then the year box is reset to its prompts.
  Anho().SetMaskedText(kAnhoVacio);
}

// The next vehicle is typed from wherever the user was.
forms::Control& frmDetVehiculos::PrimerCampo() {
  // Falls back to the first category option only when no control is active.
  if (auto* activo = ActiveControl()) return *activo;
  return Get<forms::OptionButton>(ctl::optCategVeh, 0);
}

int frmDetVehiculos::Ayuda() const { return 1044; }

// ---- handlers ----

void frmDetVehiculos::txtPlaca_KeyPress(int& keyAscii) {
  // keyAscii is passed by reference, so the helper can replace or cancel the key.
  TeclaNumeroConGuion(*this, keyAscii);
}

void frmDetVehiculos::txtMarca_KeyPress(int& keyAscii) { TeclaNombreMayuscula(*this, keyAscii); }

// Trimming on leaving the field means the brand is saved without surrounding blanks.
void frmDetVehiculos::txtMarca_LostFocus() { Caja(ctl::txtMarca).SetText(rt::Trim(Caja(ctl::txtMarca).Text())); }

void frmDetVehiculos::MkeAnho_KeyPress(int& keyAscii) { Avanza(*this, keyAscii); }

// A year after the declaration's is refused as soon as it is typed; the lower bound waits for
// the save.
void frmDetVehiculos::MkeAnho_Change() {
  const std::string texto = Anho().Text();
  // Acts only once the text is complete. For example, "2006" is refused at once, while "2005" and
  // a partly typed "20__" fall through unchanged.
  if (!shell::FechaCompleta(texto) || rt::Val(texto) <= kUltimoAnho) return;
  // The typed year is not cleared; the focus is sent back to the box so the user can correct it.
  Rechaza("El año no es válido.");
  Anho().SetFocus();
}

}  // namespace zev::registers
