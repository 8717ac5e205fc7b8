// zevinst run as a program on a family folder, with the faults a real machine meets: a kill
// part-way (through a new family, or through the rewrite of an earlier family's rules), two runs
// at once, a full disk, a file that is not the family's database.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/database/Database.h"
#include "platform/host/HostTesting.h"
#include "platform/host/WorkLock.h"
#include "runtime/Text.h"
#include "support/FamilyTesting.h"
#include "support/Programs.h"
#include "support/StoredRules.h"

namespace zev::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every table with its columns and key, and the installer's row counts, as one text.
std::string SchemaOf(const fs::path& database) {
  auto db = db::Database::Open(database.string());
  std::map<std::string, std::string> tables;
  for (const auto& table : db.Tables()) {
    std::ostringstream text;
    for (const auto& c : db.Columns(table)) text << c.name << ' ' << db::TypeName(c) << (c.allowZeroLength ? " vacío" : "") << ", ";
    if (const auto key = db.Key(table)) {
      text << "clave " << key->name;
      for (const auto& k : key->columns) text << ' ' << k;
    }
    tables[rt::UCase(table)] = text.str();
  }
  std::ostringstream out;
  for (const auto& [name, text] : tables) out << name << ": " << text << '\n';
  for (const char* table : {"PARAM", "Reportes", "F917BALCUEN", "envio_t", "TMPACTA"})
    out << table << " filas " << db.Query("SELECT count(*) FROM " + std::string(table)).First()[0].Integer() << '\n';
  return out.str();
}

class InstallerProgramTest : public FamilyTest {
 protected:
  fs::path Database() const { return root_ / "familia" / "ZEVBASE.MDB"; }
  static ProgramOptions Console(ProgramOptions o = {}) {
    o.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    return o;
  }
  static ProgramRun Install(const ProgramOptions& o = Console()) { return RunProgram({Program("zevinst").string()}, o); }
  // A family made anew in the same place, not yet installed.
  void FreshFamily() {
    fs::remove_all(root_ / "familia");
    const auto made = host::InitFamily((root_ / "familia").string());
    ASSERT_TRUE(made.ok) << made.message;
  }
  // The schema of an uninterrupted run on a fresh family.
  std::string Reference() {
    FreshFamily();
    const auto run = Install();
    EXPECT_EQ(run.status, 0) << run.err;
    return SchemaOf(Database());
  }
};

TEST_F(InstallerProgramTest, KilledAtAnyPointTheNextRunCompletesTheSchema) {
  const std::string complete = Reference();
  int cut = 0;  // kills that left the schema incomplete: the test must reach inside a run
  for (const auto delay : {0ms, 5ms, 15ms, 30ms, 50ms, 80ms, 120ms, 170ms, 230ms, 300ms, 400ms, 500ms}) {
    FreshFamily();
    auto o = Console();
    o.killAfter = delay;
    Install(o);
    try {
      cut += SchemaOf(Database()) != complete;
    } catch (const rt::RuntimeError&) {
      ++cut;  // a table it counts is not there
    }
    const auto again = Install();
    EXPECT_EQ(again.status, 0) << delay.count() << " ms: " << again.err;
    EXPECT_EQ(SchemaOf(Database()), complete) << "killed after " << delay.count() << " ms";
  }
  EXPECT_GT(cut, 0);
}

// A family whose rules are checks that call the layer's function, killed at any point of the
// run that rewrites them: its rules are the earlier ones or the plain ones, never a mixture, its
// rows are as they were, and the next run completes the rewrite.
TEST_F(InstallerProgramTest, KilledWhileRewritingEarlierRulesTheFamilyIsAsItWas) {
  Reference();
  std::string present, earlier, rows;
  {
    auto db = db::Database::Open(Database().string());
    present = db::testing::StoredRules(db);
    db.Execute("INSERT INTO CONT VALUES (6, '20100000009', 1, 'OTRA S.A.', 'ADMIN')");
    db::testing::RemakeAll(db, db::testing::WriteEarlierCheck);
    earlier = db::testing::StoredRules(db);
    rows = db::testing::AllRows(db);
  }
  const fs::path saved = root_ / "antes.mdb";
  fs::copy_file(Database(), saved);
  const auto state = [&] {
    auto db = db::Database::Open(Database().string());
    EXPECT_EQ(db::testing::AllRows(db), rows);
    const std::string rules = db::testing::StoredRules(db);
    return rules == earlier ? "earlier" : rules == present ? "present" : "mixed";
  };
  std::map<std::string, int> seen;
  for (const auto delay : {0ms, 10ms, 25ms, 50ms, 80ms, 120ms, 170ms, 230ms, 300ms}) {
    for (const char* journal : {"-wal", "-shm"}) fs::remove(Database().string() + journal);  // the killed run's
    fs::copy_file(saved, Database(), fs::copy_options::overwrite_existing);
    auto o = Console();
    o.killAfter = delay;
    Install(o);
    const std::string after = state();
    EXPECT_NE(after, "mixed") << "killed after " << delay.count() << " ms";
    ++seen[after];
  }
  EXPECT_GT(seen["earlier"], 0);  // a kill reached the run before its rewrite was committed
  const auto again = Install();
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(state(), "present");
}

TEST_F(InstallerProgramTest, TwoRunsAtOnceBothEndAndTheSchemaIsComplete) {
  const std::string complete = Reference();
  for (int round = 0; round < 3; ++round) {
    FreshFamily();
    StartedProgram first({Program("zevinst").string()}, Console());
    StartedProgram second({Program("zevinst").string()}, Console());
    // The second waits for the first; one that waited too long says so.
    for (const auto& run : {first.Wait(), second.Wait()})
      EXPECT_TRUE(run.status == 0 || (run.status == 1 && (run.err.find("bloqueados por otro usuario") != std::string::npos ||
                                                          run.err.find("está instalando") != std::string::npos)))
          << run.status << ": " << run.err;
    EXPECT_EQ(SchemaOf(Database()), complete);
  }
}

