// Page 5, the non-domiciled expenses and the detail lists that follow it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "printing/Hoja5.h"
#include "printing/ReporteTesting.h"
#include "runtime/Format.h"

namespace zev::printing::testing {
namespace {

using Filas = std::map<std::string, db::Value>;

// Fixture for page 5. Each test starts from a declaration registered with an empty box map, then
// adds only the boxes and detail rows it checks.
class Hoja5Test : public ReporteTest {
 protected:
  void SetUp() override {
    ReporteTest::SetUp();
    Registrada({});
  }
  // The lines pHoja5 writes after the detail topics are counted; `hoja` gets iHoja.
  Lineas Hoja5(int* hoja = nullptr) {
    return Escribe([&](Reporte& r) {
      // CuentaTemas runs on the same report just before pHoja5, so the topic flags are read at
      // this moment. The emptied-table test depends on this: it deletes rows between the two
      // calls.
      pHoja5(r, CuentaTemas(r).existe);
      // iHoja is read after pHoja5 returns, so it is the sheet the report stands on once page 5
      // and every list are written. It is 5 with no detail rows and 6 with one partner.
      if (hoja) *hoja = r.iHoja();
    });
  }
  // The lines of page 5 alone: up to the non-domiciled list's page break.
  Lineas Pagina5() {
    Lineas lineas = Hoja5();
    const auto fin = std::find(lineas.begin() + 1, lineas.end(), "pNuevaHoja");
    return {lineas.begin(), fin};
  }
};

// The texts of `lineas` that stand on sheet `hoja` at (x, y).
// Where the text `texto` stands: its sheet and y; none when it is not written.
std::optional<std::pair<int, int>> Donde(const Lineas& lineas, const std::string& texto) {
  // Lines are scanned in order and the first match returns, so when a text is written twice the
  // earlier position wins.
  for (const auto& l : lineas) {
    const auto c = Campos(l);
    // In a pPos line, field 3 is the text, field 2 the y and field 6 the sheet. For example,
    // Pos(700, 620, "Beneficiario", false, 8, 5) yields (5, 620).
    if (c[0] == "pPos" && c[3] == texto) return std::make_pair(std::stoi(c[6]), std::stoi(c[2]));
  }
  return std::nullopt;
}

// ---- page 5 -------------------------------------------------------------------------------------

TEST_F(Hoja5Test, APageWithoutBoxesHasEveryRowAndAnswersNo) {
  const Lineas p = Pagina5();
  ASSERT_GE(p.size(), 3u);
  EXPECT_EQ(p[0], "pNuevaHoja");
  // The title row sits at y 350 and each later row is 270 lower. Row k therefore has its text at
  // 350 + 270 * k and its frame from 300 + 270 * k to 570 + 270 * k.
  EXPECT_EQ(p[1], Pos(300, 350, "MINERIA E HIDROCARBUROS", true, 8, 4));
  EXPECT_EQ(p[2], Cuadro(150, 300, 11000, 570, 4));
  // 41 rows with a caption and its row frame; the last row has none.
  std::size_t leyendas = 0;
  for (const auto& l : p)
    if (l.starts_with("pPos|300|")) ++leyendas;
  EXPECT_EQ(leyendas, 41u);
  // k = 40 gives the frame 11100 to 11370, and the last row's cells start at 11370, right under
  // it.
  for (int k = 0; k < 41; ++k) EXPECT_TRUE(Tiene(p, Cuadro(150, 300 + 270 * k, 11000, 570 + 270 * k, 4))) << k;
  // The box on row 2 (y 890) is one of the eight that print NO when nothing is stored.
  EXPECT_EQ(std::ranges::count(p, Pos(9000, 350 + 270 * 2, Derecha("NO", 16), false, 8, 4)), 1);
  std::size_t no = 0;
  for (const auto& l : p)
    if (Campos(l)[0] == "pPos" && Campos(l)[3] == Derecha("NO", 16)) ++no;
  EXPECT_EQ(no, 8u);
  // The date without a value: no text, both frames.
  EXPECT_TRUE(TextosEn(p, 9000, 3860, 4).empty());
  EXPECT_TRUE(Tiene(p, Cuadro(8500, 3810, 8900, 4080, 4)));
  EXPECT_TRUE(Tiene(p, Cuadro(8900, 3810, 11000, 4080, 4)));
  EXPECT_EQ(TextosEn(p, 9000, 3590, 4), Lineas{std::string(16, ' ')}) << "a blank box value is written blank";
  // Row 24 is read at x 8950 rather than 9000; box 815 in the next test prints there too.
  EXPECT_EQ(TextosEn(p, 8950, 350 + 270 * 24, 4), Lineas{std::string(16, ' ')});
  // The last row: number and value cells only.
  const Lineas ultima = {Pos(8550, 11420, "215", false, 8, 4), Cuadro(8500, 11370, 8900, 11640, 4),
                         Pos(9000, 11420, std::string(16, ' '), false, 8, 4), Cuadro(8900, 11370, 11000, 11640, 4)};
  // These four lines end the output, so nothing follows row 215 on page 5.
  EXPECT_EQ(Lineas(p.end() - 4, p.end()), ultima);
  // Only the heading of section 7 is in size 9; "Datos del Contador" is not bold.
  Lineas nueve;
  for (const auto& l : p)
    if (Campos(l)[0] == "pPos" && Campos(l)[5] == "9") nueve.push_back(l);
  // 350 + 270 * 21 = 6020, the row of the section heading.
  EXPECT_EQ(nueve, Lineas{Pos(300, 350 + 270 * 21, "7.-  INFORMACION COMPLEMENTARIA", true, 9, 4)});
  EXPECT_TRUE(Tiene(p, Pos(300, 350 + 270 * 23, "Datos del Contador", false, 8, 4)));
  EXPECT_TRUE(Tiene(p, Pos(300, 350 + 270 * 4, "Otras activiadades", false, 8, 4)));
}

TEST_F(Hoja5Test, BoxValuesPrintByTheirRule) {
  struct Caso {
    const char* casilla;
    const char* valor;
    int x, y;
    std::string impreso;
  };
  // Box 822 prints SI only for the value 1; 0 and any other value, such as S, print NO. Box 239,
  // stored as yyyymmdd, prints dd/mm/yyyy. Box 209 prints two digits, so 5 becomes 05. A | inside
  // a value comes out as a space.
  const Caso casos[] = {
      {"822", "1", 9000, 890, Derecha("SI", 16)},
      {"822", "0", 9000, 890, Derecha("NO", 16)},
      {"822", "S", 9000, 890, Derecha("NO", 16)},
      {"239", "20050315", 9000, 3860, "      15/03/2005"},
      {"209", "5", 9000, 350 + 270 * 26, Derecha("05", 16)},
      {"209", "12", 9000, 350 + 270 * 26, Derecha("12", 16)},
      {"815", "QUISPE", 8950, 350 + 270 * 24, Derecha("QUISPE", 16)},
      {"228", "3", 9000, 350 + 270 * 3, Derecha("3", 16)},
      // A stored value is never a command.
      {"229", "pNuevaHoja", 9000, 350 + 270 * 4, Derecha("pNuevaHoja", 16)},
      {"278", "A|B", 9000, 350 + 270 * 14, Derecha("A B", 16)},
  };
  for (const auto& c : casos) {
    // DET is emptied before each case so a box set by an earlier case does not carry over; Casilla
    // then stores the one box under test.
    ctx.dbDatos.Execute("DELETE FROM DET");
    Casilla(c.casilla, c.valor);
    // Pagina5 stops at the list's page break, so only page 5 (sheet 4) text at (x, y) is compared.
    EXPECT_EQ(TextosEn(Pagina5(), c.x, c.y, 4), Lineas{c.impreso}) << c.casilla << " " << c.valor;
  }
}

// ---- the non-domiciled expenses -------------------------------------------------------------------

TEST_F(Hoja5Test, WithoutNonDomiciledRowsTheListIsItsHeaderAndZeroTotals) {
  // Set to -1 so the check fails if Hoja5 never writes the sheet back.
  int hoja = -1;
  const Lineas l = Hoja5(&hoja);
  // With no detail rows, the list stays on sheet 5 and no further sheet is started.
  EXPECT_EQ(hoja, 5);
  const Lineas inicio = {"pNuevaHoja",
                         Pos(300, 350, "GASTOS REALIZADOS CON NO DOMICILIADOS DEDUCIBLES DE LA RENTA NETA IMPONIBLE",
                             true, 8, 5),
                         Cuadro(150, 300, 11000, 570, 5), Pos(700, 620, "Beneficiario", false, 8, 5)};
  EXPECT_TRUE(Busca(l, inicio));
  EXPECT_TRUE(Tiene(l, Cuadro(9300, 1110, 11000, 2190, 5)));
  const Lineas fin = {Pos(300, 2510, "TOTALES:", false, 8, 5), Pos(5300, 2510, Derecha("0", 15), false, 8, 5),
                      Pos(7300, 2510, Derecha("0", 15), false, 8, 5), Pos(9100, 2510, Derecha("0", 15), false, 8, 5)};
  // The three zero totals at y 2510 are the last lines, so no list is written after them.
  EXPECT_EQ(Lineas(l.end() - 4, l.end()), fin) << "nothing follows without detail rows";
}

TEST_F(Hoja5Test, NonDomiciledRecordsFallTwentyFourASheet) {
  struct Caso {
    int filas;
    int hojaUltimo, yUltimo, yTotales;
  };
  // Rows step 540 apart: row 1 is at 2240 on sheet 5 and row 23 at 14120, so sheet 5 holds 23
  // rows. Rows 24 to 47 fill sheet 6 from 620 to 13040, and row 48 opens sheet 7. The totals sit
  // 810 below the last row, e.g. 14120 + 810 = 14930.
  const Caso casos[] = {{23, 5, 14120, 14930}, {24, 6, 620, 1430}, {47, 6, 13040, 13850}, {48, 7, 620, 1430}};
  for (const auto& c : casos) {
    ctx.dbDatos.Execute("DELETE FROM F917NODOMIC");
    for (int i = 1; i <= c.filas; ++i) {
      // The names are zero-padded to two digits. The unpadded name searched for below still
      // matches because every case has at least 23 rows.
      std::string b = "B" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      // Every row carries NO_RETENCION 1000, so the total in column 5300 is 1000 times the row
      // count, e.g. 23000 for 23 rows.
      Detalle("F917NODOMIC", 1, {{"SEMANA", i}, {"BENEFICIARIO", b}, {"NO_RETENCION", "1000"}});
    }
    int hoja = -1;
    const Lineas l = Hoja5(&hoja);
    const std::string ultimo = "B" + std::to_string(c.filas);
    EXPECT_EQ(Donde(l, Izquierda(ultimo, 25)), std::make_pair(c.hojaUltimo, c.yUltimo)) << c.filas;
    EXPECT_EQ(Donde(l, "TOTALES:"), std::make_pair(c.hojaUltimo, c.yTotales)) << c.filas;
    EXPECT_EQ(hoja, c.hojaUltimo);
    EXPECT_TRUE(Tiene(l, Pos(5300, c.yTotales, Derecha(rt::Format(1000.0 * c.filas, "###,###,###,##0"), 15), false,
                             8, c.hojaUltimo)));
    // The header line on sheet 5 is written exactly once, however many sheets the rows take.
    EXPECT_EQ(std::ranges::count(l, Pos(700, 620, "Beneficiario", false, 8, 5)), 1) << "one header";
  }
}

TEST_F(Hoja5Test, NonDomiciledAmountsNullsAndSentCopies) {
  // One row with a null name, a zero amount, a large amount and a null amount, to see how each
  // prints.
  Detalle("F917NODOMIC", 1,
          {{"BENEFICIARIO", db::Value()}, {"NO_RETENCION", "0"}, {"RETENCION", "1234567"}, {"MTO_RETENIDO", db::Value()}});
  Lineas l = Hoja5();
  // The single row sits at y 2240, the first row, and its null name prints as 25 blanks.
  EXPECT_EQ(TextosEn(l, 250, 2240, 5), Lineas{std::string(25, ' ')});
  EXPECT_EQ(TextosEn(l, 5300, 2510, 5), Lineas{std::string(15, ' ')}) << "a zero amount prints blank";
  EXPECT_EQ(TextosEn(l, 7300, 2510, 5), Lineas{Derecha("1,234,567", 15)});
  EXPECT_EQ(TextosEn(l, 7300, 3050, 5), Lineas{Derecha("1,234,567", 15)});
  EXPECT_EQ(TextosEn(l, 9100, 3050, 5), Lineas{Derecha("0", 15)});

  // Selecting the sent copy makes the list read the H table. Only the row stored without a
  // correlative argument is listed; the one under 002 is not.
  Selecciona(kRucPrueba, true);
  Detalle("HF917NODOMIC", 1, {{"BENEFICIARIO", "PROPIO"}});
  Detalle("HF917NODOMIC", 1, {{"BENEFICIARIO", "AJENO"}}, "002");
  l = Hoja5();
  EXPECT_TRUE(Donde(l, Izquierda("PROPIO", 25)));
  EXPECT_FALSE(Donde(l, Izquierda("AJENO", 25)));
  EXPECT_FALSE(Donde(l, Derecha("1,234,567", 15))) << "the registered rows are not read";
}

// ---- the detail lists -----------------------------------------------------------------------------

TEST_F(Hoja5Test, PartnersFiftyASheetEachUnderItsHeader) {
  struct Caso {
    int filas, hojas, yUltima;
  };
  // Partner rows start at y 890 on sheet 6 and step 270, so row 50 lands at 14120 (890 + 49 *
  // 270). Row 51 starts sheet 7 again at 890.
  const Caso casos[] = {{1, 1, 890}, {50, 1, 14120}, {51, 2, 890}, {100, 2, 14120}, {101, 3, 890}};
  for (const auto& c : casos) {
    ctx.dbDatos.Execute("DELETE FROM F917SOCIOS");
    // Each row's 15-wide text is its number, so looking up c.filas finds the last row.
    Detalle("F917SOCIOS", c.filas, {{"TIPO_SOCIO", "01"}});
    int hoja = -1;
    const Lineas l = Hoja5(&hoja);
    EXPECT_EQ(hoja, 5 + c.hojas) << c.filas;
    // Every partner sheet repeats its page break, heading and header frame.
    for (int s = 6; s <= 5 + c.hojas; ++s)
      EXPECT_TRUE(Busca(l, {"pNuevaHoja", Pos(250, 80, "REGISTRO DE PRINCIPALES SOCIOS", false, 8, s),
                            Cuadro(200, 300, 11200, 840, s)}))
          << c.filas << " sheet " << s;
    const std::string ultima = Izquierda(std::to_string(c.filas), 15);
    EXPECT_EQ(Donde(l, ultima), std::make_pair(5 + c.hojas, c.yUltima)) << c.filas;
    // TIPO_SOCIO 01 prints PN Dom. at x 190 on that row.
    EXPECT_EQ(TextosEn(l, 190, c.yUltima, 5 + c.hojas), Lineas{Izquierda("PN Dom.", 12)});
  }
}

TEST_F(Hoja5Test, PartnerNamesPrintAsTextWhateverTheyHold) {
  const std::pair<const char*, const char*> casos[] = {
      {"ACME|SAC", "ACME SAC"}, {"pNuevaHoja", "pNuevaHoja"}, {"<!bold!>", "<!bold!>"}};
  for (const auto& [nombre, impreso] : casos) {
    ctx.dbDatos.Execute("DELETE FROM F917SOCIOS");
    Detalle("F917SOCIOS", 1, {{"DES_NOM_RAZON", nombre}});
    int hoja = -1;
    const Lineas l = Hoja5(&hoja);
    EXPECT_TRUE(Tiene(l, Pos(4200, 890, Izquierda(impreso, 25), false, 8, 6))) << nombre;
    EXPECT_EQ(hoja, 6) << nombre;
    // There are three page breaks: page 5, the non-domiciled list and the one partner sheet. A
    // name that reads like a command adds none.
    EXPECT_EQ(std::ranges::count(l, "pNuevaHoja"), 3) << nombre;
  }
}

TEST_F(Hoja5Test, DividendNamesJoinANaturalPersonsParts) {
  // TIPO_DES 1 joins the two surnames and the given names with single spaces, and TIPO_DES 2 takes
  // DES_RAZON. Both are cut to 23 characters, so GONZALES PEREZ JUAN CARLOS prints as GONZALES
  // PEREZ JUAN CAR. The rows land at 890 and 1160 on sheet 6.
  Detalle("F917REDUIT", 1,
          {{"TIPO_DES", "1"}, {"DES_APELLIDO_P", "GONZALES"}, {"DES_APELLIDO_M", "PEREZ"},
           {"DES_NOMBRES", "JUAN CARLOS"}, {"NRO_DOC", "A"}});
  Detalle("F917REDUIT", 1, {{"TIPO_DES", "2"}, {"DES_RAZON", "COMERCIAL ANDINA DEL NORTE SA"}, {"NRO_DOC", "B"}});
  const Lineas l = Hoja5();
  EXPECT_EQ(TextosEn(l, 3000, 890, 6), Lineas{"GONZALES PEREZ JUAN CAR"});
  EXPECT_EQ(TextosEn(l, 3000, 1160, 6), Lineas{"COMERCIAL ANDINA DEL NO"});
}

TEST_F(Hoja5Test, LossIndicatorsAndNullAmounts) {
  // An indicator of 1 prints SI, 0 prints NO and an empty value prints 8 blanks. The null amount
  // writes no cell at 7500, 1500 prints 1,500.00 in 18 columns, and the date prints dd/mm/yyyy.
  Detalle("F917PEREXTRA", 1,
          {{"IND_PERD_CUB", "1"}, {"IND_HECH_INUT", "0"}, {"IND_HECH_DELIC", ""}, {"MTO_CASO_FORT", db::Value()},
           {"MTO_DEL_COMET", "1500"}, {"FEC_PERD_EXTRA", rt::DateTime::Serial(2005, 3, 9)}});
  const Lineas l = Hoja5();
  EXPECT_EQ(TextosEn(l, 1400, 890, 6), Lineas{Izquierda("SI", 8)});
  EXPECT_EQ(TextosEn(l, 2300, 890, 6), Lineas{Izquierda("NO", 8)});
  EXPECT_EQ(TextosEn(l, 3300, 890, 6), Lineas{Izquierda("", 8)});
  EXPECT_TRUE(TextosEn(l, 7500, 890, 6).empty());
  EXPECT_EQ(TextosEn(l, 9200, 890, 6), Lineas{Derecha("1,500.00", 18)});
  EXPECT_EQ(TextosEn(l, 190, 890, 6), Lineas{Izquierda("09/03/2005", 12)});
}

// The code table is read once per report; each row still names its own codes, a code seen
// before and one the table lacks alike.
TEST_F(Hoja5Test, EveryRowNamesItsOwnCountryDocumentTypeAndCourt) {
  struct Socio {
    const char* documento;
    int tipo;
    const char* pais;
    const char* tipoImpreso;
    const char* paisImpreso;
  };
  // Document type 6 prints RUC, 1 DNI, 4 CARNET EXT. and 0 OTROS. Country 0000 prints blank, and
  // 9589 repeats three times to show that a code seen before is still named.
  const Socio socios[] = {{"11", 6, "9589", "RUC", "PERU"},
                          {"12", 1, "9249", "DNI", "ESTADOS UNIDOS"},
                          {"13", 6, "9589", "RUC", "PERU"},
                          {"14", 0, "0000", "OTROS", ""},
                          {"15", 4, "9589", "CARNET EXT.", "PERU"},
                          {"16", 1, "9249", "DNI", "ESTADOS UNIDOS"}};
  for (const auto& s : socios)
    Detalle("F917SOCIOS", 1, {{"NRO_DOC_SOCIO", s.documento}, {"TIPO_DOC_SOCIO", s.tipo}, {"COD_PAIS", s.pais}});
  // Country 1234 is absent from the table and prints blank.
  const std::pair<const char*, const char*> beneficiarios[] = {
      {"9249", "ESTADOS UNIDOS"}, {"9589", "PERU"}, {"9249", "ESTADOS UNIDOS"}, {"1234", ""}};
  int n = 0;
  for (const auto& [pais, impreso] : beneficiarios)
    Detalle("F917NODOMIC", 1, {{"SEMANA", ++n}, {"BENEFICIARIO", "B" + std::to_string(n)}, {"COD_PAIS", pais}});
  // Court code 9 has no name and prints blank.
  const std::pair<const char*, const char*> juzgados[] = {
      {"2", "Juzgado Penal"}, {"4", "Corte Suprema"}, {"2", "Juzgado Penal"}, {"9", ""}};
  n = 0;
  for (const auto& [juzgado, impreso] : juzgados)
    Detalle("F917PEREXTRA", 1,
            {{"NUM_CORR_PERD", ++n}, {"FEC_RES_JUDIC", rt::DateTime::Serial(2005, 1, 10 + n)}, {"IND_IDENT_JUZ", juzgado}});
  const Lineas l = Hoja5();

  // The text at `x` on the line of the row whose text `fila` is.
  const auto junto = [&](const std::string& fila, int x) {
    // junto locates the row's sheet and y by its identifying text, then reads the text at x on
    // that same line. A missing row yields a marker that can never match, so the failure names the
    // row.
    const auto donde = Donde(l, fila);
    return donde ? TextosEn(l, x, donde->second, donde->first) : Lineas{"(sin fila " + fila + ")"};
  };
  for (const auto& s : socios) {
    EXPECT_EQ(junto(Izquierda(s.documento, 15), 1400), Lineas{Izquierda(s.tipoImpreso, 12)}) << s.documento;
    EXPECT_EQ(junto(Izquierda(s.documento, 15), 8000), Lineas{Izquierda(s.paisImpreso, 17)}) << s.documento;
  }
  n = 0;
  for (const auto& [pais, impreso] : beneficiarios)
    EXPECT_EQ(junto(Izquierda("B" + std::to_string(++n), 25), 3400), Lineas{Izquierda(impreso, 25)}) << n;
  n = 0;
  for (const auto& [juzgado, impreso] : juzgados)
    EXPECT_EQ(junto(Izquierda(std::to_string(10 + ++n) + "/01/2005", 23), 5700), Lineas{Izquierda(impreso, 15)}) << n;
}

TEST_F(Hoja5Test, ShrinkageLegendFollowsAFullSheet) {
  // Fifty rows fill sheet 6 down to 14120. The three legend lines follow 540 below, at 14660, and
  // then 270 apart.
  Detalle("F917MERMAS", 50);
  const Lineas l = Hoja5();
  EXPECT_TRUE(Busca(l, {Pos(190, 14660, "Informe Técnico Elaborado por :", false, 8, 6),
                        Pos(190, 14930, "1    Profesional Independiente competente y colegiado", false, 8, 6),
                        Pos(190, 15200, "2    Organismo Técnico Competente", false, 8, 6)}));
}

TEST_F(Hoja5Test, FinancialOperationsSplitByKind) {
  // Kind 1 goes to the list on sheet 6, where the term prints at x 9050. Kind 2 goes to its own
  // list on sheet 7, where it prints at 10050.
  Detalle("F917OPERFIN", 1, {{"IND_TIPO_OPER", 1}, {"PLAZO_DURAC", 5}});
  Detalle("F917OPERFIN", 1, {{"IND_TIPO_OPER", 2}, {"PLAZO_DURAC", 5}});
  int hoja = -1;
  const Lineas l = Hoja5(&hoja);
  EXPECT_EQ(hoja, 7);
  EXPECT_EQ(Donde(l, "OPERACIONES FINANCIERAS QUE LE HAN ADMINISTRADO"), std::make_pair(6, 80));
  EXPECT_EQ(Donde(l, "OPERACIONES FINANCIERAS ADMINISTRADAS A TERCEROS"), std::make_pair(7, 80));
  EXPECT_EQ(TextosEn(l, 9050, 890, 6), Lineas{Derecha("5", 11)});
  EXPECT_EQ(TextosEn(l, 10050, 890, 7), Lineas{Derecha("5", 11)});
  EXPECT_TRUE(TextosEn(l, 9050, 1160, 6).empty()) << "one row each";
}

TEST_F(Hoja5Test, OnlyReorganisedCompaniesOfBox278Print) {
  // Only the row of CASILLA 278 is listed; the two rows of 150 are skipped, so the line at 1160 is
  // empty.
  Detalle("F917DETVAR", 1, {{"CASILLA", "278"}, {"NRO_RUC", "20111111111"}});
  Detalle("F917DETVAR", 2, {{"CASILLA", "150"}});
  const Lineas l = Hoja5();
  EXPECT_EQ(TextosEn(l, 190, 890, 6), Lineas{Izquierda("20111111111", 15)});
  EXPECT_TRUE(TextosEn(l, 190, 1160, 6).empty());
}

TEST_F(Hoja5Test, VehiclesEndTheReportOnTheirLastLandscapeSheet) {
  // Twenty-four vehicles: the title is at 2260 on sheet 6 and the report ends on sheet 7.
  Detalle("F917VEHIC", 24);
  int hoja = -1;
  const Lineas l = Hoja5(&hoja);
  EXPECT_EQ(hoja, 7);
  EXPECT_EQ(Donde(l, "DECLARACION DE IDENTIFICACION DE VEHICULOS"), std::make_pair(6, 2260));
}

TEST_F(Hoja5Test, AFlagOfATableThatHasSinceEmptiedPrintsTheHeaderAlone) {
  Detalle("F917REGALIAS", 1);
  int hoja = -1;
  // The topics are counted while F917REGALIAS has a row, then the table is emptied before pHoja5
  // runs. The list still gets its sheet and heading but no row.
  const Lineas l = Escribe([&](Reporte& r) {
    const Temas existe = CuentaTemas(r).existe;
    ctx.dbDatos.Execute("DELETE FROM F917REGALIAS");
    pHoja5(r, existe);
    hoja = r.iHoja();
  });
  EXPECT_EQ(hoja, 6);
  EXPECT_EQ(Donde(l, "REGALIAS A BENEFICIARIOS DOMICILIADOS"), std::make_pair(6, 80));
  EXPECT_TRUE(TextosEn(l, 190, 890, 6).empty());
}

TEST_F(Hoja5Test, ASentDeclarationListsOnlyTheRowsOfItsCorrelative) {
  // There is a registered row, a sent row under the default correlative and a sent row under 002.
  // Only the second belongs to the sent declaration selected below.
  Detalle("F917SOCIOS", 1, {{"DES_NOM_RAZON", "REGISTRADO"}});
  Detalle("HF917SOCIOS", 1, {{"DES_NOM_RAZON", "ENVIADO"}});
  Detalle("HF917SOCIOS", 1, {{"DES_NOM_RAZON", "OTRO ENVIO"}, {"NRO_DOC_SOCIO", "9"}}, "002");
  Selecciona(kRucPrueba, true);
  int hoja = -1;
  const Lineas l = Hoja5(&hoja);
  EXPECT_EQ(hoja, 6);
  EXPECT_EQ(Donde(l, Izquierda("ENVIADO", 25)), std::make_pair(6, 890));
  EXPECT_FALSE(Donde(l, Izquierda("OTRO ENVIO", 25)));
  EXPECT_FALSE(Donde(l, Izquierda("REGISTRADO", 25)));
}

}  // namespace
}  // namespace zev::printing::testing
