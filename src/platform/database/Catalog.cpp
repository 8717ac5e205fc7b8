// Table definitions: the engine's table statements, the declared types, the empty-text
// property and the named primary keys, kept in the database itself so every program of
// the family sees the same rules. The rules are enforced by plain SQL checks that end each table's
// definition, built from them.
#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "platform/database/Internal.h"
#include "platform/database/Refused.h"
#include "platform/database/Rules.h"
#include "platform/database/SqlList.h"
#include "runtime/Text.h"

namespace zev::db {

namespace {

constexpr const char* kCatalog =
    "CREATE TABLE IF NOT EXISTS zev_columns (tabla TEXT COLLATE NOCASE, columna TEXT COLLATE NOCASE, "
    "vacio INTEGER NOT NULL, PRIMARY KEY (tabla, columna));"
    "CREATE TABLE IF NOT EXISTS zev_keys (tabla TEXT COLLATE NOCASE PRIMARY KEY, nombre TEXT NOT NULL, "
    "columnas TEXT NOT NULL)";

std::string Upper(std::string_view s) { return rt::UCase(s); }

// The catalogue's tables, made when missing: asked of SQLite once while what the connection
// knows of its tables holds, not at every look at a table's columns.
void EnsureCatalog(Database::Impl& impl) {
  if (impl.tables.catalogue) return;
  ExecPlain(impl.db.get(), kCatalog);
  impl.tables.catalogue = true;
}

bool IsTextual(ColumnType t) { return t == ColumnType::Text || t == ColumnType::Memo; }

std::string IndexName(std::string_view table) { return "zev_pk_" + std::string(table); }

// The unique index that holds `table`'s key.
std::string KeyIndexStatement(std::string_view table, const std::vector<std::string>& columns) {
  return "CREATE UNIQUE INDEX " + Quote(IndexName(table)) + " ON " + Quote(table) + " (" + List(columns, Quote, ",") +
         ")";
}

// ---- rule checks -------------------------------------------------------------------------

// The statement that makes `table` with its columns and, when given, its key's rules.
std::string TableStatement(std::string_view table, const std::vector<ColumnDef>& columns,
                           const std::optional<PrimaryKey>* rulesKey) {
  std::string list = List(columns, [](const ColumnDef& c) { return Quote(c.name) + " " + DeclaredType(c); });
  if (rulesKey)
    if (const std::string check = RulesCheck(table, columns, *rulesKey); !check.empty()) list += ", " + check;
  return "CREATE TABLE " + Quote(table) + " (" + list + ")";
}

// A table's definition as SQLite keeps it, found whatever the case of the name asked.
struct StoredTable {
  std::string name, sql;
};

std::optional<StoredTable> Stored(Database& db, std::string_view table) {
  const auto row =
      db.Query("SELECT name, sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", {std::string(table)});
  if (row.Empty()) return std::nullopt;
  return StoredTable{row.First()[0].Text(), row.First()[1].Text()};
}

// Rules of an earlier form: triggers, each rule spelt out in SQL or one call of the function.
constexpr const char* kRuleTriggers =
    "type='trigger' AND (name LIKE 'zev\\_ins\\_%' ESCAPE '\\' OR name LIKE 'zev\\_upd\\_%' ESCAPE '\\')";
// And checks that call the function, which only the layer's connections know.
constexpr const char* kRuleCalls = "type='table' AND sql LIKE '%zev\\_rules(%' ESCAPE '\\'";
// And plain checks that took any text julianday() reads as a date, or a text holding a NUL.
std::string LooseChecks(std::string_view table = {}) {
  const std::string sql = std::string(table) + "sql";
  return sql + " LIKE '%=''text'' AND julianday(%' OR " + sql + " LIKE '%IN (''text'',''null''))%'";
}

// What a table's definition must become for its rules to stand as they are written now.
struct Definition {
  std::string table, sql;  // the name as SQLite keeps it
  bool hadRules = false;   // its rows were written under rules of another form
};

// `table`'s new definition; nullopt when it stands so already (a schema change makes every
// program of the family read the schema again, and an installer run over an unchanged family
// should change nothing). Rule triggers of an earlier form go here.
std::optional<Definition> NewDefinition(Database& db, std::string_view table) {
  const auto stored = Stored(db, table);
  if (!stored) return std::nullopt;
  // A family table lacking a column of the family's is left as it is.
  if (db.LacksDeclared(stored->name)) return std::nullopt;
  const auto columns = db.Columns(stored->name);
  // A table of types the layer did not write has no rules to hold, and keeps its definition.
  if (std::ranges::all_of(columns, [](const ColumnDef& c) { return c.declared.has_value(); })) return std::nullopt;
  // Rewritten in place only where nothing but the checks changes. A column the layer did not
  // write so (another program's DEFAULT, COLLATE, UNIQUE, or a table made again by hand) would
  // change under its rows and indexes: a default lost, an index in another order, a schema SQLite
  // calls malformed. Such a table keeps its definition and its rules, triggers included.
  std::string made = TableStatement(stored->name, columns, nullptr);
  made.pop_back();
  const std::string_view rest = std::string_view(stored->sql).substr(std::min(made.size(), stored->sql.size()));
  const bool ownRules = rest == ")" || rest.starts_with(", CONSTRAINT \"" + std::string(kRulePrefix)) ||
                       rest.starts_with(", CHECK (" + std::string(kRulesFunction) + "(");
  if (!stored->sql.starts_with(made) || !ownRules) return std::nullopt;
  bool hadRules = stored->sql.find(std::string("CONSTRAINT \"") + std::string(kRulePrefix)) != std::string::npos ||
                  stored->sql.find(kRulesFunction) != std::string::npos;
  for (const auto& row : db.Query(std::string("SELECT name FROM sqlite_master WHERE ") + kRuleTriggers +
                                      " AND tbl_name=? COLLATE NOCASE",
                                  {stored->name})) {
    ExecPlain(db.Handle(), "DROP TRIGGER " + Quote(row[0].Text()));
    hadRules = true;
  }
  const auto key = db.Key(stored->name);
  std::string wanted = TableStatement(stored->name, columns, &key);
  if (wanted == stored->sql) return std::nullopt;
  return Definition{stored->name, std::move(wanted), hadRules};
}

// The statements SQLite keeps for tables that stand, rewritten with their rows and indexes left
// as they are: SQLite has no statement that adds a check to a table, but lets its schema be
// rewritten so where the file's content stays valid, as it does when only a check changes.
// The schema's version moves on once, so every connection reads the tables again.
void Redefine(Database& db, Database::Impl& impl, const std::vector<Definition>& definitions) {
  if (definitions.empty()) return;
  sqlite3* h = db.Handle();
  Transaction unit(db);
  const auto version = db.Query("PRAGMA schema_version").First()[0].Integer();
  sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
  ExecPlain(h, "PRAGMA writable_schema=ON");
  try {
    for (const auto& d : definitions)
      db.Execute("UPDATE sqlite_master SET sql=? WHERE type='table' AND name=?", {d.sql, d.table});
    ExecPlain(h, "PRAGMA schema_version=" + std::to_string(version + 1));
  } catch (...) {
    ExecPlain(h, "PRAGMA writable_schema=OFF");
    throw;
  }
  ExecPlain(h, "PRAGMA writable_schema=OFF");
  // A table just made has no rows to look at; one whose rules changed under its rows has.
  for (const auto& d : definitions)
    if (d.hadRules) ToReview(db, d.table);
  unit.Commit();
  impl.tables.Forget();
  impl.ForgetStatements();
}

bool Among(const std::vector<std::string>& tables, std::string_view table) {
  return std::ranges::any_of(tables, [&](const std::string& t) { return rt::SameText(t, table); });
}

// `unruled`: tables whose rows were written without rules, to be looked at like those whose rules changed.
void BuildRulesNow(Database& db, Database::Impl& impl, const std::vector<std::string>& tables,
                   const std::vector<std::string>& unruled = {}) {
  std::vector<Definition> definitions;
  for (const auto& table : tables) {
    if (std::ranges::any_of(definitions, [&](const Definition& d) { return rt::SameText(d.table, table); })) continue;
    if (auto d = NewDefinition(db, table)) {
      d->hadRules = d->hadRules || Among(unruled, d->table);
      definitions.push_back(std::move(*d));
    }
  }
  Redefine(db, impl, definitions);
}

// Tables of the catalogue whose definitions hold none of the rules' checks: made again by a client
// that left them out (or that wrote rules of an earlier form). Read from the schema alone.
std::vector<std::string> Unruled(Database& db) {
  std::vector<std::string> tables;
  if (db.Query("SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN ('zev_columns', 'zev_keys')")
          .First()[0]
          .Integer() < 2)
    return tables;
  const std::string mark = "%CONSTRAINT \"" + std::string(kRulePrefix) + "%";
  for (const auto& row : db.Query("SELECT name FROM sqlite_master WHERE type='table' AND sql NOT LIKE ? AND name IN "
                                  "(SELECT tabla FROM zev_columns UNION SELECT tabla FROM zev_keys) ORDER BY name",
                                  {mark}))
    tables.push_back(row[0].Text());
  return tables;
}

// Tables whose rules were written in an earlier form: a batch rewrites them with its own, so
// a family's rules are brought up to date once, by the installer's next run.
std::vector<std::string> OutdatedRules(Database& db) {
  std::vector<std::string> tables;
  for (const auto& row : db.Query(std::string("SELECT DISTINCT tbl_name FROM sqlite_master WHERE (") + kRuleTriggers +
                                  ") OR (" + kRuleCalls + ") OR (type='table' AND (" + LooseChecks() + "))"))
    tables.push_back(row[0].Text());
  return tables;
}

void BuildRules(Database& db, Database::Impl& impl, std::string_view table) {
  auto& pending = impl.pendingRules;
  if (!pending) return BuildRulesNow(db, impl, {std::string(table)});
  if (std::none_of(pending->begin(), pending->end(), [&](const std::string& t) { return rt::SameText(t, table); }))
    pending->emplace_back(table);
}

// ---- the engine's table statements -----------------------------------------------------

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
  bool Accept(std::string_view word) {
    if (Done() || Upper(items[at]) != Upper(word)) return false;
    ++at;
    return true;
  }
  void Expect(std::string_view word) {
    if (!Accept(word)) throw JetError(jet::SyntaxError, "se esperaba " + std::string(word));
  }
};

// Words, [bracketed names], "quoted names", numbers and single punctuation marks.
Tokens Split(std::string_view sql) {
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

std::vector<std::string> NameList(Tokens& t) {
  t.Expect("(");
  std::vector<std::string> names;
  do names.push_back(t.Next());
  while (t.Accept(","));
  t.Expect(")");
  return names;
}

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
    if (t.Peek() == "(") {
      while (!t.Done() && t.Peek() != ")") type += t.Next();
      type += t.Next();
    }
    auto column = ParseType(name, type);
    if (!column) throw JetError(jet::SyntaxError, "tipo de datos desconocido " + type);
    while (t.Accept("NOT") || t.Accept("NULL")) {
    }
    columns.push_back(*column);
  } while (t.Accept(","));
  t.Expect(")");
  if (!t.Done()) throw JetError(jet::SyntaxError, t.Peek());
  Transaction unit(db);
  db.CreateTable(table, columns);
  if (key) db.AddPrimaryKey(table, *key);
  unit.Commit();
}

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
  if (!t.Done()) throw JetError(jet::SyntaxError, t.Peek());
}

}  // namespace

