#include "platform/family/FamilyDatabase.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/family/CheckCode.h"
#include "platform/family/FamilyTables.h"

namespace zev::family {
namespace {

using db::ColumnDef;
using db::ColumnType;

ColumnDef Text(std::string name, int size) { return {std::move(name), ColumnType::Text, size, true}; }
ColumnDef Number(std::string name, ColumnType type) { return {std::move(name), type, 0, false}; }

// The declaration key that every declaration table begins with.
std::vector<ColumnDef> DeclarationKey() {
  return {Number("tip_doc_d", ColumnType::Byte), Text("doc_id_d", 15), Text("periodo", 6),
          Text("formulario", 4)};
}

std::vector<ColumnDef> Join(std::initializer_list<std::vector<ColumnDef>> parts) {
  std::vector<ColumnDef> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Key columns never take an empty text; every other text column does, because the
// programs store "" and " " in them (a header paid in cash has Efectivo " ", cheque " ").
BaseTable Table(std::string_view name, std::vector<ColumnDef> columns, std::string keyName,
                std::vector<std::string> keyColumns) {
  for (auto& c : columns) {
    if (c.type != ColumnType::Text) continue;
    const bool inKey = std::ranges::find(keyColumns, c.name) != keyColumns.end();
    c.allowZeroLength = !inKey;
  }
  return {name, std::move(columns), db::PrimaryKey{std::move(keyName), std::move(keyColumns)}};
}

std::vector<std::string> KeyNames(std::initializer_list<std::string> extra) {
  std::vector<std::string> key{"tip_doc_d", "doc_id_d", "periodo", "formulario"};
  key.insert(key.end(), extra);
  return key;
}

// Column order, fixed here for every program that writes or checks the rows. The row
// check code sums the first n columns of this order as numbers, each found in the row by its
// name, so n covers exactly:
//   CAB   tip_doc_d doc_id_d periodo formulario fec_pro | Efectivo cheque bcolibrad
//         nrocheque estado rectifica | cNumero                                    (n = 5)
//   DET   tip_doc_d doc_id_d periodo formulario casilla i_valor | idcasilla | cNumero (n = 6)
//   HDET  tip_doc_d doc_id_d periodo formulario correl casilla i_valor | idcasilla
//         estado | cNumero                                                       (n = 7)
//   ACTA  tip_doc_d doc_id_d periodo formulario per_pag | tipo_asist saluti compen
//         otrcre pago_r factor | cNumero                                         (n = 5)
//   HCAB  the key, correl, CAB's other columns, norden fec_env CONTROL, cNumero
//   HACTA ACTA's columns with correl after formulario
std::vector<BaseTable> MakeBaseTables() {
  const auto headerData = std::vector<ColumnDef>{
      Text("fec_pro", 10), Text("Efectivo", 15), Text("cheque", 15),
      Text("bcolibrad", 2), Text("nrocheque", 20), Number("estado", ColumnType::Byte),
      Text("rectifica", 1)};
  const auto schedule = std::vector<ColumnDef>{
      Text("per_pag", 6),  Text("tipo_asist", 1), Text("saluti", 15),
      Text("compen", 15),  Text("otrcre", 15),    Text("pago_r", 15),
      Number("factor", ColumnType::Double)};
  const auto checkCode = std::vector<ColumnDef>{Text(std::string(kColumnaCodigo), 6)};
  const auto correl = std::vector<ColumnDef>{Text("correl", 3)};
  const auto user = [] { return Text("Usuario", 50); };

  std::vector<BaseTable> tables;
  tables.push_back(Table("CAB", Join({DeclarationKey(), headerData, checkCode}), "PK_CAB", KeyNames({})));
  tables.push_back(Table("HCAB",
                         Join({DeclarationKey(), correl, headerData,
                               {Number("norden", ColumnType::Double), Number("fec_env", ColumnType::Date),
                                Text("CONTROL", 20)},
                               checkCode}),
                         "PK_HCAB", KeyNames({"correl"})));
  tables.push_back(Table("DET",
                         Join({DeclarationKey(),
                               {Text("casilla", 3), Text("i_valor", 255), Text("idcasilla", 2)},
                               checkCode}),
                         "PK_DET", KeyNames({"casilla"})));
  tables.push_back(Table("HDET",
                         Join({DeclarationKey(), correl,
                               {Text("casilla", 3), Text("i_valor", 255), Text("idcasilla", 2),
                                Number("estado", ColumnType::Byte)},
                               checkCode}),
                         "PK_HDET", KeyNames({"correl", "casilla"})));
  // The family keys the schedules under the engine's default name; the installer replaces it.
  tables.push_back(Table("ACTA", Join({DeclarationKey(), schedule, checkCode}), "PrimaryKey",
                         KeyNames({"per_pag", "tipo_asist"})));
  tables.push_back(Table("HACTA", Join({DeclarationKey(), correl, schedule, checkCode}), "PrimaryKey",
                         KeyNames({"correl", "per_pag", "tipo_asist"})));
  tables.push_back(Table("CONT",
                         {Number("Tip_doc_d", ColumnType::Byte), Text("Doc_id_d", 15),
                          Number("Tipo_Ingreso", ColumnType::Byte), Text("Nombre", 100), user()},
                         "PK_CONT", {"Tip_doc_d", "Doc_id_d"}));
  tables.push_back(Table("CLAVES", {user(), Text("Tipo", 1)}, "PK_CLAVES", {"Usuario"}));
  tables.push_back(Table("ERROR", {Text("CodError", 4), Text("DescError", 255)}, "PK_ERROR", {"CodError"}));
  tables.push_back(Table("SPOOL",
                         {Text("CodRep", 6), Text("Secuencia", 6), Text("Archivo", 12),
                          Number("Fecha", ColumnType::Date), user(), Number("TIP_DOC_D", ColumnType::Byte),
                          Text("Doc_id_d", 15)},
                         "PK_SPOOL", {"CodRep", "Secuencia"}));
  tables.push_back(Table("PARAM",
                         {Text("Numero", 3), Text("Argumento", 10), Text("Funcion", 255),
                          Text("Correl_param", 3)},
                         "PK_PARAM", {"Numero", "Argumento"}));
  tables.push_back(Table("Reportes",
                         {Text("CodRep", 6), Text("DescRep", 100), Number("Activo", ColumnType::Byte)},
                         "PK_Reportes", {"CodRep"}));
  tables.push_back(Table("envio_t",
                         {Text("formulario", 4), Text("tabla_o", 30), Text("tabla_d", 30),
                          Text("tabla_ext", 30), Number("indice", ColumnType::Byte),
                          Number("obliga", ColumnType::Byte), Number("c_tip_doc_d", ColumnType::Byte),
                          Number("c_doc_id_d", ColumnType::Double), Number("c_Formulario", ColumnType::Double),
                          Number("c_periodo", ColumnType::Double), Number("c_estado", ColumnType::Double),
                          Number("c_envio", ColumnType::Double), Number("c_semana", ColumnType::Double)},
                         "PK_envio_t", {"formulario", "tabla_o"}));
  return tables;
}

}  // namespace

const std::vector<BaseTable>& BaseTables() {
  static const std::vector<BaseTable> tables = MakeBaseTables();
  return tables;
}

void CreateBaseTables(db::Database& db) {
  db::Transaction tx(db);
  for (const auto& table : BaseTables()) {
    db.CreateTable(table.name, table.columns);
    if (table.key) db.AddPrimaryKey(table.name, *table.key);
  }
  tx.Commit();
}

bool HasBaseTables(db::Database& db) {
  return std::ranges::all_of(BaseTables(), [&db](const BaseTable& table) { return db.TableExists(table.name); });
}

db::Database OpenFamilyDatabase(std::string_view path, db::OpenOptions options) {
  options.inspect = true;
  auto db = db::Database::Open(path, options);
  if (std::ranges::none_of(BaseTables(), [&db](const BaseTable& t) { return db.TableExists(t.name); }))
    throw db::JetError(db::jet::UnrecognizedFormat, path);
  db.Declare(FamilyTables());
  db.StartWriting();
  return db;
}

void InsertFamilyRows(db::Database& db, std::string_view user) {
  db::Transaction tx(db);
  db.Execute("INSERT INTO CLAVES VALUES (?, ?)", {user, "0"});
  for (const auto& m : FamilyMessages()) db.Execute("INSERT INTO ERROR VALUES (?, ?)", {m.code, m.text});
  for (const auto& p : FamilyParamRows()) {
    db.Execute("INSERT INTO PARAM VALUES (?, ?, ?, ?)", {p.numero, p.argumento, p.funcion, p.correl});
  }
  tx.Commit();
}

}  // namespace zev::family
