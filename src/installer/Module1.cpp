#include "installer/Module1.h"

#include <algorithm>

#include "installer/ReferenceData.h"
#include "installer/SendingTable.h"
#include "platform/profile/Profile.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"

namespace zev::installer {
namespace {

constexpr std::string_view kIni = "ZEVBASE.INI";
constexpr std::string_view kSection = "Options";
constexpr std::string_view kFormulario = "0917";
constexpr int kEnded = 1;

std::string Text(std::string_view s) { return std::string(s); }

}  // namespace

std::string FamilyFolder(std::string_view storedSysPath) {
  std::string folder = rt::LTrim(storedSysPath);
  if (folder.ends_with("\\\\")) folder.pop_back();
  return folder;
}

Module1::Module1(forms::Desktop& desktop, std::chrono::milliseconds busyTimeout)
    : desktop_(desktop), busyTimeout_(busyTimeout) {}

int Module1::Main() {
  sysPath_ = FamilyFolder(profile::ProfileFile(kIni).Read(kSection, "SysPath"));
  if (rt::Trim(sysPath_).empty()) {
    desktop_.MsgBox("Debe instalar primero el ZEV ", forms::mb::OKOnly | forms::mb::Information, "Mensaje");
    return kEnded;
  }
  if (!AbreBaseDatos(sysPath_)) return kEnded;
  try {
    Instala();
  } catch (const rt::RuntimeError& e) {
    // A failure outside the statements that may fail ends the run; what was done stays.
    desktop_.MsgBox("Error " + std::to_string(e.Number()) + ": " + e.Description(), forms::mb::Critical, "zevinst");
    db_.Close();
    return kEnded;
  }
  return 0;
}

bool Module1::AbreBaseDatos(std::string_view folder) {
  try {
    const std::string dbName = profile::ProfileFile(kIni).Read(kSection, "DBName");
    db::OpenOptions options;
    // The separator is always added: a folder ending in one gives two, which the file system takes.
    options.workgroupFile = Text(folder) + "\\ZEVBASE.MDW";
    options.busyTimeout = busyTimeout_;
    db_ = db::Database::Open(Text(folder) + dbName, options);
    return true;
  } catch (const rt::RuntimeError& e) {
    const std::string number = std::to_string(e.Number());
    desktop_.MsgBox(e.Number() == db::jet::Locked ? number + "- Base de datos esta bloqueda"
                                                  : e.Description() + "\n" + number,
                    forms::mb::OKOnly, "Error de Conección");
    return false;
  }
}

void Module1::Instala() {
  CreaTablas();
  for (std::string_view table : EmptyTextPass()) PermiteVacios(table);
  CargaDatos();
}

bool Module1::Ejecuta(std::string_view sql, const db::Params& params) {
  try {
    db_.Execute(sql, params);
    return true;
  } catch (const rt::RuntimeError&) {
    return false;
  }
}

bool Module1::ExisteTabla(std::string_view upperName) {
  return std::ranges::any_of(db_.Tables(), [&](const std::string& name) { return rt::UCase(name) == upperName; });
}

bool Module1::ExisteParam(std::string_view numero, std::string_view argumento) {
  return !db_.Query("Select * from Param Where Numero=? AND Argumento=?", {numero, argumento}).Empty();
}

bool Module1::GrabaParam(std::string_view numero, std::string_view argumento, std::string_view funcion,
                         std::string_view correlParam) {
  if (ExisteParam(numero, argumento))
    return Ejecuta("Update Param Set Funcion=?, Correl_param=? Where Numero=? AND Argumento=?",
                   {funcion, correlParam, numero, argumento});
  return Ejecuta("insert into Param values (?,?,?,?)", {numero, argumento, funcion, correlParam});
}

bool Module1::ExisteCuenta(std::string_view codigo) {
  return !db_.Query("Select * from F917BALCUEN Where Codigo=?", {codigo}).Empty();
}

bool Module1::GrabaCuenta(std::string_view codigo, std::string_view descrip, std::string_view indica) {
  if (ExisteCuenta(codigo))
    return Ejecuta("Update F917BALCUEN Set descrip=?, Indica=? Where codigo=?", {descrip, indica, codigo});
  return Ejecuta("insert into F917BALCUEN values (?,?,?)", {codigo, descrip, indica});
}

bool Module1::ExisteReporte(std::string_view codRep) {
  return !db_.Query("Select * from Reportes Where CodRep=?", {codRep}).Empty();
}

bool Module1::GrabaReporte(std::string_view codRep, std::string_view descRep) {
  if (ExisteReporte(codRep)) return Ejecuta("Update Reportes Set DescRep=? Where CodRep=?", {descRep, codRep});
  return Ejecuta("insert into reportes values (?,?,1)", {codRep, descRep});
}

bool Module1::ExisteEnvio(std::string_view tablaO) {
  return !db_.Query("Select * from envio_t Where formulario=? AND tabla_o=?", {kFormulario, tablaO}).Empty();
}

void Module1::CreaTabla(const TableDef& table) {
  Ejecuta(CreateStatement(table));
  if (!table.key.empty()) Ejecuta(KeyStatement(table.name, table.key));
}

void Module1::CreaTablas() {
  std::vector<TableDef> separate;
  for (const auto& topic : FormTopics())
    if (topic.separate) std::ranges::move(TablesOf(topic), std::back_inserter(separate));
  for (std::string_view name : SeparateTables()) {
    const auto table = std::ranges::find(separate, name, &TableDef::name);
    if (table != separate.end() && !ExisteTabla(name)) CreaTabla(*table);
  }
  // A topic is created whole when its stored table is missing; its other tables are not
  // looked at, so a working or sent table that exists keeps its rows.
  for (const auto& topic : FormTopics()) {
    if (topic.separate || ExisteTabla("F917" + Text(topic.name))) continue;
    for (const auto& table : TablesOf(topic)) CreaTabla(table);
  }
  RecreaTablaDeTrabajo();
  CambiaClaves();
}

void Module1::RecreaTablaDeTrabajo() {
  const TableDef& table = WorkingScheduleTable();
  Ejecuta("DROP TABLE " + table.name);
  CreaTabla(table);
}

void Module1::CambiaClaves() {
  for (const auto& [table, columns] : ScheduleKeys()) {
    // Dropped and added as one unit: when the rows do not fit the new key, the old one stays.
    db::Transaction unit(db_);
    Ejecuta("ALTER TABLE " + Text(table) + " DROP Constraint PK_" + Text(table) + " ");
    Ejecuta("ALTER TABLE " + Text(table) + " DROP Constraint PrimaryKey ");
    if (Ejecuta(KeyStatement(table, columns))) unit.Commit();
  }
}

void Module1::PermiteVacios(std::string_view table) {
  const std::string upper = rt::UCase(table);
  const auto names = [&](const EmptyTextRule& rule) {
    return std::ranges::any_of(rule.tables, [&](std::string_view t) { return rt::UCase(t) == upper; });
  };
  const auto& rules = EmptyTextRules();
  const auto rule = std::ranges::find_if(rules, names);
  if (rule == rules.end()) return;
  for (std::string_view column : rule->columns) {
    try {
      db_.SetAllowZeroLength(table, column, true);
    } catch (const rt::RuntimeError&) {
      // A missing table or column, or a column that is not text, keeps what it has.
    }
  }
}

void Module1::CargaDatos() {
  const auto rows = ParamRows();
  const auto afterTitles = std::ranges::find(rows, kFirstGroupAfterTitles, &family::ParamRow::numero);
  const auto writeParams = [&](auto from, auto to) {
    for (; from != to; ++from) GrabaParam(from->numero, from->argumento, from->funcion, from->correl);
  };
  writeParams(rows.begin(), afterTitles);
  for (const auto& report : Reports()) GrabaReporte(report.code, report.title);
  writeParams(afterTitles, rows.end());
  CargaCuentas();
  CargaEnvios();
  db_.Close();
}

void Module1::CargaCuentas() {
  // Emptied and written as one unit: a failure part-way leaves the previous chart whole.
  db::Transaction unit(db_);
  Ejecuta("Delete from F917BALCUEN");
  for (const auto& account : ChartOfAccounts())
    if (!GrabaCuenta(account.codigo, account.descrip, IndicaOf(account.codigo))) return;
  unit.Commit();
}

void Module1::CargaEnvios() {
  // Every line is checked before the first row is written.
  for (const auto& row : ReadEnvioFile(sysPath_ + "tmp\\" + "env917.txt")) {
    const db::Params values{row.tablaD,  row.tablaExt,    row.indice,   row.obliga,  row.cTipDocD, row.cDocIdD,
                            row.cFormulario, row.cPeriodo, row.cEstado, row.cEnvio, row.cSemana};
    if (ExisteEnvio(row.tablaO)) {
      db::Params update = values;
      update.insert(update.end(), {kFormulario, row.tablaO});
      Ejecuta("Update envio_t set tabla_d = ?, tabla_ext = ?, indice=?, obliga=?, c_tip_doc_d=?, c_doc_id_d =?, "
              "c_Formulario=?, c_periodo=?, c_estado=?, c_envio=?, c_semana=? Where formulario=? AND tabla_o=?",
              update);
    } else {
      db::Params insert{kFormulario, row.tablaO};
      insert.insert(insert.end(), values.begin(), values.end());
      Ejecuta("insert into envio_t values (?,?,?,?,?,?,?,?,?,?,?,?,?)", insert);
    }
  }
}

}  // namespace zev::installer
