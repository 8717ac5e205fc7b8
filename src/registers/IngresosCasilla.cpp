/*
 * Builds the small entry windows for the detail rows of declaration boxes 278, 150 and 123, and of
 * the credits of boxes 136 and 125. Each window is described by a constant FichaIngreso that holds
 * its layout tree, fields, key columns, checks, optional code list and help number. IngresoCasilla
 * turns any such description into a working window. It exposes each key member and, when asked,
 * sCasilla, and it links every field's events to Marca. The frame's slots put the box first in the
 * key, fill the code list, and choose the first field. The credits window adds a caption chosen by
 * box and its own KeyPress on the norm number.
 */
#include "registers/IngresosCasilla.h"

#include "platform/forms/Design.h"
#include "registers/NombresControles.h"
#include "registers/VentanaCasilla.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;
using shell::Filtro;
using shell::ComoSeGuarda;

// An unnamed label with index -1 and a fixed height of 255.
constexpr Node Rotulo(In in, const char* texto, int x, int y, int ancho) {
  return Fixed(Kind::Label, in, "", -1, texto).At(x, y, ancho, 255);
}
// Every text box is 315 high, white, limited to `limite` characters, and placed in the tab order
// at `orden`.
constexpr Node Caja(In in, const char* nombre, int limite, int x, int y, int ancho, int orden,
                    Align alineacion = Align::Left) {
  return Fixed(Kind::TextBox, in, nombre)
      .At(x, y, ancho, 315)
      .Limit(limite)
      .Aligned(alineacion)
      .Colour(White)
      .TabIndex(orden);
}
// The buttons share the cmdAccion array. Index 0 saves or accepts and index 1 exits.
constexpr Node Boton(int index, const char* titulo, int x, int y, int orden) {
  return Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, index, titulo).At(x, y, 1305, 375).TabIndex(orden);
}

// Nothing can be pasted into a field: Shift+Insert and the right button empty the clipboard.
constexpr shell::Campo Digitos(const char* nombre, const char* columna = nullptr,
                               ComoSeGuarda guardado = ComoSeGuarda::Recortado) {
  // Digit fields default to stored-trimmed. TxtNumDoc gets no column here, because kLlaveRuc maps
  // field 0 to nro_ruc.
  return {.nombre = nombre, .filtro = Filtro::Digitos, .vaciaConTeclado = true, .columna = columna,
          .guardado = guardado};
}
constexpr shell::Campo Texto(const char* nombre, Filtro filtro, const char* columna = nullptr) {
  // Typed fields are always stored trimmed and may be cleared from the keyboard.
  return {.nombre = nombre, .filtro = filtro, .vaciaConTeclado = true, .columna = columna,
          .guardado = ComoSeGuarda::Recortado};
}
constexpr shell::Campo Lista(const char* nombre) {
  // A list stores the final code of its entry, 10 characters long. It has no filter and no
  // keyboard clearing.
  return {.nombre = nombre, .guardado = ComoSeGuarda::CodigoFinal, .largoCodigo = 10};
}

// A single key, field 0, which the constructor exposes as sNumRuc.
constexpr CampoLlave kLlaveRuc[] = {{.campo = 0, .columna = "nro_ruc", .miembro = "sNumRuc"}};
constexpr const char* kYaRegistrado = "Ya se registró el dato.";

// ---- the reorganised company of box 278 ----

constexpr In kEmpresa = Inside(ctl::fraDesc);

// The tab order runs RUC, company name, save, exit.
constexpr Node kArbolEmpresa[] = {
    Fixed(Kind::Frame, kForm, ctl::fraDesc, -1, "Empresa").At(120, 180, 5715, 2295),
    Rotulo(kEmpresa, "Número de RUC :", 360, 420, 1800),
    Caja(kEmpresa, ctl::TxtNumDoc, 11, 360, 720, 1650, 0, Align::Right),
    Rotulo(kEmpresa, "Razón Social :", 360, 1320, 1800),
    Caja(kEmpresa, ctl::TxtRazon, 40, 360, 1620, 4995, 1),
    Boton(0, "&Grabar", 3120, 2640, 2),
    Boton(1, "&Salir", 4500, 2640, 3),
};

