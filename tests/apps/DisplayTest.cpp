// The programs started where no display can be reached, as over ssh or from cron.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/FamilyTesting.h"
#include "support/Programs.h"

namespace zev::testing {
namespace {

using namespace std::chrono_literals;

class UnreachableDisplayTest : public FamilyTest {
 protected:
  // A display named but gone, and nothing else Qt could use instead. Other work on the machine
  // may hold any fixed number, so the first one from 77 that no X server holds.
  static ProgramOptions DisplayGone() {
    int n = 77;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
      ++n;
    return {.set = {{"DISPLAY", ":" + std::to_string(n)}}, .unset = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}};
  }
  static ProgramOptions NoDisplay() { return {.unset = {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}}; }
};

TEST_F(UnreachableDisplayTest, TheInstallerFallsBackToItsConsoleMessages) {
  const auto run = RunProgram({Program("zevinst").string()}, DisplayGone());
  EXPECT_EQ(run.signal, 0) << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
}

// Its fatal message too goes to standard error, word for word as without a display.
TEST_F(UnreachableDisplayTest, TheInstallerSaysWhatItSaysWithoutADisplay) {
  setenv("WINDIR", (root_ / "sin-familia").c_str(), 1);
  const auto gone = RunProgram({Program("zevinst").string()}, DisplayGone());
  const auto none = RunProgram({Program("zevinst").string()}, NoDisplay());
  EXPECT_EQ(gone.signal, 0) << gone.err;
  EXPECT_EQ(gone.status, 1) << gone.err;
  EXPECT_NE(gone.err.find("Debe instalar primero el ZEV"), std::string::npos) << gone.err;
  EXPECT_EQ(gone.err, none.err);
  EXPECT_EQ(gone.out, none.out);
  EXPECT_EQ(gone.status, none.status);
}

TEST_F(UnreachableDisplayTest, WindowProgramsEndWithAMessage) {
  struct Case {
    const char* program;
    ProgramOptions options;
    std::string err;
  };
  const auto gone = DisplayGone();
  const auto& name = gone.set.front().second;
  const Case cases[] = {
      {"zevhost", gone, "zevhost: no se puede conectar con la pantalla (DISPLAY=" + name + ").\n"},
      {"zevdecl", gone, "zevdecl: no se puede conectar con la pantalla (DISPLAY=" + name + ").\n"},
      {"zevhost", NoDisplay(), "zevhost: no hay una pantalla donde mostrar la ventana del anfitrión.\n"},
      {"zevdecl", NoDisplay(), "zevdecl: no hay una pantalla donde mostrar el programa.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program + std::string(c.options.set.empty() ? " without a display" : " with DISPLAY=" + name));
    const auto run = RunProgram({Program(c.program).string()}, c.options);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

// The tests' own platform is a display that can be reached: the programs stay up until ended.
TEST_F(UnreachableDisplayTest, TheOffscreenPlatformCountsAsADisplay) {
  for (const char* program : {"zevhost", "zevdecl"}) {
    SCOPED_TRACE(program);
    const auto run = RunProgram({Program(program).string()}, {.set = {{"QT_QPA_PLATFORM", "offscreen"}},
                                                              .unset = {"DISPLAY", "WAYLAND_DISPLAY"},
                                                              .killAfter = 1500ms});
    EXPECT_EQ(run.signal, SIGKILL) << run.status << ": " << run.err;
    EXPECT_EQ(run.err.find("pantalla"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace zev::testing
