#include "shell/FrmConsultas.h"

#include "platform/family/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Design.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

using namespace forms::design;

constexpr forms::FormSpec kVentana = forms::FixedDialog("Consultas");

constexpr Node kArbol[] = {
    Data(kForm, "Dta1"),
    Fixed(Kind::Grid, kForm, "grdBancos").At(120, 120, 6735, 2955).TabIndex(0),
    Button(kForm, "CmdSalir", "&Salir").At(5520, 3180, 1335, 375).TabIndex(1),
};

constexpr forms::ColumnSpec kColumnas[] = {
    {"Código", "Codigo", nullptr, {}, nullptr, 1200},
    {"Descripción", "descrip", nullptr, {}, nullptr, 5100},
};
constexpr forms::GridSpec kGrillas[] = {{"grdBancos", "Dta1", kColumnas}};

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
  forms::Build(*this, kVentana, kArbol, kGrillas);
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<FrmConsultas>> FrmConsultas::Manejadores() {
  static const forms::On<FrmConsultas> kManejadores[] = {
      {"CmdSalir", forms::Event::Click, &FrmConsultas::CmdSalir_Click},
  };
  return kManejadores;
}

std::span<const forms::GridSpec> FrmConsultas::Grillas() { return kGrillas; }

void FrmConsultas::CmdSalir_Click() { Unload(); }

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
