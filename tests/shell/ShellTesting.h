#pragma once
// A family folder for the declaration program's tests: its own Windows folder, runtime
// folder and database, and a context on a scripted desktop.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/forms/ScriptedDesktop.h"
#include "platform/host/WindowRegistry.h"
#include "shell/Context.h"
#include "support/FamilyTesting.h"

namespace zev::shell::testing {

class ShellTest : public zev::testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ctx.busyTimeout = std::chrono::milliseconds(50);
  }

  forms::ScriptedDesktop desktop;
  rt::FixedClock clock{rt::DateTime::Serial(2006, 3, 15)};
  Context ctx{desktop, clock};
};

}  // namespace zev::shell::testing
