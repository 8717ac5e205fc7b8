// The buttons under the detail lists: Nuevo and Modificar open the list's register dialog
// through the router, Eliminar deletes the current row, and each reads the list again. The
// lists differ only in data, so they are one table; a list with more to do adds its own
// fields to the table and its own steps around the shared ones.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "declaration/Frm917.h"
#include "declaration/Frm917Reacciones.h"
#include "platform/family/DataControl.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/Grid.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

enum Boton : int { kNuevo = 0, kModificar = 1, kEliminar = 2 };

// A key member handed to the dialog: the current row's column, or a fixed text.
struct Dato {
  const char* columna = nullptr;
  const char* fijo = "";  // kept by Nuevo as well; a column is empty there
};
constexpr Dato Col(const char* columna) { return {.columna = columna}; }
constexpr Dato Fijo(const char* texto) { return {.fijo = texto}; }

// How the delete statement matches a column: the row's own value (a Null matching a Null),
// the row's date compared as a date, or a fixed value of the list.
enum class Como : std::uint8_t { Valor, Fecha, Fijo };
struct Condicion {
  const char* columna;
  Como como = Como::Valor;
  int fijo = 0;
};

// The answer that opens and closes a list: on No it asks before deleting the list's rows.
struct Respuesta {
  const char* par = nullptr;
  const char* confirmacion = nullptr;
  bool marcaCambio = false;
};

struct ListaConBotones {
  const char* botones;
  const char* grilla;
  const char* datos;
  const char* clave;     // the router's key of the register dialog
  const char* pregunta;  // before deleting
  const char* tabla;
  std::vector<Dato> modifica;  // the key members, in the dialog's order
  std::vector<Condicion> borra;
  bool avisaSinFilas = false;  // an empty list says so before asking for a row
  Respuesta respuesta = {};
};

constexpr const char* kOperaciones = "Desea eliminar los datos de la operacion ?";

const std::vector<ListaConBotones>& Listas() {
  static const std::vector<ListaConBotones> listas = {
      {"cmdAlquileres", "grdAlquileres", "dtaAlquileres", "frmDetalleAlquileres",
       "Desea eliminar los datos del alquiler ?", "TMPF917ALQUILER", {Col("tipo_doc"), Col("nro_doc")},
       {{"tipo_doc"}, {"nro_doc"}}, true},
      {"cmdMermas", "grdMermas", "dtaMermas", "frmDetalleMermas", "Desea eliminar los datos de la merma ?",
       "TMPF917MERMAS",
       {Col("ind_inf_tecnico"), Col("num_inf_tecnico"), Col("tip_documento"), Col("num_documento")},
       {{"ind_inf_tecnico"}, {"num_inf_tecnico"}, {"tip_documento"}, {"num_documento"}}, false,
       {"OptMermas", "Usted tiene registrado detalle de Mermas. Si selecciona NO se eliminarán los registros. "
                     "¿Desea continuar?"}},
      {"cmdDesmedros", "grdDesmedros", "dtaDesmedros", "frmDetalleDesmedros",
       "Desea eliminar los datos del desmedro ?", "TMPF917DESMEDROS",
       {Col("ind_destruccion"), Col("tip_documento"), Col("num_documento"), Col("id_juzg_paz"),
        Col("num_corr_desm")},
       {{"ind_destruccion"}, {"tip_documento"}, {"num_documento"}, {"id_juzg_paz"}, {"num_corr_desm"}}, false,
       {"OptDesmedros", "Usted tiene registrado detalle de Desmedros. Si selecciona NO se eliminarán los registros. "
                        "¿Desea continuar?"}},
      {"cmdRegalias", "grdRegalias", "dtaRegalias", "frmDetalleRegalias", "Desea eliminar los datos de la regalía ?",
       "TMPF917REGALIAS", {Col("tip_documento"), Col("num_documento"), Col("fec_contrato")},
       {{"tip_documento"}, {"num_documento"}, {"fec_contrato", Como::Fecha}}, false,
       {"OptRegalias", "Usted tiene registrado detalle de Regalías. Si selecciona NO se eliminarán los registros. "
                       "¿Desea continuar?"}},
      {"cmdPerdidasExtraord", "grdPerdidasExtraord", "dtaPerdidasExtraord", "frmPerdidasExtraord",
       "Desea eliminar los datos de la pérdida extraordinaria ?", "TMPF917PEREXTRA", {Col("num_corr_perd")},
       {{"num_corr_perd"}}, false,
       {"OptPerdidaExtraord", "Usted tiene registrado detalle de Pérdidas Extraordinarias. Si selecciona NO se "
                              "eliminarán los registros. ¿Desea continuar?", true}},
      // Both financial-operation lists share a table; each keeps to its own kind.
      {"cmdOperAdminis", "grdOperAdministradas", "dtaOperAdministradas", "frmOperacFinancieras", kOperaciones,
       "TMPF917OPERFIN", {Fijo("1"), Col("correl_cont"), Col("tip_documento"), Col("num_documento")},
       {{"ind_tipo_oper", Como::Fijo, 1}, {"correl_cont"}, {"tip_documento"}, {"num_documento"}}, false,
       {"OptOperFinAdmin", "Usted tiene registrado detalle de operaciones. Si selecciona NO se eliminarán los "
                           "registros. ¿Desea continuar?"}},
      {"cmdAdministradorOper", "grdAdmistOperaciones", "dtaAdministradorOper", "frmOperacFinancieras", kOperaciones,
       "TMPF917OPERFIN", {Fijo("2"), Col("correl_cont"), Col("tip_documento"), Col("num_documento")},
       {{"ind_tipo_oper", Como::Fijo, 2}, {"correl_cont"}, {"tip_documento"}, {"num_documento"}}, false,
       {"OptOperAdminFin", "Usted tiene registrado detalle de operaciones administradas. Si selecciona NO se "
                           "eliminarán los registros. ¿Desea continuar?"}},
  };
  return listas;
}

