#pragma once
// A temporary folder only its owner can enter, removed with everything in it when the object
// goes: what is unpacked there can neither be read by other users nor left behind.
#include <filesystem>

namespace zev::rt {

class PrivateFolder {
 public:
  // Made under the system's temporary folder; error 75 when it cannot be made.
  PrivateFolder();
  ~PrivateFolder();
  PrivateFolder(PrivateFolder&& other) noexcept;
  PrivateFolder& operator=(PrivateFolder&& other) noexcept;
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  void Remove() noexcept;
  std::filesystem::path path_;
};

}  // namespace zev::rt
