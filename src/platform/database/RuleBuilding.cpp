// The rules' checks written into each table's definition: built once a table from what the
// catalogue says, and rewritten in place where nothing but the checks changes.
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/database/Internal.h"
#include "platform/database/Refused.h"
#include "platform/database/Rules.h"
#include "platform/database/SqlList.h"

namespace zev::db {

namespace {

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
  if (std::ranges::all_of(columns, [](const ColumnDef& c) { return c.asWritten.has_value(); })) return std::nullopt;
  // Rewritten in place only where nothing but the checks changes. A column the layer did not
  // write so (another program's DEFAULT, COLLATE, UNIQUE, or a table made again by hand) would
  // change under its rows and indexes: a default lost, an index in another order, a schema SQLite
  // calls malformed. Such a table keeps its definition and its rules, triggers included.
  std::string made = TableStatement(stored->name, columns, nullptr);
  made.pop_back();
  const std::string_view rest = std::string_view(stored->sql).substr(std::min(made.size(), stored->sql.size()));
  const bool ownRules = rest == ")" || rest.starts_with(", " + std::string(kRulesMark)) ||
                       rest.starts_with(", CHECK (" + std::string(kRulesFunction) + "(");
  if (!stored->sql.starts_with(made) || !ownRules) return std::nullopt;
  bool hadRules = stored->sql.find(kRulesMark) != std::string::npos ||
                  stored->sql.find(kRulesFunction) != std::string::npos;
  for (const auto& row : db.Query("SELECT name FROM sqlite_master WHERE " + RuleTriggers() +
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
  return std::ranges::any_of(tables, [&](const std::string& t) { return SameName(t, table); });
}

// `unruled`: tables whose rows were written without rules, to be looked at like those whose rules changed.
void BuildRulesNow(Database& db, Database::Impl& impl, const std::vector<std::string>& tables,
                   const std::vector<std::string>& unruled = {}) {
  std::vector<Definition> definitions;
  for (const auto& table : tables) {
    if (std::ranges::any_of(definitions, [&](const Definition& d) { return SameName(d.table, table); })) continue;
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
  for (const auto& row : db.Query("SELECT name FROM sqlite_master WHERE type='table' AND NOT " +
                                  Like("sql", kRulesMark) +
                                  " AND name IN (SELECT tabla FROM zev_columns UNION SELECT tabla FROM zev_keys) "
                                  "ORDER BY name"))
    tables.push_back(row[0].Text());
  return tables;
}

// Tables whose rules were written in an earlier form (triggers, checks that call the function, which
// only the layer's connections know, loose checks): a batch rewrites them with its own, so a
// family's rules are brought up to date once, by the installer's next run.
std::vector<std::string> OutdatedRules(Database& db) {
  std::vector<std::string> tables;
  for (const auto& o : SchemaObjects(db)) {
    const bool outdated = o.type == "trigger" ? IsRuleTrigger(o.name)
                          : o.type == "table" && (Holds(o.upperSql, kRulesCall) || HasLooseChecks(o.upperSql));
    if (outdated && std::ranges::find(tables, o.table) == tables.end()) tables.push_back(o.table);
  }
  return tables;
}

}  // namespace

void BuildRules(Database& db, Database::Impl& impl, std::string_view table) {
  auto& pending = impl.pendingRules;
  if (!pending) return BuildRulesNow(db, impl, {std::string(table)});
  if (std::none_of(pending->begin(), pending->end(), [&](const std::string& t) { return SameName(t, table); }))
    pending->emplace_back(table);
}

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
  if (built_ && pending && pending->empty()) return;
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
  unruled_.clear();
  built_ = true;
}

}  // namespace zev::db
