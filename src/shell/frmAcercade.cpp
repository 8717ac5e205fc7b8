#include "shell/frmAcercade.h"

#include "shell/MDIFrm.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

using forms::Align;
using forms::ControlSpec;
using forms::Kind;

constexpr std::uint32_t kLightGrey = 0xC0C0C0;
constexpr std::uint32_t kDarkRed = 0x000080;
constexpr std::uint32_t kDarkBlue = 0x800000;

constexpr ControlSpec kControls[] = {
    {.kind = Kind::Image, .name = "imgLogo", .left = 480, .top = 120, .width = 4275, .height = 1005},
    {.kind = Kind::Label, .name = "lblFamilia", .left = 240, .top = 1260, .width = 4800, .height = 375,
     .caption = "Quorvel", .alignment = Align::Center},
    {.kind = Kind::Label, .name = "lblRenta", .left = 240, .top = 1800, .width = 4800, .height = 315,
     .caption = "Renta Anual 2005 3ra Categoría", .alignment = Align::Center},
    {.kind = Kind::Label, .name = "linRaya", .left = 240, .top = 2160, .width = 4800, .height = 30},
    {.kind = Kind::TextBox, .name = "txtVersion", .left = 240, .top = 2340, .width = 4800, .height = 285,
     .alignment = Align::Center, .enabled = false},
    {.kind = Kind::Label, .name = "lblFormulario", .left = 240, .top = 2700, .width = 4800, .height = 285,
     .caption = "Formulario 0917", .alignment = Align::Center, .enabled = false},
    {.kind = Kind::CommandButton, .name = "cmdAceptar", .left = 1920, .top = 3120, .width = 1440, .height = 375,
     .caption = "&Aceptar", .tabIndex = 0},
};

}  // namespace

frmAcercade::frmAcercade(Context& ctx) : Form(ctx.desktop, "frmAcercade"), ctx_(ctx) {
  Build(kControls);
  SetCaption("Acerca de Quorvel ");
  Border = forms::BorderStyle::FixedDialog;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  ShowInTaskbar = false;
  BackColor = kLightGrey;
  Move(0, 0, 5355, 4005);
  forms::Font title{.name = "MS Sans Serif", .size = 12, .bold = true};
  auto& familia = Get<forms::Label>("lblFamilia");
  familia.SetFont(title);
  familia.SetForeColor(kDarkRed);
  auto& renta = Get<forms::Label>("lblRenta");
  renta.SetFont({.name = "MS Sans Serif", .size = 9.75, .bold = true});
  renta.SetForeColor(kDarkRed);
  Get<forms::Label>("linRaya").SetBackColor(kDarkBlue);
  Get<forms::CommandButton>("cmdAceptar").On(forms::Event::Click, [this](forms::EventArgs&) { Unload(); });
}

void frmAcercade::Form_Load() {
  if (ctx_.mdi) ModFuncionesGenerales::CentraEnMDI(*ctx_.mdi, *this);
  Get<forms::TextBox>("txtVersion").SetText("Versión 1.0");
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
}

}  // namespace zev::shell
