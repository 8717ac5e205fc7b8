// The box values a report loads once, before page 1.
#include <gtest/gtest.h>

#include "printing/ReporteTesting.h"

namespace zev::printing::testing {
namespace {

using CargaTest = ReporteTest;

// Boxes 1 to 899 come back as stored. Rows for 900 and above must not land in any box the report
// reads.
TEST_F(CargaTest, EveryBoxBelow900IsKeptAsStoredAndABoxWithoutARowIsEmpty) {
  Registrada({{"001", "X1"}, {"005", "1"}, {"300", "0"}, {"301", "-1234"}, {"899", "ultima"}, {"900", "fuera"},
              {"950", "fuera"}, {"999", "fuera"}});
  // A Null value reads back as an empty string, just like a box with no row at all (303, 804, 2).
  Casilla("302", db::Value());
  Escribe([](Reporte& r) {
    struct Caso {
      int casilla;
      const char* valor;
    };
    const Caso casos[] = {{1, "X1"},   {5, "1"},   {300, "0"}, {301, "-1234"}, {899, "ultima"},
                          {302, ""},   {303, ""},  {804, ""},  {2, ""}};
    for (const auto& [casilla, valor] : casos) EXPECT_EQ(r.aCasilla(casilla), valor) << casilla;
    // Scanning every readable box for "fuera" shows that the rows for 900, 950 and 999 were not
    // stored under some other number.
    for (int n = 1; n <= Reporte::kUltimaCasilla; ++n) EXPECT_NE(r.aCasilla(n), "fuera") << n;
    EXPECT_EQ(r.aCasilla(900), "");
  });
}

// Donee k joins boxes 508+2k and 509+2k; for example donee 4 joins 516 and 517. A missing first
// half reads as a blank, giving " MITAD", and an empty or missing second half adds nothing.
TEST_F(CargaTest, DoneeNamesAreTheirTwoHalvesJoined) {
  Registrada({{"510", "COMPAÑIA DONANT"}, {"511", "E SAC"},    // both halves
              {"512", "ONG SOLO"},                            // first half only
              {"517", "MITAD"},                               // second half only
              {"518", "PARROQUIA"}, {"519", ""}});            // second half empty
  Escribe([](Reporte& r) {
    // Donee 3 has neither half, so it is the blank alone.
    const char* nombres[] = {"COMPAÑIA DONANTE SAC", "ONG SOLO", " ", " MITAD", "PARROQUIA"};
    for (int k = 1; k <= Reporte::kDonatarios; ++k) EXPECT_EQ(r.sNombreDonac(k), nombres[k - 1]) << k;
  });
}

// With no rows every donee is still a single blank, never empty, while the order number stays
// empty.
TEST_F(CargaTest, ADeclarationWithoutRowsLeavesEveryDoneeABlank) {
  Escribe([](Reporte& r) {
    for (int k = 1; k <= Reporte::kDonatarios; ++k) EXPECT_EQ(r.sNombreDonac(k), " ") << k;
    EXPECT_EQ(r.sNumOrden(), "");
  });
}

// Two sent copies of the same key differ only by correlative. Selecting "002" must read its order
// 777 and box values, not the other copy's 456789 or the registered 300 of "100".
TEST_F(CargaTest, ASentCopyIsReadWithItsCorrelativeAndItsOrderNumber) {
  Enviada({{"803", "1"}, {"300", "500"}}, 456789);
  Enviada({{"803", "0"}, {"300", "900"}}, 777, {}, "002");
  Registrada({{"300", "100"}});
  Selecciona(kRucPrueba, true, "002");
  Escribe([](Reporte& r) {
    EXPECT_EQ(r.sNumOrden(), "777");
    EXPECT_EQ(r.aCasilla(803), "0");
    EXPECT_EQ(r.aCasilla(300), "900");
  });
}

// Nothing of the sent copy stays when the same report loads a registered declaration.
TEST_F(CargaTest, ARegisteredDeclarationLoadedAfterASentOneKeepsNothingOfIt) {
  // The same Reporte loads twice, so any state its first load leaves behind would show in the
  // second.
  Enviada({{"803", "1"}, {"510", "DONANTE"}}, 456789, {"02", "55"});
  Registrada({{"300", "100"}});
  Escribe([&](Reporte& r) {
    Selecciona(kRucPrueba, true);
    r.CargaCasillas();
    ASSERT_TRUE(r.CargaPago());
    ASSERT_EQ(r.sNumOrden(), "456789");
    ASSERT_EQ(r.aCasilla(803), "1");

    // The registered declaration here was given no payment, so the second load must clear the
    // order number, box 803, the donees and the bank.
    Selecciona(kRucPrueba, false);
    r.CargaCasillas();
    EXPECT_EQ(r.sNumOrden(), "");
    EXPECT_EQ(r.aCasilla(803), "");
    EXPECT_EQ(r.sNombreDonac(1), " ");
    EXPECT_EQ(r.aCasilla(300), "100");
    EXPECT_FALSE(r.CargaPago());
    EXPECT_EQ(r.sCodBanco(), "");
  });
}

// A Null order number reads as empty, not as text.
TEST_F(CargaTest, ASentCopyWithoutAnOrderNumberHasNone) {
  Enviada({}, db::Value());
  Selecciona(kRucPrueba, true);
  Escribe([](Reporte& r) { EXPECT_EQ(r.sNumOrden(), ""); });
}

TEST_F(CargaTest, OnlyAHeaderWithABankCodeWasPaidByCheque) {
  struct Caso {
    const char* que;
    std::optional<Pago> pago;  // none: no header row
    bool enviada;
    bool cheque;
    const char* banco;
    const char* numero;
  };
  // Only a bank that is neither blank, Null nor empty counts as a cheque. A blank bank also blanks
  // the number, and a Null bank empties it. An empty bank still keeps its number, "77".
  const Caso casos[] = {
      {"cheque", Pago{"02", "000123"}, false, true, "02", "000123"},
      {"cheque of a sent copy", Pago{"11", "9"}, true, true, "11", "9"},
      {"cash: a blank bank", Pago{" ", " "}, false, false, "", ""},
      {"a Null bank", Pago{db::Value(), "77"}, false, false, "", ""},
      {"an empty bank", Pago{"", "77"}, false, false, "", "77"},
      {"no header", std::nullopt, false, false, "", ""},
  };
  for (const auto& c : casos) {
    // Both header tables are cleared before each case, so the case sees at most its own header, or
    // none.
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ctx.dbDatos.Execute("DELETE FROM HCAB");
    if (c.pago && c.enviada) Enviada({}, 1, *c.pago);
    if (c.pago && !c.enviada) Registrada({}, *c.pago);
    Selecciona(kRucPrueba, c.enviada);
    Escribe([&](Reporte& r) {
      EXPECT_EQ(r.CargaPago(), c.cheque) << c.que;
      EXPECT_EQ(r.sCodBanco(), c.banco) << c.que;
      EXPECT_EQ(r.sNumCheque(), c.numero) << c.que;
    });
  }
}

// The declaration's key is bound, whatever its text holds.
TEST_F(CargaTest, AnApostropheInTheKeyIsJustText) {
  // The key holds an apostrophe; reading box 300 back proves the lookup still matches it.
  Registrada({{"300", "1"}}, {}, "O'1");
  Selecciona("O'1", false);
  Escribe([](Reporte& r) { EXPECT_EQ(r.aCasilla(300), "1"); });
}

}  // namespace
}  // namespace zev::printing::testing
