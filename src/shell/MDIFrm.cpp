/*
 * Builds the main frame from a static control tree, adds the status bar by hand and binds each
 * menu, toolbar and background event to a member function. Loading reads the configuration, opens
 * the database and points help at the system folder. Most commands clear the status bar's company
 * name, record an option code in the shared context and open a window for that use. The frame
 * registers itself in the context at construction and withdraws at destruction; this is how the
 * shared procedures reach its status bar.
 */
#include "shell/MDIFrm.h"

#include "platform/forms/Design.h"

#include "platform/family/ZEVStatBar.h"
#include "shell/ModFuncionesGenerales.h"
#include "shell/ModObjetos.h"
#include "shell/frmAcercade.h"

namespace zev::shell {

namespace {

using namespace forms::design;

// The frame's size in twips. kWidth also spans the toolbar, the background and the status bar, and
// both values go to PosicionaForm on load.
constexpr int kWidth = 9720;
constexpr int kHeight = 7320;
constexpr std::uint32_t kLightGrey = 0xC0C0C0;

constexpr forms::FormSpec kVentana{.caption = "917 Declaración Pago Anual Impuesto a la Renta 2005 3ra. Categoría e ITF - v 1.0"};

constexpr Node kArbol[] = {
    Fixed(Kind::Menu, kForm, "mnuDeclara", -1, "&Declaraciones"),
    Fixed(Kind::Menu, Inside("mnuDeclara"), "mnuNueva", -1, "&Nueva"),
    Fixed(Kind::Menu, Inside("mnuDeclara"), "mnuModificar", -1, "&Modificar"),
    Fixed(Kind::Menu, Inside("mnuDeclara"), "mnuEliminar", -1, "&Eliminar"),
    Fixed(Kind::Menu, Inside("mnuDeclara"), "rayita1", -1, "-"),
    Fixed(Kind::Menu, Inside("mnuDeclara"), "mnuImprimir", -1, "&Imprimir"),
    Fixed(Kind::Menu, Inside("mnuDeclara"), "rayita", -1, "-"),
    Fixed(Kind::Menu, Inside("mnuDeclara"), "mnuSalir", -1, "&Salir"),
    Fixed(Kind::Menu, kForm, "mnuDeclarEnv", -1, "Declaraciones &Enviadas"),
    Fixed(Kind::Menu, Inside("mnuDeclarEnv"), "mnuRegistrar", -1, "&Registrar número de orden"),
    Fixed(Kind::Menu, Inside("mnuDeclarEnv"), "mnuEliminar1", -1, "&Eliminar"),
    Fixed(Kind::Menu, Inside("mnuDeclarEnv"), "Raya", -1, "-"),
    Fixed(Kind::Menu, Inside("mnuDeclarEnv"), "mnuImprimir1", -1, "&Imprimir"),
    Fixed(Kind::Menu, kForm, "mnuConsultas", -1, "&Consultas"),
    Fixed(Kind::Menu, Inside("mnuConsultas"), "mnuDocIdent", -1, "&Bancos"),
    Fixed(Kind::Menu, Inside("mnuConsultas"), "mnupais", -1, "&Paises"),
    Fixed(Kind::Menu, Inside("mnuConsultas"), "mnuUIT", -1, "&UIT"),
    Fixed(Kind::Menu, kForm, "mnuayuda", -1, "&Ayuda"),
    Fixed(Kind::Menu, Inside("mnuayuda"), "mnuContenido", -1, "&Contenido"),
    Fixed(Kind::Menu, Inside("mnuayuda"), "rayita2", -1, "-"),
    Fixed(Kind::Menu, Inside("mnuayuda"), "mnuAcercade", -1, "Acerca &de ZEV"),
    // Buttons by index: 6, 8 and 9 are separators or spaces.
    Fixed(Kind::Toolbar, kForm, "tlbMenu", -1, "Nueva|Modificar|Eliminar|Imprimir|Salir||Num. Orden|||Ayuda")
        .At(0, 0, kWidth, 360),
    Fixed(Kind::PictureBox, kForm, "Picture2").At(0, 360, kWidth, 5970).Colour(kLightGrey),
    Fixed(Kind::Image, Inside("Picture2"), "imgFondo").At(0, -1140, 9600, 7140).Stretched(),
};

// The commands of the toolbar's buttons; the other indexes run nothing.
struct ToolbarCommand {
  int index;
  void (MDIFrm::*command)();
};

}  // namespace

// Build must come before Add and Bind: the status bar is added to the built window, and Bind finds
// the controls by name. ctx_.mdi is set last, so ActualizaBarra and CentraFormulario reach this
// window only once it is complete.
MDIFrm::MDIFrm(Context& ctx) : Form(ctx.desktop, "MDIFrm"), ctx_(ctx) {
  forms::Build(*this, kVentana, kArbol);
  // The family's status bar is not a control of the model: it is placed by hand.
  Add<family::ZEVStatBar>("BarradeEstadoZEV1").Move(0, 6330, kWidth, 360);
  IsMdiFrame = true;
  forms::Bind(*this, Manejadores());
  ctx_.mdi = this;
}

// The table is a function-local static, so the span stays valid for the program's life. Picture2
// and imgFondo share one handler, so moving over the background clears the company name.
std::span<const forms::On<MDIFrm>> MDIFrm::Manejadores() {
  using forms::Event;
  static const forms::On<MDIFrm> kManejadores[] = {
      {"mnuNueva", Event::Click, &MDIFrm::mnuNueva_Click},
      {"mnuModificar", Event::Click, &MDIFrm::mnuModificar_Click},
      {"mnuEliminar", Event::Click, &MDIFrm::mnuEliminar_Click},
      {"mnuImprimir", Event::Click, &MDIFrm::mnuImprimir_Click},
      {"mnuSalir", Event::Click, &MDIFrm::mnuSalir_Click},
      {"mnuRegistrar", Event::Click, &MDIFrm::mnuRegistrar_Click},
      {"mnuEliminar1", Event::Click, &MDIFrm::mnuEliminar1_Click},
      {"mnuImprimir1", Event::Click, &MDIFrm::mnuImprimir1_Click},
      {"mnuDocIdent", Event::Click, &MDIFrm::mnuDocIdent_Click},
      {"mnupais", Event::Click, &MDIFrm::mnupais_Click},
      {"mnuUIT", Event::Click, &MDIFrm::mnuUIT_Click},
      {"mnuContenido", Event::Click, &MDIFrm::mnuContenido_Click},
      {"mnuAcercade", Event::Click, &MDIFrm::mnuAcercade_Click},
      {"tlbMenu", Event::ButtonClick, &MDIFrm::tlbMenu_ButtonClick},
      {"tlbMenu", Event::MouseMove, &MDIFrm::tlbMenu_MouseMove},
      {"Picture2", Event::MouseMove, &MDIFrm::ClearCompanyName},
      {"imgFondo", Event::MouseMove, &MDIFrm::ClearCompanyName},
  };
  return kManejadores;
}

// The context is cleared only while it still points here, so a main window registered later is
// left in place.
MDIFrm::~MDIFrm() {
  if (ctx_.mdi == this) ctx_.mdi = nullptr;
}

family::ZEVStatBar& MDIFrm::StatusBar() const { return Get<family::ZEVStatBar>("BarradeEstadoZEV1"); }

void MDIFrm::Hourglass(bool on) {
  ctx_.desktop.SetMousePointer(on ? forms::MousePointer::Hourglass : forms::MousePointer::Default);
}

// The form and period codes are set first because ActualizaBarra shows them at the end. LeeIni
// must precede AbreBaseDatos and the help path, which use sSysPath and sBaseDatos. Both end the
// program by throwing EndProgram on failure, so the later steps run only with the configuration
// read and the database open.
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
  ctx_.desktop.SetHelpFile(ctx_.sHelpFile);
  ModFuncion::ActualizaBarra(ctx_, "", "", ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  Hourglass(false);
}

// Assigning an empty Database drops the connection held in the context before the shared utility
// object is released.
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

// The callback passes the option into the window's iOpcion only when the window is a ListWindow.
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

// Sent declarations get their option through iOpcionMenu: 1 from mnuRegistrar, 3 from
// mnuEliminar1.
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

// A linear search of kCommands picks the command: index 7 runs mnuRegistrar and 10 opens help,
// while 6, 8, 9 or any unlisted index does nothing.
void MDIFrm::tlbMenu_ButtonClick(int index) {
  static constexpr ToolbarCommand kCommands[] = {
      {1, &MDIFrm::mnuNueva_Click},  {2, &MDIFrm::mnuModificar_Click}, {3, &MDIFrm::mnuEliminar_Click},
      {4, &MDIFrm::mnuImprimir_Click}, {5, &MDIFrm::mnuSalir_Click},    {7, &MDIFrm::mnuRegistrar_Click},
      {10, &MDIFrm::MostrarHelp},
  };
  for (const auto& c : kCommands)
    if (c.index == index) return (this->*c.command)();
}

// The company name stays while the pointer's x lies within buttons 1, 2, 3, 4, 6 or 8, edges
// included; anywhere else on the toolbar it is cleared. For a button at left 300 and width 345,
// any x from 300 to 645 keeps it.
void MDIFrm::tlbMenu_MouseMove(forms::EventArgs& e) {
  const int x = e.x;
  const auto& bar = Get<forms::Toolbar>("tlbMenu");
  for (int index : {1, 2, 3, 4, 6, 8}) {
    const int left = bar.ButtonLeft(index);
    if (x >= left && x <= left + bar.ButtonWidth(index)) return;
  }
  ClearCompanyName();
}

}  // namespace zev::shell
