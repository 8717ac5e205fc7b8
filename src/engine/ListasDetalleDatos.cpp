/*
 * Holds the single table of detail lists that ListaDe and ListaDeRespuesta search. Each entry ties
 * a button group to its grid, its data control and its register dialog's key. It also sets the
 * members handed to that dialog, the checks and messages before Modificar or Eliminar, and the
 * tables and columns a delete matches. Listas builds the vector once, on its first call, as a
 * function-local static and returns a reference to it, so the Lista references that the two
 * lookups return stay valid for the rest of the run. Both lookups scan in table order and return
 * the first match. A name that no entry carries throws std::logic_error instead of falling back to
 * some default list.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ListasDetalle.h"
#include "engine/NombresControles.h"

namespace zev::declaration::listas {

namespace {

// Eleven lists test for a current row before Eliminar, and all of them share this message. The
// hydrocarbons and non-domiciled entries leave borraSinFila at its default, so neither of them
// says it.
constexpr const char* kSeleccione = "Tiene que seleccionar registro a eliminar.";
constexpr Aviso kSinFilaAlBorrar{Dice::Error, kSeleccione};
// Both financial-operation lists ask this question, so one constant keeps their wording identical.
constexpr const char* kOperaciones = "Desea eliminar los datos de la operacion ?";
// The dividend and vehicle lists ask this question. Only their estiloPregunta differs: SiNo for
// the dividends, SiNoInterroga for the vehicles.
constexpr const char* kEstaSeguro = "¿ Esta seguro de eliminar el registro ? ";
// The dividend and vehicle lists say why Modificar and Eliminar cannot go on.
constexpr Aviso kNadaQueModificar{Dice::Error, "No existen datos para modificar."};
// By default modificaSinFila is Dice::Nada, which stops quietly. This constant turns a missing
// current row into an Error that the user sees.
constexpr Aviso kSeleccioneAModificar{Dice::Error, "Tiene que seleccionar el registro a modificar."};
constexpr Aviso kNadaQueEliminar{Dice::Error, "No existen datos para eliminar."};

}  // namespace

// A function-local static, so the language initialises it exactly once, on the first call, even
// with several threads. The designated initialisers must follow Lista's member order or the code
// does not compile. Members that an entry leaves out keep their defaults: accionNuevo 1,
// accionModifica 2, marcaCambio true, no limit, and no answer pair.
const std::vector<Lista>& Listas() {
  // In the hydrocarbons and mining entries, Nuevo passes kFilas first, so the dialog receives the
  // number of rows listed. The non-domiciled entry uses actions 0 and 1 and sets marcaCambio
  // false. It deletes from three tables in one transaction: the stored beneficiary, matched with
  // SEMANA fixed at 0, then the working and stored expense rows, matched by document. The two
  // financial-operation entries share the dialog key and the table, and each passes and matches
  // its own fixed 1 or 2 in ind_tipo_oper.
  static const std::vector<Lista> listas = {
      {.botones = ctl::cmdAlquileres, .grilla = ctl::grdAlquileres, .datos = ctl::dtaAlquileres,
       .clave = "frmDetalleAlquileres", .modifica = {Col("tipo_doc"), Col("nro_doc")},
       .borraSinFilas = {Dice::Error, "No existen registros para eliminar."}, .borraSinFila = kSinFilaAlBorrar,
       .pregunta = "Desea eliminar los datos del alquiler ?",
       .borrados = {{"TMPF917ALQUILER", {{"tipo_doc"}, {"nro_doc"}}}}},
      {.botones = ctl::cmdMermas, .grilla = ctl::grdMermas, .datos = ctl::dtaMermas, .clave = "frmDetalleMermas",
       .modifica = {Col("ind_inf_tecnico"), Col("num_inf_tecnico"), Col("tip_documento"), Col("num_documento")},
       .borraSinFila = kSinFilaAlBorrar, .pregunta = "Desea eliminar los datos de la merma ?",
       .borrados = {{"TMPF917MERMAS", {{"ind_inf_tecnico"}, {"num_inf_tecnico"}, {"tip_documento"}, {"num_documento"}}}},
       .respuesta = {ctl::OptMermas, "Usted tiene registrado detalle de Mermas. Si selecciona NO se eliminarán los "
                                  "registros. ¿Desea continuar?"}},
      {.botones = ctl::cmdDesmedros, .grilla = ctl::grdDesmedros, .datos = ctl::dtaDesmedros, .clave = "frmDetalleDesmedros",
       .modifica = {Col("ind_destruccion"), Col("tip_documento"), Col("num_documento"), Col("id_juzg_paz"),
                    Col("num_corr_desm")},
       .borraSinFila = kSinFilaAlBorrar, .pregunta = "Desea eliminar los datos del desmedro ?",
       .borrados = {{"TMPF917DESMEDROS",
                     {{"ind_destruccion"}, {"tip_documento"}, {"num_documento"}, {"id_juzg_paz"}, {"num_corr_desm"}}}},
       .respuesta = {ctl::OptDesmedros, "Usted tiene registrado detalle de Desmedros. Si selecciona NO se eliminarán "
                                     "los registros. ¿Desea continuar?"}},
      {.botones = ctl::cmdRegalias, .grilla = ctl::grdRegalias, .datos = ctl::dtaRegalias, .clave = "frmDetalleRegalias",
       .modifica = {Col("tip_documento"), Col("num_documento"), Col("fec_contrato")},
       .borraSinFila = kSinFilaAlBorrar, .pregunta = "Desea eliminar los datos de la regalía ?",
       .borrados = {{"TMPF917REGALIAS", {{"tip_documento"}, {"num_documento"}, {"fec_contrato", CoincideCon::Fecha}}}},
       .respuesta = {ctl::OptRegalias, "Usted tiene registrado detalle de Regalías. Si selecciona NO se eliminarán "
                                    "los registros. ¿Desea continuar?"}},
      {.botones = ctl::cmdPerdidasExtraord, .grilla = ctl::grdPerdidasExtraord, .datos = ctl::dtaPerdidasExtraord,
       .clave = "frmPerdidasExtraord", .modifica = {Col("num_corr_perd")}, .borraSinFila = kSinFilaAlBorrar,
       .pregunta = "Desea eliminar los datos de la pérdida extraordinaria ?",
       .borrados = {{"TMPF917PEREXTRA", {{"num_corr_perd"}}}},
       .respuesta = {ctl::OptPerdidaExtraord, "Usted tiene registrado detalle de Pérdidas Extraordinarias. Si "
                                           "selecciona NO se eliminarán los registros. ¿Desea continuar?", true}},
      // Both financial-operation lists share a table; each keeps to its own kind.
      {.botones = ctl::cmdOperAdminis, .grilla = ctl::grdOperAdministradas, .datos = ctl::dtaOperAdministradas,
       .clave = "frmOperacFinancieras",
       .modifica = {Fijo("1"), Col("correl_cont"), Col("tip_documento"), Col("num_documento")},
       .borraSinFila = kSinFilaAlBorrar, .pregunta = kOperaciones,
       .borrados = {{"TMPF917OPERFIN",
                     {{"ind_tipo_oper", CoincideCon::Fijo, 1}, {"correl_cont"}, {"tip_documento"}, {"num_documento"}}}},
       .respuesta = {ctl::OptOperFinAdmin, "Usted tiene registrado detalle de operaciones. Si selecciona NO se "
                                        "eliminarán los registros. ¿Desea continuar?"}},
      {.botones = ctl::cmdAdministradorOper, .grilla = ctl::grdAdmistOperaciones, .datos = ctl::dtaAdministradorOper,
       .clave = "frmOperacFinancieras",
       .modifica = {Fijo("2"), Col("correl_cont"), Col("tip_documento"), Col("num_documento")},
       .borraSinFila = kSinFilaAlBorrar, .pregunta = kOperaciones,
       .borrados = {{"TMPF917OPERFIN",
                     {{"ind_tipo_oper", CoincideCon::Fijo, 2}, {"correl_cont"}, {"tip_documento"}, {"num_documento"}}}},
       .respuesta = {ctl::OptOperAdminFin, "Usted tiene registrado detalle de operaciones administradas. Si "
                                        "selecciona NO se eliminarán los registros. ¿Desea continuar?"}},
      // The dividends and vehicles go back to the row they were at after Modificar.
      {.botones = ctl::cmdDistribucion, .grilla = ctl::grdDistribucion, .datos = ctl::dtaDistribucionUtilidades,
       .clave = "frmRetDistribucionUtil",
       .modifica = {Col("tipo_doc"), Col("nro_doc"), Col("fec_dist_div"), Col("fec_pago")},
       .modificaSinFilas = kNadaQueModificar, .modificaSinFila = kSeleccioneAModificar,
       .borraSinFilas = kNadaQueEliminar, .borraSinFila = kSinFilaAlBorrar, .pregunta = kEstaSeguro,
       .estiloPregunta = Estilo::SiNo,
       .borrados = {{"TMPF917REDUIT",
                     {{"tipo_doc"}, {"nro_doc"}, {"fec_dist_div", CoincideCon::Fecha}, {"fec_pago", CoincideCon::Fecha}}}},
       .claveImporta = "frmImportarU41", .importa = {kVacio}, .despues = Despues::Posicion},
      {.botones = ctl::cmdVehiculos, .grilla = ctl::grdVehiculos, .datos = ctl::dtaVehiculos, .clave = "frmDetVehiculos",
       .modifica = {Col("cod_categ"), Col("des_placa")}, .modificaSinFilas = kNadaQueModificar,
       .modificaSinFila = kSeleccioneAModificar, .borraSinFilas = kNadaQueEliminar, .borraSinFila = kSinFilaAlBorrar,
       .pregunta = kEstaSeguro, .estiloPregunta = Estilo::SiNoInterroga,
       .borrados = {{"TMPF917VEHIC", {{"cod_categ"}, {"des_placa"}}}}, .despues = Despues::Posicion},
      // The sheets are numbered from the rows listed; their totals feed the income tax.
      {.botones = ctl::cmdHidrocarburos, .grilla = ctl::grdHidrocarburos, .datos = ctl::dtaHidrocarburos,
       .clave = "frmDetalleHidrocarburos", .nuevo = {kFilas, kVacio, kRei, kOtrosContratos},
       .modifica = {Col("nro_anexo"), Col("nro_lote"), kRei, kOtrosContratos}, .columnaActual = "nro_lote",
       .pregunta = "Desea eliminar los datos del lote ?",
       .borrados = {{"TMPF917HIDROCAR", {{"nro_lote"}}}}, .tema = "HIDROCAR", .despues = Despues::Totales},
      {.botones = ctl::cmdMineria, .grilla = ctl::grdMineria, .datos = ctl::dtaMineria, .clave = "frmDetalleMineras",
       .nuevo = {kFilas, kVacio, kRei}, .modifica = {Col("nro_anexo"), Col("nro_concesion"), kRei},
       .columnaActual = "nro_concesion", .borraSinFila = kSinFilaAlBorrar,
       .pregunta = "Desea eliminar los datos de la concesión ?",
       .borrados = {{"TMPF917MINERIA", {{"nro_concesion"}}}}, .tema = "MINERIA", .despues = Despues::Totales},
      // A beneficiary lives in the stored table, with its expense rows.
      {.botones = ctl::cmdNoDomic, .grilla = ctl::grdGastos, .datos = ctl::dtaNoDomiciliados, .clave = "frmNoDomic",
       .accionNuevo = 0, .accionModifica = 1, .nuevo = {kVacio, kVacio}, .modifica = {kVacio, kVacio},
       .modificaSinFilas = {Dice::Nada}, .borraSinFilas = {Dice::Nada},
       .pregunta = "Si Elimina los datos de No domiciliados eliminará también el detalle de Gastos. ¿Confirma que "
                   "va a eliminar?",
       .borrados = {{"F917NODOMIC", {{"SEMANA", CoincideCon::Fijo, 0}, {"tipo_doc"}, {"nro_doc"}}},
                    {"TMPF917GNDOMRRTA", {{"tipo_doc"}, {"nro_doc"}}},
                    {"F917GNDOMRRTA", {{"tipo_doc"}, {"nro_doc"}}}},
       .marcaCambio = false, .noDomiciliados = true},
      {.botones = ctl::cmdSocios, .grilla = ctl::grdPricipalesSocios, .datos = ctl::dtaSocios, .clave = "frmDetalleSocios",
       .modifica = {Col("tipo_socio"), Col("tipo_doc_socio"), Col("nro_doc_socio")},
       .modificaSinFilas = {Dice::Critico, " No existen registros para modificar"},
       .modificaSinFila = {Dice::NoSePrueba}, .borraSinFila = kSinFilaAlBorrar,
       .pregunta = "Desea eliminar los datos del socio ?",
       .borrados = {{"TMPF917SOCIOS", {{"tipo_socio"}, {"tipo_doc_socio"}, {"nro_doc_socio"}}}},
       .claveImporta = "frmImportarSocios", .accionImporta = 1, .importa = {kFilas},
       .limite = {50, " Solo deben registrarse los 50 principales socios. Estan registrados "}},
  };
  // Returning a reference to the static is what allows ListaDe and ListaDeRespuesta to hand out
  // references into this vector.
  return listas;
}

// The projection compares the string_view with each entry's const char* botones by text, not by
// pointer. A control name spelled the same in another buffer still finds its list.
const Lista& ListaDe(std::string_view botones) {
  const auto& listas = Listas();
  const auto l = std::ranges::find(listas, botones, &Lista::botones);
  // An unknown button group is treated as a programming error. The message carries the name so the
  // missing entry can be found.
  if (l == listas.end()) throw std::logic_error("no list of buttons " + std::string(botones));
  return *l;
}

// Only entries with a respuesta.par are candidates. The null test comes first because comparing a
// string_view with a null const char* is undefined. Six lists carry a pair: mermas, desmedros,
// regalías, pérdidas and the two financial-operation lists. Only the pérdidas answer sets
// marcaCambio.
const Lista& ListaDeRespuesta(std::string_view par) {
  const auto& listas = Listas();
  const auto l = std::ranges::find_if(listas, [par](const Lista& l) { return l.respuesta.par && par == l.respuesta.par; });
  if (l == listas.end()) throw std::logic_error("no list answered by " + std::string(par));
  return *l;
}

}  // namespace zev::declaration::listas
