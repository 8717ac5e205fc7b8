#include "gui/Pictures.h"

#include <QString>

#include <cctype>

#include "runtime/FileSystem.h"

namespace zev::gui {

namespace {

// The pictures are XPM images: C++ text, built in without a resource compiler.
#include "gui/images/cruzroja.xpm"
#include "gui/images/disquete.xpm"
#include "gui/images/logo.xpm"

struct Own {
  const char* name;
  const char* const* xpm;
};

constexpr Own kOwn[] = {
    {"disquete", k_disquete},  // a registered declaration (state 1)
    {"cruzroja", k_cruzroja},  // a declaration with errors (state 9)
    {"logo", k_logo},          // the family's logo in the About box
};

// "C:\ZEV\0917\Disquete.bmp" -> "disquete".
std::string BaseName(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  if (const auto dot = path.rfind('.'); dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
  std::string name(path);
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name;
}

}  // namespace

QPixmap OwnPicture(std::string_view name) {
  const std::string base = BaseName(name);
  for (const auto& own : kOwn)
    if (base == own.name) return QPixmap(own.xpm);
  return {};
}

std::vector<std::string> OwnPictureNames() {
  std::vector<std::string> names;
  for (const auto& own : kOwn) names.emplace_back(own.name);
  return names;
}

QPixmap PictureOf(const std::string& path) {
  QPixmap pixmap;
  if (path.empty()) return pixmap;
  if (rt::FileExists(path)) pixmap.load(QString::fromStdString(rt::NativePath(path).string()));
  return pixmap.isNull() ? OwnPicture(path) : pixmap;
}

}  // namespace zev::gui
