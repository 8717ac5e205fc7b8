// The topics' columns as one table. Keys, working-only columns and the types the working
// and sent tables give a column are written here; the tables' statements follow from them.
#include "platform/family/FormTopics.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zev::family {
namespace {

// A column for the working table only. Stored and Sent skip workingOnly columns, and its key
// number 0 keeps it out of every key. CASEF and REDUIT use it for des_nom_razon Text(60), which
// their stored and sent tables lack.
constexpr TopicColumn WorkingOnly(std::string_view name, std::string_view type) {
  // Positional fields: name, type, key number 0, no copyType, workingOnly set.
  return TopicColumn{name, type, 0, {}, true};
}

}  // namespace

// The type a column takes in its working and sent tables: copyType when one is given, otherwise
// its own type. Only RTAFTEEXT's casilla gives one, so it is Byte when stored but Text(3) when
// copied.
std::string_view CopyType(const TopicColumn& column) {
  // An empty copyType means none was given, so a column can never be copied with an empty type.
  return column.copyType.empty() ? column.type : column.copyType;
}

// Built once, on first call, and never changed afterwards. TablesOf, FamilyTables and
// WorkingTables all derive their form tables from this list, so editing a column here changes the
// stored, working and sent tables together.
const std::vector<Topic>& FormTopics() {
  // Each topic names its tables by letter (F stored, T working, H sent) and lists its columns in
  // stored order as a name, a type text that Declared must parse, and an optional key number. A
  // nonzero number puts the column in the key, sorted by that number after the four declaration
  // columns, which is why these numbers start at 5; BALCUEN, with no declaration columns, starts
  // at 1. periodoCapital spells the third column Periodo, bareWorking strips the working table to
  // the topic's columns, and sentKey decides how correl enters the sent key.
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
  // For example, MOV_IME with FH gives F917MOV_IME keyed by tip_doc_d, doc_id_d, periodo,
  // formulario, semana, casilla and claseact. It also gives HF917MOV_IME with correl right after
  // semana in both its columns and its key. Lacking T, it has no working table.
  return topics;
}

// Finds a topic by its exact name through the projection on Topic::name. This is a plain
// string_view comparison, not the db::SameName matching the tables code uses for table and column
// names.
const Topic& TopicNamed(std::string_view name) {
  const auto& topics = FormTopics();
  // A linear scan in list order; if two topics shared a name, the first would be returned.
  const auto topic = std::ranges::find(topics, name, &Topic::name);
  // No fallback topic exists: a name missing from the list ends the call with std::logic_error
  // carrying that name.
  if (topic == topics.end()) throw std::logic_error("no topic " + std::string(name));
  // The reference points into the function-local static vector, so it stays valid after the call
  // and for the rest of the run.
  return *topic;
}

}  // namespace zev::family