const ListaConBotones& ListaDe(std::string_view botones) {
  const auto& listas = Listas();
  const auto l = std::ranges::find(listas, botones, &ListaConBotones::botones);
  if (l == listas.end()) throw std::logic_error("no list of buttons " + std::string(botones));
  return *l;
}

const ListaConBotones& ListaDeRespuesta(std::string_view par) {
  const auto& listas = Listas();
  const auto l = std::ranges::find_if(listas, [par](const auto& l) { return l.respuesta.par && par == l.respuesta.par; });
  if (l == listas.end()) throw std::logic_error("no list answered by " + std::string(par));
  return *l;
}

// The list's current row; none when column 0 (the document type, never empty) reads empty.
const db::Row* FilaActual(const Frm917& f, const ListaConBotones& l) {
  const auto& grilla = f.Get<forms::Grid>(l.grilla);
  const int fila = grilla.Row();
  if (fila < 0 || fila >= grilla.RowCount() || grilla.CellValue(fila, 0).text.empty()) return nullptr;
  return &f.Get<family::DataControl>(l.datos).Current();
}

std::vector<std::string> DatosNuevo(const ListaConBotones& l) {
  std::vector<std::string> datos;
  for (const auto& d : l.modifica) datos.emplace_back(d.columna ? "" : d.fijo);
  return datos;
}

std::vector<std::string> DatosModifica(const ListaConBotones& l, const db::Row& fila) {
  std::vector<std::string> datos;
  // A date reads "dd/mm/yyyy", as the dialogs take it.
  for (const auto& d : l.modifica) datos.push_back(d.columna ? fila[d.columna].Text() : d.fijo);
  return datos;
}

// The statement that deletes the open declaration's working rows of the list, and only
// `fila` of them when there is one.
shell::Sql Borrado(const ListaConBotones& l, const std::string& ruc, const shell::Context& ctx,
                   const db::Row* fila = nullptr) {
  const auto clave = family::ClaveDeclaracion::Registrada(ruc, ctx.sPeriodoDecl, ctx.sFormularioDecl);
  shell::Sql sql{"DELETE FROM " + std::string(l.tabla) + " WHERE " + clave.Condicion(), clave.Valores()};
  for (const auto& c : l.borra) {
    const std::string columna = c.columna;
    if (!fila && c.como != Como::Fijo) continue;
    switch (c.como) {
      case Como::Fijo:
        sql.text += " AND " + columna + "=?";
        sql.params.emplace_back(c.fijo);
        break;
      case Como::Fecha:
        sql.text += " AND date(" + columna + ") IS date(?)";
        sql.params.push_back((*fila)[c.columna]);
        break;
      case Como::Valor:
        // IS matches equal values and a Null with a Null.
        sql.text += " AND " + columna + " IS ?";
        sql.params.push_back((*fila)[c.columna]);
        break;
    }
  }
  return sql;
}

void MuestraMensaje(const shell::Context& ctx, std::string_view mensaje) { ctx.oUtil->MuestraMensaje(mensaje, "Error"); }

}  // namespace

