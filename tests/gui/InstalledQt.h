#pragma once
// A context on the Qt desktop over the family database that the installer made once for the
// whole test program, with the declaration's period and form chosen. What a test writes there
// is rolled back at its end, so every test finds the family as installed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "gui/QtDesktop.h"
#include "platform/database/Database.h"
#include "platform/family/FamilyDatabase.h"
#include "platform/family/ZEVUtil.h"
#include "shell/Context.h"
#include "support/InstallerTesting.h"

namespace zev::gui {

class InstalledQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& installed = installer::testing::InstalledFamily::Get();
    ASSERT_EQ(installed.Failure(), "");
    ctx.dbDatos = family::OpenFamilyDatabase(installed.Db().Path(), {});
    work_.emplace(ctx.dbDatos);
    ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
  }
  void TearDown() override { work_.reset(); }

  QtDesktop desktop;
  const rt::SystemClock clock{};
  shell::Context ctx{desktop, clock};

 private:
  std::optional<db::Transaction> work_;
};

}  // namespace zev::gui
