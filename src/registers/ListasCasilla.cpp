/*
 * Builds the five box lists from data: one shared geometry produces each window's control tree,
 * and each FichaLista pairs that tree with its grid columns, working table, entry dialog, box and
 * help topic. ListaCasilla reads the FichaLista at run time. FiltroPropio narrows the working
 * table to the box's rows. DatosIngreso and ValorIngreso hand the current row's key and the box to
 * the entry dialog. Prepara turns a coded grid column into names. The credits list serves two
 * boxes, so its box comes from the exposed sCasilla, which its own Prepara reads to pick captions
 * before the base Prepara runs.
 */
#include "registers/ListasCasilla.h"

#include <array>

#include "platform/family/Montos.h"
#include "platform/forms/Design.h"
#include "registers/NombresControles.h"
#include "registers/VentanaCasilla.h"
#include "shell/CodeTables.h"

namespace zev::registers {

namespace {

using namespace forms::design;

struct Caja {
  int x, y, ancho, alto;
};

// Where a list's controls stand: the frame holds the grid, the total and its caption; the four
// buttons stand side by side below it.
struct Geometria {
  const char* marco;
  const char* tituloMarco;
  Caja cajaMarco;
  Caja grilla;
  const char* rotulo;
  const char* tituloTotal;
  Caja cajaRotulo;
  Align alineaRotulo;
  const char* total;
  bool totalEtiqueta;  // a bordered label rather than a disabled text box
  Caja cajaTotal;
  int botonesY, botonX, paso, botonAncho;
};

constexpr Node En(Node n, const Caja& c) { return n.At(c.x, c.y, c.ancho, c.alto); }

constexpr Node Total(const Geometria& g) {
  const In marco = Inside(g.marco);
  // Only the credits list sets totalEtiqueta, so its total is the bordered label lblTotal; the
  // other three show theirs in a disabled, right-aligned text box painted in the button face
  // colour.
  if (g.totalEtiqueta) return En(Fixed(Kind::Label, marco, g.total).Aligned(Align::Right).Bordered(), g.cajaTotal);
  return En(Fixed(Kind::TextBox, marco, g.total).Aligned(Align::Right).Disabled().Colour(ButtonFace), g.cajaTotal);
}

constexpr Node Boton(const Geometria& g, int index, const char* titulo) {
  // Each button is one element of the cmdAccion control array, indexed by its ListaDetalle
  // constant, and its x steps by paso from botonX. For box 278, index 2 stands at 2220 + 2 × 1320
  // = 4860, leaving 1320 − 1220 = 100 between neighbours. Tab order starts at 1 because the grid
  // takes tab index 0.
  return Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, index, titulo)
      .At(g.botonX + index * g.paso, g.botonesY, g.botonAncho, 375)
      .TabIndex(index + 1);
}

constexpr std::array<Node, 9> Arbol(const Geometria& g) {
  const In marco = Inside(g.marco);
  return {
      En(Fixed(Kind::Frame, kForm, g.marco, -1, g.tituloMarco), g.cajaMarco),
      Data(kForm, ctl::dtaDatos),
      En(Fixed(Kind::Grid, marco, ctl::grdDetalleCasilla), g.grilla).TabIndex(0),
      En(Fixed(Kind::Label, marco, g.rotulo, -1, g.tituloTotal).Aligned(g.alineaRotulo), g.cajaRotulo),
      Total(g),
      Boton(g, shell::ListaDetalle::kNuevo, "&Nuevo"),
      Boton(g, shell::ListaDetalle::kModificar, "&Modificar"),
      Boton(g, shell::ListaDetalle::kEliminar, "&Eliminar"),
      Boton(g, shell::ListaDetalle::kSalir, "&Salir"),
  };
}

// The declaration's key, hidden before the columns shown.
constexpr ColumnSpec kOcultas[] = {
    {"Tip_doc_d", nullptr, nullptr, {}, nullptr, 0, Align::Left, false},
    {"Doc_id_d", nullptr, nullptr, {}, nullptr, 0, Align::Left, false},
    {"Periodo", nullptr, nullptr, {}, nullptr, 0, Align::Left, false},
    {"Formulario", nullptr, nullptr, {}, nullptr, 0, Align::Left, false},
    {"Casilla", nullptr, nullptr, {}, nullptr, 0, Align::Left, false},
};

constexpr const char* kGrilla = ctl::grdDetalleCasilla;
// The null first element is what DatosIngreso turns into an empty string, so the entry of boxes
// 278 and 150 receives "" and then the row's nro_ruc.
constexpr const char* kFilaRuc[] = {"nro_ruc"};
constexpr const char* kElementosRuc[] = {nullptr, "nro_ruc"};

// ---- box 278: the reorganised companies, counted ----

constexpr auto kArbol278 = Arbol({ctl::Frame1, "Empresas Registradas", {180, 180, 7275, 3915}, {240, 360, 6735, 2835},
                                  ctl::lblDesTot, "Total de Empresas Registradas :", {3180, 3360, 2295, 270}, Align::Right,
                                  ctl::TxtTotalEmpresas, false, {5640, 3300, 1335, 345}, 4260, 2220, 1320, 1220});
constexpr ColumnSpec kColumnas278[] = {
    {"Número de RUC", "nro_ruc", nullptr, {}, nullptr, 1500},
    {"Razón Social", "des_razon", nullptr, {}, nullptr, 4900},
};
constexpr GridSpec kGrillas278[] = {{kGrilla, ctl::dtaDatos, kOcultas, kColumnas278}};

constexpr FichaLista kFicha278{
    .nombre = "frmListaDetEmpReorg",
    .ventana = VentanaCasilla("Detalle de Reorganización de Empresas", 1155, 1200, 7665, 4770),
    .arbol = kArbol278,
    .grillas = kGrillas278,
    .diseno = {.tabla = "TMPF917DETVAR",
               .fila = kFilaRuc,
               .claveIngreso = "frmDetEmpresasReorg",
               .campoTotal = ctl::TxtTotalEmpresas,
               .reposiciona = false},
    .casilla = "278",
    .elementosNuevos = 3,
    .elementos = kElementosRuc,
    .valorEsCasilla = false,
    .codigo = {},
    .ayuda = 1043,
};

// ---- box 150: the investments in the Amazon region ----

constexpr auto kArbol150 = Arbol({ctl::Frame1, "Registro Detalle Inversión en la Amazonía", {60, 120, 7695, 3915},
                                  {180, 360, 7335, 2835}, ctl::lblDesTot, "Total Monto Invertido :",
                                  {3420, 3360, 1995, 270}, Align::Right, ctl::TxtTotalEmpresas, false,
                                  {5700, 3300, 1815, 345}, 4200, 2520, 1320, 1220});
constexpr ColumnSpec kColumnas150[] = {
    {"Número de RUC", "nro_ruc", nullptr, {}, nullptr, 1500},
    {"Razón Social", "des_razon", nullptr, {}, nullptr, 3900},
    {"Monto Invertido", "monto", nullptr, {}, nullptr, 1560, Align::Right},
};
constexpr GridSpec kGrillas150[] = {{kGrilla, ctl::dtaDatos, kOcultas, kColumnas150}};

constexpr FichaLista kFicha150{
    .nombre = "frmListDetInverAmazonia",
    .ventana = VentanaCasilla("Detalle Casilla 150 - Inversión en la Amazonía", 1125, 1395, 7875, 4755),
    .arbol = kArbol150,
    .grillas = kGrillas150,
    .diseno = {.tabla = "TMPF917DETVAR",
               .fila = kFilaRuc,
               .claveIngreso = "frmDetInverAmazoniaIng",
               .suma = "sum(val(monto))",
               .campoTotal = ctl::TxtTotalEmpresas,
               .mascaraEntrega = family::kParentesis},
    .casilla = "150",
    .elementosNuevos = 2,
    .elementos = kElementosRuc,
    .valorEsCasilla = false,
    .codigo = {},
    .ayuda = 1045,
};

// ---- box 123: the tax paid abroad, per country ----

constexpr auto kArbol123 = Arbol({ctl::Frame1, "Registro Detalle Fuente Extranjera", {120, 120, 6915, 3675},
                                  {180, 300, 6495, 2775}, ctl::lblDesTot, "Total Monto del Impuesto :",
                                  {2640, 3240, 2295, 270}, Align::Right, ctl::TxtTotalEmpresas, false,
                                  {5100, 3180, 1575, 345}, 3960, 1740, 1320, 1220});
constexpr ColumnSpec kColumnas123[] = {
    {"Nombre del País", "cod_pais", nullptr, {}, nullptr, 4200},
    {"Monto del Impuesto", "mto_impuesto", nullptr, {}, nullptr, 1900, Align::Right},
};
constexpr GridSpec kGrillas123[] = {{kGrilla, ctl::dtaDatos, kOcultas, kColumnas123}};
constexpr const char* kFilaPais[] = {"cod_pais"};
constexpr const char* kElementosPais[] = {nullptr, "cod_pais"};

// Column 5 is the first column after the five hidden key columns of kOcultas, that is cod_pais, so
// the grid shows each stored country code by its name from PARAM group 976, with largo 45 passed
// to the loader.
constexpr FichaLista kFicha123{
    .nombre = "frmLstDetFuenteExt",
    .ventana = VentanaCasilla("Detalle Casilla 123 - Crédito por Impuesto a la Renta de Fuente Extranjera", 0, 0, 7215,
                       4425),
    .arbol = kArbol123,
    .grillas = kGrillas123,
    .diseno = {.tabla = "TMPF917RTAFTEEXT",
               .fila = kFilaPais,
               .claveIngreso = "frmDetalleFuenteExt",
               .suma = "sum(val(mto_impuesto))",
               .campoTotal = ctl::TxtTotalEmpresas,
               .mascaraEntrega = family::kParentesis},
    .casilla = "123",
    .elementosNuevos = 2,
    .elementos = kElementosPais,
    .valorEsCasilla = false,
    .codigo = {.columna = 5, .grupo = "976", .largo = 45},
    .ayuda = 1032,
};

// ---- boxes 136 and 125: the credits per legal norm ----

constexpr auto kArbol136 = Arbol({ctl::fraGrid, "Detalle de Crédito por Reinversiones", {60, 180, 7635, 3435},
                                  {240, 480, 7215, 2295}, ctl::Label12, "Total Monto Crédito :", {3960, 2940, 1575, 255},
                                  Align::Left, ctl::lblTotal, true, {5640, 2940, 1815, 345}, 3780, 2040, 1440, 1305});
constexpr ColumnSpec kColumnas136[] = {
    {"Tipo de norma", "tip_norma", nullptr, {}, nullptr, 2100},
    {"Número", "num_norma", nullptr, {}, nullptr, 1500},
    {"Año", "anho_norma", nullptr, {}, nullptr, 700},
    {"Artículo", "art_norma", nullptr, {}, nullptr, 900},
    {"Monto", "mto_credito", "#,###,###,##0", {}, nullptr, 1600, Align::Right},
};
constexpr GridSpec kGrillas136[] = {{kGrilla, ctl::dtaDatos, kColumnas136}};
constexpr const char* kFilaNorma[] = {"tip_norma", "num_norma", "anho_norma", "art_norma"};

// casilla is null, so the box is the list's sCasilla, both in the filter and, because
// valorEsCasilla is set, in the value handed to the entry. The entry receives the same four norm
// columns the design's fila names.
constexpr FichaLista kFicha136{
    .nombre = "frmLstDetalleCredReinvers",
    .ventana = VentanaCasilla("Detalle de la casilla 136 - Crédito por Reinversiones", 1125, 1395, 7845, 4320),
    .arbol = kArbol136,
    .grillas = kGrillas136,
    .diseno = {.tabla = "TMPF917CREDITOS",
               .fila = kFilaNorma,
               .claveIngreso = "frmDetalleCredReinversIng",
               .suma = "sum(val(mto_credito))",
               .campoTotal = ctl::lblTotal,
               .dobleClic = false,
               .mascaraEntrega = family::kParentesis},
    .casilla = nullptr,
    .elementosNuevos = 4,
    .elementos = kFilaNorma,
    .valorEsCasilla = true,
    .codigo = {.columna = 0, .grupo = "833", .largo = 25},
    .ayuda = 1032,
};

// The captions of the credits list by the box it serves; another box keeps the design's.
struct TitulosCredito {
  const char* casilla;
  const char* ventana;
  const char* marco;
};
constexpr TitulosCredito kTitulosCredito[] = {
    {"136", "Detalle de la casilla 136 - Crédito por Reinversiones", "Detalle de Créditos por Reinversiones"},
    {"125", "Detalle de la casilla 125 - Otros créditos sin derecho a devolución",
     "Detalle de Créditos sin Derecho a Devolución"},
};

}  // namespace

