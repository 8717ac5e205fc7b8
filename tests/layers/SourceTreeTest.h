#pragma once
// A small source tree of its own per test, for the scans of the tree to read.
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace zev::layers {

class SourceTreeTest : public rt::TempFolderTest {
 protected:
  void Write(const std::filesystem::path& rel, const std::string& text) {
    std::filesystem::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }
};

}  // namespace zev::layers
