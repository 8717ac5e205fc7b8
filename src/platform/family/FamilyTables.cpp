// The family's tables. Each topic gives its stored table's columns; the working and sent tables
// follow from them by the rules below, so 59 of the 60 form tables and their keys come from that
// one table.
#include "platform/family/FamilyTables.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "platform/family/FamilyDatabase.h"

namespace zev::family {

namespace {

// The name Sent adds to every sent table, as a Text(3) column and as a key column; sentKey may
// then take it back out of the key, never out of the columns.
constexpr std::string_view kCorrel = "correl";

// A table as the rules below write it: each column's name and type as a table statement spells it.
struct TableDef {
  // The topic's name behind the prefix of its kind: F917 for stored, TMPF917 for working, HF917
  // for sent.
  std::string name;
  std::vector<std::pair<std::string_view, std::string_view>> columns;  // name and type, in order
  std::vector<std::string_view> key;                                   // key order; empty: no key
};

// Each name and type text becomes a column through db::ParseType, taking value() without a check,
// so a type text it cannot read ends the build here. The key names are copied as written; nothing
// here checks that each one names a column.
db::DeclaredTable Declared(const TableDef& t) {
  db::DeclaredTable declared{t.name, {}, {t.key.begin(), t.key.end()}};
  for (const auto& [name, type] : t.columns) declared.columns.push_back(db::ParseType(name, type).value());
  return declared;
}

// The four columns that open a stored table with declarationKey, a working table without
// bareWorking, and every sent table; periodoCapital (NODOMIC, BALANCE) changes only the spelling
// of the third name, not its type.
std::vector<std::pair<std::string_view, std::string_view>> DeclarationKey(const Topic& topic) {
  return {{"tip_doc_d", "Byte"},
          {"doc_id_d", "Text(15)"},
          {topic.periodoCapital ? "Periodo" : "periodo", "Text(6)"},
          {"formulario", "Text(4)"}};
}

// The stored table's key: the declaration key, then the topic's key columns by place.
std::vector<std::string_view> StoredKey(const Topic& topic) {
  std::vector<std::string_view> key;
  // Without declarationKey (BALCUEN) the key is only the topic's numbered columns.
  if (topic.declarationKey)
    for (const auto& column : DeclarationKey(topic)) key.push_back(column.first);
  std::vector<TopicColumn> placed;
  // A column joins the key only when its number is above zero; WorkingOnly columns carry 0 and
  // never do.
  std::ranges::copy_if(topic.columns, std::back_inserter(placed), [](const TopicColumn& c) { return c.key > 0; });
  // The key follows the numbers, not the column order. MERMAS lists fec_inf_tecnico (0) between
  // its columns 6 and 7, and its key still runs formulario, ind_inf_tecnico, num_inf_tecnico,
  // tip_documento, num_documento.
  std::ranges::sort(placed, {}, &TopicColumn::key);
  for (const auto& c : placed) key.push_back(c.name);
  return key;
}

// A sent table's correl stands right after semana where the table has one, otherwise right
// after formulario, among the columns and in the key alike.
template <typename T, typename NameOf>
std::size_t CorrelPlace(const std::vector<T>& items, NameOf nameOf) {
  // semana is sought through the whole list before formulario is. In MOV_IME's sent columns
  // formulario is at index 3 and semana at 4, so 5 comes back and correl follows semana. A list
  // with neither name gets correl at its end.
  for (std::string_view after : {"semana", "formulario"})
    for (std::size_t i = 0; i < items.size(); ++i)
      if (db::SameName(nameOf(items[i]), after)) return i + 1;
  return items.size();
}

TableDef Stored(const Topic& topic) {
  // For example F917MERMAS.
  TableDef t{"F917" + std::string(topic.name), {}, StoredKey(topic)};
  if (topic.declarationKey) t.columns = DeclarationKey(topic);
  for (const auto& c : topic.columns)
    if (!c.workingOnly) t.columns.emplace_back(c.name, c.type);
  return t;
}

TableDef Working(const Topic& topic) {
  TableDef t{"TMPF917" + std::string(topic.name), {}, {}};
  // bareWorking (BALANCE) leaves the working table with the topic's columns alone: no declaration
  // columns and no key.
  if (!topic.bareWorking) {
    t.columns = DeclarationKey(topic);
    t.key = StoredKey(topic);
  }
  // Every column, working-only ones included, takes CopyType. RTAFTEEXT's casilla is Byte in
  // F917RTAFTEEXT but Text(3) here.
  for (const auto& c : topic.columns) t.columns.emplace_back(c.name, CopyType(c));
  return t;
}

TableDef Sent(const Topic& topic) {
  // The declaration columns are taken whatever declarationKey says, while the key is still the
  // stored key.
  TableDef t{"HF917" + std::string(topic.name), DeclarationKey(topic), StoredKey(topic)};
  for (const auto& c : topic.columns)
    if (!c.workingOnly) t.columns.emplace_back(c.name, CopyType(c));
  const auto columnName = [](const auto& column) { return column.first; };
  const auto keyName = [](std::string_view name) { return name; };
  // correl is placed in the columns and in the key separately, each by its own CorrelPlace,
  // because the key holds fewer names and the indexes differ.
  t.columns.emplace(t.columns.begin() + static_cast<std::ptrdiff_t>(CorrelPlace(t.columns, columnName)), kCorrel,
                    "Text(3)");
  t.key.insert(t.key.begin() + static_cast<std::ptrdiff_t>(CorrelPlace(t.key, keyName)), kCorrel);
  const auto leaveOut = [&](std::string_view name) {
    std::erase_if(t.key, [&](std::string_view k) { return db::SameName(k, name); });
  };
  // CREDITOS has no semana, so its columns read formulario, correl, casilla, and so on. Its sent
  // key then drops correl and ends up as its stored key.
  if (topic.sentKey == SentKey::WithoutCorrel) leaveOut(kCorrel);
  // For REDUIT, correl takes semana's place in the key: formulario, correl, tipo_doc, nro_doc,
  // fec_dist_div, fec_pago. semana stays only a column.
  if (topic.sentKey == SentKey::CorrelForSemana) leaveOut("semana");
  return t;
}

}  // namespace

std::vector<db::DeclaredTable> TablesOf(const Topic& topic) {
  std::vector<db::DeclaredTable> tables;
  // The letters F, T and H choose the stored, working and sent tables, in the order written, so
  // BALANCE's FHT makes its sent table before its working one. Any other letter adds nothing, and
  // a repeated letter adds the same table again.
  for (char kind : topic.tables) {
    if (kind == 'F') tables.push_back(Declared(Stored(topic)));
    if (kind == 'T') tables.push_back(Declared(Working(topic)));
    if (kind == 'H') tables.push_back(Declared(Sent(topic)));
  }
  return tables;
}

const db::DeclaredTable& WorkingScheduleTable() {
  // Built once, on first call. Unlike ACTA it has no declaration columns and puts tipo_asist after
  // pago_r; its key is per_pag then tipo_asist.
  static const db::DeclaredTable table = Declared({"TMPACTA",
                              {{"per_pag", "Text(6)"},
                               {"saluti", "Text(15)"},
                               {"compen", "Text(15)"},
                               {"otrcre", "Text(15)"},
                               {"pago_r", "Text(15)"},
                               {"tipo_asist", "Text(1)"},
                               {"factor", "Double"}},
                              {"per_pag", "tipo_asist"}});
  return table;
}

const db::DeclaredTable& WorkingInvestmentTable() {
  // Semana and cNumero are columns but stay out of the key. The key names are spelled exactly as
  // the columns are, capitals included.
  static const db::DeclaredTable table = Declared({"TMPF917INVEXT",
                              {{"TIP_DOC_D", "Byte"},
                               {"Doc_id_d", "Text(15)"},
                               {"periodo", "Text(6)"},
                               {"Formulario", "Text(4)"},
                               {"Semana", "Byte"},
                               {"des_emp_ext", "Text(40)"},
                               {"cod_pais", "Text(4)"},
                               {"cod_vinc", "Text(2)"},
                               {"tipo_oper", "Text(2)"},
                               {"mto_porc", "Text(6)"},
                               {"mto_saldo", "Text(15)"},
                               {"cNumero", "Text(6)"}},
                              {"TIP_DOC_D", "Doc_id_d", "periodo", "Formulario", "des_emp_ext", "cod_pais",
                               "cod_vinc", "tipo_oper"}});
  return table;
}

const db::DeclaredTable& WorkingTrustTable() {
  // The key takes each party's document type and number, the trustee's kind and name, and
  // cod_pat_fide. The name columns, both tipo_des columns, mto_saldo, Semana and cNumero stay
  // outside it.
  static const db::DeclaredTable table = Declared({"TMPF917FIDEICO",
                              {{"TIP_DOC_D", "Byte"},
                               {"Doc_id_d", "Text(15)"},
                               {"periodo", "Text(6)"},
                               {"Formulario", "Text(4)"},
                               {"Semana", "Byte"},
                               {"tipo_doc_fide", "Byte"},
                               {"nro_doc_fide", "Text(15)"},
                               {"tip_emp_fidu", "Text(2)"},
                               {"des_razon_fidu", "Text(40)"},
                               {"tipo_doc_ben", "Byte"},
                               {"nro_doc_ben", "Text(15)"},
                               {"cod_pat_fide", "Text(2)"},
                               {"tipo_des_fide", "Integer"},
                               {"des_nom_razon_fide", "Text(60)"},
                               {"des_razon_fide", "Text(40)"},
                               {"des_apellido_p_fide", "Text(20)"},
                               {"des_apellido_m_fide", "Text(20)"},
                               {"des_nombres_fide", "Text(20)"},
                               {"tipo_des_ben", "Integer"},
                               {"des_nom_razon_ben", "Text(60)"},
                               {"des_razon_ben", "Text(40)"},
                               {"des_apellido_p_ben", "Text(20)"},
                               {"des_apellido_m_ben", "Text(20)"},
                               {"des_nombres_ben", "Text(20)"},
                               {"mto_saldo", "Text(15)"},
                               {"cNumero", "Text(6)"}},
                              {"TIP_DOC_D", "Doc_id_d", "periodo", "Formulario", "tipo_doc_fide", "nro_doc_fide",
                               "tip_emp_fidu", "des_razon_fidu", "tipo_doc_ben", "nro_doc_ben", "cod_pat_fide"}});
  return table;
}

const db::DeclaredTables& FamilyTables() {
  // Built once, on first call, from BaseTables() and FormTopics(), each of which is itself built
  // on first use.
  static const db::DeclaredTables tables = [] {
    std::vector<db::DeclaredTable> all;
    const auto add = [&](db::DeclaredTable table) {
      // A table whose name db::SameName matches one already added is skipped, so the first one
      // wins. Base tables come first, then each topic's tables, then the three fixed working
      // tables.
      if (std::ranges::none_of(all, [&](const db::DeclaredTable& t) { return db::SameName(t.table, table.table); }))
        all.push_back(std::move(table));
    };
    for (const auto& base : BaseTables()) {
      // Base tables keep their ColumnDefs as they are; only the key's column names carry over, and
      // a base table without a key gets none.
      db::DeclaredTable table{std::string(base.name), base.columns};
      if (base.key) table.key = base.key->columns;
      add(std::move(table));
    }
    for (const auto& topic : FormTopics())
      for (auto& t : TablesOf(topic)) add(std::move(t));
    for (const auto* t : {&WorkingScheduleTable(), &WorkingInvestmentTable(), &WorkingTrustTable()}) add(*t);
    return db::DeclaredTables(std::move(all));
  }();
  return tables;
}

const std::vector<std::string>& WorkingTables() {
  static const std::vector<std::string> tables = [] {
    // The three fixed working tables come first, then one per topic whose letters include T. For
    // each of those, a whole working TableDef is built only to read its name.
    std::vector<std::string> all{WorkingScheduleTable().table, WorkingInvestmentTable().table,
                                 WorkingTrustTable().table};
    for (const auto& topic : FormTopics())
      if (topic.tables.find('T') != std::string_view::npos) all.push_back(Working(topic).name);
    return all;
  }();
  return tables;
}

}  // namespace zev::family
