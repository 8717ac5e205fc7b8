// The two sheets' descriptors agree with themselves and with the stored topics: every box a
// computation reads runs that computation when it changes, every result box exists, and every
// column of the topic has exactly one box.
#include <gtest/gtest.h>

#include <string>

#include "platform/family/FormTopics.h"
#include "registers/HojaAnexo.h"

namespace zev::registers {
namespace {

const ReglaHoja* ReglaDe(const DescriptorHoja& hoja, int casilla) {
  for (const auto& r : hoja.reglas)
    if (casilla >= r.desde && casilla <= r.hasta) return &r;
  return nullptr;
}

int Cajas(const DescriptorHoja& hoja, int indice) {
  int n = 0;
  for (const auto& c : hoja.casillas) n += c.clase != Clase::Fecha && c.indice == indice;
  return n;
}

TEST(DescriptoresHojaTest, EachInputRunsItsComputationAndEachColumnHasOneBox) {
  for (const DescriptorHoja* hoja : {&HojaHidrocarburos(), &HojaMineras()}) {
    SCOPED_TRACE(hoja->nombre);
    for (std::size_t k = 0; k < hoja->calculos.size(); ++k) {
      const Calculo& c = hoja->calculos[k];
      for (const auto& t : c.terminos) {
        if (t.casilla < 0) break;
        const ReglaHoja* regla = ReglaDe(*hoja, t.casilla);
        ASSERT_NE(regla, nullptr) << c.nombre << " " << t.casilla;
        EXPECT_EQ(regla->calculo, static_cast<int>(k)) << c.nombre << " " << t.casilla;
      }
      EXPECT_EQ(Cajas(*hoja, c.positivo), 1) << c.nombre;
      if (c.negativo >= 0) {
        EXPECT_EQ(Cajas(*hoja, c.negativo), 1) << c.nombre;
      }
    }
    for (const auto& columna : family::TopicNamed(hoja->tema).columns) {
      if (columna.name == "nro_anexo" || columna.name == "cnumero") continue;
      int cajas = 0;
      for (const auto& c : hoja->casillas) cajas += columna.name == c.columna;
      EXPECT_EQ(cajas, 1) << columna.name;
    }
    for (const auto& c : hoja->casillas) {
      if (c.clase != Clase::Fecha) {
        EXPECT_NE(ReglaDe(*hoja, c.indice), nullptr) << c.indice;
      }
    }
  }
}

}  // namespace
}  // namespace zev::registers
