#pragma once
// Helpers shared by the runtime's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "runtime/Errors.h"

namespace zev::rt {

// The number of the RuntimeError that `f` raises; 0 when it raises none.
template <typename F>
int ErrorNumber(F&& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

// A fresh folder per test, removed afterwards, with the current folder put back.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    root_ = std::filesystem::temp_directory_path() /
            ("zev-test-" + std::to_string(random()) + std::to_string(random()));
    ASSERT_TRUE(std::filesystem::create_directory(root_));
    cwd_ = std::filesystem::current_path();
  }

  void TearDown() override {
    std::filesystem::current_path(cwd_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Writes raw bytes at `relative` (with "/"), making the folders on the way.
  std::filesystem::path Put(std::string_view relative, std::string_view bytes = "") const {
    const auto p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  std::string Bytes(std::string_view relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The text the system's code would use for `relative`: the whole path with "\".
  std::string SystemPath(std::string_view relative) const {
    auto text = (root_ / relative).string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
  }

  std::filesystem::path root_;

 private:
  std::filesystem::path cwd_;
};

}  // namespace zev::rt
