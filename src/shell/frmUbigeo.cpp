#include "shell/frmUbigeo.h"

#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

using forms::ControlSpec;
using forms::Kind;

constexpr int kAceptar = 0;
constexpr int kCancelar = 1;
constexpr int kMensajeSinUbigeo = 39;

// The picker takes the top of the window; its lists come first in the tab order.
constexpr ControlSpec kControls[] = {
    {.kind = Kind::CommandButton, .name = "cmdAccion", .index = kAceptar, .left = 1020, .top = 2985, .width = 1215,
     .height = 255, .caption = "&Aceptar", .tabIndex = 10},
    {.kind = Kind::CommandButton, .name = "cmdAccion", .index = kCancelar, .left = 2400, .top = 2985, .width = 1215,
     .height = 255, .caption = "&Cancelar", .tabIndex = 11},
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
  ubigeo_.Move(0, 0, 4635, 2985);
  Build(kControls);
  SetCaption(" ");  // the caller gives the real one
  ControlBox = false;
  Move(0, 0, 4635, 3705);
  Array<forms::CommandButton>("cmdAccion").On(forms::Event::Click,
                                             [this](forms::EventArgs& e) { cmdAccion_Click(e.index); });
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