// ---- types as SQLite keeps them ------------------------------------------------------------

namespace {

// The type as the layer writes it, without its collation: as SQLite reports a declared type.
std::string TypeWord(const ColumnDef& c) {
  // The words are chosen so SQLite's type affinity fits: numbers stay numbers, texts texts.
  switch (c.type) {
    case ColumnType::Boolean: return "BIT";
    case ColumnType::Byte: return "BYTE";
    case ColumnType::Integer: return "SHORT";
    case ColumnType::Long: return "LONG";
    case ColumnType::Currency: return "CURRENCY";
    case ColumnType::Single: return "SINGLE";
    case ColumnType::Double: return "DOUBLE";
    case ColumnType::Date: return "DATETIME";
    case ColumnType::Text: return "TEXT(" + std::to_string(c.size) + ")";
    case ColumnType::Memo: return "LONGTEXT";
  }
  return "TEXT";
}

}  // namespace

std::string DeclaredType(const ColumnDef& c) {
  if (c.declared) return *c.declared;
  return IsTextual(c.type) ? TypeWord(c) + " COLLATE NOCASE" : TypeWord(c);
}

std::optional<ColumnDef> FromDeclaredType(std::string_view name, std::string_view decl) {
  std::string type(decl);
  if (const auto at = Upper(type).find(" COLLATE"); at != std::string::npos) type.resize(at);
  return ParseType(name, type);
}

