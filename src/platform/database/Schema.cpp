/*
 * Reads and writes column types as the table statements spell them, and folds names the way SQLite
 * compares them. ParseType and TypeName go from a type's text to a ColumnDef and back. NocaseForm
 * and SameName fold only ASCII letters, so they match SQLite's name comparison and its NOCASE
 * collation. DeclaredTables indexes the family's tables by the folded name, so Find and Get give
 * the same answer for "Clientes" and "CLIENTES".
 */
#include "platform/database/Schema.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/database/Database.h"
#include "runtime/Text.h"

namespace zev::db {

namespace {

// One spelling of a type in a table statement and the type it stands for. ParseType matches the
// spelling in capitals.
struct TypeWord {
  const char* word;
  ColumnType type;
};

// The words the table statements use for each type, the engine's synonyms included.
constexpr std::array kWords{
    TypeWord{"BYTE", ColumnType::Byte},         TypeWord{"TEXT", ColumnType::Text},
    TypeWord{"CHAR", ColumnType::Text},         TypeWord{"VARCHAR", ColumnType::Text},
    TypeWord{"DATE", ColumnType::Date},         TypeWord{"DATETIME", ColumnType::Date},
    TypeWord{"INTEGER", ColumnType::Long},      TypeWord{"INT", ColumnType::Long},
    TypeWord{"LONG", ColumnType::Long},         TypeWord{"SHORT", ColumnType::Integer},
    TypeWord{"SMALLINT", ColumnType::Integer},  TypeWord{"DOUBLE", ColumnType::Double},
    TypeWord{"FLOAT", ColumnType::Double},      TypeWord{"SINGLE", ColumnType::Single},
    TypeWord{"REAL", ColumnType::Single},       TypeWord{"CURRENCY", ColumnType::Currency},
    TypeWord{"MONEY", ColumnType::Currency},    TypeWord{"MEMO", ColumnType::Memo},
    TypeWord{"LONGTEXT", ColumnType::Memo},     TypeWord{"BIT", ColumnType::Boolean},
    TypeWord{"YESNO", ColumnType::Boolean},     TypeWord{"LOGICAL", ColumnType::Boolean},
    TypeWord{"BOOLEAN", ColumnType::Boolean},
};

// The size given to a Text column whose statement writes no size or a size of 0.
constexpr int kDefaultTextSize = 255;

}  // namespace

// The engine's name for the type, used in definitions. Integer is written "Short", and a Text
// column carries its size, so a size of 15 gives "Text(15)".
std::string TypeName(const ColumnDef& c) {
  switch (c.type) {
    case ColumnType::Boolean: return "Boolean";
    case ColumnType::Byte: return "Byte";
    case ColumnType::Integer: return "Short";
    case ColumnType::Long: return "Long";
    case ColumnType::Currency: return "Currency";
    case ColumnType::Single: return "Single";
    case ColumnType::Double: return "Double";
    case ColumnType::Date: return "Date";
    case ColumnType::Text: return "Text(" + std::to_string(c.size) + ")";
    case ColumnType::Memo: return "Memo";
  }
  return {};
}

// Trims and upper-cases the text, then takes any "(...)" as a size. ")" must be the last
// character, and only digits and spaces may come between. For "TEXT (6)" this gives size 6 and the
// word "TEXT". A size is kept only for Text, and "Text()" gets 255. Unknown words, other
// characters or a stray ")" give nullopt.
std::optional<ColumnDef> ParseType(std::string_view name, std::string_view type) {
  std::string upper = rt::UCase(rt::Trim(type));
  int size = 0;
  if (const auto open = upper.find('('); open != std::string::npos) {
    const auto close = upper.find(')', open);
    if (close == std::string::npos || close != upper.size() - 1) return std::nullopt;
    for (char c : upper.substr(open + 1, close - open - 1)) {
      if (c == ' ') continue;
      // A digit is refused once the size is already over 100000, so the largest size that passes
      // is 1000009 and the int cannot overflow.
      if (c < '0' || c > '9' || size > 100000) return std::nullopt;
      size = size * 10 + (c - '0');
    }
    upper = rt::Trim(upper.substr(0, open));
  }
  for (const auto& w : kWords) {
    if (upper != w.word) continue;
    ColumnDef c{std::string(name), w.type, 0, false};
    if (w.type == ColumnType::Text) c.size = size > 0 ? size : kDefaultTextSize;
    return c;
  }
  return std::nullopt;
}

// A byte is lowered only when it is 'a' through 'z'. Every other byte, including each byte of a
// UTF-8 letter such as "ñ", wraps to 26 or more and stays as it is.
std::string NocaseForm(std::string_view text) {
  std::string out(text);
  // Without a branch, so that a definition of thousands of characters is folded many at a time.
  for (char& c : out) c = static_cast<char>(c - (static_cast<unsigned char>(c - 'a') < 26 ? 'a' - 'A' : 0));
  return out;
}

// Lengths must match as well, and only ASCII letters fold, the same as NocaseForm.
bool SameName(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return std::ranges::equal(a, b, {}, upper, upper);
}

bool Declares(const DeclaredTable& declared, std::string_view column) {
  return std::ranges::any_of(declared.columns, [&](const ColumnDef& c) { return SameName(c.name, column); });
}

// emplace does not overwrite, so when two declared names fold alike, the first one in the vector
// is the one found.
DeclaredTables::DeclaredTables(std::vector<DeclaredTable> tables) : tables_(std::move(tables)) {
  for (std::size_t i = 0; i < tables_.size(); ++i) byName_.emplace(NocaseForm(tables_[i].table), i);
}

const DeclaredTable* DeclaredTables::Find(std::string_view table) const {
  const auto found = byName_.find(NocaseForm(table));
  return found == byName_.end() ? nullptr : &tables_[found->second];
}

const DeclaredTable& DeclaredTables::Get(std::string_view table) const {
  if (const DeclaredTable* found = Find(table)) return *found;
  // A table the family does not declare is refused with the engine's TableNotFound error, which
  // names it.
  throw JetError(jet::TableNotFound, table);
}

}  // namespace zev::db
