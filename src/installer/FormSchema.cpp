// The form's tables from the family's table of topics. Each topic gives its stored table's
// columns; the working and sent tables follow from them by the rules below, so 59 of the 60 tables
// and their keys come from that one table.
#include "installer/FormSchema.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/database/SqlList.h"
#include "platform/family/FamilyDatabase.h"
#include "runtime/Text.h"

namespace zev::installer {
namespace {

using family::CopyType;

constexpr std::array<std::string_view, 6> kSeparateTables = {
    "F917NODOMIC", "HF917NODOMIC", "F917MOV_IME", "F917MOVDA_IME", "HF917MOV_IME", "HF917MOVDA_IME"};

constexpr std::array<std::string_view, 35> kEmptyTextPass = {
    "F917CASEF", "TMPF917CASEF", "HF917CASEF", "F917REDUIT", "TMPF917REDUIT", "HF917REDUIT", "F917VEHIC",
    "TMPF917VEHIC", "HF917VEHIC", "F917BALANCE", "HF917BALANCE", "TMPF917BALANCE", "F917DETVAR",
    "TMPF917DETVAR", "HF917DETVAR", "F917SOCIOS", "TMPF917SOCIOS", "HF917SOCIOS", "F917MINERIA",
    "TMPF917MINERIA", "HF917MINERIA", "F917HIDROCAR", "TMPF917HIDROCAR", "HF917HIDROCAR", "F917MERMAS",
    "TMPF917MERMAS", "HF917MERMAS", "F917DESMEDROS", "TMPF917DESMEDROS", "HF917DESMEDROS", "F917PEREXTRA",
    "TMPF917PEREXTRA", "HF917PEREXTRA", "TMPF917FIDEICO", "TMPACTA"};

constexpr std::string_view kCorrel = "correl";


std::vector<std::pair<std::string_view, std::string_view>> DeclarationKey(const Topic& topic) {
  return {{"tip_doc_d", "Byte"},
          {"doc_id_d", "Text(15)"},
          {topic.periodoCapital ? "Periodo" : "periodo", "Text(6)"},
          {"formulario", "Text(4)"}};
}

// The stored table's key: the declaration key, then the topic's key columns by place.
std::vector<std::string_view> StoredKey(const Topic& topic) {
  std::vector<std::string_view> key;
  if (topic.declarationKey)
    for (const auto& column : DeclarationKey(topic)) key.push_back(column.first);
  std::vector<TopicColumn> placed;
  std::ranges::copy_if(topic.columns, std::back_inserter(placed), [](const TopicColumn& c) { return c.key > 0; });
  std::ranges::sort(placed, {}, &TopicColumn::key);
  for (const auto& c : placed) key.push_back(c.name);
  return key;
}

// A sent table's correl stands right after semana where the table has one, otherwise right
// after formulario, among the columns and in the key alike.
template <typename T, typename NameOf>
std::size_t CorrelPlace(const std::vector<T>& items, NameOf nameOf) {
  for (std::string_view after : {"semana", "formulario"})
    for (std::size_t i = 0; i < items.size(); ++i)
      if (rt::SameText(nameOf(items[i]), after)) return i + 1;
  return items.size();
}

TableDef Stored(const Topic& topic) {
  TableDef t{"F917" + std::string(topic.name), {}, StoredKey(topic)};
  if (topic.declarationKey) t.columns = DeclarationKey(topic);
  for (const auto& c : topic.columns)
    if (!c.workingOnly) t.columns.emplace_back(c.name, c.type);
  return t;
}

TableDef Working(const Topic& topic) {
  TableDef t{"TMPF917" + std::string(topic.name), {}, {}};
  if (!topic.bareWorking) {
    t.columns = DeclarationKey(topic);
    t.key = StoredKey(topic);
  }
  for (const auto& c : topic.columns) t.columns.emplace_back(c.name, CopyType(c));
  return t;
}

TableDef Sent(const Topic& topic) {
  TableDef t{"HF917" + std::string(topic.name), DeclarationKey(topic), StoredKey(topic)};
  for (const auto& c : topic.columns)
    if (!c.workingOnly) t.columns.emplace_back(c.name, CopyType(c));
  const auto columnName = [](const auto& column) { return column.first; };
  const auto keyName = [](std::string_view name) { return name; };
  t.columns.emplace(t.columns.begin() + static_cast<std::ptrdiff_t>(CorrelPlace(t.columns, columnName)), kCorrel,
                    "Text(3)");
  t.key.insert(t.key.begin() + static_cast<std::ptrdiff_t>(CorrelPlace(t.key, keyName)), kCorrel);
  const auto leaveOut = [&](std::string_view name) {
    std::erase_if(t.key, [&](std::string_view k) { return rt::SameText(k, name); });
  };
  if (topic.sentKey == SentKey::WithoutCorrel) leaveOut(kCorrel);
  if (topic.sentKey == SentKey::CorrelForSemana) leaveOut("semana");
  return t;
}

}  // namespace

std::vector<TableDef> TablesOf(const Topic& topic) {
  std::vector<TableDef> tables;
  for (char kind : topic.tables) {
    if (kind == 'F') tables.push_back(Stored(topic));
    if (kind == 'T') tables.push_back(Working(topic));
    if (kind == 'H') tables.push_back(Sent(topic));
  }
  return tables;
}

std::span<const std::string_view> SeparateTables() { return kSeparateTables; }

const TableDef& WorkingScheduleTable() {
  static const TableDef table{"TMPACTA",
                              {{"per_pag", "Text(6)"},
                               {"saluti", "Text(15)"},
                               {"compen", "Text(15)"},
                               {"otrcre", "Text(15)"},
                               {"pago_r", "Text(15)"},
                               {"tipo_asist", "Text(1)"},
                               {"factor", "Double"}},
                              {"per_pag", "tipo_asist"}};
  return table;
}

const TableDef& WorkingInvestmentTable() {
  static const TableDef table{"TMPF917INVEXT",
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
                               "cod_vinc", "tipo_oper"}};
  return table;
}

