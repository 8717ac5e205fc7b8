#pragma once
// The declaration program's start-up.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/host/SingleCopy.h"
#include "platform/host/cWindows.h"
#include "shell/Context.h"
#include "shell/MDIFrm.h"

namespace zev::shell::ModGen00 {

// What lives while the program runs: the single-copy lock and the main window.
struct Running {
  host::SingleCopy copy;
  std::unique_ptr<MDIFrm> mdi;
};

inline constexpr std::string_view kHostTitle = "Quorvel";

// The utility object, the runtime folder, the host check, the single-copy test, then the main
// window (whose load reads the configuration and opens the database). nullopt when the program
// must end; its message has been shown.
std::optional<Running> Main(Context& ctx, const host::cWindows& windows, std::string_view program = "zevdecl");

}  // namespace zev::shell::ModGen00
