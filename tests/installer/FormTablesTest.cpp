// The form's tables after a run on a fresh family: names, columns with their declared types,
// primary keys, and the empty-text rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/InstallerTesting.h"
#include "support/StoredRules.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"
#include "support/TempFolder.h"

namespace zev::installer {
namespace {

using testing::InstalledFamily;

// "name Type, ..." as the catalogue keeps them (the statements' Integer is the engine's Long).
std::string Describe(db::Database& db, std::string_view table) {
  std::string out;
  // Joins each column as its name followed by db::TypeName of it, comma-separated in catalogue
  // order. For F917BALCUEN this gives "codigo Text(4), descrip Text(100), indica Text(1)".
  for (const auto& c : db.Columns(table)) out += (out.empty() ? "" : ", ") + c.name + " " + db::TypeName(c);
  return out;
}

// Gives "none" for a table without a primary key. Otherwise it gives the key's name with its
// columns in key order, comma-separated without blanks, e.g. "PK_F917BALCUEN(codigo)".
std::string KeyOf(db::Database& db, std::string_view table) {
  const auto key = db.Key(table);
  if (!key) return "none";
  std::string columns;
  for (const auto& c : key->columns) columns += (columns.empty() ? "" : ",") + c;
  return key->name + "(" + columns + ")";
}

// Matches after upper-casing, so the case of the name does not matter. ACTA and HACTA fall outside
// these prefixes and are checked on their own.
bool IsFormTable(const std::string& name) {
  const std::string upper = rt::UCase(name);
  return upper.starts_with("F917") || upper.starts_with("TMPF917") || upper.starts_with("HF917") ||
         upper == "TMPACTA";
}

// The two declaration prefixes differ only in "Periodo" being capitalised; the second is needed
// because Describe compares names exactly.
constexpr const char* kDeclaration = "tip_doc_d Byte, doc_id_d Text(15), periodo Text(6), formulario Text(4)";
constexpr const char* kDeclarationP = "tip_doc_d Byte, doc_id_d Text(15), Periodo Text(6), formulario Text(4)";
// The fourteen Text(20) amount columns shared by HF917BALANCE and TMPF917BALANCE.
constexpr const char* kAmounts =
    "saldos_ini_d Text(20), saldos_ini_h Text(20), mov_ejerci_d Text(20), mov_ejerci_h Text(20), "
    "suma_mayor_d Text(20), suma_mayor_h Text(20), saldo_deudor Text(20), saldo_acreed Text(20), "
    "tran_cance_d Text(20), tran_cance_h Text(20), cuenta_bal_a Text(20), cuenta_bal_p Text(20), "
    "result_nat_p Text(20), result_nat_g Text(20)";
// The four name columns shared by the CASEF and REDUIT tables.
constexpr const char* kBeneficiary =
    "des_apellido_p Text(20), des_apellido_m Text(20), des_nombres Text(20), des_razon Text(40)";

// Joins fragments with ", " so the pieces read the same as Describe's output.
std::string Join(std::initializer_list<std::string> parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

class FormTablesTest : public ::testing::Test {
 protected:
  // Every test reads the one shared installed family. A non-empty failure message from the install
  // stops each test before it reads any table.
  void SetUp() override { ASSERT_EQ(InstalledFamily::Get().Failure(), ""); }
  db::Database& Db() { return InstalledFamily::Get().Db(); }
};

// Sixty-one form tables, every one but TMPF917BALANCE with a primary key named "PK_" plus the
// table's name, and 955 columns in all.
TEST_F(FormTablesTest, SixtyOneTablesWithSixtyKeysNamedAfterThem) {
  const std::set<std::string> expected = {
      "F917NODOMIC",     "HF917NODOMIC",     "F917MOV_IME",      "HF917MOV_IME",    "F917MOVDA_IME",
      "HF917MOVDA_IME",  "F917CASEF",        "TMPF917CASEF",     "HF917CASEF",      "F917ALQUILER",
      "TMPF917ALQUILER", "HF917ALQUILER",    "F917REDUIT",       "TMPF917REDUIT",   "HF917REDUIT",
      "F917GNDOMRRTA",   "TMPF917GNDOMRRTA", "HF917GNDOMRRTA",   "F917BALANCE",     "HF917BALANCE",
      "TMPF917BALANCE",  "F917BALCUEN",      "F917VEHIC",        "TMPF917VEHIC",    "HF917VEHIC",
      "F917DETVAR",      "TMPF917DETVAR",    "HF917DETVAR",      "F917MINERIA",     "TMPF917MINERIA",
      "HF917MINERIA",    "F917HIDROCAR",     "TMPF917HIDROCAR",  "HF917HIDROCAR",   "F917RTAFTEEXT",
      "TMPF917RTAFTEEXT", "HF917RTAFTEEXT",  "F917CREDITOS",     "TMPF917CREDITOS", "HF917CREDITOS",
      "F917SOCIOS",      "TMPF917SOCIOS",    "HF917SOCIOS",      "F917MERMAS",      "TMPF917MERMAS",
      "HF917MERMAS",     "F917DESMEDROS",    "TMPF917DESMEDROS", "HF917DESMEDROS",  "F917REGALIAS",
      "TMPF917REGALIAS", "HF917REGALIAS",    "F917PEREXTRA",     "TMPF917PEREXTRA", "HF917PEREXTRA",
      "F917OPERFIN",     "TMPF917OPERFIN",   "HF917OPERFIN",     "TMPACTA",          "TMPF917INVEXT",
      "TMPF917FIDEICO"};
  // A duplicated name in the literal list would shrink the set and fail here.
  ASSERT_EQ(expected.size(), 61u);
  std::set<std::string> found;
  int keys = 0;
  std::size_t columns = 0;
  for (const auto& name : Db().Tables()) {
    // Tables() also lists tables outside the form, such as ACTA and HACTA; they are skipped and
    // not counted.
    if (!IsFormTable(name)) continue;
    found.insert(name);
    columns += Db().Columns(name).size();
    const auto key = Db().Key(name);
    if (!key) continue;
    ++keys;
    EXPECT_EQ(key->name, "PK_" + name);
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(keys, 60);
  EXPECT_FALSE(Db().Key("TMPF917BALANCE"));
  // The columns of all the tables as the definitions list them, counted once by hand.
  EXPECT_EQ(columns, 955u);
}

// Tables whose columns or keys differ from the common pattern, compared in full: column order,
// names with their exact case, declared types, and key column order.
TEST_F(FormTablesTest, ColumnsTypesAndKeysOfTheTablesThatDepartFromTheRules) {
  struct Case {
    const char* table;
    std::string columns;
    std::string key;
  };
  // Key shared by F917CASEF and TMPF917CASEF; HF917CASEF inserts correl after semana.
  const std::string casefKey = "tip_doc_d,doc_id_d,periodo,formulario,semana,Casilla,tipo_doc,nro_doc";
  // Points to note in the cases: casilla is a Byte in F917RTAFTEEXT but Text(3) in its TMP and H
  // tables. HF917REDUIT keeps a semana column that its key leaves out, while F917REDUIT's key
  // includes it. TMPF917CASEF adds des_nom_razon before the names. TMPF917INVEXT and
  // TMPF917FIDEICO spell names such as TIP_DOC_D, Doc_id_d and cNumero in mixed case.
  const Case cases[] = {
      {"F917CASEF",
       Join({kDeclaration, "semana Byte, Casilla Text(3), tipo_doc Byte, nro_doc Text(15), tipo_des Text(1)",
             kBeneficiary, "saldo Text(15), cnumero Text(6)"}),
       "PK_F917CASEF(" + casefKey + ")"},
      {"TMPF917CASEF",
       Join({kDeclaration, "semana Byte, Casilla Text(3), tipo_doc Byte, nro_doc Text(15), tipo_des Text(1)",
             "des_nom_razon Text(60)", kBeneficiary, "saldo Text(15), cnumero Text(6)"}),
       "PK_TMPF917CASEF(" + casefKey + ")"},
      {"HF917CASEF",
       Join({kDeclaration, "semana Byte, correl Text(3), Casilla Text(3), tipo_doc Byte, nro_doc Text(15)",
             "tipo_des Text(1)", kBeneficiary, "saldo Text(15), cnumero Text(6)"}),
       "PK_HF917CASEF(tip_doc_d,doc_id_d,periodo,formulario,semana,correl,Casilla,tipo_doc,nro_doc)"},
      {"HF917NODOMIC",
       Join({kDeclarationP, "Semana Byte, correl Text(3), tipo_doc Text(15), nro_doc Text(15)",
             "Beneficiario Text(25), cod_pais Text(5), direccion Text(30), No_retencion Text(15)",
             "retencion Text(15), mto_retenido Text(15), cnumero Text(6)"}),
       "PK_HF917NODOMIC(tip_doc_d,doc_id_d,Periodo,formulario,Semana,correl,tipo_doc,nro_doc)"},
      {"HF917REDUIT",
       Join({kDeclaration, "semana Byte, correl Text(3), tipo_doc Byte, nro_doc Text(15), tipo_des Text(1)",
             kBeneficiary, "fec_dist_div Date, mto_imp_base Text(15), mto_retenc Text(15), fec_pago Date",
             "cnumero Text(6)"}),
       "PK_HF917REDUIT(tip_doc_d,doc_id_d,periodo,formulario,correl,tipo_doc,nro_doc,fec_dist_div,fec_pago)"},
      {"F917REDUIT",
       Join({kDeclaration, "semana Byte, tipo_doc Byte, nro_doc Text(15), tipo_des Text(1)", kBeneficiary,
             "fec_dist_div Date, mto_imp_base Text(15), mto_retenc Text(15), fec_pago Date, cnumero Text(6)"}),
       "PK_F917REDUIT(tip_doc_d,doc_id_d,periodo,formulario,semana,tipo_doc,nro_doc,fec_dist_div,fec_pago)"},
      {"HF917CREDITOS",
       Join({kDeclaration, "correl Text(3), casilla Text(3), tip_norma Byte, num_norma Text(15)",
             "anho_norma Text(4), art_norma Text(5), mto_credito Text(15), cnumero Text(6)"}),
       "PK_HF917CREDITOS(tip_doc_d,doc_id_d,periodo,formulario,casilla,tip_norma,num_norma,anho_norma,art_norma)"},
      {"HF917BALANCE",
       Join({kDeclarationP, "correl Text(3), codigo Text(4)", kAmounts, "indica Text(1), cnumero Text(6)"}),
       "PK_HF917BALANCE(tip_doc_d,doc_id_d,Periodo,formulario,correl,codigo)"},
      {"TMPF917BALANCE", Join({"codigo Text(4), descrip Text(100)", kAmounts, "indica Text(1), cnumero Text(6)"}),
       "none"},
      {"F917BALCUEN", "codigo Text(4), descrip Text(100), indica Text(1)", "PK_F917BALCUEN(codigo)"},
      {"F917RTAFTEEXT", Join({kDeclaration, "casilla Byte, cod_pais Text(4), mto_impuesto Text(15), cnumero Text(6)"}),
       "PK_F917RTAFTEEXT(tip_doc_d,doc_id_d,periodo,formulario,casilla,cod_pais)"},
      {"TMPF917RTAFTEEXT",
       Join({kDeclaration, "casilla Text(3), cod_pais Text(4), mto_impuesto Text(15), cnumero Text(6)"}),
       "PK_TMPF917RTAFTEEXT(tip_doc_d,doc_id_d,periodo,formulario,casilla,cod_pais)"},
      {"HF917RTAFTEEXT",
       Join({kDeclaration, "correl Text(3), casilla Text(3), cod_pais Text(4), mto_impuesto Text(15)",
             "cnumero Text(6)"}),
       "PK_HF917RTAFTEEXT(tip_doc_d,doc_id_d,periodo,formulario,correl,casilla,cod_pais)"},
      {"F917DESMEDROS",
       Join({kDeclaration, "num_corr_desm Long, ind_destruccion Byte, tip_documento Byte, num_documento Text(15)",
             "des_ape_nom Text(40), id_juzg_paz Text(20), fec_com_kovar Date, fec_destruccion Date",
             "mto_desmedro Text(15), cnumero Text(6)"}),
       "PK_F917DESMEDROS(tip_doc_d,doc_id_d,periodo,formulario,num_corr_desm,ind_destruccion,tip_documento,"
       "num_documento,id_juzg_paz)"},
      {"TMPF917OPERFIN",
       Join({kDeclaration, "ind_tipo_oper Byte, correl_cont Long, tip_documento Byte, num_documento Text(15)",
             "des_nom_razon Text(40), fec_contrato Date, plazo_durac Long, cnumero Text(6)"}),
       "PK_TMPF917OPERFIN(tip_doc_d,doc_id_d,periodo,formulario,ind_tipo_oper,correl_cont)"},
      {"HF917MERMAS",
       Join({kDeclaration, "correl Text(3), ind_inf_tecnico Byte, num_inf_tecnico Text(15), fec_inf_tecnico Date",
             "tip_documento Byte, num_documento Text(15), des_nom_razon Text(40), num_colegiatura Text(15)",
             "mto_merma Text(15), cnumero Text(6)"}),
       "PK_HF917MERMAS(tip_doc_d,doc_id_d,periodo,formulario,correl,ind_inf_tecnico,num_inf_tecnico,"
       "tip_documento,num_documento)"},
      {"TMPACTA",
       "per_pag Text(6), saluti Text(15), compen Text(15), otrcre Text(15), pago_r Text(15), tipo_asist Text(1), "
       "factor Double",
       "PK_TMPACTA(per_pag,tipo_asist)"},
      {"TMPF917INVEXT",
       "TIP_DOC_D Byte, Doc_id_d Text(15), periodo Text(6), Formulario Text(4), Semana Byte, des_emp_ext Text(40), "
       "cod_pais Text(4), cod_vinc Text(2), tipo_oper Text(2), mto_porc Text(6), mto_saldo Text(15), "
       "cNumero Text(6)",
       "PK_TMPF917INVEXT(TIP_DOC_D,Doc_id_d,periodo,Formulario,des_emp_ext,cod_pais,cod_vinc,tipo_oper)"},
      {"TMPF917FIDEICO",
       "TIP_DOC_D Byte, Doc_id_d Text(15), periodo Text(6), Formulario Text(4), Semana Byte, tipo_doc_fide Byte, "
       "nro_doc_fide Text(15), tip_emp_fidu Text(2), des_razon_fidu Text(40), tipo_doc_ben Byte, "
       "nro_doc_ben Text(15), cod_pat_fide Text(2), tipo_des_fide Long, des_nom_razon_fide Text(60), "
       "des_razon_fide Text(40), des_apellido_p_fide Text(20), des_apellido_m_fide Text(20), "
       "des_nombres_fide Text(20), tipo_des_ben Long, des_nom_razon_ben Text(60), des_razon_ben Text(40), "
       "des_apellido_p_ben Text(20), des_apellido_m_ben Text(20), des_nombres_ben Text(20), mto_saldo Text(15), "
       "cNumero Text(6)",
       "PK_TMPF917FIDEICO(TIP_DOC_D,Doc_id_d,periodo,Formulario,tipo_doc_fide,nro_doc_fide,tip_emp_fidu,"
       "des_razon_fidu,tipo_doc_ben,nro_doc_ben,cod_pat_fide)"},
  };
  // The table name is streamed on failure so each mismatch says which case it came from.
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(Db(), c.table), c.columns) << c.table;
    EXPECT_EQ(KeyOf(Db(), c.table), c.key) << c.table;
  }
}

TEST_F(FormTablesTest, ScheduleTablesRekeyedUnderTheirOwnNames) {
  // The family keyed them under "PrimaryKey".
  EXPECT_EQ(KeyOf(Db(), "ACTA"), "PK_ACTA(tip_doc_d,doc_id_d,periodo,formulario,per_pag,tipo_asist)");
  // HACTA's key carries correl between formulario and per_pag; ACTA's key does not.
  EXPECT_EQ(KeyOf(Db(), "HACTA"), "PK_HACTA(tip_doc_d,doc_id_d,periodo,formulario,correl,per_pag,tipo_asist)");
  // The install leaves TMPACTA without rows.
  EXPECT_EQ(Db().Query("SELECT count(*) FROM TMPACTA").First()[0].Integer(), 0);
}

// Text columns that accept empty text, over all the form's tables.
int RelaxedColumns(db::Database& db) {
  // Counts the allowZeroLength columns over the form tables only; IsFormTable keeps out ACTA and
  // HACTA.
  int relaxed = 0;
  for (const auto& name : db.Tables())
    if (IsFormTable(name))
      for (const auto& c : db.Columns(name)) relaxed += c.allowZeroLength ? 1 : 0;
  return relaxed;
}

// Samples both sides of the rules. The same column can accept empty text in one table and refuse
// it in another: id_juzg_paz does so in TMPF917DESMEDROS but not in F917DESMEDROS. Likewise,
// TMPF917FIDEICO relaxes des_razon_fide but not des_razon_fidu. The total of 231 covers every form
// table.
TEST_F(FormTablesTest, EmptyTextOnlyWhereARuleAllowsIt) {
  struct Case {
    const char* table;
    const char* column;
    bool accepts;
  };
  const Case cases[] = {
      {"F917CASEF", "des_razon", true},          {"F917CASEF", "saldo", false},
      {"HF917REDUIT", "des_nombres", true},      {"TMPF917CASEF", "des_nom_razon", true},
      {"TMPF917DESMEDROS", "id_juzg_paz", true}, {"F917DESMEDROS", "id_juzg_paz", false},
      {"HF917DESMEDROS", "des_ape_nom", true},   {"TMPF917BALANCE", "descrip", true},
      {"TMPF917BALANCE", "saldos_ini_d", false}, {"F917BALANCE", "indica", true},
      {"F917BALANCE", "codigo", false},          {"F917MINERIA", "mto_tot_activo", true},
      {"F917MINERIA", "mto_pagos_itan", false},  {"HF917HIDROCAR", "mto_per_ot_cnt", true},
      {"F917HIDROCAR", "des_activ_rel", false},  {"F917SOCIOS", "nro_doc_socio", true},
      {"F917PEREXTRA", "ind_hech_delic", true},  {"F917PEREXTRA", "cnumero", false},
      {"F917NODOMIC", "Beneficiario", false},    {"F917GNDOMRRTA", "mto_tasa", false},
      {"F917BALCUEN", "descrip", false},         {"TMPACTA", "saluti", true},
      {"HF917VEHIC", "correl", false},           {"TMPF917VEHIC", "por_deprec", true},
      {"TMPF917FIDEICO", "des_nombres_ben", true}, {"TMPF917FIDEICO", "des_razon_fide", true},
      {"TMPF917FIDEICO", "des_razon_fidu", false}, {"TMPF917FIDEICO", "mto_saldo", false},
      {"TMPACTA", "pago_r", true},               {"TMPACTA", "per_pag", false},
  };
  for (const auto& c : cases) {
    const auto columns = Db().Columns(c.table);
    const auto column = std::ranges::find_if(columns, [&](const db::ColumnDef& d) { return d.name == c.column; });
    // ASSERT so that a missing column stops the test before the iterator is dereferenced.
    ASSERT_NE(column, columns.end()) << c.table << "." << c.column;
    EXPECT_EQ(column->allowZeroLength, c.accepts) << c.table << "." << c.column;
  }
  // Counted by hand from the rules: tables times columns, rule by rule.
  EXPECT_EQ(RelaxedColumns(Db()), 231);
}

TEST_F(FormTablesTest, EmptyTextStoredInARelaxedColumnAndRefusedInAnother) {
  db::Transaction unit(Db());  // left without commit: the shared family stays as installed
  // The two inserts differ in nro_doc, so the rows never meet on the table's primary key.
  // rt::ErrorNumber gives 0 when the statement succeeds and the engine's error number otherwise.
  const auto insert = [&](const char* nroDoc, const db::Value& razon, const db::Value& saldo) {
    return rt::ErrorNumber([&] {
      Db().Execute("INSERT INTO F917CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, Casilla, tipo_doc, "
                   "nro_doc, des_razon, saldo, cnumero) VALUES (6, '20100070970', '2005', '0917', 1, '101', 6, ?, ?, "
                   "?, '000000')",
                   {nroDoc, razon, saldo});
    });
  };
  // des_razon takes empty text, and saldo gets a non-empty amount.
  EXPECT_EQ(insert("1", "", "100"), 0);
  // With des_razon Null, the only empty text is saldo's, which that column refuses with the
  // zero-length error.
  EXPECT_EQ(insert("2", db::Null{}, ""), db::jet::ZeroLength);
}

// The rules an install leaves on each form table (built once a table, after its columns, key
// and empty-text pass) are the rules the same table gets when made one step at a time.
class InstalledRulesTest : public rt::TempFolderTest {};

// For each form table, builds the same table in a fresh pasos.db in steps. First come the columns
// with every empty-text flag cleared, then the key when there is one, then each relaxed column one
// call at a time. All 61 tables must be visited.
TEST_F(InstalledRulesTest, EachTableHasTheRulesItsStepsBuildOneByOne) {
  ASSERT_EQ(InstalledFamily::Get().Failure(), "");
  auto& installed = InstalledFamily::Get().Db();
  auto steps = db::Database::Create((root_ / "pasos.db").string());
  int tables = 0;
  for (const auto& table : installed.Tables()) {
    if (!IsFormTable(table)) continue;
    ++tables;
    const auto columns = installed.Columns(table);
    // A copy with the flags off, so the relaxations reach the step database only through
    // SetAllowZeroLength.
    auto plain = columns;
    for (auto& c : plain) c.allowZeroLength = false;
    steps.CreateTable(table, plain);
    // Tables without a key skip this step; TMPF917BALANCE is the one such table.
    if (const auto key = installed.Key(table)) steps.AddPrimaryKey(table, *key);
    for (const auto& c : columns)
      if (c.allowZeroLength) steps.SetAllowZeroLength(table, c.name, true);
    // A non-empty result shows the install stored rules for the table, so two empty strings cannot
    // pass as equal.
    EXPECT_NE(db::testing::StoredRules(installed, table), "") << table;
    EXPECT_EQ(db::testing::StoredRules(installed, table), db::testing::StoredRules(steps, table)) << table;
  }
  EXPECT_EQ(tables, 61);
}

}  // namespace
}  // namespace zev::installer
