// The annex sheets of the hydrocarbons blocks and the mining concessions: one sheet per row,
// its captioned lines in boxes, the values in cells at the right.
#include <gtest/gtest.h>

#include <string>

#include "printing/Anexos.h"
#include "printing/ReporteTesting.h"

namespace zev::printing::testing {
namespace {

using Filas = std::map<std::string, db::Value>;

constexpr int kS = 7;  // the first sheet of the annex
const std::string kActividad = "EXPLORACION DE GAS NATURAL EN LA SELVA B";  // 40 characters

// Every amount column of a row Null, so that a case names only what it stores.
Filas SinMontos(const std::vector<std::string>& montos, Filas fijas) {
  for (const auto& m : montos)
    if (!fijas.contains(m)) fijas[m] = db::Value();
  return fijas;
}

const std::vector<std::string> kMontosHidrocarburos = {
    "MTO_VTAS_NETAS", "MTO_COST_VNTAS", "MTO_OTROS_INGR", "MTO_REI_POSITI", "MTO_REI_NEGATI", "MTO_OTROS_GAST",
    "MTO_DIS_LE_RTA", "MTO_RES_UTILID", "MTO_RES_PERDID", "MTO_PER_OT_CNT", "MTO_ADICIONES",  "MTO_DEDUCCIONE",
    "MTO_TOT_RENTA",  "MTO_TOT_PERDIDA", "MTO_PER_EJER_A", "MTO_INV_AMAZON", "MTO_RTA_NETA_IM", "TASA_IMP_RENTA",
    "MTO_IMP_RENTA"};

class AnexosHojasTest : public ReporteTest {
 protected:
  void SetUp() override {
    ReporteTest::SetUp();
    Registrada({});
  }
  // A block signed 20/05/2003, without a validity date, a loss and a Null sales figure.
  Filas Bloque(const std::string& lote) {
    // The empty-string MTO_TOT_PATRIM differs from Null: it prints 16 blanks, at y 2780.
    return SinMontos(kMontosHidrocarburos,
                     {{"NRO_LOTE", lote}, {"DES_ACTIV_REL", kActividad},
                      {"FEC_FIRMA_CONV", rt::DateTime::Serial(2003, 5, 20)}, {"FEC_VIGEN_CONV", db::Value()},
                      {"NUM_PLAZO_DURA", "30"}, {"MTO_TOT_ACTIVO", "1234567"}, {"MTO_TOT_PASIVO", "0"},
                      {"MTO_TOT_PATRIM", ""}, {"MTO_RES_PERDID", "-1500"}});
  }
  Lineas Hojas(void (*annexo)(Reporte&), int* hoja = nullptr) {
    return Escribe([&](Reporte& r) {
      // Starting at kS - 1 makes each annex begin on sheet kS.
      r.SetHoja(kS - 1);
      annexo(r);
      if (hoja) *hoja = r.iHoja();
    });
  }
};

TEST_F(AnexosHojasTest, AHydrocarbonsBlockPrintsItsTwentyNineLines) {
  Detalle("F917HIDROCAR", 1, Bloque("Z-2"));
  int hoja = 0;
  const Lineas l = Hojas(&ReporteHidrocarburos, &hoja);
  EXPECT_EQ(hoja, kS);
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "pNuevaHoja");
  EXPECT_EQ(l[1], Pos(300, 350, "Anexo de Hidrocarburos", false, 8, kS));
  // The first line: caption, line box, value, cell, in that order.
  EXPECT_EQ(Busca(l, {Pos(300, 620, "N° de Lote en Exploración y/o Explotación", false, 8, kS),
                      Cuadro(150, 570, 8500, 840, kS), Pos(6500, 620, std::string(13, ' ') + "Z-2", false, 8, kS),
                      Cuadro(6400, 570, 8500, 840, kS)}),
            2u);
  struct Valor {
    int x, y;
    std::string texto;
  };
  // Lines are 270 apart from y 620. The 40-character activity is cut to 30 at x 4700; values sit
  // right-aligned in 16 characters at x 6500, a date as dd/mm/yyyy. The loss of -1500 prints in
  // parentheses as "(1,500)", 17 characters with its padding.
  const Valor valores[] = {
      {4700, 890, kActividad.substr(0, 30)},
      {6500, 1160, std::string(6, ' ') + "20/05/2003"},
      {6500, 1430, std::string(16, ' ')},
      {6500, 1700, Derecha("30", 16)},
      {6500, 2240, std::string(7, ' ') + "1,234,567"},
      {6500, 2510, Derecha("0", 16)},
      {6500, 2780, std::string(16, ' ')},
      {6500, 5480, std::string(10, ' ') + "(1,500)"},
  };
  for (const auto& v : valores) EXPECT_EQ(TextosEn(l, v.x, v.y, kS), Lineas{v.texto}) << v.y;
  // A Null income-statement amount: the cell without a text.
  EXPECT_TRUE(TextosEn(l, 6500, 3320, kS).empty());
  EXPECT_TRUE(Tiene(l, Cuadro(6400, 3270, 8500, 3540, kS)));
  // The activity and the two headings have no cell; the last box ends at 8400.
  EXPECT_FALSE(Tiene(l, Cuadro(6400, 840, 8500, 1110, kS)));
  EXPECT_TRUE(Tiene(l, Cuadro(150, 8130, 8500, 8400, kS)));
  // Every one of the 29 lines has a line box, but the activity and the two headings have no value
  // cell, hence 26 cells.
  EXPECT_EQ(Cuenta(l, "pCuadro"), 29u + 26u);
  EXPECT_EQ(Cuenta(l, "pPos"), 1u + 29u + 8u + 1u) << "the title, the captions, eight values and the loss";
  EXPECT_TRUE(Tiene(l, Pos(300, 8180, "Impueto a la Renta", false, 8, kS)));
}

// Z-9 is stored first but prints last, so the sheets follow the key order A-1, M-5, Z-9 on sheets
// kS to kS + 2.
TEST_F(AnexosHojasTest, EachBlockHasASheetOfItsOwnInKeyOrder) {
  Detalle("F917HIDROCAR", 1, Bloque("Z-9"));
  for (const char* lote : {"A-1", "M-5"}) {
    Filas f = Bloque(lote);
    f["NRO_ANEXO"] = 1;
    Detalle("F917HIDROCAR", 1, f);
  }
  int hoja = 0;
  const Lineas l = Hojas(&ReporteHidrocarburos, &hoja);
  EXPECT_EQ(hoja, kS + 2);
  EXPECT_EQ(std::ranges::count(l, "pNuevaHoja"), 3);
  const std::string lotes[] = {"A-1", "M-5", "Z-9"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(Tiene(l, Pos(300, 350, "Anexo de Hidrocarburos", false, 8, kS + k))) << k;
    EXPECT_EQ(TextosEn(l, 6500, 620, kS + k), Lineas{Derecha(lotes[k], 16)}) << k;
  }
}

TEST_F(AnexosHojasTest, ANullWhereTheRegisterAlwaysStoresAValuePrintsTheEmptyField) {
  // These Nulls print blank fields of 30 and 16 characters, as an empty string would, unlike the
  // Null income amount at y 3320, which prints no text at all.
  Filas f = Bloque("Z-2");
  f["DES_ACTIV_REL"] = db::Value();
  f["MTO_TOT_ACTIVO"] = db::Value();
  f["NUM_PLAZO_DURA"] = db::Value();
  Detalle("F917HIDROCAR", 1, f);
  const Lineas l = Hojas(&ReporteHidrocarburos);
  EXPECT_EQ(TextosEn(l, 4700, 890, kS), Lineas{std::string(30, ' ')});
  EXPECT_EQ(TextosEn(l, 6500, 1700, kS), Lineas{std::string(16, ' ')});
  EXPECT_EQ(TextosEn(l, 6500, 2240, kS), Lineas{std::string(16, ' ')});
}

TEST_F(AnexosHojasTest, AMiningSheetHasThirtyFiveLinesAndWritesNoTextForAnAbsentValue) {
  // The Null signing date, duration and sales leave no text at y 1160, 1700 and 3320, while the
  // empty-string equity still prints 16 blanks.
  Detalle("F917MINERIA", 1,
          {{"NRO_CONCESION", "C-01"}, {"DES_ACTIV_REL", kActividad}, {"FEC_FIRMA_CONV", db::Value()},
           {"FEC_VIGEN_CONV", rt::DateTime::Serial(2004, 1, 2)}, {"NUM_PLAZO_DURA", db::Value()},
           {"MTO_TOT_ACTIVO", "1500"}, {"MTO_TOT_PASIVO", "0"}, {"MTO_TOT_PATRIM", ""},
           {"MTO_VTAS_NETAS", db::Value()}, {"MTO_SLD_FA_CON", "-1500"}});
  int hoja = 0;
  const Lineas l = Hojas(&ReporteMineria, &hoja);
  EXPECT_EQ(hoja, kS);
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "pNuevaHoja");
  EXPECT_EQ(l[1], Pos(300, 350, "Anexo de Minería", false, 8, kS));
  // An absent signing date: its caption, line box and cell, no text.
  ASSERT_TRUE(Busca(l, {Pos(300, 1160, "Fecha de firma del convenio", false, 8, kS),
                        Cuadro(150, 1110, 8500, 1380, kS), Cuadro(6400, 1110, 8500, 1380, kS)}));
  struct Valor {
    int y;
    Lineas textos;
  };
  // The last line, the balance in favour, sits at 620 + 270 × 34 = 9800, the 35th line.
  const Valor valores[] = {
      {620, {Derecha("C-01", 16)}},
      {1160, {}},
      {1430, {Derecha("02/01/2004", 16)}},
      {1700, {}},
      {2240, {Derecha("1,500", 16)}},
      {2510, {Derecha("0", 16)}},
      {2780, {std::string(16, ' ')}},
      {3320, {}},
      {9800, {Derecha("(1,500)", 17)}},
  };
  for (const auto& v : valores) EXPECT_EQ(TextosEn(l, 6500, v.y, kS), v.textos) << v.y;
  EXPECT_EQ(TextosEn(l, 4700, 890, kS), Lineas{kActividad.substr(0, 30)});
  EXPECT_TRUE(Tiene(l, Pos(300, 9800, "Saldo a favor del Contribuyente", false, 8, kS)));
  EXPECT_TRUE(Tiene(l, Cuadro(150, 9750, 8500, 10020, kS)));
  EXPECT_TRUE(Tiene(l, Cuadro(6400, 9750, 8500, 10020, kS)));
  // Three of the 35 lines have no value cell, hence 32 cells.
  EXPECT_EQ(Cuenta(l, "pCuadro"), 35u + 32u);
}

