#include "shell/MDIFrm.h"

#include "platform/family/ZEVStatBar.h"
#include "shell/ModFuncionesGenerales.h"
#include "shell/ModObjetos.h"
#include "shell/frmAcercade.h"

namespace zev::shell {

namespace {

using forms::ControlSpec;
using forms::Kind;

constexpr int kWidth = 9720;
constexpr int kHeight = 7320;
constexpr std::uint32_t kLightGrey = 0xC0C0C0;

constexpr ControlSpec kControls[] = {
    {.kind = Kind::Menu, .name = "mnuDeclara", .caption = "&Declaraciones"},
    {.kind = Kind::Menu, .name = "mnuNueva", .container = "mnuDeclara", .caption = "&Nueva"},
    {.kind = Kind::Menu, .name = "mnuModificar", .container = "mnuDeclara", .caption = "&Modificar"},
    {.kind = Kind::Menu, .name = "mnuEliminar", .container = "mnuDeclara", .caption = "&Eliminar"},
    {.kind = Kind::Menu, .name = "rayita1", .container = "mnuDeclara", .caption = "-"},
    {.kind = Kind::Menu, .name = "mnuImprimir", .container = "mnuDeclara", .caption = "&Imprimir"},
    {.kind = Kind::Menu, .name = "rayita", .container = "mnuDeclara", .caption = "-"},
    {.kind = Kind::Menu, .name = "mnuSalir", .container = "mnuDeclara", .caption = "&Salir"},
    {.kind = Kind::Menu, .name = "mnuDeclarEnv", .caption = "Declaraciones &Enviadas"},
    {.kind = Kind::Menu, .name = "mnuRegistrar", .container = "mnuDeclarEnv", .caption = "&Registrar número de orden"},
    {.kind = Kind::Menu, .name = "mnuEliminar1", .container = "mnuDeclarEnv", .caption = "&Eliminar"},
    {.kind = Kind::Menu, .name = "Raya", .container = "mnuDeclarEnv", .caption = "-"},
    {.kind = Kind::Menu, .name = "mnuImprimir1", .container = "mnuDeclarEnv", .caption = "&Imprimir"},
    {.kind = Kind::Menu, .name = "mnuConsultas", .caption = "&Consultas"},
    {.kind = Kind::Menu, .name = "mnuDocIdent", .container = "mnuConsultas", .caption = "&Bancos"},
    {.kind = Kind::Menu, .name = "mnupais", .container = "mnuConsultas", .caption = "&Paises"},
    {.kind = Kind::Menu, .name = "mnuUIT", .container = "mnuConsultas", .caption = "&UIT"},
    {.kind = Kind::Menu, .name = "mnuayuda", .caption = "&Ayuda"},
    {.kind = Kind::Menu, .name = "mnuContenido", .container = "mnuayuda", .caption = "&Contenido"},
    {.kind = Kind::Menu, .name = "rayita2", .container = "mnuayuda", .caption = "-"},
    {.kind = Kind::Menu, .name = "mnuAcercade", .container = "mnuayuda", .caption = "Acerca &de ZEV"},
    // Buttons by index: 6, 8 and 9 are separators or spaces.
    {.kind = Kind::Toolbar, .name = "tlbMenu", .left = 0, .top = 0, .width = kWidth, .height = 360,
     .caption = "Nueva|Modificar|Eliminar|Imprimir|Salir||Num. Orden|||Ayuda"},
    {.kind = Kind::PictureBox, .name = "Picture2", .left = 0, .top = 360, .width = kWidth, .height = 5970},
    {.kind = Kind::Image, .name = "imgFondo", .container = "Picture2", .left = 0, .top = -1140, .width = 9600,
     .height = 7140},
};

// The commands of the toolbar's buttons; the other indexes run nothing.
struct ToolbarCommand {
  int index;
  void (MDIFrm::*command)();
};

}  // namespace

MDIFrm::MDIFrm(Context& ctx) : Form(ctx.desktop, "MDIFrm"), ctx_(ctx) {
  Build(kControls);
  auto& bar = Add<family::ZEVStatBar>("BarradeEstadoZEV1");
  bar.Move(0, 6330, kWidth, 360);
  SetCaption("917 Declaración Pago Anual Impuesto a la Renta 2005 3ra. Categoría e ITF - v 1.0");
  IsMdiFrame = true;
  Get<forms::PictureBox>("Picture2").SetBackColor(kLightGrey);
  Get<forms::PictureBox>("imgFondo").SetStretch(true);

  Bind("mnuNueva", &MDIFrm::mnuNueva_Click);
  Bind("mnuModificar", &MDIFrm::mnuModificar_Click);
  Bind("mnuEliminar", &MDIFrm::mnuEliminar_Click);
  Bind("mnuImprimir", &MDIFrm::mnuImprimir_Click);
  Bind("mnuSalir", &MDIFrm::mnuSalir_Click);
  Bind("mnuRegistrar", &MDIFrm::mnuRegistrar_Click);
  Bind("mnuEliminar1", &MDIFrm::mnuEliminar1_Click);
  Bind("mnuImprimir1", &MDIFrm::mnuImprimir1_Click);
  Bind("mnuDocIdent", &MDIFrm::mnuDocIdent_Click);
  Bind("mnupais", &MDIFrm::mnupais_Click);
  Bind("mnuUIT", &MDIFrm::mnuUIT_Click);
  Bind("mnuContenido", &MDIFrm::mnuContenido_Click);
  Bind("mnuAcercade", &MDIFrm::mnuAcercade_Click);

  auto& toolbar = Get<forms::Toolbar>("tlbMenu");
  toolbar.On(forms::Event::ButtonClick, [this](forms::EventArgs& e) { tlbMenu_ButtonClick(e.buttonIndex); });
  toolbar.On(forms::Event::MouseMove, [this](forms::EventArgs& e) { tlbMenu_MouseMove(e.x); });
  for (const char* background : {"Picture2", "imgFondo"})
    Find(background)->On(forms::Event::MouseMove, [this](forms::EventArgs&) { ClearCompanyName(); });
  ctx_.mdi = this;
}

MDIFrm::~MDIFrm() {
  if (ctx_.mdi == this) ctx_.mdi = nullptr;
}

void MDIFrm::Bind(const char* menu, void (MDIFrm::*command)()) {
  Find(menu)->On(forms::Event::Click, [this, command](forms::EventArgs&) { (this->*command)(); });
}

family::ZEVStatBar& MDIFrm::StatusBar() const { return Get<family::ZEVStatBar>("BarradeEstadoZEV1"); }

void MDIFrm::Hourglass(bool on) {
  ctx_.desktop.SetMousePointer(on ? forms::MousePointer::Hourglass : forms::MousePointer::Default);
}

void MDIFrm::Form_Load() {
  ctx_.sFormularioDecl = "0917";
  ctx_.sPeriodoDecl = "2005";
  ModFuncion::PosicionaForm(*this, 0, 0, kHeight, kWidth);
  MinButton = false;
  MaxButton = false;
  Hourglass(true);
  ModFuncionesGenerales::LeeIni(ctx_);
  ModFuncionesGenerales::AbreBaseDatos(ctx_);
  ctx_.sHelpFile = ctx_.sSysPath + "0917\\" + "zevdecl.hlp";
  ModFuncion::ActualizaBarra(ctx_, "", "", ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  Hourglass(false);
}

void MDIFrm::Form_Unload(int&) {
  ctx_.dbDatos = db::Database();
  ctx_.oUtil.reset();
}

void MDIFrm::ShowDeclaration(std::string_view ruc, std::string_view nombre, std::string_view periodo,
                             std::string_view formulario) {
  auto& bar = StatusBar();
  bar.set_esruc(1);
  bar.set_numdoc(ruc);
  bar.set_razonsocial(nombre);
  bar.set_periodo_ejercicio(periodo);
  bar.set_formulario(formulario);
}

void MDIFrm::ClearCompanyName() { StatusBar().set_razonsocial(""); }

void MDIFrm::MostrarHelp() {
  ClearCompanyName();
  ctx_.desktop.ShowHelp(ctx_.sHelpFile, 3, 0);
}

void MDIFrm::mnuNueva_Click() {
  Hourglass(true);
  ctx_.iOpcionMenu = 0;
  ClearCompanyName();
  ModObjetos::AbreDeclaracion(ctx_, 0, {});
  Hourglass(false);
}

void MDIFrm::Registradas(std::int16_t opcion) {
  ShowFresh(ctx_, "FrmContAbrir", [opcion](forms::Form& f) {
    if (auto* list = dynamic_cast<ListWindow*>(&f)) list->iOpcion = opcion;
  });
  Hourglass(false);
}

void MDIFrm::mnuModificar_Click() {
  ClearCompanyName();
  ctx_.iOpcionMenu = 1;
  Registradas(1);
}

// Eliminar leaves the option code as it was.
void MDIFrm::mnuEliminar_Click() {
  ClearCompanyName();
  Registradas(3);
}

void MDIFrm::mnuImprimir_Click() {
  ClearCompanyName();
  ctx_.bImpHistorico = false;
  ModObjetos::AbreImpresion(ctx_, false);
}

void MDIFrm::mnuSalir_Click() {
  ctx_.dbDatos.Close();
  ctx_.oUtil.reset();
  Unload();
}

void MDIFrm::Enviadas(std::int16_t opcion) {
  ClearCompanyName();
  ctx_.iOpcionMenu = opcion;
  Hourglass(true);
  ShowFresh(ctx_, "FrmContAbrirEnv");
  Hourglass(false);
}

void MDIFrm::mnuRegistrar_Click() { Enviadas(1); }
void MDIFrm::mnuEliminar1_Click() { Enviadas(3); }

void MDIFrm::mnuImprimir1_Click() {
  ClearCompanyName();
  ctx_.bImpHistorico = true;
  ModObjetos::AbreImpresion(ctx_, true);
}

void MDIFrm::Consulta(std::int16_t opcion) {
  ctx_.iOpcionMenu = opcion;
  ClearCompanyName();
  ShowFresh(ctx_, "FrmConsultas");
}

void MDIFrm::mnuDocIdent_Click() { Consulta(1); }
void MDIFrm::mnupais_Click() { Consulta(2); }
void MDIFrm::mnuUIT_Click() { Consulta(3); }
void MDIFrm::mnuContenido_Click() { MostrarHelp(); }

void MDIFrm::mnuAcercade_Click() {
  Hourglass(true);
  frmAcercade about(ctx_);
  about.Show(true);
  Hourglass(false);
}

void MDIFrm::tlbMenu_ButtonClick(int index) {
  static constexpr ToolbarCommand kCommands[] = {
      {1, &MDIFrm::mnuNueva_Click},  {2, &MDIFrm::mnuModificar_Click}, {3, &MDIFrm::mnuEliminar_Click},
      {4, &MDIFrm::mnuImprimir_Click}, {5, &MDIFrm::mnuSalir_Click},    {7, &MDIFrm::mnuRegistrar_Click},
      {10, &MDIFrm::MostrarHelp},
  };
  for (const auto& c : kCommands)
    if (c.index == index) return (this->*c.command)();
}

void MDIFrm::tlbMenu_MouseMove(int x) {
  const auto& bar = Get<forms::Toolbar>("tlbMenu");
  for (int index : {1, 2, 3, 4, 6, 8}) {
    const int left = bar.ButtonLeft(index);
    if (x >= left && x <= left + bar.ButtonWidth(index)) return;
  }
  ClearCompanyName();
}

}  // namespace zev::shell
