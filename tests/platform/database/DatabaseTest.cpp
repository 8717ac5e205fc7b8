/*
 * Tests the database layer over SQLite, which reports failures as jet:: error numbers with Spanish
 * descriptions. Each test gets a fresh base.db. MakeSample builds F917MUESTRA with a two-column
 * key and one text column allowed empty, and Insert turns an insert's failure into its error
 * number (0 on success), so cases can be listed in tables. The tests cover the rules checked on
 * every write (lengths, empty text, number ranges, dates, keys), table statements and their
 * read-back, rule batches and the rewriting of older rule forms, queries and the engine's
 * functions, and transactions and updatable sets. They also cover opening: error numbers, looking
 * without changing the file, the switch to WAL, read-only mounts, a full disk, exclusive locks and
 * two connections sharing one file.
 */
#include "platform/database/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <functional>
#include <map>
#include <optional>

#include "platform/database/Refused.h"
#include "platform/database/TablesMadeAgain.h"
#include "support/StoredRules.h"
#include "support/TempFolder.h"

namespace zev::db {
namespace {

class DatabaseTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    db_ = Database::Create(File("base.db"));
  }
  // Paths of files inside the test's own folder, as strings for Database::Create and Open.
  std::string File(std::string_view name) const { return (root_ / name).string(); }

  // A table of the form's kind: key, a Byte, texts with and without the empty-text rule.
  void MakeSample() {
    // nombre is Text(5) and refuses empty text; razon, relaxed below, accepts it; cnumero Text(6)
    // keeps the default rule.
    db_.Execute("CREATE TABLE F917MUESTRA (tip_doc_d Byte, doc_id_d Text(15), nombre Text(5), "
                "razon Text(10), monto Double, fecha Date, cnumero Text(6))");
    // The key is added by a separate ALTER, as the installer writes it; its name reads back
    // through Key.
    db_.Execute("ALTER TABLE F917MUESTRA ADD CONSTRAINT PK_F917MUESTRA PRIMARY KEY ([tip_doc_d],[doc_id_d])");
    db_.SetAllowZeroLength("F917MUESTRA", "razon", true);
  }

  int Insert(const Params& values) {
    // Values go in column order; rt::ErrorNumber gives 0 when the insert succeeds, else the number
    // of the error thrown.
    return rt::ErrorNumber([&] { db_.Execute("INSERT INTO F917MUESTRA VALUES (?,?,?,?,?,?,?)", values); });
  }

  Database db_;
};

using testing::StoredRules;

TEST_F(DatabaseTest, EngineRulesOnEveryWrite) {
  MakeSample();
  // razon takes "" here because MakeSample relaxed it; this row's key (6, "20100070970") is the
  // one the duplicate-key case reuses.
  ASSERT_EQ(Insert({6, "20100070970", "ACME", "", 1.5, Null{}, "000000"}), 0);
  struct Case {
    const char* what;
    Params row;
    int error;
  };
  // Cases run in order against one table, so a row accepted earlier (such as doc "1") is what a
  // later duplicate collides with. Null passes where "" is refused, and "ÑÁÉÍÓ" fitting Text(5)
  // shows length counted in characters, not UTF-8 bytes.
  const Case cases[] = {
      {"empty text where allowed", {6, "1", "X", "", Null{}, Null{}, "0"}, 0},
      {"Null where empty is refused", {6, "2", Null{}, Null{}, Null{}, Null{}, "0"}, 0},
      {"empty text refused", {6, "3", "", "x", Null{}, Null{}, "0"}, jet::ZeroLength},
      {"text longer than its column", {6, "4", "ABCDEF", "x", Null{}, Null{}, "0"}, jet::FieldTooSmall},
      {"five accented letters fit in five", {6, "5", "ÑÁÉÍÓ", "x", Null{}, Null{}, "0"}, 0},
      {"Byte above 255", {256, "6", "X", "x", Null{}, Null{}, "0"}, jet::NumericOverflow},
      {"Byte below 0", {-1, "7", "X", "x", Null{}, Null{}, "0"}, jet::NumericOverflow},
      {"Byte that is not a number", {"seis", "8", "X", "x", Null{}, Null{}, "0"}, jet::TypeMismatch},
      {"Null in a key column", {6, Null{}, "X", "x", Null{}, Null{}, "0"}, jet::NullInKey},
      {"duplicate key", {6, "20100070970", "X", "x", Null{}, Null{}, "0"}, jet::DuplicateKey},
      {"duplicate key in other letter case", {6, "1", "X", "x", Null{}, Null{}, "0"}, jet::DuplicateKey},
      {"a date that is no date", {6, "9", "X", "x", Null{}, "31/02/2005", "0"}, jet::TypeMismatch},
      {"a real date", {6, "10", "X", "x", Null{}, rt::DateTime::Serial(2005, 12, 31), "0"}, 0},
      {"a date given as a number", {6, "12", "X", "x", Null{}, 38717, "0"}, jet::TypeMismatch},
      {"an amount given as text", {6, "13", "X", "x", "uno", Null{}, "0"}, jet::TypeMismatch},
      {"a NUL inside a key that looks short enough", {6, std::string("A\0", 2) + std::string(30, '1'), "X", "x", Null{},
                                                      Null{}, "0"}, jet::TypeMismatch},
      {"a NUL at the end of a text", {6, "14", std::string("X\0", 2), "x", Null{}, Null{}, "0"}, jet::TypeMismatch},
  };
  for (const auto& c : cases) EXPECT_EQ(Insert(c.row), c.error) << c.what;
  // The empty-text rule holds on UPDATE as well as on INSERT.
  EXPECT_EQ(rt::ErrorNumber([&] { db_.Execute("UPDATE F917MUESTRA SET nombre='' WHERE doc_id_d='1'"); }),
            jet::ZeroLength);
  try {
    // Insert swallows its own error into a number, so control reaches the raw Execute, whose
    // exception carries the table.column description; FAIL() runs only if nothing throws.
    Insert({6, "11", "", "x", Null{}, Null{}, "0"});
    db_.Execute("INSERT INTO F917MUESTRA VALUES (6,'11','','x',NULL,NULL,'0')");
    FAIL();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Description(), "El campo 'F917MUESTRA.nombre' no puede ser una cadena de longitud cero.");
  }
}

