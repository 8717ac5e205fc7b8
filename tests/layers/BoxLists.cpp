#include "layers/BoxLists.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

#include "layers/Layers.h"

namespace zev::layers {

namespace fs = std::filesystem;

namespace {

constexpr int kFirstBox = 100;
constexpr int kLastBox = 999;
constexpr int kAtLeast = 3;

// The places that may list boxes, and why.
struct ListPlace {
  std::string_view prefix;  // a file, or every file whose path begins so
  std::string_view why;
};
constexpr ListPlace kAllowed[] = {
    {"src/engine/Casillas", "the catalogue itself"},
    {"src/engine/Calculos", "each computation declares the boxes it reads and writes"},
    {"src/engine/Disparos.cpp", "the computations' trigger table: the steps a change of each box runs"},
    {"src/installer/ParamRows.cpp", "the installer's reference rows, whose codes are three-digit texts"},
    {"src/installer/ChartOfAccounts.cpp", "account numbers of the chart, not boxes"},
};

struct Token {
  std::string text;
  int line = 0;
};

bool IsBox(const Token& t) {
  std::string_view s = t.text;
  if (s.size() == 5 && s.front() == '"' && s.back() == '"') s = s.substr(1, 3);
  if (s.size() != 3 || !std::ranges::all_of(s, [](unsigned char c) { return std::isdigit(c); })) return false;
  const int n = std::stoi(std::string(s));
  return n >= kFirstBox && n <= kLastBox;
}

// A string or character literal from `i` (at its quote), escapes and raw strings included.
std::size_t LiteralEnd(std::string_view s, std::size_t i, bool raw) {
  if (raw) {
    const std::size_t open = s.find('(', i);
    const std::string close = ")" + std::string(s.substr(i + 1, open - i - 1)) + "\"";
    const std::size_t end = s.find(close, open);
    return end == std::string_view::npos ? s.size() : end + close.size();
  }
  const char quote = s[i];
  for (std::size_t j = i + 1; j < s.size(); ++j) {
    if (s[j] == '\\') ++j;
    else if (s[j] == quote || s[j] == '\n') return j + 1;
  }
  return s.size();
}

std::vector<Token> Tokens(std::string_view s) {
  std::vector<Token> out;
  int line = 1;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    const auto advance = [&](std::size_t end) {
      line += static_cast<int>(std::count(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(end), '\n'));
      i = end;
    };
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      advance(std::min(s.find('\n', i), s.size()));
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const std::size_t end = s.find("*/", i + 2);
      advance(end == std::string_view::npos ? s.size() : end + 2);
    } else if (c == '"' || c == '\'' || (c == 'R' && i + 1 < s.size() && s[i + 1] == '"')) {
      const bool raw = c == 'R';
      const std::size_t start = raw ? i + 1 : i;
      const std::size_t end = LiteralEnd(s, start, raw);
      out.push_back({std::string(s.substr(i, end - i)), line});
      advance(end);
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t end = i;
      while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_' || s[end] == '.'))
        ++end;
      out.push_back({std::string(s.substr(i, end - i)), line});
      i = end;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      advance(i + 1);
    } else {
      out.push_back({std::string(1, c), line});
      ++i;
    }
  }
  return out;
}

// Box numbers standing alone in a text: three digits, no digit or point beside them.
int BoxesInText(std::string_view s) {
  int boxes = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
    const bool alone = (i == 0 || s[i - 1] != '.') && (end == s.size() || s[end] != '.');
    if (alone && IsBox({std::string(s.substr(i, end - i))})) ++boxes;
    i = end;
  }
  return boxes;
}