void Frm917::cmdAlquileres_Click(int index) { BotonDeLista("cmdAlquileres", index); }
void Frm917::cmdMermas_Click(int index) { BotonDeLista("cmdMermas", index); }
void Frm917::cmdDesmedros_Click(int index) { BotonDeLista("cmdDesmedros", index); }
void Frm917::cmdRegalias_Click(int index) { BotonDeLista("cmdRegalias", index); }
void Frm917::cmdPerdidasExtraord_Click(int index) { BotonDeLista("cmdPerdidasExtraord", index); }
void Frm917::cmdOperAdminis_Click(int index) { BotonDeLista("cmdOperAdminis", index); }
void Frm917::cmdAdministradorOper_Click(int index) { BotonDeLista("cmdAdministradorOper", index); }

void Frm917::BotonDeLista(std::string_view botones, int index) {
  const auto& l = ListaDe(botones);
  switch (index) {
    case kNuevo: AbreRegistro(botones, 1, DatosNuevo(l)); break;
    case kModificar:
      if (const db::Row* fila = FilaActual(*this, l)) AbreRegistro(botones, 2, DatosModifica(l, *fila));
      break;
    case kEliminar: EliminaFila(botones); break;
    default: break;
  }
}

// The dialog writes the working table itself; whatever it did, the list shows the table now.
void Frm917::AbreRegistro(std::string_view botones, std::int16_t accion, const std::vector<std::string>& datos) {
  const auto& l = ListaDe(botones);
  shell::ModObjetos::AbreFormulario(ctx_, sRuc, accion, l.clave, "", "", bHistorico, sCorrel, datos);
  AlgunCambio = true;
  ReleeLista(botones);
}

void Frm917::EliminaFila(std::string_view botones) {
  const auto& l = ListaDe(botones);
  if (l.avisaSinFilas && Get<family::DataControl>(l.datos).RecordCount() <= 0) {
    MuestraMensaje(ctx_, "No existen registros para eliminar.");
    return;
  }
  const db::Row* fila = FilaActual(*this, l);
  if (!fila) {
    MuestraMensaje(ctx_, "Tiene que seleccionar registro a eliminar.");
    return;
  }
  const auto respuesta =
      ctx_.desktop.MsgBox(l.pregunta, forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2, Caption());
  if (respuesta != forms::MsgResult::Yes) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return;
  }
  const auto sql = Borrado(l, sRuc, ctx_, fila);
  // A failed statement has been shown; the list keeps its rows and its current one.
  if (!shell::ModFuncionesGenerales::EjecutaSQL(ctx_, sql.text, sql.params)) return;
  AlgunCambio = true;
  ReleeLista(botones);
}

void Frm917::OptMermas_Click(int index) { RespuestaDeLista("OptMermas", index); }
void Frm917::OptDesmedros_Click(int index) { RespuestaDeLista("OptDesmedros", index); }
void Frm917::OptRegalias_Click(int index) { RespuestaDeLista("OptRegalias", index); }
void Frm917::OptPerdidaExtraord_Click(int index) { RespuestaDeLista("OptPerdidaExtraord", index); }
void Frm917::OptOperFinAdmin_Click(int index) { RespuestaDeLista("OptOperFinAdmin", index); }
void Frm917::OptOperAdminFin_Click(int index) { RespuestaDeLista("OptOperAdminFin", index); }

// Si opens the list; No closes it, and deletes its rows once the user confirms.
void Frm917::RespuestaDeLista(std::string_view par, int index) {
  if (index != 0 && index != 1) return;
  const auto& l = ListaDeRespuesta(par);
  if (index == 0) {
    auto& datos = Get<family::DataControl>(l.datos);
    // The stored answers come back before the lists are bound: nothing to close yet.
    if (datos.RecordSource().empty()) return;
    if (datos.RecordCount() > 0) {
      const auto respuesta = ctx_.desktop.MsgBox(l.respuesta.confirmacion, forms::mb::YesNo | forms::mb::Question,
                                                 Caption());
      if (respuesta == forms::MsgResult::No) {
        Opcion(par, 0).SetValue(false);
        Opcion(par, 1).SetValue(true);
        return;
      }
      const auto sql = Borrado(l, sRuc, ctx_);
      // A failure has been shown; the list shows the rows that stayed, and closes.
      shell::ModFuncionesGenerales::EjecutaSQL(ctx_, sql.text, sql.params);
      ReleeLista(l.botones);
    }
  }
  Reacciona(par, index);
  if (l.respuesta.marcaCambio) AlgunCambio = true;
}

void Frm917::ReleeLista(std::string_view botones) {
  // The grids bound to the data control follow its new rows.
  Get<family::DataControl>(ListaDe(botones).datos).Refresh();
}

}  // namespace zev::declaration
