// What the catalogue tells the save of each box: how its value is stored, its kind of row,
// where a coded answer is read, which detail table details it, which rows belong to the
// assistants, and what a declaration without income tax empties.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Casillas.h"

namespace zev::declaration {
namespace {

// Each case pairs a box with four things the save reads from the catalogue: its storage kind, its
// idcasilla code, its detail table and whether it is an assistant's row. The loop checks all four
// for every listed box. For example, 180 and 181 store amounts under "05", while the other listed
// boxes use "01".
TEST(CasillasGrabacionTest, EachBoxsRowAsTheSaveWritesIt) {
  struct Caso {
    int casilla;
    Guardado guardado;
    const char* idcasilla;
    const char* detalle;  // none: null
    bool deAnexo;
  };
  // The boxes marked deAnexo are 203, 254, 255, 264, 328 and 888. Each lies inside one of the
  // ranges that RangosDeAnexos returns in the next test.
  const Caso casos[] = {
      {15, Guardado::Tal, "01", nullptr, false},      {100, Guardado::Monto, "01", nullptr, false},
      {123, Guardado::Monto, "01", "RTAFTEEXT", false}, {125, Guardado::Monto, "01", "CREDITOS", false},
      {136, Guardado::Monto, "01", "CREDITOS", false}, {150, Guardado::Monto, "01", "DETVAR", false},
      {180, Guardado::Monto, "05", nullptr, false},    {181, Guardado::Monto, "05", nullptr, false},
      {200, Guardado::Tal, "01", nullptr, false},      {203, Guardado::Monto, "01", nullptr, true},
      {211, Guardado::Tal, "01", nullptr, false},      {212, Guardado::Tal, "01", nullptr, false},
      {246, Guardado::Monto, "01", nullptr, false},    {247, Guardado::Tal, "01", nullptr, false},
      {248, Guardado::Tal, "01", nullptr, false},      {249, Guardado::Tal, "01", nullptr, false},
      {254, Guardado::Tal, "01", nullptr, true},       {255, Guardado::Monto, "01", nullptr, true},
      {264, Guardado::Monto, "01", nullptr, true},     {278, Guardado::Monto, "01", "DETVAR", false},
      {291, Guardado::Porcentaje, "01", nullptr, false}, {301, Guardado::Monto, "01", "CASEF", false},
      {303, Guardado::Monto, "01", "CASEF", false},    {304, Guardado::Monto, "01", "CASEF", false},
      {320, Guardado::Monto, "01", nullptr, false},    {328, Guardado::Monto, "01", nullptr, true},
      {335, Guardado::Monto, "01", "CASEF", false},    {337, Guardado::Monto, "01", "CASEF", false},
      {565, Guardado::Monto, "01", nullptr, false},    {721, Guardado::Tal, "01", nullptr, false},
      {790, Guardado::Tal, "01", nullptr, false},      {806, Guardado::Monto, "01", nullptr, false},
      {812, Guardado::Tal, "01", nullptr, false},      {871, Guardado::Tal, "01", nullptr, false},
      {888, Guardado::Monto, "01", nullptr, true},
  };
  for (const auto& c : casos) {
    // This tags any failure with the box number, because every case of the loop fails on the same
    // source line.
    SCOPED_TRACE(c.casilla);
    const Casilla& casilla = CasillaDe(c.casilla);
    // The storage kind is not a field of the box itself; it is reached through the box's aspect by
    // family::AparienciaDe.
    EXPECT_EQ(family::AparienciaDe(casilla.aspecto).guardado, c.guardado);
    EXPECT_STREQ(casilla.idcasilla, c.idcasilla);
    // Both sides map a null detail to "(none)", so neither side builds a std::string from a null
    // pointer, and a missing table compares like a name.
    EXPECT_EQ(casilla.detalle ? std::string(casilla.detalle) : "(none)", c.detalle ? c.detalle : "(none)");
    EXPECT_EQ(casilla.deAnexo, c.deAnexo);
  }
}

// The ranges are copied into pairs so that the whole list, order included, compares in one check.
// The list is ascending and disjoint, and a single box such as 328 appears as a range whose two
// ends are equal.
TEST(CasillasGrabacionTest, TheAssistantsRowsComeInTheirRanges) {
  std::vector<std::pair<int, int>> rangos;
  for (const auto& [desde, hasta] : RangosDeAnexos()) rangos.emplace_back(desde, hasta);
  EXPECT_EQ(rangos, (std::vector<std::pair<int, int>>{{202, 204},
                                                      {250, 264},
                                                      {318, 319},
                                                      {321, 324},
                                                      {328, 328},
                                                      {395, 397},
                                                      {495, 497},
                                                      {510, 559},
                                                      {594, 597},
                                                      {655, 659},
                                                      {694, 697},
                                                      {881, 888}}));
}

// Each assistant's rows are read and deleted as the runs of its own boxes, gaps left out.
TEST(CasillasGrabacionTest, EachAssistantsRowsInTheirRuns) {
  using Runs = std::vector<std::pair<int, int>>;
  // This turns any span of Rango into plain pairs, so the results of RangosDe and RangosItf
  // compare against literal lists.
  const auto runs = [](std::span<const Rango> rangos) {
    Runs out;
    for (const auto& [desde, hasta] : rangos) out.emplace_back(desde, hasta);
    return out;
  };
  // These groups split the assistants' ranges more finely. For example, 510-559 divides into
  // Donatarios 510-519, Adiciones 520-546, Deducciones 547-554 and the first run of Depreciacion,
  // 555-559. Movimiento skips box 320 between its runs 318-319 and 321-324.
  const std::pair<Filas, Runs> casos[] = {
      {Filas::SaldoAFavor, {{202, 204}}},
      {Filas::Donaciones, {{250, 264}}},
      {Filas::Donatarios, {{510, 519}}},
      {Filas::Adiciones, {{520, 546}}},
      {Filas::Deducciones, {{547, 554}}},
      {Filas::Movimiento, {{318, 319}, {321, 324}, {395, 397}}},
      {Filas::Depreciacion, {{555, 559}, {594, 597}}},
      {Filas::Perdidas, {{881, 888}}},
  };
  // Streaming the enum's integer value names the failing group in the message.
  for (const auto& [filas, esperados] : casos) EXPECT_EQ(runs(RangosDe(filas)), esperados) << static_cast<int>(filas);
  // RangosDe also takes a span of groups. Given Adiciones and Deducciones, it returns their runs
  // in the order given, as two runs, even though 546 and 547 are adjacent.
  constexpr Filas kAmbas[] = {Filas::Adiciones, Filas::Deducciones};
  EXPECT_EQ(runs(RangosDe(kAmbas)), (Runs{{520, 546}, {547, 554}}));
  // The first ITF run, 155-165, spans box 162, which the CasillasItf list checked at the end of
  // this file does not contain.
  EXPECT_EQ(runs(RangosItf()), (Runs{{155, 165}, {181, 181}, {565, 565}}));
}

// The whole sequence is compared, so the order the save writes coded answers in is fixed, not just
// which boxes are coded. For example, the RUC box 2 comes first and 801 second.
TEST(CasillasGrabacionTest, TheCodedAnswersInTheOrderTheSaveWritesThem) {
  const std::vector<int> codificadas(CasillasCodificadas().begin(), CasillasCodificadas().end());
  EXPECT_EQ(codificadas, (std::vector<int>{2,   801, 805, 871, 5,   28,  7,   802, 199, 200, 803, 808, 210, 804, 809,
                                           810, 860, 811, 812, 821, 217, 221, 819, 813, 816, 822, 820, 823, 233, 239,
                                           824, 825, 826, 828, 807, 829, 874, 873, 875, 827, 137, 878, 218, 219, 880,
                                           280, 281, 282, 283, 223, 599, 12,  15,  721, 815, 814, 817, 818}));
  // Each case says how the answer is read, under which condition it is written and which named
  // control it comes from. Boxes such as 2, 137, 15 and 721 are read without a control.
  struct Caso {
    int casilla;
    Lectura lectura;
    Cuando cuando;
    const char* control;  // none: null
  };
  // These are nine boxes, each with a different Lectura, and between them they cover the Cuando
  // values Siempre, Renta, Arrastre and Cheque.
  const Caso casos[] = {
      {2, Lectura::Ruc, Cuando::Siempre, nullptr},
      {801, Lectura::Nombre, Cuando::Siempre, "TxtRazon"},
      {200, Lectura::Fecha, Cuando::Renta, "MkePeriodo"},
      {826, Lectura::Marca, Cuando::Renta, "chkItanPagos"},
      {137, Lectura::Caja, Cuando::Siempre, nullptr},
      {880, Lectura::Opcion, Cuando::Arrastre, "OptArrastre2005"},
      {812, Lectura::Texto, Cuando::Renta, "TxtUbigeo"},
      {15, Lectura::CodBanco, Cuando::Cheque, nullptr},
      {721, Lectura::Version, Cuando::Siempre, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.casilla);
    const Casilla& casilla = CasillaDe(c.casilla);
    EXPECT_EQ(casilla.codificada.lectura, c.lectura);
    EXPECT_EQ(casilla.codificada.cuando, c.cuando);
    EXPECT_EQ(casilla.control ? std::string(casilla.control) : "(none)", c.control ? c.control : "(none)");
  }
}

TEST(CasillasGrabacionTest, WhatADeclarationWithoutIncomeTaxEmpties) {
  // This order is not numeric: 103 and 105 come after 107, and 150 sits between 108 and 110. The
  // vector is compared whole, so a reordering fails the test.
  const std::vector<int> sinRenta(CasillasSinRenta().begin(), CasillasSinRenta().end());
  EXPECT_EQ(sinRenta, (std::vector<int>{100, 101, 106, 107, 103, 105, 108, 150, 110, 113, 111, 123, 136, 125, 134,
                                        504, 127, 128, 130, 129, 506, 131}));
  // Here too the order is not numeric: 161 follows 164, and 565 comes before 165 and 181. Box 162
  // is absent.
  const std::vector<int> itf(CasillasItf().begin(), CasillasItf().end());
  EXPECT_EQ(itf, (std::vector<int>{155, 156, 157, 158, 159, 160, 163, 164, 161, 565, 165, 181}));
}

}  // namespace
}  // namespace zev::declaration
