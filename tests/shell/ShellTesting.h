#pragma once
// A family folder for the declaration program's tests: its own Windows folder, runtime
// folder and database, and a context on a scripted desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/forms/ScriptedDesktop.h"
#include "platform/host/FamilyFolder.h"
#include "platform/host/WindowRegistry.h"
#include "shell/Context.h"
#include "support/TempFolder.h"

namespace zev::shell::testing {

class ShellTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    for (const char* name : {"WINDIR", "XDG_RUNTIME_DIR"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    setenv("WINDIR", (root_ / "windows").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
    const auto made = host::InitFamily((root_ / "familia").string());
    ASSERT_TRUE(made.ok) << made.message;
    ctx.busyTimeout = std::chrono::milliseconds(50);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    rt::TempFolderTest::TearDown();
  }
  std::string Family() const { return (root_ / "familia").string() + "/"; }

  forms::ScriptedDesktop desktop;
  rt::FixedClock clock{rt::DateTime::Serial(2006, 3, 15)};
  Context ctx{desktop, clock};

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace zev::shell::testing
