/*
 * Builds and drives the fixed-asset movement grid from a `DisenoGrilla`. Construye lays the window
 * out as a node tree, Enlaza wires each column's cells by their kind, and Carga fills them from
 * the stored rows of the key and the design's box. A change in a summed cell recomputes its row's
 * charge total and closing balance, and a change of a closing balance re-sums the box total. The
 * scroll bar pans the cells' frame between two positions behind the fixed row labels. Aceptar
 * writes the closing balances into the range's boxes, then deletes and rewrites the nine movement
 * rows.
 */
#include "assistants/GrillaMovimiento.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assistants/Arbol.h"
#include "assistants/CeldaMonto.h"
#include "assistants/NombresControles.h"
#include "engine/ColumnasDelCliente.h"
#include "platform/family/Montos.h"
#include "platform/forms/Design.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/Campos.h"
#include "shell/CheckCode.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::assistants {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;
using family::Monto;

constexpr int kAyuda = 1035;
constexpr const char* kSubtitulo = "Valor histórico al 31 de diciembre de 2005";
constexpr const char* kRotulos[kClases] = {"Terrenos",
                                           "Edificios y otras construcciones",
                                           "Maquinaria y equipo y otras unidades de explotación",
                                           "Unidades de transporte",
                                           "Muebles y enseres",
                                           "Equipos diversos",
                                           "Unidades de reemplazo",
                                           "Unidades por recibir",
                                           "Trabajos en curso"};

constexpr const char* kMostrado = "##,###,###,##0";
constexpr const char* kRetiroMostrado = "(#,###,###,##0)";
constexpr const char* kPorcentaje = "##0.#0";
constexpr std::int16_t kCuentaMovimiento = 7;

// The window and where its parts stand, in twips.
constexpr int kAncho = 9405, kAlto = 6465;
constexpr int kBordes = 90;  // the fixed dialog's two side borders: the inner width is the rest
constexpr int kArriba = 600;
constexpr int kNivel = 225;      // a header group's row
constexpr int kCabecera = 1155;  // the header rows over the first class
constexpr int kFila = 360, kAltoCelda = 345;
// The frames hold the header, the nine rows and the total's row below them: 1155 + 9 × 360 + 435 =
// 4830 twips.
constexpr int kAltoMarco = kCabecera + kClases * kFila + 435;
constexpr int kAnchoClases = 2120;
// The pan: the bar's two resting values, and where the cells start at rest (a share of the
// inner width, right of the row labels).
constexpr int kPaso = 45;
constexpr int kReposo = -23;


// The bar's value doubles as a percentage of the inner width of 9315 twips. At 0 the rest share of
// -23 gives -lround(-2142.45) = 2142, so the cells start right of the labels; at 45 the left is
// -lround(4191.75) = -4192.
int PosicionCeldas(int v) {
  const double p = v == 0 ? kReposo : v;
  return static_cast<int>(-std::lround((kAncho - kBordes) * p / 100.0));
}

// These columns are filled by the sums, never typed: they are built read-only and bound without a
// CeldaMonto format.
bool Calculada(TipoColumna t) { return t == TipoColumna::TotalCargos || t == TipoColumna::Cierre; }

// The padded text passes through arbol.Guarda, and the node gets Guarda's pointer rather than the
// temporary string's.
const char* ConBlancos(Arbol& arbol, int blancos, const char* texto) {
  return arbol.Guarda(std::string(static_cast<std::size_t>(blancos), ' ') + texto);
}

// What a cell stores: Null for a blank, a retirement always negative.
db::Value Guardado(const ColumnaGrilla& c, const std::string& texto) {
  if (rt::Trim(texto).empty()) return {};
  if (c.tipo != TipoColumna::Retiro) return rt::Format(texto, c.guardado);
  // A retirement typed as "1,500" or "-1,500" is stored as -1500 in the column's storage format.
  return rt::Format(-rt::Abs(Monto(texto)), c.guardado);
}

}  // namespace