// A date column keeps only what the programs read back as a date: the days and times they
// write, and a text only where it spells one of them.
TEST_F(DatabaseTest, ADateIsKeptOnlyAsTheProgramsReadItBack) {
  MakeSample();
  // A DateTime from serial days plus seconds into the day; for example, at(2005, 3, 1, 10 * 3600 +
  // 59) is 10:00:59 on that day.
  const auto at = [](int y, int m, int d, int seconds = 0) {
    return rt::DateTime::FromSerialDays(rt::DateTime::Serial(y, m, d).SerialDays(), seconds);
  };
  struct Case {
    const char* what;
    Value date;
    std::optional<rt::DateTime> kept;  // as read back; nullopt where refused
  };
  // A text is kept only as "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" naming a real calendar day from
  // year 100 on and a time before 24:00:00; 1900-02-29 is refused because 1900 is not a leap year.
  const Case cases[] = {
      {"a day the programs write", at(2005, 3, 15), at(2005, 3, 15)},
      {"29 February of a leap year", at(2004, 2, 29), at(2004, 2, 29)},
      {"a day and a time", at(2005, 3, 1, 10 * 3600 + 59), at(2005, 3, 1, 10 * 3600 + 59)},
      {"the first day the programs know", at(100, 1, 1), at(100, 1, 1)},
      {"the last second", at(9999, 12, 31, 86399), at(9999, 12, 31, 86399)},
      {"a day as text", "2005-03-15", at(2005, 3, 15)},
      {"a day and a time as text", "2005-03-01 23:59:59", at(2005, 3, 1, 86399)},
      {"midnight spelt out", "2005-03-01 00:00:00", at(2005, 3, 1)},
      {"31 February", "2005-02-31", std::nullopt},
      {"29 February of 2005", "2005-02-29", std::nullopt},
      {"29 February of 1900", "1900-02-29", std::nullopt},
      {"month 13", "2005-13-01", std::nullopt},
      {"day 0", "2005-03-00", std::nullopt},
      {"a year before 100", "0099-12-31", std::nullopt},
      {"a time without seconds", "2005-03-01 10:00", std::nullopt},
      {"a T between day and time", "2005-03-01T10:00:00", std::nullopt},
      {"24:00:00", "2005-03-01 24:00:00", std::nullopt},
      {"a leap second", "2005-03-01 23:59:60", std::nullopt},
      {"a fraction of a second", "2005-03-01 10:00:00.5", std::nullopt},
      {"a time zone", "2005-03-01 10:00:00Z", std::nullopt},
      {"a blank after the day", "2005-03-01 ", std::nullopt},
      {"a shift", "2005-03-01 +1 day", std::nullopt},
      {"now", "now", std::nullopt},
      {"a day number as text", "2453445.5", std::nullopt},
      {"a NUL after the day", std::string("2005-03-01\0x", 12), std::nullopt},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own doc_id_d, so no row is refused for its key.
    const std::string doc = std::to_string(++n);
    try {
      db_.Execute("INSERT INTO F917MUESTRA VALUES (6, ?, 'X', 'x', NULL, ?, '0')", {doc, c.date});
    } catch (const rt::RuntimeError& e) {
      // A refused date must be a case expected to be refused, with the type-mismatch text naming
      // the column.
      EXPECT_FALSE(c.kept) << e.Description();
      EXPECT_EQ(e.Description(), "No coinciden los tipos de datos del campo 'F917MUESTRA.fecha'.");
      continue;
    }
    ASSERT_TRUE(c.kept) << "kept";
    const Value stored = db_.Query("SELECT fecha FROM F917MUESTRA WHERE doc_id_d=?", {doc}).First()[0];
    ASSERT_TRUE(stored.AsDate());
    // What is kept reads back as a DateTime equal to the expected one; text input comes back as a
    // date, not as the text.
    EXPECT_EQ(*stored.AsDate(), *c.kept);
  }
}

TEST_F(DatabaseTest, TableStatementsAsTheInstallerWritesThem) {
  MakeSample();
  // Table and column names are found whatever their letter case.
  const auto columns = db_.Columns("f917muestra");
  ASSERT_EQ(columns.size(), 7u);
  EXPECT_EQ(columns[0].type, ColumnType::Byte);
  EXPECT_EQ(TypeName(columns[1]), "Text(15)");
  EXPECT_FALSE(columns[2].allowZeroLength);
  EXPECT_TRUE(columns[3].allowZeroLength);
  EXPECT_EQ(columns[4].type, ColumnType::Double);
  EXPECT_EQ(columns[5].type, ColumnType::Date);
  const auto key = db_.Key("F917MUESTRA");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->name, "PK_F917MUESTRA");
  EXPECT_EQ(key->columns, (std::vector<std::string>{"tip_doc_d", "doc_id_d"}));
  EXPECT_TRUE(db_.TableExists("f917muestra"));
  // Tables gives the name as it was created, in upper case here.
  EXPECT_EQ(db_.Tables(), std::vector<std::string>{"F917MUESTRA"});

  // The statements run in order on one table, each depending on the last: the key constraint can
  // be dropped once, a second drop finds nothing, and adding it again, even with a trailing
  // semicolon, succeeds. "PrimaryKey" is not this key's name, Blob is not a type the layer knows,
  // and "Text (6)" with a space is accepted.
  const std::pair<const char*, int> statements[] = {
      {"CREATE TABLE F917MUESTRA (a Byte)", jet::TableExists},
      {"ALTER TABLE F917MUESTRA ADD CONSTRAINT PK_OTRA PRIMARY KEY ([tip_doc_d])", jet::PrimaryKeyExists},
      {"ALTER TABLE F917MUESTRA DROP Constraint PrimaryKey ", jet::ConstraintNotFound},
      {"ALTER TABLE F917MUESTRA DROP Constraint PK_F917MUESTRA ", 0},
      {"ALTER TABLE F917MUESTRA DROP Constraint PK_F917MUESTRA ", jet::ConstraintNotFound},
      {"ALTER TABLE F917MUESTRA ADD CONSTRAINT PK_F917MUESTRA PRIMARY KEY ([tip_doc_d],[doc_id_d]);", 0},
      {"CREATE TABLE OTRA (a Blob)", jet::SyntaxError},
      {"DROP TABLE NOEXISTE", jet::TableNotFound},
      {"CREATE TABLE TMPACTA (per_pag Text (6), saluti TEXT(15), factor Double, n Integer)", 0},
      {"DROP TABLE TMPACTA", 0},
  };
  for (const auto& [sql, error] : statements)
    EXPECT_EQ(rt::ErrorNumber([this, &sql = sql] { db_.Execute(sql); }), error) << sql;
}