const TableDef& WorkingTrustTable() {
  static const TableDef table{"TMPF917FIDEICO",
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
                               "tip_emp_fidu", "des_razon_fidu", "tipo_doc_ben", "nro_doc_ben", "cod_pat_fide"}};
  return table;
}

const std::vector<ScheduleKey>& ScheduleKeys() {
  static const std::vector<ScheduleKey> keys{
      {"ACTA", {"tip_doc_d", "doc_id_d", "periodo", "formulario", "per_pag", "tipo_asist"}},
      {"HACTA", {"tip_doc_d", "doc_id_d", "periodo", "formulario", "correl", "per_pag", "tipo_asist"}}};
  return keys;
}

const std::vector<db::DeclaredTable>& FamilyTables() {
  static const std::vector<db::DeclaredTable> tables = [] {
    std::vector<db::DeclaredTable> all;
    const auto add = [&](std::string_view name, std::vector<db::ColumnDef> columns) {
      if (std::ranges::none_of(all, [&](const db::DeclaredTable& t) { return rt::SameText(t.table, name); }))
        all.push_back({std::string(name), std::move(columns)});
    };
    for (const auto& base : family::BaseTables()) add(base.name, base.columns);
    const auto made = [&](const TableDef& t) {
      std::vector<db::ColumnDef> columns;
      for (const auto& [name, type] : t.columns) columns.push_back(db::ParseType(name, type).value());
      add(t.name, std::move(columns));
    };
    for (const auto& topic : FormTopics())
      for (const auto& t : TablesOf(topic)) made(t);
    for (const TableDef* t : {&WorkingScheduleTable(), &WorkingInvestmentTable(), &WorkingTrustTable()}) made(*t);
    return all;
  }();
  return tables;
}

std::string CreateStatement(const TableDef& table) {
  const std::string list = db::List(table.columns, [](const auto& column) {
    return std::string(column.first) + " " + std::string(column.second);
  });
  return "CREATE TABLE " + table.name + " (" + list + ")";
}

std::string KeyStatement(std::string_view table, std::span<const std::string_view> columns) {
  const std::string list = db::List(columns, [](std::string_view c) { return "[" + std::string(c) + "]"; }, ",");
  return "ALTER TABLE " + std::string(table) + " ADD CONSTRAINT PK_" + std::string(table) + " PRIMARY KEY (" +
         list + ")";
}

