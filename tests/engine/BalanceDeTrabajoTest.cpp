// The working trial balance without a window: rebuilt from the chart with the amounts of the
// declaration's own copy, its totals, the result of the year and its fixed-width listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BalanceDeTrabajo.h"
#include "engine/BaseInstalada.h"
#include "platform/family/Utilidades.h"

namespace zev::declaration {
namespace {

using testing::kAlfa;
using testing::kAlfaEnviada;
using testing::kBeta;

// Each pair compares as text, so the larger side shows "0" and the smaller side shows the
// difference without trailing zeros: 100 against 40 gives "0" and "60", 1234.5 against 0 gives "0"
// and "1234.5", and equal sides give "0" twice.
TEST(BalanceDeTrabajoTest, TheSmallerSideOfAPairGetsTheDifference) {
  struct Caso {
    double izquierda, derecha;
    const char* a;
    const char* b;
  };
  const Caso casos[] = {
      {100, 40, "0", "60"}, {40, 100, "60", "0"}, {50, 50, "0", "0"}, {0, 0, "0", "0"}, {1234.5, 0, "0", "1234.5"},
  };
  for (const auto& c : casos) {
    const auto cuadre = Cuadra(rt::Currency::FromDouble(c.izquierda), rt::Currency::FromDouble(c.derecha));
    EXPECT_EQ(cuadre.izquierda, c.a) << c.izquierda << " " << c.derecha;
    EXPECT_EQ(cuadre.derecha, c.b) << c.izquierda << " " << c.derecha;
  }
}

class BalanceDeTrabajoBaseTest : public testing::BaseInstalada {
 protected:
  // Returns "(sin cuenta)" when the code has no row, so a missing account can be told apart from a
  // row whose amount is empty text. The column name is pasted into the SQL, so it must be a real
  // column of the table.
  static std::string Monto(const char* codigo, const char* campo) {
    const auto filas = Db().Query("SELECT " + std::string(campo) + " FROM TMPF917BALANCE WHERE codigo=?", {codigo});
    return filas.Empty() ? "(sin cuenta)" : filas.First()[0].Text();
  }
  // Writes the value as text into one column of the rebuilt table; a code with no row changes
  // nothing.
  static void Pon(const char* codigo, const char* campo, const char* valor) {
    Db().Execute("UPDATE TMPF917BALANCE SET " + std::string(campo) + "=? WHERE codigo=?", {valor, codigo});
  }
};

// The stored amounts of the copy the key names, and of no other copy nor declaration; the
// result of the year and an account the chart lacks stay out.
TEST_F(BalanceDeTrabajoBaseTest, TheRebuildTakesTheAmountsOfTheKeysCopy) {
  // Emptying both stored tables leaves only the rows inserted below for the rebuild to find.
  for (const char* tabla : {"F917BALANCE", "HF917BALANCE"}) Db().Execute("DELETE FROM " + std::string(tabla));
  Inserta("F917BALANCE", &kAlfa, {{"codigo", "101"}, {"saldos_ini_d", "100"}});
  Inserta("F917BALANCE", &kAlfa, {{"codigo", "891"}, {"saldos_ini_d", "5"}});
  Inserta("F917BALANCE", &kAlfa, {{"codigo", "999"}, {"saldos_ini_d", "9"}});
  Inserta("F917BALANCE", &kBeta, {{"codigo", "102"}, {"saldos_ini_d", "777"}});
  Inserta("HF917BALANCE", &kAlfaEnviada, {{"codigo", "101"}, {"saldos_ini_d", "300"}, {"result_nat_g", "0"}});

  // The expected count is one row per chart account except 891, whatever amounts are stored.
  const auto cuentas = Db().Query("SELECT COUNT(*) FROM F917BALCUEN WHERE codigo<>'891'").First()[0].Number();
  struct Caso {
    const family::ClaveDeclaracion* clave;
    const char* saldo101;
    const char* resultado101;
  };
  // The key for the working copy reads F917BALANCE (100, empty result), while the sent one reads
  // HF917BALANCE (300, a stored "0"). The second rebuild runs over the first, so the unchanged
  // count shows a rebuild replaces rows rather than adding to them.
  for (const Caso& c : {Caso{&kAlfa, "100", ""}, Caso{&kAlfaEnviada, "300", "0"}}) {
    SCOPED_TRACE(c.saldo101);
    ReconstruyeBalance(Db(), *c.clave);
    EXPECT_EQ(Db().Query("SELECT COUNT(*) FROM TMPF917BALANCE").First()[0].Number(), cuentas);
    EXPECT_EQ(Monto("101", "saldos_ini_d"), c.saldo101);
    EXPECT_EQ(Monto("101", "result_nat_g"), c.resultado101);
    EXPECT_EQ(Monto("101", "descrip"), "Caja");
    // Account 102 holds 777 only under kBeta, so under either key its row exists with an empty
    // amount.
    EXPECT_EQ(Monto("102", "saldos_ini_d"), "");
    EXPECT_EQ(Monto("891", "saldos_ini_d"), "(sin cuenta)");
    EXPECT_EQ(Monto("999", "saldos_ini_d"), "(sin cuenta)");
  }
}

TEST_F(BalanceDeTrabajoBaseTest, TheTotalsFollowTheFixedOrderOfTheColumns) {
  // The table is seeded with every amount empty, and empty amounts total as zero.
  SiembraBalance(Db(), false);
  EXPECT_EQ(TotalesBalance(Db()), (std::array<rt::Currency, kMontosBalance>{}));
  Pon("101", "saldos_ini_d", "100");
  Pon("102", "saldos_ini_d", "25");
  Pon("102", "result_nat_g", "7");
  const auto totales = TotalesBalance(Db());
  // Index 0 is saldos_ini_d (100 + 25 = 125), index 1 stays 0 untouched, and result_nat_g is the
  // last index (7).
  EXPECT_EQ(totales[0], rt::Currency::FromUnits(125));
  EXPECT_EQ(totales[1], rt::Currency::FromUnits(0));
  EXPECT_EQ(totales[kMontosBalance - 1], rt::Currency::FromUnits(7));
}

// Cents add up exactly, so a pair that balances shows nothing to balance it with.
TEST_F(BalanceDeTrabajoBaseTest, TheTotalsKeepEveryCent) {
  struct Caso {
    const char* nombre;
    std::vector<const char*> debe, haber;
    const char* totalDebe;
    const char* cuadre;  // the left side's text
  };
  // In "a cent short", debe totals 0.3 against 0.31, so the left side shows the 0.01 gap.
  const Caso casos[] = {
      {"0.1 and 0.2 make 0.3", {"0.1", "0.2"}, {"0.3"}, "0.3", "0"},
      {"ten times 0.1 make 1", {"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"}, {"1"}, "1", "0"},
      {"15-digit totals", {"400000000000000.01", "400000000000000.02"}, {"800000000000000"}, "800000000000000.03", "0"},
      {"a cent short", {"0.1", "0.2"}, {"0.31"}, "0.3", "0.01"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    SiembraBalance(Db(), false);
    // Each amount goes to its own account in code order, so each total sums across rows.
    const auto cuentas = Db().Query("SELECT codigo FROM TMPF917BALANCE ORDER BY codigo");
    std::size_t fila = 0;
    for (const char* monto : c.debe) Pon(cuentas[fila++]["codigo"].Text().c_str(), "cuenta_bal_a", monto);
    for (const char* monto : c.haber) Pon(cuentas[fila++]["codigo"].Text().c_str(), "cuenta_bal_p", monto);
    const auto totales = TotalesBalance(Db());
    // The cuenta_bal_a total comes after kParCuentasBalance pairs of columns, and its cuenta_bal_p
    // partner is at the next index.
    const std::size_t activo = 2 * kParCuentasBalance;
    EXPECT_EQ(totales[activo].ToString(), c.totalDebe);
    EXPECT_EQ(Cuadra(totales[activo], totales[activo + 1]).izquierda, c.cuadre);
  }
}

// The heading, then the accounts that hold any amount, "0" among them, in fixed fields.
TEST_F(BalanceDeTrabajoBaseTest, TheListingKeepsItsFixedFields) {
  SiembraBalance(Db(), false);
  Pon("101", "saldos_ini_d", "100");
  Pon("102", "result_nat_g", "0");
  const auto lineas = ListadoBalance(Db(), "20500000008", family::AlineaIzquierda, family::AlineaDerecha);

  // Each amount field is 15 wide and right-aligned, with 14 fields after a 10-wide account field.
  // Account 101 fills only the first field, and 102 fills only the last (result_nat_g) with "0".
  const std::string vacio(15, ' ');
  std::string montos101 = std::string(12, ' ') + "100";
  for (int i = 1; i < 14; ++i) montos101 += vacio;
  std::string montos102;
  for (int i = 0; i < 13; ++i) montos102 += vacio;
  montos102 += std::string(14, ' ') + "0";
  // The eight lines are four heading lines, one blank among them, two column headings and two
  // accounts; accounts whose amounts are all empty are left out.
  ASSERT_EQ(lineas.size(), 8u);
  EXPECT_EQ(lineas[0], "    KOVAR");
  EXPECT_EQ(lineas[1], "     917" + std::string(90, ' ') + "BALANCE DE COMPROBACION HISTORICO");
  EXPECT_EQ(lineas[2], "     RUC : 20500000008");
  EXPECT_EQ(lineas[3], "");
  // The upper heading spans the account field plus seven column pairs of 30 characters each.
  EXPECT_EQ(lineas[4].size(), 10u + 7 * 30);
  EXPECT_TRUE(lineas[4].starts_with(std::string(10, ' ') + "        Saldos Iniciales      ")) << lineas[4];
  EXPECT_TRUE(lineas[5].starts_with("   Cuenta      Debe           Haber     ")) << lineas[5];
  EXPECT_EQ(lineas[6], "   101    " + montos101);
  EXPECT_EQ(lineas[7], "   102    " + montos102);
}

}  // namespace
}  // namespace zev::declaration
