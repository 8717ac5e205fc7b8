#include "shell/FrmContAbrirEnv.h"

#include "platform/family/ZEVStatBar.h"
#include "runtime/Text.h"
#include "shell/MainWindow.h"
#include "shell/ModObjetos.h"

namespace zev::shell {

namespace {

constexpr ListaDeclaraciones::Modo kModos[] = {
    {1, "&Registrar",
     "Seleccione la Declaración en la que desea registrar el número de orden asignado por KOVAR :",
     "Registrar número de orden"},
    {3, "&Eliminar", "Seleccione la Declaración que desea eliminar :", "Eliminar Declaraciones Enviadas"},
};

using family::ClaveDeclaracion;

std::string Select() {
  return "A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.NORDEN, A.FEC_ENV, A.CONTROL, A." +
         std::string(ClaveDeclaracion::kColumnaCorrel);
}
// The latest sending first within one RUC.
constexpr std::string_view kOrden = " ORDER BY A.DOC_ID_D ASC, A.FEC_ENV DESC";

constexpr int kControl = 6;
constexpr int kCorrel = 7;

// The correlative keys the copy but never shows; the seven that show fit the list's width
// beside a scroll bar.
std::vector<forms::GridColumn> Columnas() {
  return {
      {.caption = "RUC", .dataField = "doc_id_d", .width = 1260},
      {.caption = "Razón Social", .dataField = "Nombre", .width = 2595},
      {.caption = "Periodo", .dataField = "Periodo", .width = 735, .alignment = forms::Align::Center},
      {.caption = "Formulario", .dataField = "Formulario", .width = 930, .alignment = forms::Align::Center},
      {.caption = "N. Orden", .dataField = "norden", .width = 900, .alignment = forms::Align::Right},
      {.caption = "Fecha Env.", .dataField = "fec_env", .width = 960, .numberFormat = "dd/mm/yyyy",
       .alignment = forms::Align::Center},
      {.caption = "Control", .dataField = "Control", .width = 900},
      {.caption = "Correl", .dataField = ClaveDeclaracion::kColumnaCorrel, .width = 600, .visible = false},
  };
}

}  // namespace

FrmContAbrirEnv::FrmContAbrirEnv(Context& ctx)
    : ListaDeclaraciones(ctx, "FrmContAbrirEnv", "Registrar número de orden", "Declaraciones Enviadas", "&Registrar",
                         Columnas(), Select(), true, kOrden, OrdenError::DescripcionPrimero) {}

void FrmContAbrirEnv::Form_Load() {
  SetHeight(4530);
  SetWidth(9195);
  RelojDeArena reloj(ctx_.desktop);
  ModGen00::CentraFormulario(ctx_, *this);
  AplicaModo(kModos, ctx_.iOpcionMenu);
  if (Enlaza() && Vacia()) Grid().SetEnabled(false);
}

void FrmContAbrirEnv::Form_Activate() {
  if (Enlaza()) {
    if (Grid().Enabled()) Grid().SetFocus();
    VuelveAPosicion();
  }
  HelpContextID = 1023;
}

// The declaration form reads the order number from the chosen row while it loads, so the
// row stays where it is until the form has closed; back here, a newly registered number shows.
void FrmContAbrirEnv::Abre() {
  {
    struct Deshabilitada {
      bool& habilitada;
      explicit Deshabilitada(bool& h) : habilitada(h) { habilitada = false; }
      ~Deshabilitada() { habilitada = true; }
    } mientras(habilitada_);
    lPosicion = Datos().AbsolutePosition();
    ModObjetos::AbreDeclaracion(ctx_, 1,
                                {rt::Trim(Columna(0)), rt::Trim(Columna(1)), "True", Columna(kCorrel),
                                 rt::Trim(Columna(kControl))});
  }
  Activate();
}

void FrmContAbrirEnv::Elimina() {
  if (!Confirma("¿Confirma que va a eliminar la declaración seleccionada?")) return;
  EliminaDeclaracion(
      ClaveDeclaracion::Enviada(Columna(0), ctx_.sPeriodoDecl, ctx_.sFormularioDecl, Columna(kCorrel)));
}

void FrmContAbrirEnv::Salir() {
  MuestraEnBarra("", "");
  Unload();
}

void FrmContAbrirEnv::FilaElegida(const std::string& ruc, const std::string& nombre) { MuestraEnBarra(ruc, nombre); }

// Unlike the registered list, the bar's document kind stays as it is.
void FrmContAbrirEnv::MuestraEnBarra(const std::string& ruc, const std::string& nombre) {
  if (!ctx_.mdi) return;
  auto& barra = ctx_.mdi->StatusBar();
  barra.set_numdoc(ruc);
  barra.set_razonsocial(nombre);
  barra.set_formulario(ctx_.sFormularioDecl);
  barra.set_periodo_ejercicio(ctx_.sPeriodoDecl);
}

}  // namespace zev::shell
