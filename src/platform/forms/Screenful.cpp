#include "platform/forms/Screenful.h"

#include <algorithm>

#include "runtime/Text.h"

namespace zev::forms {

std::size_t ItemsOnScreen(std::span<const std::string> items, std::size_t lines) {
  std::size_t taken = 0, shown = 0;
  for (const auto& item : items) {
    taken += std::max<std::size_t>(1, (rt::Len(item) + kBoxLineChars - 1) / kBoxLineChars);
    if (taken > lines && shown > 0) break;
    ++shown;
  }
  return shown;
}

std::string FirstItems(std::span<const std::string> items, std::size_t shown) {
  shown = std::min(shown, items.size());
  std::string text;
  for (std::size_t i = 0; i < shown; ++i) text += "\n" + items[i];
  if (shown < items.size()) text += "\n... y " + std::to_string(items.size() - shown) + " más.";
  return text;
}

}  // namespace zev::forms
