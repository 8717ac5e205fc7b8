// The engine's dialect of table statements (CREATE TABLE, ALTER TABLE ... ADD or DROP CONSTRAINT,
// DROP TABLE), parsed and run through the catalogue.
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/Internal.h"
#include "runtime/Text.h"

namespace zev::db {

namespace {

// A cursor over the statement's tokens. At the end, Peek gives an empty string, so tests such as
// Peek() == "(" are simply false there, while Next and Expect throw 3075.
struct Tokens {
  std::vector<std::string> items;
  std::size_t at = 0;

  bool Done() const { return at >= items.size(); }
  const std::string& Peek() const {
    static const std::string kEnd;
    return Done() ? kEnd : items[at];
  }
  std::string Next() {
    if (Done()) throw JetError(jet::SyntaxError, "la instrucción termina antes de tiempo");
    return items[at++];
  }
  // Keywords match without regard to case through rt::UCase, so "primary" accepts "PRIMARY". On a
  // mismatch the cursor stays where it was.
  bool Accept(std::string_view word) {
    if (Done() || rt::UCase(items[at]) != rt::UCase(word)) return false;
    ++at;
    return true;
  }
  void Expect(std::string_view word) {
    if (!Accept(word)) throw JetError(jet::SyntaxError, "se esperaba " + std::string(word));
  }
};

// Words, [bracketed names], "quoted names", numbers and single punctuation marks.
Tokens Split(std::string_view sql) {
  // A [bracketed], "quoted" or `quoted` name becomes one token without its marks, so "[Mi tabla]"
  // gives "Mi tabla". Bytes of 0x80 and above count as word characters, so UTF-8 letters stay
  // inside names. Any other character is a token of its own, so "(50)" gives three tokens.
  // Trailing ";" tokens are dropped.
  Tokens t;
  for (std::size_t i = 0; i < sql.size();) {
    const char c = sql[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '[' || c == '"' || c == '`') {
      const char close = c == '[' ? ']' : c;
      const auto end = sql.find(close, i + 1);
      if (end == std::string_view::npos) throw JetError(jet::SyntaxError, std::string(sql));
      t.items.emplace_back(sql.substr(i + 1, end - i - 1));
      i = end + 1;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80) {
      std::size_t j = i;
      while (j < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_' ||
                                static_cast<unsigned char>(sql[j]) >= 0x80))
        ++j;
      t.items.emplace_back(sql.substr(i, j - i));
      i = j;
    } else {
      t.items.emplace_back(1, c);
      ++i;
    }
  }
  while (!t.items.empty() && t.items.back() == ";") t.items.pop_back();
  return t;
}

// Reads a parenthesised list of at least one name. "(A, B)" gives {"A","B"}, and "()" throws 3075
// because ")" is taken as a name and then "(" is still expected.
std::vector<std::string> NameList(Tokens& t) {
  t.Expect("(");
  std::vector<std::string> names;
  do names.push_back(t.Next());
  while (t.Accept(","));
  t.Expect(")");
  return names;
}

// Columns and CONSTRAINT clauses may come in any order. If several keys are given, the last one is
// kept.
void CreateStatement(Database& db, Tokens& t) {
  const std::string table = t.Next();
  t.Expect("(");
  std::vector<ColumnDef> columns;
  std::optional<PrimaryKey> key;
  do {
    if (t.Accept("CONSTRAINT")) {
      std::string name = t.Next();
      t.Expect("PRIMARY");
      t.Expect("KEY");
      key = PrimaryKey{name, NameList(t)};
      continue;
    }
    const std::string name = t.Next();
    std::string type = t.Next();
    // A size is gathered into the type text: tokens "TEXT" "(" "50" ")" become "TEXT(50)" for
    // ParseType. If the statement ends first, Next throws.
    if (t.Peek() == "(") {
      while (!t.Done() && t.Peek() != ")") type += t.Next();
      type += t.Next();
    }
    auto column = ParseType(name, type);
    if (!column) throw JetError(jet::SyntaxError, "tipo de datos desconocido " + type);
    // "NOT NULL" and "NULL" are read and discarded. Nullability does not reach the column.
    while (t.Accept("NOT") || t.Accept("NULL")) {
    }
    columns.push_back(*column);
  } while (t.Accept(","));
  t.Expect(")");
  if (!t.Done()) throw JetError(jet::SyntaxError, t.Peek());
  // The table and its key are made as one unit, so a refused key rolls back the table as well.
  Transaction unit(db);
  db.CreateTable(table, columns);
  if (key) db.AddPrimaryKey(table, *key);
  unit.Commit();
}

// Only ADD CONSTRAINT name PRIMARY KEY (...) and DROP CONSTRAINT name are understood. Any other
// word throws 3075 naming it.
void AlterStatement(Database& db, Tokens& t) {
  const std::string table = t.Next();
  if (t.Accept("ADD")) {
    t.Expect("CONSTRAINT");
    const std::string name = t.Next();
    t.Expect("PRIMARY");
    t.Expect("KEY");
    db.AddPrimaryKey(table, PrimaryKey{name, NameList(t)});
  } else if (t.Accept("DROP")) {
    t.Expect("CONSTRAINT");
    db.DropConstraint(table, t.Next());
  } else {
    throw JetError(jet::SyntaxError, t.Peek());
  }
  // Tokens left after a complete clause are a syntax error, not ignored.
  if (!t.Done()) throw JetError(jet::SyntaxError, t.Peek());
}

}  // namespace

// Each word is a run of letters after spaces. "  drop   table x" gives "drop" and "table" and is
// true. "CREATE INDEX" is false. A word is empty where a non-letter follows.
bool IsTableStatement(std::string_view sql) {
  // Only the first two words decide; tokenising a cut-off prefix would break on a
  // bracketed name that runs past the cut. Every statement passes here: no copies.
  std::string_view words[2];
  std::size_t i = 0;
  for (auto& word : words) {
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    const std::size_t start = i;
    while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i]))) ++i;
    word = sql.substr(start, i - start);
  }
  return (rt::SameText(words[0], "CREATE") || rt::SameText(words[0], "ALTER") || rt::SameText(words[0], "DROP")) &&
         rt::SameText(words[1], "TABLE");
}

// Any verb other than CREATE or ALTER is read as DROP TABLE, which must be followed by exactly one
// name.
void RunTableStatement(Database& db, std::string_view sql) {
  Tokens t = Split(sql);
  const std::string verb = rt::UCase(t.Next());
  t.Expect("TABLE");
  if (verb == "CREATE") return CreateStatement(db, t);
  if (verb == "ALTER") return AlterStatement(db, t);
  const std::string table = t.Next();
  if (!t.Done()) throw JetError(jet::SyntaxError, t.Peek());
  db.DropTable(table);
}

}  // namespace zev::db
