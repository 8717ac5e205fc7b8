// The annex worksheets of a report printed with annexes: the additions, deductions and loss
// compensation, the fixed-asset and depreciation movements and the monthly payments sheet,
// laid out from declarations stored through the database layer.
#include <gtest/gtest.h>

#include <string>

#include "printing/HojasTrabajo.h"
#include "printing/ReporteTesting.h"
#include "printing/Trabajo.h"

namespace zev::printing::testing {
namespace {

using Columnas = std::map<std::string, db::Value>;

// n blanks, the text of an empty cell. The cast is needed because widths are given as int.
std::string Blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

constexpr int S = 6;  // the sheet the layout starts the worksheets on

// Unlike the page 5 fixture, there is no SetUp. Each test stores its own declaration with
// Registrada or Enviada before writing.
class HojasTrabajoTest : public ReporteTest {
 protected:
  // The lines of the additions, deductions and losses from sheet S; `hoja` gets iHoja.
  Lineas Anexos1(int* hoja = nullptr) {
    return Escribe([&](Reporte& r) {
      // Writing starts at sheet S, so the expected lines use S plus the sheet offset.
      r.SetHoja(S);
      ReporteAnexos1(r);
      if (hoja) *hoja = r.iHoja();
    });
  }
  // The lines of the worksheets of `casillas`, one after another, after sheet S.
  Lineas Anexos(std::initializer_list<const char*> casillas, int* hoja = nullptr) {
    return Escribe([&](Reporte& r) {
      r.SetHoja(S);
      // The worksheets share one report, so each continues from the sheet the previous one left.
      // For example, 317 then 328 end on S + 2.
      for (const char* c : casillas) ReporteAnexos(r, c);
      if (hoja) *hoja = r.iHoja();
    });
  }
  // One class row of an asset table: the key, the box, the class, the week and `columnas`;
  // the other amounts Null.
  void Clase(const std::string& tabla, const std::string& casilla, const std::string& clase,
             const Columnas& columnas, int semana = 1, const std::string& correl = "") {
    // Fixed key columns: document type 6, the test RUC, period 2005, form 0917 and cnumero 000000.
    // The box, the class and the week are bound as parameters.
    std::string nombres = "tip_doc_d, doc_id_d, periodo, formulario, casilla, claseact, semana, cnumero";
    std::string marcas = "6, ?, '2005', '0917', ?, ?, ?, '000000'";
    db::Params valores{kRucPrueba, casilla, clase, semana};
    // The correl column is named only when one is given, so an empty string leaves it out of the
    // insert.
    if (!correl.empty()) {
      nombres += ", correl";
      marcas += ", ?";
      valores.emplace_back(correl);
    }
    // The names and placeholders are appended in the same loop as the values, so the three stay
    // aligned whatever order the map yields.
    for (const auto& [nombre, valor] : columnas) {
      nombres += ", " + nombre;
      marcas += ", ?";
      valores.push_back(valor);
    }
    ctx.dbDatos.Execute("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")", valores);
  }
  // One month of the schedule, kind `tipo`.
  void Mes(const std::string& perPag, const std::string& tipo, const std::array<db::Value, 4>& montos,
           const std::string& tabla = "ACTA", const std::string& correl = kCorrel) {
    // The four amounts map in order to SALUTI, COMPEN, OTRCRE and PAGO_R; PER_PAG is yyyymm.
    // Registered months go to ACTA, sent ones to HACTA with their correlative.
    Detalle(tabla, 1,
            {{"PER_PAG", perPag}, {"TIPO_ASIST", tipo}, {"SALUTI", montos[0]}, {"COMPEN", montos[1]},
             {"OTRCRE", montos[2]}, {"PAGO_R", montos[3]}},
            correl);
  }
};

// ---- the additions, deductions and loss compensation ---------------------------------------------------

// The first line's y and the height of the 35 items, in box order, and their sheet after S.
struct FilaHojasTrabajo {
  // Fields: the box, the sheet offset from S, the y of the item's first text line, and the height
  // of its frame.
  int casilla, hoja, y, alto;
};
// Within a sheet, each item starts where the previous one ends, e.g. 520 at 890 + 810 = 1700 for
// 521. The additions total and the section II heading sit in the gap from 6560 to 7640 between 546
// and 547.
constexpr FilaHojasTrabajo kFilas[] = {
    {520, 0, 890, 810},    {521, 0, 1700, 810},   {522, 0, 2510, 540},   {523, 0, 3050, 540},
    {524, 0, 3590, 810},   {525, 0, 4400, 810},   {526, 0, 5210, 540},   {527, 0, 5750, 540},
    {528, 0, 6290, 540},   {529, 0, 6830, 540},   {530, 0, 7370, 1080},  {531, 0, 8450, 810},
    {532, 0, 9260, 810},   {533, 0, 10070, 810},  {534, 0, 10880, 540},  {535, 0, 11420, 540},
    {536, 0, 11960, 810},  {537, 0, 12770, 1080}, {538, 0, 13850, 1080}, {539, 1, 620, 1080},
    {540, 1, 1700, 1080},  {541, 1, 2780, 810},   {542, 1, 3590, 810},   {543, 1, 4400, 540},
    {544, 1, 4940, 540},   {545, 1, 5480, 540},   {546, 1, 6020, 540},   {547, 1, 7640, 810},
    {548, 1, 8450, 540},   {549, 1, 8990, 1080},  {550, 1, 10070, 1080}, {551, 1, 11150, 540},
    {552, 1, 11690, 810},  {553, 1, 12500, 540},  {554, 1, 13040, 540},
};

TEST_F(HojasTrabajoTest, AnEmptyDeclarationGetsEveryItemRowBlankAndTotalsZero) {
  Registrada({});
  int hoja = 0;
  const Lineas l = Anexos1(&hoja);
  // The three sections take sheets S to S + 2.
  EXPECT_EQ(hoja, S + 2);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0], Pos(300, 350, "I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)",
                      true, 9, S));
  // Two page breaks, none before the first line, because ReporteAnexos1 begins on the sheet it is
  // handed.
  EXPECT_EQ(std::ranges::count(l, "pNuevaHoja"), 2);
  for (const auto& f : kFilas) {
    // Frames start 50 above the text, so item 520 has text at 890 and frames from 840 to 1650.
    const int t = f.y - 50;
    EXPECT_TRUE(Tiene(l, Pos(9000, f.y, Blancos(16), false, 8, S + f.hoja))) << f.casilla;
    EXPECT_TRUE(Tiene(l, Cuadro(150, t, 11000, t + f.alto, S + f.hoja))) << f.casilla;
    EXPECT_TRUE(Tiene(l, Cuadro(8900, t, 11000, t + f.alto, S + f.hoja))) << f.casilla;
  }
  EXPECT_TRUE(Tiene(l, Pos(300, 890, "Mayor depreciación como consecuencia de revaluaciones ", false, 8, S)));
  EXPECT_TRUE(Tiene(l, Pos(300, 2780, "Base Legal:Inc f) del Artículo 37 del TUO de la Ley del Imp.a la Renta",
                           false, 8, S)));
  EXPECT_TRUE(Tiene(l, Pos(300, 6020, "Otros", false, 8, S + 1)));
  EXPECT_TRUE(Tiene(l, Pos(9400, 350, "    Monto", true, 8, S + 1)));
  EXPECT_TRUE(Tiene(l, Cuadro(8900, 300, 11000, 570, S + 1)));
  // The additions total prints 0 even when every item prints blank.
  EXPECT_TRUE(Tiene(l, Pos(9000, 6560, Derecha("0", 16), false, 8, S + 1)));
  EXPECT_TRUE(Tiene(l, Pos(300, 7100,
                           "II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta Imponible)", true,
                           9, S + 1)));
  EXPECT_TRUE(Tiene(l, Cuadro(150, 7050, 11000, 7320, S + 1)));
  EXPECT_TRUE(Tiene(l, Pos(300, 13580, "TOTAL DEDUCCIONES", false, 8, S + 1)));
  EXPECT_TRUE(Tiene(l, Pos(9000, 13580, Derecha("0", 16), false, 8, S + 1)));
  EXPECT_TRUE(Tiene(l, Pos(300, 350,
                           "II.-  ASISTENTE DE LA CASILLA 108 (Pérdida Tributaria compensable de ejercicios anteriores)",
                           true, 9, S + 2)));
  const Lineas total = {Pos(300, 1970, "Total", false, 8, S + 2), Pos(5150, 1970, Derecha("0", 16), false, 8, S + 2),
                        Pos(8100, 1970, Derecha("0", 16), false, 8, S + 2)};
  // Busca returns the index where the lines start; size - 3 means this total row is the last thing
  // written.
  EXPECT_EQ(Busca(l, total), l.size() - 3) << "the table's total row ends the sheet";
}

