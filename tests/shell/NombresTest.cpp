// Every control the shell's windows name in their tables is one of their controls.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/family/DataControl.h"
#include "shell/Campos.h"
#include "shell/FrmConsist.h"
#include "shell/FrmConsultas.h"
#include "shell/FrmContAbrir.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/MDIFrm.h"
#include "shell/frmAcercade.h"
#include "shell/frmUbigeo.h"
#include "support/NombresTesting.h"

namespace zev::shell {
namespace {

using namespace zev::testing;
using NombresTest = VentanasTest;

TEST_F(NombresTest, EveryNameTheWindowsTablesHoldIsOneOfTheirControls) {
  const Comprobacion ventanas[] = {
      Ventana<MDIFrm>(),
      Ventana<FrmConsultas>([](const FrmConsultas&) { return Nombres("las grillas", FrmConsultas::Grillas()); }),
      Ventana<frmUbigeo>(),
      Ventana<frmAcercade>(),
      Ventana<FrmConsist>(),
      Ventana<FrmContAbrir>(),
      Ventana<FrmContAbrirEnv>(),
  };
  EXPECT_EQ(Faltan(ventanas), std::vector<std::string>{});
}

// A small window of its own, and tables of each sort with a misspelt name in each.
class VentanaFalsa : public forms::Form {
 public:
  explicit VentanaFalsa(forms::Desktop& desktop) : Form(desktop, "frmFalsa") {
    using namespace forms::tree;
    static constexpr forms::Node kArbol[] = {
        Field(forms::kForm, "txtMonto", 12, forms::Align::Right, 0).Member(1),
        Field(forms::kForm, "txtMonto", 12, forms::Align::Right, 0).Member(2),
        Field(forms::kForm, "txtNombre", 40, forms::Align::Left, 0),
        Data(forms::kForm, "dtaFilas"),
        Table(forms::kForm, "grdFilas"),
        Button(forms::kForm, "cmdAceptar", "&Aceptar"),
    };
    Provide(forms::Kind::DataControl, family::DataControl::Make);
    forms::Build(*this, forms::FormSpec{}, kArbol);
  }
  void cmdAceptar_Click() {}
  void txtMonto_Change(int) {}
};

TEST_F(NombresTest, AMisspeltNameIsReportedWithItsWindowAndTable) {
  VentanaFalsa ventana(desktop);
  static const forms::On<VentanaFalsa> kManejadores[] = {
      {"cmdAceptar", forms::Event::Click, &VentanaFalsa::cmdAceptar_Click},
      {"cmdAcpetar", forms::Event::Click, &VentanaFalsa::cmdAceptar_Click},
      {"txtMonto", forms::Event::Change, &VentanaFalsa::txtMonto_Change},  // the array whole, from member 1
  };
  static constexpr Campo kCampos[] = {
      {"txtNombre"},
      {"txtMonto", 2, Filtro::Numerico},
      {"txtMonto", 3, Filtro::Numerico},  // no such member
      {"TxtNombre"},  // a name is found by its exact case
  };
  static constexpr forms::ColumnSpec kColumnas[] = {{"Fila"}};
  static constexpr forms::GridSpec kGrillas[] = {{"grdFilas", "dtaFila", kColumnas}};
  const Nombrados nombres = Junta(Nombres("los manejadores", std::span<const forms::On<VentanaFalsa>>(kManejadores)),
                                  Nombres("los campos", std::span<const Campo>(kCampos)),
                                  Nombres("las grillas", std::span<const forms::GridSpec>(kGrillas)));
  EXPECT_EQ(NoResueltos(ventana, nombres), (std::vector<std::string>{
                                                             "frmFalsa: los manejadores nombra cmdAcpetar(-1)",
                                                             "frmFalsa: los campos nombra txtMonto(3)",
                                                             "frmFalsa: los campos nombra TxtNombre(-1)",
                                                             "frmFalsa: las grillas nombra dtaFila(-1)",
                                                         }));
  EXPECT_EQ(NoResueltos(ventana, {}),
            std::vector<std::string>{"frmFalsa: sus tablas no nombran ningún control"});
}

}  // namespace
}  // namespace zev::shell
