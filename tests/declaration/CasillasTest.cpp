// The box catalogue read as the form, the load and the locks read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/Casillas.h"
#include "declaration/Frm917Respuestas.h"
#include "runtime/Text.h"

namespace zev::declaration {
namespace {

TEST(CasillasTest, ThePlainBoxesAreTheHundredAndFortyFourEntryBoxesTheDeclarationStores) {
  // The catalogue's plain boxes are checked as a whole: count, order, range and pattern.
  const auto planas = CasillasPlanas();
  EXPECT_EQ(planas.size(), 144u);
  // The list is expected ascending, from box 100 to box 877.
  EXPECT_TRUE(std::ranges::is_sorted(planas));
  EXPECT_EQ(planas.front(), 100);
  EXPECT_EQ(planas.back(), 877);
  for (int n : planas) EXPECT_NE(CasillaDe(n).diseno, Diseno::Ninguna) << n;
  // These box numbers have catalogue entries but are not plain boxes.
  for (int n : {102, 104, 109, 112, 162, 202, 229, 800}) EXPECT_FALSE(CasillaDe(n).plana) << n;
}

TEST(CasillasTest, ABoxOutsideTheCatalogueIsNoEntryBoxAndGoesToItsBox) {
  // CasillaDe is expected to return an entry even for negative numbers and numbers above the
  // catalogue, with no pattern and Destino::Caja.
  for (int n : {-1, 0, 999, 1000, 5000}) {
    EXPECT_EQ(CasillaDe(n).diseno, Diseno::Ninguna) << n;
    EXPECT_EQ(CasillaDe(n).destino, Destino::Caja) << n;
  }
}

TEST(CasillasTest, EveryAnswerHasOneBoxAndThatBoxLeadsBackToIt) {
  std::set<int> casillas;
  for (const auto& r : Respuestas::Todas()) {
    // Each answer's control and check member must map to a positive box number.
    const int n = CasillaDeRespuesta(r.control, r.check);
    EXPECT_GT(n, 0) << r.control;
    // Pointer equality: the reverse lookup must return the very entry from Todas, not an equal
    // copy.
    EXPECT_EQ(Respuestas::DeCasilla(n), &r) << r.control;
    casillas.insert(n);
  }
  // As many distinct boxes as answers, so no two answers share a box.
  EXPECT_EQ(casillas.size(), Respuestas::Todas().size());
  // Answer boxes, including both check members 826 and 828.
  for (int n : {803, 826, 828, 805, 217}) EXPECT_NE(Respuestas::DeCasilla(n), nullptr) << n;
  // These boxes are rows without an answer.
  for (int n : {100, 806, 871}) EXPECT_EQ(Respuestas::DeCasilla(n), nullptr) << n;
}

TEST(CasillasTest, AStoredPatternBelongsToABoxTheFormHas) {
  // Walks every box number up to kUltimaCasilla, inclusive.
  for (int n = 0; n <= kUltimaCasilla; ++n) {
    const Casilla& c = CasillaDe(n);
    // A box whose appearance displays differently from the plain one must have a pattern to
    // display.
    if (c.destino == Destino::Caja && family::AparienciaDe(c.aspecto).muestra != family::AparienciaDe(Aspecto::Plano).muestra) {
      EXPECT_NE(c.diseno, Diseno::Ninguna) << n;
    }
    // Every destination except Caja, Ninguno, TipoPago and Rectificadas must name a control.
    if (c.destino != Destino::Caja && c.destino != Destino::Ninguno && c.destino != Destino::TipoPago &&
        c.destino != Destino::Rectificadas) {
      EXPECT_NE(c.control, nullptr) << n;
    }
  }
}

// Exactly nine boxes stay open in a sent copy, and all of them are plain boxes.
TEST(CasillasTest, ASentCopyLeavesOnlyTheAnnexBoxesAsTheyAre) {
  std::vector<int> abiertas;
  for (int n = 0; n <= kUltimaCasilla; ++n)
    if (CasillaDe(n).abiertaEnEnviada) abiertas.push_back(n);
  EXPECT_EQ(abiertas, (std::vector<int>{103, 105, 108, 128, 301, 303, 304, 335, 337}));
  for (int n : abiertas) EXPECT_TRUE(CasillaDe(n).plana) << n;
}

TEST(CasillasTest, TheItfAnswerEmptiesItsBoxesInItsOrder) {
  // The order matters: 161 comes after 164, and 565 before 165, so the list is not ascending.
  const auto itf = CasillasItf();
  EXPECT_EQ(std::vector<int>(itf.begin(), itf.end()),
            (std::vector<int>{155, 156, 157, 158, 159, 160, 163, 164, 161, 565, 165, 181}));
  std::vector<int> alternas;
  for (int n : itf)
    if (CasillaDe(n).itfEstado == Itf::Alterna) alternas.push_back(n);
  // The boxes of the ITF list marked Alterna, in list order.
  EXPECT_EQ(alternas, (std::vector<int>{155, 156, 163, 164, 181}));
}

// The boxes of the financial statements, of the income tax, its credits, its debt and the ITF.
struct Tramo {
  // An inclusive range of box numbers; a single box is written as {n, n}.
  int desde, hasta;
};
constexpr Tramo kNombradas[] = {{100, 113}, {123, 131}, {134, 136}, {139, 139}, {141, 141}, {144, 146},
                                {150, 150}, {155, 160}, {180, 180}, {300, 358}, {461, 493}, {504, 506}};

TEST(CasillasTest, EveryAmountBoxOfTheStatementsTheTaxAndTheDebtHasItsText) {
  // Boxes without a pattern are skipped, since they are not entry boxes and need no text.
  for (const auto& [desde, hasta] : kNombradas)
    for (int n = desde; n <= hasta; ++n) {
      const Casilla& c = CasillaDe(n);
      if (c.diseno == Diseno::Ninguna) continue;
      ASSERT_NE(c.descripcion, nullptr) << n;
      EXPECT_NE(rt::Trim(c.descripcion), "") << n;
    }
  // A text names an entry box of the form.
  for (int n = 0; n <= kUltimaCasilla; ++n) {
    if (CasillaDe(n).descripcion) {
      EXPECT_NE(CasillaDe(n).diseno, Diseno::Ninguna) << n;
    }
  }
  // The ITF column of the debt is named by its row's income-tax box.
  for (int n : {161, 163, 164, 165, 181, 565}) EXPECT_EQ(CasillaDe(n).descripcion, nullptr) << n;
}

TEST(CasillasTest, BoxesAreNamedAsTheSystemWritesThem) {
  struct Caso {
    int casilla;
    const char* texto;
  };
  const Caso casos[] = {
      {300, "Caja y Bancos"},
      {303, "Provision de Cuentas por Cobranza Dudosa"},
      {328, "Depreciación de Inmueble Maquinaria y Equipo"},
      {330, "TOTAL ACTIVO NETO"},
      {348, "Utilidades Reinvertidas - Ley 27394"},
      {358, "TOTAL PASIVO Y PATRIMONIO"},
      {462, "(-) Descuentos, rebajas y bonificaciones concedidas"},
      {100, "Utilidad antes de adiciones y deducciones"},
      {106, "Renta neta del ejercicio"},
      {107, "Pérdida del ejercicio"},
      {110, "Renta Neta Imponible"},
      {150, "Inversión en la amazonía"},
      {130, "Retenc. 3era Categoría (Art. 73-B de la Ley del Impto a la Rta, 54-A del Reg.)"},
      {160, "ITF - Impuesto a Pagar - Base Imponible x  0.08 % x 2"},
      {144, "Pagos realizados con anterioridad a la presentación de este form."},
  };
  // EXPECT_STREQ compares bytes, so accents, abbreviations and the double space in 160's text must
  // match exactly.
  for (const auto& [casilla, texto] : casos) {
    ASSERT_NE(CasillaDe(casilla).descripcion, nullptr) << casilla;
    EXPECT_STREQ(CasillaDe(casilla).descripcion, texto) << casilla;
  }
}

TEST(CasillasTest, AResultOfTheIncomeStatementNamesItsProfitBoxAndLinesUpItsLossBoxBelowIt) {
  struct Par {
    int utilidad, perdida;
    const char* resultado;
  };
  // Each result line pairs a profit box with the loss box shown below it.
  const Par pares[] = {{466, 467, "Resultado Bruto"},
                       {470, 471, "Resultado de operación"},
                       {484, 485, "Resultado antes de participaciones"},
                       {487, 489, "Resultado antes del impuesto"},
                       {492, 493, "Resultado del ejercicio"}};
  // Worked layout: the result label is padded to 37 characters and "Utilidad" starts at the 38th,
  // giving 45 in all; the loss text is 37 spaces followed by "Pérdida", which puts it directly
  // under "Utilidad".
  for (const auto& [utilidad, perdida, resultado] : pares) {
    const std::string conUtilidad = CasillaDe(utilidad).descripcion;
    EXPECT_EQ(rt::Len(conUtilidad), 45u) << utilidad;
    EXPECT_EQ(rt::RTrim(rt::Left(conUtilidad, 37)), resultado) << utilidad;
    EXPECT_EQ(rt::Mid(conUtilidad, 38), "Utilidad") << utilidad;
    EXPECT_EQ(std::string(CasillaDe(perdida).descripcion), rt::Space(37) + "Pérdida") << perdida;
  }
}

}  // namespace
}  // namespace zev::declaration
