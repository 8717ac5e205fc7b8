#pragma once
// A folder of the benchmark's own under the temporary folder, named so two runs at once never
// share it, and removed with everything in it when the benchmark ends.
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace zev::bench {

class Scratch {
 public:
  explicit Scratch(std::string_view tag) {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("zev-bench-" + std::string(tag) + "-" + std::to_string(getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace zev::bench
