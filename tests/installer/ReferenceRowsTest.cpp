// The reference rows after a run on a fresh family: PARAM groups, report titles, chart of
// accounts and the family's sending-table rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "support/InstallerTesting.h"
#include "installer/ReferenceData.h"
#include "runtime/Text.h"

namespace zev::installer {
namespace {

using testing::InstalledFamily;

// Every test reads the one shared installed family, and SetUp stops each test at once when that
// family reports a failure, so no query runs against a half-built database.
class ReferenceRowsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InstalledFamily::Get().Failure(), ""); }
  db::Database& Db() { return InstalledFamily::Get().Db(); }
  // Looks up the PARAM row for one group and argument. A missing or repeated row records a
  // nonfatal failure naming the pair. With no row it returns an empty row instead of throwing;
  // with several it returns the first.
  db::Row Param(std::string_view numero, std::string_view argumento) {
    const auto rows = Db().Query("SELECT * FROM PARAM WHERE Numero=? AND Argumento=?", {numero, argumento});
    EXPECT_EQ(rows.size(), 1u) << numero << " " << argumento;
    return rows.Empty() ? db::Row(nullptr, {}) : rows.First();
  }
  // Does not check the row count. A missing row comes back as the "(sin fila)" marker, so it shows
  // up as a mismatch against the expected record.
  std::string Funcion(std::string_view numero, std::string_view argumento) {
    const auto rows = Db().Query("SELECT Funcion FROM PARAM WHERE Numero=? AND Argumento=?", {numero, argumento});
    return rows.Empty() ? "(sin fila)" : rows.First()[0].Text();
  }
  // Returns the first column of each result row as text, in the order the query yields them.
  std::vector<std::string> Column(std::string_view sql) {
    std::vector<std::string> out;
    for (const auto& row : Db().Query(sql)) out.push_back(row[0].Text());
    return out;
  }
};

// Spells out the runs of padding inside the fixed-position records below.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST_F(ReferenceRowsTest, EveryGroupWithItsRowsAndRecordLength) {
  struct Case {
    const char* numero;
    int rows;
    int length;  // of every record; 0 when they differ
    const char* correl;  // of the group's first row
  };
  // Each group is checked for its row count and for the Correl_param of its first row by rowid.
  // Where the length is nonzero, every record in the group must have exactly that length.
  const Case cases[] = {
      {"996", 40, 25, ""}, {"992", 1, 1, ""},    {"880", 40, 19, "000"}, {"856", 1, 22, "000"},
      {"404", 2, 11, "011"}, {"840", 23, 83, ""}, {"918", 8, 106, ""},   {"919", 8, 71, ""},
      {"926", 7, 71, ""},  {"927", 2, 41, ""},    {"831", 4, 0, ""},     {"832", 6, 0, ""},
      {"833", 6, 0, ""},   {"834", 8, 0, ""},     {"835", 5, 0, ""},     {"836", 4, 0, ""},
      {"838", 2, 0, ""},   {"839", 2, 0, ""},     {"841", 5, 0, ""},     {"044", 17, 130, "001"},
  };
  int total = 1;  // the district of group 001, a group that comes with the family
  for (const auto& c : cases) {
    const auto rows = Db().Query("SELECT Funcion, Correl_param FROM PARAM WHERE Numero=? ORDER BY rowid", {c.numero});
    EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << c.numero;
    // Sums the rows actually found rather than the expected counts, so a wrong group count also
    // throws off the grand total.
    total += static_cast<int>(rows.size());
    if (rows.Empty()) continue;
    EXPECT_EQ(rows.First()[1].Text(), c.correl) << c.numero;
    if (c.length == 0) continue;
    for (const auto& row : rows) EXPECT_EQ(rt::Len(row[0].Text()), static_cast<std::size_t>(c.length)) << c.numero;
  }
  // The expected counts add up to 191 (40+1+40+1+2+23+8+8+7+2+4+6+6+8+5+4+2+2+5+17). With the one
  // row of group 001 that makes 192.
  EXPECT_EQ(total, 192);
  // ParamRows() must give the same 192 entries that were read back from the database.
  EXPECT_EQ(ParamRows().size(), 192u);
}

