// The error report's pages: 43 lines under the heading of each, the next page's heading after
// a page break, and the sheet of every line.
#include <gtest/gtest.h>

#include "imports/ImportaTesting.h"
#include "platform/printer/Markup.h"

namespace zev::imports {
namespace {

constexpr const char* kSinBase = "1|12345678||perez|lopez|juan||20050301|0|20050415|";

class ReporteTest : public testing::ImportaTest {};

TEST_F(ReporteTest, TheFortyFourthLineOpensTheSecondPage) {
  Archivo(testing::Retenciones().archivo, std::vector<std::string>(44, kSinBase));
  Importa(testing::Retenciones(), {}, true,
          [&](forms::Form& f) { EXPECT_EQ(Rotulo(f, "lblRechazados"), "44  Registros Rechazados."); });
  const auto reporte = Reporte();
  // 12 heading lines, 43 report lines, the break, 12 heading lines, the 44th line.
  ASSERT_EQ(reporte.size(), 12u + 43u + 1u + 12u + 1u);
  EXPECT_EQ(reporte[12 + 42], "pPos|100|14200|" + rt::Space(10) + "1" + rt::Space(11) + "12345678" + rt::Space(12) +
                                  "La Base Imponible debe ser mayor a 0.|False|8|0|");
  EXPECT_EQ(reporte[55], "pNuevaHoja");
  EXPECT_EQ(reporte[56], "<!font!>Courier New<!/font!>");
  EXPECT_EQ(reporte[60], "pPos|100|970|     15/03/2006" + std::string(90, ' ') + "Pag . 2|False|8|1|");
  EXPECT_EQ(rt::Left(reporte.back(), 19), "pPos|100|2860|     ");
  EXPECT_EQ(rt::Right(reporte.back(), 11), "|False|8|1|");
  // Every line is one the mark-up reader reads.
  for (const auto& l : reporte) EXPECT_NO_THROW(printer::markup::ReadLine(l)) << l;
}

TEST_F(ReporteTest, FortyThreeLinesEndWithTheHeadingOfAnEmptyPage) {
  Archivo(testing::Retenciones().archivo, std::vector<std::string>(43, kSinBase));
  Importa(testing::Retenciones(), {}, true);
  const auto reporte = Reporte();
  ASSERT_EQ(reporte.size(), 12u + 43u + 1u + 12u);
  EXPECT_EQ(reporte[55], "pNuevaHoja");
  EXPECT_EQ(reporte.back(), "<!/bold!>");
}

}  // namespace
}  // namespace zev::imports
