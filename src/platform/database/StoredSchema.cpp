// The schema as SQLite keeps it: its objects read once a schema version, a table's statement and
// stored columns, the family's tables among them, and the marks that tell the rules they hold.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/database/Internal.h"
#include "platform/database/Rules.h"
#include "platform/database/SqlList.h"

namespace zev::db {

// The match ignores case, and the stored name comes back as SQLite keeps it. Callers use that
// spelling in the statements they write afterwards.
std::optional<StoredTable> Stored(Database& db, std::string_view table) {
  const auto row = db.Query("SELECT name, sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE",
                            {std::string(table)});
  if (row.Empty()) return std::nullopt;
  return StoredTable{row.First()[0].Text(), row.First()[1].Text()};
}

// Escapes \, % and _ so the text matches literally, and doubles quotes for the SQL literal. For
// example, Like("name", "zev_r", true) gives name LIKE 'zev\_r%' ESCAPE '\'. Without `prefix` the
// text may appear anywhere.
std::string Like(std::string_view column, std::string_view text, bool prefix) {
  std::string pattern;
  for (const char c : text) {
    if (c == '\\' || c == '%' || c == '_') pattern += '\\';
    pattern += c == '\'' ? std::string("''") : std::string(1, c);
  }
  return std::string(column) + " LIKE '" + (prefix ? "" : "%") + pattern + "%' ESCAPE '\\'";
}

// `upper` must already be folded by NocaseForm. Only `part` is folded here.
bool Holds(std::string_view upper, std::string_view part) { return upper.find(NocaseForm(part)) != std::string::npos; }

std::string LooseChecks(std::string_view column) {
  return List(kLooseChecks, [&](std::string_view text) { return Like(column, text); }, " OR ");
}

bool HasLooseChecks(std::string_view upperSql) {
  return std::ranges::any_of(kLooseChecks, [&](std::string_view text) { return Holds(upperSql, text); });
}

std::string RuleTriggers() {
  return "type='trigger' AND (" +
         List(kRuleTriggerPrefixes, [](std::string_view prefix) { return Like("name", prefix, true); }, " OR ") + ")";
}

bool IsRuleTrigger(std::string_view name) {
  return std::ranges::any_of(kRuleTriggerPrefixes,
                             [&](std::string_view prefix) { return NocaseForm(name).starts_with(NocaseForm(prefix)); });
}

// The objects are read once into the cache that Known keeps for the live connection. Later calls
// return that cache until it is emptied, and each statement is folded once for the Holds tests.
const std::vector<SchemaObject>& SchemaObjects(Database& db) {
  auto& known = Known(db, LiveOf(db));
  if (!known.objects) {
    known.objects.emplace();
    for (const auto& row : db.Query("SELECT type, name, tbl_name, sql FROM sqlite_master"))
      known.objects->push_back({row[0].Text(), row[1].Text(), row[2].Text(), row[3].Text(), NocaseForm(row[3].Text())});
  }
  return *known.objects;
}

std::vector<StoredFamilyTable> StoredFamilyTables(Database& db) {
  const auto& objects = SchemaObjects(db);
  // Tables whose rules a trigger of an earlier form keeps.
  std::unordered_set<std::string> triggered;
  for (const auto& o : objects)
    if (o.type == "trigger" && IsRuleTrigger(o.name)) triggered.insert(NocaseForm(o.table));
  std::vector<StoredFamilyTable> tables;
  for (const auto& o : objects) {
    const DeclaredTable* family = o.type == "table" ? db.Declared().Find(o.name) : nullptr;
    if (!family) continue;
    if (o.upperSql.starts_with("CREATE VIRTUAL")) continue;
    // Rules of the present form: their checks, none of an earlier form beside them.
    const bool ruled = Holds(o.upperSql, kRulesMark) && !Holds(o.upperSql, kRulesCall) && !HasLooseChecks(o.upperSql) &&
                       !triggered.contains(NocaseForm(o.name));
    tables.push_back({family, o.name, o.sql, ruled});
  }
  // Sorted by stored name, so the tables come back in the same order on every run.
  std::ranges::sort(tables, {}, &StoredFamilyTable::name);
  return tables;
}

std::vector<std::pair<std::string, std::string>> StoredColumns(Database& db, std::string_view table, bool generated) {
  std::vector<std::pair<std::string, std::string>> columns;
  for (const auto& row : db.Query(std::string("SELECT name, type FROM pragma_table_xinfo(?) WHERE hidden ") +
                                      (generated ? "IN (0, 2, 3)" : "= 0") + " ORDER BY cid",
                                  {std::string(table)}))
    columns.emplace_back(row[0].Text(), row[1].Text());
  return columns;
}

}  // namespace zev::db