TEST_F(ReferenceRowsTest, FixedPositionRecordsExactly) {
  struct Case {
    const char* numero;
    const char* argumento;
    std::string funcion;
  };
  // The record is built piece by piece so each field and its padding can be seen. "11" falls at
  // positions 46-47, "01" at 56-57, the 39 flag digits at 59-97, and the final "1" at 130. That
  // matches group 044's record length of 130.
  const std::string ruc = "REG. UNICO DE CONTRIBUYENTES" + Blanks(2) + " " + "RUC" + Blanks(9) + " " + " " + "11" +
                          " " + "000110" + " " + "01" + " " + "000001000001100111011111010111110111111" +
                          Blanks(28) + "0" + " " + "5" + " " + "1";
  const std::string none = "SIN DOCUMENTO" + Blanks(17) + " " + Blanks(12) + " " + " " + "15" + " " + "000000" +
                           " " + "00" + " " + "000000000000100000000000000000000000000" + Blanks(28) + "0" + " " +
                           "0" + " " + "1";
  const Case cases[] = {
      {"044", "6", ruc},
      {"044", "-", none},
      {"996", "370", "F917CASEF      R 1000   6"},
      {"996", "379", "HF917NODOMIC   R 1000   8"},
      {"992", "0917", "1"},
      {"880", "0917", "1 20060601 20991231"},
      {"856", "0917", "1.0 22/09/2009     790"},
      {"001", "080910", "PICHARI                        0103 03 03 05 ...... 0101   1000000000 0000000000"},
      {"404", "20040101", "00003200.00"},
      {"404", "20050101", "00003300.00"},
      {"840", "16", "INTERESES CREDITOS EXTERNOS" + Blanks(43) + "100.00 004.99"},
      {"840", "99", "OTROS" + Blanks(78)},
      {"918", "02", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - ACCIONES" + Blanks(54) + "1"},
      {"919", "04", "PRESTAMOS" + Blanks(60) + "01"},
      {"927", "01", "EMPRESA EMISORA O SOCIEDAD TITULIZADORA  "},
      {"833", "2", "Decreto Ley "},
      {"834", "3", "Empresa industrial ubicada en Zona de Frontera \u2013 Ley N\u00b0 27158"},
      {"841", "04", "Persona Juridica No Domiciliado"},
  };
  for (const auto& c : cases) EXPECT_EQ(Funcion(c.numero, c.argumento), c.funcion) << c.numero << " " << c.argumento;
  // Correl_param is checked on separate rows from the Funcion texts above.
  EXPECT_EQ(Param("404", "20050101")["Correl_param"].Text(), "012");
  EXPECT_EQ(Param("044", "99")["Correl_param"].Text(), "016");
  EXPECT_EQ(rt::Len(Funcion("832", "2")), 140u);  // the longest record
}

TEST_F(ReferenceRowsTest, DocumentTypesReadByPosition) {
  // Use-context lists, in display order.
  const char* list =
      "SELECT Argumento FROM PARAM WHERE Numero='044' AND mid(Funcion,%d,1)='1' ORDER BY mid(Funcion,56,2)";
  // Lists the group 044 arguments whose Funcion has '1' at the given 1-based position, ordered by
  // the two characters at 56-57. For the RUC row those are "01", and its flag at position 82 is
  // the 24th flag digit, which is '1'. The formatted query fits the 200-byte buffer.
  const auto context = [&](int position) {
    char sql[200];
    std::snprintf(sql, sizeof sql, list, position);
    return Column(sql);
  };
  EXPECT_EQ(context(82), (std::vector<std::string>{"6", "1", "2", "3", "4", "7"}));
  EXPECT_EQ(context(88), (std::vector<std::string>{"6", "1", "2", "3", "4", "7", "0", "99"}));
  EXPECT_EQ(context(89), (std::vector<std::string>{"6", "1", "2", "3", "4", "7", "0"}));
  EXPECT_EQ(context(97), (std::vector<std::string>{"6", "1", "2", "3", "4", "7", "0", "99"}));
  struct Short {
    const char* code;
    const char* eleven;
    const char* twelve;
  };
  // The short name starts at position 32. Reading 11 versus 12 characters shows that the 12th
  // character belongs to the field.
  for (const auto& s : {Short{"10", "AUTOGENERAD", "AUTOGENERADO"}, Short{"13", "MENOR/INTER", "MENOR/INTER."}}) {
    const std::string f = Funcion("044", s.code);
    EXPECT_EQ(rt::Trim(rt::Mid(f, 32, 11)), s.eleven);
    EXPECT_EQ(rt::Trim(rt::Mid(f, 32, 12)), s.twelve);
  }
  const std::string ruc = Funcion("044", "6");
  EXPECT_EQ(rt::Mid(ruc, 46, 2), "11");   // LenDoc
  EXPECT_EQ(rt::Mid(ruc, 128, 1), "5");   // numeric
  EXPECT_EQ(rt::Mid(ruc, 130, 1), "1");   // fixed length
  // Reads fixed fields inside single records: a six-character amount, a 23-character description
  // prefix, and the three characters at 20-22.
  EXPECT_EQ(rt::Mid(Funcion("840", "34"), 71, 6), "999.99");
  EXPECT_EQ(rt::Mid(Funcion("840", "35"), 1, 23), "RETENC.SOCIEDAD GESTIÓN");
  EXPECT_EQ(rt::Mid(Funcion("856", "0917"), 20, 3), "790");
}

TEST_F(ReferenceRowsTest, ReportTitles) {
  const auto rows = Db().Query("SELECT CodRep, DescRep, Activo FROM Reportes ORDER BY CodRep");
  std::map<std::string, std::string> titles;
  // Every report row must be active, whatever its code.
  for (const auto& row : rows) {
    titles[row[0].Text()] = row[1].Text();
    EXPECT_EQ(row[2].Integer(), 1);
  }
  // Comparing whole maps means any missing, extra or retitled CodRep fails the test.
  EXPECT_EQ(titles, (std::map<std::string, std::string>{
                        {"RPJ018", "Renta Persona Jurídica 2005 - Declaración"},
                        {"RPJ019", "Reporte de Envío 2005 -  0917"},
                        {"RPJ020", "Renta Persona Jurídica 2005 - Declaración y anexos"},
                        {"RPJ021", "0917 - Errores Import. Detalle Casillas Est.Finan."},
                        {"RPJ022", "0917 - Errores Importacion de Detalle Socios."},
                    }));
}

TEST_F(ReferenceRowsTest, ChartOfAccounts) {
  // The accounts split 173, 122 and 1 across the three indica values, 296 in all.
  EXPECT_EQ(Column("SELECT indica || ':' || count(*) FROM F917BALCUEN GROUP BY indica ORDER BY indica"),
            (std::vector<std::string>{"1:173", "2:122", "9:1"}));
  struct Case {
    const char* codigo;
    const char* descrip;
    const char* indica;
  };
  // The descriptions must match character for character, including their spelling and accents as
  // stored.
  const Case cases[] = {
      {"101", "Caja", "1"},
      {"129", "Cobranza dudosa", "1"},
      {"169", "Cobranza dudosas", "1"},
      {"4011", "Impuesto a la ventas", "1"},
      {"45", "Dividendos por pagar", "1"},
      {"562", "Prima de emisíón", "1"},
      {"6279", "Otros (Seguridad y previsión social)", "2"},
      {"721", "lnmuebles, maquinaria y equipo", "2"},
      {"762", "Enajenacion de inmuebles, maquinaria y equipo", "2"},
      {"881", "Impuesto a la Renta", "2"},
      {"891", "Resultado del Ejercicio", "9"},
  };
  for (const auto& c : cases) {
    const auto rows = Db().Query("SELECT descrip, indica FROM F917BALCUEN WHERE codigo=?", {c.codigo});
    ASSERT_EQ(rows.size(), 1u) << c.codigo;
    EXPECT_EQ(rows.First()[0].Text(), c.descrip);
    EXPECT_EQ(rows.First()[1].Text(), c.indica);
  }
  // No account description may be empty or longer than 68 characters.
  EXPECT_EQ(Column("SELECT codigo FROM F917BALCUEN WHERE len(descrip) > 68 OR len(descrip) = 0"),
            std::vector<std::string>{});
}

TEST_F(ReferenceRowsTest, TheFamilysSendingTableNamesTablesOfTheDatabase) {
  // Each of the 23 rows for the family must name an origin table and a destination table that both
  // exist in the database.
  const auto rows = Db().Query("SELECT tabla_o, tabla_d FROM envio_t WHERE formulario='0917'");
  EXPECT_EQ(rows.size(), 23u);
  for (const auto& row : rows) {
    EXPECT_TRUE(Db().TableExists(row[0].Text())) << row[0].Text();
    EXPECT_TRUE(Db().TableExists(row[1].Text())) << row[1].Text();
  }
}

TEST(RecordLayout, TextsPlacedByPositionAndOverlapsRefused) {
  // Layout places each text at its 1-based start, fills the gaps with spaces, and takes fields in
  // any order. "AB" goes at 1-2, blanks at 3-4, "ÑAÑA" at 5-8, a blank at 9 and "X" at 10. This
  // fills a width of 10 counted in characters.
  const Placed fields[] = {{5, "ÑAÑA"}, {1, "AB"}, {10, "X"}};
  EXPECT_EQ(Layout(10, fields), "AB  ÑAÑA X");
  const Placed plain[] = {{1, "tal cual "}};
  // A width of 0 returns the single text unchanged, trailing space included.
  EXPECT_EQ(Layout(0, plain), "tal cual ");
  // "ABC" covers positions 1-3, so a field starting at 3 overlaps it and is refused.
  const Placed overlapping[] = {{1, "ABC"}, {3, "D"}};
  EXPECT_THROW(Layout(10, overlapping), std::logic_error);
  // "ABC" at 9 would need positions 9-11, past the width of 10.
  const Placed beyond[] = {{9, "ABC"}};
  EXPECT_THROW(Layout(10, beyond), std::logic_error);
}

}  // namespace
}  // namespace zev::installer
