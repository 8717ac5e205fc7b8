// zevhost's verbs run as a program: what it says, its exit status, and a family that the
// next init completes after one that failed or was killed part-way.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/FamilyDatabase.h"
#include "platform/profile/Profile.h"
#include "support/FamilyTesting.h"
#include "support/Programs.h"

namespace zev::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class HostProgramTest : public FamilyTest {
 protected:
  static ProgramRun Host(const std::vector<std::string>& args, const ProgramOptions& o = {}) {
    std::vector<std::string> argv{Program("zevhost").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv, o);
  }
  long Taxpayers() const {
    return db::Database::Open(Family() + "ZEVBASE.MDB").Query("SELECT count(*) FROM CONT").First()[0].Integer();
  }
};

TEST_F(HostProgramTest, AddTaxpayerRefusesANameTheFamilyCannotHold) {
  struct Case {
    const char* name;
    const char* err;
  };
  constexpr Case kCases[] = {
      {"CON\tTABULADOR", "La razón social tiene caracteres de control.\n"},
      {"LATIN-1 A\xD1O", "La razón social no es texto UTF-8 válido.\n"},
      {"FLECHA →", "La razón social tiene caracteres que no existen en Windows-1252.\n"},
  };
  const long before = Taxpayers();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto run = Host({"add-taxpayer", "20500000008", c.name});
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(Taxpayers(), before);

  const auto good = Host({"add-taxpayer", "20500000008", "AÑO € S.A."});
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out, "Contribuyente 20500000008 registrado para el usuario ADMIN.\n");
  EXPECT_EQ(Taxpayers(), before + 1);
}

// An init that fails or is killed part-way is followed by one that ends with a working family:
// its database has the base tables and the configuration leads there.
// A family on a medium that cannot be written (a read-only folder, as a read-only mount) gets
// the family's read-only message, not the database library's own text.
TEST_F(HostProgramTest, AddTaxpayerOnAFamilyThatCannotBeWrittenSaysSo) {
  const long before = Taxpayers();
  const fs::path folder = root_ / "familia";
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(folder / "ZEVBASE.MDB", readOnly);
  fs::permissions(folder, readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  ProgramOptions o;
  o.withoutOverride = true;
  const auto run = Host({"add-taxpayer", "20500000008", "NUEVA S.A."}, o);
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("No se pudo registrar el contribuyente: No se puede actualizar. La base de datos o el "
                                  "objeto es de sólo lectura"))
      << run.err;
  EXPECT_EQ(Taxpayers(), before);
}

TEST_F(HostProgramTest, AnInitThatFailedIsCompletedByTheNext) {
  const fs::path family = root_ / "otra";
  const fs::path windows = root_ / "windows-otra";
  const ProgramOptions here{.set = {{"WINDIR", windows.string()}}};
  Put("archivo", "no es una carpeta");
  struct Case {
    std::string what;
    std::vector<std::string> args;
    ProgramOptions options;
    std::string err;  // the start of what it says; "" when it may be killed before saying anything
  };
  std::vector<Case> cases = {
      {"a folder name outside Windows-1252",
       {"init", (root_ / "carpeta →").string()},
       here,
       "No se puede usar la carpeta " + (root_ / "carpeta →").string() +
           ": su ruta tiene caracteres que no existen en Windows-1252 y ZEVBASE.INI no podría guardarla.\n"},
      {"a Windows folder under a file",
       {"init", family.string()},
       {.set = {{"WINDIR", (root_ / "archivo" / "windows").string()}}},
       "No se pudo preparar la carpeta de la familia: No se pudo escribir " +
           (root_ / "archivo" / "windows" / "ZEVBASE.INI").string() + "\n"},
      {"a full disk",
       {"init", family.string()},
       {.set = here.set, .fileSizeLimit = 16 * 1024},
       "No se pudo preparar la carpeta de la familia: "},
  };
  for (const auto delay : {0ms, 20ms, 50ms, 90ms, 140ms, 200ms, 260ms}) {
    cases.push_back({"killed after " + std::to_string(delay.count()) + " ms",
                     {"init", family.string()},
                     {.set = here.set, .killAfter = delay},
                     ""});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(family);
    fs::remove_all(windows);
    const auto failed = Host(c.args, c.options);
    if (!c.err.empty()) {
      EXPECT_EQ(failed.signal, 0);
      EXPECT_EQ(failed.status, 1);
      EXPECT_EQ(failed.err.substr(0, c.err.size()), c.err);
    }

    const auto next = Host({"init", family.string()}, here);
    EXPECT_EQ(next.status, 0) << next.err;
    // A kill may come after the family is complete.
    const std::string prepared = "Carpeta de la familia preparada en " + family.string() +
                                 ". Configuración: " + (windows / "ZEVBASE.INI").string() + "\n";
    const std::string already = "La carpeta " + family.string() + " ya está preparada; no se cambió nada.\n";
    EXPECT_TRUE(next.out == prepared || (c.err.empty() && next.out == already)) << next.out;
    const profile::ProfileFile ini((windows / "ZEVBASE.INI").string());
    EXPECT_EQ(ini.Read("Options", "DBPath") + ini.Read("Options", "DBName"), family.string() + "/ZEVBASE.MDB");
    auto db = db::Database::Open((family / "ZEVBASE.MDB").string());
    EXPECT_TRUE(family::HasBaseTables(db));
    db.Close();

    const auto again = Host({"init", family.string()}, here);
    EXPECT_EQ(again.out, already);
    const auto added = Host({"add-taxpayer", "20500000008", "NUEVA S.A."}, here);
    EXPECT_EQ(added.status, 0) << added.err;
  }
}

}  // namespace
}  // namespace zev::testing
