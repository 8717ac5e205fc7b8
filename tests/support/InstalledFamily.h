#pragma once
// A family the installer has installed in the test's own folder, for the tests that change what
// it left (its rules, its keys, its rows) and run the installer again.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/forms/ScriptedDesktop.h"
#include "support/InstallerTesting.h"
#include "support/TempFolder.h"

namespace zev::installer::testing {

class InstalledFamilyTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    family_.emplace(root_);
    forms::ScriptedDesktop quiet;
    ASSERT_EQ(family_->Install(quiet), 0);
  }
  void TearDown() override {
    family_.reset();
    rt::TempFolderTest::TearDown();
  }
  std::filesystem::path Base() const { return family_->Folder() / "ZEVBASE.MDB"; }

  std::optional<Family> family_;
};

// The words that begin the group of the installer's message that holds `line`.
inline std::string GrupoDe(const std::string& message, const std::string& line) {
  const auto at = (message + "\n").find("\n" + line + "\n");
  if (at == std::string::npos) return "(no está: " + line + ")";
  const auto start = message.rfind("\n\n", at);
  const auto from = start == std::string::npos ? 0 : start + 2;
  return message.substr(from, message.find('\n', from) - from);
}

}  // namespace zev::installer::testing
