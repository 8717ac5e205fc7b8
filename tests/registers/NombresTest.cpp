// Every control the registers name in their tables is one of their controls: their handlers,
// their entry fields, their date boxes and their frame's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registers/frmDetalleSocios.h"
#include "support/NombresTesting.h"

namespace zev::registers {
namespace {

using namespace zev::testing;
using NombresTest = VentanasTest;

TEST_F(NombresTest, EveryNameTheRegistersTablesHoldIsOneOfTheirControls) {
  const Comprobacion ventanas[] = {
      Ventana<frmDetalleSocios>([](const frmDetalleSocios& v) {
        return Junta(Nombres("los campos", frmDetalleSocios::Campos()),
                     Nombres("las fechas", frmDetalleSocios::Fechas()),
                     Nombrados{{"el diseño del ingreso", {v.DisenoUsado().botones}}});
      }),
  };
  EXPECT_EQ(Faltan(ventanas), std::vector<std::string>{});
}

}  // namespace
}  // namespace zev::registers
