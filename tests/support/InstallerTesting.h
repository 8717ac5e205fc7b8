#pragma once
// Family folders for the tests that need an installed family: made by the host's init in a
// folder of the test, with WINDIR pointed there so the family's ZEVBASE.INI is the test's own.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "installer/Module1.h"
#include "platform/database/Database.h"
#include "platform/family/FamilyTables.h"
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
  // Opened as the programs open it, told the family's tables, without its checks of the file.
  db::Database Open() const {
    auto db = db::Database::Open((Folder() / "ZEVBASE.MDB").string());
    db.Declare(family::FamilyTables());
    return db;
  }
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

// The installer's run into a new family folder under `root`; what went wrong, empty when it
// completed without a message.
inline std::string InstallFamily(const fs::path& root) {
  try {
    Family family(root);
    forms::ScriptedDesktop desktop;
    if (family.Install(desktop) != 0) return "exit status not 0";
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// The family the test program's first process installed, kept beside the program for the later
// processes of the same build: every test is a process of its own, and a copy of the folder is
// what the same installer gives, since the family keeps no path of its own folder. A new build of
// the program (another time or size) installs again. Test programs built with
// ZEV_TEST_INSTALL_EACH_PROCESS, the installer's own, install in every process.
class KeptFamily {
 public:
  // Copies the installed family folder to `folder`; what went wrong, empty when nothing did.
  static std::string CopyTo(const fs::path& folder) {
#ifndef ZEV_TEST_INSTALL_EACH_PROCESS
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      const KeptFamily kept(program);
      if (kept.lock_ >= 0) return kept.CopyTo(folder, Stamp(program));
    }
#endif
    return InstallHere(folder);
  }

 private:
  explicit KeptFamily(const fs::path& program)
      : place_(program.string() + ".family"),
        lock_(::open((program.string() + ".family.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (lock_ >= 0 && ::flock(lock_, LOCK_EX) != 0) {
      ::close(lock_);
      lock_ = -1;
    }
  }
  ~KeptFamily() {
    if (lock_ >= 0) ::close(lock_);  // and with it the lock
  }
  KeptFamily(const KeptFamily&) = delete;
  KeptFamily& operator=(const KeptFamily&) = delete;

  static std::string Stamp(const fs::path& program) {
    return std::to_string(fs::last_write_time(program).time_since_epoch().count()) + " " +
           std::to_string(fs::file_size(program));
  }

  // A family installed in a scratch folder, its family folder moved to `folder`.
  static std::string InstallHere(const fs::path& folder) {
    const fs::path scratch = FreshTempFolder("instalando");
    std::string failure = InstallFamily(scratch);
    if (failure.empty()) {
      fs::create_directories(folder.parent_path());
      fs::copy(scratch / "familia", folder, fs::copy_options::recursive);
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return failure;
  }

  std::string CopyTo(const fs::path& folder, const std::string& stamp) const {
    const fs::path stampFile = place_ / "stamp";
    std::ifstream in(stampFile);
    if (std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) != stamp) {
      fs::remove_all(place_);
      if (std::string failure = InstallHere(place_ / "familia"); !failure.empty()) return failure;
      std::ofstream(stampFile) << stamp;  // last: only a complete copy is kept
    }
    fs::copy(place_ / "familia", folder, fs::copy_options::recursive);
    return "";
  }

  fs::path place_;
  int lock_;
};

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
      failure_ = KeptFamily::CopyTo(root_ / "familia");
      if (failure_.empty()) {
        db_ = db::Database::Open((root_ / "familia" / "ZEVBASE.MDB").string());
        db_.Declare(family::FamilyTables());
      }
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
