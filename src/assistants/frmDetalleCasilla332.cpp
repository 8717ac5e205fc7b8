/*
 * Builds the box 332 breakdown from one constant node tree: a frame holding three caption, number
 * and entry rows and a disabled total, with two buttons below it. The constructor builds the
 * window, then binds the two click handlers.
 */
#include "assistants/frmDetalleCasilla332.h"

#include "assistants/NombresControles.h"
#include "platform/forms/Design.h"

namespace zev::assistants {

namespace {

using namespace forms::design;

// The window's height counts its title bar: the client area is 5310 x 2850.
constexpr forms::FormSpec kVentana = forms::FixedDialog("Detalle Casilla 332 - Tributos por Pagar", 5310, 2850 + 450);
// Nodes placed with kTributos are children of Frame1, so their coordinates fall within its 5055 x
// 2055 area.
constexpr forms::In kTributos = forms::Inside(ctl::Frame1);
constexpr int kAlto = 315;

// One box of the breakdown: its caption, its number and its entry cell.
constexpr Node Rotulo(int index, const char* texto, int y) {
  // The caption labels form the Label1 array, with row index 0, 1 or 2.
  return Fixed(Kind::Label, kTributos, ctl::Label1, index, texto).At(240, y, 2475, kAlto).Bordered();
}
constexpr Node Numero(const char* nombre, const char* casilla, int y) {
  return Fixed(Kind::TextBox, kTributos, nombre, 0, casilla)
      .At(2760, y, 495, kAlto)
      .ReadOnly()
      .NoTabStop()
      .Aligned(Align::Center)
      .Colour(ButtonFace)
      .Face({.name = "MS Sans Serif", .size = 8.25, .bold = true});
}
constexpr Node Valor(int casilla, int y) {
  // Each entry cell is the TxtValor member whose index is its box number, taking at most 11
  // characters. The total below is member 0.
  return Fixed(Kind::TextBox, kTributos, ctl::TxtValor, casilla).At(3240, y, 1480, kAlto).Limit(11).Aligned(Align::Right).Colour(White);
}

// The tab order runs through the three entry cells (0 to 2), then Grabar and Salir (3 and 4). The
// box numbers and the total take no tab stop.
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::Frame1, -1, "Tributos por Pagar").At(120, 120, 5055, 2055),
    Rotulo(0, "KOVAR", 420),
    Numero(ctl::Text52, "286", 420),
    Valor(286, 420).TabIndex(0),
    Rotulo(1, "Gobiernos Municipales", 750),
    Numero(ctl::Text98, "287", 750),
    Valor(287, 750).TabIndex(1),
    Rotulo(2, "Otros", 1080),
    Numero(ctl::Text38, "288", 1065),
    Valor(288, 1065).TabIndex(2),
    Fixed(Kind::Label, kTributos, ctl::Label2, -1, "Total Casilla 332 :").At(1800, 1500, 1335, 255),
    Fixed(Kind::TextBox, kTributos, ctl::TxtValor, 0).At(3180, 1440, 1545, kAlto).Limit(11).Aligned(Align::Right).Disabled(),
    Button(kForm, ctl::CmdGrabar, "&Grabar").At(2700, 2340, 1220, 375).TabIndex(3),
    Button(kForm, ctl::CmdCancelar, "&Salir").At(3945, 2340, 1220, 375).TabIndex(4),
};

}  // namespace

// Build runs before Bind so that the controls named in the handler table already exist when the
// handlers are attached.
frmDetalleCasilla332::frmDetalleCasilla332(shell::Context& ctx) : DetailDialog(ctx, "frmDetalleCasilla332") {
  forms::Build(*this, kVentana, kArbol);
  forms::Bind(*this, Manejadores());
}

// The table is a function-local static, built once on the first call, so the returned span stays
// valid for the program's lifetime.
std::span<const forms::On<frmDetalleCasilla332>> frmDetalleCasilla332::Manejadores() {
  static const forms::On<frmDetalleCasilla332> kManejadores[] = {
      {ctl::CmdGrabar, forms::Event::Click, &frmDetalleCasilla332::CmdGrabar_Click},
      {ctl::CmdCancelar, forms::Event::Click, &frmDetalleCasilla332::CmdCancelar_Click},
  };
  return kManejadores;
}

// Nothing is kept: the breakdown was never wired to the box.
void frmDetalleCasilla332::CmdGrabar_Click() { Unload(); }

// Salir behaves exactly like Grabar: it unloads the dialog without touching any data.
void frmDetalleCasilla332::CmdCancelar_Click() { Unload(); }

}  // namespace zev::assistants
