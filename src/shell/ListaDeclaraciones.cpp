/*
 * Implements the list form shared by the declaration lists. The constructor builds the fixed
 * layout, sets the captions the subclass supplies, binds the grid to DtaNew and wires the
 * handlers. A subclass then calls Enlaza to run the period query and VuelveAPosicion to return to
 * the remembered row. The action button and a double-click both go through Accion, which
 * dispatches on Opcion to Abre or Elimina and shows any error in the list's own error box. Row
 * changes reach FilaElegida only while habilitada_ is set and the list has rows.
 */
#include "shell/ListaDeclaraciones.h"

#include <algorithm>

#include "engine/Salida.h"
#include "platform/forms/Design.h"
#include "runtime/Text.h"
#include "shell/EnUso.h"

namespace zev::shell {

namespace {

using namespace forms::design;

// The caller gives the caption, the frame's and the action's.
constexpr forms::FormSpec kVentana = forms::FixedDialog(nullptr, 9195, 4530);

// CmdOpciones(0) has no design caption; the constructor and AplicaModo give it one. The grid takes
// tab index 0, so it is first in the tab order.
constexpr Node kArbol[] = {
    forms::tree::Frame(kForm, "Frame1", -1).At(120, 60, 8835, 3330),
    Fixed(Kind::Label, Inside("Frame1"), "Label1", 0).At(120, 240, 8595, 255),
    Data(kForm, "DtaNew").Hidden(),
    Fixed(Kind::Grid, Inside("Frame1"), "grdContrib").At(120, 540, 8595, 2655).TabIndex(0),
    Button(kForm, "CmdOpciones", nullptr).Member(0).At(2880, 3540, 1335, 405).TabIndex(1),
    Button(kForm, "CmdOpciones", "&Salir").Member(1).At(4980, 3540, 1335, 405).TabIndex(2),
};

// The action button's index in CmdOpciones; index 1 is Salir.
constexpr int kAccion = 0;

}  // namespace

ListaDeclaraciones::ListaDeclaraciones(Context& ctx, std::string name, std::string_view titulo,
                                       std::string_view marco, std::string_view accion,
                                       std::vector<forms::GridColumn> columnas, std::string select,
                                       bool enviadas, std::string_view orden, OrdenError ordenError)
    : Form(ctx.desktop, std::move(name)),
      ctx_(ctx),
      select_(std::move(select)),
      enviadas_(enviadas),
      orden_(orden),
      ordenError_(ordenError) {
  // Registered before Build, so the tree's data control is made by family::DataControl::Make.
  Provide(Kind::DataControl, family::DataControl::Make);
  forms::Build(*this, kVentana, kArbol);
  SetCaption(titulo);
  Get<forms::Frame>("Frame1").SetCaption(marco);
  Get<forms::CommandButton>("CmdOpciones", kAccion).SetCaption(accion);
  // Only the database and the grid's source are set here; Enlaza sets the record source later.
  Datos().SetDatabase(&ctx_.dbDatos);
  Grid().SetDataSource(&Datos());
  Grid().SetColumns(std::move(columnas));
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<ListaDeclaraciones>> ListaDeclaraciones::Manejadores() {
  static const forms::On<ListaDeclaraciones> kManejadores[] = {
      {"CmdOpciones", forms::Event::Click, &ListaDeclaraciones::CmdOpciones_Click},
      {"grdContrib", forms::Event::DblClick, &ListaDeclaraciones::Accion},
      {"grdContrib", forms::Event::RowColChange, &ListaDeclaraciones::grdContrib_RowColChange},
  };
  return kManejadores;
}

void ListaDeclaraciones::CmdOpciones_Click(int index) {
  if (index == kAccion) Accion();
  else Salir();
}

void ListaDeclaraciones::grdContrib_RowColChange() {
  // habilitada_ is down while Abre has the declaration form open, so row moves in that time do not
  // reach FilaElegida.
  if (habilitada_ && !Vacia()) FilaElegida(rt::Trim(Columna(0)), rt::Trim(Columna(1)));
}

bool ListaDeclaraciones::Vacia() const { return Datos().AtEnd(); }

std::string ListaDeclaraciones::Columna(int col) const {
  return Vacia() ? std::string() : Grid().CellValue(Grid().Row(), col).text;
}

void ListaDeclaraciones::AplicaModo(std::span<const Modo> modos, int opcion) {
  // The first mode whose opcion matches is used.
  const auto modo = std::ranges::find(modos, opcion, &Modo::opcion);
  if (modo == modos.end()) return;
  Array<forms::CommandButton>("CmdOpciones")(0).SetCaption(modo->accion);
  Get<forms::Label>("Label1", 0).SetCaption(modo->etiqueta);
  SetCaption(modo->titulo);
}

void ListaDeclaraciones::Accion() {
  RelojDeArena reloj(ctx_.desktop);
  // With no rows nothing happens. An error from Abre or Elimina is shown in the error box instead
  // of propagating.
  if (Vacia()) return;
  try {
    if (Opcion() == 1) Abre();
    else if (Opcion() == 3) Elimina();
  } catch (const rt::RuntimeError& e) {
    MuestraError(e);
  }
}

Sql DeclaracionesDelPeriodo(Context& ctx, std::string_view columnas, bool enviadas, std::string_view orden) {
  using family::ClaveDeclaracion;
  // The period's values are the first parameters; the user's name, when it is added, comes last.
  Sql consulta{"SELECT " + std::string(columnas) + " FROM " + ClaveDeclaracion::TablaDe("CAB", enviadas) +
                   " AS A, CONT AS B WHERE " + ClaveDeclaracion::CondicionDelPeriodo("A", "B") + " ",
               ClaveDeclaracion::ValoresDelPeriodo(ctx.sPeriodoDecl, ctx.sFormularioDecl)};
  // Any user type other than "0" sees only rows whose B.USUARIO is sSysUser.
  if (ModFuncionesGenerales::TipoUsuario(ctx) != "0") {
    consulta.text += " AND B.USUARIO=?";
    consulta.params.push_back(ctx.sSysUser);
  }
  // `orden` is appended verbatim after the conditions.
  consulta.text += orden;
  return consulta;
}

Sql ListaDeclaraciones::ConsultaLista() const { return DeclaracionesDelPeriodo(ctx_, select_, enviadas_, orden_); }

bool ListaDeclaraciones::Enlaza() {
  try {
    const Sql consulta = ConsultaLista();
    Datos().SetRecordSource(consulta.text, consulta.params);
    Datos().Refresh();
    return true;
  } catch (const rt::RuntimeError& e) {
    MuestraError(e);
    // The pointer is set back to normal before returning false.
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return false;
  }
}

void ListaDeclaraciones::VuelveAPosicion() {
  const int filas = Datos().RecordCount();
  // Clamped to the last row: for example, lPosicion 5 with 3 rows selects position 2. With no rows
  // the position is left alone.
  if (filas > 0) Datos().SetAbsolutePosition(static_cast<int>(std::min<long>(lPosicion, filas - 1)));
}

void ListaDeclaraciones::MuestraError(const rt::RuntimeError& e) const {
  const std::string numero = std::to_string(e.Number());
  // Number and description go on two lines, in the order the subclass chose.
  const std::string texto = ordenError_ == OrdenError::NumeroPrimero ? numero + "\n" + e.Description()
                                                                 : e.Description() + "\n" + numero;
  ctx_.desktop.MsgBox(texto, forms::mb::OKOnly, "Error");
}

bool ListaDeclaraciones::Confirma(std::string_view pregunta) const {
  // DefaultButton2 makes No the default, so Enter declines.
  return ctx_.desktop.MsgBox(pregunta, forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2,
                             Caption()) == forms::MsgResult::Yes;
}


void ListaDeclaraciones::EliminaDeclaracion(const family::ClaveDeclaracion& clave) {
  // Not under another program's open declaration: its save would bring the rows back.
  EnUso uso;
  // If EnUso cannot take the RUC, nothing is deleted and the list is not refreshed.
  if (!uso.Toma(ctx_, clave.Ruc(), Caption())) return;
  declaration::BorraDeclaracion(ctx_.dbDatos, clave);
  // The refresh drops the deleted declaration from the grid.
  Datos().Refresh();
}

}  // namespace zev::shell