// Field 0 must stay TxtNumDoc: both the key and PrimerCampo point to it by position.
constexpr shell::Campo kCamposEmpresa[] = {
    Digitos(ctl::TxtNumDoc),
    Texto(ctl::TxtRazon, Filtro::NombreMayusculas, "des_razon"),
};

// The checks stop at the first that fires, so the company-RUC test only sees a number already
// found valid.
constexpr Verificacion kVerificacionesEmpresa[] = {
    SiVacio(ctl::TxtNumDoc, "Registre el número de RUC"),
    Si(pregunta::RucInvalido, ctl::TxtNumDoc, "Número de RUC es Invalido"),
    Si(pregunta::RucNoDeEmpresa, ctl::TxtNumDoc, "Número de RUC es Invalido. Debe empezar con 20"),
    Si(pregunta::RucDelDeclarante, ctl::TxtNumDoc, "El número de RUC no debe ser igual al del declarante."),
    SiVacio(ctl::TxtRazon, "Ingrese la Razón Social"),
};

// `exponeCasilla` is false, so sCasilla is not exposed. The box is fixed at 278, and the window
// has no code list.
constexpr FichaIngreso kFichaEmpresa{
    .nombre = "frmDetEmpresasReorg",
    .ventana = VentanaCasilla("Registro Empresa Reorganizada", 1830, 2070, 6030, 3150),
    .arbol = kArbolEmpresa,
    .diseno = {.tabla = "TMPF917DETVAR", .duplicado = kYaRegistrado},
    .casilla = "278",
    .exponeCasilla = false,
    .campos = kCamposEmpresa,
    .llave = kLlaveRuc,
    .cargaCon = 0,
    .verificaciones = kVerificacionesEmpresa,
    .lista = {},
    .ayuda = 0,
};

// ---- the Amazon investment of box 150 ----

constexpr Node kArbolAmazonia[] = {
    Fixed(Kind::Frame, kForm, ctl::fraDesc, -1, "Empresa").At(120, 180, 5715, 3315),
    Rotulo(kEmpresa, "Número de RUC :", 360, 420, 1800),
    Caja(kEmpresa, ctl::TxtNumDoc, 11, 360, 720, 1650, 0, Align::Right),
    Rotulo(kEmpresa, "Razón Social :", 360, 1320, 1800),
    Caja(kEmpresa, ctl::TxtRazon, 40, 360, 1620, 4995, 1),
    Rotulo(kEmpresa, "Monto Invertido :", 360, 2220, 1800),
    Caja(kEmpresa, ctl::txtMontoInv, 12, 360, 2520, 1830, 2, Align::Right),
    Boton(0, "&Grabar", 3120, 3660, 3),
    Boton(1, "&Salir", 4500, 3660, 4),
};

// The amount is stored as digits only, in column monto.
constexpr shell::Campo kCamposAmazonia[] = {
    Digitos(ctl::TxtNumDoc),
    Texto(ctl::TxtRazon, Filtro::NombreMayusculas, "des_razon"),
    Digitos(ctl::txtMontoInv, "monto", ComoSeGuarda::SoloDigitos),
};

// Unlike the company window, there is no requirement here that the RUC belong to a company.
constexpr Verificacion kVerificacionesAmazonia[] = {
    SiVacio(ctl::TxtNumDoc, "Registre el número de RUC"),
    Si(pregunta::RucInvalido, ctl::TxtNumDoc, "Número de RUC es Invalido"),
    Si(pregunta::RucDelDeclarante, ctl::TxtNumDoc, "El Número de RUC no puede ser igual al del declarante"),
    SiVacio(ctl::TxtRazon, "Ingrese la Razón Social"),
    SiVacio(ctl::txtMontoInv, "Registre el monto invertido."),
    Si(pregunta::Cero, ctl::txtMontoInv, "El monto invertido debe ser mayor a 0."),
};

