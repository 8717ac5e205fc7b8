/*
 * Builds the host's fixed-size window from a static layout: a label showing the family folder and
 * three buttons, the last also acting as Cancel. The constructor builds the controls first, since
 * setting the label and binding handlers both find controls by name. Two buttons pass a program
 * name to the injected start function, and a refusal becomes a critical message box under the
 * host's title; Salir unloads the form.
 */
#include "platform/host/FrmHost.h"

#include "platform/forms/Design.h"

namespace zev::host {

namespace {

using namespace forms::design;

constexpr forms::FormSpec kWindow{
    .caption = kHostTitle, .width = 6000, .height = 3000, .border = forms::BorderStyle::FixedSingle, .maxButton = false};

constexpr Node kTree[] = {
    Fixed(Kind::Label, kForm, "lblFamilia").At(240, 200, 5400, 480),
    Button(kForm, "cmdDeclaracion", "&Declaración Pago Anual Impuesto a la Renta 2005").At(240, 800, 5400, 420).TabIndex(0),
    Button(kForm, "cmdInstalar", "&Instalar el formulario 0917").At(240, 1320, 5400, 420).TabIndex(1),
    Button(kForm, "cmdSalir", "&Salir").At(4200, 1980, 1440, 420).TabIndex(2).Cancel(),
};

}  // namespace

FrmHost::FrmHost(forms::Desktop& desktop, std::string familyFolder, std::function<bool(const std::string&)> start)
    : Form(desktop, "FrmHost"), start_(std::move(start)) {
  forms::Build(*this, kWindow, kTree);
  Get<forms::Label>("lblFamilia").SetCaption("Carpeta de la familia: " + familyFolder);
  // Static, so the table is built once and shared by every FrmHost; it holds member pointers, not
  // any one window.
  static const forms::On<FrmHost> kHandlers[] = {
      {"cmdDeclaracion", forms::Event::Click, &FrmHost::cmdDeclaracion_Click},
      {"cmdInstalar", forms::Event::Click, &FrmHost::cmdInstalar_Click},
      {"cmdSalir", forms::Event::Click, &FrmHost::cmdSalir_Click},
  };
  forms::Bind(*this, kHandlers);
}

void FrmHost::cmdDeclaracion_Click() { Start("zevdecl"); }
void FrmHost::cmdInstalar_Click() { Start("zevinst"); }
void FrmHost::cmdSalir_Click() { Unload(); }

void FrmHost::Start(const std::string& program) {
  // Only a false from start_ is reported here, under the same title the window carries.
  if (!start_(program))
    GetDesktop().MsgBox("No se pudo iniciar el programa " + program + ".", forms::mb::Critical, kHostTitle);
}

}  // namespace zev::host
