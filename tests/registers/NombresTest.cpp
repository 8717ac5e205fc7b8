// Every control the registers name in their tables is one of their controls: their handlers,
// their entry fields, their date boxes and their frame's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registers/frmDetalleSocios.h"
#include "registers/frmFideicomiso.h"
#include "registers/frmRetDistribucionUtil.h"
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
      Ventana<frmRetDistribucionUtil>([](const frmRetDistribucionUtil&) {
        return Junta(Nombres("los manejadores", frmRetDistribucionUtil::Manejadores()),
                     Nombres("los campos", frmRetDistribucionUtil::Campos()),
                     Nombres("las fechas", frmRetDistribucionUtil::Fechas()));
      }),
      Ventana<frmFideicomiso>([](const frmFideicomiso&) {
        return Junta(Nombres("los manejadores", frmFideicomiso::Manejadores()),
                     Nombres("los campos", frmFideicomiso::Campos()));
      }),
  };
  EXPECT_EQ(Faltan(ventanas), std::vector<std::string>{});
}

}  // namespace
}  // namespace zev::registers
