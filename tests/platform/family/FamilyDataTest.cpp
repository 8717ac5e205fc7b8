/*
 * Checks the family's fixed data against what its readers expect: the BaseTables definitions
 * (names, column order, types, text sizes, keys and zero-length rules), the FamilyMessages texts,
 * and the FamilyParamRows records, whose fields are cut by start and length. The helpers at the
 * top look up tables and columns by name regardless of case, and uppercase name lists so that
 * comparisons ignore case. The last group builds a database with CreateBaseTables and
 * InsertFamilyRows and reads it back with the programs' own queries. It also checks that a failed
 * creation or insert leaves the database as it was.
 */
#include "platform/family/FamilyDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Dates.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "support/TempFolder.h"

namespace zev::family {
namespace {

using db::ColumnType;

// Both sides are uppercased first, so "CONT" and "Cont" count as the same name.
bool SameName(std::string_view a, std::string_view b) { return rt::UCase(a) == rt::UCase(b); }

// Returns the first table matching the name regardless of case, or nullptr. While the uniqueness
// test passes, at most one table can match.
const BaseTable* FindTable(std::string_view name) {
  for (const auto& t : BaseTables())
    if (SameName(t.name, name)) return &t;
  return nullptr;
}

const db::ColumnDef* FindColumn(const BaseTable& table, std::string_view name) {
  for (const auto& c : table.columns)
    if (SameName(c.name, name)) return &c;
  return nullptr;
}

// Keeps the table's column order, which several tests depend on, and uppercases each name.
std::vector<std::string> ColumnNames(const BaseTable& table) {
  std::vector<std::string> names;
  for (const auto& c : table.columns) names.push_back(rt::UCase(c.name));
  return names;
}

// Takes the list by value and returns an uppercased copy.
std::vector<std::string> Upper(std::vector<std::string> names) {
  for (auto& n : names) n = rt::UCase(n);
  return names;
}

bool IsDigits(std::string_view s) {
  // An empty string is not taken as digits, and only the ASCII digits 0 to 9 count.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---------------------------------------------------------------- base tables

TEST(BaseTables, EveryTableTheProgramsUseIsThereOnce) {
  std::set<std::string> seen;
  // insert(...).second is false for a name already seen, so two tables whose names differ only in
  // case fail here.
  for (const auto& t : BaseTables()) EXPECT_TRUE(seen.insert(rt::UCase(t.name)).second) << t.name;
  for (const char* name : {"CAB", "HCAB", "DET", "HDET", "ACTA", "HACTA", "CONT", "CLAVES", "ERROR",
                           "SPOOL", "PARAM", "Reportes", "envio_t"})
    EXPECT_NE(FindTable(name), nullptr) << name;
}

// The check code sums the first n columns and reads text from the rest but the last; a
// column moved across that line changes every stored code.
TEST(BaseTables, CheckCodeCoversTheAgreedColumns) {
  struct Case {
    const char* table;
    std::vector<std::string> numericPart;
  };
  // Each table's numeric part is these four key columns followed by its own extra columns, in this
  // order. HDET, for example, must begin TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL,
  // CASILLA, I_VALOR.
  const std::vector<std::string> key{"tip_doc_d", "doc_id_d", "periodo", "formulario"};
  auto with = [&](std::vector<std::string> extra) {
    auto all = key;
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
  };
  const Case cases[] = {
      {"CAB", with({"fec_pro"})},
      {"DET", with({"casilla", "i_valor"})},
      {"HDET", with({"correl", "casilla", "i_valor"})},
      {"ACTA", with({"per_pag"})},
      {"HCAB", with({"correl"})},
      {"HACTA", with({"correl", "per_pag"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const auto* t = FindTable(c.table);
    ASSERT_NE(t, nullptr);
    const auto names = ColumnNames(*t);
    // Requiring more columns than the numeric part also leaves room for CNUMERO as the last
    // column.
    ASSERT_GT(names.size(), c.numericPart.size());
    EXPECT_EQ(std::vector(names.begin(), names.begin() + c.numericPart.size()), Upper(c.numericPart));
    EXPECT_EQ(names.back(), "CNUMERO");
  }
}

TEST(BaseTables, SentCopiesHoldTheStoredColumnsPlusTheirOwn) {
  struct Case {
    const char* sent;
    const char* stored;
    std::vector<std::string> own;
  };
  const Case cases[] = {
      {"HCAB", "CAB", {"correl", "norden", "fec_env", "CONTROL"}},
      {"HDET", "DET", {"correl", "estado"}},
      {"HACTA", "ACTA", {"correl"}},
  };
  // Both lists are sorted, so a sent copy only has to hold the same columns; their order is not
  // checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    const auto sent = ColumnNames(*FindTable(c.sent));
    auto expected = ColumnNames(*FindTable(c.stored));
    for (const auto& n : Upper(c.own)) expected.push_back(n);
    auto actual = sent;
    std::ranges::sort(expected);
    std::ranges::sort(actual);
    EXPECT_EQ(actual, expected);
  }
}

// The declaration form's contributor list reads the RUC and the name by position.
TEST(BaseTables, ContributorListReadsRucAndNameByPosition) {
  const auto names = ColumnNames(*FindTable("CONT"));
  // Guards the indexing of names[3] below.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[1], "DOC_ID_D");
  EXPECT_EQ(names[3], "NOMBRE");
  // These columns only have to exist; their position is not checked.
  for (const char* c : {"Tip_doc_d", "Usuario", "Tipo_Ingreso"}) EXPECT_NE(FindColumn(*FindTable("CONT"), c), nullptr) << c;
}

// The installer's inserts name no columns: they fill the columns in the table's order.
TEST(BaseTables, InstallerInsertsMatchTheColumnOrder) {
  EXPECT_EQ(ColumnNames(*FindTable("PARAM")), Upper({"Numero", "Argumento", "Funcion", "Correl_param"}));
  EXPECT_EQ(ColumnNames(*FindTable("envio_t")),
            Upper({"formulario", "tabla_o", "tabla_d", "tabla_ext", "indice", "obliga", "c_tip_doc_d", "c_doc_id_d",
                   "c_Formulario", "c_periodo", "c_estado", "c_envio", "c_semana"}));
  const auto& reportes = FindTable("Reportes")->columns;
  // There must be exactly three columns, because the insert fills all of them by position.
  ASSERT_EQ(reportes.size(), 3u);
  EXPECT_TRUE(SameName(reportes[0].name, "CodRep"));
  EXPECT_TRUE(SameName(reportes[1].name, "DescRep"));
  EXPECT_NE(reportes[2].type, ColumnType::Text);  // receives the number 1
  const auto& envio = FindTable("envio_t")->columns;
  // Exactly the first four envio_t columns are text; the next loop pins columns 4 to 6 to Byte.
  for (std::size_t i = 0; i < envio.size(); ++i) EXPECT_EQ(envio[i].type == ColumnType::Text, i < 4) << envio[i].name;
  for (std::size_t i = 4; i < 7; ++i) EXPECT_EQ(envio[i].type, ColumnType::Byte) << envio[i].name;  // 0..255
}

TEST(BaseTables, ColumnsHaveTheTypesTheProgramsRelyOn) {
  struct Case {
    const char* table;
    const char* column;
    ColumnType type;
  };
  const Case cases[] = {
      {"CAB", "tip_doc_d", ColumnType::Byte},  {"CAB", "estado", ColumnType::Byte},
      {"CAB", "fec_pro", ColumnType::Text},    {"CAB", "Efectivo", ColumnType::Text},
      {"HCAB", "norden", ColumnType::Double},  {"HCAB", "fec_env", ColumnType::Date},
      {"HDET", "estado", ColumnType::Byte},    {"ACTA", "factor", ColumnType::Double},
      {"ACTA", "tipo_asist", ColumnType::Text}, {"CONT", "Tip_doc_d", ColumnType::Byte},
      {"CONT", "Tipo_Ingreso", ColumnType::Byte}, {"CLAVES", "Tipo", ColumnType::Text},
      {"ERROR", "CodError", ColumnType::Text}, {"SPOOL", "Fecha", ColumnType::Date},
      {"SPOOL", "TIP_DOC_D", ColumnType::Byte}, {"SPOOL", "Secuencia", ColumnType::Text},
  };
  for (const auto& c : cases) {
    const auto* column = FindColumn(*FindTable(c.table), c.column);
    ASSERT_NE(column, nullptr) << c.table << "." << c.column;
    EXPECT_EQ(column->type, c.type) << c.table << "." << c.column;
  }
}

// A text longer than its column is refused, never cut.
TEST(BaseTables, TextColumnsHoldTheLongestValuesWritten) {
  struct Case {
    const char* table;
    const char* column;
    int atLeast;
  };
  // atLeast is the longest value a program writes into the column; the column itself may be wider.
  const Case cases[] = {
      {"CAB", "doc_id_d", 11},   {"CAB", "Efectivo", 12},    {"CAB", "cheque", 12},   {"CAB", "fec_pro", 10},
      {"CAB", "bcolibrad", 2},   {"CAB", "cNumero", 6},      {"DET", "casilla", 3},   {"DET", "i_valor", 12},
      {"DET", "idcasilla", 2},   {"HDET", "correl", 3},      {"ACTA", "per_pag", 6},  {"ACTA", "saluti", 12},
      {"SPOOL", "Archivo", 12},  {"SPOOL", "Secuencia", 6},  {"SPOOL", "CodRep", 6},  {"PARAM", "Numero", 3},
      {"PARAM", "Argumento", 8}, {"PARAM", "Funcion", 140},  {"PARAM", "Correl_param", 3},
      {"Reportes", "DescRep", 50}, {"envio_t", "tabla_o", 16},
  };
  for (const auto& c : cases) {
    const auto* column = FindColumn(*FindTable(c.table), c.column);
    ASSERT_NE(column, nullptr) << c.table << "." << c.column;
    EXPECT_GE(column->size, c.atLeast) << c.table << "." << c.column;
  }
}

// Every table needs a non-empty key whose columns are distinct, exist and refuse "". Every other
// text column must accept "", text sizes must lie between 1 and 255, and no column name may
// repeat.
TEST(BaseTables, KeysNameExistingColumnsThatRefuseEmptyText) {
  for (const auto& t : BaseTables()) {
    SCOPED_TRACE(std::string(t.name));
    ASSERT_TRUE(t.key.has_value());
    ASSERT_FALSE(t.key->columns.empty());
    // The key's names are collected in upper case first, because the zero-length rule below
    // exempts them.
    std::set<std::string> keyColumns;
    for (const auto& k : t.key->columns) {
      EXPECT_TRUE(keyColumns.insert(rt::UCase(k)).second) << k;
      const auto* column = FindColumn(t, k);
      ASSERT_NE(column, nullptr) << k;
      EXPECT_FALSE(column->allowZeroLength) << k;
    }
    // The programs store "" and " " in the other text columns.
    for (const auto& c : t.columns) {
      if (c.type == ColumnType::Text && !keyColumns.contains(rt::UCase(c.name))) {
        EXPECT_TRUE(c.allowZeroLength) << c.name;
      }
    }
    std::set<std::string> names;
    for (const auto& c : t.columns) {
      EXPECT_TRUE(names.insert(rt::UCase(c.name)).second) << "duplicate " << c.name;
      if (c.type == ColumnType::Text) {
        EXPECT_TRUE(c.size > 0 && c.size <= 255) << c.name;
      }
    }
  }
}

// The installer drops a key named "PrimaryKey" from ACTA and HACTA and keys them itself over
// these columns; the rows the family keeps must already be unique on them.
TEST(BaseTables, SchedulesAreKeyedAsTheInstallerReKeysThem) {
  const std::vector<std::string> acta{"tip_doc_d", "doc_id_d", "periodo", "formulario", "per_pag", "tipo_asist"};
  const std::vector<std::string> hacta{"tip_doc_d", "doc_id_d", "periodo", "formulario", "correl", "per_pag", "tipo_asist"};
  EXPECT_EQ(FindTable("ACTA")->key->name, "PrimaryKey");
  EXPECT_EQ(Upper(FindTable("ACTA")->key->columns), Upper(acta));
  EXPECT_EQ(FindTable("HACTA")->key->name, "PrimaryKey");
  EXPECT_EQ(Upper(FindTable("HACTA")->key->columns), Upper(hacta));
  // Every other table's key is named PK_ followed by the table's name as BaseTables spells it.
  for (const auto& t : BaseTables()) {
    if (!SameName(t.name, "ACTA") && !SameName(t.name, "HACTA")) {
      EXPECT_EQ(t.key->name, "PK_" + std::string(t.name));
    }
  }
}

// ---------------------------------------------------------------- messages

TEST(FamilyMessages, CodesAreFourDigitsAndUnique) {
  std::set<std::string_view> codes;
  for (const auto& m : FamilyMessages()) {
    // A code must be exactly four digits and its text must not be blank. The text's length must
    // also fit the DescError column that stores it.
    EXPECT_TRUE(IsDigits(m.code) && m.code.size() == 4) << m.code;
    EXPECT_TRUE(codes.insert(m.code).second) << m.code;
    EXPECT_FALSE(rt::Trim(m.text).empty()) << m.code;
    EXPECT_LE(static_cast<int>(rt::Len(m.text)), FindColumn(*FindTable("ERROR"), "DescError")->size) << m.code;
  }
}

const Message* FindMessage(int code) {
  // Pads the number to four digits with zeros: 8 becomes "0008", 39 becomes "0039" and 151 becomes
  // "0151". This covers codes below 1000.
  const auto text = std::string(code < 10 ? "000" : code < 100 ? "00" : "0") + std::to_string(code);
  for (const auto& m : FamilyMessages())
    if (m.code == text) return &m;
  return nullptr;
}

// The codes the programs show: a missing one gives an empty message box.
TEST(FamilyMessages, EveryCodeTheProgramsShowHasItsText) {
  for (int code : {8, 39, 151}) EXPECT_NE(FindMessage(code), nullptr) << code;
}

// Code 8 is followed by " del Fideicomitente" or " del Beneficiario".
TEST(FamilyMessages, NameMessageReadsOnWhenTheDialogsAddToIt) {
  const auto* m = FindMessage(8);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(std::string(m->text) + " del Beneficiario", "Debe ingresar Apellido Paterno y Nombres del Beneficiario");
}

// ---------------------------------------------------------------- PARAM groups

std::map<std::string, std::map<std::string, std::string>> ParamByGroup() {
  std::map<std::string, std::map<std::string, std::string>> groups;
  // Nests the rows by Numero and then by Argumento. A repeated pair keeps the later Funcion, so
  // the maps are only complete while the uniqueness test below passes.
  for (const auto& r : FamilyParamRows()) groups[r.numero][r.argumento] = r.funcion;
  return groups;
}

TEST(FamilyParam, RowsAreUniqueAndFitTheirColumns) {
  const auto& param = *FindTable("PARAM");
  std::set<std::pair<std::string, std::string>> keys;
  for (const auto& r : FamilyParamRows()) {
    SCOPED_TRACE(r.numero + "/" + r.argumento);
    EXPECT_TRUE(keys.insert({r.numero, r.argumento}).second);
    // The group number must be three digits, and each field's length must fit its PARAM column.
    EXPECT_TRUE(IsDigits(r.numero) && r.numero.size() == 3);
    EXPECT_LE(static_cast<int>(rt::Len(r.argumento)), FindColumn(param, "Argumento")->size);
    EXPECT_LE(static_cast<int>(rt::Len(r.funcion)), FindColumn(param, "Funcion")->size);
    EXPECT_LE(static_cast<int>(rt::Len(r.correl)), FindColumn(param, "Correl_param")->size);
  }
}

// Groups the installer writes are its own; the family brings only the ones it reads.
TEST(FamilyParam, ProvidesOnlyTheGroupsTheInstallerLeavesAlone) {
  const std::set<std::string> family{"001", "004", "030", "031", "916", "976"};
  std::set<std::string> groups;
  for (const auto& r : FamilyParamRows()) groups.insert(r.numero);
  // The set of groups must match exactly: an extra group fails as much as a missing one.
  EXPECT_EQ(groups, family);
  EXPECT_FALSE(ParamByGroup()["001"].contains("080910"));  // the installer's own district
}

TEST(FamilyParam, CodesHaveTheirGroupsForm) {
  // at() throws for a group that is not listed here, so a new group fails this test until its code
  // length is added.
  const std::map<std::string, std::size_t> lengths{{"001", 6}, {"030", 2}, {"031", 4}, {"004", 2}, {"916", 8}, {"976", 4}};
  for (const auto& r : FamilyParamRows()) {
    EXPECT_TRUE(IsDigits(r.argumento) && r.argumento.size() == lengths.at(r.numero)) << r.numero << "/" << r.argumento;
  }
}

// The printed declaration names the department (first two digits of the location code),
// the province (first four) and the district.
TEST(FamilyParam, EveryLocationHasItsProvinceAndDepartment) {
  auto groups = ParamByGroup();
  for (const auto& [code, record] : groups["001"]) {
    // For district 150105, province 1501 must exist in group 031 and department 15 in group 030.
    EXPECT_TRUE(groups["031"].contains(code.substr(0, 4))) << code;
    EXPECT_TRUE(groups["030"].contains(code.substr(0, 2))) << code;
  }
  // Provinces, in turn, need their department.
  for (const auto& [code, record] : groups["031"]) EXPECT_TRUE(groups["030"].contains(code.substr(0, 2))) << code;
  EXPECT_TRUE(groups["031"].contains("0809"));  // province of the installer's district 080910
}

// Each field where its reader cuts it: (group, code, start, length, trimmed text).
TEST(FamilyParam, FieldsSitWhereTheReadersCutThem) {
  struct Case {
    const char* numero;
    const char* argumento;
    long start;
    long length;
    const char* text;
  };
  const Case cases[] = {
      {"001", "150101", 1, 30, "LIMA"},
      {"001", "150105", 1, 30, "BREÑA"},
      {"001", "150143", 1, 30, "VILLA MARIA DEL TRIUNFO"},
      {"031", "1501", 1, 30, "LIMA"},
      {"030", "15", 1, 25, "LIMA"},
      {"030", "17", 1, 25, "MADRE DE DIOS"},
      {"004", "02", 1, 36, "BANCO DE CREDITO DEL PERU"},
      {"004", "02", 38, 12, "CREDITO"},
      {"004", "38", 1, 36, "BANCO INTERAMERICANO DE FINANZAS"},
      {"004", "38", 38, 12, "BIF"},
      {"916", "20030101", 2, 6, "0.0410"},
      {"976", "9589", 1, 27, "PERU"},
      {"976", "9245", 1, 45, "ESPAÑA"},
      {"976", "9249", 1, 30, "ESTADOS UNIDOS"},
  };
  auto groups = ParamByGroup();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.numero) + "/" + c.argumento);
    ASSERT_TRUE(groups[c.numero].contains(c.argumento));
    // Mid counts from 1, so start 38 with length 12 reads characters 38 to 49, the short name
    // after the separator at 37.
    EXPECT_EQ(rt::Trim(rt::Mid(groups[c.numero][c.argumento], c.start, c.length)), c.text);
  }
}

// Nothing of a name may spill past the characters its shortest reader takes.
TEST(FamilyParam, NamesFitTheNarrowestCut) {
  const std::map<std::string, long> cut{{"001", 30}, {"030", 25}, {"031", 30}, {"976", 27}};
  for (const auto& r : FamilyParamRows()) {
    if (!cut.contains(r.numero)) continue;
    // The trimmed whole record must equal the trimmed cut, so anything past the cut may only be
    // spaces. A name padded beyond 30 characters passes; a 31st letter fails.
    const auto name = rt::Trim(rt::Mid(r.funcion, 1, cut.at(r.numero)));
    EXPECT_FALSE(name.empty()) << r.numero << "/" << r.argumento;
    EXPECT_EQ(rt::Trim(r.funcion), name) << r.numero << "/" << r.argumento;
  }
}

TEST(FamilyParam, BanksHaveNameAndShortNameApart) {
  const auto banks = ParamByGroup()["004"];
  EXPECT_TRUE(banks.contains("00"));  // "no bank": the viewer leaves it out
  for (const auto& [code, record] : banks) {
    SCOPED_TRACE(code);
    // 49 characters: a 36-character name, a space at 37, and a 12-character short name at 38 to
    // 49.
    EXPECT_EQ(rt::Len(record), 49u);
    EXPECT_EQ(rt::Mid(record, 37, 1), " ");
    EXPECT_FALSE(rt::Trim(rt::Mid(record, 1, 36)).empty());
    EXPECT_FALSE(rt::Trim(rt::Mid(record, 38, 12)).empty());
  }
}

// The retention dialogs multiply the base by the rate as stored: a percentage here would
// make every retention a hundred times too large.
TEST(FamilyParam, DividendRatesAreMultipliersByDate) {
  const auto rates = ParamByGroup()["916"];
  ASSERT_FALSE(rates.empty());
  bool inForceFor2005 = false;
  for (const auto& [date, record] : rates) {
    SCOPED_TRACE(date);
    EXPECT_TRUE(rt::ParseYmd(date).has_value());
    // The rate is read from characters 2 to 7 of the record.
    const double rate = rt::Val(rt::Trim(rt::Mid(record, 2, 6)));
    EXPECT_GT(rate, 0.0);
    EXPECT_LT(rate, 1.0);
    // Dates compare as text by their first four characters, so any rate dated 2005 or earlier
    // counts as in force for 2005.
    if (date.substr(0, 4) <= "2005") inForceFor2005 = true;
  }
  EXPECT_TRUE(inForceFor2005);
  // The map's first entry is the earliest date. Its rate times 100000 must be 4100, so the record
  // holds 0.0410 and not 4.10.
  EXPECT_NEAR(rt::Val(rt::Mid(rates.begin()->second, 2, 6)) * 100000, 4100.0, 1e-6);
}

TEST(FamilyParam, CountriesTheProgramsNameAreThere) {
  const auto countries = ParamByGroup()["976"];
  for (const char* code : {"9589", "9149", "9211", "9764"}) EXPECT_TRUE(countries.contains(code)) << code;
}

// ---------------------------------------------------------------- in a database

class FamilyDatabaseTest : public rt::TempFolderTest {
 protected:
  db::Database Fresh() { return db::Database::Create((root_ / "family.db").string()); }
};

TEST_F(FamilyDatabaseTest, TablesAreCreatedWithTheirOrderAndKeys) {
  auto db = Fresh();
  // CreateBaseTables must reproduce every definition in the database: column order, types,
  // zero-length flags, and the key's name and columns.
  CreateBaseTables(db);
  for (const auto& t : BaseTables()) {
    SCOPED_TRACE(std::string(t.name));
    ASSERT_TRUE(db.TableExists(t.name));
    const auto columns = db.Columns(t.name);
    ASSERT_EQ(columns.size(), t.columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      EXPECT_TRUE(SameName(columns[i].name, t.columns[i].name)) << i;
      EXPECT_EQ(columns[i].type, t.columns[i].type) << columns[i].name;
      EXPECT_EQ(columns[i].allowZeroLength, t.columns[i].allowZeroLength) << columns[i].name;
    }
    const auto key = db.Key(t.name);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->name, t.key->name);
    EXPECT_EQ(Upper(key->columns), Upper(t.key->columns));
  }
}

TEST_F(FamilyDatabaseTest, TheProgramsReadTheFamilyRowsBack) {
  auto db = Fresh();
  CreateBaseTables(db);
  // A user name with a quote goes in as a bound value and is read back with Tipo "0".
  InsertFamilyRows(db, "O'HARA");

  const auto user = db.Query("SELECT * FROM CLAVES WHERE Usuario=?", {"O'HARA"});
  ASSERT_EQ(user.size(), 1u);
  EXPECT_EQ(user.First()["Tipo"].Text(), "0");

  // Message codes are stored as their four-digit text, so 151 is looked up as "0151".
  const auto message = db.Query("SELECT * FROM ERROR WHERE CodError=?", {"0151"});
  ASSERT_EQ(message.size(), 1u);
  EXPECT_EQ(message.First()["DescError"].Text(), FindMessage(151)->text);

  const auto bank = db.Query("SELECT * FROM PARAM WHERE Numero='004' AND Argumento=?", {"02"});
  ASSERT_EQ(bank.size(), 1u);
  EXPECT_EQ(rt::Trim(rt::Mid(bank.First()["Funcion"].Text(), 38, 12)), "CREDITO");

  // The bank viewer's own statement: every bank but "00".
  const auto viewer = db.Query(
      "SELECT MID(ARGUMENTO,1,2) as codigo,mid(FUNCION,1,36) as descrip FROM PARAM WHERE NUMERO='004' AND "
      "TRIM(ARGUMENTO)<> '00'");
  // The viewer's inline query must drop exactly the "00" row, one fewer than the rows of group
  // 004.
  EXPECT_EQ(viewer.size(), ParamByGroup()["004"].size() - 1);
  for (const auto& row : viewer) EXPECT_NE(row["codigo"].Text(), "00");

  const auto district = db.Query("SELECT * FROM PARAM WHERE Numero='001' AND Argumento=?", {"150105"});
  ASSERT_EQ(district.size(), 1u);
  EXPECT_EQ(rt::Trim(rt::Mid(district.First()["Funcion"].Text(), 1, 30)), "BREÑA");
}

// A header paid in cash keeps " " in the cheque columns and "" where there is no answer.
TEST_F(FamilyDatabaseTest, HeadersTakeBlankAndEmptyPaymentTexts) {
  auto db = Fresh();
  CreateBaseTables(db);
  // The values go in CAB's column order: the cheque columns get " ", one column gets "", and the
  // last gets the check code. Execute reports the one row it inserted.
  EXPECT_EQ(db.Execute("INSERT INTO CAB VALUES (6, '20100070970', '2005', '0917', '31/03/2006', '1500', ' ', ' ', ' ', 0, '', '123456')"),
            1);
  const auto header = db.Query("SELECT * FROM CAB");
  ASSERT_EQ(header.size(), 1u);
  EXPECT_EQ(header.First()["cheque"].Text(), " ");
  EXPECT_EQ(header.First()["rectifica"].Text(), "");
  // The last column is read by position, in line with the rule that CNUMERO comes last.
  EXPECT_EQ(header.First()[header.First().size() - 1].Text(), "123456");
}

TEST_F(FamilyDatabaseTest, AFailedCreationLeavesNoTableBehind) {
  auto db = Fresh();
  // A PARAM table already present makes CreateBaseTables throw. Afterwards only that table may
  // remain, so none of the other tables may be left half-created.
  db.CreateTable("PARAM", {{"Numero", ColumnType::Text, 3, false}});
  EXPECT_ANY_THROW(CreateBaseTables(db));
  EXPECT_EQ(db.Tables(), std::vector<std::string>{"PARAM"});
}

TEST_F(FamilyDatabaseTest, AFailedInsertLeavesTheRowsAsTheyWere) {
  auto db = Fresh();
  CreateBaseTables(db);
  InsertFamilyRows(db, "ADMIN");
  const auto count = [&](const char* table) {
    // Counts a table's rows through a query and reads the total as an integer.
    return db.Query(std::string("SELECT count(*) AS n FROM ") + table).First()["n"].Integer();
  };
  const auto params = count("PARAM");
  EXPECT_EQ(params, static_cast<std::int64_t>(FamilyParamRows().size()));
  // The second insert must leave no trace: its user's CLAVES row must be gone, and PARAM must keep
  // its original count.
  EXPECT_ANY_THROW(InsertFamilyRows(db, "OTRO"));  // the messages are there already
  EXPECT_EQ(count("CLAVES"), 1);
  EXPECT_EQ(count("PARAM"), params);
}

}  // namespace
}  // namespace zev::family
