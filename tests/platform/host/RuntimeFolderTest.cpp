#include "platform/host/RuntimeFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/forms/ScriptedDesktop.h"
#include "platform/host/HostTesting.h"

namespace zev::host {
namespace {

namespace fs = std::filesystem;

using RuntimeFolderReadyTest = testing::RuntimeFolderTest;

constexpr uid_t kOtra = 65534;

TEST_F(RuntimeFolderReadyTest, AMissingFolderIsMadePrivateAndNothingIsSaid) {
  forms::ScriptedDesktop desktop;
  ASSERT_TRUE(RuntimeFolderReady(desktop, "zevresum"));
  EXPECT_TRUE(desktop.Messages().empty());
  struct stat st {};
  ASSERT_EQ(::lstat(RuntimeFolder().c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A folder the program may not use is refused with its reason, under the program's name, and
// the program is told to end: as after `su`, which keeps the first account's session folder.
TEST_F(RuntimeFolderReadyTest, AFolderThatIsNotThisAccountsIsToldAndEndsTheProgram) {
  if (::geteuid() != 0) GTEST_SKIP() << "a folder of another account needs root to make";
  const fs::path folder = root_ / "run" / "zev";
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string reason;
  };
  const Case cases[] = {
      {"another account's",
       [&] {
         fs::create_directories(folder);
         ASSERT_EQ(::chown(folder.c_str(), kOtra, kOtra), 0);
       },
       "pertenece a otro usuario"},
      {"a symbolic link to another folder",
       [&] {
         fs::create_directories(root_ / "otra");
         fs::create_directories(folder.parent_path());
         fs::create_directory_symlink(root_ / "otra", folder);
       },
       "no es una carpeta"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_ / "run");
    c.arrange();
    forms::ScriptedDesktop desktop;
    desktop.Answer(forms::MsgResult::OK);
    EXPECT_FALSE(RuntimeFolderReady(desktop, "zevdecl"));
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].prompt, "No se puede usar la carpeta " + folder.string() + ": " + c.reason);
    EXPECT_EQ(desktop.Messages()[0].title, "zevdecl");
    EXPECT_EQ(desktop.Messages()[0].Icon(), forms::mb::Critical);
  }
}

// Without a session folder the programs use "/tmp/zev-<uid>", which any account could make first.
TEST_F(RuntimeFolderReadyTest, TheTemporaryFolderAnotherAccountMadeFirstIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "switching accounts needs root";
  // An account of this test's own, so that no other run meets its folder.
  const auto uid = static_cast<uid_t>(200000 + ::getpid() % 100000);
  const fs::path folder = "/tmp/zev-" + std::to_string(uid);
  fs::remove_all(folder);
  fs::create_directory(folder);
  ASSERT_EQ(::chown(folder.c_str(), kOtra, kOtra), 0);
  unsetenv("XDG_RUNTIME_DIR");
  const int status = testing::AsAccount(uid, uid, [&] {
    forms::ScriptedDesktop desktop;
    desktop.Answer(forms::MsgResult::OK, "No se puede usar la carpeta " + folder.string() + ": pertenece a otro usuario");
    return !RuntimeFolderReady(desktop, "zevresum") && desktop.AllUsed() ? 0 : 1;
  });
  fs::remove_all(folder);
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace zev::host
