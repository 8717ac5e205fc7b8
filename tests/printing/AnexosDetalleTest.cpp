// The detail annexes of the boxes: the counterparts of the balance-sheet boxes and the items of
// boxes 150, 123, 136 and 125, 50 lines a sheet under a heading that names the box.
#include <gtest/gtest.h>

#include <string>

#include "printing/Anexos.h"
#include "printing/ReporteTesting.h"

namespace zev::printing::testing {
namespace {

using Filas = std::map<std::string, db::Value>;

constexpr int kS = 10;  // the first sheet of the annex

class AnexosDetalleTest : public ReporteTest {
 protected:
  void SetUp() override {
    ReporteTest::SetUp();
    Registrada({});
  }
  // The lines of box `casilla`'s annex begun after sheet kS - 1; `hoja` gets iHoja.
  Lineas CasEF(int casilla, int* hoja = nullptr) {
    // Starting at sheet kS - 1 makes the annex's first pNuevaHoja open sheet kS. The hoja value is
    // iHoja after the annex, that is its last sheet.
    return Escribe([&](Reporte& r) {
      r.SetHoja(kS - 1);
      ReporteAnexosCasEF(r, static_cast<std::int16_t>(casilla));
      if (hoja) *hoja = r.iHoja();
    });
  }
  // This overload hides the base Detalle that fills tables, which is why the using-declaration
  // below brings it back.
  Lineas Detalle(int casilla, int* hoja = nullptr) {
    return Escribe([&](Reporte& r) {
      r.SetHoja(kS - 1);
      ReporteAnexosDetalle(r, static_cast<std::int16_t>(casilla));
      if (hoja) *hoja = r.iHoja();
    });
  }
  using ReporteTest::Detalle;
};

TEST_F(AnexosDetalleTest, FiftyCounterpartsFillASheetAndTheFiftyFirstOpensTheNext) {
  // The three rows of box 304 must not appear in box 301's annex.
  Detalle("F917CASEF", 51, {{"CASILLA", "301"}, {"TIPO_DOC", 6}, {"TIPO_DES", "2"}});
  Detalle("F917CASEF", 3, {{"CASILLA", "304"}, {"TIPO_DOC", 6}, {"TIPO_DES", "2"}});
  int hoja = 0;
  const Lineas l = CasEF(301, &hoja);
  // With 50 rows a sheet, the 51st row needs a second sheet.
  EXPECT_EQ(hoja, kS + 1);
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "pNuevaHoja");
  // The heading puts two blanks between "Casilla" and the number.
  EXPECT_EQ(l[1], Pos(250, 80, "Anexo Casilla  301", false, 8, kS));
  EXPECT_EQ(std::ranges::count(l, "pNuevaHoja"), 2);
  const auto segunda = std::ranges::find(l.begin() + 1, l.end(), "pNuevaHoja");
  ASSERT_NE(segunda, l.end());
  EXPECT_EQ(*(segunda + 1), Pos(250, 80, "Anexo Casilla  301", false, 8, kS + 1));
  // The heading's band and heads on each sheet; the rows 270 apart from 890.
  for (int h : {kS, kS + 1}) {
    EXPECT_TRUE(Tiene(l, Cuadro(200, 300, 11200, 840, h))) << h;
    EXPECT_TRUE(Tiene(l, Pos(9100, 350, "Saldo al 31/12/2005", false, 8, h))) << h;
  }
  // Row k sits at y 890 + 270(k − 1), so the 50th row is at 14120 and the 51st would be at 14390.
  // That slot stays empty on sheet kS because the 51st row opens sheet kS + 1, where only y 890
  // holds a row.
  for (int k = 1; k <= 50; ++k) EXPECT_EQ(TextosEn(l, 2500, 890 + 270 * (k - 1), kS).size(), 1u) << k;
  EXPECT_TRUE(TextosEn(l, 2500, 14390, kS).empty());
  EXPECT_EQ(TextosEn(l, 2500, 890, kS + 1).size(), 1u);
  EXPECT_TRUE(TextosEn(l, 2500, 1160, kS + 1).empty());
  // Five heading texts on each of the two sheets plus four fields for each of the 51 rows, 214 in
  // all.
  EXPECT_EQ(Cuenta(l, "pPos"), 2 * 5 + 51 * 4u) << "only box 301's rows";
}

struct Contraparte {
  const char* caso;
  Filas fila;
  std::string tipo, numero, nombre, saldo;
};

TEST_F(AnexosDetalleTest, ACounterpartLinePrintsItsFourFields) {
  const Filas base = {{"CASILLA", "301"}, {"TIPO_DOC", 6}, {"NRO_DOC", "20100000009"}, {"TIPO_DES", "2"},
                      {"DES_RAZON", "CLIENTE UNO SAC"}, {"SALDO", "15000"}};
  // A case names only the fields it changes; con lays them over a copy of base.
  const auto con = [&](Filas cambios) {
    Filas f = base;
    for (auto& [c, v] : cambios) f[c] = v;
    return f;
  };
  const std::string nombreLargo = "APELLIDOPATERNOLARGO APELLIDOMATERNO NOMBRES";
  // TIPO_DOC 6 prints "RUC", 99 "CONSOLIDADO" and 0 "OTROS", each padded to 12. A zero or Null
  // balance prints 15 blanks, and a negative one keeps its minus sign and the thousands comma.
  // TIPO_DES 1 joins both surnames and the names with a blank between each and cuts the result to
  // 30; a Null part leaves an empty piece, hence the two blanks in "PEREZ  ANA".
  const Contraparte casos[] = {
      {"a business", base, "RUC" + std::string(9, ' '), "20100000009    ", Izquierda("CLIENTE UNO SAC", 30),
       Derecha("15,000", 15)},
      {"zero prints blank", con({{"SALDO", "0"}}), Izquierda("RUC", 12), Izquierda("20100000009", 15),
       Izquierda("CLIENTE UNO SAC", 30), std::string(15, ' ')},
      {"a negative balance", con({{"SALDO", "-2500"}}), Izquierda("RUC", 12), Izquierda("20100000009", 15),
       Izquierda("CLIENTE UNO SAC", 30), Derecha("-2,500", 15)},
      {"consolidated", con({{"TIPO_DOC", 99}}), "CONSOLIDADO ", Izquierda("20100000009", 15),
       Izquierda("CLIENTE UNO SAC", 30), Derecha("15,000", 15)},
      {"others", con({{"TIPO_DOC", 0}}), Izquierda("OTROS", 12), Izquierda("20100000009", 15),
       Izquierda("CLIENTE UNO SAC", 30), Derecha("15,000", 15)},
      {"a person, cut to 30", con({{"TIPO_DES", "1"}, {"DES_APELLIDO_P", "APELLIDOPATERNOLARGO"},
                                   {"DES_APELLIDO_M", "APELLIDOMATERNO"}, {"DES_NOMBRES", "NOMBRES"}}),
       Izquierda("RUC", 12), Izquierda("20100000009", 15), nombreLargo.substr(0, 30), Derecha("15,000", 15)},
      {"a Null balance prints blank", con({{"SALDO", db::Value()}}), Izquierda("RUC", 12),
       Izquierda("20100000009", 15), Izquierda("CLIENTE UNO SAC", 30), std::string(15, ' ')},
      {"a Null name prints blank", con({{"DES_RAZON", db::Value()}}), Izquierda("RUC", 12),
       Izquierda("20100000009", 15), std::string(30, ' '), Derecha("15,000", 15)},
      {"a Null name part prints blank", con({{"TIPO_DES", "1"}, {"DES_APELLIDO_P", "PEREZ"},
                                              {"DES_APELLIDO_M", db::Value()}, {"DES_NOMBRES", "ANA"}}),
       Izquierda("RUC", 12), Izquierda("20100000009", 15), Izquierda("PEREZ  ANA", 30), Derecha("15,000", 15)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The table is emptied so that only this case's one row prints at y 890.
    ctx.dbDatos.Execute("DELETE FROM F917CASEF");
    Detalle("F917CASEF", 1, c.fila);
    const Lineas l = CasEF(301);
    // The four fields go in columns at x 250, 2500, 4800 and 9400.
    EXPECT_EQ(TextosEn(l, 250, 890, kS), Lineas{c.tipo});
    EXPECT_EQ(TextosEn(l, 2500, 890, kS), Lineas{c.numero});
    EXPECT_EQ(TextosEn(l, 4800, 890, kS), Lineas{c.nombre});
    EXPECT_EQ(TextosEn(l, 9400, 890, kS), Lineas{c.saldo});
  }
}

struct Item {
  const char* caso;
  int casilla;
  const char* tabla;
  Filas fila;
  std::vector<std::pair<int, std::string>> campos;  // x and text on the first line
};

TEST_F(AnexosDetalleTest, EachBoxPrintsItsItemsFields) {
  // TIP_NORMA 4 prints "Decreto Legislativo " and a type with no code row prints 20 blanks. Box
  // 123 prints the country for its code, or 30 blanks for an unknown one; box 150 prints the RUC
  // padded to 12 and the name padded to 40.
  const Item casos[] = {
      {"a credit of 136", 136, "F917CREDITOS",
       {{"CASILLA", "136"}, {"TIP_NORMA", 4}, {"NUM_NORMA", "299"}, {"ANHO_NORMA", "1984"}, {"ART_NORMA", "19"},
        {"MTO_CREDITO", "25000"}},
       {{250, "Decreto Legislativo "}, {2500, Izquierda("299", 15)}, {4800, Izquierda("1984", 15)},
        {6200, Izquierda("19", 15)}, {9400, std::string(9, ' ') + "25,000"}}},
      {"a norm type without a code row", 125, "F917CREDITOS",
       {{"CASILLA", "125"}, {"TIP_NORMA", 200}, {"NUM_NORMA", "1"}, {"ANHO_NORMA", "2000"}, {"ART_NORMA", "2"},
        {"MTO_CREDITO", "0"}},
       {{250, std::string(20, ' ')}, {2500, Izquierda("1", 15)}, {9400, std::string(15, ' ')}}},
      {"a Null credit prints blank", 136, "F917CREDITOS",
       {{"CASILLA", "136"}, {"TIP_NORMA", 1}, {"MTO_CREDITO", db::Value()}},
       {{250, Izquierda("Ley", 20)}, {9400, std::string(15, ' ')}}},
      {"foreign tax names the country", 123, "F917RTAFTEEXT",
       {{"CASILLA", 123}, {"COD_PAIS", "9589"}, {"MTO_IMPUESTO", "-1200"}},
       {{250, Izquierda("PERU", 30)}, {9400, Derecha("-1,200", 15)}}},
      {"an unknown country", 123, "F917RTAFTEEXT",
       {{"CASILLA", 123}, {"COD_PAIS", "1234"}, {"MTO_IMPUESTO", "1200"}},
       {{250, std::string(30, ' ')}, {9400, Derecha("1,200", 15)}}},
      {"an Amazon investment", 150, "F917DETVAR",
       {{"CASILLA", "150"}, {"NRO_RUC", "20600000001"}, {"DES_RAZON", "SELVA SAC"}, {"MONTO", "1234567"}},
       {{250, Izquierda("20600000001", 12)}, {2500, Izquierda("SELVA SAC", 40)}, {9400, Derecha("1,234,567", 15)}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ctx.dbDatos.Execute(std::string("DELETE FROM ") + c.tabla);
    Detalle(c.tabla, 1, c.fila);
    int hoja = 0;
    const Lineas l = Detalle(c.casilla, &hoja);
    // A single row leaves the annex on its first sheet.
    EXPECT_EQ(hoja, kS);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[1], Pos(250, 80, "Anexo Casilla  " + std::to_string(c.casilla), false, 8, kS));
    for (const auto& [x, texto] : c.campos) EXPECT_EQ(TextosEn(l, x, 890, kS), Lineas{texto}) << x;
  }
}

TEST_F(AnexosDetalleTest, BoxesOneThirtySixAndOneTwentyFiveShareTheTableButNotTheRows) {
  // Both boxes read F917CREDITOS and each keeps only the rows of its own CASILLA.
  Detalle("F917CREDITOS", 51, {{"CASILLA", "136"}, {"TIP_NORMA", 4}});
  Detalle("F917CREDITOS", 2, {{"CASILLA", "125"}, {"TIP_NORMA", 1}});
  int hoja = 0;
  const Lineas l136 = Detalle(136, &hoja);
  EXPECT_EQ(hoja, kS + 1);
  EXPECT_EQ(std::ranges::count(l136, "pNuevaHoja"), 2);
  // The column heads are printed again on the second sheet.
  EXPECT_TRUE(Tiene(l136, Pos(250, 350, "Tipo de norma", false, 8, kS + 1)));
  const Lineas l125 = Detalle(125, &hoja);
  EXPECT_EQ(hoja, kS);
  EXPECT_EQ(TextosEn(l125, 250, 890, kS), Lineas{Izquierda("Ley", 20)});
  EXPECT_EQ(TextosEn(l125, 250, 1160, kS), Lineas{Izquierda("Ley", 20)});
  // Box 125 has exactly its two rows, at 890 and 1160, and nothing after them.
  EXPECT_TRUE(TextosEn(l125, 250, 1430, kS).empty());
}

TEST_F(AnexosDetalleTest, ASentCopyPrintsOnlyItsOwnCorrelativesRows) {
  Detalle("F917CASEF", 1, {{"CASILLA", "301"}, {"TIPO_DOC", 6}, {"NRO_DOC", "REGISTRADA"}});
  Detalle("HF917CASEF", 1, {{"CASILLA", "301"}, {"TIPO_DOC", 6}, {"NRO_DOC", "PROPIA"}}, "001");
  Detalle("HF917CASEF", 1, {{"CASILLA", "301"}, {"TIPO_DOC", 6}, {"NRO_DOC", "OTRA"}}, "002");
  Detalle("HF917CREDITOS", 1, {{"CASILLA", "136"}, {"NUM_NORMA", "PROPIA"}}, "001");
  Detalle("HF917CREDITOS", 1, {{"CASILLA", "136"}, {"NUM_NORMA", "OTRA"}}, "002");
  // With a sent copy selected under correlative "001", rows come from the H tables for that
  // correlative only, and the rows of the registered table are left out.
  Selecciona(kRucPrueba, true, "001");
  EXPECT_EQ(TextosEn(CasEF(301), 2500, 890, kS), Lineas{Izquierda("PROPIA", 15)});
  const Lineas creditos = Detalle(136);
  EXPECT_EQ(TextosEn(creditos, 2500, 890, kS), Lineas{Izquierda("PROPIA", 15)});
  EXPECT_TRUE(TextosEn(creditos, 2500, 1160, kS).empty());
}

TEST_F(AnexosDetalleTest, AStoredMarkUpTextPrintsAsText) {
  // The bar of the stored text prints as a blank, so it comes out as one text and opens no extra
  // sheet.
  Detalle("F917CASEF", 1, {{"CASILLA", "301"}, {"TIPO_DOC", 6}, {"TIPO_DES", "2"}, {"DES_RAZON", "pNuevaHoja|X"}});
  const Lineas l = CasEF(301);
  EXPECT_EQ(std::ranges::count(l, "pNuevaHoja"), 1);
  EXPECT_EQ(TextosEn(l, 4800, 890, kS), Lineas{Izquierda("pNuevaHoja X", 30)});
}

}  // namespace
}  // namespace zev::printing::testing