TEST_F(HojasTrabajoTest, ItemsPrintTheirStoredAmountsAndTheSectionsTheirTotals) {
  // The additions total on S + 1 is 1234567 + 7 + 100 = 1,234,674 (items 520, 523 and 546); the
  // zero in 521 prints 0 while the absent 522 prints blank. Item 547 is a deduction, so its total
  // is 50. The loss table takes 881/885 on the 2001 row, 884/888 on the next, with totals 320 and
  // -60.
  Registrada({{"520", "1234567"}, {"546", "100"}, {"547", "50"}, {"521", "0"}, {"523", "7"},
              {"881", "300"}, {"884", "20"}, {"885", "-100"}, {"888", "40"}});
  const Lineas l = Anexos1();
  const Lineas esperadas[] = {
      {"pPos|9000|890|       1,234,567|False|8|6|"},
      {Pos(9000, 1700, Derecha("0", 16), false, 8, S)},
      {Pos(9000, 2510, Blancos(16), false, 8, S)},
      {Pos(9000, 3050, Derecha("7", 16), false, 8, S)},
      {Pos(300, 6560, "TOTAL ADICIONES", false, 8, S + 1), Cuadro(150, 6510, 11000, 7050, S + 1),
       "pPos|9000|6560|       1,234,674|False|8|7|"},
      {Pos(9000, 13580, Blancos(14) + "50", false, 8, S + 1)},
      {Pos(300, 890, "2001", false, 8, S + 2), Pos(5150, 890, Derecha("300", 16), false, 8, S + 2),
       Pos(8100, 890, Derecha("-100", 16), false, 8, S + 2)},
      {Pos(5150, 1700, Derecha("20", 16), false, 8, S + 2), Pos(8100, 1700, Derecha("40", 16), false, 8, S + 2)},
      {Pos(5150, 1970, Derecha("320", 16), false, 8, S + 2), Pos(8100, 1970, Derecha("-60", 16), false, 8, S + 2)},
  };
  // Each group is searched with Busca, and a failure shows its first line.
  for (const auto& e : esperadas) EXPECT_TRUE(Busca(l, e)) << e.front();
}

