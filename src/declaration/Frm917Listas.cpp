// The detail lists' handlers, and the class behind the buttons under the lists and the
// answers that ask before emptying a list. The lists differ only in data, so they are one
// table; a list with more to do adds its own fields to the table and its own steps around the
// shared ones.
#include "declaration/Frm917Listas.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "declaration/Frm917.h"
#include "engine/ListasDetalle.h"
#include "engine/NoDomiciliados.h"
#include "engine/NombresControles.h"
#include "runtime/Errors.h"
#include "platform/family/DataControl.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/Grid.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

using namespace listas;

namespace {

// The list's current row; none when the grid's current row reads empty in its first column,
// or when the list's own column says there is none.
const db::Row* FilaActual(const Frm917& f, const listas::Lista& l) {
  const auto& grilla = f.Get<forms::Grid>(l.grilla);
  const int fila = grilla.Row();
  if (fila < 0 || fila >= grilla.RowCount()) return nullptr;
  const db::Row& actual = f.Get<family::DataControl>(l.datos).Current();
  if (l.columnaActual) return actual[l.columnaActual].IsNull() ? nullptr : &actual;
  return grilla.CellValue(fila, 0).text.empty() ? nullptr : &actual;
}

int EstiloDe(Estilo estilo) {
  switch (estilo) {
    case Estilo::SiNo: return forms::mb::YesNo;
    case Estilo::SiNoInterroga: return forms::mb::YesNo | forms::mb::Question;
    case Estilo::SiNoPorDefectoNo: break;
  }
  return forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2;
}

void MuestraMensaje(const shell::Context& ctx, std::string_view mensaje) { ctx.oUtil->MuestraMensaje(mensaje, "Error"); }

}  // namespace

// A double click changes the row, unless a sent copy is shown.
void Frm917::grdDistribucion_DblClick() {
  if (!bHistorico) listas_.BotonDeLista(ctl::cmdDistribucion, kModificar);
}
void Frm917::grdVehiculos_DblClick() {
  if (!bHistorico) listas_.BotonDeLista(ctl::cmdVehiculos, kModificar);
}
void Frm917::grdGastos_DblClick() {
  if (!bHistorico) listas_.BotonDeLista(ctl::cmdNoDomic, kModificar);
}
// Moving through these lists counts as working in them.
void Frm917::grdDistribucion_RowColChange() { AlgunCambio = true; }
void Frm917::grdVehiculos_RowColChange() { AlgunCambio = true; }
void Frm917::grdGastos_RowColChange() {
  listas_.SumaNoDomiciliados();
  AlgunCambio = true;
}

// ---- the lists' buttons and answers ----------------------------------------------------------

std::vector<forms::On<Frm917>> Frm917Listas::Manejadores() {
  std::vector<forms::On<Frm917>> filas;
  for (const auto& l : Listas()) {
    const char* botones = l.botones;
    filas.emplace_back(botones, forms::Event::Click,
                       [this, botones](Frm917&, forms::EventArgs& a) { BotonDeLista(botones, a.index); });
    if (const char* par = l.respuesta.par)
      filas.emplace_back(par, forms::Event::Click,
                         [this, par](Frm917&, forms::EventArgs& a) { RespuestaDeLista(par, a.index); });
  }
  return filas;
}

void Frm917Listas::BotonDeLista(std::string_view botones, int index) {
  const auto& l = ListaDe(botones);
  auto& datos = f_.Get<family::DataControl>(l.datos);
  // The sheets' flags are worked out on every click.
  const Cuenta cuenta{datos.RecordCount(), a_.Opcion(ctl::OptContMonExt, 0).Value(),
                      casillas_.v(275) > kCero || casillas_.v(276) > kCero};
  // A beneficiary belongs to the taxpayer of the declaration; without one, nothing opens.
  if (l.noDomiciliados) {
    ctx_.noDomiciliado.sRucNoDomic = f_.sRuc;
    if (f_.sRuc.empty() && index != kEliminar) return;
  }
  switch (index) {
    case kNuevo:
      if (Llena(l, cuenta.filas)) {
        ctx_.desktop.MsgBox(l.limite.aviso + std::to_string(cuenta.filas), forms::mb::Critical, f_.Caption());
        ReleeLista(l, 0);
        return;
      }
      return AbreRegistro(l, l.clave, l.accionNuevo, MiembrosNuevos(l, cuenta));
    case kModificar: {
      const db::Row* fila = FilaActual(f_, l);
      if (Falla(Impide(l, kModificar, cuenta.filas, fila != nullptr))) return TrasFalla(l);
      const int posicion = f_.Get<forms::Grid>(l.grilla).Row();
      if (l.noDomiciliados && fila) CopiaNoDomiciliado(*fila, ctx_.noDomiciliado);
      return AbreRegistro(l, l.clave, l.accionModifica, Miembros(l.modifica, fila, cuenta), posicion);
    }
    case kEliminar: return EliminaFila(l, cuenta.filas);
    case kImportar:
      if (l.claveImporta) AbreRegistro(l, l.claveImporta, l.accionImporta, Miembros(l.importa, nullptr, cuenta));
      return;
    default: return;
  }
}

