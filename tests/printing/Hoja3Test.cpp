// Page 3: the income tax, its credits, the debt in two columns with the payment form, and the
// ITF, on the wide grid.
#include <gtest/gtest.h>

#include "printing/Hojas.h"
#include "printing/ReporteTesting.h"

namespace zev::printing::testing {
namespace {

// Sheet index 2 closes every page-3 line.
constexpr int kHoja3 = 2;
// Every box in Todas except 137 holds 1500, so each amount on the expected page is this
// 16-character field.
const std::string kMonto = std::string(11, ' ') + "1,500";

struct FilaHoja3 {
  const char* casilla;  // none: a sub-heading
  const char* etiqueta;
};

constexpr FilaHoja3 kRenta[] = {
    {"100", "Utilidad antes del impuesto"},
    {"101", "Pérdida del ejercicio"},
    {"103", "(+) Adiciones para determinar la renta imponible"},
    {"105", "(-) Deducciones para determinar la renta imponible"},
    {"106", "Renta neta del ejercicio"},
    {"107", "Pérdida del ejercicio"},
    {"108", "(-) Pérdida tributaria compensable de ejercicios anteriores"},
    {"150", "Inversión en la Amazonía"},
    {"110", "Renta Neta Imponible"},
    {"111", "Saldo de pérdidas no compensadas"},
    {"113", "Impuesto a la Renta"},
};

// Entries with a null box are sub-headings drawn by Titulo. They add no stored box, and Todas
// skips them.
constexpr FilaHoja3 kCreditos[] = {
    {nullptr, "Créditos sin devolución"},
    {"123", "(-) Crédito por impuesto a la Renta de fuente extranjera"},
    {"136", "(-) Crédito por reinversiones"},
    {"134", "(-) Inversión, Reinversión - Ley del Libro"},
    {"126", "(-) Pag. a cta. del imp. a la Renta acreditados contra el ITAN"},
    {"125", "(-) Otros créditos sin derecho a devolución"},
    {"504", "SUBTOTAL (Cas. 113 - (123+136+134+126+125))"},
    {nullptr, "Créditos con devolución"},
    {"127", "(-) Saldo a favor del ejercicio anterior"},
    {"128", "(-) Pagos a cuenta mensuales del ejercicio"},
    {"130", "Retenc. 3era Categoría (Art. 73-B de la Ley del Impto a la Rta, 54-A del Reg.)"},
    {"129", "(-) Otros créditos con derecho a devolución"},
    {"506", "SUBTOTAL ( Cas 504 - Cas (127 + 128 + 130 + 129)"},
    {"131", "Pagos del ITAN"},
};

// One debt row with two columns: the income-tax box and, where present, its ITF counterpart.
struct Deuda {
  const char* renta;
  const char* itf;  // none in the exporter's row
  const char* etiqueta;
};
// Only the exporter's row leaves the ITF column without box number and amount. Its rectangles are
// still drawn.
constexpr Deuda kDeuda[] = {
    {"505", "565", "Total Deuda Tributaria"},
    {"141", nullptr, "(-) Saldo a favor del exportador"},
    {"144", "163", "(-) Pagos realizados antes de presentar este form."},
    {"145", "164", "(+) Interés moratorio"},
    {"146", "165", "SALDO DE LA DEUDA TRIBUTARIA"},
    {"180", "181", "IMPORTE A PAGAR"},
};

constexpr FilaHoja3 kItf[] = {
    {"155", "Monto total de pagos realizados en el ejercicio gravable"},
    {"156", "Monto de pagos realiz. en el ejerc. gravable - utiliz. efect. o Medios de Pago"},
    {"157", "Pago efectuados con otros medios de pago"},
    {"158", "15% sobre el total de pagos realizados en el ejercicio gravable"},
    {"159", "Base Imponible - Alícuota del Ejercicio - Exceso del 15% Total de Pagos"},
    {"160", "ITF - Impuesto a Pagar - Base Imponible x  0.08 % x 2"},
};

// A heading row whose text stands at y.
Lineas Titulo(int y, const std::string& texto, bool seccion) {
  // A section heading gets flag True and size 9, a sub-heading False and 8. The rectangle spans
  // the full width from 50 above the text to 220 below it.
  return {Pos(300, y, texto, seccion, seccion ? 9 : 8, kHoja3), Cuadro(150, y - 50, 11000, y + 220, kHoja3)};
}

Lineas FilaDeuda(int y, const Deuda& d) {
  // Only the last debt row is emphasised, and its label moves to x 3300.
  const bool importe = std::string_view(d.etiqueta) == "IMPORTE A PAGAR";
  // The income-tax box number stands at 6050 with its amount at 6500. The ITF box stands at 8550
  // with its amount at 9000.
  Lineas l = {Pos(importe ? 3300 : 300, y, d.etiqueta, importe, 8, kHoja3), Cuadro(150, y - 50, 11000, y + 220, kHoja3),
              Pos(6050, y, d.renta, false, 8, kHoja3),     Cuadro(8500, y - 50, 8900, y + 220, kHoja3),
              Pos(6500, y, kMonto, false, 8, kHoja3),      Cuadro(8900, y - 50, 11000, y + 220, kHoja3)};
  if (d.itf) Agrega(l, {Pos(8550, y, d.itf, false, 8, kHoja3), Pos(9000, y, kMonto, false, 8, kHoja3)});
  return l;
}

// The page with every amount 1,500 and box 137 holding "1".
Lineas Pagina(bool cheque) {
  // Pages after the first begin with a "pNuevaHoja" line.
  Lineas p = {"pNuevaHoja"};
  Agrega(p, Titulo(350, "2.-  DETERMINACION DEL IMPUESTO A LA RENTA", true));
  // The title rectangle ends at 570, so the income-tax rows start there. The 11th row tops at 570
  // + 10×270 = 3270.
  for (int k = 0; k < 11; ++k)
    Agrega(p, FilaAncha(570 + 270 * k, kRenta[k].casilla, kRenta[k].etiqueta, kMonto, kHoja3));
  Agrega(p, Titulo(3860, "3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA", true));
  for (int k = 0; k < 14; ++k) {
    // Sub-headings and boxes share the slot whose top is y - 50. A Titulo puts its text at y, and
    // FilaAncha takes the top at y - 50. For k = 8, box 127, y = 6290 and the top is 6240.
    const int y = 4130 + 270 * k;
    Agrega(p, kCreditos[k].casilla ? FilaAncha(y - 50, kCreditos[k].casilla, kCreditos[k].etiqueta, kMonto, kHoja3)
                                   : Titulo(y, kCreditos[k].etiqueta, false));
  }
  // The two debt column titles are placed with padding inside the one heading text.
  const std::string deuda = "4.- DEUDA TRIBUTARIA" + std::string(40, ' ') + "Imp. Renta 3ra." + std::string(15, ' ');
  Agrega(p, Titulo(8180, deuda + "ITF", true));
  // The balance-in-favour block from 8400 to 9210. Box 137 prints at 5200 in five characters, next
  // to boxes 138, 139 and 161.
  Agrega(p, {
                "pPos|300|8450| SALDO POR|False|8|2|",
                "pCuadro|150|8400|1500|9210|2|",
                "pPos|1600|8450| A FAVOR DEL|False|8|2|",
                "pPos|3300|8450|1.- Devolución|False|8|2|",
                "pCuadro|3200|8400|4950|8940|2|",
                "pPos|5000|8550|137|False|8|2|",
                "pCuadro|3200|8400|5350|8940|2|",
                "pPos|5200|8550|    1|False|8|2|",
                "pCuadro|6400|8400|8500|8940|2|",
                "pPos|6050|8550|138|False|8|2|",
                "pCuadro|5350|8400|6000|8940|2|",
                Pos(6500, 8550, kMonto, false, 8, kHoja3),
                "pCuadro|6000|8400|11000|8940|2|",
                "pCuadro|8500|8400|8900|8940|2|",
                "pPos|300|8720|REGULARIZAR|False|8|2|",
                "pPos|1600|8720|CONTRIBUYENTE|False|8|2|",
                "pPos|3300|8720|2.- Aplic. F. P.|False|8|2|",
                "pPos|1600|8990| A FAVOR DEL FISCO|False|8|2|",
                "pCuadro|1500|8940|6000|9210|2|",
                "pCuadro|1500|8940|6400|9210|2|",
                "pPos|6050|8990|139|False|8|2|",
                "pCuadro|8500|8940|8900|9210|2|",
                Pos(6500, 8990, kMonto, false, 8, kHoja3),
                "pCuadro|8900|8940|11000|9210|2|",
                "pPos|8550|8990|161|False|8|2|",
                Pos(9000, 8990, kMonto, false, 8, kHoja3),
                "pCuadro|150|9210|6400|11100|2|",
                "pCuadro|150|9210|6000|11100|2|",
            });
  // Debt rows have text at 9260 + 270k. The sixth row's rectangle ends at 10830, where the
  // payment-form row begins.
  for (int k = 0; k < 6; ++k) Agrega(p, FilaDeuda(9260 + 270 * k, kDeuda[k]));
  Agrega(p, {
                "pPos|300|10880|Forma de Pago|False|8|2|",
                "pCuadro|150|10830|6000|11100|2|",
                "pCuadro|6000|10830|6400|11100|2|",
                "pPos|6500|10880|EFECTIVO|False|8|2|",
                "pCuadro|6400|10830|8500|11100|2|",
                "pCuadro|8500|10830|8900|11100|2|",
                "pPos|9000|10880|CHEQUE|False|8|2|",
                "pCuadro|8900|10830|11000|11100|2|",
            });
  // A cheque puts its mark at 8550 under CHEQUE and adds two rows, 11100 to 11640. These hold the
  // cheque number and the bank code right-aligned in 16, and the bank's name right-aligned in 16.
  if (cheque) {
    Agrega(p, {
                  "pPos|8550|10880| X |False|8|2|",
                  "pPos|300|11150|Número de Cheque|False|8|2|",
                  "pCuadro|150|11100|6000|11370|2|",
                  "pPos|8550|11150|012|False|8|2|",
                  "pCuadro|8500|11100|8900|11370|2|",
                  "pPos|9000|11150|          000123|False|8|2|",
                  "pCuadro|8900|11100|11000|11370|2|",
                  "pPos|300|11420|Banco|False|8|2|",
                  "pCuadro|150|11370|6000|11640|2|",
                  "pPos|6050|11420|015|False|8|2|",
                  "pCuadro|6000|11370|6400|11640|2|",
                  "pPos|6500|11420|              02|False|8|2|",
                  "pCuadro|6400|11370|8500|11640|2|",
                  "pPos|9000|11420|         CREDITO|False|8|2|",
                  "pCuadro|8500|11370|11000|11640|2|",
              });
  } else {
    // Without a cheque the mark stands at 6050, before EFECTIVO.
    Agrega(p, {"pPos|6050|10880| X |False|8|2|"});
  }
  // The two cheque rows push section 5 down by 540.
  const int y5 = cheque ? 11960 : 11420;
  Agrega(p, Titulo(y5, "5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS", true));
  // ITF rows top at y5 + 270k - 50. Paid in cash, the sixth ends at 11420 + 1620 - 50 + 270 =
  // 13260, the last rectangle checked below.
  for (int k = 1; k <= 6; ++k)
    Agrega(p, FilaAncha(y5 + 270 * k - 50, kItf[k - 1].casilla, kItf[k - 1].etiqueta, kMonto, kHoja3));
  return p;
}

class Hoja3Test : public ReporteTest {
 protected:
  Casillas Todas() {
    // Box 137 holds "1" and prints as "    1". The other three boxes in this list sit in the
    // balance-in-favour block.
    Casillas c{{"137", "1"}, {"138", "1500"}, {"139", "1500"}, {"161", "1500"}};
    for (const auto& f : kRenta) c.emplace_back(f.casilla, "1500");
    for (const auto& f : kCreditos)
      if (f.casilla) c.emplace_back(f.casilla, "1500");
    for (const auto& d : kDeuda) {
      c.emplace_back(d.renta, "1500");
      if (d.itf) c.emplace_back(d.itf, "1500");
    }
    for (const auto& f : kItf) c.emplace_back(f.casilla, "1500");
    return c;
  }
};

TEST_F(Hoja3Test, ADeclarationPaidInCash) {
  Registrada(Todas());
  const auto lineas = Escribe([](Reporte& r) { pHoja3(r); });
  EXPECT_EQ(lineas, Pagina(false));
  // Cash adds one pPos (the mark) and no rectangles. The cheque test adds eight texts and seven
  // rectangles, which gives 147 and 136.
  EXPECT_EQ(Cuenta(lineas, "pPos"), 140u);
  EXPECT_EQ(Cuenta(lineas, "pCuadro"), 129u);
  EXPECT_EQ(lineas.back(), "pCuadro|8900|12990|11000|13260|2|");
}

TEST_F(Hoja3Test, ADeclarationPaidByChequeMovesSection5TwoRowsDown) {
  // Pago holds the bank code and then the cheque number.
  Registrada(Todas(), {"02", "000123"});
  const auto lineas = Escribe([](Reporte& r) { pHoja3(r); });
  EXPECT_EQ(lineas, Pagina(true));
  EXPECT_EQ(Cuenta(lineas, "pPos"), 147u);
  EXPECT_EQ(Cuenta(lineas, "pCuadro"), 136u);
}

TEST_F(Hoja3Test, ThePaymentDecidesTheMarkTheChequeRowsAndWhereSection5Stands) {
  struct Caso {
    const char* que;
    std::optional<Pago> pago;  // none: no header row
    bool enviada;
    std::vector<std::string> tiene;
  };
  // An all-blank Pago and a missing header both count as cash. A bank code absent from the list
  // still prints its code, but the name field is 16 blanks.
  const Caso casos[] = {
      {"cash", Pago{" ", " "}, false,
       {"pPos|6050|10880| X |False|8|2|",
        "pPos|300|11420|5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS|True|9|2|"}},
      {"no header", std::nullopt, false, {"pPos|6050|10880| X |False|8|2|"}},
      {"a bank not in the list", Pago{"99", "7"}, false,
       {"pPos|8550|10880| X |False|8|2|", "pPos|6500|11420|              99|False|8|2|",
        "pPos|9000|11420|" + std::string(16, ' ') + "|False|8|2|",
        "pPos|300|11960|5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS|True|9|2|"}},
      {"a sent copy's cheque", Pago{"38", "55"}, true,
       {"pPos|8550|10880| X |False|8|2|", "pPos|9000|11420|             BIF|False|8|2|"}},
  };
  for (const auto& c : casos) {
    // Both header tables are cleared, so no case inherits the previous payment.
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ctx.dbDatos.Execute("DELETE FROM HCAB");
    if (c.pago && c.enviada) Enviada({}, 1, *c.pago);
    if (c.pago && !c.enviada) Registrada({}, *c.pago);
    // Picks the registered declaration or the sent copy, matching the header just stored.
    Selecciona(kRucPrueba, c.enviada);
    const auto lineas = Escribe([](Reporte& r) { pHoja3(r); });
    for (const auto& l : c.tiene) EXPECT_TRUE(Tiene(lineas, l)) << c.que << ": " << l;
  }
}

TEST_F(Hoja3Test, TheUseOfABalanceInFavourPrintsAsStoredInFiveCharacters) {
  struct Caso {
    const char* guardado;  // none: no row
    const char* impreso;
  };
  // A missing row prints five blanks. A value longer than five, such as "123456", prints whole.
  const Caso casos[] = {{"1", "    1"}, {"2", "    2"}, {nullptr, "     "}, {"123456", "123456"}};
  for (const auto& c : casos) {
    ctx.dbDatos.Execute("DELETE FROM DET");
    if (c.guardado) Casilla("137", c.guardado);
    const auto lineas = Escribe([](Reporte& r) { pHoja3(r); });
    EXPECT_TRUE(Tiene(lineas, Pos(5200, 8550, c.impreso, false, 8, kHoja3))) << c.impreso;
  }
}

TEST_F(Hoja3Test, ABoxWithoutARowAndASignedAmount) {
  Registrada({{"127", "-1500"}});
  const auto lineas = Escribe([](Reporte& r) { pHoja3(r); });
  // Box 127 is the ninth credits entry, at 6290. On the wide grid its amount stands at x 9000, and
  // a negative prints in parentheses.
  EXPECT_TRUE(Tiene(lineas, Pos(9000, 6290, std::string(10, ' ') + "(1,500)", false, 8, kHoja3)));
  // Box 100, the first income-tax row, has no stored value and prints 16 blanks at 620.
  EXPECT_TRUE(Tiene(lineas, Pos(9000, 620, std::string(16, ' '), false, 8, kHoja3)));
  EXPECT_EQ(Cuenta(lineas, "pPos"), 140u);
  EXPECT_EQ(Cuenta(lineas, "pCuadro"), 129u);
}

}  // namespace
}  // namespace zev::printing::testing
