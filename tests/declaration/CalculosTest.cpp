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

#include "declaration/Calculos.h"
#include "declaration/CasilleroFalso.h"

namespace zev::declaration {
namespace {

using testing::CasilleroFalso;
using Cajas = std::map<int, std::string>;

// Boxes filled without running anything, then one computation alone.
CasilleroFalso Con(const Cajas& cajas) {
  // With propaga false, writing boxes runs no computation, so each test drives only the one it
  // calls.
  CasilleroFalso c;
  c.propaga = false;
  c.cajas = cajas;
  return c;
}

void Espera(const CasilleroFalso& c, const Cajas& esperado) {
  // Only the listed boxes are checked; the others may hold anything.
  for (const auto& [n, texto] : esperado) EXPECT_EQ(c.Lee(n), texto) << "casilla " << n;
}

// Traced: income gives 5,000 + 1,000 - 1,000 = 5,000 in 106 and (0) in 107. Loss gives 5,000 -
// 6,000 + 1,000 - 1,000 = -1,000, so 106 reads 0 and 107 reads (1,000). Box 101 subtracts whether
// bracketed or not, while a bracket on 100 makes it negative.
TEST(CalculosTest, NetIncomeOrLossOfTheYear) {
  struct Caso {
    const char* nombre;
    Cajas cajas;
    Cajas esperado;
  };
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
  // Halves round per box before summing: 12.5 and 2.5 become 13 and 3, so 106 reads 16 rather than
  // 15.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    auto c = Con(caso.cajas);
    Calcular106y107(c);
    Espera(c, caso.esperado);
  }
}

// Traced: 1,234 taxable at 30% is 370.2, shown as 370. Compensating 1,000 against 1,000 of income
// leaves 110 at 0 and takes the 3,000 balance down to (2,000). A 500 loss raises it to (3,500),
// and compensating 1,500 against a 1,000 balance shows the 500 excess.
TEST(CalculosTest, TaxableIncomeAndLossBalance) {
  struct Caso {
    const char* nombre;
    Cajas cajas;
    const char* totalSaldo;
    Cajas esperado;
  };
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
    // The loss balance carried in is read from a form field, not from a box.
    c.campos["TxtTotalSaldo"] = caso.totalSaldo;
    Calcular110y111(c);
    Espera(c, caso.esperado);
  }
}

TEST(CalculosTest, ANegativeTaxableIncomeIsWrittenBeforeItBecomesZero) {
  auto c = Con({{106, "1,000"}, {108, "(1,500)"}});
  Calcular110y111(c);
  // EscriturasDe keeps every write in order: 1,000 - 1,500 = -500 is written first, then raised to
  // 0.
  EXPECT_EQ(c.EscriturasDe(110), (std::vector<std::string>{"-500", "0"}));
}

// Box 113 starts at 12,345, so cases that leave the tax as it was read 12,345. The others take
// tasa percent of box 110, halves rounding up: 30% of 5 is 1.5, written 2; 15% of 1,001 is 150.15,
// written 150; 5% of 30 is 1.5, written 2.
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
    std::optional<Cierre> estado;  // none: the box keeps its state
  };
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
    auto c = Con({{110, caso.renta}, {113, "12,345"}});
    // elegidas are options chosen on the form and respuestas are saved answers as text; each pair
    // of cases expects the same tax and rate from either.
    for (const auto& e : caso.elegidas) c.elegidas.insert(e);
    c.respuestas = caso.respuestas;
    // An empty beneficio leaves cboBeneficiosTrib without a code.
    if (*caso.beneficio) c.codigos["cboBeneficiosTrib"] = caso.beneficio;
    // Showing tab 3 of SSTab2 makes the Amazon answers count; the last case sets the same answers
    // with the tab hidden and gets the general 30%.
    if (caso.amazonia) c.pestanasVisibles.insert({"SSTab2", 3});
    c.historico = caso.historico;
    Calcular113(c);
    EXPECT_EQ(c.Lee(113), caso.impuesto);
    EXPECT_EQ(c.tasa, caso.tasa);
    const auto estado = c.estados.find(113);
    // An expected state must be set on box 113; none means the computation left no state for it.
    if (caso.estado) {
      ASSERT_NE(estado, c.estados.end());
      EXPECT_EQ(estado->second, *caso.estado);
    } else {
      EXPECT_EQ(estado, c.estados.end());
    }
  }
}

// Row type 4 sums all four amounts into 128, type 8 sums only the first into 130, type 7 feeds 126
// and type 9 feeds 131. Only a month's first row counts, and rows of -100 and 40 read (0), not
// (40).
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
  // Month codes 200501 to 200512, zero-padded, each withholding 1000: the year sums to 12,000 and
  // the 200601 row is excluded.
  for (int m = 1; m <= 12; ++m) retenciones.push_back({"8", {"2005" + std::string(m < 10 ? "0" : "") + std::to_string(m), "1000"}});
  retenciones.push_back({"8", {"200601", "1000"}});  // outside the year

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
      // Writing a placeholder into the box and propagating from it recomputes the box from the
      // schedule, as the kDiferencias rows for 126 to 131 record.
      c.cajas[n] = "x";
      Propaga(c, n);
      EXPECT_EQ(c.Lee(n), texto) << "casilla " << n;
    }
  }
}