// ---- the fixed-asset and depreciation movements -----------------------------------------------------

TEST_F(HojasTrabajoTest, AssetWorksheetsPrintTheClassRowsAndAFlooredTotal) {
  Registrada({});
  // In worksheet III, SaldoFin -500 prints as is, retirements print in parentheses (-1234 as
  // (1234), 0 as ()), and the total -500 + 200 = -300 is floored to 0.
  Clase("F917MOV_IME", "317", "1", {{"SaldoFin", "-500"}});
  Clase("F917MOV_IME", "317", "2", {{"SaldoFin", "200"}, {"RetVentas", "-1234"}, {"RetOtros", "0"}});
  // In worksheet IV, Deprec 12.5 prints 12.50, RetVentas 1234567 prints (1234567) without
  // separators, and only class 1 has SaldoFin, so the total is 700.
  Clase("F917MOVDA_IME", "328", "1", {{"Deprec", "12.5"}, {"SaldoFin", "700"}});
  Clase("F917MOVDA_IME", "328", "2", {{"Deprec", "10"}, {"RetVentas", "1234567"}});
  int hoja = 0;
  const Lineas l = Anexos({"317", "328"}, &hoja);
  EXPECT_EQ(hoja, S + 2);
  const int iii = S + 1, iv = S + 2;
  const Lineas esperadas[] = {
      {"pNuevaHoja",
       Pos(350, 620, "III.-  ASISTENTE DE LA CASILLA 317 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)", true, 8,
           iii)},
      {"pPos|8050|9260|          -500|False|8|7|"},
      {"pPos|5050|9800|        (1234)|False|8|7|", Pos(6500, 9800, Derecha("()", 14), false, 8, iii)},
      {Pos(8050, 9800, Derecha("200", 14), false, 8, iii)},
      {Pos(2050, 3860, Blancos(14), false, 8, iii)},
      {Pos(2050, 10610, Blancos(14), false, 8, iii)},
      {Pos(350, 3320, "Maquinaria,", false, 8, iii)},
      {Pos(350, 10070, "Maquinaria", false, 8, iii)},
      {Pos(4650, 14120, "TOTAL Casilla 317", true, 8, iii), "pPos|7550|14120|" + Blancos(18) + "0|True|8|7|",
       Cuadro(300, 14070, 9550, 14340, iii)},
      {"pNuevaHoja",
       Pos(350, 620, "IV.-  ASISTENTE DE LA CASILLA 328 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  EQUIPO)",
           true, 8, iv)},
      {Pos(6650, 1700, "Compras  Mej.", false, 8, iv)},
      {Pos(3550, 2510, Derecha("12.50", 14), false, 8, iv)},
      {Pos(3550, 3050, Derecha("10.00", 14), false, 8, iv)},
      {Pos(9500, 2510, Blancos(14), false, 8, iv)},
      {Pos(6500, 9800, Derecha("(1234567)", 14), false, 8, iv)},
      {Pos(350, 10070, "Maquinaria,", false, 8, iv)},
      {Pos(4650, 14120, "TOTAL Casilla 328", true, 8, iv), Pos(7550, 14120, Derecha("700", 19), true, 8, iv)},
  };
  // A failure shows the last line of the group.
  for (const auto& e : esperadas) EXPECT_TRUE(Busca(l, e)) << e.back();
  // A class without a row writes no retirement cell.
  for (int y : {9260, 10610, 11150})
    for (int x : {5050, 6500}) EXPECT_FALSE(Busca(l, {Pos(x, y, Blancos(14), false, 8, iii)})) << x << " " << y;
}

