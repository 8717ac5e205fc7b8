// Every control the printing windows name in their tables is one of their controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/FrmTipPrnR.h"
#include "printing/frmImpxPag.h"
#include "printing/frmPreview.h"
#include "support/NombresTesting.h"

namespace zev::printing {
namespace {

using namespace zev::testing;
using NombresTest = VentanasTest;

TEST_F(NombresTest, EveryNameTheWindowsTablesHoldIsOneOfTheirControls) {
  const Comprobacion ventanas[] = {
      Ventana<FrmTipPrnR>(),
      Ventana<frmImpxPag>(),
      Ventana<frmPreview>(),
  };
  EXPECT_EQ(Faltan(ventanas), std::vector<std::string>{});
}

}  // namespace
}  // namespace zev::printing
