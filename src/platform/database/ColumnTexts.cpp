// A CREATE TABLE statement read as text: each column's definition as written after its name,
// comments and quotes understood, and whether a family table's statement is the layer's own.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Internal.h"
#include "platform/database/Rules.h"
#include "runtime/Text.h"

namespace zev::db {

namespace {

// A name as a statement writes it: "quoted", [bracketed], `quoted` or bare.
std::string Unquoted(std::string_view name) {
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '`' || name.front() == '['))
    return rt::Replace(name.substr(1, name.size() - 2), std::string(2, name.front()), std::string(1, name.front()));
  return std::string(name);
}

bool Blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// `text` without blanks of any kind (new lines, tabs) at either end.
std::string_view Stripped(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

// `sql` with each comment outside quotes made one blank: a quote, comma or parenthesis in a
// comment is no part of the statement, and a definition kept without its "--" comment cannot
// swallow what a later statement writes after it on the same line.
std::string WithoutComments(std::string_view sql) {
  std::string out;
  out.reserve(sql.size());
  for (std::size_t i = 0; i < sql.size();) {
    const char c = sql[i];
    std::size_t end = i + 1;
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      end = std::min(sql.find(c == '[' ? ']' : c, i + 1), sql.size() - 1) + 1;
    } else if (sql.substr(i, 2) == "--") {
      end = std::min(sql.find('\n', i), sql.size());
    } else if (sql.substr(i, 2) == "/*") {
      const auto close = sql.find("*/", i + 2);
      end = close == std::string_view::npos ? sql.size() : close + 2;
    }
    const bool comment = c == '-' || c == '/';
    if (comment && end > i + 1)
      out += ' ';
    else
      out += sql.substr(i, end - i);
    i = end;
  }
  return out;
}

// `text` cut at each comma outside parentheses and quotes, from `from` to the parenthesis that
// closes the one before it; nullopt when it does not close.
std::optional<std::vector<std::string_view>> TopLevelItems(std::string_view text, std::size_t from) {
  std::vector<std::string_view> items;
  int depth = 0;
  std::size_t start = from;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      const auto end = text.find(c == '[' ? ']' : c, i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      i = end;  // a doubled quote reads as two quoted pieces, which is the same
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && depth-- == 0) {
      items.push_back(text.substr(start, i - start));
      return items;
    } else if (c == ',' && depth == 0) {
      items.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return std::nullopt;
}

}  // namespace

// Each column of a CREATE TABLE statement with its definition as written after its name (its type
// and constraints, its comments left out), by name; nullopt when the statement cannot be read so.
std::optional<ColumnTextList> ColumnTexts(std::string_view statement) {
  // A statement without comments, as the layer writes them, is read as it stands.
  const bool comments =
      statement.find("--") != std::string_view::npos || statement.find("/*") != std::string_view::npos;
  const std::string plain = comments ? WithoutComments(statement) : std::string();
  const std::string_view sql = comments ? std::string_view(plain) : statement;
  // The table's name, quoted or not, comes before the first parenthesis outside quotes.
  std::size_t open = 0;
  for (; open < sql.size() && sql[open] != '('; ++open)
    if (sql[open] == '"' || sql[open] == '`' || sql[open] == '[') {
      open = sql.find(sql[open] == '[' ? ']' : sql[open], open + 1);
      if (open == std::string_view::npos) return std::nullopt;
    }
  if (open >= sql.size()) return std::nullopt;
  const auto items = TopLevelItems(sql, open + 1);
  if (!items) return std::nullopt;
  ColumnTextList columns;
  for (const auto item : *items) {
    // A statement written over several lines, as other tools write them, has blanks of every kind.
    const std::string_view text = Stripped(item);
    if (text.empty()) return std::nullopt;
    std::size_t end = 0;
    if (text[0] == '"' || text[0] == '`' || text[0] == '[') {
      end = text.find(text[0] == '[' ? ']' : text[0], 1);
      while (end != std::string_view::npos && text[0] != '[' && end + 1 < text.size() && text[end + 1] == text[0])
        end = text.find(text[0], end + 2);
      if (end == std::string_view::npos) return std::nullopt;
      ++end;
    } else {
      end = std::min(text.find_first_of(" \t\r\n\f\v("), text.size());
      // A table constraint, which names no column of its own.
      const std::string word = NocaseForm(text.substr(0, end));
      if (word == "CONSTRAINT" || word == "PRIMARY" || word == "UNIQUE" || word == "CHECK" || word == "FOREIGN")
        continue;
    }
    columns.emplace_back(Unquoted(text.substr(0, end)), Stripped(text.substr(end)));
  }
  return columns;
}

// The definition written after `name` in `texts`; none where the statement could not be read.
const std::string* TextOf(const std::optional<ColumnTextList>& texts, std::string_view name) {
  if (!texts) return nullptr;
  const auto it = std::ranges::find_if(*texts, [&](const auto& t) { return SameName(t.first, name); });
  return it == texts->end() ? nullptr : &it->second;
}

bool StoredFamilyTable::AsTheLayerWritesIt() const {
  // Told from the statement's text, without reading its columns one by one: a column added after the
  // checks (ALTER TABLE ... ADD COLUMN) would stand among them.
  std::string made = TableStatement(name, family->columns, nullptr);
  made.pop_back();
  if (!sql.starts_with(made)) return false;
  const std::string_view rest = std::string_view(sql).substr(made.size());
  if (rest == ")") return true;
  const auto checks = rest.starts_with(",") ? TopLevelItems(rest, 1) : std::nullopt;
  return checks && std::ranges::all_of(*checks, [](std::string_view c) { return Stripped(c).starts_with(kRulesMark); });
}

}  // namespace zev::db
