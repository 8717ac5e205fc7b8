#pragma once
// Family folders for the tests that need an installed family: made by the host's init in a
// folder of the test, with WINDIR pointed there so the family's ZEVBASE.INI is the test's own.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "installer/Module1.h"
#include "platform/database/Database.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/host/FamilyFolder.h"
#include "platform/profile/Profile.h"
#include "runtime/TextFile.h"

namespace zev::installer::testing {

namespace fs = std::filesystem;

// WINDIR set to `folder` for the object's life.
class WindowsFolder {
 public:
  explicit WindowsFolder(const fs::path& folder) {
    const char* old = std::getenv("WINDIR");
    saved_ = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("WINDIR", folder.c_str(), 1);
  }
  ~WindowsFolder() {
    if (saved_) setenv("WINDIR", saved_->c_str(), 1);
    else unsetenv("WINDIR");
  }
  WindowsFolder(const WindowsFolder&) = delete;
  WindowsFolder& operator=(const WindowsFolder&) = delete;

 private:
  std::optional<std::string> saved_;
};

// A family folder under `root` ("familia", configuration in "windows").
class Family {
 public:
  explicit Family(const fs::path& root) : root_(root), windows_(root / "windows") {
    const host::Outcome made = host::InitFamily(Folder().string());
    if (!made.ok) throw std::runtime_error(made.message);
  }

  fs::path Folder() const { return root_ / "familia"; }
  db::Database Open() const { return db::Database::Open((Folder() / "ZEVBASE.MDB").string()); }
  profile::ProfileFile Ini() const { return profile::ProfileFile("ZEVBASE.INI"); }
  void WriteEnv917(const std::vector<std::string>& lines) const {
    rt::WriteLines((Folder() / "TMP" / "env917.txt").string(), lines);
  }
  // The installer's run with its exit status; messages go to `desktop`.
  int Install(forms::Desktop& desktop,
              std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(5000)) const {
    return Module1(desktop, busyTimeout).Main();
  }

 private:
  fs::path root_;
  WindowsFolder windows_;
};

inline fs::path FreshTempFolder(std::string_view tag) {
  std::random_device random;
  auto folder = fs::temp_directory_path() / ("zev-" + std::string(tag) + "-" + std::to_string(random()) +
                                             std::to_string(random()));
  fs::create_directories(folder);
  return folder;
}

// One family installed once for the tests that only read it.
class InstalledFamily {
 public:
  static InstalledFamily& Get() {
    static InstalledFamily family;
    return family;
  }
  // What went wrong in the installation: empty when it completed without a message.
  const std::string& Failure() const { return failure_; }
  db::Database& Db() { return db_; }

 private:
  InstalledFamily() : root_(FreshTempFolder("instalada")) {
    try {
      Family family(root_);
      forms::ScriptedDesktop desktop;
      if (family.Install(desktop) != 0) failure_ = "exit status not 0";
      db_ = family.Open();
    } catch (const std::exception& e) {
      failure_ = e.what();
    }
  }
  ~InstalledFamily() {
    db_.Close();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  fs::path root_;
  std::string failure_;
  db::Database db_;
};

}  // namespace zev::installer::testing
