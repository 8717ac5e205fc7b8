#pragma once
// The family's tables as a new family has them, by name and columns in order: the host's base
// tables and the form's (stored, working and sent, from the family's table of topics). A column
// of a family table is the family's when the family declares it for that table, wherever it
// stands; every other column of it is a client's own.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/Schema.h"
#include "platform/family/FormTopics.h"

namespace zev::family {

// A table as its statements make it.
struct TableDef {
  std::string name;
  std::vector<std::pair<std::string_view, std::string_view>> columns;  // name and type, in order
  std::vector<std::string_view> key;                                   // key order; empty: no key
};

// The tables of a topic, in the order of creation.
std::vector<TableDef> TablesOf(const Topic& topic);
// The working monthly-schedule table, made anew on every run.
const TableDef& WorkingScheduleTable();
// The working table of the investments abroad, which no topic holds: created when missing.
const TableDef& WorkingInvestmentTable();
// The working table of the trust investments, which no topic holds either: created when missing.
const TableDef& WorkingTrustTable();

// Every table of a new family, as its host (the base tables) and the installer make it, each once.
const std::vector<db::DeclaredTable>& FamilyTables();
// The family's table of that name, whatever its case; nullptr for a table the family does not
// declare.
const db::DeclaredTable* DeclaredTableNamed(std::string_view table);

}  // namespace zev::family