GrillaMovimiento::GrillaMovimiento(shell::Context& ctx, const DisenoGrilla& diseno)
    : Asistente(ctx, diseno.nombre, kAyuda), d_(diseno) {
  // Enlaza finds the cells through Array and Get, so the controls must be built first.
  Construye();
  Enlaza();
}

forms::TextBox& GrillaMovimiento::Celda(std::size_t columna, int clase) const {
  // The class is the control array index, 1 to 9.
  return Get<forms::TextBox>(d_.columnas[columna].control, clase);
}

std::size_t GrillaMovimiento::Columna(TipoColumna tipo) const {
  for (std::size_t k = 0; k < d_.columnas.size(); ++k)
    if (d_.columnas[k].tipo == tipo) return k;
  // The column count stands for "no such column"; callers that may meet it must test for it, as
  // CalcularTotCarPer does.
  return d_.columnas.size();
}

int GrillaMovimiento::CasillaDe(int clase) const {
  // The last segment whose first class is at or below `clase` wins. With segments {1, 100} and {5,
  // 200}, class 3 gives 103 and class 7 gives 207; a class before every segment keeps base 0.
  int base = 0;
  for (const auto& tramo : d_.tramos)
    if (clase >= tramo.primeraClase) base = tramo.base;
  return base + clase;
}

// ---- the window ----

void GrillaMovimiento::Construye() {
  Arbol arbol;
  const forms::FontSpec negrita{"MS Sans Serif", 8.25, true};
  arbol.Agrega(Text(kForm, ctl::Label2, -1, d_.titulo).At(60, 60, kAncho - 210, 255).Face(negrita).Aligned(Align::Center));
  arbol.Agrega(Text(kForm, ctl::Label3, -1, kSubtitulo).At(60, 300, kAncho - 210, 255).Face(negrita)
                   .Aligned(Align::Center));
  // The cells' frame first: the row labels' frame stands over it while it pans.
  arbol.Agrega(Frame(kForm, ctl::Frame2, -1).At(PosicionCeldas(0), kArriba, d_.anchoCeldas, kAltoMarco).Borderless());
  arbol.Agrega(Frame(kForm, ctl::Frame1, -1).At(60, kArriba, kAnchoClases, kAltoMarco).Borderless().NoTabStop());
  AgregaClases(arbol);
  // Cells take tab stops from 0 on, so the bar and the two buttons follow the last cell.
  const int orden = AgregaCeldas(arbol);
  const int yBarra = kArriba + kAltoMarco + 60;
  arbol.Agrega(Fixed(Kind::ScrollBar, kForm, ctl::HScroll1).At(60, yBarra + 60, kAncho - 3150, 255).TabIndex(orden));
  arbol.Agrega(Button(kForm, ctl::CmdGrabar, "&Aceptar").At(kAncho - 2970, yBarra, 1305, 375).TabIndex(orden + 1));
  arbol.Agrega(Button(kForm, ctl::cmdCerrar, "&Cancelar").At(kAncho - 1590, yBarra, 1305, 375).TabIndex(orden + 2));
  // The bar is configured only after Build, once it exists.
  forms::Build(*this, forms::FixedDialog(" ", kAncho, kAlto), arbol.Nodos());
  auto& barra = Get<forms::ScrollBar>(ctl::HScroll1);
  // A range of 0 to 45 with both steps at 45 leaves the bar only its two resting values.
  barra.SetRange(0, kPaso);
  barra.SmallChange = kPaso;
  barra.LargeChange = kPaso;
}