// The installer writes its table statements with each column's type name: every type reads back as
// itself.
TEST(TypeNameTest, EveryTypeNameReadsBackAsItsType) {
  for (const ColumnType type : {ColumnType::Boolean, ColumnType::Byte, ColumnType::Integer, ColumnType::Long,
                                ColumnType::Currency, ColumnType::Single, ColumnType::Double, ColumnType::Date,
                                ColumnType::Text, ColumnType::Memo}) {
    // Only Text carries a size (15); the others have size 0, which must read back as 0.
    const ColumnDef column{"c", type, type == ColumnType::Text ? 15 : 0};
    const auto read = ParseType("c", TypeName(column));
    ASSERT_TRUE(read) << TypeName(column);
    EXPECT_EQ(read->type, type) << TypeName(column);
    EXPECT_EQ(read->size, column.size) << TypeName(column);
  }
}

TEST_F(DatabaseTest, AddingAKeyOverDuplicateRowsFailsAndLeavesNoKey) {
  db_.Execute("CREATE TABLE ACTA (doc_id_d Text(15), per_pag Text(6))");
  db_.Execute("INSERT INTO ACTA VALUES ('1','200501')");
  db_.Execute("INSERT INTO ACTA VALUES ('1','200501')");
  // A key cannot be added over two equal rows, and the failed ALTER leaves the table with no key
  // at all.
  EXPECT_EQ(rt::ErrorNumber([&] { db_.Execute("ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY ([doc_id_d],[per_pag])"); }),
            jet::DuplicateKey);
  EXPECT_FALSE(db_.Key("ACTA"));
}

