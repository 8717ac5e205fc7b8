// Every control the registers name in their tables is one of their controls: their handlers,
// their entry fields (the key's among them), their date boxes, their checks, their sheets'
// boxes and their frame's buttons. Each of the 24 dialogs the registers put in the router is
// checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registers/HojaAnexo.h"
#include "registers/IngresosCasilla.h"
#include "registers/ListasCasilla.h"
#include "registers/frmAsistGastosSujRet.h"
#include "registers/frmDetVehiculos.h"
#include "registers/frmDetalleAlquileres.h"
#include "registers/frmDetalleDesmedros.h"
#include "registers/frmDetalleDonaciones.h"
#include "registers/frmDetalleMermas.h"
#include "registers/frmDetalleRegalias.h"
#include "registers/frmDetalleSocios.h"
#include "registers/frmFideicomiso.h"
#include "registers/frmGastosNoDomDet.h"
#include "registers/frmNoDomic.h"
#include "registers/frmOperacFinancieras.h"
#include "registers/frmPerdidasExtraord.h"
#include "registers/frmRetDistribucionUtil.h"
#include "support/NombresTesting.h"

namespace zev::registers {
namespace {

using namespace zev::testing;
using NombresTest = VentanasTest;

// The entry frame's save and leave buttons.
Nombrados Botones(const shell::IngresoDetalle& v) {
  const auto& d = v.DisenoUsado();
  Nombrados nombres{{"el diseño del ingreso", {d.botones}}};
  if (d.cancelar) nombres.push_back({"el diseño del ingreso", {d.cancelar}});
  return nombres;
}

// A register with a field table: its handlers, its fields and its buttons.
template <class W>
Comprobacion RegistroNombrado() {
  return Ventana<W>([](const W& v) { return Junta(Nombres("los campos", W::Campos()), Botones(v)); });
}

// A register whose fields the dialog handles itself: its handlers and its buttons.
template <class W>
Comprobacion SinCampos() {
  return Ventana<W>([](const W& v) { return Botones(v); });
}

// A sheet: its boxes and dates, the controls its checks name, and its buttons.
template <class W>
Comprobacion Hoja() {
  return [](shell::Context& ctx) {
    W v(ctx);
    const DescriptorHoja& h = v.Descriptor();
    Nombrados nombres = Botones(v);
    for (const auto& c : h.casillas) {
      const forms::ControlName nombre = c.indice < 0 ? forms::ControlName{c.control} : forms::ControlName{"TxtValor", c.indice};
      nombres.push_back({"las casillas", nombre});
    }
    for (const auto& n : NombresEn(h.verificaciones)) nombres.push_back({"las verificaciones", n});
    return NoResueltos(v, nombres);
  };
}

TEST_F(NombresTest, EveryNameTheRegistersTablesHoldIsOneOfTheirControls) {
  const Comprobacion ventanas[] = {
      Ventana<frmDetalleSocios>([](const frmDetalleSocios& v) {
        return Junta(Nombres("los campos", frmDetalleSocios::Campos()),
                     Nombres("las fechas", frmDetalleSocios::Fechas()), Botones(v));
      }),
      Ventana<frmRetDistribucionUtil>([](const frmRetDistribucionUtil& v) {
        return Junta(Nombres("los campos", frmRetDistribucionUtil::Campos()),
                     Nombres("las fechas", frmRetDistribucionUtil::Fechas()), Botones(v));
      }),
      RegistroNombrado<frmFideicomiso>(),
      RegistroNombrado<frmDetalleMermas>(),
      RegistroNombrado<frmDetalleDesmedros>(),
      RegistroNombrado<frmPerdidasExtraord>(),
      RegistroNombrado<frmDetVehiculos>(),
      RegistroNombrado<frmDetalleRegalias>(),
      RegistroNombrado<frmDetalleAlquileres>(),
      RegistroNombrado<frmOperacFinancieras>(),
      RegistroNombrado<frmGastosNoDomDet>(),
      SinCampos<frmNoDomic>(),
      Ventana<frmDetalleDonaciones>(),
      Hoja<frmDetalleHidrocarburos>(),
      Hoja<frmDetalleMineras>(),
      Ventana<frmAsistGastosSujRet>([](const frmAsistGastosSujRet& v) {
        return Junta(Nombres("las grillas", frmAsistGastosSujRet::Grillas()),
                     Nombrados{{"el diseño de la lista", {v.DisenoUsado().campoTotal}}});
      }),
  };
  EXPECT_EQ(Faltan(ventanas), std::vector<std::string>{});
}

// A box list: its grid, data control and total field.
template <class W>
Comprobacion ListaNombrada() {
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
                              Nombres("las verificaciones", NombresEn(f.verificaciones),
                                      [](const forms::ControlName& n) { return n; }),
                              Botones(v));
    if (f.lista.campo) nombres.push_back({"la lista", {f.lista.campo}});
    return NoResueltos(v, nombres);
  };
}

TEST_F(NombresTest, EveryNameTheBoxListsAndTheirEntriesHoldIsOneOfTheirControls) {
  const Comprobacion ventanas[] = {
      ListaNombrada<frmListaDetEmpReorg>(),
      ListaNombrada<frmListDetInverAmazonia>(),
      ListaNombrada<frmLstDetFuenteExt>(),
      ListaNombrada<frmLstDetalleCredReinvers>(),
      Ingreso<frmDetEmpresasReorg>(),
      Ingreso<frmDetInverAmazoniaIng>(),
      Ingreso<frmDetalleFuenteExt>(),
      Ingreso<frmDetalleCredReinversIng>(),
  };
  EXPECT_EQ(Faltan(ventanas), std::vector<std::string>{});
}

}  // namespace
}  // namespace zev::registers