TEST_F(HojasTrabajoTest, EmptyAssetWorksheetsHaveEveryFrameAndBlankCells) {
  Registrada({});
  const Lineas l = Anexos({"317", "328"});
  const auto blancos = [&](int hoja) {
    // The projection maps every line not on the given sheet, and every non-pPos line, to an empty
    // string, so only blank cells of that sheet are counted.
    return std::ranges::count(l, Blancos(14), [&](const std::string& x) {
      const auto c = Campos(x);
      return c[0] == "pPos" && c[6] == std::to_string(hoja) ? c[3] : std::string();
    });
  };
  // Nine classes with eight blank cells each give 72.
  EXPECT_EQ(blancos(S + 1), 9 * 8) << "ten columns less two retirements";
  EXPECT_EQ(blancos(S + 2), 9 * 10) << "eleven columns less one retirement";
  // Class rows: six frames in each grid, seven in worksheet IV's first; fifteen of the two
  // headers, two of the title and one of the total.
  EXPECT_EQ(Cuenta(l, "pCuadro"), (9 * 12 + 15 + 3) + (9 * 13 + 15 + 3));
  EXPECT_TRUE(Tiene(l, Pos(7550, 14120, Derecha("0", 19), true, 8, S + 1)));
  EXPECT_TRUE(Tiene(l, Pos(7550, 14120, Derecha("0", 19), true, 8, S + 2)));
  // Class rows chain from 2190 and 8940 down to 7320 and 14070.
  for (int dy : {0, 6750}) {
    int arriba = 2190 + dy;
    // 2190 plus eight rows of 540 and one of 810 reaches 7320. The second grid, 6750 lower, ends
    // at 14070, where the total's frame begins.
    for (int alto : {540, 540, 810, 540, 540, 540, 540, 540, 540}) {
      EXPECT_TRUE(Tiene(l, Cuadro(300, arriba, 9550, arriba + alto, S + 1))) << arriba;
      arriba += alto;
    }
    EXPECT_EQ(arriba, 7320 + dy);
  }
}