// Only a reference to the ficha is kept, so it must outlive the list; every ficha here is a
// namespace-scope constexpr object.
ListaCasilla::ListaCasilla(shell::Context& ctx, const FichaLista& ficha)
    : ListaDetalle(ctx, ficha.nombre, ficha.diseno, ficha.ventana, ficha.arbol, ficha.grillas), ficha_(ficha) {}

void ListaCasilla::Prepara() {
  // Boxes 278 and 150 keep the default codigo, whose columna is -1, so they have no coded column
  // and stop here.
  if (ficha_.codigo.columna < 0) return;
  auto& grilla = Get<forms::Grid>(kGrilla);
  // The edit column's value items are replaced by the PARAM group's entries, and ColumnsChanged is
  // called only after they are set.
  grilla.EditColumn(ficha_.codigo.columna).valueItems = shell::ModFuncionesGenerales::CargaValoresParam(
      ctx_, ficha_.codigo.grupo, 1, static_cast<std::int16_t>(ficha_.codigo.largo), true);
  grilla.ColumnsChanged();
}

// The bound value is Casilla(), so boxes 136 and 125 share TMPF917CREDITOS yet each list sees only
// its own rows; the leading AND appends this to the base filter.
shell::Sql ListaCasilla::FiltroPropio() const { return {" AND casilla=?", {Casilla()}}; }