// A statement's text that compares the box column with two or more box numbers: a range or a
// list of boxes written into SQL, where the catalogue's runs and bound values belong. Only the
// numbers the column is compared with count: other codes of a statement are not boxes.
int BoxesInSql(const Token& t) {
  static const std::regex kCompared(
      R"(casilla\s*\)?\s*(?:(?:[<>]=?|=)\s*'?(\d+)|between\s+'?(\d+)'?\s+and\s+'?(\d+)|in\s*\(([^)]*)\)))",
      std::regex::icase);
  if (!t.text.starts_with('"') && !t.text.starts_with("R\"")) return 0;
  int boxes = 0;
  for (auto m = std::sregex_iterator(t.text.begin(), t.text.end(), kCompared); m != std::sregex_iterator(); ++m)
    for (std::size_t g = 1; g < m->size(); ++g) boxes += BoxesInText((*m)[g].str());
  return boxes >= 2 ? boxes : 0;
}

// One open brace list: its box elements so far, and whether every element so far is a box.
struct Group {
  int line = 0;
  int boxes = 0;
  bool onlyBoxes = true;
  int elements = 0;
  std::vector<Token> element;  // the tokens of the element being read, at this list's depth
  bool nested = false;         // the element being read holds a list or a bracket
  int innerBoxes = 0;          // box numbers of inner lists made of boxes alone
  bool elementOfOuter = false;  // it stands alone as an element of the list around it
};

void EndElement(Group& g) {
  if (g.element.empty() && !g.nested) return;
  ++g.elements;
  if (g.element.size() == 1 && !g.nested && IsBox(g.element.front())) ++g.boxes;
  else g.onlyBoxes = false;
  g.element.clear();
  g.nested = false;
}

}  // namespace

std::vector<BoxList> BoxListsIn(std::string_view source, std::string_view file) {
  std::vector<BoxList> found;
  std::vector<Group> groups;
  int brackets = 0;  // parentheses and square brackets inside the innermost list
  std::vector<int> outerBrackets;
  for (const auto& t : Tokens(source)) {
    if (const int boxes = BoxesInSql(t)) found.push_back({std::string(file), t.line, boxes});
    if (t.text == "{") {
      bool element = false;
      if (!groups.empty()) {
        Group& outer = groups.back();
        element = brackets == 0 && outer.element.empty() && !outer.nested;
        outer.nested = true;
      }
      outerBrackets.push_back(brackets);
      brackets = 0;
      groups.push_back({.line = t.line, .elementOfOuter = element});
    } else if (t.text == "}" && !groups.empty()) {
      Group g = std::move(groups.back());
      groups.pop_back();
      EndElement(g);
      brackets = outerBrackets.back();
      outerBrackets.pop_back();
      const int boxes = g.boxes + g.innerBoxes;
      if (boxes >= kAtLeast) found.push_back({std::string(file), g.line, boxes});
      if (g.elementOfOuter && g.onlyBoxes && g.elements > 0) {
        groups.back().innerBoxes += g.boxes;
        // A pure list inside a list counts as its numbers, not as an element of its own kind.
        if (boxes >= kAtLeast) found.pop_back();
      }
    } else if (groups.empty()) {
      continue;
    } else if (t.text == "(" || t.text == "[") {
      ++brackets;
      groups.back().nested = true;
    } else if (t.text == ")" || t.text == "]") {
      brackets = std::max(0, brackets - 1);
    } else if (brackets > 0) {
      continue;
    } else if (t.text == "," || t.text == ";") {
      EndElement(groups.back());
    } else {
      groups.back().element.push_back(t);
    }
  }
  std::ranges::sort(found, {}, &BoxList::line);
  return found;
}

bool MayListBoxes(std::string_view file) {
  return std::ranges::any_of(kAllowed, [&](const ListPlace& a) { return file.starts_with(a.prefix); });
}

std::vector<BoxList> BoxListsOfTheTree(const fs::path& root) {
  std::vector<BoxList> out;
  for (const auto& path : SourceFiles(root, {"src"})) {
    const std::string rel = path.lexically_relative(root).generic_string();
    if (MayListBoxes(rel)) continue;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const auto lists = BoxListsIn(text.str(), rel);
    out.insert(out.end(), lists.begin(), lists.end());
  }
  return out;
}

std::string Describe(const BoxList& list) {
  return list.file + ":" + std::to_string(list.line) + ": " + std::to_string(list.boxes) + " box numbers";
}

}  // namespace zev::layers
