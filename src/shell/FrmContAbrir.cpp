/*
 * The list of registered declarations, opened to modify (option 1) or delete (option 3) them,
 * built on ListaDeclaraciones with RUC, name, period, form and state columns ordered by RUC.
 * Form_Load applies the mode chosen by iOpcion and loads the rows. Each activation reloads them
 * and returns to the remembered position, which Abre sets after opening a declaration. FilaElegida
 * shows the chosen row on the status bar; Salir clears the RUC and name there.
 */
#include "shell/FrmContAbrir.h"

#include "runtime/Text.h"

namespace zev::shell {

namespace {

constexpr ListaDeclaraciones::Modo kModos[] = {
    {1, "&Modificar", "Seleccione la Declaración que desea modificar :", "Modificar Declaraciones"},
    {3, "&Eliminar", "Seleccione la Declaración que desea eliminar :", "Eliminar Declaraciones"},
};

constexpr const char* kSelect = "A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.ESTADO";
constexpr std::string_view kOrden = " ORDER BY A.DOC_ID_D ASC";

// The state shows as an icon: "1" a diskette, "9" a red cross; other states as stored.
std::vector<forms::GridColumn> Columnas(const Context& ctx) {
  // The state icons are read from the 0917 folder under the family folder.
  const std::string carpeta = ctx.sSysPath + "0917\\";
  return {
      {.caption = "RUC", .dataField = "Doc_id_d", .width = 1305},
      {.caption = "Razón Social", .dataField = "Nombre", .width = 4215},
      {.caption = "Periodo", .dataField = "Periodo", .width = 855, .alignment = forms::Align::Center},
      {.caption = "Formulario", .dataField = "Formulario", .width = 1035, .alignment = forms::Align::Center},
      {.caption = "Estado",
       .dataField = "Estado",
       .width = 780,
       .alignment = forms::Align::Center,
       .valueItems = {{"1", "1", carpeta + "disquete.bmp"}, {"9", "9", carpeta + "cruzroja.bmp"}}},
  };
}

}  // namespace

FrmContAbrir::FrmContAbrir(Context& ctx)
    : ListaDeclaraciones(ctx, "FrmContAbrir", "Actualizar Declaraciones", "Declaraciones Registradas", "&Modificar",
                         Columnas(ctx), kSelect, false, kOrden, OrdenError::NumeroPrimero) {}

void FrmContAbrir::Form_Load() {
  RelojDeArena reloj(ctx_.desktop);
  ModGen00::CentraFormulario(ctx_, *this);
  AplicaModo(kModos, iOpcion);
  pCargadatos();
}

void FrmContAbrir::Form_Activate() {
  // Reloading on every activation shows what another window saved or removed meanwhile.
  pCargadatos();
  HelpContextID = 1022;
}

void FrmContAbrir::pCargadatos() {
  // The saved position is sought only when the rows could be bound.
  if (Enlaza()) VuelveAPosicion();
}

void FrmContAbrir::Abre() {
  ModObjetos::AbreDeclaracion(ctx_, 1, {rt::Trim(Columna(0)), rt::Trim(Columna(1)), "False"});
  // Remembered so that the reload in Form_Activate comes back to this row.
  lPosicion = Datos().AbsolutePosition();
  // Back from the declaration form: what it saved or removed shows, on the same row.
  Activate();
}

// Every stored row of the declaration goes, or none does.
void FrmContAbrir::Elimina() {
  if (!Confirma("¿Confirma que va a eliminar la declaración de\r\n\r\n" + rt::Trim(Columna(1)) + "?")) return;
  // The key is the row's RUC with the program's period and form number, not those shown in the
  // row.
  EliminaDeclaracion(family::ClaveDeclaracion::Registrada(Columna(0), ctx_.sPeriodoDecl, ctx_.sFormularioDecl));
}

void FrmContAbrir::Salir() {
  ModFuncion::ActualizaBarra(ctx_, "", "", ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  Unload();
}

void FrmContAbrir::FilaElegida(const std::string& ruc, const std::string& nombre) {
  ModFuncion::ActualizaBarra(ctx_, ruc, nombre, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
}

}  // namespace zev::shell
