/*
 * Tests how InitFamily and AddTaxpayer prepare and use a family folder under a temporary root. The
 * fixture points WINDIR at root_/windows, so the ZEVBASE.INI that ProfileFile reads and writes
 * lives inside the test's folder. Each test runs InitFamily and then checks its work: the
 * subfolders, the database with its base tables and seeded rows, the configuration keys, and a
 * second init that reports nothing changed. Other cases leave half-made families, foreign
 * databases, paths the configuration cannot hold, or bad taxpayer input, and check that nothing
 * outside the expected result is written.
 */
#include "platform/host/FamilyFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/database/Database.h"
#include "platform/family/FamilyDatabase.h"
#include "platform/family/Ruc.h"
#include "platform/profile/Profile.h"
#include "runtime/Text.h"
#include "support/TempFolder.h"

namespace zev::host {
namespace {

// Each test gets its own WINDIR. The previous value is restored afterwards, or the variable is
// unset if there was none, so later tests see the environment they started with.
class FamilyFolderTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    const char* old = std::getenv("WINDIR");
    // Saved before setenv overwrites it, because TearDown needs the value the process had.
    savedWindir_ = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("WINDIR", (root_ / "windows").c_str(), 1);
  }
  void TearDown() override {
    if (savedWindir_) setenv("WINDIR", savedWindir_->c_str(), 1);
    else unsetenv("WINDIR");
    rt::TempFolderTest::TearDown();
  }
  // The family folder is always root_/familia. These helpers spell its database path one way, so
  // every check compares the same string.
  std::string Family() const { return (root_ / "familia").string(); }
  db::Database OpenFamily() const { return db::Database::Open((root_ / "familia" / kDatabaseName).string()); }
  std::filesystem::path DatabaseFile() const { return root_ / "familia" / kDatabaseName; }

  // A family whose next init finds nothing to do: its database has the base tables and its
  // workgroup file, the configuration leads there, and a taxpayer can be registered.
  void ExpectWorkingFamily(const std::string& folder) const {
    // The configuration stores the folder with a trailing slash, so the comparisons below use that
    // form.
    const std::string sysPath = folder + "/";
    const profile::ProfileFile ini("ZEVBASE.INI");
    EXPECT_EQ(ini.Read("Options", "SysPath"), sysPath);
    // Only the joined DBPath and DBName must give the database path, so the test does not depend
    // on how the two keys split it.
    EXPECT_EQ(ini.Read("Options", "DBPath") + ini.Read("Options", "DBName"), sysPath + "ZEVBASE.MDB");
    EXPECT_EQ(ini.Read("Options", "SysUser"), "ADMIN");
    auto db = db::Database::Open(sysPath + "ZEVBASE.MDB");
    EXPECT_TRUE(family::HasBaseTables(db));
    EXPECT_FALSE(db.Query("SELECT * FROM CLAVES WHERE Usuario=?", {"ADMIN"}).Empty());
    db.Close();
    // A second init that finds nothing to do shows the first left nothing missing.
    const Outcome again = InitFamily(folder);
    EXPECT_TRUE(again.ok);
    EXPECT_NE(again.message.find("ya está preparada; no se cambió nada"), std::string::npos) << again.message;
    // A successful registration shows the database takes writes through the path the configuration
    // names.
    const Outcome added = AddTaxpayer("20500000008", "OTRA EMPRESA");
    EXPECT_TRUE(added.ok) << added.message;
  }

  std::optional<std::string> savedWindir_;
};