bool Frm917Listas::Falla(const Aviso* aviso) {
  if (!aviso) return false;
  switch (aviso->dice) {
    case Dice::Error: MuestraMensaje(ctx_, aviso->texto); break;
    case Dice::Critico: ctx_.desktop.MsgBox(aviso->texto, forms::mb::Critical, f_.Caption()); break;
    default: ctx_.desktop.SetMousePointer(forms::MousePointer::Default); break;
  }
  return true;
}

// A sheet list shows its totals even when nothing opened.
void Frm917Listas::TrasFalla(const listas::Lista& l) {
  if (l.despues == Despues::Totales) trabajo_.MuestraTotalesDe(l.tema);
}

// The dialog writes the tables itself; whatever it did, the list shows them now.
void Frm917Listas::AbreRegistro(const listas::Lista& l, const char* clave, std::int16_t accion,
                                const std::vector<std::string>& datos, int posicion) {
  const std::string& ruc = l.noDomiciliados ? ctx_.noDomiciliado.sRucNoDomic : f_.sRuc;
  shell::ModObjetos::AbreFormulario(ctx_, ruc, accion, clave, "", "", f_.bHistorico, f_.sCorrel, datos);
  if (l.marcaCambio) f_.AlgunCambio = true;
  ReleeLista(l, posicion);
}

void Frm917Listas::EliminaFila(const listas::Lista& l, int filas) {
  const db::Row* fila = FilaActual(f_, l);
  if (Falla(Impide(l, kEliminar, filas, fila != nullptr))) return TrasFalla(l);
  if (ctx_.desktop.MsgBox(l.pregunta, EstiloDe(l.estiloPregunta), f_.Caption()) != forms::MsgResult::Yes) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return;
  }
  // A row that is not there matches nothing: the question was asked all the same.
  if (fila && !BorraFila(l, *fila)) return;
  if (l.marcaCambio) f_.AlgunCambio = true;
  ReleeLista(l, 0);
}

// Every table of the list loses the row, or none does; a failure has been shown and the list
// keeps its rows and its current one.
bool Frm917Listas::BorraFila(const listas::Lista& l, const db::Row& fila) {
  try {
    BorraEnTodas(ctx_.dbDatos, l, trabajo_.ClaveDeTrabajo(f_.sRuc), fila);
    return true;
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
    return false;
  }
}

void Frm917Listas::ReleeLista(const listas::Lista& l, int posicion) {
  // The grids bound to the data control follow its new rows.
  auto& datos = f_.Get<family::DataControl>(l.datos);
  datos.Refresh();
  if (l.noDomiciliados) ctx_.desktop.DoEvents();
  switch (l.despues) {
    case Despues::Nada: break;
    case Despues::Posicion:
      // The first row, unless Modificar came from further down: the same position again.
      if (posicion > 0 && posicion < datos.RecordCount()) f_.Get<forms::Grid>(l.grilla).SetRow(posicion);
      break;
    case Despues::Totales: trabajo_.MuestraTotalesDe(l.tema); break;
  }
}

// The beneficiaries' amounts, of the copy the list shows; nothing with none.
void Frm917Listas::SumaNoDomiciliados() {
  try {
    const auto totales = declaration::SumaNoDomiciliados(ctx_.dbDatos, trabajo_.Clave(f_.sRuc));
    a_.Texto(ctl::txtTotalNoSujeto).SetText(totales.noSujeto);
    a_.Texto(ctl::txtTotalSujeto).SetText(totales.sujeto);
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
  }
  ctx_.desktop.DoEvents();
}

// Si opens the list; No closes it, and deletes its rows once the user confirms.
void Frm917Listas::RespuestaDeLista(std::string_view par, int index) {
  if (index != 0 && index != 1) return;
  const auto& l = ListaDeRespuesta(par);
  if (index == 0) {
    auto& datos = f_.Get<family::DataControl>(l.datos);
    // The stored answers come back before the lists are bound: nothing to close yet.
    if (datos.RecordSource().empty()) return;
    if (datos.RecordCount() > 0) {
      const auto respuesta = ctx_.desktop.MsgBox(l.respuesta.confirmacion, forms::mb::YesNo | forms::mb::Question,
                                                 f_.Caption());
      if (respuesta == forms::MsgResult::No) {
        a_.Opcion(par, 0).SetValue(false);
        a_.Opcion(par, 1).SetValue(true);
        return;
      }
      const auto sql = Borra(l.borrados.front(), trabajo_.ClaveDeTrabajo(f_.sRuc), nullptr);
      // A failure has been shown; the list shows the rows that stayed, and closes.
      shell::ModFuncionesGenerales::EjecutaSQL(ctx_, sql.text, sql.params);
      ReleeLista(l, 0);
    }
  }
  a_.Reacciona(par, index);
  if (l.respuesta.marcaCambio) f_.AlgunCambio = true;
}

}  // namespace zev::declaration