TEST_F(HojasTrabajoTest, TheFirstWeekRowOfAClassCountsAndANullAmountPrintsBlank) {
  Registrada({});
  // The week 2 row is stored first with 900 and the week 1 row second with 300. Class 4 still
  // prints 300 at 4400 + 6750 = 11150, so the week decides and not the insert order.
  Clase("F917MOV_IME", "317", "4", {{"SaldoFin", "900"}}, 2);
  Clase("F917MOV_IME", "317", "4", {{"SaldoFin", "300"}}, 1);
  Clase("F917MOV_IME", "317", "5", {{"SaldoFin", db::Value()}, {"RetVentas", db::Value()}});
  Clase("F917MOVDA_IME", "328", "5", {{"Deprec", db::Value()}});
  const Lineas l = Anexos({"317", "328", "128"});
  EXPECT_TRUE(Tiene(l, Pos(8050, 4400 + 6750, Derecha("300", 14), false, 8, S + 1)));
  EXPECT_FALSE(Tiene(l, Pos(8050, 4400 + 6750, Derecha("900", 14), false, 8, S + 1)));
  EXPECT_TRUE(Tiene(l, Pos(8050, 4940 + 6750, Blancos(14), false, 8, S + 1)));
  // The total is 300 because class 5's null SaldoFin adds nothing.
  EXPECT_TRUE(Tiene(l, Pos(7550, 14120, Derecha("300", 19), true, 8, S + 1)));
  EXPECT_TRUE(Tiene(l, Pos(3550, 4940, Blancos(14), false, 8, S + 2)));
  // Worksheet 128 still gets its own page break after the two asset worksheets.
  EXPECT_EQ(std::ranges::count(l, "pNuevaHoja"), 3) << "the later worksheets are written";
}

// ---- the monthly payments, retentions and earlier balances ----------------------------------------------

