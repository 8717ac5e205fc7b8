// Every control the shell's windows name in their tables is one of their controls.
#include <gmock/gmock.h>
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

// Each Comprobacion makes one window and checks the names in its tables against its controls.
// Faltan gives one line per name it cannot find, so an empty list means every table resolves. A
// lambda adds tables that are not checked by default, as FrmConsultas does with its grids.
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

// A small window of its own, with tables of each sort and a misspelt name in each.
class VentanaFalsa : public forms::Form {
 public:
  explicit VentanaFalsa(Context& ctx) : Form(ctx.desktop, "frmFalsa") {
    using namespace forms::tree;
    // Two txtMonto fields with Member(1) and Member(2) form a control array whose members are 1
    // and 2, so a table entry for member 3 has nothing to match.
    static constexpr forms::Node kArbol[] = {
        Field(forms::kForm, "txtMonto", 12, forms::Align::Right, 0).Member(1),
        Field(forms::kForm, "txtMonto", 12, forms::Align::Right, 0).Member(2),
        Field(forms::kForm, "txtNombre", 40, forms::Align::Left, 0),
        Data(forms::kForm, "dtaFilas"),
        Table(forms::kForm, "grdFilas"),
        Button(forms::kForm, "cmdAceptar", "&Aceptar"),
    };
    // Gives the form a maker for the data-control kind ahead of Build, which builds the dtaFilas
    // Data node.
    Provide(forms::Kind::DataControl, family::DataControl::Make);
    forms::Build(*this, forms::FormSpec{}, kArbol);
  }
  // The handler table is checked without being passed to Ventana. cmdAcpetar is misspelt and comes
  // back as cmdAcpetar(-1), where -1 marks a name given with no member number.
  static std::span<const forms::On<VentanaFalsa>> Manejadores() {
    static const forms::On<VentanaFalsa> kManejadores[] = {
        {"cmdAceptar", forms::Event::Click, &VentanaFalsa::cmdAceptar_Click},
        {"cmdAcpetar", forms::Event::Click, &VentanaFalsa::cmdAceptar_Click},
        {"txtMonto", forms::Event::Change, &VentanaFalsa::txtMonto_Change},  // the array whole, from member 1
    };
    return kManejadores;
  }
  // Each entry names a control and may add a member number and a filter. The first two entries
  // resolve and the last two are the expected misses.
  static std::span<const Campo> Campos() {
    static constexpr Campo kCampos[] = {
        {"txtNombre"},
        {"txtMonto", 2, Filtro::Digitos},
        {"txtMonto", 3, Filtro::Digitos},  // no such member
        {"TxtNombre"},                      // a name is found by its exact case
    };
    return kCampos;
  }
  static std::span<const forms::GridSpec> Grillas() {
    static constexpr forms::ColumnSpec kColumnas[] = {{"Fila"}};
    // The grid name resolves, but its data source dtaFila lacks the final s of the dtaFilas
    // control, so only the source is reported.
    static constexpr forms::GridSpec kGrillas[] = {{"grdFilas", "dtaFila", kColumnas}};
    return kGrillas;
  }
  void cmdAceptar_Click() {}
  void txtMonto_Change(int) {}
};

// The same window binding its handlers as it is made.
class VentanaEnlazada : public VentanaFalsa {
 public:
  // Bind fails on cmdAcpetar while the constructor runs, so this window cannot be made and is
  // reported by class name instead of by table.
  explicit VentanaEnlazada(Context& ctx) : VentanaFalsa(ctx) { forms::Bind<VentanaFalsa>(*this, Manejadores()); }
};

TEST_F(NombresTest, AMisspeltNameIsReportedWithItsWindowAndTable) {
  const Comprobacion ventanas[] = {
      Ventana<VentanaFalsa>([](const VentanaFalsa&) {
        return Junta(Nombres("los campos", VentanaFalsa::Campos()), Nombres("las grillas", VentanaFalsa::Grillas()));
      }),
  };
  // Lines come in table order (handlers, then fields, then grids), each in the order of its
  // entries.
  EXPECT_EQ(Faltan(ventanas), (std::vector<std::string>{
                                  "frmFalsa: los manejadores nombra cmdAcpetar(-1)",
                                  "frmFalsa: los campos nombra txtMonto(3)",
                                  "frmFalsa: los campos nombra TxtNombre(-1)",
                                  "frmFalsa: las grillas nombra dtaFila(-1)",
                              }));
  VentanaFalsa ventana(ctx);
  // With no tables to check, NoResueltos gives a single line saying so instead of an empty list.
  EXPECT_EQ(NoResueltos(ventana, {}), std::vector<std::string>{"frmFalsa: sus tablas no nombran ningún control"});
}

// A handler the window lacks stops it being made; the others are still checked.
TEST_F(NombresTest, AWindowThatCannotBindItsHandlersIsReportedByItsClass) {
  const Comprobacion ventanas[] = {Ventana<VentanaEnlazada>(), Ventana<MDIFrm>()};
  // Only one line is expected, so MDIFrm, checked after the failure, adds nothing; the message's
  // prefix is left open.
  EXPECT_THAT(Faltan(ventanas),
              ::testing::ElementsAre(::testing::EndsWith("VentanaEnlazada: No existe el control cmdAcpetar")));
}

}  // namespace
}  // namespace zev::shell
