/*
 * Implements a dialog that lists the rows of one working table of the open declaration. Form_Load
 * points dtaDatos at the rows matching the registered declaration's key plus the dialog's own
 * filter, ordered by the design's fila columns, and shows the total. Nuevo, Modificar and Importar
 * open an entry form through ModObjetos::AbreFormulario; when it returns they re-read the list and
 * recompute the totals. Eliminar deletes the chosen row, matching it by the same filter plus its
 * fila columns. Leaving recomputes the total into sTotal; in historic mode the editing buttons are
 * disabled.
 */
#include "shell/ListaDetalle.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "platform/family/ClaveDeclaracion.h"
#include "platform/family/DataControl.h"
#include "platform/family/Montos.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"

namespace zev::shell {

namespace {

constexpr const char* kTituloError = "Error";

// The column of a total written "sum(val(column))", which the rows already read can give.
std::optional<std::string_view> ColumnaSumada(std::string_view expresion) {
  constexpr std::string_view kAntes = "sum(val(", kDespues = "))";
  if (!expresion.starts_with(kAntes) || !expresion.ends_with(kDespues)) return std::nullopt;
  const auto columna = expresion.substr(kAntes.size(), expresion.size() - kAntes.size() - kDespues.size());
  const auto nombre = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  if (columna.empty() || !std::all_of(columna.begin(), columna.end(), nombre)) return std::nullopt;
  return columna;
}

}  // namespace

ListaDetalle::ListaDetalle(Context& ctx, std::string name, const Diseno& diseno, const forms::FormSpec& ventana,
                           std::span<const forms::Node> arbol, std::span<const forms::GridSpec> grillas)
    : DetailDialog(ctx, std::move(name)), diseno_(diseno) {
  Provide(forms::Kind::DataControl, family::DataControl::Make);
  forms::Build(*this, ventana, arbol, grillas);
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<ListaDetalle>> ListaDetalle::Manejadores() {
  static const forms::On<ListaDetalle> kManejadores[] = {
      {"cmdAccion", forms::Event::Click, &ListaDetalle::cmdAccion_Click},
      {"grdDetalleCasilla", forms::Event::DblClick, &ListaDetalle::grdDetalleCasilla_DblClick},
  };
  return kManejadores;
}

family::DataControl& ListaDetalle::Datos() const { return Get<family::DataControl>("dtaDatos"); }

Sql ListaDetalle::Filtro() const {
  const auto clave = family::ClaveDeclaracion::Registrada(sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  Sql filtro{" WHERE " + clave.Condicion(), clave.Valores()};
  const Sql propia = FiltroPropio();
  // FiltroPropio's text is appended as it stands, after the key condition, so it has to begin with
  // its own connector. Its parameters follow the key's, in the same order.
  filtro.text += propia.text;
  filtro.params.insert(filtro.params.end(), propia.params.begin(), propia.params.end());
  return filtro;
}

void ListaDetalle::Form_Load() {
  Prepara();
  const Sql filtro = Filtro();
  std::string orden;
  // For example, fila {"A", "B"} gives " ORDER BY A, B"; an empty fila adds no ORDER BY. The same
  // columns identify a row in Eliminar.
  for (const char* columna : diseno_.fila) orden += (orden.empty() ? " ORDER BY " : ", ") + std::string(columna);
  auto& datos = Datos();
  datos.SetDatabase(&ctx_.dbDatos);
  datos.SetRecordSource("SELECT * FROM " + std::string(diseno_.tabla) + filtro.text + orden, filtro.params);
  Refresca(0);
  CalculaTotal();
  if (!bHistorico) return;
  auto botones = Array<forms::CommandButton>("cmdAccion");
  // Only the buttons that exist in this dialog's array are disabled.
  for (const int boton : {kNuevo, kModificar, kEliminar, kImportar})
    if (botones.Exists(boton)) botones(boton).SetEnabled(false);
}

void ListaDetalle::Form_Activate() { HelpContextID = Ayuda(); }

void ListaDetalle::Refresca(int posicion) {
  Datos().Refresh();
  Posiciona(posicion);
}

void ListaDetalle::Posiciona(int posicion) {
  auto& datos = Datos();
  const int filas = datos.RecordCount();
  // An empty list keeps its position.
  if (filas == 0) return;
  datos.MoveLast();
  datos.MoveFirst();
  // A position outside the rows falls back to the first row: 7 with 5 rows gives 0, and so does
  // -1.
  datos.SetAbsolutePosition(posicion >= 0 && posicion < filas ? posicion : 0);
}

std::string ListaDetalle::TextoTotal() const {
  // With no sum expression in the design, the total is the row count.
  if (!diseno_.suma) return std::to_string(Datos().RecordCount());
  return TextoSuma(diseno_.suma);
}

std::string ListaDetalle::TextoSuma(const char* expresion) const {
  // The rows on screen are the list's rows: while nothing was written since they were read, and
  // where their sum is exact, the file need not be read again.
  const auto columna = ColumnaSumada(expresion);
  // If SumOfVal yields nothing, the sum is read from the table with the list's filter.
  if (columna && Datos().RowsStand())
    if (const auto suma = db::SumOfVal(Datos().Recordset(), *columna)) return rt::Format(*suma, diseno_.mascaraTotal);
  const Sql filtro = Filtro();
  const auto filas = ctx_.dbDatos.Query(
      "SELECT " + std::string(expresion) + " as total FROM " + diseno_.tabla + filtro.text, filtro.params);
  // No matching rows gives a NULL sum, which is shown as an empty total.
  if (filas.Empty() || filas.First()["total"].IsNull()) return {};
  return rt::Format(filas.First()["total"].Number(), diseno_.mascaraTotal);
}

std::string ListaDetalle::TotalEntregado() const {
  // The total field may be a text box or a label. The value handed over is reformatted with
  // mascaraEntrega only when the design has one and the shown text is not empty.
  const auto* caja = dynamic_cast<forms::TextBox*>(Find(diseno_.campoTotal));
  const std::string mostrado = caja ? caja->Text() : Get<forms::Label>(diseno_.campoTotal).Caption();
  if (!diseno_.mascaraEntrega || mostrado.empty()) return mostrado;
  return rt::Format(family::Monto(mostrado), diseno_.mascaraEntrega);
}

void ListaDetalle::CalculaTotal() {
  const std::string total = TextoTotal();
  if (auto* caja = dynamic_cast<forms::TextBox*>(Find(diseno_.campoTotal))) caja->SetText(total);
  else Get<forms::Label>(diseno_.campoTotal).SetCaption(total);
  // Each extra sum label gets its own expression over the same filter.
  for (const auto& suma : diseno_.sumas) Get<forms::Label>(suma.etiqueta).SetCaption(TextoSuma(suma.expresion));
}

bool ListaDetalle::HayFilaActual() const {
  const auto& datos = Datos();
  if (datos.AtEnd()) return false;
  // A row counts as chosen only when its first grid cell is not empty.
  return !Get<forms::Grid>("grdDetalleCasilla").CellValue(datos.AbsolutePosition(), 0).text.empty();
}

void ListaDetalle::cmdAccion_Click(int index) {
  switch (index) {
    case kNuevo: return Nuevo();
    case kModificar: return Modificar();
    case kEliminar: return Eliminar();
    case kSalir:
      // The opener reads the total of the rows as they stand now.
      CalculaTotal();
      sTotal = TotalEntregado();
      Unload();
      return;
    case kImportar: return Importar();
    default: return;
  }
}

void ListaDetalle::grdDetalleCasilla_DblClick() {
  // A double-click edits only when the design allows it and the list is not historic.
  if (diseno_.dobleClic && !bHistorico) Modificar();
}

void ListaDetalle::Nuevo() {
  // A new row has no current row to pass. Afterwards the list returns to its first row, since the
  // new row's place is not known.
  ModObjetos::AbreFormulario(ctx_, sRuc, diseno_.accionNueva, diseno_.claveIngreso, ValorIngreso(), "", bHistorico,
                             sCorrel, DatosIngreso(nullptr));
  Refresca(0);
  CalculaTotal();
}

void ListaDetalle::Modificar() {
  auto& datos = Datos();
  // With an empty list the total is still recomputed, so it shows the current count or sum.
  if (datos.RecordCount() == 0) {
    ctx_.oUtil->MuestraMensaje(kSinDatosModificar, kTituloError);
    CalculaTotal();
    return;
  }
  if (!HayFilaActual()) {
    ctx_.oUtil->MuestraMensaje(kSinFilaModificar, kTituloError);
    return;
  }
  // Taken before the entry form opens; the list returns to this position after the refresh only
  // when reposiciona is set.
  const int posicion = datos.AbsolutePosition();
  const db::Row fila = datos.Current();
  ModObjetos::AbreFormulario(ctx_, sRuc, diseno_.accionModifica, diseno_.claveIngreso, ValorIngreso(), "", bHistorico,
                             sCorrel, DatosIngreso(&fila));
  Refresca(diseno_.reposiciona ? posicion : 0);
  CalculaTotal();
}

void ListaDetalle::Eliminar() {
  auto& datos = Datos();
  if (datos.RecordCount() == 0) {
    ctx_.oUtil->MuestraMensaje(kSinDatosEliminar, kTituloError);
    CalculaTotal();
    return;
  }
  if (!HayFilaActual()) {
    ctx_.oUtil->MuestraMensaje(kSinFilaEliminar, kTituloError);
    return;
  }
  // Yes is the default button here.
  const int icono = diseno_.preguntaConIcono ? forms::mb::Question : 0;
  const auto respuesta =
      ctx_.desktop.MsgBox(kPreguntaEliminar, forms::mb::YesNo | icono | forms::mb::DefaultButton1, Caption());
  if (respuesta == forms::MsgResult::Yes) {
    // The DELETE reuses the list's WHERE and adds "AND column=?" for each fila column, taking the
    // values from the current row. For example, fila {"CASILLA"} gives "DELETE FROM t WHERE <key>
    // AND CASILLA=?". Every row sharing those values is deleted.
    Sql borra = Filtro();
    borra.text = "DELETE FROM " + std::string(diseno_.tabla) + borra.text;
    const db::Row& fila = datos.Current();
    for (const char* columna : diseno_.fila) {
      borra.text += " AND " + std::string(columna) + "=?";
      borra.params.push_back(fila[columna]);
    }
    ModFuncionesGenerales::EjecutaSQL(ctx_, borra.text, borra.params);
    Refresca(0);
  } else if (diseno_.reposiciona) {
    Posiciona(0);
  }
  CalculaTotal();
}

void ListaDetalle::Importar() {
  // A design without an import form makes the button do nothing.
  if (!diseno_.claveImportar) return;
  // Opened with action 0 and no entry value.
  ModObjetos::AbreFormulario(ctx_, sRuc, 0, diseno_.claveImportar, "", "", bHistorico, sCorrel, DatosImportar());
  Refresca(0);
  CalculaTotal();
}

}  // namespace zev::shell
