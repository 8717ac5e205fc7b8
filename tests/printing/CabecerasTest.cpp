// The boxed headers of the detail lists.
#include <gtest/gtest.h>

#include "printing/Cabeceras.h"
#include "printing/ReporteTesting.h"

namespace zev::printing::testing {
namespace {

using Cabecera = std::function<void(Reporte&, std::int16_t, std::int16_t, int, std::int16_t)>;

// One case per header function: `dibuja` adapts each function to a common call of box top, text
// line, text size and sheet. `titulo` is the text expected first, and `textos` and `cuadros` are
// how many pPos and pCuadro lines the header must write.
struct Caso {
  const char* que;
  Cabecera dibuja;
  std::string titulo;
  std::size_t textos, cuadros;
};

// The box annexes write one text per column legend plus the title. So box 136 writes 6 texts over
// 5 rectangles, and box 123 writes 3 texts over 2 rectangles. The OperFin cases with 2 and 0
// expect the same title, so among the selectors tried only 1 gives the other title.
const Caso kCasos[] = {
    {"DistribUtil", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraDistribUtil(r, y1, y, t, h); },
     "DISTRIBUCION DE UTILIDADES", 12, 7},
    {"PerdExtraord", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraPerdExtraord(r, y1, y, t, h); },
     "DETALLE DE PERDIDAS EXTRAORDINARIAS", 17, 8},
    {"Socios", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraSocios(r, y1, y, t, h); },
     "REGISTRO DE PRINCIPALES SOCIOS", 13, 8},
    {"Mermas", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraMermas(r, y1, y, t, h); }, "DETALLE DE MERMAS",
     12, 8},
    {"Desmedros", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraDesmedros(r, y1, y, t, h); },
     "DETALLE DE DESMEDROS", 14, 8},
    {"Regalias", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraRegalias(r, y1, y, t, h); },
     "REGALIAS A BENEFICIARIOS DOMICILIADOS", 9, 5},
    {"OperFin 1", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraOperFin(r, y1, y, t, h, 1); },
     "OPERACIONES FINANCIERAS QUE LE HAN ADMINISTRADO", 9, 5},
    {"OperFin 2", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraOperFin(r, y1, y, t, h, 2); },
     "OPERACIONES FINANCIERAS ADMINISTRADAS A TERCEROS", 9, 5},
    {"OperFin 0", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraOperFin(r, y1, y, t, h, 0); },
     "OPERACIONES FINANCIERAS ADMINISTRADAS A TERCEROS", 9, 5},
    {"Alquileres", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraAlquileres(r, y1, y, t, h); },
     "ALQUILERES PAGADOS", 7, 5},
    {"Reorganizacion", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraReorganizacion(r, y1, y, t, h); },
     "REORGANIZACIÓN DE SOCIEDADES", 3, 3},
    {"AnexoCasEF", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraAnexoCasEF(r, y1, y, t, h, 301); },
     "Anexo Casilla  301", 5, 4},
    {"AnexoDetalle 136", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraAnexoDetalle(r, y1, y, t, h, 136); },
     "Anexo Casilla  136", 6, 5},
    {"AnexoDetalle 125", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraAnexoDetalle(r, y1, y, t, h, 125); },
     "Anexo Casilla  125", 6, 5},
    {"AnexoDetalle 123", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraAnexoDetalle(r, y1, y, t, h, 123); },
     "Anexo Casilla  123", 3, 2},
    {"AnexoDetalle 150", [](Reporte& r, auto y1, auto y, int t, auto h) { CabeceraAnexoDetalle(r, y1, y, t, h, 150); },
     "Anexo Casilla  150", 4, 3},
};

using CabecerasTest = ReporteTest;

// As the lists call them: box top 300, text line 350, size 8, on the list's sheet.
TEST_F(CabecerasTest, EachWritesItsTitleAboveItsBlockOfTwoLines) {
  for (const auto& c : kCasos) {
    const auto lineas = Escribe([&](Reporte& r) { c.dibuja(r, 300, 350, 8, 5); });
    ASSERT_FALSE(lineas.empty()) << c.que;
    // The title stands 220 above the box top: 300 − 220 gives y 80 here, and 1000 − 220 gives 780
    // in the full test below.
    EXPECT_EQ(lineas.front(), "pPos|250|80|" + c.titulo + "|False|8|5|") << c.que;
    EXPECT_EQ(Cuenta(lineas, "pPos"), c.textos) << c.que;
    EXPECT_EQ(Cuenta(lineas, "pCuadro"), c.cuadros) << c.que;
    // The loop starts at 1 because the title was checked alone.
    for (std::size_t i = 1; i < lineas.size(); ++i) {
      const auto campos = Campos(lineas[i]);
      if (campos[0] == "pCuadro") {
        // Every rectangle spans box top to box top + 540: 300 to 840 here, and 1000 to 1540 in the
        // full test.
        EXPECT_EQ(campos[2], "300") << c.que;
        EXPECT_EQ(campos[4], "840") << c.que;
      } else {
        // Legends sit on two rows, the text line and the text line + 270: 350 and 620 here, 1050
        // and 1320 in the full test.
        EXPECT_TRUE(campos[2] == "350" || campos[2] == "620") << c.que << ": " << lineas[i];
        EXPECT_EQ(campos[4], "False") << c.que;
        EXPECT_EQ(campos[5], "8") << c.que;
      }
      // Each line ends with a '|', so the sheet is read from the next-to-last field rather than
      // the last.
      EXPECT_EQ(campos.end()[-2], "5") << c.que;
    }
  }
}