// Opens at 0,0 and exposes sCasilla beside sNumRuc.
constexpr FichaIngreso kFichaAmazonia{
    .nombre = "frmDetInverAmazoniaIng",
    .ventana = VentanaCasilla("Registro de Inversiones en la Amazonía", 0, 0, 5970, 4185),
    .arbol = kArbolAmazonia,
    .diseno = {.tabla = "TMPF917DETVAR", .duplicado = kYaRegistrado},
    .casilla = "150",
    .exponeCasilla = true,
    .campos = kCamposAmazonia,
    .llave = kLlaveRuc,
    .cargaCon = 0,
    .verificaciones = kVerificacionesAmazonia,
    .lista = {},
    .ayuda = 1045,
};

// ---- the foreign tax of box 123, per country ----

constexpr In kInversion = Inside(ctl::fra001);
// The country frame nests inside the investment frame, so its coordinates are relative to that
// frame.
constexpr In kPais = Inside(ctl::Frame2);

constexpr Node kArbolFuenteExt[] = {
    Fixed(Kind::Frame, kForm, ctl::fra001, -1, "Detalle de la Inversión en el Extranjero").At(120, 120, 5955, 2115),
    Fixed(Kind::Frame, kInversion, ctl::Frame2, -1, "País").At(120, 240, 5655, 1095),
    Rotulo(kPais, "Código :", 200, 240, 1200),
    List(kPais, ctl::cboPais).At(195, 480, 5340, 315).TabIndex(0),
    Rotulo(kInversion, "Monto del Impuesto :", 150, 1500, 1800),
    Caja(kInversion, ctl::TxtMtoImpuesto, 12, 2040, 1500, 1815, 1, Align::Right),
    Boton(0, "&Aceptar", 3300, 2400, 2),
    Boton(1, "&Salir", 4740, 2400, 3),
};

// The country combo comes first, as the key's field 0. The tax amount is stored digits-only.
constexpr shell::Campo kCamposFuenteExt[] = {
    Lista(ctl::cboPais),
    Digitos(ctl::TxtMtoImpuesto, "mto_impuesto", ComoSeGuarda::SoloDigitos),
};

// The country's code is the only key and is exposed as sCodPais.
constexpr CampoLlave kLlavePais[] = {{.campo = 0, .columna = "cod_pais", .miembro = "sCodPais", .compara = 4}};

// A country left unselected is reported before the amount checks.
constexpr Verificacion kVerificacionesFuenteExt[] = {
    SiVacio(ctl::cboPais, "Seleccione el país "),
    SiVacio(ctl::TxtMtoImpuesto, "Registre el monto del impuesto."),
    Si(pregunta::Cero, ctl::TxtMtoImpuesto, "El monto del impuesto debe ser mayor a 0."),
};

// LlenaListas binds the `?` of `restriccion` to `excluido`, so that one code is dropped from group
// 976's list.
constexpr FichaIngreso kFichaFuenteExt{
    .nombre = "frmDetalleFuenteExt",
    .ventana = VentanaCasilla("Registro Inversiones en el Extranjero", 1350, 2040, 6240, 2880),
    .arbol = kArbolFuenteExt,
    .diseno = {.tabla = "TMPF917RTAFTEEXT", .duplicado = kYaRegistrado},
    .casilla = "123",
    .exponeCasilla = false,
    .campos = kCamposFuenteExt,
    .llave = kLlavePais,
    .cargaCon = 0,
    .verificaciones = kVerificacionesFuenteExt,
    // The declarant's own country is never abroad.
    .lista = {.campo = ctl::cboPais, .grupo = "976", .restriccion = " and argumento <> ? ", .excluido = "9589", .largo = 45},
    .ayuda = 1032,
};

// ---- the credits of boxes 136 and 125, per legal norm ----

constexpr In kNorma = Inside(ctl::Frame1);

