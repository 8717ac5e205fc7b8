#pragma once
// Window look-ups of the declaration program: whether the host program runs.
#include <string_view>
#include <utility>

#include "platform/host/WindowRegistry.h"

namespace zev::host {

class cWindows {
 public:
  // Looks at the session's windows.
  cWindows() = default;
  explicit cWindows(WindowRegistry registry) : registry_(std::move(registry)) {}

  // True when a visible top-level window bears exactly the title sApp: whole text,
  // character by character, case-sensitive, no trimming. Windows without a title never
  // match.
  bool CorreApp(std::string_view sApp) const;

 private:
  WindowRegistry registry_;
};

}  // namespace zev::host