// A different top, size 7 and sheet 9 check that every coordinate moves with the arguments and
// that size and sheet reach every line.
TEST_F(CabecerasTest, TheExtraordinaryLossesHeaderInFullAtAnotherPlace) {
  const auto lineas = Escribe([](Reporte& r) { CabeceraPerdExtraord(r, 1000, 1050, 7, 9); });
  // The order is title, then the outer box 200–11200, then the column boxes left to right, then
  // each column's two legend rows.
  const Lineas esperadas = {
      "pPos|250|780|DETALLE DE PERDIDAS EXTRAORDINARIAS|False|7|9|",
      "pCuadro|200|1000|11200|1540|9|",
      "pCuadro|200|1000|1250|1540|9|",
      "pCuadro|1250|1000|2200|1540|9|",
      "pCuadro|2200|1000|3200|1540|9|",
      "pCuadro|3200|1000|4300|1540|9|",
      "pCuadro|4300|1000|5700|1540|9|",
      "pCuadro|5700|1000|7400|1540|9|",
      "pCuadro|7400|1000|9600|1540|9|",
      "pPos|500|1050|Fecha|False|7|9|",
      "pPos|250|1320|Perd. Ext.|False|7|9|",
      "pPos|1350|1050|Perd.|False|7|9|",
      "pPos|1350|1320|Indem.S.|False|7|9|",
      "pPos|2300|1050|H. Inut.|False|7|9|",
      "pPos|2300|1320|Acción J.|False|7|9|",
      "pPos|3400|1050|Hecho|False|7|9|",
      "pPos|3400|1320|Prob. J.|False|7|9|",
      "pPos|4400|1050|Fecha|False|7|9|",
      "pPos|4400|1320|Res. Jud.|False|7|9|",
      "pPos|5800|1050|Identif.|False|7|9|",
      "pPos|5800|1320|Juzgado|False|7|9|",
      "pPos|7600|1050|Perdida Caso|False|7|9|",
      "pPos|7600|1320|Fortuito, Fuerza|False|7|9|",
      "pPos|9700|1050|Perdida delitos|False|7|9|",
      "pPos|9700|1320|Depend. o Terc.|False|7|9|",
  };
  // The whole sequence is compared, so a reordered or extra draw call fails here even if the
  // counts above still match.
  EXPECT_EQ(lineas, esperadas);
}

// The box annexes choose their columns by the box: the rectangles' right ends.
TEST_F(CabecerasTest, TheBoxDetailChoosesItsColumnsByTheBox) {
  // `fines` are the expected right ends of the rectangles in drawing order, the outer box first,
  // and `leyendas` the column legends.
  struct Columnas {
    std::int16_t casilla;
    std::vector<std::string> fines;
    std::vector<std::string> leyendas;
  };
  // Box 999 gets the same RUC, name and amount columns as 150, and 125 the same norm columns as
  // 136.
  const Columnas casos[] = {
      {136, {"11200", "2300", "4700", "6000", "8800"}, {"Tipo de norma", "Número", "Año", "Articulo", "Monto"}},
      {125, {"11200", "2300", "4700", "6000", "8800"}, {"Tipo de norma", "Número", "Año", "Articulo", "Monto"}},
      {123, {"11200", "8800"}, {"Nombre del país", "Monto del impuesto"}},
      {150, {"11200", "2300", "8800"}, {"Número de RUC", "Razón Social", "Monto Invertido"}},
      {999, {"11200", "2300", "8800"}, {"Número de RUC", "Razón Social", "Monto Invertido"}},
  };
  for (const auto& c : casos) {
    const auto lineas = Escribe([&](Reporte& r) { CabeceraAnexoDetalle(r, 300, 350, 8, 4, c.casilla); });
    std::vector<std::string> fines, leyendas;
    for (std::size_t i = 1; i < lineas.size(); ++i) {
      const auto campos = Campos(lineas[i]);
      if (campos[0] == "pCuadro") {
        // Every rectangle, outer or column, starts at x 200; only its right end depends on the
        // box.
        EXPECT_EQ(campos[1], "200") << c.casilla;
        fines.push_back(campos[3]);
      } else {
        leyendas.push_back(campos[3]);
      }
    }
    EXPECT_EQ(fines, c.fines) << c.casilla;
    EXPECT_EQ(leyendas, c.leyendas) << c.casilla;
  }
}

}  // namespace
}  // namespace zev::printing::testing
