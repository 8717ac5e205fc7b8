// The box catalogue read as the form, the load and the locks read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "declaration/Casillas.h"
#include "declaration/Frm917Respuestas.h"

namespace zev::declaration {
namespace {

TEST(CasillasTest, ThePlainBoxesAreTheHundredAndFortyFourEntryBoxesTheDeclarationStores) {
  const auto planas = CasillasPlanas();
  EXPECT_EQ(planas.size(), 144u);
  EXPECT_TRUE(std::ranges::is_sorted(planas));
  EXPECT_EQ(planas.front(), 100);
  EXPECT_EQ(planas.back(), 877);
  for (int n : planas) EXPECT_NE(CasillaDe(n).diseno, Diseno::Ninguna) << n;
  for (int n : {102, 104, 109, 112, 162, 202, 229, 800}) EXPECT_FALSE(CasillaDe(n).plana) << n;
}

TEST(CasillasTest, ABoxOutsideTheCatalogueIsNoEntryBoxAndGoesToItsBox) {
  for (int n : {-1, 0, 999, 1000, 5000}) {
    EXPECT_EQ(CasillaDe(n).diseno, Diseno::Ninguna) << n;
    EXPECT_EQ(CasillaDe(n).destino, Destino::Caja) << n;
  }
}

TEST(CasillasTest, EveryAnswerHasOneBoxAndThatBoxLeadsBackToIt) {
  std::set<int> casillas;
  for (const auto& r : Respuestas::Todas()) {
    const int n = CasillaDeRespuesta(r.control, r.check);
    EXPECT_GT(n, 0) << r.control;
    EXPECT_EQ(Respuestas::DeCasilla(n), &r) << r.control;
    casillas.insert(n);
  }
  EXPECT_EQ(casillas.size(), Respuestas::Todas().size());
  for (int n : {803, 826, 828, 805, 217}) EXPECT_NE(Respuestas::DeCasilla(n), nullptr) << n;
  for (int n : {100, 806, 871}) EXPECT_EQ(Respuestas::DeCasilla(n), nullptr) << n;
}

TEST(CasillasTest, AStoredPatternBelongsToABoxTheFormHas) {
  for (int n = 0; n <= kUltimaCasilla; ++n) {
    const Casilla& c = CasillaDe(n);
    if (c.destino == Destino::Caja && c.patron != Patron::Plano) {
      EXPECT_NE(c.diseno, Diseno::Ninguna) << n;
    }
    if (c.destino != Destino::Caja && c.destino != Destino::Ninguno && c.destino != Destino::TipoPago &&
        c.destino != Destino::Rectificadas) {
      EXPECT_NE(c.control, nullptr) << n;
    }
  }
}

TEST(CasillasTest, ASentCopyLeavesOnlyTheAnnexBoxesAsTheyAre) {
  std::vector<int> abiertas;
  for (int n = 0; n <= kUltimaCasilla; ++n)
    if (CasillaDe(n).abiertaEnEnviada) abiertas.push_back(n);
  EXPECT_EQ(abiertas, (std::vector<int>{103, 105, 108, 128, 301, 303, 304, 335, 337}));
  for (int n : abiertas) EXPECT_TRUE(CasillaDe(n).plana) << n;
}

TEST(CasillasTest, TheItfAnswerEmptiesItsBoxesInItsOrder) {
  const auto itf = CasillasItf();
  EXPECT_EQ(std::vector<int>(itf.begin(), itf.end()),
            (std::vector<int>{155, 156, 157, 158, 159, 160, 163, 164, 161, 565, 165, 181}));
  std::vector<int> alternas;
  for (int n : itf)
    if (CasillaDe(n).itfEstado == Itf::Alterna) alternas.push_back(n);
  EXPECT_EQ(alternas, (std::vector<int>{155, 156, 163, 164, 181}));
}

}  // namespace
}  // namespace zev::declaration
