// Nothing can be pasted into the registers' boxes that refuse it: a right-button press or
// Shift+Insert there empties the clipboard, and the boxes without the guard leave it alone.
#include <string>
#include <vector>

#include "Registros.h"

namespace zev::registers {
namespace {

class PortapapelesTest : public testing::RegistroTest {};

TEST_F(PortapapelesTest, EachBoxEmptiesTheClipboardByTheWaysItsRegisterGives) {
  struct Caso {
    const char* dialogo;
    const char* caja;
    bool conBoton;   // a right-button press empties it
    bool conTeclas;  // Shift+Insert empties it
    const char* aviso = nullptr;  // what the paste that follows Shift+Insert is told
  };
  const Caso casos[] = {
      {"frmDetVehiculos", "txtPlaca", true, true},
      {"frmDetVehiculos", "txtMarca", false, true},
      {"frmDetVehiculos", "txtSaldo", true, true},
      {"frmDetalleRegalias", "txtNumDoc", true, true},
      {"frmDetalleRegalias", "txtNomBeneficiario", true, true},
      {"frmDetalleRegalias", "txtMontoDevengado", true, true},
      {"frmDetalleAlquileres", "txtNumDoc", true, true, "Tipo de Documento Inválido"},
      {"frmDetalleAlquileres", "txtNombresAlquiler", true, true},
      {"frmDetalleAlquileres", "txtMontoAnual", true, true},
      {"frmOperacFinancieras", "txtNumDoc", false, false},
      {"frmOperacFinancieras", "txtDesNomRazon", true, true},
      {"frmOperacFinancieras", "txtDuracion", true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.dialogo) + "." + c.caja);
    if (c.aviso) desktop.Answer(forms::MsgResult::OK, c.aviso);
    int porBoton = -1, porTeclas = -1;
    Abre(c.dialogo, 1, [&](forms::Form& f) {
      auto& caja = Caja(f, c.caja);
      const int antes = desktop.ClipboardClears();
      forms::user::MouseDown(caja, forms::mouse::Right);
      porBoton = desktop.ClipboardClears() - antes;
      forms::user::Focus(caja);
      forms::user::PressKey(caja, forms::keys::Insert, forms::shift::Shift);
      porTeclas = desktop.ClipboardClears() - antes - porBoton;
      f.Unload();
    }, {"1", "", "", ""});
    EXPECT_EQ(porBoton, c.conBoton ? 1 : 0);
    EXPECT_EQ(porTeclas, c.conTeclas ? 1 : 0);
    EXPECT_TRUE(desktop.AllUsed());
  }
}

}  // namespace
}  // namespace zev::registers
