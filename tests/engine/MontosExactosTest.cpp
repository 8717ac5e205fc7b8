// Amounts as exact values: the halves after a rate and in cents round away from zero on the
// decimal value, sums keep every cent and every digit, and the computations that go with
// another run as steps of the trigger table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Calculos.h"
#include "engine/CasilleroFalso.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"

namespace zev::declaration {
namespace {

using testing::CasilleroFalso;
using Textos = std::map<int, std::string>;

struct Caso {
  const char* nombre;
  Textos cajas;
  void (*computo)(Casillero&, int);
  Textos esperado;
};

// Boxes filled without running anything, then one computation and its chain.
void Prueba(const Caso& caso) {
  SCOPED_TRACE(caso.nombre);
  CasilleroFalso c;
  c.propaga = false;
  c.cajas = caso.cajas;
  caso.computo(c, 0);
  for (const auto& [n, texto] : caso.esperado) EXPECT_EQ(c.Lee(n), texto) << "casilla " << n;
}

// A box's text reads as it always read, only exactly.
TEST(MontosExactosTest, ATextReadsAsTheAmountItShows) {
  const std::pair<const char*, const char*> casos[] = {
      {"1,234", "1234"}, {"(1,234)", "-1234"}, {"-5", "-5"}, {"5-", "-5"}, {" 12.5 ", "13"}, {"2.5", "3"},
      {"150.15", "150"}, {"(0.5)", "-1"},      {"12abc", "12"}, {"1.25x", "1.25"}, {"abc", "0"}, {"", "0"},
  };
  for (const auto& [texto, monto] : casos) {
    EXPECT_EQ(Monto(texto).ToString(), monto) << texto;
    EXPECT_EQ(Monto(texto), rt::Currency::FromDouble(family::MontoBinario(texto))) << texto;
  }
}

TEST(MontosExactosTest, HalvesAfterARateRoundAwayFromZero) {
  const Caso casos[] = {
      {"30 % of 5 is 1.5", {{110, "5"}}, Calcular113, {{113, "2"}}},
      {"30 % of 15 is 4.5", {{110, "15"}}, Calcular113, {{113, "5"}}},
      {"30 % of 25 is 7.5", {{110, "25"}}, Calcular113, {{113, "8"}}},
      {"30 % of a 15-digit income", {{110, "123,456,789,012,345"}}, Calcular113, {{113, "37,037,036,703,704"}}},
      {"15 % of 10 is 1.5", {{155, "10"}}, Calcular158, {{158, "2"}}},
      {"15 % of 50 is 7.5", {{155, "50"}}, Calcular158, {{158, "8"}}},
      {"15 % of 70 is 10.5", {{155, "70"}}, Calcular158, {{158, "11"}}},
      {"0.16 % just below a half", {{159, "3,437"}}, Calcular160, {{160, "5"}}},
      {"0.16 % just above a half", {{159, "3,438"}}, Calcular160, {{160, "6"}}},
      {"0.16 % of a round base", {{159, "312,500"}}, Calcular160, {{160, "500"}}},
      {"a typed half", {{100, "12.5"}}, Calcular106y107, {{106, "13"}}},
      {"a typed negative half", {{100, "-2.5"}}, Calcular106y107, {{107, "(3)"}}},
  };
  for (const auto& caso : casos) Prueba(caso);
}

TEST(MontosExactosTest, CentsRoundOnTheirDecimalValue) {
  struct Centimos {
    const char* monto;
    const char* mascara;
    const char* texto;
  };
  // 2.675 and 1.005 lie below their halves as binary fractions.
  const Centimos casos[] = {
      {"2.005", "0.00", "2.01"}, {"2.675", "0.00", "2.68"}, {"1.005", "#,##0.00", "1.01"},
      {"-1.005", "0.00", "-1.01"}, {"0.004", "0.00", "0.00"}, {"150.15", "###,###,###,##0", "150"},
  };
  for (const auto& c : casos) EXPECT_EQ(rt::Format(rt::Currency::Parse(c.monto), c.mascara), c.texto) << c.monto;
  EXPECT_EQ(rt::Format(rt::Currency::Parse("0.5") * rt::Currency::Parse("0.01"), "0.00"), "0.01");
}

TEST(MontosExactosTest, SumsKeepEveryCentAndEveryDigit) {
  const Caso casos[] = {
      {"15-digit lines", {{300, "400,000,000,000,000"}, {301, "400,000,000,000,001"}, {302, "122,337,203,685,476"}},
       Calcular330, {{330, "922,337,203,685,477"}}},
      {"a 15-digit line less a small one", {{300, "999,999,999,999"}, {303, "(1)"}}, Calcular330,
       {{330, "999,999,999,998"}}},
      {"income less a 15-digit loss", {{100, "100,000,000,000,001"}, {101, "(100,000,000,000,002)"}}, Calcular106y107,
       {{106, "0"}, {107, "(1)"}}},
  };
  for (const auto& caso : casos) Prueba(caso);

  // Cents of a schedule's rows: ten times 0.1 is 1, not a hair below it.
  CasilleroFalso c;
  c.propaga = false;
  for (int mes = 1; mes <= 10; ++mes)
    c.acta.push_back({"8", {"2005" + std::string(mes < 10 ? "0" : "") + std::to_string(mes), "0.1"}});
  EXPECT_EQ(Monto("0.1") + Monto("0.2"), Monto("0.3"));
  EXPECT_EQ(rt::Currency::FromVal("0.1") + rt::Currency::FromVal("0.2"), rt::Currency::FromVal("0.3"));
  CalcularCronograma(c, 130);
  EXPECT_EQ(c.Lee(130), "(0)");  // each row is a whole amount first: 0.1 reads 0
}

TEST(MontosExactosTest, AnAmountBeyondTheRangeIsAnOverflowNotAWrongFigure) {
  CasilleroFalso c;
  c.propaga = false;
  c.cajas = {{300, "922,337,203,685,477"}, {301, "1"}};
  try {
    Calcular330(c);
    FAIL() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::err::Overflow);
  }
  EXPECT_EQ(c.Lee(330), "");  // nothing half-written
}

// ---- the computations that go with another ---------------------------------------------------

TEST(MontosExactosTest, TheTaxFollowsBoxes110And111AsAStep) {
  ASSERT_EQ(CadenaDe(Calculo::Calcular110y111).despues.size(), 1u);
  EXPECT_EQ(CadenaDe(Calculo::Calcular110y111).despues.front().calculo, Calculo::Calcular113);
  EXPECT_TRUE(CadenaDe(Calculo::Calcular113).antes.empty());

  // The computation alone writes its own boxes; its step in the handling writes the tax too.
  CasilleroFalso solo;
  solo.propaga = false;
  solo.cajas = {{106, "1,000"}};
  ComputoDe(Calculo::Calcular110y111)->funcion(solo, 0);
  EXPECT_TRUE(solo.EscriturasDe(113).empty());
  Ejecuta(solo, {Calculo::Calcular110y111});
  EXPECT_EQ(solo.Lee(113), "300");
}

TEST(MontosExactosTest, TheBalancesWorkOut504And506FirstOnlyUnderHydrocarbons) {
  struct Regimen {
    const char* nombre;
    std::vector<std::pair<std::string, int>> elegidas;
    bool inafecto, cargando;
    bool recalcula;
  };
  const Regimen casos[] = {
      {"general", {}, false, false, false},
      {"mining", {{"OptMineria", 1}}, false, false, false},
      {"hydrocarbons", {{"OptHidrocarburos", 1}}, false, false, true},
      {"mining and hydrocarbons", {{"OptMineria", 1}, {"OptHidrocarburos", 1}}, false, false, true},
      {"hydrocarbons, not subject", {{"OptHidrocarburos", 1}}, true, false, false},
      {"hydrocarbons, loading", {{"OptHidrocarburos", 1}}, false, true, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CasilleroFalso c;
    c.propaga = false;
    c.elegidas.insert({"OptRectifica", 0});
    for (const auto& e : caso.elegidas) c.elegidas.insert(e);
    if (caso.inafecto) c.respuestas["OptInafectacion"] = "1";
    c.cargando = caso.cargando;
    c.campos = {{"txtTotalHidrocar", "4,000"}};
    c.cajas = {{504, "1"}, {506, "1"}};
    Calcular505_138y139(c);
    EXPECT_EQ(!c.EscriturasDe(504).empty(), caso.recalcula);
    EXPECT_EQ(!c.EscriturasDe(506).empty(), caso.recalcula);
    if (caso.recalcula) {
      // 504 and 506 come before the balances read 506.
      EXPECT_EQ(c.escrituras.front().first, 504);
      EXPECT_EQ(c.Lee(506), "4,000");
    }
  }
}

}  // namespace
}  // namespace zev::declaration