const std::vector<EmptyTextRule>& EmptyTextRules() {
  static const std::vector<EmptyTextRule> rules = {
      {{"F917CASEF", "HF917CASEF", "F917REDUIT", "HF917REDUIT"},
       {"des_apellido_p", "des_apellido_m", "des_nombres", "des_razon"}},
      {{"TMPF917CASEF", "TMPF917REDUIT"},
       {"des_apellido_p", "des_apellido_m", "des_nombres", "des_razon", "des_nom_razon"}},
      {{"F917VEHIC", "TMPF917VEHIC", "HF917VEHIC"},
       {"anho_adquisic", "por_deprec"}},
      {{"F917BALANCE", "HF917BALANCE"},
       {"indica"}},
      {{"TMPF917BALANCE"},
       {"indica", "descrip"}},
      {{"F917DETVAR", "TMPF917DETVAR", "HF917DETVAR"},
       {"des_razon", "monto"}},
      {{"F917SOCIOS", "TMPF917SOCIOS", "HF917SOCIOS"},
       {"nro_doc_socio", "cod_pais"}},
      {{"F917MINERIA", "TMPF917MINERIA", "HF917MINERIA"},
       {"mto_tot_activo", "mto_tot_pasivo", "mto_tot_patrim", "mto_vtas_netas", "mto_cost_vntas",
        "mto_otros_ingr", "mto_otros_gast", "mto_dis_le_rta", "mto_res_utilid", "mto_res_perdid",
        "mto_adiciones", "mto_deduccione", "mto_tot_renta", "mto_tot_perdida", "mto_per_ejer_a",
        "mto_inv_amazon", "mto_rta_neta_im", "tasa_imp_renta", "mto_imp_renta", "mto_crd_sd_dev",
        "mto_sld_ej_ant", "mto_pag_cuenta", "mto_crd_cd_dev", "mto_rei_positi", "mto_rei_negati",
        "num_plazo_dura"}},
      {{"F917HIDROCAR", "TMPF917HIDROCAR", "HF917HIDROCAR"},
       {"mto_tot_activo", "mto_tot_pasivo", "mto_tot_patrim", "mto_vtas_netas", "mto_cost_vntas",
        "mto_otros_ingr", "mto_otros_gast", "mto_dis_le_rta", "mto_res_utilid", "mto_res_perdid",
        "mto_per_ot_cnt", "mto_adiciones", "mto_deduccione", "mto_tot_renta", "mto_tot_perdida",
        "mto_per_ejer_a", "mto_inv_amazon", "mto_rta_neta_im", "tasa_imp_renta", "mto_imp_renta",
        "mto_rei_positi", "mto_rei_negati", "num_plazo_dura"}},
      {{"F917MERMAS", "TMPF917MERMAS", "HF917MERMAS"},
       {"num_colegiatura"}},
      {{"TMPF917DESMEDROS"},
       {"des_ape_nom", "id_juzg_paz"}},
      {{"F917DESMEDROS", "HF917DESMEDROS"},
       {"des_ape_nom"}},
      {{"F917PEREXTRA", "TMPF917PEREXTRA", "HF917PEREXTRA"},
       {"ind_ident_juz", "ind_hech_inut", "mto_caso_fort", "mto_del_comet", "ind_hech_delic"}},
      // Only one kind of each party's name is written.
      {{"TMPF917FIDEICO"},
       {"des_nom_razon_fide", "des_razon_fide", "des_apellido_p_fide", "des_apellido_m_fide", "des_nombres_fide",
        "des_nom_razon_ben", "des_razon_ben", "des_apellido_p_ben", "des_apellido_m_ben", "des_nombres_ben"}},
      // The monthly rows take the empty amounts their stored tables (ACTA, HACTA) take.
      {{"TMPACTA"},
       {"saluti", "compen", "otrcre", "pago_r"}}
  };
  return rules;
}

std::span<const std::string_view> EmptyTextPass() { return kEmptyTextPass; }

bool TakesEmptyText(std::string_view table, std::string_view column) {
  const auto names = [](const auto& list, std::string_view name) {
    return std::ranges::any_of(list, [&](std::string_view n) { return rt::UCase(n) == rt::UCase(name); });
  };
  const auto& rules = EmptyTextRules();
  const auto rule = std::ranges::find_if(rules, [&](const EmptyTextRule& r) { return names(r.tables, table); });
  return rule != rules.end() && names(rule->columns, column);
}

}  // namespace zev::installer
