// The box computations as tables of cases on boxes without a form, and the trigger table
// checked against what each computation declares it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Calculos.h"
#include "engine/CasilleroFalso.h"

namespace zev::declaration {
namespace {

using testing::CasilleroFalso;
using Cajas = std::map<int, std::string>;

// Boxes filled without running anything, then one computation alone.
CasilleroFalso Con(const Cajas& cajas) {
  // Leaves propaga off so that filling the boxes below starts no chain, and each test then calls a
  // single computation by hand.
  CasilleroFalso c;
  c.propaga = false;
  c.cajas = cajas;
  return c;
}

// Checks only the boxes listed in `esperado`; any other box the computation wrote is ignored. Each
// failure names its box number so that one case can report several boxes.
void Espera(const CasilleroFalso& c, const Cajas& esperado) {
  for (const auto& [n, texto] : esperado) EXPECT_EQ(c.Lee(n), texto) << "casilla " << n;
}

TEST(CalculosTest, NetIncomeOrLossOfTheYear) {
  struct Caso {
    const char* nombre;
    Cajas cajas;
    Cajas esperado;
  };
  // Box 106 takes a positive result and 107 a loss, shown in brackets. For "loss": 5,000 − 6,000 +
  // 1,000 − 1,000 = −1,000, so 106 reads "0" and 107 reads "(1,000)". For the halves, 12.5 → 13
  // and 2.5 → 3, giving 16, so each box is rounded before the sum.
  const Caso casos[] = {
      {"all blank", {}, {{106, ""}, {107, ""}}},
      {"income", {{100, "5,000"}, {103, "1,000"}, {105, "(1,000)"}}, {{106, "5,000"}, {107, "(0)"}}},
      {"loss", {{100, "5,000"}, {101, "(6,000)"}, {103, "1,000"}, {105, "(1,000)"}}, {{106, "0"}, {107, "(1,000)"}}},
      {"exactly nothing", {{100, "1,000"}, {101, "(1,000)"}}, {{106, "0"}, {107, "(0)"}}},
      {"a loss typed without brackets", {{100, "5,000"}, {101, "6,000"}}, {{106, "0"}, {107, "(1,000)"}}},
      {"a bracketed profit counts negative", {{100, "(500)"}}, {{106, "0"}, {107, "(500)"}}},
      {"a text reads by its leading number", {{100, "12abc"}}, {{106, "12"}, {107, "(0)"}}},
      {"halves round away from zero", {{100, "12.5"}, {103, "2.5"}}, {{106, "16"}}},
      {"a blank box beside a filled one reads 0", {{105, "(300)"}}, {{106, "0"}, {107, "(300)"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    auto c = Con(caso.cajas);
    Calcular106y107(c);
    Espera(c, caso.esperado);
  }
}

TEST(CalculosTest, TaxableIncomeAndLossBalance) {
  struct Caso {
    const char* nombre;
    Cajas cajas;
    const char* totalSaldo;
    Cajas esperado;
  };
  // TxtTotalSaldo is the balance of losses carried in. For compensation within the balance, income
  // 1,000 is cut by 108 to 0 and 3,000 − 1,000 leaves (2,000) in 111. For "income", 113 is 30 % of
  // 1,234 = 370.2, shown as 370.
  const Caso casos[] = {
      {"all blank", {}, "", {{110, ""}, {111, ""}, {113, "0"}}},
      {"income", {{106, "1,234"}, {107, "(0)"}}, "", {{110, "1,234"}, {111, "(0)"}, {113, "370"}}},
      {"compensation within the balance", {{106, "1,000"}, {108, "(1,000)"}}, "3,000", {{110, "0"}, {111, "(2,000)"}}},
      {"a loss adds to the balance", {{106, "0"}, {107, "(500)"}}, "3,000", {{110, "0"}, {111, "(3,500)"}}},
      {"neither income nor loss keeps the balance", {{106, "0"}, {107, "(0)"}}, "3,000", {{111, "(3,000)"}}},
      {"compensation above the balance shows its excess", {{106, "1,000"}, {108, "(1,500)"}}, "1,000",
       {{111, "(500)"}}},
      {"Amazon investment alone", {{150, "(200)"}}, "", {{110, "0"}, {111, ""}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    auto c = Con(caso.cajas);
    // The carried balance is a form field, not a box, so it is set apart from the boxes.
    c.campos["TxtTotalSaldo"] = caso.totalSaldo;
    Calcular110y111(c);
    Espera(c, caso.esperado);
  }
}

// With 1,000 of income and 1,500 of compensation, 110 is first written as 1,000 − 1,500 = −500 and
// then clamped to 0. EscriturasDe keeps both writes in order.
TEST(CalculosTest, ANegativeTaxableIncomeIsWrittenBeforeItBecomesZero) {
  auto c = Con({{106, "1,000"}, {108, "(1,500)"}});
  Calcular110y111(c);
  EXPECT_EQ(c.EscriturasDe(110), (std::vector<std::string>{"-500", "0"}));
}

TEST(CalculosTest, IncomeTaxByRegime) {
  using Par = std::pair<std::string, int>;
  struct Caso {
    const char* nombre;
    std::vector<Par> elegidas;
    std::map<std::string, std::string, std::less<>> respuestas;
    const char* beneficio;
    bool amazonia;  // the Amazon regime's tab shows
    bool historico;
    const char* renta;  // box 110
    const char* impuesto;
    const char* tasa;
    // When `estado` is empty, box 113 must have no entry in `estados` at all, not a recorded state
    // of Abierta.
    std::optional<Cierre> estado;  // none: the box keeps its state
  };
  // Worked rates: "a rounded half" is 5 × 30 % = 1.5 → 2. The benefit cases give 1,001 × 15 % =
  // 150.15 → 150. "Amazon zone 2" gives 30 × 5 % = 1.5 → 2. Where the tax stays "12,345", the
  // computation kept the typed 113 that was preset in the boxes.
  const Caso casos[] = {
      {"general", {}, {}, "", false, false, "1,234", "370", "30", {}},
      {"a rounded half", {}, {}, "", false, false, "5", "2", "30", {}},
      {"exempt", {{"OptTipoCont", 1}}, {}, "", false, false, "10,000", "0", "0", Cierre::Bloqueada},
      {"exempt as answered", {}, {{"OptTipoCont", "1"}}, "", false, false, "10,000", "0", "0", Cierre::Bloqueada},
      {"not subject", {{"OptInafectacion", 1}}, {}, "", false, false, "10,000", "0", "30", Cierre::Bloqueada},
      {"not subject as answered", {}, {{"OptInafectacion", "1"}}, "", false, false, "10,000", "0", "30",
       Cierre::Bloqueada},
      {"stability agreement", {{"OptConvEstab", 1}}, {}, "", false, false, "9,000", "12,345", "30", Cierre::Abierta},
      {"stability agreement of a sent copy", {}, {{"OptConvEstab", "1"}}, "", false, true, "9,000", "12,345", "30",
       {}},
      {"not domiciled", {{"OptDomiciliado", 0}}, {}, "", false, false, "9,000", "12,345", "30", Cierre::Abierta},
      {"not domiciled as answered", {}, {{"OptDomiciliado", "0"}}, "", false, true, "9,000", "12,345", "30",
       Cierre::Abierta},
      {"benefit 2", {{"OptBeneficiosTrib", 1}}, {}, "2", false, false, "1,001", "150", "15", Cierre::Bloqueada},
      {"benefit 1", {{"OptBeneficiosTrib", 1}}, {}, "1", false, false, "1,001", "150", "15", Cierre::Bloqueada},
      {"benefit 3", {{"OptBeneficiosTrib", 1}}, {}, "3", false, false, "1,001", "100", "10", Cierre::Bloqueada},
      {"a benefit that changes no rate", {{"OptBeneficiosTrib", 1}}, {}, "4", false, false, "1,000", "300", "30", {}},
      {"a benefit listed but not answered", {{"OptBeneficiosTrib", 0}}, {}, "2", false, false, "1,000", "300", "30",
       {}},
      {"Amazon, both answers No", {{"OptUbicAmazonia", 0}, {"OptLeyAmazonia", 0}}, {}, "", true, false, "1,000", "300",
       "30", Cierre::Bloqueada},
      {"Amazon zone 2", {{"OptUbicAmazonia", 1}, {"OptDomFiscal", 1}, {"OptZona", 1}}, {}, "", true, false, "30", "2",
       "5", Cierre::Bloqueada},
      {"Amazon zone 1", {{"OptLeyAmazonia", 1}, {"OptDomFiscal", 1}, {"OptZona", 0}}, {}, "", true, false, "1,000",
       "100", "10", Cierre::Bloqueada},
      {"Amazon, no zone chosen", {{"OptUbicAmazonia", 1}, {"OptDomFiscal", 1}}, {}, "", true, false, "1,000", "300",
       "30", {}},
      {"Amazon, domicile outside", {{"OptUbicAmazonia", 1}, {"OptDomFiscal", 0}}, {}, "", true, false, "1,000", "300",
       "30", Cierre::Bloqueada},
      {"Amazon, domicile unanswered", {{"OptUbicAmazonia", 1}}, {}, "", true, false, "1,000", "300", "30", {}},
      {"Amazon answers while the tab is hidden", {{"OptUbicAmazonia", 1}, {"OptDomFiscal", 1}, {"OptZona", 1}}, {}, "",
       false, false, "1,000", "300", "30", {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Box 113 is preset to 12,345, so a case whose regime leaves the tax as typed can be told
    // apart from one that computes it.
    auto c = Con({{110, caso.renta}, {113, "12,345"}});
    for (const auto& e : caso.elegidas) c.elegidas.insert(e);
    c.respuestas = caso.respuestas;
    // An empty `beneficio` string means no benefit code is selected at all.
    if (*caso.beneficio) c.codigos["cboBeneficiosTrib"] = caso.beneficio;
    // Showing tab 3 of SSTab2 is what makes the Amazon answers count; the last case sets the
    // answers with the tab hidden and expects the general 30 %.
    if (caso.amazonia) c.pestanasVisibles.insert({"SSTab2", 3});
    c.historico = caso.historico;
    Calcular113(c);
    EXPECT_EQ(c.Lee(113), caso.impuesto);
    EXPECT_EQ(c.tasa, caso.tasa);
    const auto estado = c.estados.find(113);
    if (caso.estado) {
      ASSERT_NE(estado, c.estados.end());
      EXPECT_EQ(estado->second, *caso.estado);
    } else {
      EXPECT_EQ(estado, c.estados.end());
    }
  }
}

TEST(CalculosTest, MonthlySchedulesSumIntoTheirBoxes) {
  struct Fila {
    const char* tipo;
    FilaActa fila;
  };
  struct Caso {
    const char* nombre;
    std::vector<Fila> filas;
    Cajas esperado;
  };
  std::vector<Fila> retenciones;
  // Builds the twelve periods 200501 to 200512, zero-padding months below 10, each withholding
  // 1,000, so the year sums to 12,000.
  for (int m = 1; m <= 12; ++m) retenciones.push_back({"8", {"2005" + std::string(m < 10 ? "0" : "") + std::to_string(m), "1000"}});
  // This row is in 2006 and must be left out, so the total stays at 12,000 rather than 13,000.
  retenciones.push_back({"8", {"200601", "1000"}});  // outside the year

  // Row types as these cases use them: "9" ITAN payments counted up to April of the next year, "7"
  // ITAN credits counted from the latter part of the year only, "4" payments on account up to
  // April of the next year, and "8" withholdings of the year alone. Only the first row of a month
  // counts.
  const Caso casos[] = {
      {"no rows", {}, {{128, "(0)"}, {130, "(0)"}, {126, ""}, {131, ""}}},
      {"ITAN payment of March 2006", {{"9", {"200603", "1500"}}}, {{131, "(1,500)"}}},
      {"ITAN payment of April 2006, the window's last month", {{"9", {"200604", "10"}}}, {{131, "(10)"}}},
      {"ITAN payment left blank", {{"9", {"200603", " "}}}, {{131, "(0)"}}},
      {"ITAN credit before April", {{"7", {"200502", "800"}}}, {{126, ""}}},
      {"ITAN credit of December", {{"7", {"200512", "800"}}}, {{126, "(800)"}}},
      {"ITAN credit of the next year", {{"7", {"200601", "800"}}}, {{126, ""}}},
      {"payments on account of April 2006", {{"4", {"200604", "100", "50", "", "25"}}}, {{128, "(175)"}}},
      {"payments on account after April 2006", {{"4", {"200605", "100"}}}, {{128, "(0)"}}},
      {"all four amounts of a payment", {{"4", {"200501", "1", "2", "4", "8"}}}, {{128, "(15)"}}},
      {"withholdings count the first amount only", {{"8", {"200501", "1", "2", "4", "8"}}}, {{130, "(1)"}}},
      {"withholdings of the year only", retenciones, {{130, "(12,000)"}}},
      {"negative payments count 0", {{"4", {"200501", "-100"}}, {"4", {"200502", "40"}}}, {{128, "(0)"}}},
      {"a month counts its first row", {{"4", {"200501", "100"}}, {"4", {"200501", "200"}}}, {{128, "(100)"}}},
      {"another schedule's rows count nothing", {{"8", {"200501", "100"}}}, {{128, "(0)"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    auto c = Con({});
    for (const auto& f : caso.filas) c.acta.emplace_back(f.tipo, f.fila);
    for (const auto& [n, texto] : caso.esperado) {
      // Writing any text into the box, then propagating from it, makes its computation put the
      // schedule's sum back over "x".
      c.cajas[n] = "x";
      Propaga(c, n);
      EXPECT_EQ(c.Lee(n), texto) << "casilla " << n;
    }
  }
}

// With the period set to 2004, the window moves one year back: 200412 (10) + 200504 (20) = 30,
// while 200512 falls outside it.
TEST(CalculosTest, TheSchedulesFollowTheDeclarationsPeriod) {
  auto c = Con({});
  c.periodo = "2004";
  c.acta = {{"4", {"200412", "10"}}, {"4", {"200504", "20"}}, {"4", {"200512", "40"}}};
  Propaga(c, 128);
  EXPECT_EQ(c.Lee(128), "(30)");
}

// ---- the ripple -------------------------------------------------------------------------------

TEST(CalculosTest, ATypedAmountRipplesThroughEveryDependentBox) {
  CasilleroFalso c;
  // Typing "1234" runs the whole chain. 113 = 30 % of 1,234, and the box is reformatted to
  // "1,234".
  c.Escribe(100, "1234");
  Espera(c, {{106, "1,234"}, {107, "(0)"}, {110, "1,234"}, {111, "(0)"}, {113, "370"}});
  EXPECT_EQ(c.tasa, "30");

  // The same text again runs nothing; another text of the same amount runs the chain once more.
  c.escrituras.clear();
  // Rewriting the identical text records only the write itself and starts no computation.
  c.Escribe(100, "1234");
  EXPECT_EQ(c.escrituras.size(), 1u);
  // "1,234" is a different text from the stored "1234", even for the same amount, so the chain
  // runs again and records more than two writes.
  c.Escribe(100, "1,234");
  EXPECT_GT(c.escrituras.size(), 2u);
  Espera(c, {{106, "1,234"}, {113, "370"}});
}

TEST(CalculosTest, EachComputationWritesOnlyTheBoxesItDeclares) {
  // Both an empty set of boxes and this filled set are tried, so a computation's blank branch and
  // its numeric branch are each checked for stray writes.
  const Cajas llenas = {{100, "5,000"}, {101, "(7,000)"}, {103, "1,000"}, {105, "(200)"}, {106, "900"},
                        {107, "(40)"},  {108, "(1,500)"}, {110, "2,000"}, {150, "(10)"}};
  for (const auto& computo : Computos()) {
    SCOPED_TRACE(computo.nombre);
    for (const Cajas& cajas : {Cajas{}, llenas}) {
      auto c = Con(cajas);
      // Gives one row of each schedule type so that the schedule computations also take their
      // summing path.
      c.acta = {{"4", {"200501", "1"}}, {"7", {"200505", "1"}}, {"8", {"200501", "1"}}, {"9", {"200505", "1"}}};
      // A computation that declares no box is called with 0 as its own box.
      const int propia = computo.escribe.empty() ? 0 : computo.escribe.front();
      computo.funcion(c, propia);
      // Each computation must write something in both runs; any box it writes must appear in its
      // `escribe` list.
      EXPECT_FALSE(c.escrituras.empty());
      for (const auto& [n, texto] : c.escrituras)
        EXPECT_NE(std::ranges::find(computo.escribe, n), computo.escribe.end()) << "casilla " << n;
    }
  }
}

// ---- the trigger table -------------------------------------------------------------------------

// Where the trigger table departs from "a computation runs when a box it reads changes".
struct Diferencia {
  const char* computo;
  std::set<int> demas;       // boxes that start it without being read by it
  std::set<int> sinDisparo;  // boxes it reads whose change does not start it
  const char* porque;
};

// Each pair is an inclusive range, so {300, 308} adds the nine boxes 300 through 308. Overlapping
// ranges merge, because the result is a set.
std::set<int> Rango(std::initializer_list<std::pair<int, int>> tramos) {
  std::set<int> out;
  for (const auto& [desde, hasta] : tramos)
    for (int n = desde; n <= hasta; ++n) out.insert(n);
  return out;
}
// Box groups shared by several rows of kDiferencias. The gaps in the ranges, such as 309, 312 and
// 330, are boxes left out of each group.
const std::set<int> kResultado = {100, 101, 103, 105};
const std::set<int> kActivo = Rango({{300, 308}, {310, 311}, {313, 317}, {325, 329}});
const std::set<int> kPasivo = Rango({{331, 333}, {335, 341}});
const std::set<int> kPatrimonio = Rango({{344, 350}, {352, 355}});
// Takes `a` by value, so the named constant sets passed in are left unchanged.
std::set<int> Union(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// A computation missing from this table must be started by exactly the boxes it reads, with no
// extra trigger and none missing.
const Diferencia kDiferencias[] = {
    {"Calcular110y111", kResultado, {},
     "run once more at the end of the result row, after the boxes it reads were recomputed"},
    {"Calcular126", {126}, {}, "reads the working schedule: a change of its own box puts the schedule's sum back"},
    {"Calcular128", {128}, {}, "reads the working schedule: a change of its own box puts the schedule's sum back"},
    {"Calcular130", {130}, {}, "reads the working schedule: a change of its own box puts the schedule's sum back"},
    {"Calcular131", {131}, {}, "reads the working schedule: a change of its own box puts the schedule's sum back"},
    {"Calcular103105", kResultado, {}, "reads the annex rows: the result row puts their sums back"},
    {"Calcular108", Union(kResultado, {106, 107, 108, 150}), {},
     "reads the annex rows: the result row and the income rows put their sum back"},
    {"Calcular317417", kActivo, {}, "reads the asset annex: every asset line puts its total back"},
    {"Calcular328428", kActivo, {}, "reads the depreciation annex: every asset line puts its total back"},
    {"Calcular356", kPasivo, {}, "runs after the liabilities' total, for the grand total after it"},
    {"Calcular358", Union(kPasivo, kPatrimonio), {342, 356},
     "runs after the totals it adds, from their lines: a write of 342 or 356 starts nothing"},
    {"Calcular506", {113, 123, 125, 126, 134, 136}, {}, "runs after box 504 in the handling of the tax and its credits"},
    {"Calcular505_138y139", {140, 141, 144, 145, 504}, {137},
     "the balances follow the debt's boxes and the credits; box 137 runs only the use of the balance"},
    {"Calcular146", {113, 131, 138, 139, 140, 504, 506}, {},
     "closes every handling of the tax, the credits and the balances"},
    {"Calcular165", {161}, {}, "the ITF's tax reaches the debt through box 161 and its copy in 565"},
};

TEST(CalculosTest, TheTriggerTableStartsEachComputationFromTheBoxesItReads) {
  // Inverts the trigger table: for each computation, it collects every box whose steps name that
  // computation.
  for (const auto& computo : Computos()) {
    SCOPED_TRACE(computo.nombre);
    std::set<int> disparan;
    for (int n : CasillasConPasos())
      for (const Paso& p : PasosDe(n))
        if (p.calculo == computo.calculo) disparan.insert(n);
    const std::set<int> lee(computo.lee.begin(), computo.lee.end());

    std::set<int> demas, faltan;
    // `demas` holds boxes that trigger the computation without being read by it; `faltan` holds
    // boxes it reads that never trigger it. Both must equal the recorded difference, or be empty
    // when none is recorded.
    std::ranges::set_difference(disparan, lee, std::inserter(demas, demas.end()));
    std::ranges::set_difference(lee, disparan, std::inserter(faltan, faltan.end()));
    // The match is by name, so a Diferencia whose name matches no computation is never checked
    // here.
    const auto* d = std::ranges::find_if(kDiferencias, [&](const Diferencia& x) {
      return std::string_view(x.computo) == computo.nombre;
    });
    const bool hay = d != std::end(kDiferencias);
    EXPECT_EQ(demas, hay ? d->demas : std::set<int>{});
    EXPECT_EQ(faltan, hay ? d->sinDisparo : std::set<int>{});
  }
}

TEST(CalculosTest, ABoxBelongsToOneRowOfTheTriggerTable) {
  const auto casillas = CasillasConPasos();
  // adjacent_find only catches equal neighbours, so this checks that no box follows itself in the
  // list CasillasConPasos returns.
  EXPECT_EQ(std::ranges::adjacent_find(casillas), casillas.end());
  // Boxes 111 and 146 have no steps of their own; they change only as outputs of computations
  // started from other boxes.
  EXPECT_TRUE(PasosDe(111).empty());
  EXPECT_TRUE(PasosDe(146).empty());
}

// ---- the statements ----------------------------------------------------------------------------

// Amounts typed one after another, each running its chain, as the user types them.
CasilleroFalso Tecleado(const std::vector<std::pair<int, std::string>>& tecleo) {
  // Each write propagates, so later amounts see the boxes already produced by earlier ones, as
  // when a user types them.
  CasilleroFalso c;
  for (const auto& [n, texto] : tecleo) c.Escribe(n, texto);
  return c;
}

TEST(CalculosTest, TheIncomeStatementRunsDownToTheIncomeTax) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, std::string>> tecleo;
    Cajas esperado;
  };
  // Worked profit: 100,000 − 5,000 = 95,000 in 463; less 60,000 gives 35,000 in 466; less 10,000
  // and 5,000 gives 20,000 in 470; less 2,000 plus 1,000 gives 19,000 in 484; less 1,900 gives
  // 17,100, which flows to 100 and 110, and 30 % of that is 5,130 in 113. Typing 490 then lowers
  // only 492, to 11,970.
  const Caso casos[] = {
      {"a profit",
       {{461, "100,000"}, {462, "5,000"}, {464, "60,000"}, {468, "10,000"}, {469, "5,000"}, {472, "2,000"},
        {473, "1,000"}, {486, "1,900"}},
       {{463, "95,000"}, {466, "35,000"}, {467, "(0)"}, {470, "20,000"}, {471, "(0)"}, {484, "19,000"},
        {485, "(0)"}, {487, "17,100"}, {100, "17,100"}, {489, "(0)"}, {101, "(0)"}, {492, "17,100"},
        {493, "(0)"}, {110, "17,100"}, {113, "5,130"}}},
      {"the tax of the year lowers the result only",
       {{461, "100,000"}, {462, "5,000"}, {464, "60,000"}, {468, "10,000"}, {469, "5,000"}, {472, "2,000"},
        {473, "1,000"}, {486, "1,900"}, {490, "5,130"}},
       {{492, "11,970"}, {493, "(0)"}, {100, "17,100"}}},
      {"a loss",
       {{461, "1,000"}, {464, "1,500"}, {468, "200"}},
       {{466, "0"}, {467, "(500)"}, {470, "0"}, {471, "(700)"}, {484, "0"}, {485, "(700)"}, {487, "0"},
        {489, "(700)"}, {100, "0"}, {101, "(700)"}, {492, "0"}, {493, "(700)"}, {106, "0"}, {107, "(700)"},
        {110, "0"}, {111, "(700)"}, {113, "0"}}},
      {"a result of exactly nothing", {{461, "800"}, {480, "800"}}, {{470, "800"}, {484, "0"}, {485, "(0)"}}},
      {"discounts above the sales", {{461, "100"}, {462, "150"}}, {{463, "0"}, {466, "0"}, {467, "(0)"}}},
      {"a digit typed and erased", {{461, "5"}, {461, ""}},
       {{463, "0"}, {466, "0"}, {467, "(0)"}, {470, "0"}, {471, "(0)"}, {100, "0"}, {101, "(0)"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Espera(Tecleado(caso.tecleo), caso.esperado);
  }
}

TEST(CalculosTest, ALossLineCountsByItsAbsoluteValue) {
  // 467 holds a loss of 500 in brackets; 470 still counts it by magnitude, giving 0 with (500) in
  // 471.
  auto c = Con({{467, "(500)"}});
  Calcular470y471(c);
  Espera(c, {{470, "0"}, {471, "(500)"}});
}

TEST(CalculosTest, TheBalanceSheetTotals) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, std::string>> tecleo;
    Cajas esperado;
  };
  // Contra lines such as 326 and 355 subtract their absolute value. For the first case, 1,000 −
  // 200 − 100 = 700. For liabilities and equity, 1,000 − 1,500 = (500) in 356, and the grand total
  // is 1,300 − 500 = 800.
  const Caso casos[] = {
      {"contra lines subtract their absolute value", {{300, "1,000"}, {303, "(200)"}, {326, "100"}},
       {{317, "0"}, {328, "(0)"}, {330, "700"}}},
      {"contra lines above the rest", {{300, "100"}, {326, "500"}}, {{330, "(400)"}}},
      {"a bracketed line lowers the total", {{300, "100"}, {301, "(50)"}}, {{330, "50"}}},
      {"every asset line erased", {{300, "5"}, {300, ""}}, {{330, "0"}}},
      {"liabilities", {{331, "500"}, {335, "800"}}, {{342, "1,300"}, {356, "0"}, {358, "1,300"}}},
      {"liabilities and equity", {{331, "500"}, {335, "800"}, {344, "1,000"}, {355, "1,500"}},
       {{356, "(500)"}, {358, "800"}}},
      {"negative liabilities keep their minus", {{331, "-300"}}, {{342, "-300"}, {358, "(300)"}}},
      {"equity alone", {{352, "800"}, {355, "(1,000)"}}, {{342, ""}, {356, "(200)"}, {358, "(200)"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Espera(Tecleado(caso.tecleo), caso.esperado);
  }
  // Blank lines leave the assets and the liabilities blank; equity and the grand total show 0.
  auto c = Con({});
  // Each total is called directly with 0 as its own box, to show what a blank sheet yields without
  // any typing.
  for (auto* calcula : {Calcular330, Calcular342, Calcular356, Calcular358}) calcula(c, 0);
  Espera(c, {{330, ""}, {342, ""}, {356, "0"}, {358, "0"}});
}

// ---- the annexes' rows -------------------------------------------------------------------------

TEST(CalculosTest, TheAnnexRowsMakeTheirBoxes) {
  CasilleroFalso sinFilas;
  // With no annex rows, typing into 100 still fills the annex-made boxes with zeros and marks none
  // of the three balance flags.
  sinFilas.Escribe(100, "1");
  Espera(sinFilas, {{103, "0"}, {105, "(0)"}, {108, "(0)"}});
  EXPECT_EQ(sinFilas.campos["TxtTotalSaldo"], "0");
  EXPECT_EQ(sinFilas.campos["TxtCasilla884"], "0");
  EXPECT_EQ(sinFilas.saldos, (std::vector<bool>{false, false, false}));

  CasilleroFalso c;
  // Worked: 103 = 1,000 + 250 = 1,250 and 105 = (300), so 106 = 5,000 + 1,250 − 300 = 5,950. With
  // 108 = (1,500), 110 = 4,450, 111 = (7,000 − 1,500) = (5,500), and 113 = 30 % of 4,450 = 1,335.
  c.filasCasillas = {{520, "1000"}, {546, "250"}, {547, "300"}, {555, "9"}, {881, "5000"},
                     {882, "0"},    {884, "2000"}, {885, "1500"}};
  c.Escribe(100, "5,000");
  Espera(c, {{103, "1,250"}, {105, "(300)"}, {106, "5,950"}, {108, "(1,500)"}, {110, "4,450"}, {111, "(5,500)"},
             {113, "1,335"}});
  EXPECT_EQ(c.campos["TxtTotalSaldo"], "7000");
  EXPECT_EQ(c.campos["TxtCasilla884"], "2000");
  EXPECT_EQ(c.saldos, (std::vector<bool>{true, false, false}));
}

TEST(CalculosTest, TheFixedAssetAnnexesMakeBoxes317And328) {
  CasilleroFalso c;
  // Movement types 1, 3 and 9 are summed to 100 + 200 + 300 = 600; types 10 and 0 are left out.
  // 328 sums to 50 + 70 = 120, so 330 = 1,000 + 600 − 120 = 1,480.
  c.activos["MOV_IME 317"] = {{"1", "100"}, {"3", "200"}, {"9", "300"}, {"10", "999"}, {"0", "999"}};
  c.activos["MOVDA_IME 328"] = {{"1", "50"}, {"2", "70"}};
  c.Escribe(300, "1,000");
  Espera(c, {{317, "600"}, {328, "(120)"}, {330, "1,480"}});
}

TEST(CalculosTest, UnreadableAnnexesLeaveTheirBoxesAsTheyWere) {
  auto c = Con({{103, "1,000"}, {108, "(500)"}, {317, "40"}});
  // With this flag set, the annex computations must leave their boxes' existing texts untouched
  // rather than writing zeros.
  c.anexosIlegibles = true;
  Calcular103105(c, 103);
  Calcular108(c, 108);
  Calcular317417(c, 317);
  Espera(c, {{103, "1,000"}, {108, "(500)"}, {317, "40"}});
}

// ---- credits, balances and the ITF ---------------------------------------------------------------

// A declaration that does not rectify, as a new one starts.
CasilleroFalso SinRectificar() {
  CasilleroFalso c;
  c.elegidas.insert({"OptRectifica", 0});
  return c;
}

// True only when a state is recorded and it is Habilitada; a box with no recorded state counts as
// not open.
bool Abierta(const CasilleroFalso& c, int n) {
  const auto it = c.estados.find(n);
  return it != c.estados.end() && it->second == Cierre::Habilitada;
}
bool Cerrada(const CasilleroFalso& c, int n) {
  const auto it = c.estados.find(n);
  return it != c.estados.end() && it->second == Cierre::Cerrada;
}

TEST(CalculosTest, ABalanceDueReachesTheTotalDebt) {
  auto c = SinRectificar();
  // 30 % of 3,334 = 1,000.2 → 1,000 is owed. With nothing against it, the full amount runs through
  // 504, 506, 139 and 505 into 146, and 137 stays blank and closed.
  c.Escribe(100, "3,334");
  Espera(c, {{113, "1,000"}, {504, "1,000"}, {506, "1,000"}, {138, "0"}, {139, "1,000"}, {505, "1,000"},
             {146, "1,000"}, {137, ""}});
  EXPECT_TRUE(Cerrada(c, 137));
  for (int n : {141, 144, 145}) EXPECT_TRUE(Abierta(c, n)) << n;
  // Worked: 1,000 − 200 − 700 + 50 = 150. Raising 144 to 900 gives −50, which 146 shows as 0.
  c.Escribe(141, "(200)");
  c.Escribe(144, "700");
  c.Escribe(145, "50");
  Espera(c, {{146, "150"}});
  c.Escribe(144, "900");
  Espera(c, {{146, "0"}});  // a negative debt counts nothing

  auto credito = SinRectificar();
  credito.Escribe(100, "3,334");
  // A credit of 1,500 is larger than the 1,000 of tax, so every debt box falls to 0.
  credito.Escribe(123, "(1,500)");
  Espera(credito, {{504, "0"}, {506, "0"}, {138, "0"}, {139, "0"}, {505, "0"}, {146, "0"}, {137, ""}});
  EXPECT_TRUE(Cerrada(credito, 137));
}

TEST(CalculosTest, ABalanceInFavourIsUsedAsBox137Says) {
  struct Caso {
    const char* nombre;
    const char* itan;  // saluti of the ITAN payment of April
    bool convenio;
    std::vector<std::pair<int, std::string>> tecleo;
    std::vector<std::pair<std::string, std::string>> usos;  // box 137, then box 138
  };
  // Worked: credits of 1,600 against a tax of 1,000 leave (600) for any use. An ITAN of 500
  // against 30 % of 667 = 200 leaves (300), which use "2" drops to (0). In "both", 400 of credits
  // and 100 of ITAN make (500), and use "2" keeps only the 400.
  const Caso casos[] = {
      {"credits above the tax", nullptr, false, {{100, "3,334"}, {129, "1,600"}},
       {{"", "(600)"}, {"1", "(600)"}, {"2", "(600)"}}},
      {"ITAN payments above what is owed", "500", false, {{100, "667"}},
       {{"", "(300)"}, {"1", "(300)"}, {"2", "(0)"}}},
      {"both", "100", false, {{100, "3,334"}, {129, "1,400"}}, {{"", "(500)"}, {"2", "(400)"}}},
      // Under an agreement the tax is typed.
      {"both, under a stability agreement", "100", true, {{113, "1,000"}, {129, "1,400"}},
       {{"", "(500)"}, {"1", "(500)"}, {"2", "(400)"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    auto c = SinRectificar();
    if (caso.convenio) c.respuestas["OptConvEstab"] = "1";
    if (caso.itan) {
      c.acta = {{"9", {"200504", caso.itan}}};
      // The text "x" is only a trigger: writing box 131 makes its computation re-read the ITAN row
      // set just above.
      c.Escribe(131, "x");  // its handling sums the schedule again
    }
    for (const auto& [n, texto] : caso.tecleo) c.Escribe(n, texto);
    Espera(c, {{139, "0"}, {505, "0"}, {146, "0"}});
    if (!caso.convenio) {
      EXPECT_TRUE(Abierta(c, 137));
    }
    // Once a balance is in favour, boxes 141 and 145 must be in the Cerrada state.
    for (int n : {141, 145}) EXPECT_TRUE(Cerrada(c, n)) << n;
    for (const auto& [uso, saldo] : caso.usos) {
      c.Escribe(137, uso);
      // Under an agreement the balances are run by hand after each use, because a write of 137
      // alone is not relied on to refresh 138 here.
      if (caso.convenio) Calcular505_138y139(c);  // an agreement's use is read by the balances themselves
      EXPECT_EQ(c.Lee(138), saldo) << "uso " << uso;
    }
  }
}

// A credit with refund changes the balances at once, not at the next visit of the tabs.
TEST(CalculosTest, Box506RunsTheBalances) {
  auto c = SinRectificar();
  c.Escribe(100, "3,334");
  // A credit of 300 against a tax of 1,000 leaves 700, and that amount reaches 146 within the same
  // write.
  c.Escribe(129, "300");
  Espera(c, {{506, "700"}, {139, "700"}, {505, "700"}, {146, "700"}});
}

TEST(CalculosTest, TheRegimesOwnBalances) {
  auto inafecto = SinRectificar();
  inafecto.respuestas["OptInafectacion"] = "1";
  // Boxes 141, 144 and 145 are given texts first, to show the not-subject regime blanks and closes
  // them.
  inafecto.cajas = {{141, "(10)"}, {144, "20"}, {145, "30"}};
  inafecto.Escribe(100, "3,334");
  Espera(inafecto, {{138, ""}, {139, ""}, {505, "0"}, {141, ""}, {144, ""}, {145, ""}});
  for (int n : {141, 144, 145}) EXPECT_TRUE(Cerrada(inafecto, n)) << n;

  auto mineria = SinRectificar();
  mineria.elegidas.insert({"OptMineria", 1});
  mineria.cajas = {{504, "77"}, {506, "88"}};
  // The mining balances come from these form fields. "2500" appears as "2,500" in 139 and 505, so
  // the field is read and reformatted rather than copied as text.
  mineria.campos = {{"txtSaldoFavorContrib", "1,500"}, {"txtSaldoFavorFisco", "2500"}};
  mineria.Escribe(113, "1,000");  // mining alone keeps 504 and 506: the balances run from the tabs
  Calcular505_138y139(mineria);
  Espera(mineria, {{504, "77"}, {506, "88"}, {138, "(1,500)"}, {139, "2,500"}, {505, "2,500"}});

  auto hidrocarburos = SinRectificar();
  hidrocarburos.elegidas.insert({"OptHidrocarburos", 1});
  // Under hydrocarbons, the form's total replaces the tax as the amount that reaches 504, 506, 139
  // and 505.
  hidrocarburos.campos = {{"txtTotalHidrocar", "4,000"}};
  hidrocarburos.Escribe(113, "1,000");
  Espera(hidrocarburos, {{504, "4,000"}, {506, "4,000"}, {139, "4,000"}, {505, "4,000"}});
}

// Rectifying the ITF alone, box 137 never opens; while loading, 141 and 145 keep their texts.
TEST(CalculosTest, RestrictedAndLoadingDeclarations) {
  CasilleroFalso c;
  // A rectifying declaration still computes the balance of (600), yet box 137 is not left in the
  // Habilitada state.
  c.elegidas.insert({"OptRectifica", 1});
  c.Escribe(100, "3,334");
  c.Escribe(129, "1,600");
  EXPECT_EQ(c.Lee(138), "(600)");
  EXPECT_FALSE(Abierta(c, 137));

  auto cargando = SinRectificar();
  cargando.cajas = {{141, "(200)"}, {145, "50"}, {138, "(100)"}, {139, "0"}};
  cargando.cargando = true;
  // While loading, the balance rule must keep the loaded texts of 141 and 145, though it still
  // closes 141.
  ReglaCasillasSaldo(cargando, 141, SinRestriccion);
  Espera(cargando, {{141, "(200)"}, {145, "50"}});
  EXPECT_TRUE(Cerrada(cargando, 141));
}

TEST(CalculosTest, ThePaymentFollowsTheAmountsToPay) {
  struct Caso {
    const char* nombre;
    Cajas cajas;
    const char* tipo;
    const char* monto;
  };
  // A zero amount to pay gives payment type "E". Otherwise the type is "X" and the amount is 180 +
  // 181, so 1,234 + 56 = 1,290. When both are blank, the amount stays blank.
  const Caso casos[] = {
      {"nothing to pay", {{180, "0"}}, "E", "0"},
      {"both blank", {}, "X", ""},
      {"both taxes", {{180, "1,234"}, {181, "56"}}, "X", "1,290"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    auto c = Con(caso.cajas);
    ReglaPago(c);
    EXPECT_EQ(c.tipoPago, caso.tipo);
    EXPECT_EQ(c.montoPagar, caso.monto);
  }
}

TEST(CalculosTest, TheItfCascade) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, std::string>> tecleo;
    Cajas esperado;
  };
  // Worked: 157 = 1,000,000 − 500,000 = 500,000, 158 = 15 % of 1,000,000 = 150,000, and 159 =
  // 500,000 − 150,000 = 350,000. From 159, 160 comes to 560, which is copied to 161, 565 and 165.
  // Payments of 100 then lower 165 to 460, and interest of 40 raises it to 500. The 15 % rounds
  // halves up: 1.5 → 2 and 4.5 → 5.
  const Caso casos[] = {
      {"above 15 %", {{155, "1,000,000"}, {156, "500,000"}},
       {{157, "500,000"}, {158, "150,000"}, {159, "350,000"}, {160, "560"}, {161, "560"}, {565, "560"}, {165, "560"}}},
      {"payments made before", {{155, "1,000,000"}, {156, "500,000"}, {163, "100"}}, {{165, "460"}}},
      {"and interest", {{155, "1,000,000"}, {156, "500,000"}, {163, "100"}, {164, "40"}}, {{165, "500"}}},
      {"halves round up", {{155, "10"}}, {{157, "10"}, {158, "2"}, {159, "8"}, {160, "0"}}},
      {"4.5 rounds up", {{155, "30"}}, {{158, "5"}}},
      {"all paid in cash", {{155, "100"}, {156, "200"}}, {{157, "0"}, {159, "0"}}},
      {"cleared with the debt's boxes kept", {{155, "1,000,000"}, {156, "500,000"}, {163, "100"}, {164, "40"},
                                              {155, ""}, {156, ""}},
       {{157, ""}, {158, ""}, {159, ""}, {160, ""}, {161, ""}, {565, ""}, {165, "0"}}},
      {"everything cleared", {{155, "10"}, {163, "100"}, {155, ""}, {163, ""}}, {{565, ""}, {165, ""}}},
  };
  // In the cleared cases, 165 reads "0" while 163 and 164 still hold amounts, because 0 − 100 + 40
  // is below zero. It turns blank only once those boxes are cleared too.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Espera(Tecleado(caso.tecleo), caso.esperado);
  }
}

}  // namespace
}  // namespace zev::declaration
