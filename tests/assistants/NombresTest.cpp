// Every control the box assistants name in their tables is one of their controls: their
// handlers, their entry fields and frame's design, the monthly amount arrays and the movement
// grids' columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistants/FrmAnexo103.h"
#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/FrmAnexo317A.h"
#include "assistants/FrmAnexo328B.h"
#include "assistants/FrmAnexoMensual.h"
#include "assistants/frmDetalleCasilla332.h"
#include "assistants/frmInverExtranjero.h"
#include "assistants/frmSaldoFavorEjercAnt.h"
#include "support/NombresTesting.h"

namespace zev::assistants {
namespace {

using namespace zev::testing;
using NombresTest = VentanasTest;

Nombrados Importacion(const FrmAnexoMensual& v) { return Nombres("la importación", v.ManejadoresImportar()); }

// A movement grid: each column names a whole array, a cell per asset class.
template <class W>
Comprobacion Grilla() {
  return Ventana<W>([](const W&) {
    return Nombres("las columnas", W::Grilla().columnas,
                   [](const ColumnaGrilla& c) { return forms::ControlName{c.control}; });
  });
}

TEST_F(NombresTest, EveryNameTheWindowsTablesHoldIsOneOfTheirControls) {
  const Comprobacion ventanas[] = {
      Ventana<FrmAnexo103>(
          [](const FrmAnexo103&) { return Nombres("los manejadores comunes", AsistentePartidas::Manejadores()); }),
      Ventana<FrmAnexo105>(),
      Ventana<FrmAnexo108>(),
      Ventana<FrmAnexo128>([](const FrmAnexo128&) {
        // Each names a whole array, as the dialog walks it.
        return Nombres("los montos del mes", FrmAnexo128::Montos(),
                       [](const char* nombre) { return forms::ControlName{nombre}; });
      }),
      Ventana<FrmAnexoMensual>(&Importacion, kAnexo126),
      Ventana<FrmAnexoMensual>(&Importacion, kAnexo130),
      Ventana<FrmAnexoMensual>(&Importacion, kAnexo131),
      Grilla<FrmAnexo317A>(),
      Grilla<FrmAnexo328B>(),
      Ventana<frmDetalleCasilla332>(),
      Ventana<frmSaldoFavorEjercAnt>(),
      Ventana<frmInverExtranjero>([](const frmInverExtranjero& v) {
        return Junta(Nombres("los campos", frmInverExtranjero::Campos()),
                     Nombrados{{"el diseño del ingreso", {v.DisenoUsado().botones}}});
      }),
  };
  EXPECT_EQ(Faltan(ventanas), std::vector<std::string>{});
}

// The dialog that imports names its import's button; the others bind no import.
TEST_F(NombresTest, OnlyTheImportingScheduleBindsItsImport) {
  for (const auto* cronograma : {&kAnexo126, &kAnexo130, &kAnexo131}) {
    const FrmAnexoMensual v(ctx, *cronograma);
    EXPECT_EQ(v.ManejadoresImportar().empty(), cronograma != &kAnexo131) << v.Name();
  }
}

}  // namespace
}  // namespace zev::assistants