// The stored key of the current row, never what the grid shows for it.
std::vector<std::string> ListaCasilla::DatosIngreso(const db::Row* fila) const {
  // No row means a new entry, which gets elementosNuevos empty strings: three for box 278, four
  // for the credits list.
  if (!fila) return std::vector<std::string>(ficha_.elementosNuevos);
  std::vector<std::string> datos;
  // One value per element, in order, read from the stored column rather than from the grid's
  // display. For box 123, a row yields two values: an empty string, then its cod_pais code.
  for (const char* columna : ficha_.elementos) datos.push_back(columna ? (*fila)[columna].Text() : std::string());
  return datos;
}

// Only the credits list sets valorEsCasilla, so only it passes its box (136 or 125) as the entry's
// value; the others pass an empty string.
std::string ListaCasilla::ValorIngreso() const { return ficha_.valorEsCasilla ? Casilla() : std::string(); }

frmListaDetEmpReorg::frmListaDetEmpReorg(shell::Context& ctx) : ListaCasilla(ctx, kFicha278) {}
frmListDetInverAmazonia::frmListDetInverAmazonia(shell::Context& ctx) : ListaCasilla(ctx, kFicha150) {}
frmLstDetFuenteExt::frmLstDetFuenteExt(shell::Context& ctx) : ListaCasilla(ctx, kFicha123) {}

frmLstDetalleCredReinvers::frmLstDetalleCredReinvers(shell::Context& ctx) : ListaCasilla(ctx, kFicha136) {
  // Exposing sCasilla by name lets the opener choose the box; it must be set before Prepara runs
  // for the captions and the filter to follow it.
  Expose("sCasilla", sCasilla);
}

void frmLstDetalleCredReinvers::Prepara() {
  for (const auto& t : kTitulosCredito) {
    // A box other than 136 or 125 matches no entry and keeps the design's captions.
    if (sCasilla != t.casilla) continue;
    SetCaption(t.ventana);
    Get<forms::Frame>(ctl::fraGrid).SetCaption(t.marco);
  }
  // The base Prepara runs for every box, loading group 833 into grid column 0.
  ListaCasilla::Prepara();
}

}  // namespace zev::registers
