#pragma once
// The form's own tables as the installer creates them, every table statement made from the
// family's table of topics, and the empty-text rules set on them afterwards.
// Names, types and keys are what the other programs and the sending program rely on.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/family/FamilyTables.h"
#include "platform/family/FormTopics.h"

namespace zev::installer {

// The topics and the tables made from them live with the family, where the declaration reads
// them too.
using family::FamilyTables;
using family::FormTopics;
using family::SentKey;
using family::TablesOf;
using family::WorkingInvestmentTable;
using family::WorkingScheduleTable;
using family::Topic;
using family::TopicColumn;
using family::WorkingTrustTable;

// The tables of the separate topics, in the order they are tested and created.
std::span<const std::string_view> SeparateTables();

// The base schedule tables whose primary key the installer replaces, and the key's columns.
struct ScheduleKey {
  std::string_view table;
  std::vector<std::string> columns;
};
const std::vector<ScheduleKey>& ScheduleKeys();

// "CREATE TABLE name (col type, ...)" and "ALTER TABLE name ADD CONSTRAINT PK_name PRIMARY KEY (...)".
std::string CreateStatement(const db::DeclaredTable& table);
std::string KeyStatement(std::string_view table, std::span<const std::string> columns);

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
