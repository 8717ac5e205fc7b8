#include "shell/CheckCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/family/FamilyTables.h"
#include "shell/InstalledContext.h"

namespace zev::shell {
namespace {

using ModFuncionesGenerales::GeneraCNumero;
using Values = std::vector<std::pair<const char*, db::Value>>;

const rt::DateTime k15Mar2005 = rt::DateTime::Serial(2005, 3, 15);

class CheckCodeTest : public testing::InstalledContextTest {
 protected:
  // The code of a new row of `table` holding `values` (every other column Null).
  std::string CodeOfNew(std::string_view table, const Values& values, std::int16_t n) {
    auto set = ctx.dbDatos.OpenTable(table, "1=0");
    db::Row& row = set.AddNew();
    for (const auto& [column, value] : values) row[column] = value;
    return Code(table, row, n);
  }
  // Adds the row, reads it back and gives its code as the reader sees it.
  std::string CodeOfStored(std::string_view table, const Values& values, std::int16_t n) {
    auto set = ctx.dbDatos.OpenTable(table, "1=0");
    db::Row& row = set.AddNew();
    for (const auto& [column, value] : values) row[column] = value;
    set.Update();
    auto stored = ctx.dbDatos.OpenTable(table, "doc_id_d=?", {row["doc_id_d"]});
    EXPECT_EQ(stored.size(), 1u);
    return Code(table, stored[0], n);
  }
  // A table of the test's own is taken as declared, in its order.
  std::string Code(std::string_view table, const db::Row& row, std::int16_t n) {
    if (ctx.dbDatos.Declared().Find(table)) return GeneraCNumero(table, row, n);
    return GeneraCNumero(ctx.dbDatos.Columns(table), row, n);
  }
};

Values Key(const char* ruc = "20100070970") {
  return {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2005"}, {"formulario", "0917"}};
}

Values With(Values base, const Values& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// Codes fixed once for all programs: a change of the arithmetic shows here.
TEST_F(CheckCodeTest, KnownCodes) {
  EXPECT_EQ(CodeOfNew("DET", With(Key(), {{"casilla", "146"}, {"i_valor", "1500"}, {"idcasilla", "01"}}), 6),
            "215146");
  EXPECT_EQ(CodeOfNew("CAB",
                      With(Key(), {{"fec_pro", "15/03/2006"}, {"Efectivo", "1500"}, {"cheque", " "},
                                   {"bcolibrad", " "}, {"nrocheque", " "}, {"estado", 0}, {"rectifica", "0"}}),
                      5),
            "563587");
  // Nothing that is a number, and no text part.
  EXPECT_EQ(CodeOfNew("DET", {{"doc_id_d", "ABC"}, {"periodo", "X"}, {"casilla", "Z"}, {"i_valor", ""}}, 7),
            "000000");
}

TEST_F(CheckCodeTest, NumericPart) {
  const auto det = [&](const char* ruc) {
    return CodeOfNew("DET", With(Key(ruc), {{"casilla", "146"}, {"i_valor", "1500"}, {"idcasilla", "01"}}), 6);
  };
  // A RUC counts with its value; letters and an empty text count nothing.
  EXPECT_NE(det("20100070970"), det("20100070971"));
  EXPECT_EQ(det("20100070970").substr(3), det("20100070971").substr(3));
  EXPECT_EQ(det("ABCDEFGHIJK"), det(""));

  // A date in the numeric part counts as the number yyyymmdd (F917MERMAS, n = 8: the
  // seventh column is a date, the sixth a text).
  const Values mermas = With(Key(), {{"ind_inf_tecnico", 1}, {"tip_documento", 6}, {"num_documento", "20500000008"},
                                     {"des_nom_razon", "PERITOS S.A."}, {"mto_merma", "2500"}});
  EXPECT_EQ(CodeOfNew("F917MERMAS", With(mermas, {{"fec_inf_tecnico", k15Mar2005}}), 8),
            CodeOfNew("F917MERMAS", With(mermas, {{"num_inf_tecnico", "20050315"}}), 8));
}

TEST_F(CheckCodeTest, TextPart) {
  // A date in the text part counts as the eight characters yyyymmdd (F917REGALIAS, n = 7:
  // a date, then a text).
  const Values regalia = With(Key(), {{"tip_documento", 6}, {"num_documento", "20500000008"}, {"des_ape_nom", "X"}});
  EXPECT_EQ(CodeOfNew("F917REGALIAS", With(regalia, {{"fec_contrato", k15Mar2005}}), 7),
            CodeOfNew("F917REGALIAS", With(regalia, {{"mto_regalia", "20050315"}}), 7));
  // Texts count without their blanks; the order of the characters counts.
  const auto det = [&](const char* idcasilla) {
    return CodeOfNew("DET", With(Key(), {{"casilla", "146"}, {"idcasilla", idcasilla}}), 6);
  };
  EXPECT_EQ(det(" 01 "), det("01"));
  EXPECT_NE(det("01"), det("10"));
  // With n + 1 columns there is no text part.
  EXPECT_EQ(CodeOfNew("DET", With(Key(), {{"casilla", "146"}, {"idcasilla", "01"}}), 7).substr(3), "000");
}

TEST_F(CheckCodeTest, NullAndBooleanCountNothing) {
  ctx.dbDatos.CreateTable("PRUEBA", {{"numero", db::ColumnType::Long},
                                     {"marca1", db::ColumnType::Boolean},
                                     {"texto", db::ColumnType::Text, 10, true},
                                     {"marca2", db::ColumnType::Boolean},
                                     {"importe", db::ColumnType::Double},
                                     {"cNumero", db::ColumnType::Text, 6}});
  const auto code = [&](db::Value marca, db::Value texto) {
    const Values values = {{"numero", 7}, {"marca1", marca}, {"texto", texto}, {"marca2", marca}, {"importe", 2.5}};
    return CodeOfNew("PRUEBA", values, 2);
  };
  const std::string base = code(db::Value(), db::Value());
  EXPECT_EQ(code(true, db::Value()), base);
  EXPECT_EQ(code(false, ""), base);
  EXPECT_NE(code(false, "A"), base);
}

// Worked out by hand: the numeric part |-7| = 7; the text part "Ñandú" without its blank in
// Windows-1252 (209 + 97x2 + 110x3 + 100x4 + 250x5 = 2383) and 2.5 as "2.5" (50 + 46x2 + 53x3 =
// 301), 2684 mod 997 = 690.
TEST_F(CheckCodeTest, ANegativeWholeNumberAndAnAccentedTextByHand) {
  ctx.dbDatos.CreateTable("PRUEBA", {{"numero", db::ColumnType::Long},
                                     {"marca", db::ColumnType::Boolean},
                                     {"texto", db::ColumnType::Text, 10, true},
                                     {"importe", db::ColumnType::Double},
                                     {"cNumero", db::ColumnType::Text, 6}});
  EXPECT_EQ(CodeOfNew("PRUEBA", {{"numero", -7}, {"marca", true}, {"texto", "Ñandú "}, {"importe", 2.5}}, 1),
            "007690");
}

// Texts of digits in the numeric part count as their numbers, blanks around them aside, the
// fifteen digits a double keeps exactly as much as sixteen or a sign: 42 + 123456789012345 +
// 1234567890123456 - 5 = 1358024679135838, mod 997 = 354.
TEST_F(CheckCodeTest, DigitTextsByHand) {
  ctx.dbDatos.CreateTable("PRUEBA", {{"a", db::ColumnType::Text, 20, true},
                                     {"b", db::ColumnType::Text, 20, true},
                                     {"c", db::ColumnType::Text, 20, true},
                                     {"d", db::ColumnType::Text, 20, true},
                                     {"cNumero", db::ColumnType::Text, 6}});
  EXPECT_EQ(CodeOfNew("PRUEBA", {{"a", " 0042 "}, {"b", "123456789012345"}, {"c", "1234567890123456"}, {"d", "-5"}}, 4),
            "354000");
}

// What the save computes for a new row is what a verifier computes from the stored one,
// whatever form the caller gave the values in.
TEST_F(CheckCodeTest, TheSameForANewRowAndTheStoredOne) {
  // The numbers of a row given as text, as a caller may give them.
  const Values comoTexto = {{"tip_doc_d", "6"},        {"doc_id_d", "20500000008"}, {"periodo", "2005"},
                            {"formulario", "0917"},    {"tip_documento", "6"},      {"num_documento", "12345678"},
                            {"des_ape_nom", "MUÑOZ O'HARA"}, {"fec_contrato", k15Mar2005}};
  const struct {
    const char* table;
    std::int16_t n;
    Values values;
  } cases[] = {
      {"CAB", 5, With(Key(), {{"fec_pro", "15/03/2006"}, {"Efectivo", "1500"}, {"estado", 9}, {"rectifica", "1"}})},
      {"DET", 6, With(Key(), {{"casilla", "291"}, {"i_valor", "12.50"}, {"idcasilla", "01"}})},
      {"ACTA", 5, With(Key(), {{"per_pag", "200501"}, {"tipo_asist", "4"}, {"saluti", "100"}, {"factor", 1}})},
      {"F917REGALIAS", 7,
       With(Key(), {{"tip_documento", 6}, {"num_documento", "20500000008"}, {"des_ape_nom", "MUÑOZ O'HARA"},
                    {"fec_contrato", k15Mar2005}, {"mto_regalia", "3000"}})},
      {"F917REGALIAS", 7, comoTexto},
  };
  for (const auto& c : cases) {
    const std::string fresh = CodeOfNew(c.table, c.values, c.n);
    EXPECT_EQ(CodeOfStored(c.table, c.values, c.n), fresh) << c.table;
  }
  EXPECT_EQ(CodeOfNew("F917REGALIAS", comoTexto, 7),
            CodeOfNew("F917REGALIAS",
                      With(Key("20500000008"), {{"tip_documento", 6}, {"num_documento", "12345678"},
                                                {"des_ape_nom", "MUÑOZ O'HARA"}, {"fec_contrato", k15Mar2005}}),
                      7));
}

}  // namespace
}  // namespace zev::shell
