#pragma once
// The form's own tables as the installer creates them, kept as one table of topics from
// which every table statement is made, and the empty-text rules set on them afterwards.
// Names, types and keys are what the other programs and the sending program rely on.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev::installer {

// One column of a topic's stored table, as the table statements write it.
struct TopicColumn {
  std::string_view name;
  std::string_view type;           // "Byte", "Text(15)", "Date", "Integer", "Double"
  int key = 0;                     // place in the primary key (the declaration key is 1 to 4); 0: none
  std::string_view copyType = {};  // the type in the working and sent tables, where it differs
  bool workingOnly = false;        // a column of the working table alone
};

// How a sent table's key departs from "the stored key with correl in its column's place".
enum class SentKey { WithCorrel, WithoutCorrel, CorrelForSemana };

struct Topic {
  std::string_view name;             // "CASEF": tables F917CASEF, TMPF917CASEF, HF917CASEF
  std::string_view tables;           // creation order: F stored, T working, H sent
  std::vector<TopicColumn> columns;   // after the declaration key, in order
  bool declarationKey = true;        // begins with tip_doc_d, doc_id_d, periodo, formulario
  bool periodoCapital = false;       // the third column spelled "Periodo"
  bool bareWorking = false;          // working table without declaration key and primary key
  bool separate = false;             // its tables are tested and created one by one, first
  SentKey sentKey = SentKey::WithCorrel;
};

// A table as its statements make it.
struct TableDef {
  std::string name;
  std::vector<std::pair<std::string_view, std::string_view>> columns;  // name and type, in order
  std::vector<std::string_view> key;                                   // key order; empty: no key
};

// Every topic, in the order of creation.
const std::vector<Topic>& FormTopics();
// The tables of a topic, in the order of creation.
std::vector<TableDef> TablesOf(const Topic& topic);
// The tables of the separate topics, in the order they are tested and created.
std::span<const std::string_view> SeparateTables();

// The working monthly-schedule table, made anew on every run.
const TableDef& WorkingScheduleTable();
// The base schedule tables whose primary key the installer replaces, and the key's columns.
struct ScheduleKey {
  std::string_view table;
  std::vector<std::string_view> columns;
};
const std::vector<ScheduleKey>& ScheduleKeys();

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

}  // namespace zev::installer