// The row labels under their header, and the label the load hides.
void GrillaMovimiento::AgregaClases(Arbol& arbol) const {
  constexpr In kEn = Inside(ctl::Frame1);
  arbol.Agrega(Text(kEn, ctl::Label4, -1, ConBlancos(arbol, d_.blancosClases, d_.cabeceraClases))
                   .At(0, 0, kAnchoClases, kCabecera).Bordered().Aligned(Align::Center));
  for (int i = 1; i <= kClases; ++i)
    arbol.Agrega(Text(kEn, ctl::lblClase, i, kRotulos[i - 1])
                     .At(0, kCabecera + (i - 1) * kFila, kAnchoClases, kAltoCelda).Bordered()
                     .Face({"MS Sans Serif", 6.75}));
  // Index 1 of Label1 sits under the labels; index 0 is the total's label inside the cells' frame.
  arbol.Agrega(Text(kEn, ctl::Label1, 1, d_.rotuloOculto).At(0, kCabecera + kClases * kFila + 90, kAnchoClases, 255));
}

// The headers, the cells and the box total; the tab stops walk each half row by row, then the
// next half. Returns the first tab stop after them.
int GrillaMovimiento::AgregaCeldas(Arbol& arbol) const {
  constexpr In kEn = Inside(ctl::Frame2);
  std::vector<int> x(d_.columnas.size() + 1, 0);
  // x[k] is column k's left edge and the last entry is the full width: widths 1000 and 1200 give
  // {0, 1000, 2200}.
  for (std::size_t k = 0; k < d_.columnas.size(); ++k) x[k + 1] = x[k] + d_.columnas[k].ancho;
  const auto fila = [](int i) { return kCabecera + (i - 1) * kFila; };
  for (std::size_t g = 0; g < d_.grupos.size(); ++g) {
    const auto& grupo = d_.grupos[g];
    const int desde = x[static_cast<std::size_t>(grupo.desde)];
    // A group spans from its first column's left edge to the right edge of its last, x[hasta + 1].
    arbol.Agrega(Text(kEn, ctl::lblGrupo, static_cast<int>(g), grupo.texto)
                     .At(desde, grupo.nivel * kNivel, x[static_cast<std::size_t>(grupo.hasta) + 1] - desde, kNivel)
                     .Bordered().Aligned(Align::Center));
  }
  int orden = 0;
  // Halves 0, 1 and 2 in turn, each walked class by class across only its own columns; a column of
  // any other half is skipped here.
  for (int mitad = 0; mitad <= 2; ++mitad)
    for (int i = 1; i <= kClases; ++i)
      for (std::size_t k = 0; k < d_.columnas.size(); ++k) {
        const ColumnaGrilla& c = d_.columnas[k];
        if (c.mitad != mitad) continue;
        Node celda = forms::tree::Field(kEn, c.control, c.largoEnFoco, Align::Right, 0)
                         .Member(i).At(x[k], fila(i), c.ancho, kAltoCelda).TabIndex(orden++);
        // The computed columns keep their tab stop but take no typing.
        if (Calculada(c.tipo)) celda = celda.ReadOnly().Colour(ButtonFace);
        arbol.Agrega(celda);
      }
  for (std::size_t k = 0; k < d_.columnas.size(); ++k) {
    const ColumnaGrilla& c = d_.columnas[k];
    // A column's header starts below every group over it and reaches down to the first row.
    const int arriba = Nivel(k) * kNivel;
    arbol.Agrega(Text(kEn, ctl::lblColumna, static_cast<int>(k), ConBlancos(arbol, c.blancos, c.cabecera))
                     .At(x[k], arriba, c.ancho, kCabecera - arriba).Bordered().Aligned(Align::Center));
    // Columns of half -1 got no cells in the tab loop, so they are built here.
    if (c.mitad >= 0) continue;
    // A column outside the tab order takes no focus at all.
    for (int i = 1; i <= kClases; ++i)
      arbol.Agrega(forms::tree::Field(kEn, c.control, 0, Align::Right, 0).Member(i)
                       .At(x[k], fila(i), c.ancho, kAltoCelda).Disabled().Colour(ButtonFace).NoTabStop());
  }
  // The design must have a closing column: its width is read through d_.columnas[cierre].
  const std::size_t cierre = Columna(TipoColumna::Cierre);
  const int yTotal = fila(kClases + 1) + 60;
  // The label ends 60 twips left of the closing column and is shown only while panned.
  arbol.Agrega(Text(kEn, ctl::Label1, 0, d_.rotuloTotal).At(x[cierre] - 1575, yTotal + 30, 1515, 255)
                   .Aligned(Align::Right).Hidden());
  arbol.Agrega(forms::tree::Field(kEn, ctl::TxtTotalCas, 0, Align::Right, 0)
                   .At(x[cierre], yTotal, d_.columnas[cierre].ancho, 315).Disabled().Colour(ButtonFace).NoTabStop());
  // The count of cells that took a tab stop.
  return orden;
}

