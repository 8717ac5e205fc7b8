#include "platform/host/WindowRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/host/RuntimeFolder.h"
#include "platform/host/cWindows.h"
#include "platform/host/HostTesting.h"

namespace zev::host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class WindowRegistryTest : public testing::RuntimeFolderTest {
 protected:
  void SetUp() override {
    testing::RuntimeFolderTest::SetUp();
    registry_ = WindowRegistry();  // the session's, now that the session is the test's
  }

  std::size_t Files() const {
    std::size_t n = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(registry_.Folder(), ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
  }

  WindowRegistry registry_;
};

TEST_F(WindowRegistryTest, LivesInTheSessionsRuntimeFolder) {
  EXPECT_EQ(registry_.Folder(), root_ / "run" / "zev" / "windows");
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(RuntimeFolder(), std::filesystem::path("/tmp/zev-" + std::to_string(getuid())));
}

TEST_F(WindowRegistryTest, ListsEachRegisteredWindowUntilItGoes) {
  std::optional<WindowRegistry::Window> host = registry_.Register("Quorvel");
  // Another program of the family, with its own view of the same registry.
  const WindowRegistry other;
  auto declaration = other.Register("Declaración Pago Anual Impuesto a la Renta");
  EXPECT_THAT(other.VisibleTitles(),
              UnorderedElementsAre("Quorvel", "Declaración Pago Anual Impuesto a la Renta"));

  auto moved = std::move(declaration);  // the moved-from handle must not withdraw it
  { auto gone = std::move(declaration); }
  host.reset();
  EXPECT_THAT(registry_.VisibleTitles(), ElementsAre("Declaración Pago Anual Impuesto a la Renta"));
  EXPECT_EQ(Files(), 1u);
}

TEST_F(WindowRegistryTest, HiddenWindowsAreWithdrawnAndComeBackWhenShown) {
  auto window = registry_.Register("Quorvel");
  window.SetVisible(false);
  EXPECT_THAT(registry_.VisibleTitles(), IsEmpty());
  window.SetVisible(false);
  window.SetVisible(true);
  window.SetVisible(true);
  EXPECT_THAT(registry_.VisibleTitles(), ElementsAre("Quorvel"));
}

TEST_F(WindowRegistryTest, TheHostRunsOnlyWithAVisibleWindowOfExactlyItsTitle) {
  const cWindows windows;
  auto lower = registry_.Register("quorvel");
  auto blank = registry_.Register("Quorvel ");
  auto untitled = registry_.Register("");
  auto host = registry_.Register("Quorvel");
  host.SetVisible(false);
  EXPECT_FALSE(windows.CorreApp("Quorvel"));
  EXPECT_FALSE(windows.CorreApp(""));  // a window without a title is never the one looked for

  host.SetVisible(true);
  const std::pair<const char*, bool> cases[] = {
      {"Quorvel", true}, {"quorvel", true}, {"Quorvel ", true}, {"QUORVEL", false},
      {" Quorvel", false}, {"Quorve", false}, {"Quorvel  ", false}, {"", false},
  };
  for (const auto& [title, runs] : cases) EXPECT_EQ(windows.CorreApp(title), runs) << '"' << title << '"';
}

TEST_F(WindowRegistryTest, AnotherProcessesWindowCountsWhileItLives) {
  testing::ChildProcess child([&](const auto& hold) {
    auto host = registry_.Register("Quorvel");
    hold();
    ::_exit(0);  // a crash: the entry stays behind
  });
  ASSERT_TRUE(child.Started());
  EXPECT_TRUE(cWindows().CorreApp("Quorvel"));

  child.Release();
  EXPECT_EQ(Files(), 1u);
  EXPECT_FALSE(cWindows().CorreApp("Quorvel"));
  EXPECT_EQ(Files(), 0u) << "the stale entry is removed";
}

TEST_F(WindowRegistryTest, EntriesOfNoLiveProcessAreSkippedAndRemoved) {
  pid_t ended = 0;
  {
    testing::ChildProcess child([](const auto&) {});
    ended = child.Pid();
  }
  const std::string self = std::to_string(getpid());
  // Written as the registry writes them: "<pid> <process start>\n<title>".
  const std::string stale[] = {
      std::to_string(ended) + " \nQuorvel",  // the process has ended
      self + " 1\nQuorvel",                  // the pid now belongs to a later process
      "0 \nQuorvel",                          // a process group, not a process
      "-1 \nQuorvel",
      "Quorvel",
      "",
  };
  for (const auto& content : stale) {
    Put("run/zev/windows/entrada", content);
    EXPECT_THAT(registry_.VisibleTitles(), IsEmpty()) << content;
    EXPECT_EQ(Files(), 0u) << content;
  }
  Put("run/zev/windows/entrada", self + " \nQuorvel");  // a live pid without a start time
  EXPECT_THAT(registry_.VisibleTitles(), ElementsAre("Quorvel"));
}

}  // namespace
}  // namespace zev::host
