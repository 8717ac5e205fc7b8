#pragma once
// The layering of the source tree as data: which folder may include which. The judgement is
// one function, so that the table can be checked on cases of its own before it is trusted
// with the tree.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zev::layers {

// What an include names when it is a Qt header rather than a folder of the tree.
inline constexpr std::string_view kQt = "Qt";

// The folder of a path rooted at src/ ("platform/forms/Grid.h"), or of a program's main
// ("apps/zevdecl.cpp"): the table's folder that holds it, else the path's own folder.
std::string FolderOf(std::string_view rooted);

// Whether a file in folder `from` may include a file of folder `to` (or a Qt header, kQt).
// A folder the table does not know may neither include nor be included.
bool Allowed(std::string_view from, std::string_view to);

// One include of a file of the tree.
struct Include {
  std::string file;  // relative to the source root: "src/gui/QtDesktop.h"
  int line = 0;
  std::string text;  // as written: "platform/host/WindowRegistry.h" or "QApplication"
  std::string from, to;  // folders, or kQt
};

// Every source file (headers and C++ sources) under the tree's folders `tops` ("src"), sorted.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& root,
                                               std::initializer_list<std::string_view> tops);

// Every include of the tree's folders (src/ and apps/) that names a file of the tree or a Qt
// header; system and other libraries' headers are not the layering's business.
std::vector<Include> Includes(const std::filesystem::path& root);

// Whether the include may stand: its folders allow it, or it names one of the few headers a
// folder may include from a folder it may not otherwise see.
bool Allowed(const Include& include);

// "src/gui/QtDesktop.h:19: #include "platform/host/WindowRegistry.h" (gui -> platform/host)"
std::string Describe(const Include& include);

}  // namespace zev::layers
