/*
 * Shows the About box: its look is a constant spec and node tree built when the form is made, its
 * one button closes it, and its load centres it on the main window and fills in the version text.
 */
#include "shell/frmAcercade.h"

#include "platform/forms/Design.h"

#include "shell/MainWindow.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

using namespace forms::design;

constexpr std::uint32_t kLightGrey = 0xC0C0C0;
constexpr std::uint32_t kDarkRed = 0x000080;
constexpr std::uint32_t kDarkBlue = 0x800000;

constexpr forms::FormSpec Ventana() {
  forms::FormSpec spec = forms::FixedDialog("Acerca de Quorvel ", 5355, 4005);
  spec.back = kLightGrey;
  return spec;
}
// Evaluated at compile time, so construction only reads constants.
constexpr forms::FormSpec kVentana = Ventana();

constexpr Node kArbol[] = {
    Fixed(Kind::Image, kForm, "imgLogo").At(480, 120, 4275, 1005).Picture("logo.bmp"),
    Fixed(Kind::Label, kForm, "lblFamilia", -1, "Quorvel")
        .At(240, 1260, 4800, 375)
        .Aligned(Align::Center)
        .Face({.name = "MS Sans Serif", .size = 12, .bold = true})
        .ForeColour(kDarkRed),
    Fixed(Kind::Label, kForm, "lblRenta", -1, "Renta Anual 2005 3ra Categoría")
        .At(240, 1800, 4800, 315)
        .Aligned(Align::Center)
        .Face({.name = "MS Sans Serif", .size = 9.75, .bold = true})
        .ForeColour(kDarkRed),
    Fixed(Kind::Label, kForm, "linRaya").At(240, 2160, 4800, 30).Colour(kDarkBlue),
    Fixed(Kind::TextBox, kForm, "txtVersion").At(240, 2340, 4800, 285).Aligned(Align::Center).Disabled(),
    Fixed(Kind::Label, kForm, "lblFormulario", -1, "Formulario 0917")
        .At(240, 2700, 4800, 285)
        .Aligned(Align::Center)
        .Disabled(),
    Fixed(Kind::CommandButton, kForm, "cmdAceptar", -1, "&Aceptar").At(1920, 3120, 1440, 375).TabIndex(0),
};

}  // namespace

frmAcercade::frmAcercade(Context& ctx) : Form(ctx.desktop, "frmAcercade"), ctx_(ctx) {
  // Build makes the controls from the tree before Bind attaches handlers to them by name.
  forms::Build(*this, kVentana, kArbol);
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<frmAcercade>> frmAcercade::Manejadores() {
  // A function-local static, so the table is made once and the span stays valid.
  static const forms::On<frmAcercade> kManejadores[] = {
      {"cmdAceptar", forms::Event::Click, &frmAcercade::cmdAceptar_Click},
  };
  return kManejadores;
}

void frmAcercade::cmdAceptar_Click() { Unload(); }

void frmAcercade::Form_Load() {
  // Centring happens only once a main window exists in the context.
  if (ctx_.mdi) ModFuncionesGenerales::CentraEnMDI(ctx_.mdi->Window(), *this);
  // The version box is disabled, so only code fills it.
  Get<forms::TextBox>("txtVersion").SetText("Versión 1.0");
  // Ends the load with the default mouse pointer, whatever pointer was set before the box opened.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
}

}  // namespace zev::shell