// Rows whose key's index is missing repeat it as the index would compare them: each value as
// stored, under the column's collation, even numbers kept in a column that now says text.
TEST_F(DatabaseTest, AMissingKeysRepeatsAreFoundAsItsIndexComparesThem) {
  db_.Execute("CREATE TABLE ACTA (doc_id_d Text(15), per_pag Text(6))");
  db_.Execute("ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY ([doc_id_d],[per_pag])");
  sqlite3* h = db_.Handle();
  const auto exec = [h](const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  };
  // Drops the index that backs the key, leaving rows whose repeats nothing has checked.
  exec("DROP INDEX zev_pk_ACTA");
  // Rows a client wrote while the columns said numbers, then told they are text again.
  const std::string texto = db_.Query("SELECT sql FROM sqlite_master WHERE name='ACTA'").First()[0].Text();
  // Rewrites the table's text in sqlite_master directly: defensive mode must be off for
  // writable_schema to work, and raising schema_version makes the connections read the schema
  // again.
  const auto define = [&](const std::string& sql) {
    const auto version = db_.Query("PRAGMA schema_version").First()[0].Integer();
    sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    exec("PRAGMA writable_schema=ON");
    db_.Execute("UPDATE sqlite_master SET sql=? WHERE name='ACTA'", {sql});
    exec("PRAGMA schema_version=" + std::to_string(version + 1));
    exec("PRAGMA writable_schema=OFF");
  };
  // With NUM affinity the rows below keep integers as integers; restoring the original text
  // afterwards leaves them stored that way.
  define("CREATE TABLE \"ACTA\" (doc_id_d NUM, per_pag NUM)");
  // Rows 1 and 2 repeat as integers, and rows 3 and 4 ('a', 'A') repeat because text is compared
  // without case. The two (NULL, 1) rows are not repeats, since NULL equals nothing in an index.
  exec("INSERT INTO ACTA VALUES (6, 200501), (6, 200501), ('a', '1'), ('A', '1'), (NULL, 1), (NULL, 1), (7, 1)");
  define(texto);
  ASSERT_EQ(db_.Query("SELECT typeof(doc_id_d) FROM ACTA WHERE rowid=1").First()[0].Text(), "integer");
  const auto missing = MissingKeyIndexes(db_);
  ASSERT_EQ(missing.size(), 1U);
  // RemakeKeyIndex reports the rowids of the repeating rows, here 1 to 4, and the index stays
  // missing because it could not be built over them.
  EXPECT_EQ(RemakeKeyIndex(db_, missing.front()), (std::vector<std::int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(MissingKeyIndexes(db_).size(), 1U);
}

// A schema made step by step inside a batch gets its rules once, the same rules the steps
// build one by one, whether the batch is built or only left.
TEST_F(DatabaseTest, RulesOfABatchAreTheRulesOfItsSteps) {
  MakeSample();
  const std::string oneByOne = StoredRules(db_);
  // Each pass uses a new file, so MakeSample does not find the table already made.
  for (const bool built : {true, false}) {
    SCOPED_TRACE(built ? "built" : "left");
    db_ = Database::Create(File(built ? "built.db" : "left.db"));
    {
      RuleBatch batch(db_);
      MakeSample();
      // Inside the batch the steps store no rules; they are written once, when the batch ends.
      EXPECT_EQ(StoredRules(db_), "");
      // The "left" pass never calls Build: the rules are written all the same when the batch
      // leaves its scope.
      if (built) batch.Build();
    }
    EXPECT_EQ(StoredRules(db_), oneByOne);
    // The rules of the batch work: empty nombre is refused, and then the same key with a name is
    // accepted.
    EXPECT_EQ(Insert({6, "20100070970", "", "", 1.5, Null{}, "000000"}), jet::ZeroLength);
    EXPECT_EQ(Insert({6, "20100070970", "ACME", "", 1.5, Null{}, "000000"}), 0);
  }
}

// Rules asked for again as they stand are left as they are: a schema change makes every
// program of the family read the schema again. A rule that changes is written anew.
TEST_F(DatabaseTest, RulesThatStandAsAskedAreLeftAlone) {
  MakeSample();
  const auto version = [&] { return db_.Query("PRAGMA schema_version").First()[0].Integer(); };
  const auto before = version();
  // Asking again for a rule already in place, alone or in a batch, must leave schema_version as it
  // was.
  db_.SetAllowZeroLength("F917MUESTRA", "razon", true);
  {
    RuleBatch batch(db_);
    db_.SetAllowZeroLength("F917MUESTRA", "razon", true);
    batch.Build();
  }
  EXPECT_EQ(version(), before);
  // nombre still refuses empty text, since only razon was asked for.
  EXPECT_EQ(Insert({6, "1", "", "x", Null{}, Null{}, "0"}), jet::ZeroLength);
  // A real change is written and bumps the schema version; nombre then accepts empty text.
  db_.SetAllowZeroLength("F917MUESTRA", "nombre", true);
  EXPECT_GT(version(), before);
  EXPECT_EQ(Insert({6, "1", "", "x", Null{}, Null{}, "0"}), 0);
}

// Several columns relaxed at once are one unit: a column refused (missing, or not text) leaves
// the ones before it as they were, with the error a column alone gets.
TEST_F(DatabaseTest, SeveralColumnsRelaxedAtOnceAreOneUnit) {
  MakeSample();
  struct Case {
    std::vector<std::string_view> columns;
    int error;
  };
  // The cases run in order on one table: the two refused ones leave nombre strict, and only the
  // last relaxes nombre and cnumero. monto, a Double, gives 3219; the missing "nada" gives
  // ItemNotFound.
  for (const auto& c : {Case{{"nombre", "monto"}, 3219}, Case{{"nombre", "nada"}, jet::ItemNotFound},
                        Case{{"nombre", "cnumero"}, 0}}) {
    SCOPED_TRACE(c.columns[1]);
    EXPECT_EQ(rt::ErrorNumber([&] { db_.SetAllowZeroLength("F917MUESTRA", c.columns, true); }), c.error);
    const auto relaxed = db_.ColumnsAllowingEmptyText("F917MUESTRA");
    // ColumnsAllowingEmptyText reports names in upper case.
    EXPECT_EQ(relaxed.contains("NOMBRE"), c.error == 0);
    // In the last case both nombre and cnumero are "" and both must be allowed; before it, the
    // insert fails on nombre, and since it fails, key "1" is free for the last case.
    EXPECT_EQ(Insert({6, "1", "", "x", Null{}, Null{}, ""}), c.error == 0 ? 0 : jet::ZeroLength);
  }
}

// Whole numbers of each size at their edges, and a table wider than one call of the rules
// takes: each column keeps its own rule, and the first rule broken, in column order, is told.
TEST_F(DatabaseTest, RulesOfEveryKindAndOfAWideTable) {
  db_.Execute("CREATE TABLE ENTEROS (i Short, l Long, b Bit)");
  struct Case {
    const char* what;
    Params row;
    int error;
  };
  // Short covers -32768..32767 and Long -2^31..2^31-1; Bit takes -1 and 1 but not 2. A fraction in
  // a Long is a type mismatch, not rounded.
  const Case cases[] = {
      {"edges", {-32768, -2147483648LL, -1}, 0},
      {"other edges", {32767, 2147483647LL, 1}, 0},
      {"Short above", {32768, 0, 0}, jet::NumericOverflow},
      {"Long below", {0, -2147483649LL, 0}, jet::NumericOverflow},
      {"Boolean above", {0, 0, 2}, jet::NumericOverflow},
      {"Long as a fraction", {0, 1.5, 0}, jet::TypeMismatch},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::ErrorNumber([&] { db_.Execute("INSERT INTO ENTEROS VALUES (?,?,?)", c.row); }), c.error) << c.what;
  std::string columns, marks;
  // 100 columns alternate by number: odd ones are Text(1) and even ones Date, so c1 and c99 are
  // text and c98 and c100 are dates.
  for (int i = 1; i <= 100; ++i) {
    columns += (i > 1 ? ", c" : "c") + std::to_string(i) + (i % 2 ? " Text(1)" : " Date");
    marks += i > 1 ? ",?" : "?";
  }
  db_.Execute("CREATE TABLE ANCHA (" + columns + ")");
  const auto insert = [&](std::map<int, Value> values) {
    // Columns not given are Null, which no rule refuses.
    Params row(100, Null{});
    for (auto& [column, value] : values) row[static_cast<std::size_t>(column - 1)] = value;
    try {
      db_.Execute("INSERT INTO ANCHA VALUES (" + marks + ")", row);
      return std::string("ok");
    } catch (const rt::RuntimeError& e) {
      return e.Description();
    }
  };
  EXPECT_EQ(insert({{99, "A"}, {100, rt::DateTime::Serial(2005, 1, 1)}}), "ok");
  EXPECT_EQ(insert({{99, "AB"}}), "El campo 'ANCHA.c99' es demasiado pequeño para aceptar la cantidad de datos que intentó agregar.");
  // With both c98 and c99 wrong, the error told is c98's, the first in column order.
  EXPECT_EQ(insert({{98, "nunca"}, {99, "AB"}}), "No coinciden los tipos de datos del campo 'ANCHA.c98'.");
  // c1 comes before c98, and its empty text breaks the default rule first.
  EXPECT_EQ(insert({{1, ""}, {98, "nunca"}}), "El campo 'ANCHA.c1' no puede ser una cadena de longitud cero.");
}

// A statement that writes several rows and breaks a rule on one of them writes none of them;
// the rows the unit wrote before it stay.
TEST_F(DatabaseTest, AStatementThatBreaksARuleLeavesNoneOfItsRows) {
  MakeSample();
  // FUENTE's nombre is Text(10), so "LARGUISIMO" (10 characters) fits there but not in
  // F917MUESTRA's Text(5).
  db_.Execute("CREATE TABLE FUENTE (doc Text(15), nombre Text(10))");
  for (const char* nombre : {"A", "B", "LARGUISIMO", "C"})
    db_.Execute("INSERT INTO FUENTE VALUES (?, ?)", {std::string("D") + nombre, nombre});
  Transaction unit(db_);
  ASSERT_EQ(Insert({6, "1", "X", "x", Null{}, Null{}, "0"}), 0);
  EXPECT_EQ(rt::ErrorNumber([&] {
              // The SELECT yields four rows, and one is too long: the statement writes none of the
              // four, including A, B and C.
              db_.Execute("INSERT INTO F917MUESTRA (tip_doc_d, doc_id_d, nombre) SELECT 6, doc, nombre FROM FUENTE");
            }),
            jet::FieldTooSmall);
  // 'ABCDEF' is six characters, one over nombre's five, so the update changes no row and the name
  // stays "X".
  EXPECT_EQ(rt::ErrorNumber([&] { db_.Execute("UPDATE F917MUESTRA SET nombre='ABCDEF'"); }), jet::FieldTooSmall);
  // The unit commits only the row written before the failed statements.
  unit.Commit();
  const auto rows = db_.Query("SELECT doc_id_d, nombre FROM F917MUESTRA");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1].Text(), "X");
}