TEST_F(AnexosHojasTest, ASentCopyPrintsOnlyItsOwnCorrelativesSheets) {
  Detalle("F917MINERIA", 1, {{"NRO_CONCESION", "REGISTRADA"}});
  Detalle("HF917MINERIA", 1, {{"NRO_CONCESION", "PROPIA"}}, "001");
  Detalle("HF917MINERIA", 1, {{"NRO_CONCESION", "OTRA"}}, "002");
  Detalle("HF917HIDROCAR", 1, {{"NRO_LOTE", "PROPIO"}}, "001");
  Detalle("HF917HIDROCAR", 1, {{"NRO_LOTE", "OTRO"}}, "002");
  // Both annexes read their H tables for correlative "001" only, each giving one sheet.
  Selecciona(kRucPrueba, true, "001");
  int hoja = 0;
  const Lineas mineria = Hojas(&ReporteMineria, &hoja);
  EXPECT_EQ(hoja, kS);
  EXPECT_EQ(TextosEn(mineria, 6500, 620, kS), Lineas{Derecha("PROPIA", 16)});
  const Lineas hidro = Hojas(&ReporteHidrocarburos, &hoja);
  EXPECT_EQ(hoja, kS);
  EXPECT_EQ(TextosEn(hidro, 6500, 620, kS), Lineas{Derecha("PROPIO", 16)});
}

}  // namespace
}  // namespace zev::printing::testing
