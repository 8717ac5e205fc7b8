#pragma once
// The form's own tables as the installer creates them, every table statement made from the
// family's table of topics, and the empty-text rules set on them afterwards.
// Names, types and keys are what the other programs and the sending program rely on.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/Refused.h"
#include "platform/family/FormTopics.h"

namespace zev::installer {

// The topics live with the family, where the declaration reads them too.
using family::FormTopics;
using family::SentKey;
using family::Topic;
using family::TopicColumn;

// A table as its statements make it.
struct TableDef {
  std::string name;
  std::vector<std::pair<std::string_view, std::string_view>> columns;  // name and type, in order
  std::vector<std::string_view> key;                                   // key order; empty: no key
};

// The tables of a topic, in the order of creation.
std::vector<TableDef> TablesOf(const Topic& topic);
// The tables of the separate topics, in the order they are tested and created.
std::span<const std::string_view> SeparateTables();

// The working monthly-schedule table, made anew on every run.
const TableDef& WorkingScheduleTable();
// The working table of the investments abroad, which no topic holds: created when missing.
const TableDef& WorkingInvestmentTable();
// The working table of the trust investments, which no topic holds either: created when missing.
const TableDef& WorkingTrustTable();
// The base schedule tables whose primary key the installer replaces, and the key's columns.
struct ScheduleKey {
  std::string_view table;
  std::vector<std::string_view> columns;
};
const std::vector<ScheduleKey>& ScheduleKeys();

// Every table of a new family, as its host (the base tables) and the installer make it, each once:
// what a table made again by a client with other declared types is made again from.
const std::vector<db::DeclaredTable>& FamilyTables();

// "CREATE TABLE name (col type, ...)" and "ALTER TABLE name ADD CONSTRAINT PK_name PRIMARY KEY (...)".
std::string CreateStatement(const TableDef& table);
std::string KeyStatement(std::string_view table, std::span<const std::string_view> columns);

// Text columns that accept empty text, by groups of tables; the first rule naming a table holds.
struct EmptyTextRule {
  std::vector<std::string_view> tables;
  std::vector<std::string_view> columns;
};
const std::vector<EmptyTextRule>& EmptyTextRules();
// The tables the empty-text pass runs over, in order.
std::span<const std::string_view> EmptyTextPass();
// Whether the rules let `column` of `table` take empty text.
bool TakesEmptyText(std::string_view table, std::string_view column);

}  // namespace zev::installer