TEST_F(FamilyFolderTest, InitPreparesFoldersDatabaseAndConfiguration) {
  const Outcome first = InitFamily(Family());
  ASSERT_TRUE(first.ok) << first.message;
  // The workgroup file ZEVBASE.MDW is checked alongside the three subfolders.
  for (const char* sub : {"RPT", "TMP", "0917", "ZEVBASE.MDW"})
    EXPECT_TRUE(std::filesystem::exists(root_ / "familia" / sub)) << sub;

  const profile::ProfileFile ini("ZEVBASE.INI");
  const std::string sysPath = ini.Read("Options", "SysPath");
  EXPECT_EQ(sysPath, Family() + "/");
  EXPECT_EQ(ini.Read("Options", "DBPath") + ini.Read("Options", "DBName"), sysPath + "ZEVBASE.MDB");
  EXPECT_EQ(ini.Read("Options", "SysUser"), "ADMIN");

  auto db = OpenFamily();
  for (const char* table : {"CAB", "HCAB", "DET", "HDET", "ACTA", "HACTA", "CONT", "CLAVES", "ERROR", "SPOOL",
                            "PARAM", "Reportes", "envio_t"})
    EXPECT_TRUE(db.TableExists(table)) << table;
  // The ADMIN account is seeded with Tipo "0".
  EXPECT_EQ(db.Query("SELECT Tipo FROM CLAVES WHERE Usuario=?", {"ADMIN"}).First()[0].Text(), "0");
  EXPECT_FALSE(db.Query("SELECT * FROM ERROR WHERE CodError='0151'").Empty());
  // Exactly one CONT row has Tip_doc_d 6, and its second column must pass the RUC check digit.
  const auto cont = db.Query("SELECT * FROM CONT WHERE Tip_doc_d=6");
  ASSERT_EQ(cont.size(), 1u);
  EXPECT_TRUE(family::IsValidRuc(cont.First()[1].Text()));

  // A repeated init on a complete family succeeds and says nothing was changed.
  const Outcome again = InitFamily(Family());
  EXPECT_TRUE(again.ok);
  EXPECT_NE(again.message.find("no se cambió nada"), std::string::npos);
}

TEST_F(FamilyFolderTest, AddTaxpayerRefusesBadInputAndWritesNothing) {
  ASSERT_TRUE(InitFamily(Family()).ok);
  struct Case {
    const char* ruc;
    const char* name;
    bool ok;
    const char* says;
  };
  // The cases run in order against one database. The third repeats the first RUC and is refused as
  // a duplicate, and only the first two succeed, so CONT ends with the seeded row plus two, that
  // is 3.
  const Case cases[] = {
      {"20500000008", "O'HARA & CÍA | ASOCIADOS", true, "registrado para el usuario ADMIN"},
      {"10123456781", "€ Œ Š Ž ‰", true, "registrado"},  // Windows-1252 past Latin-1
      {"20500000008", "OTRA", false, "ya está registrado"},
      {"20500000009", "MALA", false, "no es válido"},  // wrong check digit
      {"2050000000", "CORTA", false, "no es válido"},  // ten digits
      {"2050000000A", "LETRA", false, "no es válido"},
      {"20601234565", "   ", false, "Indique la razón social"},
      {"20601234565", "CON\tTABULADOR", false, "La razón social tiene caracteres de control."},
      {"20601234565", "DOS\nLINEAS", false, "La razón social tiene caracteres de control."},
      {"20601234565", "BORRADO\x7F", false, "La razón social tiene caracteres de control."},
      {"20601234565", "C1 \xC2\x85", false, "La razón social tiene caracteres de control."},
      {"20601234565", "LATIN-1 A\xD1O", false, "La razón social no es texto UTF-8 válido."},
      {"20601234565", "CORTADO \xE2\x86", false, "La razón social no es texto UTF-8 válido."},
      {"20601234565", "FLECHA →", false, "La razón social tiene caracteres que no existen en Windows-1252."},
      {"20601234565", "CARITA 😀", false, "La razón social tiene caracteres que no existen en Windows-1252."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ruc << " " << c.name);
    const Outcome outcome = AddTaxpayer(c.ruc, c.name);
    EXPECT_EQ(outcome.ok, c.ok);
    EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
  }
  auto db = OpenFamily();
  EXPECT_EQ(db.Query("SELECT count(*) FROM CONT").First()[0].Integer(), 3);
  // Names are stored as given: quotes, ampersand, pipe and Windows-1252 letters come back
  // unchanged.
  EXPECT_EQ(db.Query("SELECT Nombre FROM CONT WHERE Doc_id_d=?", {"20500000008"}).First()[0].Text(),
            "O'HARA & CÍA | ASOCIADOS");
  EXPECT_EQ(db.Query("SELECT Nombre FROM CONT WHERE Doc_id_d=?", {"10123456781"}).First()[0].Text(), "€ Œ Š Ž ‰");
}

