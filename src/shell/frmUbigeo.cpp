#include "shell/frmUbigeo.h"

#include "platform/forms/Design.h"

#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

using namespace forms::design;

constexpr int kAceptar = 0;
constexpr int kCancelar = 1;
constexpr int kMensajeSinUbigeo = 39;

constexpr int kAncho = 4635;
constexpr int kAltoPicker = 2985;
// The caller gives the real caption.
constexpr forms::FormSpec kVentana{.caption = " ", .width = kAncho, .height = 3705, .controlBox = false};

// The picker takes the top of the window; its lists come first in the tab order.
constexpr Node kArbol[] = {
    Button(kForm, "cmdAccion", "&Aceptar").Member(kAceptar).At(1020, 2985, 1215, 255).TabIndex(10),
    Button(kForm, "cmdAccion", "&Cancelar").Member(kCancelar).At(2400, 2985, 1215, 255).TabIndex(11),
};

// The zone masks of the two zones the declaration form knows.
std::string MascaraDeZona(std::string_view zona) {
  if (zona == "1") return "1000000000";
  if (zona == "2") return "0100000000";
  return {};
}

}  // namespace

frmUbigeo::frmUbigeo(Context& ctx)
    : Form(ctx.desktop, "frmUbigeo"), ctx_(ctx), ubigeo_(Add<family::ZEVUbigeo>("UbigeoZEV1")) {
  // The family's picker is not a control of the model: it is placed by hand.
  ubigeo_.Move(0, 0, kAncho, kAltoPicker);
  forms::Build(*this, kVentana, kArbol);
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<frmUbigeo>> frmUbigeo::Manejadores() {
  static const forms::On<frmUbigeo> kManejadores[] = {
      {"cmdAccion", forms::Event::Click, &frmUbigeo::cmdAccion_Click},
  };
  return kManejadores;
}

void frmUbigeo::Form_Load() {
  ubigeo_.Enlaza(ctx_.dbDatos);
  // The picker's own order of writes: each write narrows its lists again.
  if (const std::string mascara = MascaraDeZona(ctx_.sZonaUbigeo); !mascara.empty()) {
    ubigeo_.set_zonafrontera(mascara);
    ubigeo_.set_regionamazonia(mascara);
    ubigeo_.set_selfrontera("A");
    ubigeo_.set_selamazonia("A");
    ubigeo_.set_zonafrontera(mascara);
    ubigeo_.set_regionamazonia(mascara);
  }
  if (!ctx_.sCodUbigeo.empty()) ubigeo_.set_codigoubigeo(ctx_.sCodUbigeo);
}

void frmUbigeo::cmdAccion_Click(int index) {
  if (index == kAceptar) {
    ctx_.sCodUbigeo = ubigeo_.codigoubigeo();
    if (ctx_.sCodUbigeo.empty()) {
      ctx_.desktop.MsgBox(ModFuncionesGenerales::MensajeError(ctx_, kMensajeSinUbigeo), forms::mb::Critical, Caption());
      return;
    }
  }
  Unload();
}

}  // namespace zev::shell
