#include "platform/host/FrmHost.h"

namespace zev::host {

namespace {

using forms::ControlSpec;
using forms::Kind;

constexpr ControlSpec kControls[] = {
    {.kind = Kind::Label, .name = "lblFamilia", .left = 240, .top = 200, .width = 5400, .height = 480},
    {.kind = Kind::CommandButton, .name = "cmdDeclaracion", .left = 240, .top = 800, .width = 5400, .height = 420,
     .caption = "&Declaración Pago Anual Impuesto a la Renta 2005", .tabIndex = 0},
    {.kind = Kind::CommandButton, .name = "cmdInstalar", .left = 240, .top = 1320, .width = 5400, .height = 420,
     .caption = "&Instalar el formulario 0917", .tabIndex = 1},
    {.kind = Kind::CommandButton, .name = "cmdSalir", .left = 4200, .top = 1980, .width = 1440, .height = 420,
     .caption = "&Salir", .tabIndex = 2},
};

}  // namespace

FrmHost::FrmHost(forms::Desktop& desktop, std::string familyFolder, std::function<bool(const std::string&)> start)
    : Form(desktop, "FrmHost"), start_(std::move(start)) {
  Build(kControls);
  SetCaption(kHostTitle);
  Move(0, 0, 6000, 3000);
  Border = forms::BorderStyle::FixedSingle;
  MaxButton = false;
  Get<forms::Label>("lblFamilia").SetCaption("Carpeta de la familia: " + familyFolder);
  Get<forms::CommandButton>("cmdDeclaracion").On(forms::Event::Click, [this](forms::EventArgs&) { Start("zevdecl"); });
  Get<forms::CommandButton>("cmdInstalar").On(forms::Event::Click, [this](forms::EventArgs&) { Start("zevinst"); });
  auto& salir = Get<forms::CommandButton>("cmdSalir");
  salir.SetCancel(true);
  salir.On(forms::Event::Click, [this](forms::EventArgs&) { Unload(); });
}

void FrmHost::Start(const std::string& program) {
  if (!start_(program))
    GetDesktop().MsgBox("No se pudo iniciar el programa " + program + ".", forms::mb::Critical, kHostTitle);
}

}  // namespace zev::host
