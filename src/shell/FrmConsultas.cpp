#include "shell/FrmConsultas.h"

#include "platform/family/DataControl.h"
#include "platform/forms/Grid.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

using forms::ControlSpec;
using forms::Kind;

constexpr ControlSpec kControls[] = {
    {.kind = Kind::DataControl, .name = "Dta1"},
    {.kind = Kind::Grid, .name = "grdBancos", .left = 120, .top = 120, .width = 6735, .height = 2955, .tabIndex = 0},
    {.kind = Kind::CommandButton, .name = "CmdSalir", .left = 5520, .top = 3180, .width = 1335, .height = 375,
     .caption = "&Salir", .tabIndex = 1},
};

// One list of the viewer: its caption, its statement (the select, then "FROM PARAM ", then
// the condition) and its two column captions.
struct Lista {
  std::int16_t opcion;
  const char* caption;
  const char* select;
  const char* condicion;
  const char* columna0;
  const char* columna1;
};

// The UIT values go newest first by their date: the argument (yyyymmdd) orders them, not the
// dd/mm/yyyy text shown, which would put a June before a January of the next year.
constexpr Lista kListas[] = {
    {1, "Bancos", "SELECT MID(ARGUMENTO,1,2) as codigo,mid(FUNCION,1,36) as descrip ",
     "WHERE NUMERO='004' AND TRIM(ARGUMENTO)<> '00'", "Código", "Descripción"},
    {2, "Paises", "SELECT MID(ARGUMENTO,1,4) as codigo,mid(FUNCION,1,36) as descrip ",
     "WHERE NUMERO='976' ORDER BY 2", "Código", "Descripción"},
    {3, "UIT",
     "SELECT mid(ARGUMENTO,7,2) & '/' & mid(ARGUMENTO,5,2)& '/' & left(ARGUMENTO,4) as codigo, "
     "val(mid(FUNCION,1,12)) as descrip ",
     "WHERE NUMERO='404' ORDER BY ARGUMENTO DESC", "Fecha", "Valor"},
};

const Lista* ListaDe(std::int16_t opcion) {
  for (const auto& lista : kListas)
    if (lista.opcion == opcion) return &lista;
  return nullptr;
}

}  // namespace

FrmConsultas::FrmConsultas(Context& ctx) : Form(ctx.desktop, "FrmConsultas"), ctx_(ctx) {
  Provide(Kind::DataControl, family::DataControl::Make);
  Build(kControls);
  SetCaption("Consultas");
  Border = forms::BorderStyle::FixedDialog;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  ShowInTaskbar = false;
  auto& grid = Get<forms::Grid>("grdBancos");
  grid.SetColumns({{.caption = "Código", .dataField = "Codigo", .width = 1200},
                   {.caption = "Descripción", .dataField = "descrip", .width = 5100}});
  grid.SetDataSource(&Get<family::DataControl>("Dta1"));
  Get<forms::CommandButton>("CmdSalir").On(forms::Event::Click, [this](forms::EventArgs&) { Unload(); });
}

void FrmConsultas::Form_Load() {
  SetHeight(4140);
  SetWidth(7065);
  ModGen00::CentraFormulario(ctx_, *this);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);

  auto& data = Get<family::DataControl>("Dta1");
  auto& grid = Get<forms::Grid>("grdBancos");
  // Any other option shows no list: an empty, disabled grid.
  std::string sql;
  if (const Lista* lista = ListaDe(ctx_.iOpcionMenu)) {
    SetCaption(lista->caption);
    grid.EditColumn(0).caption = lista->columna0;
    grid.EditColumn(1).caption = lista->columna1;
    grid.ColumnsChanged();
    sql = std::string(lista->select) + "FROM PARAM " + lista->condicion;
  }
  data.SetDatabase(&ctx_.dbDatos);
  data.SetRecordSource(sql);
  data.Refresh();
  if (data.RecordCount() > 0) {
    data.MoveLast();
    data.MoveFirst();
  } else {
    grid.SetEnabled(false);
  }
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
}

void FrmConsultas::Form_Activate() {
  auto& grid = Get<forms::Grid>("grdBancos");
  if (grid.Enabled()) grid.SetFocus();
  HelpContextID = 1019;
}

}  // namespace zev::shell
