#include "layers/Layers.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>

namespace zev::layers {

namespace fs = std::filesystem;

namespace {

enum class Reach {
  Above,       // the folders above it in the table
  Listed,      // only the folders it lists
  Everything,  // any folder, and Qt
};

struct Layer {
  std::string_view folder;
  Reach reach = Reach::Above;
  std::array<std::string_view, 4> listed = {};
  // Folders above it that it may still not see.
  std::array<std::string_view, 9> refused = {};
};

// A folder depends only on folders above it. The order is the architecture's list of folders,
// with the declaration's engine under the shell, but for one swap: the printer sits under the window model, since the model's Desktop hands
// its forms the printer's canvas (the scripted and console desktops hold a recording one).
constexpr Layer kLayers[] = {
    {"runtime"},
    {"platform/profile"},
    {"platform/database"},
    {"platform/printer"},
    {"platform/forms"},
    {"platform/family"},
    {"platform/archive"},
    {"platform/host"},
    // The declaration's engine: its boxes, computations, validation, key and rows, with no
    // window of its own, so that the printed declaration and the summary need no form.
    {"engine", Reach::Above, {}, {"platform/forms"}},
    {"shell"},
    {"installer"},
    {"declaration"},
    // The printed pages read the declaration through the engine, never through its window.
    {"printing", Reach::Above, {}, {"declaration"}},
    {"balance"},
    {"assistants"},
    {"registers"},
    {"imports"},
    // A program of its own: the runtime, the platform and the declaration's engine, none of the
    // declaration program.
    {"summary", Reach::Above, {}, {"shell", "installer", "declaration", "printing", "balance", "assistants", "registers", "imports"}},
    // Renders the window model: it sees the model and the printer, never the system's data.
    {"gui", Reach::Listed, {"runtime", "platform/forms", "platform/printer", kQt}},
    {"apps", Reach::Everything},
};

// A header a folder may include from a folder it may not see, and why.
struct Header {
  std::string_view from, header, reason;
};
constexpr Header kHeaders[] = {
    {"engine", "platform/forms/Conditions.h",
     "the rule tables' conditions are the window model's vocabulary, with no control: the engine "
     "evaluates them over the open declaration, which has no window"},
};

const Layer* LayerOf(std::string_view folder) {
  const auto found = std::ranges::find(kLayers, folder, &Layer::folder);
  return found == std::end(kLayers) ? nullptr : &*found;
}

bool IsSource(const fs::path& p) {
  static constexpr std::string_view kExtensions[] = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl", ".ipp"};
  return std::ranges::find(kExtensions, p.extension().string()) != std::end(kExtensions);
}

// The include as the compiler finds it: next to the including file first, then under src/.
std::string Rooted(const fs::path& root, const fs::path& file, const std::string& text) {
  const fs::path beside = file.parent_path() / text;
  if (fs::exists(beside)) {
    const fs::path rel = beside.lexically_normal().lexically_relative(root / "src");
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
    return beside.lexically_normal().lexically_relative(root).generic_string();
  }
  return text;
}

void Scan(const fs::path& root, const fs::path& file, std::vector<Include>& out) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const std::string rel = file.lexically_relative(root).generic_string();
  const std::string from = FolderOf(rel.starts_with("src/") ? rel.substr(4) : rel);
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch m;
    if (!std::regex_search(text, m, kInclude)) continue;
    const std::string name = m[2];
    const bool quoted = m[1] == "\"";
    std::string to;
    if (quoted) to = FolderOf(Rooted(root, file, name));
    else if (name.starts_with('Q')) to = kQt;  // <QWidget>, <QtCore/QObject>
    else continue;  // the standard library and other libraries
    out.push_back({.file = rel, .line = line, .text = name, .from = from, .to = to});
  }
}

bool Lists(const Layer& l, std::string_view folder) {
  return !folder.empty() && std::ranges::find(l.listed, folder) != l.listed.end();
}

// A layer that sees only what it lists would see more through a listed folder that sees
// further: gui reaches the database if the window model does.
bool KeepsListedViews(std::string_view from, std::string_view to) {
  return std::ranges::all_of(kLayers, [&](const Layer& l) {
    return l.reach != Reach::Listed || !Lists(l, from) || Lists(l, to);
  });
}

bool Reaches(const Layer& from, std::string_view to) {
  switch (from.reach) {
    case Reach::Everything: return true;
    case Reach::Listed: return Lists(from, to);
    case Reach::Above: break;
  }
  if (std::ranges::find(from.refused, to) != from.refused.end()) return false;
  const Layer* t = LayerOf(to);
  return t && t < &from;
}

}  // namespace

std::string FolderOf(std::string_view rooted) {
  const Layer* best = nullptr;
  for (const Layer& l : kLayers)
    if (rooted.starts_with(l.folder) && rooted.size() > l.folder.size() && rooted[l.folder.size()] == '/' &&
        (!best || l.folder.size() > best->folder.size()))
      best = &l;
  return best ? std::string(best->folder) : fs::path(rooted).parent_path().generic_string();
}

bool Allowed(std::string_view from, std::string_view to) {
  const Layer* f = LayerOf(from);
  if (!f) return false;
  return from == to || (Reaches(*f, to) && KeepsListedViews(from, to));
}

bool Allowed(const Include& include) {
  return Allowed(include.from, include.to) || std::ranges::any_of(kHeaders, [&include](const Header& h) {
           return h.from == include.from && h.header == include.text;
         });
}

std::vector<fs::path> SourceFiles(const fs::path& root, std::initializer_list<std::string_view> tops) {
  std::vector<fs::path> files;
  for (const auto top : tops)
    for (const auto& entry : fs::recursive_directory_iterator(root / top))
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  std::ranges::sort(files);
  return files;
}

std::vector<Include> Includes(const fs::path& root) {
  std::vector<Include> out;
  for (const auto& file : SourceFiles(root, {"src", "apps"})) Scan(root, file, out);
  return out;
}

std::string Describe(const Include& include) {
  const bool qt = include.to == kQt;
  return include.file + ":" + std::to_string(include.line) + ": #include " + (qt ? "<" : "\"") + include.text +
         (qt ? ">" : "\"") + " (" + include.from + " -> " + include.to + ")";
}

}  // namespace zev::layers
