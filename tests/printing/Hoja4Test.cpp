// Page 4: the identification answers, the location names and the donations breakdown.
#include <gtest/gtest.h>

#include "printing/Hojas.h"
#include "printing/ReporteTesting.h"

namespace zev::printing::testing {
namespace {

// Sheet index 3 closes every page-4 line.
constexpr int kHoja4 = 3;

// Right-aligns text in ancho by rt::Len's count. Text as long as ancho or longer is returned
// unchanged, so it can overflow the field.
std::string DerechaEnLetras(const std::string& texto, std::size_t ancho) {
  const std::size_t largo = rt::Len(texto);
  return largo >= ancho ? texto : std::string(ancho - largo, ' ') + texto;
}

// Top of row k: row 0 is the section title at 300, row 1 starts at 570, and row 22 at 6240.
int Tope(int k) { return 300 + 270 * k; }

// A sub-heading uses flag True and a full-width rectangle one row high.
Lineas Subtitulo(int k, const std::string& texto) {
  return {Pos(300, Tope(k) + 50, texto, true, 8, kHoja4), Cuadro(150, Tope(k), 11000, Tope(k) + 270, kHoja4)};
}
// A question row; without an answer its value text is left out.
Lineas Pregunta(int k, const std::string& texto, const std::optional<std::string>& respuesta) {
  const int t = Tope(k);
  // The question text and its full-width rectangle are drawn for every question.
  Lineas l = {Pos(300, t + 50, texto, false, 8, kHoja4), Cuadro(150, t, 11000, t + 270, kHoja4)};
  // With no answer, only the value text is skipped. The value rectangle at 8900 is drawn anyway.
  if (respuesta) l.push_back(Pos(9000, t + 50, DerechaEnLetras(*respuesta, 16), false, 8, kHoja4));
  l.push_back(Cuadro(8900, t, 11000, t + 270, kHoja4));
  return l;
}
Lineas Caja(int k, const char* casilla, const std::string& texto, const std::string& valor) {
  // A box row's value is right-aligned in 16 before FilaAncha places it.
  return FilaAncha(Tope(k), casilla, texto, DerechaEnLetras(valor, 16), kHoja4);
}
Lineas Donatario(int i, const std::string& ruc, const std::string& nombre, const std::string& fecha,
                 const std::string& monto) {
  // Donee rows start at 11370, under the breakdown header, with text 50 lower.
  const int t = 11370 + 270 * i;
  const int y = t + 50;
  // Box numbers advance with the donee index: donee 0 shows 250, 255 and 260, donee 1 shows 251,
  // 256 and 261.
  const auto n = [&](int base) { return std::to_string(base + i); };
  return {Pos(200, y, n(250), false, 8, kHoja4),    Cuadro(150, t, 550, t + 270, kHoja4),
          Pos(600, y, DerechaEnLetras(ruc, 12), false, 8, kHoja4), Cuadro(550, t, 2200, t + 270, kHoja4),
          Pos(2400, y, nombre, false, 8, kHoja4),    Cuadro(2200, t, 7400, t + 270, kHoja4),
          Pos(7450, y, n(255), false, 8, kHoja4),    Cuadro(7400, t, 7800, t + 270, kHoja4),
          Pos(7900, y, DerechaEnLetras(fecha, 12), false, 8, kHoja4), Cuadro(7800, t, 9350, t + 270, kHoja4),
          Pos(9400, y, n(260), false, 8, kHoja4),    Cuadro(9350, t, 9750, t + 270, kHoja4),
          Pos(9700, y, DerechaEnLetras(monto, 12), false, 8, kHoja4), Cuadro(9750, t, 11000, t + 270, kHoja4)};
}

using Hoja4Test = ReporteTest;

// Boxes 510 and 511 are joined to form donee 0's name. Box 200 is stored as yyyymmdd and printed
// with slashes.
TEST_F(Hoja4Test, TheIdentificationPage) {
  Registrada({{"803", "1"}, {"210", "01"}, {"220", "1234567890123"}, {"216", "OTRA NORMA"}, {"224", "0987654321"},
              {"813", "1"}, {"816", "0"}, {"807", "1"}, {"005", "0"}, {"878", "1"}, {"821", "1"}, {"880", "1"},
              {"809", "1"}, {"860", "0"}, {"811", "0"}, {"812", "150101"}, {"280", "LIMA"}, {"281", "12345"},
              {"282", "12"}, {"283", "A1"}, {"223", "150000"}, {"802", "1"}, {"199", "3"}, {"200", "20051231"},
              {"201", "OTRO"}, {"819", "1"}, {"227", "1500"}, {"250", "20100070970"}, {"510", "ASOCIACION CIVIL"},
              {"511", " SAN MARTIN DE PORRES DEL NORTE"}, {"255", "15/06/2005"}, {"260", "1000"}});

  // The section title takes row 0. Every row after it is placed by index through Tope.
  Lineas p = {"pNuevaHoja", "pPos|300|350|6.-  IDENTIFICACION|True|9|3|", "pCuadro|150|300|11000|570|3|"};
  Agrega(p, Subtitulo(1, "DATOS GENERALES"));
  Agrega(p, Pregunta(2, "Está exonerado totalmente del Impuesto a la Renta por alguna norma legal", "SI"));
  Agrega(p, Caja(3, "210", "Base Legal de la Exoneración", "01"));
  Agrega(p, Caja(4, "220", "Número de Orden del Formulario", "1234567890123"));
  Agrega(p, Caja(5, "216", "Otros-Especifique", "OTRA NORMA"));
  Agrega(p, Pregunta(6, "Convenio de Estabilidad", "NO"));
  Agrega(p, Caja(7, "224", "Número de Orden del Formulario con el que comunica el convenio", "0987654321"));
  Agrega(p, Pregunta(8, "Esta autorizado a llevar contabilidad en M.E. ?", "SI"));
  Agrega(p, Pregunta(9, "Esta autorizado a presentar su declaración de tributos en M.E. ?", "NO"));
  Agrega(p, Pregunta(10, "Condición de domicilio", "DOMICILIADO"));
  Agrega(p, Pregunta(11, "La presente declaración rectifica o sustituye a otra", "NO"));
  Agrega(p, Pregunta(12, "ITF por regularizar", "SI"));
  Agrega(p, Pregunta(13, "Balance de Comprobación", "SI"));
  Agrega(p, Pregunta(14, "Sistema de arrastre de pérdidas del ejercicio 2005", "B"));
  Agrega(p, Subtitulo(15, "REGIMEN DE LA AMAZONIA"));
  // Box 810 is not stored, so its answer prints a single blank.
  Agrega(p, Pregunta(16, "Acogimiento a la Ley de la Amazonía", " "));
  Agrega(p, Pregunta(17, "Contribuyente Ubicado en la Amazonía", "SI"));
  Agrega(p, Subtitulo(18, "Domicilio Fiscal"));
  Agrega(p, Pregunta(19, "Domicilio Fiscal ubicado en la Amazonía junto con su Administración y Contabilidad", "NO"));
  Agrega(p, Pregunta(20, "Zona a la que corresponde la ubicación de su domicilio", "ZONA 1"));
  Agrega(p, Caja(21, "812", "Ubicación Geográfica de su Domicilio Fiscal", "150101"));
  // Row 22 describes box 812 by names looked up from its code, right-aligned in 40 at x 6700.
  Agrega(p, {"pPos|300|6290|Descripción de Ubicación Geográfica de su Domicilio Fiscal|False|8|3|",
             "pCuadro|150|6240|11000|6510|3|",
             Pos(6700, 6290, DerechaEnLetras("LIMA - LIMA - LIMA", 40), false, 8, kHoja4)});
  Agrega(p, Subtitulo(23, "Registros Públicos"));
  Agrega(p, Caja(24, "280", "Oficina Registral", "LIMA"));
  Agrega(p, Caja(25, "281", "Tomo o Ficha", "12345"));
  Agrega(p, Caja(26, "282", "Folio", "12"));
  Agrega(p, Caja(27, "283", "Asiento", "A1"));
  Agrega(p, Subtitulo(28, "Activos Fijos"));
  Agrega(p, Caja(29, "223", "Monto de Activos Fijos al 31/12/2005 ubicados en la Amazonía", "150000"));
  Agrega(p, Subtitulo(30, "BENEFICIOS TRIBUTARIOS"));
  Agrega(p, Pregunta(31, "Está acogido a Beneficios Tributarios", "SI"));
  Agrega(p, Caja(32, "199", "Rubro del beneficio", "3"));
  Agrega(p, Caja(33, "200", "Fecha de Presentación del formulario de acogimiento", "31/12/2005"));
  Agrega(p, Caja(34, "201", "Otros-Especifique", "OTRO"));
  Agrega(p, Subtitulo(35, "DONACIONES"));
  Agrega(p, Pregunta(36, "Está deduciendo gastos por concepto de donaciones ?", "SI"));
  Agrega(p, Caja(37, "227", "Inf. Donaciones:", "1500"));
  Agrega(p, Subtitulo(38, "DETALLE DE DONACIONES"));
  Agrega(p, {
                "pPos|200|10880| Número de RUC|False|8|3|",
                "pCuadro|150|10830|11000|11370|3|",
                "pPos|2500|10880|Apellidos y Nombres o Razón social|False|8|3|",
                "pPos|8000|10880|Fecha de|False|8|3|",
                "pPos|8000|11150|Donación|False|8|3|",
                "pPos|9700|10880|Monto de|False|8|3|",
                "pPos|9700|11150|Donación|False|8|3|",
                "pCuadro|2200|10830|7400|11640|3|",
                "pCuadro|7400|10830|9350|11370|3|",
                "pCuadro|9350|10830|11000|11640|3|",
            });
  // The name is cut to 34 characters; a donee without rows prints the loader's blank.
  Agrega(p, Donatario(0, "20100070970", "ASOCIACION CIVIL SAN MARTIN DE POR", "15/06/2005", "1000"));
  // The other four donees print an empty RUC, date and amount, and a name of one blank.
  for (int i = 1; i < 5; ++i) Agrega(p, Donatario(i, "", " ", "", ""));

  const auto lineas = Escribe([](Reporte& r) { pHoja4(r); });
  EXPECT_EQ(lineas, p);
  // The fifth donee row, i = 4, ends at 11370 + 4×270 + 270 = 12720, the bottom of the page.
  EXPECT_EQ(Campos(lineas.back())[4], "12720");
}

TEST_F(Hoja4Test, AnswersAndDatesPrintAsWords) {
  struct Caso {
    int k;
    const char* casilla;
    std::optional<std::string> guardado;  // none: no row
    std::optional<std::string> impreso;   // none: no value text
  };
  // Only "1" answers SI, so "S" gives NO. Box 880 maps "1" to B and "0" to A, and prints no value
  // text when missing or blank. A date that is not a valid yyyymmdd prints as stored, and a
  // missing one prints an empty field.
  const Caso casos[] = {
      {2, "803", "1", "SI"},           {2, "803", "0", "NO"},          {2, "803", std::nullopt, "NO"},
      {2, "803", "S", "NO"},           {11, "005", "1", "SI"},         {31, "802", std::nullopt, "NO"},
      {10, "807", "1", "DOMICILIADO"}, {10, "807", "0", "NO DOMICILIADO"},
      {10, "807", std::nullopt, "NO DOMICILIADO"},
      {16, "810", std::nullopt, " "},  {16, "810", "1", "SI"},         {16, "810", "0", "NO"},
      {17, "809", std::nullopt, " "},  {19, "860", "1", "SI"},
      {20, "811", std::nullopt, " "},  {20, "811", "0", "ZONA 1"},     {20, "811", "1", "ZONA 2"},
      {14, "880", "1", "B"},           {14, "880", "0", "A"},          {14, "880", std::nullopt, std::nullopt},
      {14, "880", "  ", std::nullopt},
      {33, "200", "20051231", "31/12/2005"},
      {33, "200", "20050231", "20050231"},  // a typed 31/02/2005 prints as stored
      {33, "200", "2005", "2005"},
      {33, "200", std::nullopt, ""},
  };
  for (const auto& c : casos) {
    ctx.dbDatos.Execute("DELETE FROM DET");
    if (c.guardado) Casilla(c.casilla, *c.guardado);
    const auto lineas = Escribe([](Reporte& r) { pHoja4(r); });
    const std::string que = std::string(c.casilla) + " " + c.guardado.value_or("(none)");
    const int y = Tope(c.k) + 50;
    // Finds the value text of row k by its position prefix, whatever the text is.
    const auto valor = std::ranges::find_if(lineas, [&](const std::string& l) {
      return l.starts_with("pPos|9000|" + std::to_string(y) + "|");
    });
    if (c.impreso) {
      ASSERT_NE(valor, lineas.end()) << que;
      EXPECT_EQ(*valor, Pos(9000, y, DerechaEnLetras(*c.impreso, 16), false, 8, kHoja4)) << que;
    } else {
      EXPECT_EQ(valor, lineas.end()) << que;
      // Without value text the row's value rectangle must still be present.
      EXPECT_TRUE(Tiene(lineas, Cuadro(8900, Tope(c.k), 11000, Tope(c.k) + 270, kHoja4))) << que;
    }
    // Every row is drawn whatever the answers: 46 rows, 4 more rectangles in the breakdown.
    EXPECT_EQ(Cuenta(lineas, "pCuadro"), 121u) << que;
  }
}

TEST_F(Hoja4Test, TheLocationIsDescribedByItsThreeNames) {
  // Names long enough to be cut.
  ctx.dbDatos.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '99', 'AB')");
  ctx.dbDatos.Execute(
      "INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '9901', 'PROVINCIA DE NOMBRE MUY LARGO')");
  ctx.dbDatos.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '990101', 'DISTRITO')");
  struct Caso {
    std::optional<std::string> codigo;
    std::string descripcion;
  };
  // Codes 150101 and 070102 resolve through names PARAM already holds. Code 989898 finds none and
  // prints only the " - " separators. A blank or missing code prints an empty description.
  const Caso casos[] = {
      {"150101", "LIMA - LIMA - LIMA"},
      {"070102", "CALLAO - CALLAO - BELLAVISTA"},
      {"989898", " -  - "},
      {"   ", ""},
      {std::nullopt, ""},
      // The province keeps 25 characters and the whole keeps 40.
      {"990101", "AB - PROVINCIA DE NOMBRE MUY L - DISTRIT"},
  };
  for (const auto& c : casos) {
    ctx.dbDatos.Execute("DELETE FROM DET");
    // With no row stored for box 812, the lookup gets nothing and the description stays empty.
    if (c.codigo) Casilla("812", *c.codigo);
    const auto lineas = Escribe([](Reporte& r) { pHoja4(r); });
    EXPECT_TRUE(Tiene(lineas, Pos(6700, 6290, DerechaEnLetras(c.descripcion, 40), false, 8, kHoja4))) << c.descripcion;
  }
}

}  // namespace
}  // namespace zev::printing::testing