// The tab order runs type, number, year, article, amount, accept, exit.
constexpr Node kArbolCredito[] = {
    Fixed(Kind::Frame, kForm, ctl::Frame1, -1, "Norma").At(180, 180, 3795, 3135),
    Rotulo(kNorma, "Tipo  :", 240, 420, 720),
    List(kNorma, ctl::cboNorma).At(1020, 360, 2040, 315).TabIndex(0),
    Rotulo(kNorma, "Número :", 240, 900, 720),
    Caja(kNorma, ctl::txtNumero, 15, 1020, 900, 1995, 1),
    Rotulo(kNorma, "Año :", 300, 1440, 660),
    Caja(kNorma, ctl::txtAnno, 4, 1020, 1380, 855, 2),
    Rotulo(kNorma, "Artículo :", 300, 1920, 700),
    Caja(kNorma, ctl::txtArt, 5, 1020, 1920, 975, 3),
    Rotulo(kNorma, "Monto :", 360, 2580, 640),
    Caja(kNorma, ctl::TxtMtoRetenido, 12, 1020, 2460, 2055, 4, Align::Right),
    Boton(0, "&Aceptar", 780, 3480, 5),
    Boton(1, "&Salir", 2220, 3480, 6),
};

// The number's own KeyPress drops the apostrophe before the name filter.
constexpr shell::Campo kCamposCredito[] = {
    Lista(ctl::cboNorma),
    Texto(ctl::txtNumero, Filtro::Ninguno),
    Digitos(ctl::txtAnno),
    Texto(ctl::txtArt, Filtro::Nombre),
    Digitos(ctl::TxtMtoRetenido, "mto_credito", ComoSeGuarda::SoloDigitos),
};

// A row is told apart by type, number, year and article together. Only the type is marked
// `numero`.
constexpr CampoLlave kLlaveNorma[] = {
    {.campo = 0, .columna = "tip_norma", .miembro = "sTipoNorma", .numero = true, .compara = 1},
    {.campo = 1, .columna = "num_norma", .miembro = "sNumNorma"},
    {.campo = 2, .columna = "anho_norma", .miembro = "sAnhoNorma"},
    {.campo = 3, .columna = "art_norma", .miembro = "sArticNorma"},
};

// The year is checked for emptiness before its range, so AnnoFuera never sees a blank.
constexpr Verificacion kVerificacionesCredito[] = {
    SiVacio(ctl::cboNorma, "Seleccione el tipo de norma "),
    SiVacio(ctl::txtNumero, "Registre el número de la norma."),
    SiVacio(ctl::txtAnno, "Registre el año de la norma."),
    Si(pregunta::AnnoFuera, ctl::txtAnno, "Registre correctamente el año de la norma."),
    SiVacio(ctl::txtArt, "Registre el artículo la norma."),
    SiVacio(ctl::TxtMtoRetenido, "Registre el monto del crédito."),
    Si(pregunta::Cero, ctl::TxtMtoRetenido, "El monto del crédito debe ser mayor a 0."),
};

// The caption given here holds unless Prepara finds box 136 or 125 in sCasilla.
constexpr FichaIngreso kFichaCredito{
    .nombre = "frmDetalleCredReinversIng",
    .ventana = VentanaCasilla("Ingreso de Detalle de Créditos por Reinversiones", 1995, 2040, 4230, 4110),
    .arbol = kArbolCredito,
    .diseno = {.tabla = "TMPF917CREDITOS", .duplicado = kYaRegistrado},
    .casilla = nullptr,
    .exponeCasilla = true,
    .campos = kCamposCredito,
    .llave = kLlaveNorma,
    .cargaCon = 1,
    .verificaciones = kVerificacionesCredito,
    .lista = {.campo = ctl::cboNorma, .grupo = "833", .largo = 25},
    .ayuda = 1032,
};

// The credits entry's caption by the box it serves; another box keeps the design's.
struct TituloCredito {
  // The value compared with sCasilla.
  const char* casilla;
  // The caption set for that box.
  const char* titulo;
};
// If no entry matches, SetCaption is not called.
constexpr TituloCredito kTitulosCredito[] = {
    {"136", "Detalle Crédito por Reinversiones"},
    {"125", "Detalle Otros Créditos sin Derecho a Devolución"},
};