TEST(CalculosTest, TheSchedulesFollowTheDeclarationsPeriod) {
  auto c = Con({});
  // With period 2004 the window moves back a year: 200412 and 200504 add up to 30, while 200512
  // falls outside.
  c.periodo = "2004";
  c.acta = {{"4", {"200412", "10"}}, {"4", {"200504", "20"}}, {"4", {"200512", "40"}}};
  Propaga(c, 128);
  EXPECT_EQ(c.Lee(128), "(30)");
}

// ---- the ripple -------------------------------------------------------------------------------

TEST(CalculosTest, ATypedAmountRipplesThroughEveryDependentBox) {
  // Default propagation runs the chain: 1234 typed in 100 is formatted and flows on to 106, 107,
  // 110, 111 and 113.
  CasilleroFalso c;
  c.Escribe(100, "1234");
  Espera(c, {{106, "1,234"}, {107, "(0)"}, {110, "1,234"}, {111, "(0)"}, {113, "370"}});
  EXPECT_EQ(c.tasa, "30");

  // The same text again runs nothing; another text of the same amount runs the chain once more.
  c.escrituras.clear();
  c.Escribe(100, "1234");
  // Only the typed write itself is recorded.
  EXPECT_EQ(c.escrituras.size(), 1u);
  c.Escribe(100, "1,234");
  // "1,234" differs as text, so the chain runs again and records more writes than the typed one.
  EXPECT_GT(c.escrituras.size(), 2u);
  Espera(c, {{106, "1,234"}, {113, "370"}});
}

TEST(CalculosTest, EachComputationWritesOnlyTheBoxesItDeclares) {
  const Cajas llenas = {{100, "5,000"}, {101, "(7,000)"}, {103, "1,000"}, {105, "(200)"}, {106, "900"},
                        {107, "(40)"},  {108, "(1,500)"}, {110, "2,000"}, {150, "(10)"}};
  for (const auto& computo : Computos()) {
    SCOPED_TRACE(computo.nombre);
    for (const Cajas& cajas : {Cajas{}, llenas}) {
      auto c = Con(cajas);
      c.acta = {{"4", {"200501", "1"}}, {"7", {"200505", "1"}}, {"8", {"200501", "1"}}, {"9", {"200505", "1"}}};
      // The first box a computation writes stands in as the box that started it, or 0 when it
      // writes none.
      const int propia = computo.escribe.empty() ? 0 : computo.escribe.front();
      computo.funcion(c, propia);
      // With blank and with filled boxes, and one row of each schedule type, each computation must
      // write at least once and only into its escribe list.
      EXPECT_FALSE(c.escrituras.empty());
      for (const auto& [n, texto] : c.escrituras)
        EXPECT_NE(std::ranges::find(computo.escribe, n), computo.escribe.end()) << "casilla " << n;
    }
  }
}

// ---- the trigger table -------------------------------------------------------------------------

// Where the trigger table departs from "a computation runs when a box it reads changes".
struct Diferencia {
  // Matched against the computation's nombre.
  const char* computo;
  std::set<int> demas;  // boxes that start it without being read by it
  const char* porque;
};

// Boxes that start a computation without being read by it; every other computation must be started
// exactly by the boxes it reads.
const Diferencia kDiferencias[] = {
    {"Calcular110y111", {100, 101, 103, 105},
     "run once more at the end of the result row, after the boxes it reads were recomputed"},
    {"Calcular126", {126}, "reads the working schedule: a change of its own box puts the schedule's sum back"},
    {"Calcular128", {128}, "reads the working schedule: a change of its own box puts the schedule's sum back"},
    {"Calcular130", {130}, "reads the working schedule: a change of its own box puts the schedule's sum back"},
    {"Calcular131", {131}, "reads the working schedule: a change of its own box puts the schedule's sum back"},
};

TEST(CalculosTest, TheTriggerTableStartsEachComputationFromTheBoxesItReads) {
  for (const auto& computo : Computos()) {
    SCOPED_TRACE(computo.nombre);
    // Every box whose steps include this computation.
    std::set<int> disparan;
    for (int n : CasillasConPasos())
      for (const Paso& p : PasosDe(n))
        if (p.calculo == computo.calculo) disparan.insert(n);
    const std::set<int> lee(computo.lee.begin(), computo.lee.end());

    std::set<int> demas, faltan;
    std::ranges::set_difference(disparan, lee, std::inserter(demas, demas.end()));
    std::ranges::set_difference(lee, disparan, std::inserter(faltan, faltan.end()));
    // find_if yields the array's end when the computation has no listed exception, and then no
    // extra boxes are allowed.
    const auto* d = std::ranges::find_if(kDiferencias, [&](const Diferencia& x) {
      return std::string_view(x.computo) == computo.nombre;
    });
    EXPECT_EQ(demas, d == std::end(kDiferencias) ? std::set<int>{} : d->demas);
    // The message, which reads the first element, is built only on failure, when faltan has one.
    EXPECT_TRUE(faltan.empty()) << "a box it reads starts nothing: " << *faltan.begin();
  }
}

TEST(CalculosTest, ABoxBelongsToOneRowOfTheTriggerTable) {
  const auto casillas = CasillasConPasos();
  // adjacent_find reports two equal neighbours, so a box listed twice in a row fails; 111 and 146
  // start nothing.
  EXPECT_EQ(std::ranges::adjacent_find(casillas), casillas.end());
  EXPECT_TRUE(PasosDe(111).empty());
  EXPECT_TRUE(PasosDe(146).empty());
}

}  // namespace
}  // namespace zev::declaration
