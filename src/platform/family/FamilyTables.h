#pragma once
// The family's tables as a new family has them, by name and columns in order: the host's base
// tables and the form's (stored, working and sent, from the family's table of topics). A column
// of a family table is the family's when the family declares it for that table, wherever it
// stands; every other column of it is a client's own.
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Schema.h"
#include "platform/family/FormTopics.h"

namespace zev::family {

// The tables of a topic, in the order of creation.
std::vector<db::DeclaredTable> TablesOf(const Topic& topic);
// The working monthly-schedule table, made anew on every run.
const db::DeclaredTable& WorkingScheduleTable();
// The working table of the investments abroad, which no topic holds: created when missing.
const db::DeclaredTable& WorkingInvestmentTable();
// The working table of the trust investments, which no topic holds either: created when missing.
const db::DeclaredTable& WorkingTrustTable();

// Every table of a new family, as its host (the base tables) and the installer make it, each once:
// what the family's database is told when it opens (db::Database::Declare), which every reader asks.
const db::DeclaredTables& FamilyTables();
// The working tables behind an open declaration, by their names as the family declares them.
const std::vector<std::string>& WorkingTables();

}  // namespace zev::family