TEST_F(InstallerProgramTest, AFullDiskEndsTheRunWithAMessageAndARerunCompletes) {
  const std::string complete = Reference();
  FreshFamily();
  auto o = Console();
  o.fileSizeLimit = 32 * 1024;  // the journal of the run cannot grow past this
  const auto full = Install(o);
  EXPECT_EQ(full.signal, 0);
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("No hay espacio suficiente en el disco."), std::string::npos) << full.err;
  const auto again = Install();
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(SchemaOf(Database()), complete);
}

TEST_F(InstallerProgramTest, AFileItCannotUseEndsTheRunWithAMessage) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> arrange;
    bool withoutOverride;
    std::string message;
  };
  const Case cases[] = {
      {"a read-only database",
       [](const fs::path& db) { fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); },
       true, "Error de Conección: No se puede actualizar. La base de datos o el objeto es de sólo lectura"},
      {"an empty file",
       [](const fs::path& db) {
         fs::remove(db);
         std::ofstream(db, std::ios::binary);
       },
       false, "Error de Conección: Formato de base de datos no reconocido"},
      {"another program's database",
       [](const fs::path& db) {
         fs::remove(db);
         auto other = db::Database::Create(db.string());
         other.Execute("CREATE TABLE notas (texto Text(10))");
         other.Query("PRAGMA journal_mode=DELETE");  // as another program may leave it
       },
       false, "Error de Conección: Formato de base de datos no reconocido"},
  };
  for (const auto& c : cases) {
    FreshFamily();
    c.arrange(Database());
    const std::string before = detail::Slurp(Database());
    auto o = Console();
    o.withoutOverride = c.withoutOverride;
    const auto run = Install(o);
    EXPECT_EQ(run.signal, 0) << c.what;
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_TRUE(run.err.starts_with(c.message)) << c.what << ": " << run.err;
    EXPECT_EQ(detail::Slurp(Database()), before) << c.what;  // not a byte changed
  }
  EXPECT_FALSE(fs::exists(Database().string() + "-wal"));  // the empty file was not taken for a database
}

// A runtime folder another account made (after `su`, which keeps the first account's session
// folder) ends the run with its message and status 1, before the family is touched.
TEST_F(InstallerProgramTest, ARuntimeFolderOfAnotherAccountIsToldAndEndsTheRun) {
  if (::geteuid() != 0) GTEST_SKIP() << "a folder of another account needs root to make";
  FreshFamily();
  const std::string before = detail::Slurp(Database());
  const fs::path folder = root_ / "run" / "zev";
  fs::remove_all(folder);
  fs::create_directories(folder);
  ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
  const auto run = Install();
  fs::remove_all(folder);
  EXPECT_EQ(run.signal, 0) << run.err;
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "zevinst: No se puede usar la carpeta " + folder.string() + ": pertenece a otro usuario\n");
  EXPECT_EQ(detail::Slurp(Database()), before);
}

// The lock file that root's installer makes under umask 022 takes the database's owner, group
// and bits: the account that owns the family names itself in it when it opens a declaration,
// and the installer's message names that account. An account that may only read the lock file
// holds the family without a name of its own over the install's old text: the installer says
// only that another user works in the family, and does not wait out the 30 s it gives a run
// under way.
TEST_F(InstallerProgramTest, TheLockFileRootMakesServesTheAccountsOfTheFamily) {
  if (::geteuid() != 0) GTEST_SKIP() << "switching accounts needs root";
  constexpr uid_t kCuenta = 65534;
  constexpr gid_t kGrupo = 65534;
  struct Case {
    const char* what;
    uid_t owner;
    gid_t group;
    std::string message;
  };
  const Case cases[] = {
      {"the second account's family", kCuenta, kGrupo,
       "zevinst: El usuario NOBODY está trabajando la declaración del RUC 20100066603 en esta familia. Solo una "
       "declaración puede estar abierta a la vez: espere a que la cierre.\n"},
      {"root's family, which the second account may only read", 0, 0,
       "zevinst: Otro usuario está trabajando en esta familia: espere a que termine.\n"},
  };
  ::chmod(root_.c_str(), 0755);
  const mode_t saved = ::umask(022);
  for (const auto& c : cases) {
    FreshFamily();
    ASSERT_EQ(::chown(Database().c_str(), c.owner, c.group), 0);
    ::chmod(Database().c_str(), 0664);
    const auto first = Install();
    ASSERT_EQ(first.status, 0) << c.what << ": " << first.err;
    const auto place = host::WorkLock::Of(Database().string());
    struct stat st {};
    ASSERT_EQ(::stat(place.file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u) << c.what;
    EXPECT_EQ(st.st_uid, c.owner) << c.what;
    EXPECT_EQ(st.st_gid, c.group) << c.what;

    host::testing::ChildProcess form([&](const auto& hold) {
      if (!host::testing::SwitchAccount(kCuenta, kGrupo)) return;
      if (const auto lock = host::WorkLock::Acquire(place, "NOBODY|20100066603")) hold();
    });
    ASSERT_FALSE(host::WorkLock::Acquire(place, "ADMIN|")) << c.what << ": the second account holds the family";
    const auto start = std::chrono::steady_clock::now();
    const auto run = Install();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15s) << c.what << ": waited for an install no one runs";
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.err, c.message) << c.what;
  }
  ::umask(saved);
}

}  // namespace
}  // namespace zev::testing