// The key that txtNumero_KeyPress swallows.
constexpr int kApostrofo = '\'';

}  // namespace

// Key members are exposed in key order, each bound to `abiertos_[i]`; for the credits window these
// are sTipoNorma through sArticNorma. sCasilla is exposed only when the description asks. Every
// field change reaches Marca.
IngresoCasilla::IngresoCasilla(shell::Context& ctx, const FichaIngreso& ficha)
    : RegistroCampos(ctx, ficha.nombre, ficha.diseno, ficha.ventana, ficha.arbol, {ficha.campos, ficha.llave}),
      ficha_(ficha) {
  for (std::size_t i = 0; i < ficha_.llave.size(); ++i) Expose(ficha_.llave[i].miembro, abiertos_[i]);
  if (ficha_.exponeCasilla) Expose("sCasilla", sCasilla);
  shell::EnlazaCampos(ctx_, *this, ficha_.campos, [this] { Marca(); });
}

// ---- the frame's slots ----

// The box comes first in the key.
shell::IngresoDetalle::Columnas IngresoCasilla::ConCasilla(Columnas llave) const {
  // For example, the key {cod_pais} becomes {casilla, cod_pais}.
  llave.insert(llave.begin(), {"casilla", Casilla()});
  return llave;
}

// The company and Amazon windows name no list and return here. Only the foreign-tax window sends a
// parameter, its excluded code.
void IngresoCasilla::LlenaListas() {
  const ListaParam& l = ficha_.lista;
  if (!l.campo) return;
  db::Params valores;
  if (l.excluido) valores.emplace_back(l.excluido);
  mfg::CargaComboParam(ctx_, Get<forms::ComboBox>(l.campo), l.grupo, l.restriccion, l.largo, 1, true, false, 2,
                       valores);
}

// Focus goes to the field of the first key entry: TxtNumDoc, cboPais or cboNorma.
forms::Control& IngresoCasilla::PrimerCampo() { return Control(ficha_.campos[ficha_.llave.front().campo].nombre); }

frmDetEmpresasReorg::frmDetEmpresasReorg(shell::Context& ctx) : IngresoCasilla(ctx, kFichaEmpresa) {}
frmDetInverAmazoniaIng::frmDetInverAmazoniaIng(shell::Context& ctx) : IngresoCasilla(ctx, kFichaAmazonia) {}
frmDetalleFuenteExt::frmDetalleFuenteExt(shell::Context& ctx) : IngresoCasilla(ctx, kFichaFuenteExt) {}

// Only this window adds a handler beyond those wired in IngresoCasilla.
frmDetalleCredReinversIng::frmDetalleCredReinversIng(shell::Context& ctx) : IngresoCasilla(ctx, kFichaCredito) {
  forms::Bind(*this, Manejadores());
}

// The table is static, so the returned span outlives every call.
std::span<const forms::On<frmDetalleCredReinversIng>> frmDetalleCredReinversIng::Manejadores() {
  static const forms::On<frmDetalleCredReinversIng> kManejadores[] = {
      {ctl::txtNumero, forms::Event::KeyPress, &frmDetalleCredReinversIng::txtNumero_KeyPress},
  };
  return kManejadores;
}

// With two entries, at most one can match a given sCasilla.
void frmDetalleCredReinversIng::Prepara() {
  for (const auto& t : kTitulosCredito)
    if (sCasilla == t.casilla) SetCaption(t.titulo);
}

// Return sends a TAB and is then filtered like any other key. Marca runs on every key, even one
// that is then swallowed. An apostrophe becomes 0 and never reaches the name filter.
void frmDetalleCredReinversIng::txtNumero_KeyPress(int& keyAscii) {
  if (keyAscii == forms::keys::Return) mfg::EnviaTecla(*this, "TAB");
  Marca();
  keyAscii = keyAscii == kApostrofo ? 0 : family::Filtra(*ctx_.oUtil, Filtro::Nombre, keyAscii);
}

}  // namespace zev::registers