// Rules stored in an earlier form (triggers, each rule written out as an SQL expression or
// one call of the function; or a check calling the function) are rewritten by the next batch,
// to what a table made now gets, the rows kept; rules already in the present form stay untouched.
TEST_F(DatabaseTest, ABatchRewritesRulesOfAnEarlierForm) {
  const auto version = [&] { return db_.Query("PRAGMA schema_version").First()[0].Integer(); };
  const auto triggers = [](const char* body) {
    return [body](Database& db) { testing::WriteEarlierRules(db, "F917MUESTRA", body); };
  };
  // Each earlier form is written over the rules of a freshly made sample by a test helper; the
  // batch below must put back exactly the present rules.
  const std::pair<const char*, std::function<void(Database&)>> earlier[] = {
      {"triggers in SQL",
       triggers("SELECT CASE WHEN length(NEW.nombre)>5 THEN RAISE(ABORT, 'zev:3163:F917MUESTRA.nombre') END")},
      {"triggers calling the function", triggers("SELECT zev_rules('F917MUESTRA', 'vt5', 'nombre', NEW.nombre)")},
      {"a check calling the function", [](Database& db) { testing::WriteEarlierCheck(db, "F917MUESTRA"); }},
      {"plain checks that took any day julianday() reads",
       [](Database& db) { testing::WriteLooseChecks(db, "F917MUESTRA"); }},
  };
  int made = 0;
  for (const auto& [what, write] : earlier) {
    SCOPED_TRACE(what);
    // A fresh file each pass, with one row written before the rules are rewritten.
    db_ = Database::Create(File("antes" + std::to_string(++made) + ".db"));
    MakeSample();
    const std::string present = StoredRules(db_);
    ASSERT_EQ(Insert({6, "20100070970", "ACME", "", 1.5, Null{}, "000001"}), 0);
    write(db_);
    ASSERT_NE(StoredRules(db_), present);
    {
      RuleBatch batch(db_);
      batch.Build();
    }
    EXPECT_EQ(StoredRules(db_), present);
    // After rewriting, the rules still refuse empty text and a duplicate key.
    EXPECT_EQ(Insert({6, "1", "", "x", Null{}, Null{}, "0"}), jet::ZeroLength);
    EXPECT_EQ(Insert({6, "20100070970", "OTRA", "", 1.5, Null{}, "000002"}), jet::DuplicateKey);
    const auto rows = db_.Query("SELECT rowid, nombre FROM F917MUESTRA");
    ASSERT_EQ(rows.size(), 1u);
    // The row survives with its rowid, 1, and its name.
    EXPECT_EQ(rows[0][0].Integer(), 1);
    EXPECT_EQ(rows[0][1].Text(), "ACME");
    const auto after = version();
    {
      RuleBatch batch(db_);
      batch.Build();
    }
    // A second batch finds the rules already in the present form and does not touch the schema.
    EXPECT_EQ(version(), after);
  }
}

