/*
 * Reports whether a live registered window has exactly the given title, by a full scan of the
 * registry.
 */
#include "platform/host/cWindows.h"

#include <algorithm>

namespace zev::host {

bool cWindows::CorreApp(std::string_view sApp) const {
  if (sApp.empty()) return false;
  const auto titles = registry_.VisibleTitles();
  return std::ranges::find(titles, sApp) != titles.end();
}

}  // namespace zev::host
