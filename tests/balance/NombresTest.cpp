// Every control the balance windows name in their tables is one of their controls: their
// handlers, their frames' designs, their grids, their entry fields and the balance's pairs.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "balance/frmAsisCasillasEF.h"
#include "balance/frmAsisCasillasEFIng.h"
#include "balance/frmDetalleBalance.h"
#include "balance/frmTransferencia.h"
#include "engine/TablaBalance.h"
#include "support/NombresTesting.h"

namespace zev::balance {
namespace {

using namespace zev::testing;
using NombresTest = VentanasTest;

// Each pair is a box array of two members, the left side 0.
Nombrados NombresDeLosPares() {
  Nombrados out;
  for (const auto& par : declaration::kParesBalance)
    for (int lado : {0, 1}) out.push_back({"los pares del balance", {par.caja, lado}});
  return out;
}

TEST_F(NombresTest, EveryNameTheWindowsTablesHoldIsOneOfTheirControls) {
  const Comprobacion ventanas[] = {
      Ventana<frmAsisCasillasEF>([](const frmAsisCasillasEF& v) {
        return Junta(Nombres("las grillas", frmAsisCasillasEF::Grillas()),
                     Nombrados{{"el diseño de la lista", {v.DisenoUsado().campoTotal}}});
      }),
      Ventana<frmAsisCasillasEFIng>([](const frmAsisCasillasEFIng& v) {
        return Junta(Nombres("los campos", frmAsisCasillasEFIng::Campos()),
                     Nombrados{{"el diseño del ingreso", {v.DisenoUsado().botones}}});
      }),
      Ventana<frmDetalleBalance>([](const frmDetalleBalance&) { return NombresDeLosPares(); }),
      Ventana<frmTransferencia>(),
  };
  EXPECT_EQ(Faltan(ventanas), std::vector<std::string>{});
}

}  // namespace
}  // namespace zev::balance
