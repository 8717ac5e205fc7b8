// The form's tables as one table of topics. Each topic gives its stored table's columns;
// the working and sent tables follow from them by the rules below, so the 59 tables and
// their keys come from this one table.
#include "installer/FormSchema.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "runtime/Text.h"

namespace zev::installer {
namespace {

constexpr TopicColumn WorkingOnly(std::string_view name, std::string_view type) {
  return TopicColumn{name, type, 0, {}, true};
}

constexpr std::array<std::string_view, 6> kSeparateTables = {
    "F917NODOMIC", "HF917NODOMIC", "F917MOV_IME", "F917MOVDA_IME", "HF917MOV_IME", "HF917MOVDA_IME"};

constexpr std::array<std::string_view, 33> kEmptyTextPass = {
    "F917CASEF", "TMPF917CASEF", "HF917CASEF", "F917REDUIT", "TMPF917REDUIT", "HF917REDUIT", "F917VEHIC",
    "TMPF917VEHIC", "HF917VEHIC", "F917BALANCE", "HF917BALANCE", "TMPF917BALANCE", "F917DETVAR",
    "TMPF917DETVAR", "HF917DETVAR", "F917SOCIOS", "TMPF917SOCIOS", "HF917SOCIOS", "F917MINERIA",
    "TMPF917MINERIA", "HF917MINERIA", "F917HIDROCAR", "TMPF917HIDROCAR", "HF917HIDROCAR", "F917MERMAS",
    "TMPF917MERMAS", "HF917MERMAS", "F917DESMEDROS", "TMPF917DESMEDROS", "HF917DESMEDROS", "F917PEREXTRA",
    "TMPF917PEREXTRA", "HF917PEREXTRA"};

constexpr std::string_view kCorrel = "correl";

bool SameName(std::string_view a, std::string_view b) { return rt::UCase(a) == rt::UCase(b); }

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
      if (SameName(nameOf(items[i]), after)) return i + 1;
  return items.size();
}

std::string_view CopyType(const TopicColumn& c) { return c.copyType.empty() ? c.type : c.copyType; }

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
    std::erase_if(t.key, [&](std::string_view k) { return SameName(k, name); });
  };
  if (topic.sentKey == SentKey::WithoutCorrel) leaveOut(kCorrel);
  if (topic.sentKey == SentKey::CorrelForSemana) leaveOut("semana");
  return t;
}

}  // namespace