TEST_F(HojasTrabajoTest, TheMonthlySheetPrintsPaymentsRetentionsAndBalances) {
  // Box 202 prints in parentheses as (1,500), and 203 prints 800.
  Registrada({{"202", "-1500"}, {"203", "800"}});
  // Month rows step 270 from 01-2005 at 1970, so 03-2005 is at 2510 and 02-2006 at 5480. Row
  // 03-2005 totals 1000 + 200 + 3000 = 4,200, and 02-2006 totals 5 + 10 = 15, giving 4,215
  // overall.
  Mes("200503", "4", {"1000", "200", " ", "3000"});
  Mes("200602", "4", {"5", db::Value(), "", "10"});
  // Kind 8 months form a second table from 01-2005 at 7910; 700 + (-50) = 650 is its total at
  // 11150.
  Mes("200501", "8", {"700", " ", " ", " "});
  Mes("200512", "8", {"-50", " ", " ", " "});
  int hoja = 0;
  const Lineas l = Anexos({"128"}, &hoja);
  EXPECT_EQ(hoja, S + 1);
  const int h = S + 1;
  const Lineas esperadas[] = {
      {"pNuevaHoja",
       Pos(350, 890, "VIII.-  ASISTENTE DE LA CASILLA 128 (Pagos a cuenta mensuales del Ejercicio)", true, 8, h)},
      {Pos(400, 2510, "03-2005", false, 8, h), Pos(1300, 2510, Derecha("1,000", 14), false, 8, h),
       Pos(2950, 2510, Derecha("200", 14), false, 8, h), Pos(4600, 2510, Blancos(14), false, 8, h),
       Pos(6250, 2510, Derecha("3,000", 14), false, 8, h), Pos(7900, 2510, Derecha("4,200", 14), false, 8, h)},
      {Pos(400, 1970, "01-2005", false, 8, h), Pos(1300, 1970, Blancos(14), false, 8, h)},
      {Pos(7900, 1970, Derecha("0", 14), false, 8, h), Cuadro(300, 1920, 1250, 2190, h)},
      {Pos(400, 5480, "02-2006", false, 8, h), Pos(1300, 5480, Derecha("5", 14), false, 8, h),
       Pos(2950, 5480, Blancos(14), false, 8, h)},
      {Pos(7900, 5480, Derecha("15", 14), false, 8, h)},
      {Pos(400, 6020, "04-2006", false, 8, h)},
      {Pos(4650, 6290, Derecha("TOTAL IMPORTE", 14), true, 8, h), Pos(7350, 6290, Derecha("4,215", 19), true, 8, h),
       Cuadro(300, 6240, 9400, 6510, h)},
      {Pos(400, 7910, "01-2005", false, 8, h), Pos(1300, 7910, Derecha("700", 14), false, 8, h)},
      {Pos(400, 10880, "12-2005", false, 8, h), Pos(1300, 10880, Derecha("-50", 14), false, 8, h)},
      {Pos(400, 11150, "TOTAL   ", true, 8, h), Pos(770, 11150, Derecha("650", 19), true, 8, h)},
      {Pos(300, 11960, "Saldo a favor del ejercicio 2004", false, 8, h), Cuadro(150, 11910, 11000, 12180, h),
       Pos(8550, 11960, "202", false, 8, h), Cuadro(8500, 11910, 8900, 12180, h),
       Pos(9000, 11960, Derecha("(1,500)", 17), false, 8, h), Cuadro(8900, 11910, 11000, 12180, h)},
      {Pos(9000, 12230, Derecha("800", 16), false, 8, h)},
      {Pos(300, 12770, "", false, 8, h), Cuadro(150, 12720, 11000, 12990, h), Pos(8550, 12770, "127", false, 8, h),
       Cuadro(8500, 12720, 8900, 12990, h), Pos(9000, 12770, Blancos(16), false, 8, h),
       Cuadro(8900, 12720, 11000, 12990, h)},
  };
  for (const auto& e : esperadas) EXPECT_TRUE(Busca(l, e)) << e.back();
  // The empty box 127 row is the last line written.
  EXPECT_EQ(l.back(), Cuadro(8900, 12720, 11000, 12990, h));
}

TEST_F(HojasTrabajoTest, NegativePaymentsTotalPrintsZero) {
  Registrada({});
  // Row 04-2005 at 2780 shows -900 + 100 = -800, yet both totals print 0.
  Mes("200504", "4", {"-900", " ", " ", "100"});
  const Lineas l = Anexos({"128"});
  EXPECT_TRUE(Tiene(l, Pos(7900, 2780, Derecha("-800", 14), false, 8, S + 1)));
  EXPECT_TRUE(Tiene(l, Pos(7350, 6290, Derecha("0", 19), true, 8, S + 1)));
  EXPECT_TRUE(Tiene(l, Pos(770, 11150, Derecha("0", 19), true, 8, S + 1)));
}

// ---- a sent copy --------------------------------------------------------------------------------------

