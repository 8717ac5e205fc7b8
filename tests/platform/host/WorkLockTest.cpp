/*
 * Checks the per-database work lock through its behaviour. WorkLock::Acquire returns a handle that
 * holds the lock until it is destroyed, or an empty result while anyone else holds it, and writes
 * the holder's text into the lock file. Holder reads that text back, Of maps a database path to
 * its lock file and permission mode, and Occupant turns a holder text into the message shown to
 * the program kept out. Tests run in a temporary folder (root_, Put). Cross-process cases use
 * child processes, and tests that switch accounts skip unless run as root.
 */
#include "platform/host/WorkLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/host/HostTesting.h"

namespace zev::host {
namespace {

using WorkLockTest = rt::TempFolderTest;
using testing::AsAccount;

TEST_F(WorkLockTest, OneHolderAtATimeAndItsTextTellsWho) {
  const auto file = root_ / "ZEVBASE.MDB.uso";
  auto first = WorkLock::Acquire(file, "CONTADOR|20100000009");
  ASSERT_TRUE(first);
  // A second Acquire in the same process is refused while `first` lives, so the lock excludes
  // within one process as well as across processes.
  EXPECT_FALSE(WorkLock::Acquire(file, "OTRO|20500000008"));
  EXPECT_EQ(WorkLock::Holder(file), "CONTADOR|20100000009") << "the refused program leaves the text alone";

  // "CONTADOR|" is 9 characters against the 20 already in the file, so SetHolder must cut the old
  // tail rather than overwrite only a prefix.
  first->SetHolder("CONTADOR|");
  EXPECT_EQ(WorkLock::Holder(file), "CONTADOR|") << "a shorter text leaves nothing of the longer one";

  // Destroying the handle is what releases the lock; nothing else is called.
  first.reset();
  auto next = WorkLock::Acquire(file, "OTRO|20500000008");
  ASSERT_TRUE(next);
  EXPECT_EQ(WorkLock::Holder(file), "OTRO|20500000008");
  // A file that was never made has no holder.
  EXPECT_EQ(WorkLock::Holder(root_ / "ninguno"), std::nullopt);

  // The same holder again finds its text as it leaves it; one a character shorter than the
  // text it finds leaves nothing of it.
  next.reset();
  // Holder gives nullopt once no handle holds the lock, whatever text the file may still hold.
  EXPECT_EQ(WorkLock::Holder(file), std::nullopt) << "the text of a holder gone is no one's";
  // Each iteration's handle is released at the end of its body, so every Acquire finds the
  // previous text: 16 characters, then a shorter 15 over 16, then 15 over 15.
  for (const char* who : {"OTRO|20500000008", "OTRO|2050000000", "OTRO|2050000000"}) {
    auto again = WorkLock::Acquire(file, who);
    ASSERT_TRUE(again);
    EXPECT_EQ(WorkLock::Holder(file), who);
  }
}

TEST_F(WorkLockTest, AnotherProcessKeepsItUntilItIsKilled) {
  const auto file = root_ / "ZEVBASE.MDB.uso";
  // The child keeps the lock only while it is inside hold(), and calls hold() only if its Acquire
  // succeeded.
  testing::ChildProcess child([&](const auto& hold) {
    if (const auto lock = WorkLock::Acquire(file, "CONTADOR|20100000009")) hold();
  });
  ASSERT_TRUE(child.Started());
  EXPECT_FALSE(WorkLock::Acquire(file, "OTRO|"));
  EXPECT_EQ(WorkLock::Holder(file), "CONTADOR|20100000009");

  ::kill(child.Pid(), SIGKILL);  // a program that dies does not keep the family
  // The child was killed with SIGKILL and ran no clean-up, so the lock must be freed by the
  // process ending alone.
  child.Release();
  EXPECT_TRUE(WorkLock::Acquire(file, "OTRO|"));
}

// A lock file whose folder does not exist raises runtime error 75 rather than returning an empty
// result, which means only "held by another".
TEST_F(WorkLockTest, AFileThatCannotBeOpenedIsError75) {
  EXPECT_EQ(rt::ErrorNumber([&] { (void)WorkLock::Acquire(root_ / "no" / "existe", "X|"); }), 75);
}

// Of must resolve every spelling to canonical(db) + ".uso": a name in other letter case,
// backslashes or doubled backslashes as separators, a ".." step and a folder reached through a
// symlink.
TEST_F(WorkLockTest, EverySpellingOfOneDatabaseMeetsOneLock) {
  const auto db = Put("familia/ZEVBASE.MDB", "x");
  std::filesystem::create_directory_symlink(root_ / "familia", root_ / "enlace");
  const std::string folder = (root_ / "familia").string();
  const auto expected = std::filesystem::canonical(db).string() + ".uso";
  struct Case {
    const char* what;
    std::string path;
  };
  for (const Case& c : {Case{"as made", db.string()},
                        Case{"another case", folder + "/zevbase.mdb"},
                        Case{"a folder ending in \\", folder + "\\ZEVBASE.MDB"},
                        Case{"a doubled \\", folder + "\\\\Zevbase.Mdb"},
                        Case{"through ..", (root_ / "familia" / ".." / "familia" / "ZEVBASE.MDB").string()},
                        Case{"through a linked folder", (root_ / "enlace" / "ZEVBASE.MDB").string()}})
    EXPECT_EQ(WorkLock::Of(c.path).file, expected) << c.what;

  // A database of the same name in another folder must get a different lock file.
  Put("otra/ZEVBASE.MDB", "x");
  EXPECT_NE(WorkLock::Of((root_ / "otra" / "ZEVBASE.MDB").string()).file, expected) << "another family, another lock";
}

// Of reports the database's permission bits (0664 here). The lock file must get them even under
// umask 022, which alone would leave 0644.
TEST_F(WorkLockTest, TheLockFileTakesTheDatabasesPermissionBitsWhateverTheUmask) {
  const auto db = Put("ZEVBASE.MDB", "x");
  std::filesystem::permissions(db, std::filesystem::perms(0664));
  const mode_t old = ::umask(022);
  const auto place = WorkLock::Of(db.string());
  EXPECT_EQ(place.mode, 0664u);
  { auto lock = WorkLock::Acquire(place, "CONTADOR|"); }
  struct stat st {};
  ASSERT_EQ(::stat(place.file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0664u) << "a lock file made under the umask";

  ::chmod(place.file.c_str(), 0644);
  { auto lock = WorkLock::Acquire(place, "CONTADOR|"); }
  // The file was narrowed to 0644 before this Acquire, and Acquire must set it back to 0664
  // because this account owns it.
  ASSERT_EQ(::stat(place.file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0664u) << "one made narrower before is widened by its owner";
  ::umask(old);
}

// Two system accounts of one group share the family's database: each takes the lock that root
// made under umask 022 (the installer run by the administrator) and names itself in it, the
// second after the first's program ended. Switching accounts needs root.
TEST_F(WorkLockTest, TwoAccountsThatMayWriteTheDatabaseBothTakeTheLock) {
  if (::geteuid() != 0) GTEST_SKIP() << "switching accounts needs root";
  // The ids are used only as numbers; the test creates no accounts.
  constexpr gid_t kGrupo = 65534;
  constexpr uid_t kPrimera = 65533, kSegunda = 65532;
  const auto folder = root_ / "familia";
  std::filesystem::create_directory(folder);
  ::chmod(root_.c_str(), 0755);
  // The folder is group-owned and 0775, so either account of the group may create files in it.
  ASSERT_EQ(::chown(folder.c_str(), 0, kGrupo), 0);
  ::chmod(folder.c_str(), 0775);
  const auto db = Put("familia/ZEVBASE.MDB", "x");
  ASSERT_EQ(::chown(db.c_str(), kPrimera, kGrupo), 0);
  ::chmod(db.c_str(), 0664);
  // Of is called before the umask changes, so place.mode comes from the database's 0664 alone.
  const auto place = WorkLock::Of(db.string());
  const mode_t old = ::umask(022);
  { auto lock = WorkLock::Acquire(place, "ADMIN||instalando"); }
  ::umask(old);
  struct stat st {};
  ASSERT_EQ(::stat(place.file.c_str(), &st), 0);
  // A lock file made by root must still take the database's mode, owner and group; otherwise the
  // group's accounts could not open it for writing.
  EXPECT_EQ(st.st_mode & 0777, 0664u);
  EXPECT_EQ(st.st_uid, kPrimera) << "the database's owner";
  EXPECT_EQ(st.st_gid, kGrupo) << "the database's group";

  // Returns 0 only if the lock was taken and Holder reads back this caller's own text; the handle
  // is released when the lambda returns, before the next account runs.
  const auto toma = [&](const std::string& who) {
    auto lock = WorkLock::Acquire(place, who);
    return lock && WorkLock::Holder(place.file) == who ? 0 : 1;
  };
  EXPECT_EQ(AsAccount(kPrimera, kGrupo, [&] { return toma("PRIMERA|20100000009"); }), 0);
  EXPECT_EQ(AsAccount(kSegunda, kGrupo, [&] { return toma("SEGUNDA|20500000008"); }), 0)
      << "the second account takes the lock and names itself";
}

TEST_F(WorkLockTest, ALockThatCannotBeMadeSaysWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "a folder closed to this account needs another account (root)";
  // Root makes "cerrada" 0755, so account 65534 can neither create nor open a lock file in it.
  const auto db = Put("cerrada/ZEVBASE.MDB", "x");
  ::chmod(root_.c_str(), 0755);
  ::chmod((root_ / "cerrada").c_str(), 0755);
  const auto place = WorkLock::Of(db.string());
  // 0 means the expected error 75 with the message naming the lock file, 2 a different error, 1 no
  // error at all.
  const int status = AsAccount(65534, 65534, [&] {
    try {
      (void)WorkLock::Acquire(place, "X|");
    } catch (const rt::RuntimeError& e) {
      return e.Number() == 75 && e.Description() == "No se pudo abrir " + place.file.string() +
                                                        ": no tiene permiso para abrir ni crear ese archivo."
                 ? 0
                 : 2;
    }
    return 1;
  });
  EXPECT_EQ(status, 0);
}

// An account that may only read the lock file (one root made before, for a database this
// account may only read) still keeps the family, but cannot write its name over the last
// holder's text: that text names no one, and the program kept out says only that another user
// works in the family.
TEST_F(WorkLockTest, AHolderThatCannotWriteItsNameLeavesTheHolderUnknown) {
  if (::geteuid() != 0) GTEST_SKIP() << "a lock file this account may only read needs another account (root)";
  ::chmod(root_.c_str(), 0755);
  const auto db = Put("ZEVBASE.MDB", "x");
  ::chmod(db.c_str(), 0644);
  // The database is 0644, so the lock file root makes next gets 0644 and account 65534 may only
  // read it.
  const auto place = WorkLock::Of(db.string());
  { auto lock = WorkLock::Acquire(place, "ADMIN||instalando"); }
  // The child holds only when its Acquire succeeded but SetHolder returned false, so the checks
  // below run only in the read-only case they describe.
  testing::ChildProcess form([&](const auto& hold) {
    if (!testing::SwitchAccount(65534, 65534)) return;
    auto lock = WorkLock::Acquire(place, "NOBODY|20100000009");
    if (lock && !lock->SetHolder("NOBODY|20100000009")) hold();
  });
  ASSERT_FALSE(WorkLock::Acquire(place, "ADMIN|")) << "the other account holds the family";
  // The file still holds root's "ADMIN||instalando", yet Holder reports no one, since that text
  // was not written by the current holder.
  EXPECT_EQ(WorkLock::Holder(place.file), std::nullopt);
  const auto occupant = Occupant::Of(place.file);
  EXPECT_FALSE(occupant.known);
  EXPECT_FALSE(occupant.installing) << "no install is claimed by a text alone";
  EXPECT_EQ(occupant.Message(), "Otro usuario está trabajando en esta familia: espere a que termine.");

  form.Release();
  // Once the child is released, ADMIN takes the lock, and its text with an empty second field
  // reads as registering a new declaration.
  auto again = WorkLock::Acquire(place, "ADMIN|");
  ASSERT_TRUE(again);
  EXPECT_EQ(Occupant::Of(place.file).Message(),
            "El usuario ADMIN está registrando una declaración nueva en esta familia. Solo una declaración puede estar "
            "abierta a la vez: espere a que la cierre.");
}

// An Occupant built as {name, RUC, installing} must write "name|RUC", plus "|instalando" when
// installing. Parse must read that text back into the same message: an empty RUC gives the "new
// declaration" text, and the installing flag gives the install text.
TEST(OccupantTest, TheTextTellsWhoAndTheMessageSaysIt) {
  struct Case {
    Occupant who;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {{"CONTADOR", "20100000009"}, "CONTADOR|20100000009",
       "El usuario CONTADOR está trabajando la declaración del RUC 20100000009 en esta familia. Solo una "
       "declaración puede estar abierta a la vez: espere a que la cierre."},
      {{"CONTADOR", ""}, "CONTADOR|",
       "El usuario CONTADOR está registrando una declaración nueva en esta familia. Solo una declaración puede "
       "estar abierta a la vez: espere a que la cierre."},
      {{"O'HARA", "", true}, "O'HARA||instalando",
       "El usuario O'HARA está instalando el formulario 0917 en esta familia: espere a que termine."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.who.Text(), c.text);
    const auto back = Occupant::Parse(c.text);
    EXPECT_EQ(back.Message(), c.message);
    EXPECT_EQ(back.installing, c.who.installing);
  }
}

}  // namespace
}  // namespace zev::host