namespace {

// `decl` is the type the layer writes for `c`, as SQLite reports it (without a collation).
bool LayerType(std::string_view decl, const ColumnDef& c) {
  std::string word;
  for (const char ch : decl.substr(0, Upper(decl).find(" COLLATE")))
    if (!std::isspace(static_cast<unsigned char>(ch))) word += ch;
  return !c.declared && Upper(word) == TypeWord(c);
}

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

// Each column of a CREATE TABLE statement with its definition as written after its name (its type
// and constraints, its comments left out), by name; nullopt when the statement cannot be read so.
std::optional<std::vector<std::pair<std::string, std::string>>> ColumnTexts(std::string_view statement) {
  const std::string plain = WithoutComments(statement);
  const std::string_view sql = plain;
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
  std::vector<std::pair<std::string, std::string>> columns;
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
      const std::string word = Upper(text.substr(0, end));
      if (word == "CONSTRAINT" || word == "PRIMARY" || word == "UNIQUE" || word == "CHECK" || word == "FOREIGN")
        continue;
    }
    columns.emplace_back(Unquoted(text.substr(0, end)), Stripped(text.substr(end)));
  }
  return columns;
}

// A stored column, from its declared type and, where the statement could be read, its definition
// as written. A column the layer did not write (another type, a default, a constraint of its own)
// keeps its definition, so that nothing rewrites it, and has no rules: a wider type or another
// affinity would change what its rows compare equal to.
ColumnDef StoredColumn(std::string_view name, std::string_view decl, const std::string* text) {
  auto c = FromDeclaredType(name, decl).value_or(ColumnDef{std::string(name), ColumnType::Text, 255, true});
  const bool layers = text ? Upper(*text) == Upper(DeclaredType(c)) : LayerType(decl, c);
  if (!layers) {
    c.declared = text ? *text : std::string(decl);
    c.allowZeroLength = true;
  }
  return c;
}

