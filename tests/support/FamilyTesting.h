#pragma once
// A family folder of the test's own: its Windows folder (ZEVBASE.INI), its runtime folder
// (window registry and locks) and a family database made as the host makes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/FamilyFolder.h"
#include "support/TempFolder.h"

namespace zev::testing {

class FamilyTest : public rt::TempFolderTest {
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
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    rt::TempFolderTest::TearDown();
  }
  // The family folder as ZEVBASE.INI gives it, with its closing separator.
  std::string Family() const { return (root_ / "familia").string() + "/"; }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace zev::testing
