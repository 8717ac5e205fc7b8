// Page 2: the equity block and the income statement on the narrow grid.
#include <gtest/gtest.h>

#include "printing/Hojas.h"
#include "printing/ReporteTesting.h"

namespace zev::printing::testing {
namespace {

// Sheet index 1 closes every line pHoja2 writes, and the second test checks this line by line.
constexpr int kHoja2 = 1;

// A result's profit row names it, filled to 37 characters; its loss row is blank up to there.
std::string Utilidad(const std::string& resultado) {
  // "Resultado Bruto" counts 15 by rt::Len, so 22 spaces come before "Utilidad". Every label
  // passed here is shorter than 37.
  return resultado + std::string(37 - rt::Len(resultado), ' ') + "Utilidad";
}
// Puts "Pérdida" in the column where a profit row's "Utilidad" begins.
const std::string kPerdida = std::string(37, ' ') + "Pérdida";

struct FilaHoja2 {
  const char* casilla;
  std::string etiqueta;
};

// Print order of the equity rows. The expected page is built by walking this array in order.
const FilaHoja2 kPatrimonio[] = {
    {"344", "Capital"},
    {"345", "Accionariado laboral"},
    {"346", "Capital adicional"},
    {"347", "Excedente de revaluación"},
    {"348", "Utilidades Reinvertidas - Ley 27394"},
    {"349", "Reservas"},
    {"350", "Otras cuentas del patrimonio neto"},
    {"352", "Resultados acumulados positivo"},
    {"353", "Resultados acumulados negativo"},
    {"354", "Utilidad de ejercicio"},
    {"355", "Pérdida del ejercicio"},
    {"356", "TOTAL PATRIMONIO"},
    {"358", "TOTAL PASIVO Y PATRIMONIO"},
};

const FilaHoja2 kResultados[] = {
    {"461", "Ventas Netas o ingresos por servicios"},
    {"462", "(-) Descuentos, rebajas y bonificaciones concedidas"},
    {"463", "Ventas Netas"},
    {"464", "(-) Costo de Ventas"},
    {"466", Utilidad("Resultado Bruto")},
    {"467", kPerdida},
    {"468", "(-) Gastos de venta"},
    {"469", "(-) Gastos de administración"},
    {"470", Utilidad("Resultado de operación")},
    {"471", kPerdida},
    {"472", "(-) Gastos financieros"},
    {"473", "(+) Ingresos financieros gravados"},
    {"475", "(+) Otros ingresos gravados"},
    {"476", "(+) Otros ingresos no gravados"},
    {"477", "(+) Enajenación de valores y bienes del activo fijo"},
    {"478", "(-) Costo enajenación de valores y bienes activo fijo"},
    {"480", "(-) Gastos diversos"},
    {"484", Utilidad("Resultado antes de participaciones")},
    {"485", kPerdida},
    {"486", "(-) Distribución legal de la renta"},
    {"487", Utilidad("Resultado antes del impuesto")},
    {"489", kPerdida},
    {"490", "(-) Impuesto a la Renta"},
    {"492", Utilidad("Resultado del ejercicio")},
    {"493", kPerdida},
};

using Hoja2Test = ReporteTest;

TEST_F(Hoja2Test, ThePageIsTheEquityBlockAndTheIncomeStatement) {
  // A deduction stored positive prints without parentheses: a label does not change a sign.
  Casillas casillas;
  for (const auto& f : kPatrimonio) casillas.emplace_back(f.casilla, "1500");
  for (const auto& f : kResultados) casillas.emplace_back(f.casilla, "1500");
  Registrada(casillas);
  const std::string monto = std::string(11, ' ') + "1,500";

  // Page 2 opens with a page break, then a 540-high header from 300, so the equity rows start at
  // 840.
  Lineas pagina = {
      "pNuevaHoja",
      "pPos|2600|350|PATRIMONIO|False|8|1|",
      "pCuadro|150|300|6000|840|1|",
      "pPos|6400|350|Valor Histórico|False|8|1|",
      "pCuadro|6000|300|8500|840|1|",
      "pPos|6500|620|Al 31 Dic. de 2005|False|8|1|",
  };
  // Thirteen equity rows run from 840 down to 840 + 13×270 = 4350.
  for (int k = 0; k < 13; ++k)
    Agrega(pagina, FilaAngosta(840 + 270 * k, kPatrimonio[k].casilla, kPatrimonio[k].etiqueta, monto, kHoja2));
  Agrega(pagina, {
                     "pPos|300|4670|II.-Estado de Pérdidas y Ganancias-Valores Históricos|False|8|1|",
                     "pCuadro|150|4620|8500|4890|1|",
                     "pPos|6900|4940|Importe|False|8|1|",
                     "pCuadro|150|4890|6000|5430|1|",
                     "pCuadro|6000|4890|8500|5430|1|",
                     "pPos|6250|5210|Al 31 Dic. de 2005|False|8|1|",
                 });
  // Income rows start at 5430. The 25th ends at 5430 + 24×270 + 270 = 12180, the value checked
  // below.
  for (int k = 0; k < 25; ++k)
    Agrega(pagina, FilaAngosta(5430 + 270 * k, kResultados[k].casilla, kResultados[k].etiqueta, monto, kHoja2));

  const auto lineas = Escribe([](Reporte& r) { pHoja2(r); });
  EXPECT_EQ(lineas, pagina);
  // 3 header texts, 3 section-II texts and 3 per row over 38 rows give 6 + 114 = 120. The
  // rectangles are 2 + 3 + 114 = 119.
  EXPECT_EQ(Cuenta(lineas, "pPos"), 120u);
  EXPECT_EQ(Cuenta(lineas, "pCuadro"), 119u);
  // Field 4 of a pCuadro line is its bottom y.
  EXPECT_EQ(Campos(lineas.back())[4], "12180");
}

TEST_F(Hoja2Test, AnyValuesWriteTheSameRowsOnSheet1) {
  // A negative value, a loss stored positive and a non-number: none of them adds or drops a line.
  Registrada({{"344", "-1500"}, {"467", "1500"}, {"490", "abc"}});
  const auto lineas = Escribe([](Reporte& r) { pHoja2(r); });
  EXPECT_EQ(Cuenta(lineas, "pPos"), 120u);
  EXPECT_EQ(Cuenta(lineas, "pCuadro"), 119u);
  for (const auto& l : lineas) {
    if (l == "pNuevaHoja") continue;
    // Every line ends with a separator, so the sheet index is the next-to-last field.
    EXPECT_EQ(Campos(l).end()[-2], "1") << l;
  }
  EXPECT_TRUE(Tiene(lineas, Pos(6500, 890, std::string(10, ' ') + "(1,500)", false, 8, kHoja2)));
  // 6830 = 5430 + 5×270 + 50 is the text of box 467's loss row, printed as stored.
  EXPECT_TRUE(Tiene(lineas, Pos(6500, 6830, std::string(11, ' ') + "1,500", false, 8, kHoja2)));
  // Box 345, the second equity row, has no stored value and prints 16 blanks.
  EXPECT_TRUE(Tiene(lineas, Pos(6500, 1160, std::string(16, ' '), false, 8, kHoja2)));
}

}  // namespace
}  // namespace zev::printing::testing