// A client's own column: its definition as written, under no rule, whatever type it spells.
ColumnDef ClientColumn(std::string_view name, std::string_view decl, const std::string* text) {
  auto c = FromDeclaredType(name, decl).value_or(ColumnDef{std::string(name), ColumnType::Text, 255, true});
  c.declared = text ? *text : std::string(decl);
  c.allowZeroLength = true;
  return c;
}

// The definition written after `name` in `texts`; none where the statement could not be read.
const std::string* TextOf(const std::optional<std::vector<std::pair<std::string, std::string>>>& texts,
                          std::string_view name) {
  if (!texts) return nullptr;
  const auto it = std::ranges::find_if(*texts, [&](const auto& t) { return rt::SameText(t.first, name); });
  return it == texts->end() ? nullptr : &it->second;
}

}  // namespace

namespace {

// What the connection knows of its tables, forgotten once SQLite's schema version moves on.
Database::Impl::KnownTables& Known(Database& db, Database::Impl& impl) {
  auto& known = impl.tables;
  const int version = static_cast<int>(db.Query("PRAGMA schema_version").First()[0].Integer());
  if (version != known.version) {
    known.Forget();
    known.version = version;
  }
  return known;
}

}  // namespace

bool Database::LacksDeclared(std::string_view table) {
  const DeclaredTable* family = DeclaredIn(Live().declared, table);
  if (!family) return false;
  const auto stored = Query("SELECT name FROM pragma_table_xinfo(?)", {std::string(table)});
  return !std::ranges::all_of(family->columns, [&](const ColumnDef& c) {
    return std::ranges::any_of(stored, [&](const Row& r) { return rt::SameText(r[0].Text(), c.name); });
  });
}

void Database::Declare(std::span<const DeclaredTable> tables) { Live().declared = tables; }

const std::vector<Database::ClientTable>& Database::ClientColumns(std::span<const DeclaredTable> declared) {
  auto& known = Known(*this, Live());
  if (known.clients && known.clientsOf == declared.data()) return *known.clients;
  std::unordered_map<std::string, const DeclaredTable*> byName;
  Params names;
  for (const auto& d : declared) {
    byName.emplace(NocaseForm(d.table), &d);
    names.emplace_back(d.table);
  }
  // Only the family's tables are asked after, and no virtual one: its module may be another
  // program's alone. A generated column is computed, never stored.
  std::map<std::string, std::vector<std::string>> stored;
  if (!names.empty())
    for (const auto& row : Query("WITH m AS MATERIALIZED (SELECT name FROM sqlite_master WHERE type='table' AND sql "
                                 "NOT LIKE 'CREATE VIRTUAL%' AND name COLLATE NOCASE IN (" +
                                     List(names, [](const Value&) { return "?"; }) +
                                     ")) SELECT m.name, p.name FROM m JOIN pragma_table_xinfo(m.name) p WHERE "
                                     "p.hidden=0 ORDER BY m.name, p.cid",
                                 names))
      stored[row[0].Text()].push_back(row[1].Text());
  std::vector<ClientTable> found;
  for (const auto& [name, columns] : stored) {
    const DeclaredTable& family = *byName.at(NocaseForm(name));
    ClientTable t{name, {}, {}};
    for (const auto& c : family.columns)
      if (const auto at = std::ranges::find_if(columns, [&](const std::string& s) { return rt::SameText(s, c.name); });
          at != columns.end())
        t.family.push_back(*at);
    std::ranges::copy_if(columns, std::back_inserter(t.client),
                         [&](const std::string& s) { return !Declares(family, s); });
    if (!t.client.empty()) found.push_back(std::move(t));
  }
  known.clientsOf = declared.data();
  known.clients = std::move(found);
  return *known.clients;
}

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

void RunTableStatement(Database& db, std::string_view sql) {
  Tokens t = Split(sql);
  const std::string verb = Upper(t.Next());
  t.Expect("TABLE");
  if (verb == "CREATE") return CreateStatement(db, t);
  if (verb == "ALTER") return AlterStatement(db, t);
  const std::string table = t.Next();
  if (!t.Done()) throw JetError(jet::SyntaxError, t.Peek());
  db.DropTable(table);
}

// ---- the catalogue ---------------------------------------------------------------------