// How many header groups stand over column `k`.
int GrillaMovimiento::Nivel(std::size_t k) const {
  int n = 0;
  // Each group whose span covers k adds one.
  for (const auto& g : d_.grupos) n += static_cast<int>(k) >= g.desde && static_cast<int>(k) <= g.hasta;
  return n;
}

void GrillaMovimiento::Enlaza() {
  for (std::size_t k = 0; k < d_.columnas.size(); ++k) {
    const ColumnaGrilla& c = d_.columnas[k];
    for (const auto& [i, celda] : Array<forms::TextBox>(c.control))
      celda->On(forms::Event::Change, [this, k](forms::EventArgs& a) { Celda_Change(k, a.index); });
    if (c.tipo == TipoColumna::Cierre) continue;
    // Percentages take the shell's field filter instead of the amount formats.
    if (c.tipo == TipoColumna::Porcentaje) {
      std::vector<shell::Campo> campos;
      for (int i = 1; i <= kClases; ++i) campos.push_back({c.control, i, shell::Filtro::Porcentaje, true, false, true});
      shell::EnlazaCampos(ctx_, *this, campos, nullptr);
      continue;
    }
    CeldaMonto celda(ctx_);
    celda.ConFormatos({c.enFoco, c.largoEnFoco}, {c.alSalir, c.largoAlSalir})
        .ConEnter([this, k](forms::TextBox& t) { Celda_Enter(k, t); });
    if (c.tipo == TipoColumna::Retiro) celda.ComoRetiro();
    // Only the charge total advances on a key.
    if (c.tipo == TipoColumna::TotalCargos) celda.AvanzaConTecla();
    celda.AdjuntaTodas(Array<forms::TextBox>(c.control));
  }
  // The scroll bar and buttons are bound after the cells.
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<GrillaMovimiento>> GrillaMovimiento::Manejadores() {
  static const forms::On<GrillaMovimiento> kManejadores[] = {
      {ctl::HScroll1, forms::Event::Change, &GrillaMovimiento::HScroll1_Change},
      {ctl::HScroll1, forms::Event::Scroll, &GrillaMovimiento::HScroll1_Change},
      {ctl::CmdGrabar, forms::Event::Click, &GrillaMovimiento::CmdGrabar_Click},
      {ctl::cmdCerrar, forms::Event::Click, &GrillaMovimiento::cmdCerrar_Click},
  };
  return kManejadores;
}

// ---- loading ----

void GrillaMovimiento::Carga() {
  Get<forms::Label>(ctl::Label3).SetCaption(kSubtitulo);
  // The label under the row labels is hidden on every load.
  Get<forms::Label>(ctl::Label1, 1).SetVisible(false);
  const auto clave = Clave();
  db::Params donde = clave.Valores();
  // The box is bound last, matching the trailing CASILLA=? after the key's condition.
  donde.emplace_back(std::string(d_.casilla));
  const auto filas =
      ctx_.dbDatos.Query("SELECT * FROM " + clave.Tabla(d_.tabla) + " WHERE " + clave.Condicion() + " AND CASILLA=?",
                         donde);
  for (const auto& fila : filas) {
    const int clase = static_cast<int>(rt::Val(fila["ClaseAct"].Text()));
    // A row whose class parses outside 1 to 9 is ignored.
    if (clase < 1 || clase > kClases) continue;
    for (std::size_t k = 0; k < d_.columnas.size(); ++k) {
      const ColumnaGrilla& c = d_.columnas[k];
      const std::string guardado = rt::Trim(fila[c.campo].Text());
      std::string texto;
      if (c.tipo == TipoColumna::Retiro)
        texto = guardado.empty() ? "" : rt::Format(rt::Abs(rt::Currency::FromVal(guardado)), kRetiroMostrado);
      else
        texto = rt::Format(guardado, c.tipo == TipoColumna::Porcentaje ? kPorcentaje : kMostrado);
      Celda(k, clase).SetText(texto);
    }
  }
}

void GrillaMovimiento::MuestraEnviada() {
  for (const auto& c : d_.columnas) {
    // The closing cells stay as built, read-only.
    if (c.tipo == TipoColumna::Cierre) continue;
    for (const auto& [i, celda] : Array<forms::TextBox>(c.control)) SoloLectura(*celda, false);
  }
  // A sent copy cannot be saved again.
  Get<forms::CommandButton>(ctl::CmdGrabar).SetVisible(false);
}

// ---- the sums ----

void GrillaMovimiento::Celda_Change(std::size_t columna, int clase) {
  switch (d_.columnas[columna].tipo) {
    case TipoColumna::Porcentaje:
      // Percentages feed no sum.
      return;
    case TipoColumna::Cierre:
      return TxtTotal_Change();
    case TipoColumna::Cargo:
    case TipoColumna::TotalCargos:
      // Charges change the charge total first, then fall through to the closing balance.
      CalcularTotCarPer(clase);
      break;
    default:
      break;
  }
  CalcularTotal(clase);
}

void GrillaMovimiento::CalcularTotal(int clase) {
  rt::Currency s;
  for (std::size_t k = 0; k < d_.columnas.size(); ++k) {
    const TipoColumna t = d_.columnas[k].tipo;
    // The charge total column is left out, since its charges are already counted one by one.
    if (t == TipoColumna::Suma || t == TipoColumna::Cargo) s += Monto(Celda(k, clase).Text());
    // With Suma 1000, Cargo 200 and Retiro (300), s = 900; with a retirement of 1500, s = -300.
    if (t == TipoColumna::Retiro) s -= rt::Abs(Monto(Celda(k, clase).Text()));
  }
  // A negative balance is shown as 0.
  Celda(Columna(TipoColumna::Cierre), clase).SetText(rt::Format(std::max(s, rt::Currency()), kMostrado));
}

void GrillaMovimiento::CalcularTotCarPer(int clase) {
  const std::size_t total = Columna(TipoColumna::TotalCargos);
  // A grid without a charge-total column has nothing to recompute.
  if (total == d_.columnas.size()) return;
  rt::Currency s;
  for (std::size_t k = 0; k < d_.columnas.size(); ++k)
    if (d_.columnas[k].tipo == TipoColumna::Cargo) s += Monto(Celda(k, clase).Text());
  Celda(total, clase).SetText(rt::Format(s, kMostrado));
}

void GrillaMovimiento::TxtTotal_Change() {
  rt::Currency t;
  for (const auto& [i, cierre] : Array<forms::TextBox>(d_.columnas[Columna(TipoColumna::Cierre)].control))
    t += Monto(cierre->Text());
  // The total too is floored at zero.
  t = std::max(t, rt::Currency());
  Get<forms::TextBox>(ctl::TxtTotalCas).SetText(rt::Format(t, kMostrado));
  // Otherwise dTotal changes only on Aceptar.
  if (d_.totalAlCambiar) dTotal = t;
}

rt::Currency GrillaMovimiento::TotalMostrado() const { return Monto(Get<forms::TextBox>(ctl::TxtTotalCas).Text()); }

// ---- moving about ----

void GrillaMovimiento::Celda_Enter(std::size_t columna, forms::TextBox& celda) {
  auto& barra = Get<forms::ScrollBar>(ctl::HScroll1);
  const int clase = celda.Index();
  switch (d_.columnas[columna].enter) {
    case AlEnter::Derecha:
      barra.SetValue(kPaso);
      // Derecha assumes a column follows in the design.
      Celda(columna + 1, clase).SetFocus();
      return;
    case AlEnter::Siguiente:
      if (clase < kClases) {
        barra.SetValue(0);
        Celda(0, clase + 1).SetFocus();
        return;
      }
      barra.SetValue(0);
      // On the last class the grid pans back and falls through to TAB.
      break;
    case AlEnter::Tab:
      break;
  }
  mfg::EnviaTecla(*this, "TAB");
}

void GrillaMovimiento::HScroll1_Change() {
  const int v = Get<forms::ScrollBar>(ctl::HScroll1).Value();
  // The total's label shows only while panned, when the closing column is in view.
  Get<forms::Label>(ctl::Label1, 0).SetVisible(v != 0);
  Get<forms::Frame>(ctl::Frame2).SetLeft(PosicionCeldas(v));
}

// ---- the buttons ----

std::vector<std::string> GrillaMovimiento::ValoresCasillas() const {
  const int primera = d_.rango.Primera();
  // One slot per box of the range; a box no class maps to keeps an empty string, which covers the
  // range's gaps.
  std::vector<std::string> valores(static_cast<std::size_t>(d_.rango.Ultima() - primera + 1));
  const std::size_t cierre = Columna(TipoColumna::Cierre);
  for (int i = 1; i <= kClases; ++i)
    valores[static_cast<std::size_t>(CasillaDe(i) - primera)] = Celda(cierre, i).Text();
  return valores;
}

// A blank cell is stored as Null: the movement's columns take no empty text.
void GrillaMovimiento::GrabaMovimiento() {
  const auto clave = ClaveDe(ctx_, sRuc, false, "");
  const std::string tabla = clave.Tabla(d_.tabla);
  db::Params donde = clave.Valores();
  donde.emplace_back(std::string(d_.casilla));
  // It is built before the DELETE and handed back after Update, so it reads the key's rows while
  // they still exist.
  const declaration::ColumnasDelCliente delCliente(ctx_.dbDatos, clave);
  ctx_.dbDatos.Execute("DELETE FROM " + tabla + " WHERE " + clave.Condicion() + " AND CASILLA=?", donde);
  auto filas = ctx_.dbDatos.OpenTable(tabla, "0");
  // All nine classes get a row, even when every cell is blank.
  for (int i = 1; i <= kClases; ++i) {
    db::Row& fila = filas.AddNew();
    clave.LlenaClave(fila);
    fila["Semana"] = 0;
    fila["Casilla"] = d_.casilla;
    fila["ClaseAct"] = rt::CStr(i);
    for (std::size_t k = 0; k < d_.columnas.size(); ++k) {
      const ColumnaGrilla& c = d_.columnas[k];
      fila[c.campo] = Guardado(c, Celda(k, i).Text());
    }
    // The code is generated after the row's other fields are set, from the table and the filled
    // row.
    fila[family::kColumnaCodigo] = mfg::GeneraCNumero(tabla, fila, kCuentaMovimiento);
  }
  filas.Update();
  delCliente.Devuelve(ctx_.dbDatos);
}

void GrillaMovimiento::CmdGrabar_Click() {
  // The box values are read from the cells before either save runs.
  const auto valores = ValoresCasillas();
  Acepta(
      [&] {
        // The boxes are saved before the movement rows.
        GrabaRango(ctx_, sRuc, d_.rango, valores);
        GrabaMovimiento();
      },
      [&] { dTotal = TotalMostrado(); });
}

void GrillaMovimiento::cmdCerrar_Click() { Sale(); }

}  // namespace zev::assistants