TEST_F(FamilyFolderTest, InitKeepsAUserChosenSince) {
  ASSERT_TRUE(InitFamily(Family()).ok);
  const profile::ProfileFile ini("ZEVBASE.INI");
  ASSERT_TRUE(ini.Write("Options", "SysUser", "MARIA"));
  const Outcome again = InitFamily(Family());
  EXPECT_NE(again.message.find("ya está preparada; no se cambió nada"), std::string::npos) << again.message;
  EXPECT_EQ(ini.Read("Options", "SysUser"), "MARIA");
  // Also when another key has to be written again.
  ASSERT_TRUE(ini.Write("Options", "DBName", ""));
  EXPECT_TRUE(InitFamily(Family()).ok);
  EXPECT_EQ(ini.Read("Options", "DBName"), "ZEVBASE.MDB");
  EXPECT_EQ(ini.Read("Options", "SysUser"), "MARIA");
}

// What a failed or killed init leaves, and what a user may have done since: the next init
// completes the family, keeping a database that has the base tables.
TEST_F(FamilyFolderTest, InitCompletesAHalfMadeFamily) {
  namespace fs = std::filesystem;
  // A failed ASSERT inside a lambda returns only from the lambda, but the test is still marked as
  // failed.
  const auto init = [this] { ASSERT_TRUE(InitFamily(Family()).ok); };
  const auto ini = [this] { return root_ / "windows" / "ZEVBASE.INI"; };
  // Rewrites the configuration from scratch with the first `count` keys in the listed order.
  // onlyKeys(1) leaves just SysPath, and onlyKeys(3) leaves everything but SysUser.
  const auto onlyKeys = [&](int count) {
    fs::remove(ini());
    const char* keys[] = {"SysPath", "DBPath", "DBName", "SysUser"};
    const std::string values[] = {Family() + "/", Family() + "/", "ZEVBASE.MDB", "ADMIN"};
    const profile::ProfileFile file("ZEVBASE.INI");
    for (int i = 0; i < count; ++i) ASSERT_TRUE(file.Write("Options", keys[i], values[i]));
  };
  const auto emptyDatabase = [this] { db::Database::Create(DatabaseFile().string()); };
  struct Case {
    const char* what;
    std::function<void()> leave;
    bool databaseKept;  // the first database, with a table of the test's own, is still there
  };
  // Cases whose database lacks the base tables expect it rebuilt (databaseKept false). Cases that
  // start from a full init expect the same database to stay.
  const Case cases[] = {
      {"only the folders", [&] { fs::create_directory(root_ / "familia" / "TMP"); }, false},
      {"a database file of no bytes", [&] { Put("familia/ZEVBASE.MDB"); }, false},
      {"a database without tables", emptyDatabase, false},
      {"a database without tables, with the workgroup file and folders",
       [&] {
         for (const char* sub : {"RPT", "TMP", "0917"}) fs::create_directories(root_ / "familia" / sub);
         Put("familia/ZEVBASE.MDW", "x");
         emptyDatabase();
       },
       false},
      {"a half-built database under the name it is built with",
       [&] {
         Put("familia/ZEVBASE.MDB");
         auto db = db::Database::Create((root_ / "familia" / "ZEVBASE.MDB.tmp").string());
         family::CreateBaseTables(db);
       },
       false},
      {"no configuration",
       [&] {
         init();
         fs::remove(ini());
       },
       true},
      {"the configuration of another family",
       [&] {
         init();
         // Initializing another folder points the shared configuration at "otra", so the next init
         // of familia has to point it back.
         ASSERT_TRUE(InitFamily((root_ / "otra").string()).ok);
       },
       true},
      {"a configuration with its first key only",
       [&] {
         init();
         onlyKeys(1);
       },
       true},
      {"a configuration without its user",
       [&] {
         init();
         onlyKeys(3);
       },
       true},
      {"a configuration that could not be written",
       [&] {
         // A plain file where the windows folder belongs makes the configuration unwritable. The
         // database is built before this init fails, which is why the case expects it kept once
         // the file is removed.
         Put("windows", "un archivo, no una carpeta");
         EXPECT_FALSE(InitFamily(Family()).ok);
         fs::remove(root_ / "windows");
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left, including the other family and the configuration.
    for (const char* made : {"familia", "otra", "windows"}) fs::remove_all(root_ / made);
    fs::create_directory(root_ / "familia");
    c.leave();
    // Any database that already has tables gets an extra MARCA table. After init, MARCA's presence
    // tells whether that database was kept or replaced. Files of zero bytes are not opened.
    if (fs::exists(DatabaseFile()) && fs::file_size(DatabaseFile()) > 0) {
      auto db = OpenFamily();
      if (!db.Tables().empty()) db.CreateTable("MARCA", {db::ColumnDef{"x", db::ColumnType::Integer}});
    }
    const Outcome outcome = InitFamily(Family());
    EXPECT_TRUE(outcome.ok) << outcome.message;
    EXPECT_NE(outcome.message.find("Carpeta de la familia preparada en " + Family()), std::string::npos)
        << outcome.message;
    ExpectWorkingFamily(Family());
    EXPECT_EQ(OpenFamily().TableExists("MARCA"), c.databaseKept);
    // No half-built copy may remain after a successful init.
    EXPECT_FALSE(fs::exists(root_ / "familia" / "ZEVBASE.MDB.tmp"));
  }
}

// A file in the database's place that is not a family's is left alone, with everything else.
TEST_F(FamilyFolderTest, InitRefusesADatabaseThatIsNotTheFamilys) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void()> put;
  };
  const Case cases[] = {
      {"a text file", [&] { Put("familia/ZEVBASE.MDB", "no es una base de datos\r\n"); }},
      {"a database of other tables",
       [&] {
         auto db = db::Database::Create(DatabaseFile().string());
         db.CreateTable("AGENDA", {db::ColumnDef{"Nombre", db::ColumnType::Text, 50}});
         db.Execute("INSERT INTO AGENDA VALUES (?)", {"ANA"});
       }},
      {"a family database without one of its tables",
       [&] {
         auto db = db::Database::Create(DatabaseFile().string());
         family::CreateBaseTables(db);
         // A family database missing just one base table counts as foreign.
         db.DropTable("CAB");
       }},
      {"a folder", [&] { fs::create_directories(DatabaseFile()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_ / "familia");
    fs::create_directory(root_ / "familia");
    c.put();
    // A regular file is compared byte for byte, and a folder by a fixed marker, so both kinds of
    // case can check that they are unchanged.
    const auto contents = [&] {
      return fs::is_regular_file(DatabaseFile()) ? Bytes("familia/ZEVBASE.MDB") : "(carpeta)";
    };
    const std::string before = contents();
    const Outcome outcome = InitFamily(Family());
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message,
              "El archivo " + DatabaseFile().string() + " no es una base de datos de la familia; no se cambió nada.");
    // The folder must hold only the database path: no subfolders, workgroup file or temporary
    // build were made.
    std::vector<fs::path> entries(fs::directory_iterator(root_ / "familia"), fs::directory_iterator{});
    EXPECT_EQ(entries, std::vector<fs::path>{DatabaseFile()});
    EXPECT_EQ(contents(), before);
    // A refused init writes no configuration either.
    EXPECT_FALSE(fs::exists(root_ / "windows" / "ZEVBASE.INI"));
  }
  // Taken away by the user, it makes room for the family.
  fs::remove_all(DatabaseFile());
  ASSERT_TRUE(InitFamily(Family()).ok);
  ExpectWorkingFamily(Family());
}

// A folder whose path ZEVBASE.INI cannot hold is refused before anything is made.
TEST_F(FamilyFolderTest, InitRefusesAFolderTheConfigurationCannotHold) {
  namespace fs = std::filesystem;
  const std::string base = root_.string() + "/";
  // Counted in characters: 100 "ñ" are 200 bytes.
  const std::string enes = base + [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += "ñ";
    return s;
  }() + "/";
  const auto padded = [](const std::string& start, std::size_t characters) {
    // The result is `characters` long once init appends "/". For example, padded(base, 255) is 254
    // characters and becomes 255 with the slash, one over the 254 limit. `start` must be shorter
    // than `characters` minus one, or the subtraction wraps.
    return start + std::string(characters - rt::Len(start) - 1, 'a');  // the "/" init adds is the last
  };
  struct Case {
    const char* what;
    std::string folder;
    const char* says;  // nullptr: accepted
  };
  const Case cases[] = {
      {"outside Windows-1252", base + "carpeta →", "tiene caracteres que no existen en Windows-1252"},
      {"a tab", base + "carpeta\tcon tabulador", "tiene caracteres de control"},
      {"a line end", base + "dos\nlineas", "tiene caracteres de control"},
      {"not UTF-8", base + "a\xD1o", "no es texto UTF-8 válido"},
      {"255 characters with the separator", padded(base, 255), "tiene más de 254 caracteres con la barra final"},
      {"255 characters, some of two bytes", padded(enes, 255), "tiene más de 254 caracteres con la barra final"},
      {"254 characters with the separator", padded(base, 254), nullptr},
      {"254 characters, some of two bytes", padded(enes, 254), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* made : {"familia", "windows"}) fs::remove_all(root_ / made);
    const Outcome outcome = InitFamily(c.folder);
    if (c.says) {
      EXPECT_FALSE(outcome.ok);
      EXPECT_EQ(outcome.message, "No se puede usar la carpeta " + c.folder + ": su ruta " + c.says +
                                     " y ZEVBASE.INI no podría guardarla.");
      // Refusal happens before the folder or the configuration's folder is created.
      EXPECT_FALSE(fs::exists(c.folder));
      EXPECT_FALSE(fs::exists(root_ / "windows"));
      // The next init, of a folder it can hold, makes a working family.
      ASSERT_TRUE(InitFamily(Family()).ok);
      ExpectWorkingFamily(Family());
    } else {
      EXPECT_TRUE(outcome.ok) << outcome.message;
      ExpectWorkingFamily(c.folder);
    }
  }
}

// The configuration names another program's database: refused before a byte of it changes.
TEST_F(FamilyFolderTest, AddTaxpayerRefusesADatabaseThatIsNotTheFamilys) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(InitFamily(Family()).ok);
  const fs::path otra = root_ / "familia" / "OTRA.DB";
  {
    auto db = db::Database::Create(otra.string());
    db.Execute("CREATE TABLE notas (texto Text(10))");
    db.Query("PRAGMA journal_mode=DELETE");
  }
  const std::string before = Bytes("familia/OTRA.DB");
  // Pointing DBName at the foreign file makes AddTaxpayer open it through the configuration.
  ASSERT_TRUE(profile::ProfileFile("ZEVBASE.INI").Write("Options", "DBName", "OTRA.DB"));
  const Outcome outcome = AddTaxpayer("20500000008", "NUEVA S.A.");
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.message, "El archivo " + otra.string() + " no es una base de datos de la familia; no se cambió nada.");
  EXPECT_EQ(Bytes("familia/OTRA.DB"), before);
  EXPECT_FALSE(fs::exists(otra.string() + "-wal"));
}

TEST_F(FamilyFolderTest, AddTaxpayerWithoutAFamily) {
  // With no family initialized, the message points the user at "zevhost init".
  const Outcome outcome = AddTaxpayer("20500000008", "X");
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.message.find("zevhost init"), std::string::npos);
}

TEST(Ruc, CheckDigit) {
  for (const char* good : {"20100070970", "20500000008", "20601234565", "10123456781"})
    EXPECT_TRUE(family::IsValidRuc(good)) << good;
  // Refused: a changed check digit, empty input, 10 and 12 digits, a letter O in place of a zero,
  // and a leading blank.
  for (const char* bad : {"20100070971", "", "2010007097", "201000709700", "2010007097O", " 20100070970"})
    EXPECT_FALSE(family::IsValidRuc(bad)) << bad;
}

}  // namespace
}  // namespace zev::host