std::string NocaseForm(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::vector<std::string> Database::Tables() {
  std::vector<std::string> names;
  for (const auto& row : Query("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' "
                               "ESCAPE '\\' AND name NOT LIKE 'zev\\_%' ESCAPE '\\' ORDER BY name COLLATE NOCASE"))
    names.push_back(row[0].Text());
  return names;
}

bool Database::TableExists(std::string_view table) {
  auto& known = Known(*this, Live());
  if (!known.names) {
    known.names.emplace();
    for (const auto& row : Query("SELECT name FROM sqlite_master WHERE type='table'"))
      known.names->insert(NocaseForm(row[0].Text()));
  }
  return known.names->contains(NocaseForm(table));
}

std::vector<ColumnDef> Database::Columns(std::string_view table) {
  if (!TableExists(table)) throw JetError(jet::ItemNotFound, table);
  // The names and declared types as a statement over the table sees them (SQLite's table_info
  // pragma costs a statement of its own for every look), the rules in one read of the key.
  const auto relaxed = ColumnsAllowingEmptyText(table);
  const auto stored = Stored(*this, table);
  const auto texts = stored ? ColumnTexts(stored->sql) : std::nullopt;
  sqlite3_stmt* raw = nullptr;
  const std::string sql = "SELECT * FROM " + Quote(table);
  const int rc = sqlite3_prepare_v2(Live().db.get(), sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
  StatementPtr stmt(raw);
  if (rc != SQLITE_OK) throw SqliteError(Live().db.get(), rc);
  const DeclaredTable* family = DeclaredIn(Live().declared, table);
  std::vector<ColumnDef> columns;
  for (int i = 0; i < sqlite3_column_count(raw); ++i) {
    const std::string name = sqlite3_column_name(raw, i);
    const char* declared = sqlite3_column_decltype(raw, i);
    auto c = (family && !Declares(*family, name) ? ClientColumn : StoredColumn)(name, declared ? declared : "",
                                                                                TextOf(texts, name));
    if (IsTextual(c.type) && !c.declared) c.allowZeroLength = relaxed.contains(NocaseForm(name));
    columns.push_back(std::move(c));
  }
  return columns;
}

std::unordered_set<std::string> Database::ColumnsAllowingEmptyText(std::string_view table) {
  EnsureCatalog(Live());
  std::unordered_set<std::string> relaxed;
  for (const auto& row : Query("SELECT columna FROM zev_columns WHERE tabla=? AND vacio<>0", {std::string(table)}))
    relaxed.insert(NocaseForm(row[0].Text()));
  return relaxed;
}

std::optional<PrimaryKey> Database::Key(std::string_view table) {
  EnsureCatalog(Live());
  const auto row = Query("SELECT nombre, columnas FROM zev_keys WHERE tabla=?", {std::string(table)});
  if (row.Empty()) return std::nullopt;
  PrimaryKey key{row.First()[0].Text(), {}};
  const std::string list = row.First()[1].Text();
  for (const auto column : rt::Split(list, ',')) key.columns.emplace_back(column);
  return key;
}

void Database::CreateTable(std::string_view table, const std::vector<ColumnDef>& columns) {
  Impl& impl = Live();
  if (TableExists(table)) throw JetError(jet::TableExists, table);
  if (columns.empty()) throw JetError(jet::SyntaxError, "una tabla necesita al menos un campo");
  Transaction unit(*this);
  EnsureCatalog(impl);
  // Made with its rules at once, but in a batch, which makes each table's rules once, when
  // its key and empty-text rules are in place too.
  const std::optional<PrimaryKey> noKey;
  ExecPlain(impl.db.get(), TableStatement(table, columns, impl.pendingRules ? nullptr : &noKey));
  impl.tables.Forget();
  for (const auto& c : columns)
    if (IsTextual(c.type))
      Execute("INSERT OR REPLACE INTO zev_columns VALUES (?, ?, ?)",
              {std::string(table), c.name, c.allowZeroLength ? 1 : 0});
  if (impl.pendingRules) BuildRules(*this, impl, table);
  unit.Commit();
}

void Database::DropTable(std::string_view table) {
  Impl& impl = Live();
  if (!TableExists(table)) throw JetError(jet::TableNotFound, table);
  Transaction unit(*this);
  EnsureCatalog(impl);
  ExecPlain(impl.db.get(), "DROP TABLE " + Quote(table));
  impl.tables.Forget();
  Execute("DELETE FROM zev_columns WHERE tabla=?", {std::string(table)});
  Execute("DELETE FROM zev_keys WHERE tabla=?", {std::string(table)});
  unit.Commit();
  // The table's statements are gone with it.
  impl.ForgetStatements();
}

void Database::AddPrimaryKey(std::string_view table, const PrimaryKey& key) {
  Impl& impl = Live();
  if (!TableExists(table)) throw JetError(jet::TableNotFound, table);
  if (Key(table)) throw JetError(jet::PrimaryKeyExists, table);
  const auto columns = Columns(table);
  for (const auto& k : key.columns)
    if (std::none_of(columns.begin(), columns.end(), [&](const ColumnDef& c) { return Upper(c.name) == Upper(k); }))
      throw JetError(jet::ItemNotFound, k);
  if (key.columns.empty()) throw JetError(jet::SyntaxError, "clave principal sin campos");
  // The catalogue keeps the names as given, joined by bare commas: Key reads them back so.
  const std::string list = List(key.columns, ",");
  const std::string anyNull = List(key.columns, [](std::string_view k) { return Quote(k) + " IS NULL"; }, " OR ");
  if (!Query("SELECT 1 FROM " + Quote(table) + " WHERE " + anyNull + " LIMIT 1").Empty())
    throw JetError(jet::NullInKey, std::string(table));
  Transaction unit(*this);
  ExecPlain(impl.db.get(), KeyIndexStatement(table, key.columns));
  Execute("INSERT INTO zev_keys VALUES (?, ?, ?)", {std::string(table), key.name, list});
  BuildRules(*this, impl, table);
  unit.Commit();
}

void Database::DropConstraint(std::string_view table, std::string_view name) {
  Impl& impl = Live();
  const auto key = TableExists(table) ? Key(table) : std::nullopt;
  if (!key || Upper(key->name) != Upper(name)) throw JetError(jet::ConstraintNotFound, name);
  Transaction unit(*this);
  ExecPlain(impl.db.get(), "DROP INDEX " + Quote(IndexName(table)));
  Execute("DELETE FROM zev_keys WHERE tabla=?", {std::string(table)});
  BuildRules(*this, impl, table);
  unit.Commit();
}

void Database::Retype(std::string_view table, const std::vector<ColumnDef>& columns) {
  Impl& impl = Live();
  const auto stored = Stored(*this, table);
  if (!stored) throw JetError(jet::TableNotFound, table);
  // Made beside the old one and renamed once the old one is gone, so the new definition is the
  // one a table made with these columns has; no rule refuses a row while they are copied in.
  constexpr std::string_view kMade = "zev_rehecha";
  // The values each row stores: a generated column is computed again, never copied.
  std::vector<std::string> copied;
  for (const auto& row : Query("SELECT name FROM pragma_table_xinfo(?) WHERE hidden=0 ORDER BY cid", {stored->name}))
    if (std::ranges::any_of(columns, [&](const ColumnDef& c) { return rt::SameText(c.name, row[0].Text()); }))
      copied.push_back(row[0].Text());
  const std::string list = List(copied, Quote);
  sqlite3* h = impl.db.get();
  Transaction unit(*this);
  // Another program's indexes and triggers go with the old table and are made again on the new;
  // the layer's own are made again by its rules and keys.
  struct Other {
    std::string name, sql;
    std::vector<std::string> columns;  // an index's
  };
  std::vector<Other> others;
  for (const auto& row : Query("SELECT name, sql FROM sqlite_master WHERE type IN ('index','trigger') AND tbl_name=? "
                               "COLLATE NOCASE AND sql IS NOT NULL AND name NOT LIKE 'zev\\_%' ESCAPE '\\' ORDER BY rowid",
                               {stored->name})) {
    Other o{row[0].Text(), row[1].Text(), {}};
    for (const auto& c : Query("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {o.name}))
      o.columns.push_back(c[0].Text());
    others.push_back(std::move(o));
  }
  ExecPlain(h, TableStatement(kMade, columns, nullptr));
  // A table made WITHOUT ROWID has no row numbers to keep.
  const std::string rowid = Upper(stored->sql).find("WITHOUT ROWID") == std::string::npos ? "rowid, " : "";
  ExecPlain(h, "INSERT INTO " + Quote(kMade) + " (" + rowid + list + ") SELECT " + rowid + list + " FROM " +
                   Quote(stored->name));
  ExecPlain(h, "DROP TABLE " + Quote(stored->name));
  // The rename in the legacy way: the new table has nothing that names it, and another program's
  // view or trigger that a newer SQLite would parse again on the way is not this rename's to judge.
  const bool legacy = Query("PRAGMA legacy_alter_table").First()[0].Integer() != 0;
  ExecPlain(h, "PRAGMA legacy_alter_table=ON");
  try {
    ExecPlain(h, "ALTER TABLE " + Quote(kMade) + " RENAME TO " + Quote(stored->name));
  } catch (...) {
    if (!legacy) ExecPlain(h, "PRAGMA legacy_alter_table=OFF");
    throw;
  }
  if (!legacy) ExecPlain(h, "PRAGMA legacy_alter_table=OFF");
  for (const auto& o : others) {
    try {
      ExecPlain(h, o.sql);
    } catch (const rt::RuntimeError& e) {
      // Values read under the declared types (and texts compared without case) can repeat a unique
      // index's key: the run stops there, naming the rows, and nothing of it is kept.
      if (e.Number() != jet::DuplicateKey || o.columns.empty()) throw;
      std::string rows;
      for (const auto rowid : RepeatedRows(*this, stored->name, o.columns))
        rows += (rows.empty() ? "" : ", ") + std::to_string(rowid);
      throw rt::RuntimeError(e.Number(), e.Description() + " El índice " + o.name + " de otro programa no se puede "
                                             "crear de nuevo en " + stored->name + ": sus filas " + rows +
                                             " repiten su clave.");
    }
  }
  impl.tables.Forget();
  impl.ForgetStatements();
  ToReview(*this, stored->name);
  BuildRules(*this, impl, stored->name);
  unit.Commit();
}

void Database::SetAllowZeroLength(std::string_view table, std::string_view column, bool allow) {
  SetAllowZeroLength(table, std::span<const std::string_view>(&column, 1), allow);
}

void Database::SetAllowZeroLength(std::string_view table, std::span<const std::string_view> columns, bool allow) {
  const auto stored = Columns(table);
  std::vector<std::string> changed;
  for (const std::string_view column : columns) {
    const auto c = std::find_if(stored.begin(), stored.end(),
                                [&](const ColumnDef& d) { return Upper(d.name) == Upper(column); });
    if (c == stored.end()) throw JetError(jet::ItemNotFound, column);
    if (!IsTextual(c->type)) throw JetError(3219, "el campo '" + std::string(column) + "' no es de texto");
    // A rule that stands as asked is left alone, the table's check with it.
    if (c->allowZeroLength != allow) changed.push_back(c->name);
  }
  if (changed.empty()) return;
  Impl& impl = Live();
  Transaction unit(*this);
  for (const auto& name : changed)
    Execute("INSERT OR REPLACE INTO zev_columns VALUES (?, ?, ?)", {std::string(table), name, allow ? 1 : 0});
  BuildRules(*this, impl, table);
  unit.Commit();
}

// ---- rules built once a table ------------------------------------------------------------

RuleBatch::RuleBatch(Database& db) : db_(db) {
  auto& pending = db.Live().pendingRules;
  if (pending) return;
  // Taken before the batch makes any table, whose checks wait for Build.
  unruled_ = Unruled(db);
  pending.emplace();
  owner_ = true;
}

RuleBatch::~RuleBatch() {
  if (!owner_) return;
  try {
    Build();
  } catch (...) {
    // A destructor cannot report; Build is the place to hear of a failure.
  }
  if (db_.IsOpen()) db_.Live().pendingRules.reset();
}

void RuleBatch::Build() {
  if (!owner_) return;
  auto& pending = db_.Live().pendingRules;
  const std::vector<std::string> tables = std::exchange(*pending, {});
  // Built with the batch closed, so each table's rules are built here and now.
  pending.reset();
  try {
    Transaction unit(db_);
    std::vector<std::string> all = tables;
    std::ranges::move(OutdatedRules(db_), std::back_inserter(all));
    all.insert(all.end(), unruled_.begin(), unruled_.end());
    BuildRulesNow(db_, db_.Live(), all, unruled_);
    unit.Commit();
  } catch (...) {
    pending.emplace(tables);
    throw;
  }
  pending.emplace();
}

// ---- keys whose index is missing ------------------------------------------------------------

std::vector<KeyIndex> MissingKeyIndexes(Database& db) {
  std::vector<KeyIndex> missing;
  if (db.Query("SELECT 1 FROM sqlite_master WHERE type='table' AND name='zev_keys'").Empty()) return missing;
  // An index of the key's name that is unique, whole and over the recorded columns, in their order.
  for (const auto& row : db.Query(
           "SELECT k.tabla, k.nombre, k.columnas FROM zev_keys k JOIN sqlite_master s ON s.type='table' AND "
           "s.name=k.tabla COLLATE NOCASE WHERE NOT EXISTS (SELECT 1 FROM pragma_index_list(s.name) l WHERE "
           "l.name='zev_pk_' || k.tabla COLLATE NOCASE AND l.\"unique\" AND NOT l.partial AND (SELECT "
           "group_concat(i.name, ',') FROM pragma_index_info(l.name) i)=k.columnas COLLATE NOCASE) ORDER BY k.tabla")) {
    KeyIndex k{row[0].Text(), {row[1].Text(), {}}};
    const std::string list = row[2].Text();
    for (const auto column : rt::Split(list, ',')) k.key.columns.emplace_back(column);
    // A table that lacks a column of its key cannot have its index, and one that lacks another
    // column of the family's is left as it is until the column is added; the installer names both.
    const auto columns = db.Columns(k.table);
    const auto has = [&](const std::string& name) {
      return std::ranges::any_of(columns, [&](const ColumnDef& c) { return rt::SameText(c.name, name); });
    };
    if (std::ranges::all_of(k.key.columns, has) && !db.LacksDeclared(k.table)) missing.push_back(std::move(k));
  }
  return missing;
}

TablesMadeAgain FamilyTablesMadeAgain(Database& db, const std::vector<DeclaredTable>& declared) {
  std::unordered_map<std::string, const DeclaredTable*> byName;
  for (const auto& d : declared) byName.emplace(NocaseForm(d.table), &d);
  // Each declared table's columns as the file declares them, and whether it holds the rules in
  // their present form (one of an earlier form is made again too: a column a client added after
  // its checks keeps them from being rewritten in place). Only the family's tables are asked
  // after: another program's virtual table may need a module only it has.
  Params names;
  for (const auto& d : declared) names.emplace_back(d.table);
  const std::string mark = "%CONSTRAINT \"" + std::string(kRulePrefix) + "%";
  const std::string call = "%" + std::string(kRulesFunction) + "(%";
  Params params = names;
  params.insert(params.end(), {mark, call});
  struct Found {
    bool ruled = false;
    std::string sql;
    std::vector<ColumnDef> columns;
  };
  std::map<std::string, Found> stored;
  std::map<std::string, std::optional<std::vector<std::pair<std::string, std::string>>>> texts;
  for (const auto& row : db.Query("WITH m AS MATERIALIZED (SELECT name, sql FROM sqlite_master WHERE type='table' AND "
                                  "name COLLATE NOCASE IN (" + List(names, [](const Value&) { return "?"; }) + ")) "
                                  "SELECT m.name, p.name, p.type, m.sql LIKE ? AND NOT m.sql LIKE ? AND NOT (" +
                                  LooseChecks("m.") + ") AND NOT EXISTS (SELECT 1 FROM sqlite_master t WHERE " +
                                  kRuleTriggers + " AND t.tbl_name=m.name COLLATE NOCASE), m.sql FROM m JOIN "
                                  "pragma_table_xinfo(m.name) p WHERE p.hidden IN (0, 2, 3) ORDER BY m.name, p.cid",
                                  params))
    if (byName.contains(NocaseForm(row[0].Text()))) {
      const std::string& name = row[0].Text();
      auto& table = stored[name];
      if (!texts.contains(name)) texts.emplace(name, ColumnTexts(row[4].Text()));
      table.ruled = row[3].Integer() != 0;
      table.sql = row[4].Text();
      const bool family = Declares(*byName.at(NocaseForm(name)), row[1].Text());
      table.columns.push_back(
          (family ? StoredColumn : ClientColumn)(row[1].Text(), row[2].Text(), TextOf(texts.at(name), row[1].Text())));
    }
  TablesMadeAgain found;
  for (const auto& [name, table] : stored) {
    const auto& wanted = byName.at(NocaseForm(name))->columns;
    const auto& columns = table.columns;
    const auto at = [&](std::string_view column) {
      return std::ranges::find_if(columns, [&](const ColumnDef& s) { return rt::SameText(s.name, column); });
    };
    std::vector<std::string> lacking;
    for (const auto& c : wanted)
      if (at(c.name) == columns.end()) lacking.push_back(c.name);
    if (!lacking.empty()) {
      found.lacking.push_back({name, std::move(lacking)});
      continue;
    }
    // The family's columns first, in its order, each as the layer writes it.
    const auto asDeclared = [](const ColumnDef& s, const ColumnDef& c) {
      return rt::SameText(s.name, c.name) && !s.declared && s.type == c.type && s.size == c.size;
    };
    // A client's column that an earlier run gave the family's rules has them taken off.
    const auto ruledClient = [&](const ColumnDef& c) {
      return c.declared && Upper(table.sql).find(Upper(":" + name + "." + c.name + "\"")) != std::string::npos;
    };
    if (table.ruled && std::ranges::equal(std::span(columns).first(wanted.size()), wanted, asDeclared) &&
        std::ranges::none_of(columns, ruledClient))
      continue;
    DeclaredTable remade{name, wanted};
    for (const auto& column : columns)
      if (std::ranges::none_of(wanted, [&](const ColumnDef& c) { return rt::SameText(c.name, column.name); }))
        remade.columns.push_back(column);
    found.remake.push_back(std::move(remade));
  }
  return found;
}

std::vector<std::int64_t> RepeatedRows(Database& db, std::string_view table, const std::vector<std::string>& key) {
  const std::string columns = List(key, Quote);
  // Partitioned as an index compares them: each column's collation, each value as stored (a join
  // back on the groups compares them under the columns' affinity, and misses a number stored in a
  // column of text). A Null never repeats a key.
  const std::string known = List(key, [](std::string_view k) { return Quote(k) + " IS NOT NULL"; }, " AND ");
  std::vector<std::int64_t> repeated;
  for (const auto& row : db.Query("SELECT zev_fila FROM (SELECT rowid AS zev_fila, " + columns +
                                  ", count(*) OVER (PARTITION BY " + columns + ") AS zev_veces FROM " + Quote(table) +
                                  " WHERE " + known + ") WHERE zev_veces>1 ORDER BY " + columns + ", zev_fila"))
    repeated.push_back(row[0].Integer());
  return repeated;
}

std::vector<std::int64_t> RemakeKeyIndex(Database& db, const KeyIndex& missing) {
  const auto repeated = RepeatedRows(db, missing.table, missing.key.columns);
  if (!repeated.empty()) return repeated;
  Transaction unit(db);
  ExecPlain(db.Handle(), "DROP INDEX IF EXISTS " + Quote(IndexName(missing.table)));
  ExecPlain(db.Handle(), KeyIndexStatement(missing.table, missing.key.columns));
  unit.Commit();
  return repeated;
}

}  // namespace zev::db
