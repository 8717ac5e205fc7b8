// Every control the registers name in their tables is one of their controls: their handlers,
// their entry fields, their date boxes and their frame's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registers/IngresosCasilla.h"
#include "registers/ListasCasilla.h"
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

// A box list: its grid, data control and total field.
template <class W>
Comprobacion Lista() {
  return Ventana<W>([](const W& v) {
    return Junta(Nombres("las grillas", v.Ficha().grillas),
                 Nombrados{{"el diseño de la lista", {v.DisenoUsado().campoTotal}}});
  });
}

// A box entry: its fields, the fields its checks and its list name, and its buttons.
template <class W>
Comprobacion Ingreso() {
  return [](shell::Context& ctx) {
    W v(ctx);
    const FichaIngreso& f = v.Ficha();
    Nombrados nombres = Junta(Nombres("los campos", f.campos),
                              Nombres("las reglas", f.reglas, [](const Regla& r) { return forms::ControlName{r.campo}; }),
                              Nombrados{{"el diseño del ingreso", {f.diseno.botones}}});
    if (f.lista.campo) nombres.push_back({"la lista", {f.lista.campo}});
    return NoResueltos(v, nombres);
  };
}

TEST_F(NombresTest, EveryNameTheBoxListsAndTheirEntriesHoldIsOneOfTheirControls) {
  const Comprobacion ventanas[] = {
      Lista<frmListaDetEmpReorg>(),
      Lista<frmListDetInverAmazonia>(),
      Lista<frmLstDetFuenteExt>(),
      Lista<frmLstDetalleCredReinvers>(),
      Ingreso<frmDetEmpresasReorg>(),
      Ingreso<frmDetInverAmazoniaIng>(),
      Ingreso<frmDetalleFuenteExt>(),
      Ingreso<frmDetalleCredReinversIng>(),
  };
  EXPECT_EQ(Faltan(ventanas), std::vector<std::string>{});
}

}  // namespace
}  // namespace zev::registers