const std::vector<Topic>& FormTopics() {
  static const std::vector<Topic> topics = {
      {.name = "NODOMIC",
       .tables = "FH",
       .columns = {
        {"Semana", "Byte", 5}, {"tipo_doc", "Text(15)", 6}, {"nro_doc", "Text(15)", 7},
        {"Beneficiario", "Text(25)"}, {"cod_pais", "Text(5)"}, {"direccion", "Text(30)"},
        {"No_retencion", "Text(15)"}, {"retencion", "Text(15)"}, {"mto_retenido", "Text(15)"},
        {"cnumero", "Text(6)"}},
       .periodoCapital = true,
       .separate = true},
      {.name = "MOV_IME",
       .tables = "FH",
       .columns = {
        {"semana", "Byte", 5}, {"casilla", "Text(3)", 6}, {"claseact", "Text(2)", 7},
        {"saldoini", "Text(15)"}, {"AdiCompMej", "Text(15)"}, {"AdiAportes", "Text(15)"},
        {"AdiCosto", "Text(15)"}, {"AdiIncMayorVal", "Text(15)"}, {"AdiIncRevVol", "Text(15)"},
        {"AdiOtras", "Text(15)"}, {"RetVentas", "Text(15)"}, {"RetOtros", "Text(15)"},
        {"SaldoFin", "Text(15)"}, {"cnumero", "Text(6)"}},
       .separate = true},
      {.name = "MOVDA_IME",
       .tables = "FH",
       .columns = {
        {"semana", "Byte", 5}, {"casilla", "Text(3)", 6}, {"claseact", "Text(2)", 7},
        {"saldoini", "Text(15)"}, {"Deprec", "Text(15)"}, {"CarDPSaldoIni", "Text(15)"},
        {"CarDPCompMej", "Text(15)"}, {"CarDPCosto", "Text(15)"}, {"CarDPIncMayorVal", "Text(15)"},
        {"CarDPIncRevVol", "Text(15)"}, {"CarDPOtras", "Text(15)"}, {"CarDPTotCarPer", "Text(15)"},
        {"RetVentas", "Text(15)"}, {"SaldoFin", "Text(15)"}, {"cnumero", "Text(6)"}},
       .separate = true},
      {.name = "CASEF",
       .tables = "FTH",
       .columns = {
        {"semana", "Byte", 5}, {"Casilla", "Text(3)", 6}, {"tipo_doc", "Byte", 7},
        {"nro_doc", "Text(15)", 8}, {"tipo_des", "Text(1)"},
        WorkingOnly("des_nom_razon", "Text(60)"), {"des_apellido_p", "Text(20)"},
        {"des_apellido_m", "Text(20)"}, {"des_nombres", "Text(20)"}, {"des_razon", "Text(40)"},
        {"saldo", "Text(15)"}, {"cnumero", "Text(6)"}}},
      {.name = "ALQUILER",
       .tables = "FTH",
       .columns = {
        {"tipo_doc", "Byte", 5}, {"nro_doc", "Text(15)", 6}, {"des_nom_razon", "Text(40)"},
        {"mto_alquiler", "Text(15)"}, {"cnumero", "Text(6)"}}},
      {.name = "REDUIT",
       .tables = "FTH",
       .columns = {
        {"semana", "Byte", 5}, {"tipo_doc", "Byte", 6}, {"nro_doc", "Text(15)", 7},
        {"tipo_des", "Text(1)"}, WorkingOnly("des_nom_razon", "Text(60)"),
        {"des_apellido_p", "Text(20)"}, {"des_apellido_m", "Text(20)"}, {"des_nombres", "Text(20)"},
        {"des_razon", "Text(40)"}, {"fec_dist_div", "Date", 8}, {"mto_imp_base", "Text(15)"},
        {"mto_retenc", "Text(15)"}, {"fec_pago", "Date", 9}, {"cnumero", "Text(6)"}},
       .sentKey = SentKey::CorrelForSemana},
      {.name = "GNDOMRRTA",
       .tables = "FTH",
       .columns = {
        {"semana", "Byte", 5}, {"tipo_doc", "Text(15)", 6}, {"nro_doc", "Text(15)", 7},
        {"cod_denom", "Text(2)", 8}, {"mto_tasa", "Text(10)"}, {"mto_base", "Text(15)"},
        {"mto_gasto_costo", "Text(15)"}, {"mto_retenc", "Text(15)"}, {"cnumero", "Text(6)"}}},
      {.name = "BALANCE",
       .tables = "FHT",
       .columns = {
        {"codigo", "Text(4)", 5}, WorkingOnly("descrip", "Text(100)"),
        {"saldos_ini_d", "Text(20)"}, {"saldos_ini_h", "Text(20)"}, {"mov_ejerci_d", "Text(20)"},
        {"mov_ejerci_h", "Text(20)"}, {"suma_mayor_d", "Text(20)"}, {"suma_mayor_h", "Text(20)"},
        {"saldo_deudor", "Text(20)"}, {"saldo_acreed", "Text(20)"}, {"tran_cance_d", "Text(20)"},
        {"tran_cance_h", "Text(20)"}, {"cuenta_bal_a", "Text(20)"}, {"cuenta_bal_p", "Text(20)"},
        {"result_nat_p", "Text(20)"}, {"result_nat_g", "Text(20)"}, {"indica", "Text(1)"},
        {"cnumero", "Text(6)"}},
       .periodoCapital = true,
       .bareWorking = true},
      {.name = "BALCUEN",
       .tables = "F",
       .columns = {
        {"codigo", "Text(4)", 1}, {"descrip", "Text(100)"}, {"indica", "Text(1)"}},
       .declarationKey = false},
      {.name = "VEHIC",
       .tables = "FTH",
       .columns = {
        {"semana", "Byte", 5}, {"cod_categ", "Text(2)", 6}, {"des_placa", "Text(20)", 7},
        {"des_marca", "Text(40)"}, {"anho_adquisic", "Text(4)"}, {"por_deprec", "Text(6)"},
        {"cnumero", "Text(6)"}}},
      {.name = "DETVAR",
       .tables = "FTH",
       .columns = {
        {"Casilla", "Text(3)", 5}, {"nro_ruc", "Text(11)", 6}, {"des_razon", "Text(40)"},
        {"monto", "Text(15)"}, {"cnumero", "Text(6)"}}},
      {.name = "MINERIA",
       .tables = "FTH",
       .columns = {
        {"nro_anexo", "Byte", 5}, {"nro_concesion", "Text(15)", 6}, {"des_activ_rel", "Text(40)"},
        {"fec_firma_conv", "Date"}, {"fec_vigen_conv", "Date"}, {"num_plazo_dura", "Text(3)"},
        {"mto_tot_activo", "Text(15)"}, {"mto_tot_pasivo", "Text(15)"}, {"mto_tot_patrim", "Text(15)"},
        {"mto_vtas_netas", "Text(15)"}, {"mto_cost_vntas", "Text(15)"}, {"mto_otros_ingr", "Text(15)"},
        {"mto_rei_positi", "Text(15)"}, {"mto_rei_negati", "Text(15)"}, {"mto_otros_gast", "Text(15)"},
        {"mto_dis_le_rta", "Text(15)"}, {"mto_res_utilid", "Text(15)"}, {"mto_res_perdid", "Text(15)"},
        {"mto_adiciones", "Text(15)"}, {"mto_deduccione", "Text(15)"}, {"mto_tot_renta", "Text(15)"},
        {"mto_tot_perdida", "Text(15)"}, {"mto_per_ejer_a", "Text(15)"},
        {"mto_inv_amazon", "Text(15)"}, {"mto_rta_neta_im", "Text(15)"},
        {"tasa_imp_renta", "Text(15)"}, {"mto_imp_renta", "Text(15)"}, {"mto_crd_sd_dev", "Text(15)"},
        {"mto_sld_ej_ant", "Text(15)"}, {"mto_pag_cuenta", "Text(15)"}, {"mto_pagos_itan", "Text(15)"},
        {"mto_crd_cd_dev", "Text(15)"}, {"mto_sld_fa_fis", "Text(15)"}, {"mto_sld_fa_con", "Text(15)"},
        {"cnumero", "Text(6)"}}},
      {.name = "HIDROCAR",
       .tables = "FTH",
       .columns = {
        {"nro_anexo", "Byte", 5}, {"nro_lote", "Text(15)", 6}, {"des_activ_rel", "Text(40)"},
        {"fec_firma_conv", "Date"}, {"fec_vigen_conv", "Date"}, {"num_plazo_dura", "Text(3)"},
        {"mto_tot_activo", "Text(15)"}, {"mto_tot_pasivo", "Text(15)"}, {"mto_tot_patrim", "Text(15)"},
        {"mto_vtas_netas", "Text(15)"}, {"mto_cost_vntas", "Text(15)"}, {"mto_otros_ingr", "Text(15)"},
        {"mto_rei_positi", "Text(15)"}, {"mto_rei_negati", "Text(15)"}, {"mto_otros_gast", "Text(15)"},
        {"mto_dis_le_rta", "Text(15)"}, {"mto_res_utilid", "Text(15)"}, {"mto_res_perdid", "Text(15)"},
        {"mto_per_ot_cnt", "Text(15)"}, {"mto_adiciones", "Text(15)"}, {"mto_deduccione", "Text(15)"},
        {"mto_tot_renta", "Text(15)"}, {"mto_tot_perdida", "Text(15)"}, {"mto_per_ejer_a", "Text(15)"},
        {"mto_inv_amazon", "Text(15)"}, {"mto_rta_neta_im", "Text(15)"},
        {"tasa_imp_renta", "Text(15)"}, {"mto_imp_renta", "Text(15)"}, {"cnumero", "Text(6)"}}},
      {.name = "RTAFTEEXT",
       .tables = "FTH",
       .columns = {
        {"casilla", "Byte", 5, "Text(3)"}, {"cod_pais", "Text(4)", 6},
        {"mto_impuesto", "Text(15)"}, {"cnumero", "Text(6)"}}},
      {.name = "CREDITOS",
       .tables = "FTH",
       .columns = {
        {"casilla", "Text(3)", 5}, {"tip_norma", "Byte", 6}, {"num_norma", "Text(15)", 7},
        {"anho_norma", "Text(4)", 8}, {"art_norma", "Text(5)", 9}, {"mto_credito", "Text(15)"},
        {"cnumero", "Text(6)"}},
       .sentKey = SentKey::WithoutCorrel},
      {.name = "SOCIOS",
       .tables = "FTH",
       .columns = {
        {"tipo_socio", "Text(2)", 5}, {"tipo_doc_socio", "Byte", 6}, {"nro_doc_socio", "Text(15)", 7},
        {"des_nom_razon", "Text(40)"}, {"fec_nac_socio", "Date"}, {"cod_pais", "Text(4)"},
        {"porcentaje", "Text(6)"}, {"fec_cosnt_socio", "Date"}, {"cnumero", "Text(6)"}}},
      {.name = "MERMAS",
       .tables = "FTH",
       .columns = {
        {"ind_inf_tecnico", "Byte", 5}, {"num_inf_tecnico", "Text(15)", 6},
        {"fec_inf_tecnico", "Date"}, {"tip_documento", "Byte", 7}, {"num_documento", "Text(15)", 8},
        {"des_nom_razon", "Text(40)"}, {"num_colegiatura", "Text(15)"}, {"mto_merma", "Text(15)"},
        {"cnumero", "Text(6)"}}},
      {.name = "DESMEDROS",
       .tables = "FTH",
       .columns = {
        {"num_corr_desm", "Integer", 5}, {"ind_destruccion", "Byte", 6}, {"tip_documento", "Byte", 7},
        {"num_documento", "Text(15)", 8}, {"des_ape_nom", "Text(40)"}, {"id_juzg_paz", "Text(20)", 9},
        {"fec_com_kovar", "Date"}, {"fec_destruccion", "Date"}, {"mto_desmedro", "Text(15)"},
        {"cnumero", "Text(6)"}}},
      {.name = "REGALIAS",
       .tables = "FTH",
       .columns = {
        {"tip_documento", "Byte", 5}, {"num_documento", "Text(15)", 6}, {"des_ape_nom", "Text(40)"},
        {"fec_contrato", "Date", 7}, {"mto_regalia", "Text(15)"}, {"cnumero", "Text(6)"}}},
      {.name = "PEREXTRA",
       .tables = "FTH",
       .columns = {
        {"num_corr_perd", "Integer", 5}, {"fec_perd_extra", "Date"}, {"ind_perd_cub", "Text(1)"},
        {"ind_hech_delic", "Text(1)"}, {"fec_res_judic", "Date"}, {"ind_ident_juz", "Text(1)"},
        {"ind_hech_inut", "Text(1)"}, {"mto_caso_fort", "Text(15)"}, {"mto_del_comet", "Text(15)"},
        {"cnumero", "Text(6)"}}},
      {.name = "OPERFIN",
       .tables = "FTH",
       .columns = {
        {"ind_tipo_oper", "Byte", 5}, {"correl_cont", "Integer", 6}, {"tip_documento", "Byte"},
        {"num_documento", "Text(15)"}, {"des_nom_razon", "Text(40)"}, {"fec_contrato", "Date"},
        {"plazo_durac", "Integer"}, {"cnumero", "Text(6)"}}}
  };
  return topics;
}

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

const std::vector<ScheduleKey>& ScheduleKeys() {
  static const std::vector<ScheduleKey> keys{
      {"ACTA", {"tip_doc_d", "doc_id_d", "periodo", "formulario", "per_pag", "tipo_asist"}},
      {"HACTA", {"tip_doc_d", "doc_id_d", "periodo", "formulario", "correl", "per_pag", "tipo_asist"}}};
  return keys;
}

std::string CreateStatement(const TableDef& table) {
  std::string list;
  for (const auto& [name, type] : table.columns)
    list += (list.empty() ? "" : ", ") + std::string(name) + " " + std::string(type);
  return "CREATE TABLE " + table.name + " (" + list + ")";
}

std::string KeyStatement(std::string_view table, std::span<const std::string_view> columns) {
  std::string list;
  for (const auto& c : columns) list += (list.empty() ? "[" : ",[") + std::string(c) + "]";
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
       {"ind_ident_juz", "ind_hech_inut", "mto_caso_fort", "mto_del_comet", "ind_hech_delic"}}
  };
  return rules;
}

std::span<const std::string_view> EmptyTextPass() { return kEmptyTextPass; }

}  // namespace zev::installer