// A table another program wrote as it lays statements out (over several lines, with tabs, with
// comments holding quotes, commas and parentheses): a column in the layer's own words is the
// layer's, any other keeps its whole definition, and a table made again with them keeps it.
TEST_F(DatabaseTest, AnotherProgramsTableKeepsEachColumnsWholeDefinitionHoweverItIsLaidOut) {
  // a and d are written in the layer's own words and report no text of their own ("-"); b and c
  // keep their whole definitions, defaults included.
  const std::string expected = "a - | b TEXT(15) NOT NULL DEFAULT 'x' | c INTEGER DEFAULT 0 | d - | ";
  const char* const layouts[] = {
      "CREATE TABLE t (a BYTE, b TEXT(15) NOT NULL DEFAULT 'x', c INTEGER DEFAULT 0, d TEXT(15) COLLATE NOCASE)",
      "CREATE TABLE t (\n  a BYTE,\n  b TEXT(15) NOT NULL DEFAULT 'x',\n  c INTEGER DEFAULT 0,\n"
      "  d TEXT(15) COLLATE NOCASE\n)",
      "CREATE TABLE \"t\" (\n\t\"a\"\tBYTE,\n\t\"b\"\tTEXT(15) NOT NULL DEFAULT 'x',\n\t\"c\"\tINTEGER DEFAULT 0,"
      "\n\t\"d\"\tTEXT(15) COLLATE NOCASE\r\n)",
      "CREATE TABLE t ( -- the client's (own) table\n a BYTE, /* it's, a count */ b TEXT(15) NOT NULL DEFAULT 'x',"
      "\n c INTEGER DEFAULT 0 -- don't, (ever)\n, d TEXT(15) COLLATE NOCASE -- last\n)",
  };
  for (const char* layout : layouts) {
    SCOPED_TRACE(layout);
    // As the other program runs it: SQLite's own statement, not the layer's.
    ASSERT_EQ(sqlite3_exec(db_.Handle(), ("DROP TABLE IF EXISTS t; " + std::string(layout)).c_str(), nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    db_.Execute("INSERT INTO t (a, d) VALUES (1, 'uno')");
    const auto columns = [&] {
      std::string seen;
      for (const auto& c : db_.Columns("t")) seen += c.name + " " + c.asWritten.value_or("-") + " | ";
      return seen;
    };
    EXPECT_EQ(columns(), expected);
    // Making the table again from its own columns must keep b's and c's definitions and the row.
    db_.Retype("t", db_.Columns("t"));
    EXPECT_EQ(columns(), expected);
    // "1x0uno": the row inserted with only a and d got b's default 'x' and c's default 0, and
    // still has them after Retype.
    EXPECT_EQ(db_.Query("SELECT group_concat(a || b || c || d) FROM t").First()[0].Text(), "1x0uno");
    EXPECT_EQ(db_.Query("PRAGMA integrity_check").First()[0].Text(), "ok");
  }
}

TEST_F(DatabaseTest, TextIsComparedWithoutCaseInsideSql) {
  MakeSample();
  Insert({6, "20100070970", "Lima", "Ñandú", Null{}, Null{}, "0"});
  // Comparisons inside SQL ignore letter case, in both values and names.
  EXPECT_EQ(db_.Query("SELECT * FROM F917MUESTRA WHERE nombre='LIMA'").size(), 1u);
  EXPECT_EQ(db_.Query("SELECT * FROM f917muestra WHERE NOMBRE=?", {"lima"}).size(), 1u);
  // The programs' own comparisons stay exact: the value comes back as stored.
  EXPECT_EQ(db_.Query("SELECT nombre FROM F917MUESTRA").First()[0].Text(), "Lima");
}

TEST_F(DatabaseTest, RowsByPositionAndNameWithTheirTypes) {
  MakeSample();
  const auto date = rt::DateTime::Serial(2005, 3, 1);
  Insert({6, "20100070970", "O'Har", "a|b ñ", 1234.5, date, "000000"});
  Insert({6, "2", Null{}, "", Null{}, Null{}, "000000"});
  // Text order puts "20100070970" after "2", so rows[0] is the first row inserted.
  const auto rows = db_.Query("SELECT * FROM F917MUESTRA ORDER BY doc_id_d DESC");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.Fields()[0].type, ColumnType::Byte);
  EXPECT_EQ(rows.Fields()[2].size, 5);
  const Row& r = rows[0];
  EXPECT_EQ(r[0].Integer(), 6);
  EXPECT_EQ(r["DOC_ID_D"].Text(), "20100070970");
  EXPECT_EQ(r[2].Text(), "O'Har");
  EXPECT_EQ(r["razon"].Text(), "a|b ñ");
  EXPECT_EQ(r[4].Number(), 1234.5);
  ASSERT_TRUE(r[5].AsDate());
  EXPECT_EQ(*r[5].AsDate(), date);
  // Null and empty text stay apart: nombre was inserted as Null and razon as "".
  EXPECT_TRUE(rows[1][2].IsNull());
  ASSERT_TRUE(rows[1][3].AsText());
  EXPECT_EQ(*rows[1][3].AsText(), "");
  EXPECT_EQ(rt::ErrorNumber([&] { (void)r["nada"]; }), jet::ItemNotFound);
  // First on a query with no rows is NoCurrentRecord rather than an empty row.
  EXPECT_EQ(rt::ErrorNumber([&] { (void)db_.Query("SELECT * FROM F917MUESTRA WHERE 1=0").First(); }),
            jet::NoCurrentRecord);
}

TEST_F(DatabaseTest, SumsOfTextAmountsWithEmptyAndNull) {
  db_.Execute("CREATE TABLE TMPF917SOCIOS (porcentaje Text(15), monto Text(15))");
  // porcentaje accepts "", so the fourth value is stored; monto is left Null in every row.
  db_.SetAllowZeroLength("TMPF917SOCIOS", "porcentaje", true);
  for (const Value& v : {Value("33.33"), Value("33.33"), Value("33.34"), Value(""), Value(), Value("12abc")})
    db_.Execute("INSERT INTO TMPF917SOCIOS (porcentaje) VALUES (?)", {v});
  // Joining with '' turns Null into "", so val sees text; 33.33 + 33.33 + 33.34 = 100, "" and Null
  // give 0, and "12abc" gives 12, for 112.
  const auto total = db_.Query("SELECT sum(val(porcentaje & '')) as total, count(*) AS n FROM TMPF917SOCIOS");
  EXPECT_DOUBLE_EQ(total.First()["total"].Number(), 112.0);
  EXPECT_EQ(total.First()["n"].Integer(), 6);
  EXPECT_EQ(total.Fields()[0].type, ColumnType::Double);
  // A sum over no rows is Null, and joined to "" it is an empty text.
  EXPECT_EQ(db_.Query("SELECT sum(val(monto & '')) FROM TMPF917SOCIOS WHERE 1=0").First()[0].Text(), "");
}

TEST_F(DatabaseTest, TheEnginesFunctions) {
  const auto row = db_.Query(
                          "SELECT format(trim(' 6 '),'00') AS a, mid('20051231',5,2) AS b, mid('abc',2) AS c, "
                          "left('ABCDEF',4) AS d, right('ABCDEF',2) AS e, len(trim(' 123 ')) AS f, "
                          "ucase('ñandú') AS g, val('1,234') AS h, val(NULL) AS i, format('-','00') AS j, "
                          "mid('20051231',7,2) & '/' & mid('20051231',5,2) & '/' & left('20051231',4) AS k, "
                          "format(1234567, '###,###,###,##0') AS l")
                       .First();
  // '6' formatted with '00' is "06"; mid counts from 1, and without a length takes the rest.
  EXPECT_EQ(row["a"].Text(), "06");
  EXPECT_EQ(row["b"].Text(), "12");
  EXPECT_EQ(row["c"].Text(), "bc");
  EXPECT_EQ(row["d"].Text(), "ABCD");
  EXPECT_EQ(row["e"].Text(), "EF");
  EXPECT_EQ(row["f"].Integer(), 3);
  EXPECT_EQ(row["g"].Text(), "ÑANDÚ");
  // val stops at the first character that is not part of a number, so '1,234' is 1, and val(NULL)
  // is 0.
  EXPECT_EQ(row["h"].Number(), 1);
  EXPECT_EQ(row["i"].Number(), 0);
  // A text that is not a number comes back from format unchanged.
  EXPECT_EQ(row["j"].Text(), "-");
  EXPECT_EQ(row["k"].Text(), "31/12/2005");
  EXPECT_EQ(row["l"].Text(), "1,234,567");
  // mid with a start of 0 is refused with error 3000.
  EXPECT_EQ(rt::ErrorNumber([&] { db_.Query("SELECT mid('abc', 0)"); }), 3000);
}

TEST(Value, WholeNumbersRoundOnTheDecimalValueAndOverflow) {
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(Value(2.5).Integer(), 2);
  EXPECT_EQ(Value(3.5).Integer(), 4);
  // The text is first taken to fifteen significant digits, giving 3.5, which then rounds to 4.
  EXPECT_EQ(Value("3.4999999999999996").Integer(), 4);  // 3.5 to fifteen digits
  EXPECT_EQ(Value("12abc").Integer(), 12);
  // A value beyond the integer range is Overflow rather than a wrapped number.
  EXPECT_EQ(rt::ErrorNumber([] { (void)Value("1E30").Integer(); }), rt::err::Overflow);
}

TEST_F(DatabaseTest, StatementErrors) {
  MakeSample();
  // An unknown column and an unbound ? both count as missing parameters; two statements in one
  // call are a syntax error.
  const std::pair<const char*, int> cases[] = {
      {"SELEC * FROM F917MUESTRA", jet::SyntaxError},
      {"SELECT * FROM NOEXISTE", jet::TableNotFound},
      {"SELECT nada FROM F917MUESTRA", jet::TooFewParameters},
      {"SELECT * FROM F917MUESTRA WHERE doc_id_d=?", jet::TooFewParameters},
      {"DELETE FROM F917MUESTRA; DELETE FROM F917MUESTRA", jet::SyntaxError},
  };
  for (const auto& [sql, error] : cases)
    EXPECT_EQ(rt::ErrorNumber([this, &sql = sql] { db_.Query(sql); }), error) << sql;
}

TEST_F(DatabaseTest, BracketedNamesAnywhereInAStatement) {
  MakeSample();
  // Names in square brackets are accepted in SET and WHERE, not only in table statements.
  const char* statements[] = {
      "UPDATE F917MUESTRA SET [razon]='X', [nombre]='Y'",
      "DELETE FROM F917MUESTRA WHERE [tip_doc_d]=6 AND [doc_id_d]='1'",
  };
  for (const char* sql : statements) EXPECT_EQ(rt::ErrorNumber([&] { db_.Execute(sql); }), 0) << sql;
}

TEST_F(DatabaseTest, ARolledBackUnitLeavesTheRowsAsTheyWere) {
  MakeSample();
  Insert({6, "1", "A", "x", Null{}, Null{}, "0"});
  auto count = [&] { return db_.Query("SELECT count(*) FROM F917MUESTRA").First()[0].Integer(); };
  {
    Transaction unit(db_);
    db_.Execute("DELETE FROM F917MUESTRA");
    Insert({6, "2", "B", "x", Null{}, Null{}, "0"});
    // Insert catches the refusal, so the unit goes on until its scope ends.
    EXPECT_EQ(Insert({6, "3", "", "x", Null{}, Null{}, "0"}), jet::ZeroLength);
    // No Commit: leaving the scope rolls back.
  }
  // The rollback undid the DELETE too: only the first row remains.
  EXPECT_EQ(count(), 1);
  {
    Transaction outer(db_);
    Insert({6, "2", "B", "x", Null{}, Null{}, "0"});
    {
      // The inner unit ends without Commit and undoes only its own row "3"; the outer one then
      // commits "2".
      Transaction inner(db_);
      Insert({6, "3", "C", "x", Null{}, Null{}, "0"});
    }
    outer.Commit();
  }
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(db_.Query("SELECT doc_id_d FROM F917MUESTRA ORDER BY doc_id_d")[1][0].Text(), "2");
}

TEST_F(DatabaseTest, OneRowByKeyThroughAnUpdatableSet) {
  MakeSample();
  auto set = db_.OpenTable("F917MUESTRA", "doc_id_d=?", {"20100070970"});
  EXPECT_TRUE(set.Empty());
  // AddNew gives a new row to fill; columns left unset are written as Null on Update.
  Row& row = set.AddNew();
  row["tip_doc_d"] = 6;
  row["doc_id_d"] = "20100070970";
  row["nombre"] = "ACME";
  row["cnumero"] = "000000";
  set.Update();
  auto again = db_.OpenTable("F917MUESTRA", "doc_id_d=?", {"20100070970"});
  ASSERT_EQ(again.size(), 1u);
  // FieldAt gives the column's name as the table was created.
  EXPECT_EQ(again[0].FieldAt(1).name, "doc_id_d");
  again[0]["nombre"] = "BETA";
  again.Update();
  EXPECT_EQ(db_.Query("SELECT nombre FROM F917MUESTRA").First()[0].Text(), "BETA");
  again[0]["nombre"] = "";
  // An updatable set meets the same rules as a statement.
  EXPECT_EQ(rt::ErrorNumber([&] { again.Update(); }), jet::ZeroLength);
  // Delete removes the row from the file, not only from the set.
  again.Delete(0);
  EXPECT_TRUE(db_.Query("SELECT * FROM F917MUESTRA").Empty());
}

// A table opened once and dropped since, by this program or another, is missing the next time.
TEST_F(DatabaseTest, ATableDroppedSinceItWasOpenedIsMissing) {
  MakeSample();
  auto other = Database::Open(File("base.db"));
  EXPECT_TRUE(db_.OpenTable("F917MUESTRA", "doc_id_d=?", {"1"}).Empty());
  other.Execute("DROP TABLE F917MUESTRA");
  // The table dropped by the other connection is reported missing, not served from what was read
  // when it was opened.
  EXPECT_EQ(rt::ErrorNumber([&] { db_.OpenTable("F917MUESTRA", "doc_id_d=?", {"1"}); }), jet::TableNotFound);
  EXPECT_EQ(rt::ErrorNumber([&] { db_.OpenTable("NOTAS"); }), jet::TableNotFound);
}

class OpenTest : public DatabaseTest {
 protected:
  // The sample left by a program that writes without WAL; its bytes.
  std::string SampleOfAnotherProgram() {
    MakeSample();
    // DELETE journal mode and Close leave the whole database in the one file, with no -wal beside
    // it, so its bytes can be compared.
    db_.Query("PRAGMA journal_mode=DELETE");
    db_.Close();
    return Bytes("base.db");
  }
};

TEST_F(OpenTest, FailuresCarryTheEngineNumbers) {
  Put("ZEVBASE.MDW");
  Put("basura.mdb", std::string(4096, 'x'));
  Put("vacia.mdb");
  OpenOptions withWorkgroup;
  withWorkgroup.workgroupFile = File("ZEVBASE.MDW");
  OpenOptions missingWorkgroup;
  missingWorkgroup.workgroupFile = File("NOESTA.MDW");
  const struct {
    std::string path;
    OpenOptions options;
    int error;
  } cases[] = {
      {File("base.db"), withWorkgroup, 0},
      {File("BASE.DB"), {}, 0},
      {File("noesta.db"), {}, jet::FileNotFound},
      {File("carpeta/que/no/existe.db"), {}, jet::InvalidPath},
      {root_.string() + "/", {}, jet::InvalidPath},
      {File("base.db"), missingWorkgroup, jet::WorkgroupMissing},
      {File("basura.mdb"), {}, jet::UnrecognizedFormat},
      {File("vacia.mdb"), {}, jet::UnrecognizedFormat},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::ErrorNumber([&] { Database::Open(c.path, c.options); }), c.error) << c.path;
  // An empty file is not made a database by looking at it.
  EXPECT_EQ(std::filesystem::file_size(File("vacia.mdb")), 0u);
  EXPECT_FALSE(std::filesystem::exists(File("vacia.mdb-wal")));
}

TEST_F(OpenTest, ALookLeavesAnotherProgramsFileAsItWas) {
  const std::string before = SampleOfAnotherProgram();
  {
    // inspect opens to read without changing the file or leaving a -wal beside it.
    auto look = Database::Open(File("base.db"), {.inspect = true});
    EXPECT_TRUE(look.TableExists("F917MUESTRA"));
  }
  EXPECT_EQ(Bytes("base.db"), before);
  EXPECT_FALSE(std::filesystem::exists(File("base.db-wal")));
  // An ordinary open puts the file in WAL mode, which changes its bytes.
  Database::Open(File("base.db")).Close();  // to write, the file is put in WAL mode
  EXPECT_NE(Bytes("base.db"), before);
}

// The connection that looked is the one that then writes: only then does the file change.
TEST_F(OpenTest, ALookMadeTheWorkingConnectionSwitchesTheJournalOnlyThen) {
  const std::string before = SampleOfAnotherProgram();
  auto db = Database::Open(File("base.db"), {.inspect = true});
  ASSERT_TRUE(db.TableExists("F917MUESTRA"));
  EXPECT_EQ(Bytes("base.db"), before);
  // StartWriting switches the journal of the connection that was only looking; its file changes
  // only from here on.
  db.StartWriting();
  EXPECT_EQ(db.Query("PRAGMA journal_mode").First()[0].Text(), "wal");
  db.Execute("INSERT INTO F917MUESTRA VALUES (6,'1','X','',Null,Null,'0')");
  // Its rules came with it.
  EXPECT_EQ(rt::ErrorNumber([&] { db.Execute("INSERT INTO F917MUESTRA VALUES (6,'2','','x',Null,Null,'0')"); }),
            jet::ZeroLength);
  db.Close();
  EXPECT_EQ(Database::Open(File("base.db")).Query("SELECT count(*) FROM F917MUESTRA").First()[0].Integer(), 1);
}

// The answer of TableExists follows every change of the schema: a table made or dropped by
// another program, one made in a unit rolled back, another made after it.
TEST_F(OpenTest, WhetherATableExistsFollowsEveryChange) {
  MakeSample();
  auto other = Database::Open(File("base.db"));
  ASSERT_TRUE(db_.TableExists("F917MUESTRA"));
  ASSERT_FALSE(db_.TableExists("NOTAS"));
  other.Execute("DROP TABLE F917MUESTRA");
  other.Execute("CREATE TABLE NOTAS (texto Text(10))");
  // TableExists sees both schema changes made by the other connection.
  EXPECT_FALSE(db_.TableExists("F917MUESTRA"));
  EXPECT_TRUE(db_.TableExists("NOTAS"));
  {
    Transaction unit(db_);
    db_.Execute("CREATE TABLE UNA (a Byte)");
    EXPECT_TRUE(db_.TableExists("UNA"));
  }
  // A table created in a unit that rolled back is gone again.
  EXPECT_FALSE(db_.TableExists("UNA"));
  // The schema's version is the one the rolled-back unit had reached.
  db_.Execute("CREATE TABLE OTRA (a Byte)");
  EXPECT_FALSE(db_.TableExists("UNA"));
  EXPECT_TRUE(db_.TableExists("OTRA"));
  db_.Execute("DROP TABLE OTRA");
  EXPECT_FALSE(db_.TableExists("OTRA"));
}

// The family's database on a read-only mount (seen through a read-only bind mount, which
// needs the power to mount: skipped without it) is the read-only error, to look and to write.
TEST_F(OpenTest, ADatabaseOnAReadOnlyMountIsTheReadOnlyError) {
  MakeSample();
  // Closed so no connection of the test holds the file while it is seen through the mount.
  db_.Close();
  std::filesystem::create_directory(root_ / "solo-lectura");
  const std::string folder = (root_ / "solo-lectura").string();
  // Binding needs the power to mount; without it the test is skipped, not failed.
  if (::mount(root_.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) GTEST_SKIP() << "no se puede montar";
  struct Unmount {
    std::string at;
    // Detaches the mount at scope exit, also when an assertion ends the test early.
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{folder};
  // A bind mount becomes read-only only by remounting it with MS_RDONLY.
  ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
  for (const bool inspect : {true, false})
    EXPECT_EQ(rt::ErrorNumber([&] { Database::Open(folder + "/base.db", {.inspect = inspect}); }), jet::ReadOnly)
        << inspect;
}

TEST_F(OpenTest, AWriteWithoutRoomGivesTheDiskFullError) {
  MakeSample();
  const auto pages = db_.Query("PRAGMA page_count").First()[0].Integer();
  // Capping the page count at its present size makes the first insert that needs a new page fail.
  db_.Execute("PRAGMA max_page_count=" + std::to_string(pages));
  try {
    // A thousand rows cannot fit in the pages already there, so the loop ends in the error; FAIL()
    // runs only if every insert succeeds.
    for (int i = 0; i < 1000; ++i) db_.Execute("INSERT INTO F917MUESTRA VALUES (6,?,'A','x',1,Null,'0')", {std::to_string(i)});
    FAIL() << "the database never filled";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), jet::DiskFull);
    EXPECT_EQ(e.Description(), "No hay espacio suficiente en el disco.");
  }
}

TEST_F(OpenTest, AnotherProgramHoldingTheDatabaseExclusively) {
  db_.Close();
  OpenOptions exclusive;
  exclusive.exclusive = true;
  Database holder = Database::Open(File("base.db"), exclusive);
  OpenOptions impatient;
  // A short busy timeout makes the open fail quickly with Locked instead of waiting for the
  // holder.
  impatient.busyTimeout = std::chrono::milliseconds(50);
  try {
    Database::Open(File("base.db"), impatient);
    FAIL() << "opened a database held exclusively";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), jet::Locked);
  }
  holder.Close();
  // Once the holder closes, the same open succeeds.
  EXPECT_NO_THROW(Database::Open(File("base.db"), impatient));
}

TEST_F(OpenTest, TwoProgramsShareTheDatabase) {
  MakeSample();
  Database other = Database::Open(File("base.db"));
  Insert({6, "1", "A", "x", Null{}, Null{}, "0"});
  // The row written by db_ is seen by the other connection.
  EXPECT_EQ(other.Query("SELECT count(*) FROM F917MUESTRA").First()[0].Integer(), 1);
  // The rules live in the file, so the other program meets them too.
  EXPECT_EQ(rt::ErrorNumber([&] { other.Execute("INSERT INTO F917MUESTRA (tip_doc_d, doc_id_d, nombre) VALUES (6,'2','')"); }),
            jet::ZeroLength);
}

}  // namespace
}  // namespace zev::db
