// The installer's word on the family's tables: which are made one by one, the schedule keys it
// replaces, the statements that make a table and its key, and the empty-text rules.
#include "installer/FormSchema.h"

#include <algorithm>
#include <array>

#include "platform/database/SqlList.h"
#include "runtime/Text.h"

namespace zev::installer {
namespace {

// The six tables the installer makes one by one; none of them is named in any empty-text rule.
constexpr std::array<std::string_view, 6> kSeparateTables = {
    "F917NODOMIC", "HF917NODOMIC", "F917MOV_IME", "F917MOVDA_IME", "HF917MOV_IME", "HF917MOVDA_IME"};

// The same 35 tables that EmptyTextRules names, given as one flat list.
constexpr std::array<std::string_view, 35> kEmptyTextPass = {
    "F917CASEF", "TMPF917CASEF", "HF917CASEF", "F917REDUIT", "TMPF917REDUIT", "HF917REDUIT", "F917VEHIC",
    "TMPF917VEHIC", "HF917VEHIC", "F917BALANCE", "HF917BALANCE", "TMPF917BALANCE", "F917DETVAR",
    "TMPF917DETVAR", "HF917DETVAR", "F917SOCIOS", "TMPF917SOCIOS", "HF917SOCIOS", "F917MINERIA",
    "TMPF917MINERIA", "HF917MINERIA", "F917HIDROCAR", "TMPF917HIDROCAR", "HF917HIDROCAR", "F917MERMAS",
    "TMPF917MERMAS", "HF917MERMAS", "F917DESMEDROS", "TMPF917DESMEDROS", "HF917DESMEDROS", "F917PEREXTRA",
    "TMPF917PEREXTRA", "HF917PEREXTRA", "TMPF917FIDEICO", "TMPACTA"};

}  // namespace

// Returns a view over the fixed array, without a copy.
std::span<const std::string_view> SeparateTables() { return kSeparateTables; }

// Built once on the first call and returned by reference. HACTA's key is ACTA's key with correl
// added after formulario.
const std::vector<ScheduleKey>& ScheduleKeys() {
  static const std::vector<ScheduleKey> keys{
      {"ACTA", {"tip_doc_d", "doc_id_d", "periodo", "formulario", "per_pag", "tipo_asist"}},
      {"HACTA", {"tip_doc_d", "doc_id_d", "periodo", "formulario", "correl", "per_pag", "tipo_asist"}}};
  return keys;
}

// Each column becomes its name followed by db::TypeName of that column, joined by db::List inside
// "CREATE TABLE <table> (…)".
std::string CreateStatement(const db::DeclaredTable& table) {
  const std::string list =
      db::List(table.columns, [](const db::ColumnDef& column) { return column.name + " " + db::TypeName(column); });
  return "CREATE TABLE " + table.table + " (" + list + ")";
}

std::string KeyStatement(std::string_view table, std::span<const std::string> columns) {
  // Each name is bracketed and the names are joined with ","; table ACTA over periodo and correl
  // gives "ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY ([periodo],[correl])".
  const std::string list = db::List(columns, [](std::string_view c) { return "[" + std::string(c) + "]"; }, ",");
  return "ALTER TABLE " + std::string(table) + " ADD CONSTRAINT PK_" + std::string(table) + " PRIMARY KEY (" +
         list + ")";
}

const std::vector<EmptyTextRule>& EmptyTextRules() {
  // Each rule pairs a group of tables with their columns that take empty text. All of a table's
  // columns must sit in one rule, because TakesEmptyText reads only the first rule that names the
  // table. The partner tables list cod_pais, which the partner import writes empty for classes 01,
  // 02 and 05.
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
  // names compares a name with every entry of a list through db::SameName.
  const auto names = [](const auto& list, std::string_view name) {
    return std::ranges::any_of(list, [&](std::string_view n) { return db::SameName(n, name); });
  };
  const auto& rules = EmptyTextRules();
  // A table that no rule names, such as F917NODOMIC, takes no empty text in any column. Otherwise
  // the column must be in its rule's list: TMPF917SOCIOS with cod_pais gives true, and F917BALANCE
  // with descrip gives false.
  const auto rule = std::ranges::find_if(rules, [&](const EmptyTextRule& r) { return names(r.tables, table); });
  return rule != rules.end() && names(rule->columns, column);
}

}  // namespace zev::installer
