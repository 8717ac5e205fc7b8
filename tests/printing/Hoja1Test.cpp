// Page 1: the title block, a sent copy's numbers and the balance sheet's assets and
// liabilities on the narrow grid.
#include <gtest/gtest.h>

#include "printing/Hojas.h"
#include "printing/ReporteTesting.h"

namespace zev::printing::testing {
namespace {

constexpr int kHoja1 = 0;

// Builds the column header of a block whose top is t: a 540-high band split at x 6000, holding the
// block name, the history heading and the date line. The block's rows start right under it, for
// example 3030 + 540 = 3570 for the assets.
Lineas Columnas(int t, const char* bloque) {
  return {Pos(2600, t + 50, bloque, false, 8, kHoja1), Cuadro(150, t, 6000, t + 540, kHoja1),
          Pos(6400, t + 50, "Valor Histórico", false, 8, kHoja1), Cuadro(6000, t, 8500, t + 540, kHoja1),
          Pos(6500, t + 320, "Al 31 Dic. de 2005", false, 8, kHoja1)};
}

struct FilaHoja1 {
  const char* casilla;
  const char* etiqueta;
};

// Rows are in print order, which is not box-number order (304 before 303, 328 before 325). Both
// Pagina and Todas walk this array, so each stored box lands on its own row.
constexpr FilaHoja1 kActivo[] = {
    {"300", "Caja y Bancos"},
    {"301", "Clientes"},
    {"302", "Cuentas por cobrar accionistas y personal"},
    {"304", "Cuentas por cobrar diversas"},
    {"303", "Provision de Cuentas por Cobranza Dudosa"},
    {"305", "Mercaderías"},
    {"306", "Productos terminados"},
    {"307", "Subproductos, desechos y desperdicios"},
    {"308", "Productos en proceso"},
    {"310", "Materia prima y Auxiliares"},
    {"311", "Envases y embalajes"},
    {"313", "Suministros diversos"},
    {"314", "Existencias por recibir"},
    {"315", "Otras cuentas del activo corriente"},
    {"316", "Valores"},
    {"317", "Inmuebles, Maquinarias y Equipos"},
    {"328", "Depreciación de Inmueble Maquinaria y Equipo"},
    {"325", "Intangibles"},
    {"326", "Amortización de Intangibles"},
    {"327", "Cargas Diferidas"},
    {"329", "Otras cuentas del activo no corriente"},
    {"330", "TOTAL ACTIVO NETO"},
};

constexpr FilaHoja1 kPasivo[] = {
    {"331", "Sobregiros bancarios"},
    {"332", "Tributos por pagar"},
    {"333", "Remuneraciones y participaciones por pagar"},
    {"335", "Proveedores"},
    {"336", "Dividendos por pagar"},
    {"337", "Cuentas por pagar diversas"},
    {"338", "Beneficios sociales de los trabajadores"},
    {"339", "Provisiones diversas"},
    {"340", "Ganancias diferidas"},
    {"341", "Otras cuentas del pasivo"},
    {"342", "TOTAL PASIVO"},
};

// The title block is drawn whatever the declaration holds. Its lines have the shapes Pos and
// Cuadro build: "pPos|x|y|text|flag|size|sheet|" and "pCuadro|x1|y1|x2|y2|sheet|", here always
// with sheet 0. The telephone at 9000,1450 is the value Todas stores under box 028.
const Lineas kTitulo = {
    "pPos|300|350|KOVAR|True|16|0|",
    "pPos|300|750|DECLARACION|False|8|0|",
    "pPos|550|1100|PAGO|False|8|0|",
    "pPos|550|1330|917|True|12|0|",
    "pCuadro|150|300|1700|1640|0|",
    "pPos|3000|400|DECLARACION PAGO ANUAL IMPUESTO A LA RENTA|True|9|0|",
    "pPos|4100|600|TERCERA CATEGORIA|True|11|0|",
    "pPos|4300|850|Ejercicio gravable 2005|False|7|0|",
    "pCuadro|1700|300|8500|1100|0|",
    "pPos|1750|1170|RUC|False|8|0|",
    "pPos|3500|1170|20100000009|True|8|0|",
    "pCuadro|1700|1100|3400|1370|0|",
    "pCuadro|3400|1100|8500|1370|0|",
    "pPos|1750|1450|RAZON SOCIAL|False|8|0|",
    "pPos|3500|1450|EMPRESA DE PRUEBA SAC|True|8|0|",
    "pCuadro|1700|1370|3400|1640|0|",
    "pCuadro|3400|1370|8500|1640|0|",
    "pPos|9000|400|Copia para el|False|8|0|",
    "pPos|9000|700|Contribuyente|False|9|0|",
    "pCuadro|8500|300|11000|1100|0|",
    "pCuadro|8500|1100|11000|1640|0|",
    "pPos|8700|1170| N° DE TELEFONO|False|8|0|",
    "pPos|9000|1450|4401234|False|8|0|",
    "pCuadro|8500|1100|11000|1370|0|",
};

// Only a sent copy prints this row. The control and order numbers are each right-aligned in ten
// characters, "       123" and "    456789".
const Lineas kControl = {
    "pPos|300|2000|Nro. Control:|False|8|0|",   "pCuadro|150|1950|2800|2220|0|",
    "pPos|1600|2000|       123|False|8|0|",     "pPos|8700|2000|Nro. Orden:|False|8|0|",
    "pPos|9800|2000|    456789|False|8|0|",     "pCuadro|8500|1950|11000|2220|0|",
};

// The whole page, every box holding `valor`.
Lineas Pagina(bool enviada, const std::string& valor) {
  // Page 1 starts straight with the title block, with no "pNuevaHoja" line before it.
  Lineas p = kTitulo;
  // The control row adds lines but moves nothing, because every y after it is fixed.
  if (enviada) p.insert(p.end(), kControl.begin(), kControl.end());
  const Lineas cabecera = {
      "pPos|300|2540|1.-  ESTADOS FINANCIEROS|True|9|0|", "pCuadro|150|2490|8500|2760|0|",
      "pPos|300|2810|I.-Balance General |False|8|0|",     "pCuadro|150|2760|8500|3030|0|",
  };
  p.insert(p.end(), cabecera.begin(), cabecera.end());
  Agrega(p, Columnas(3030, "ACTIVO"));
  // Asset rows are 270 apart from 3570. Box 300 sits at 3570 with its amount at 3620, box 301 at
  // 3840, and the 22nd row, box 330, at 9240. The count 22 equals the size of kActivo.
  for (int k = 0; k < 22; ++k)
    Agrega(p, FilaAngosta(3570 + 270 * k, kActivo[k].casilla, kActivo[k].etiqueta, valor, kHoja1));
  Agrega(p, Columnas(9780, "PASIVO"));
  for (int k = 0; k < 11; ++k)
    Agrega(p, FilaAngosta(10320 + 270 * k, kPasivo[k].casilla, kPasivo[k].etiqueta, valor, kHoja1));
  return p;
}

class Hoja1Test : public ReporteTest {
 protected:
  // A declaration whose every page-1 box holds `valor`.
  Casillas Todas(const std::string& valor) {
    Casillas c{{"028", "4401234"}};
    for (const auto& f : kActivo) c.emplace_back(f.casilla, valor);
    for (const auto& f : kPasivo) c.emplace_back(f.casilla, valor);
    return c;
  }
};

TEST_F(Hoja1Test, ARegisteredDeclarationLeavesTheControlRowEmpty) {
  Registrada(Todas("1500"));
  // A control number left over in the context is ignored unless the sent copy is selected.
  ctx.sControlDecl = "123";  // a sent copy's, left over in the context
  const auto lineas = Escribe([](Reporte& r) { pHoja1(r); });
  // 11 blanks plus the five characters of "1,500" fill the 16-character amount field.
  EXPECT_EQ(lineas, Pagina(false, std::string(11, ' ') + "1,500"));
}

TEST_F(Hoja1Test, ASentCopyPrintsItsControlAndOrderNumbersRightAligned) {
  Enviada(Todas("-1500"), 456789);
  // The true flag selects the sent copy, so pHoja1 prints the control row with order 456789.
  Selecciona(kRucPrueba, true);
  ctx.sControlDecl = "123";
  const auto lineas = Escribe([](Reporte& r) { pHoja1(r); });
  // A negative amount prints in parentheses in 17 characters. Its last digit stays in the unsigned
  // amount's column, and the closing parenthesis is one column further.
  EXPECT_EQ(lineas, Pagina(true, std::string(10, ' ') + "(1,500)"));
}

// The last digits of every amount stand in one column; a closing parenthesis one to the right.
TEST_F(Hoja1Test, AmountsAreGroupedAndRightAligned) {
  struct Caso {
    const char* guardado;
    std::string impreso;
  };
  // "1,234,567,890,123" is 17 characters and gets no padding. "12abc", which is not a number, is
  // right-aligned as stored. An empty value prints 16 blanks, while "0" prints a single zero.
  const Caso casos[] = {
      {"-1234", std::string(10, ' ') + "(1,234)"},
      {"1234", std::string(11, ' ') + "1,234"},
      {"0", std::string(15, ' ') + "0"},
      {"", std::string(16, ' ')},
      {"123456789012", " 123,456,789,012"},
      {"-123456789012", "(123,456,789,012)"},
      {"1234567890123", "1,234,567,890,123"},
      {"12abc", std::string(11, ' ') + "12abc"},
  };
  for (const auto& c : casos) {
    // Clears every stored box, so each case holds only box 300.
    ctx.dbDatos.Execute("DELETE FROM DET");
    Casilla("300", c.guardado);
    const auto lineas = Escribe([](Reporte& r) { pHoja1(r); });
    // Box 300 is the first asset row, so its amount stands at 6500,3620.
    EXPECT_TRUE(Tiene(lineas, Pos(6500, 3620, c.impreso, false, 8, 0))) << c.guardado;
  }
}

TEST_F(Hoja1Test, ABoxWithoutARowPrintsBlanksAndAnEmptyTelephoneStillItsText) {
  Registrada({{"300", "1234"}});
  const auto lineas = Escribe([](Reporte& r) { pHoja1(r); });
  EXPECT_TRUE(Tiene(lineas, "pPos|6500|3620|" + std::string(11, ' ') + "1,234|False|8|0|"));
  // Box 301 has no stored row, so its amount field at 3890 is 16 blanks.
  EXPECT_TRUE(Tiene(lineas, "pPos|6500|3890|" + std::string(16, ' ') + "|False|8|0|"));
  // An empty telephone still emits its pPos line, with empty text.
  EXPECT_TRUE(Tiene(lineas, "pPos|9000|1450||False|8|0|"));
}

TEST_F(Hoja1Test, ANameIsAValueAndCannotBreakThePage) {
  ctx.sRazonDecl = "pNuevaHoja";
  const auto lineas = Escribe([](Reporte& r) { pHoja1(r); });
  EXPECT_TRUE(Tiene(lineas, "pPos|3500|1450|pNuevaHoja|True|8|0|"));
  // Tiene compares whole lines. The name shows up only inside the company-name field and never as
  // a standalone page-break line.
  EXPECT_FALSE(Tiene(lineas, "pNuevaHoja"));
}

}  // namespace
}  // namespace zev::printing::testing
