#pragma once
// The form's detail topics, each with the columns of its stored table (F917x), its working
// table (TMPF917x) and its sent copy (HF917x). The installer makes the tables from this one
// table and the declaration copies a topic's rows by it, so a column is written here alone.
#include <string_view>
#include <vector>

namespace zev::family {

// One column of a topic's stored table, as the table statements write it.
struct TopicColumn {
  std::string_view name;
  std::string_view type;           // "Byte", "Text(15)", "Date", "Integer", "Double"
  int key = 0;                     // place in the primary key (the declaration key is 1 to 4); 0: none
  std::string_view copyType = {};  // the type in the working and sent tables, where it differs
  bool workingOnly = false;        // a column of the working table alone
};

// The column's type in the working and sent tables.
std::string_view CopyType(const TopicColumn& column);

// How a sent table's key departs from "the stored key with correl in its column's place".
enum class SentKey { WithCorrel, WithoutCorrel, CorrelForSemana };

struct Topic {
  std::string_view name;             // "CASEF": tables F917CASEF, TMPF917CASEF, HF917CASEF
  std::string_view tables;           // creation order: F stored, T working, H sent
  std::vector<TopicColumn> columns;  // after the declaration key, in order
  bool declarationKey = true;        // begins with tip_doc_d, doc_id_d, periodo, formulario
  bool periodoCapital = false;       // the third column spelled "Periodo"
  bool bareWorking = false;          // working table without declaration key and primary key
  bool separate = false;             // its tables are tested and created one by one, first
  SentKey sentKey = SentKey::WithCorrel;
};

// Every topic, in the order of creation.
const std::vector<Topic>& FormTopics();
// The topic of that name; a name no topic has is a fault of the caller (std::logic_error).
const Topic& TopicNamed(std::string_view name);

// The columns that name a register row's document (a schedule row's month), as a person tells
// the rows apart; a row is named by the first of them it has.
inline constexpr std::string_view kDocumentColumns[] = {"nro_doc",  "num_documento", "nro_doc_socio", "des_placa",
                                                        "nro_concesion", "nro_lote", "nro_ruc", "per_pag"};

}  // namespace zev::family