TEST_F(HojasTrabajoTest, ASentCopyPrintsOnlyItsCorrelativesRows) {
  Registrada({{"520", "111"}, {"202", "222"}});
  Clase("F917MOV_IME", "317", "1", {{"SaldoFin", "333"}});
  Mes("200501", "4", {"444", " ", " ", " "});
  Enviada({{"520", "999"}}, "0001");
  // The values 111 to 666, 888, 444 and 456 belong to the registered declaration or to correlative
  // 002, and none may appear.
  Enviada({{"520", "555"}, {"202", "666"}}, "0002", {}, "002");
  Clase("HF917MOV_IME", "317", "1", {{"SaldoFin", "777"}}, 1, kCorrel);
  Clase("HF917MOV_IME", "317", "1", {{"SaldoFin", "888"}}, 1, "002");
  Mes("200501", "4", {"123", " ", " ", " "}, "HACTA", kCorrel);
  Mes("200501", "4", {"456", " ", " ", " "}, "HACTA", "002");
  Selecciona(kRucPrueba, true);
  const Lineas l = Escribe([](Reporte& r) {
    r.SetHoja(S);
    ReporteAnexos1(r);
    ReporteAnexos(r, "317");
    ReporteAnexos(r, "328");
    ReporteAnexos(r, "128");
  });
  // Worksheet 317 lands on S + 3 and 128 on S + 5, after the three sheets of the first annex and
  // 328's sheet.
  EXPECT_TRUE(Tiene(l, Pos(9000, 890, Derecha("999", 16), false, 8, S)));
  EXPECT_TRUE(Tiene(l, Pos(8050, 9260, Derecha("777", 14), false, 8, S + 3)));
  EXPECT_TRUE(Tiene(l, Pos(1300, 1970, Derecha("123", 14), false, 8, S + 5)));
  // Box 202 is blank because the selected sent copy stores no 202.
  EXPECT_TRUE(Tiene(l, Pos(9000, 11960, Blancos(16), false, 8, S + 5)));
  for (const char* ajeno : {"111", "555", "222", "666", "333", "888", "444", "456"})
    for (const auto& x : l) {
      const auto c = Campos(x);
      // The text is trimmed so that padded amounts compare as bare numbers.
      EXPECT_FALSE(c[0] == "pPos" && rt::Trim(c[3]) == ajeno) << x;
    }
}

// ---- the whole report -----------------------------------------------------------------------------------

TEST_F(HojasTrabajoTest, AReportWithAnnexesRunsItsSheetsToTheCountedTotal) {
  Registrada({{"100", "15000"}});
  // ImprimeReporte writes the file named here inside the test folder; it is read back below.
  ctx.sRutaRPT = carpeta_.string();
  ctx.sNombreArchivo = "00000009.PRN";
  ctx.impresion.bConAnexos = true;
  ImprimeReporte(ctx, "");
  const Lineas l = rt::ReadLines((carpeta_ / "00000009.PRN").string());
  int ultima = -1;
  for (const auto& x : l) {
    const auto c = Campos(x);
    // A pCuadro line has four coordinates, so its sheet is field 5; in a pPos line it is field 6.
    if (c[0] == "pPos") ultima = std::max(ultima, std::stoi(c[6]));
    if (c[0] == "pCuadro") ultima = std::max(ultima, std::stoi(c[5]));
  }
  // The highest sheet written is 11, while the count near the end of the file and in iTotalHojas
  // is 12.
  EXPECT_EQ(ultima, 11);
  EXPECT_EQ(l.at(l.size() - 2), "<!nHojas!>12<!/nHojas!>");
  EXPECT_EQ(ctx.impresion.iTotalHojas, 12);
  EXPECT_TRUE(desktop.Messages().empty());
  const auto orientacion = std::ranges::find(l, "<!Orientacion!>V<!/Orientacion!>");
  ASSERT_NE(orientacion, l.end());
  // The line right after the orientation marker is the first annex heading on sheet 6.
  EXPECT_EQ(*(orientacion + 1), Pos(300, 350,
                                    "I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)",
                                    true, 9, 6));
}

}  // namespace
}  // namespace zev::printing::testing
