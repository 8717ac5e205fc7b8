#pragma once
// A context on a family database made by the installer once for the whole test program.
// Each test works inside a transaction that is rolled back at its end, so every test finds
// the database as the installer left it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/database/Database.h"
#include "platform/family/FamilyDatabase.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedDesktop.h"
#include "shell/Context.h"
#include "support/InstallerTesting.h"

namespace zev::shell::testing {

class InstalledContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& installed = installer::testing::InstalledFamily::Get();
    ASSERT_EQ(installed.Failure(), "");
    ctx.dbDatos = family::OpenFamilyDatabase(installed.Db().Path(), {});
    ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
    work_.emplace(ctx.dbDatos);
  }
  void TearDown() override { work_.reset(); }

  forms::ScriptedDesktop desktop;
  rt::FixedClock clock{rt::DateTime::Serial(2006, 3, 15)};
  Context ctx{desktop, clock};

 private:
  std::optional<db::Transaction> work_;
};

}  // namespace zev::shell::testing
