#include "installer/Module1.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
#include <thread>
#include <unordered_map>

#include "installer/ReferenceData.h"
#include "installer/SendingTable.h"
#include "platform/database/SqlList.h"
#include "platform/database/TablesMadeAgain.h"
#include "platform/family/FamilyDatabase.h"
#include "platform/forms/Screenful.h"
#include "platform/host/RuntimeFolder.h"
#include "platform/host/WorkLock.h"
#include "platform/profile/Profile.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

namespace zev::installer {
namespace {

constexpr std::string_view kIni = "ZEVBASE.INI";
constexpr std::string_view kSection = "Options";
constexpr std::string_view kFormulario = "0917";
constexpr int kEnded = 1;
// The whole list, in the family's TMP folder, when the box holds only part of it.
constexpr std::string_view kLista = "zevinst.txt";
// How long a holder of the family's lock may take to write its name in it.
constexpr std::chrono::milliseconds kNombrarse{1000};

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
  // The messages' windows go in the session's registry as the other programs' do.
  if (!host::RuntimeFolderReady(desktop_, "zevinst")) return kEnded;
  sysPath_ = FamilyFolder(profile::ProfileFile(kIni).Read(kSection, "SysPath"));
  if (rt::Trim(sysPath_).empty()) {
    desktop_.MsgBox("Debe instalar primero el ZEV ", forms::mb::OKOnly | forms::mb::Information, "Mensaje");
    return kEnded;
  }
  if (!AbreBaseDatos(sysPath_)) return kEnded;
  const auto report = [&](const InstallFailure& f) {
    db_.Close();
    desktop_.MsgBox((f.step.empty() ? "" : f.step + "\n") + "Error " + std::to_string(f.error.Number()) + ": " +
                        f.error.Description() + (f.note.empty() ? "" : "\n" + f.note),
                    forms::mb::Critical, "zevinst");
    return kEnded;
  };
  try {
    Instala();
  } catch (const FamiliaOcupada& ocupada) {
    db_.Close();
    desktop_.MsgBox(ocupada.mensaje, forms::mb::Exclamation | forms::mb::OKOnly, "zevinst");
    return kEnded;
  } catch (const InstallFailure& f) {
    return report(f);
  } catch (const rt::RuntimeError& e) {
    return report(InstallFailure{"", e});
  }
  // Rows an earlier rule let in: the run is complete, but a person has something to mend.
  if (!rechazadas_.Vacia()) DiceRechazadas();
  db_.Close();
  return rechazadas_.Pendientes() ? kEnded : 0;
}

void Module1::DiceRechazadas() {
  const std::string todo = rechazadas_.Mensaje();
  std::string caja = todo;
  if (lista_) {
    // A box taller than the screen hides its button: it lists a screenful, a long value cut to a
    // line, and says where the whole list is kept.
    *lista_ << "zevinst: " << todo << "\n" << std::flush;
    if (rechazadas_.Mensaje(forms::kScreenLines, {}) != todo)
      caja = rechazadas_.Mensaje(forms::kScreenLines, GuardaLista(todo));
  }
  desktop_.MsgBox(caja, rechazadas_.Pendientes() ? forms::mb::Exclamation : forms::mb::Information, "zevinst");
  if (rechazadas_.escritas.empty()) return;
  try {
    db::Told(db_, rechazadas_.escritas.back().id);
  } catch (const rt::RuntimeError&) {
    // Not marked: the next run says them again, which loses nothing.
  }
}

std::string Module1::GuardaLista(const std::string& lista) {
  const std::string archivo = sysPath_ + "TMP\\" + std::string(kLista);
  const std::string donde = rt::FullPath(archivo);
  try {
    std::vector<std::string> lineas;
    for (const auto linea : rt::Split(lista, '\n')) lineas.emplace_back(linea);
    // For a person to read here, as standard error shows the same lines.
    rt::WriteLines(archivo, lineas, rt::Encoding::Utf8);
    return "La lista completa está en " + donde + ".";
  } catch (const rt::RuntimeError& e) {
    return "No se pudo escribir la lista completa en " + donde + ": " + e.Description();
  }
}

bool Module1::AbreBaseDatos(std::string_view folder) {
  try {
    const std::string dbName = profile::ProfileFile(kIni).Read(kSection, "DBName");
    db::OpenOptions options;
    // The separator is always added: a folder ending in one gives two, which the file system takes.
    options.workgroupFile = Text(folder) + "\\ZEVBASE.MDW";
    options.busyTimeout = busyTimeout_;
    // Another program's database must not receive the form's schema, nor be changed by the look.
    db_ = family::OpenFamilyDatabase(Text(folder) + dbName, options);
    return true;
  } catch (const rt::RuntimeError& e) {
    db_.Close();
    const std::string number = std::to_string(e.Number());
    desktop_.MsgBox(e.Number() == db::jet::Locked ? number + "- Base de datos esta bloqueda"
                                                  : e.Description() + "\n" + number,
                    forms::mb::OKOnly, "Error de Conección");
    return false;
  }
}

template <typename Work>
auto Module1::Mira(const std::string& failure, Work&& work) {
  try {
    return work();
  } catch (const rt::RuntimeError& e) {
    throw InstallFailure{failure, e};
  }
}

template <typename Work>
void Module1::Paso(const std::string& failure, Work&& work) {
  db::Transaction unit(db_);
  try {
    work();
  } catch (const rt::RuntimeError& e) {
    throw InstallFailure{failure, e};
  }
  unit.Commit();
}

void Module1::Instala() {
  // Both held from the first step to the last: a second run waits here for this one.
  const auto familia = TomaFamilia();
  db::Transaction run(db_, db::Transaction::Kind::Immediate);
  // Read before any rule is rewritten: a family whose rules were made strict before it kept a
  // list of tables to look at is looked at whole, once.
  const auto nuncaMiradas = NuncaMiradas(db_);
  // Before the rules are built over them; a failure here ends the run before it has done anything.
  std::vector<std::string> sinColumnas;
  try {
    Paso("No se pudieron crear de nuevo las tablas que otro programa hizo con otros tipos de datos.",
         [&] { sinColumnas = RehaceTablas(); });
  } catch (InstallFailure& f) {
    f.note = "No se guardó nada de esta instalación.";
    throw;
  }
  std::optional<InstallFailure> failed;
  const auto intenta = [&failed](auto&& work) {
    try {
      work();
    } catch (const InstallFailure& f) {
      failed = f;  // the failed step is rolled back already; the steps before it are saved below
    } catch (const rt::RuntimeError& e) {
      failed = InstallFailure{"", e};
    }
  };
  {
    // Each table's rule triggers are built once, when its columns, key and empty-text rules
    // are all in place, and before any reference row is written.
    db::RuleBatch reglas(db_);
    intenta([&] {
      CreaTablas();
      for (std::string_view table : EmptyTextPass()) PermiteVacios(table);
    });
    try {
      reglas.Build();
    } catch (const rt::RuntimeError& e) {
      // Tables without their rules are not to be kept: the run is undone whole.
      if (!failed) failed = InstallFailure{"", e};
      failed->note = "No se guardó nada de esta instalación.";
      throw *failed;
    }
  }
  rechazadas_ = {};
  // Before any row is written: the reference rows, and values written again, meet the keys.
  if (!failed)
    intenta([&] {
      Paso("No se pudieron crear de nuevo los índices de las claves principales.",
           [&] { rechazadas_ = RehaceClaves(db_); });
    });
  rechazadas_.sinColumnas = std::move(sinColumnas);
  if (!failed) intenta([&] { CargaDatos(); });
  if (!failed)
    intenta([&] {
      Paso("No se pudieron revisar las filas guardadas.", [&] { RevisaFilas(db_, rechazadas_, nuncaMiradas); });
    });
  try {
    run.Commit();
  } catch (const rt::RuntimeError& e) {
    if (!failed) throw InstallFailure{"No se pudo guardar lo hecho por la instalación.", e};
    failed->note = "No se guardó nada de esta instalación.";
  }
  if (failed) throw *failed;
}

host::WorkLock Module1::TomaFamilia() {
  // The working tables are rebuilt here: no declaration form of the family may have them open,
  // and none opens before the run ends.
  const auto lugar = host::WorkLock::Of(db_.Path());
  const std::string usuario = profile::ProfileFile(kIni).Read(kSection, "SysUser");
  const auto desde = std::chrono::steady_clock::now();
  const auto hasta = desde + busyTimeout_;
  for (;;) {
    std::optional<host::WorkLock> familia;
    try {
      familia = host::WorkLock::Acquire(lugar, host::Occupant{usuario, "", true}.Text());
    } catch (const rt::RuntimeError& e) {
      throw InstallFailure{"", e};
    }
    if (familia) return std::move(*familia);
    const auto ocupante = host::Occupant::Of(lugar.file);
    // A run that has just committed lets go of the family a moment later: the next run waits
    // for it as it waits for the database. A holder names itself a moment after it takes the
    // lock; one that has not by then may never, and what it does is not known: no wait for it.
    const auto espera = ocupante.installing ? hasta
                        : ocupante.known    ? desde
                                            : std::min(hasta, desde + kNombrarse);
    if (std::chrono::steady_clock::now() >= espera) throw FamiliaOcupada{ocupante.Message()};
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void Module1::Ejecuta(std::string_view sql, const db::Params& params) { db_.Execute(sql, params); }

void Module1::Actualiza(std::string_view table, std::initializer_list<std::string_view> columns,
                        const db::Params& values, std::string_view where, const db::Params& keys) {
  // Only a row that differs is written, letter case included: a run over a family that holds
  // these rows already leaves its file as it is.
  const std::string set = db::List(columns, [](std::string_view c) { return std::string(c) + "=?"; }, ", ");
  const std::string differs =
      db::List(columns, [](std::string_view c) { return std::string(c) + " IS NOT ? COLLATE BINARY"; }, " OR ");
  db::Params params = values;
  params.insert(params.end(), keys.begin(), keys.end());
  params.insert(params.end(), values.begin(), values.end());
  Ejecuta("Update " + Text(table) + " Set " + set + " Where " + Text(where) + " AND (" + differs + ")", params);
}

// The layer's look-up, which matches names as SQLite does (ASCII letters in either case) and
// remembers its answers while the schema stands: the form's tables are asked after one by one.
bool Module1::ExisteTabla(std::string_view table) { return db_.TableExists(table); }

// The rows a reference table holds, read once by their key: a row stored as it would be
// written then costs no statement, and a missing one no look-up of its own. Keys compare as
// the key columns do (without regard to the case of ASCII letters); a stored row counts as
// the same only when each value is the same, kind and all, and SQL judges any other.
class FilasGuardadas {
 public:
  // `select` reads the key columns first, then the written ones.
  FilasGuardadas(db::Database& db, const std::string& select, const db::Params& params, std::size_t keys) {
    for (const auto& row : db.Query(select, params)) {
      db::Params key, values;
      for (std::size_t i = 0; i < row.size(); ++i) (i < keys ? key : values).push_back(row[i]);
      filas_.insert_or_assign(Clave(key), std::move(values));
    }
  }
  const db::Params* Busca(const db::Params& key) const {
    const auto found = filas_.find(Clave(key));
    return found == filas_.end() ? nullptr : &found->second;
  }
  void Anota(const db::Params& key, const db::Params& values) { filas_.insert_or_assign(Clave(key), values); }

 private:
  static std::string Clave(const db::Params& key) {
    std::string out;
    for (const auto& part : key) (out += db::NocaseForm(part.Text())) += '\x1f';
    return out;
  }
  std::unordered_map<std::string, db::Params> filas_;
};

void Module1::Graba(FilasGuardadas& guardadas, std::string_view insert, std::string_view table,
                    std::initializer_list<std::string_view> columns, const db::Params& values, std::string_view where,
                    const db::Params& keys) {
  if (const db::Params* stored = guardadas.Busca(keys)) {
    if (*stored != values) Actualiza(table, columns, values, where, keys);
  } else {
    db::Params row = keys;
    row.insert(row.end(), values.begin(), values.end());
    Ejecuta(insert, row);
  }
  guardadas.Anota(keys, values);
}

void Module1::GrabaParam(FilasGuardadas& guardadas, std::string_view numero, std::string_view argumento,
                         std::string_view funcion, std::string_view correlParam) {
  Graba(guardadas, "insert into Param (Numero, Argumento, Funcion, Correl_param) values (?,?,?,?)", "Param",
        {"Funcion", "Correl_param"}, {funcion, correlParam}, "Numero=? AND Argumento=?", {numero, argumento});
}

bool Module1::ExisteCuenta(std::string_view codigo) {
  return !db_.Query("Select * from F917BALCUEN Where Codigo=?", {codigo}).Empty();
}

void Module1::GrabaCuenta(std::string_view codigo, std::string_view descrip, std::string_view indica) {
  if (ExisteCuenta(codigo))
    return Actualiza("F917BALCUEN", {"descrip", "Indica"}, {descrip, indica}, "codigo=?", {codigo});
  Ejecuta("insert into F917BALCUEN (codigo, descrip, Indica) values (?,?,?)", {codigo, descrip, indica});
}

std::vector<std::string> Module1::RehaceTablas() {
  const auto halladas = db::FamilyTablesMadeAgain(db_);
  for (const auto& tabla : halladas.remake) db_.Retype(tabla.table, tabla.columns);
  return TablasSinColumnas(halladas.lacking);
}

void Module1::CompletaTabla(const db::DeclaredTable& table) {
  const std::string failure = "No se pudo crear la tabla " + table.table + " con su clave principal.";
  // Looked at outside a unit of its own: a family that has the table and its key writes nothing.
  if (Mira(failure, [&] { return ExisteTabla(table.table) && (table.key.empty() || db_.Key(table.table)); }))
    return;
  Paso(failure, [&] {
    if (!ExisteTabla(table.table)) Ejecuta(CreateStatement(table));
    if (!table.key.empty() && !db_.Key(table.table)) Ejecuta(KeyStatement(table.table, table.key));
  });
}

void Module1::CreaTablas() {
  std::vector<db::DeclaredTable> separate;
  for (const auto& topic : FormTopics())
    if (topic.separate) std::ranges::move(TablesOf(topic), std::back_inserter(separate));
  for (std::string_view name : SeparateTables()) {
    const auto table = std::ranges::find(separate, name, &db::DeclaredTable::table);
    if (table != separate.end()) CompletaTabla(*table);
  }
  // Every table of a topic is looked at, so a run cut short is completed; a table that
  // exists keeps its columns and rows. A topic's tables are one unit.
  for (const auto& topic : FormTopics()) {
    if (topic.separate) continue;
    db::Transaction unit(db_);
    for (const auto& table : TablesOf(topic)) CompletaTabla(table);
    unit.Commit();
  }
  CompletaTabla(WorkingInvestmentTable());
  CompletaTabla(WorkingTrustTable());
  RecreaTablaDeTrabajo();
  for (const auto& [table, columns] : ScheduleKeys()) CambiaClave(table, columns);
}

void Module1::RecreaTablaDeTrabajo() {
  const db::DeclaredTable& table = WorkingScheduleTable();
  Paso("No se pudo crear de nuevo la tabla " + table.table + ".", [&] {
    if (ComoSeCrea(table)) {
      // Emptied as a new one would be, without changing the schema every program reads.
      if (!db_.Query("SELECT 1 FROM " + db::Quote(table.table) + " LIMIT 1").Empty())
        Ejecuta("DELETE FROM " + db::Quote(table.table));
      return;
    }
    if (ExisteTabla(table.table)) Ejecuta("DROP TABLE " + table.table);
    Ejecuta(CreateStatement(table));
    Ejecuta(KeyStatement(table.table, table.key));
  });
}

bool Module1::EsLaClave(const db::PrimaryKey& key, std::string_view table, std::span<const std::string> columns) {
  return db::SameName(key.name, "PK_" + Text(table)) &&
         std::ranges::equal(key.columns, columns, [](const std::string& a, const std::string& b) {
           return db::SameName(a, b);
         });
}

bool Module1::ComoSeCrea(const db::DeclaredTable& table) {
  if (!ExisteTabla(table.table)) return false;
  const auto stored = db_.Columns(table.table);
  // Each of the family's columns found by its name, wherever it stands: a client's own columns
  // are its to keep. The empty-text pass, which follows, relaxes the columns its rules name.
  const auto asMade = [&](const db::ColumnDef& wanted) {
    const auto c =
        std::ranges::find_if(stored, [&](const db::ColumnDef& s) { return db::SameName(s.name, wanted.name); });
    return c != stored.end() && !c->asWritten && c->type == wanted.type && c->size == wanted.size &&
           c->allowZeroLength == (wanted.allowZeroLength || TakesEmptyText(table.table, wanted.name));
  };
  const auto key = db_.Key(table.table);
  return std::ranges::all_of(table.columns, asMade) && key && EsLaClave(*key, table.table, table.key);
}

void Module1::CambiaClave(std::string_view table, std::span<const std::string> columns) {
  // Dropped and added as one unit: when the rows do not fit the new key, the old one stays.
  Paso("No se pudo cambiar la clave principal de la tabla " + Text(table) + ".", [&] {
    if (!ExisteTabla(table)) throw db::JetError(db::jet::TableNotFound, table);
    const auto key = db_.Key(table);
    if (key && EsLaClave(*key, table, columns)) return;
    for (const std::string& name : {"PK_" + Text(table), std::string("PrimaryKey")})
      if (key && db::SameName(key->name, name))
        Ejecuta("ALTER TABLE " + Text(table) + " DROP Constraint " + name + " ");
    Ejecuta(KeyStatement(table, columns));
  });
}

void Module1::PermiteVacios(std::string_view table) {
  const auto names = [&](const EmptyTextRule& rule) {
    return std::ranges::any_of(rule.tables, [&](std::string_view t) { return db::SameName(t, table); });
  };
  const auto& rules = EmptyTextRules();
  const auto rule = std::ranges::find_if(rules, names);
  if (rule == rules.end()) return;
  const std::string failure = "No se pudo permitir texto vacío en la tabla " + Text(table) + ".";
  // A column that already accepts empty text is left alone: when every one does, as on a
  // family installed before, the table's columns are not read at all, nor a unit opened; a
  // wide table is read once, not once for each of its columns.
  if (Mira(failure, [&] {
        if (!db_.TableExists(table)) return true;
        const auto already = db_.ColumnsAllowingEmptyText(table);
        return std::ranges::all_of(rule->columns,
                                   [&](std::string_view c) { return already.contains(db::NocaseForm(c)); });
      }))
    return;
  Paso(failure, [&] {
    const auto columns = db_.Columns(table);
    // What SetAllowZeroLength would refuse is known from the columns already read: a column
    // the table lacks or that is not text keeps what it has, without reading them again.
    const auto toRelax = [&](std::string_view column) {
      const auto c =
          std::ranges::find_if(columns, [&](const db::ColumnDef& d) { return db::SameName(d.name, column); });
      const bool text = c != columns.end() && (c->type == db::ColumnType::Text || c->type == db::ColumnType::Memo);
      return text && !c->allowZeroLength;
    };
    std::vector<std::string_view> relax;
    std::ranges::copy_if(rule->columns, std::back_inserter(relax), toRelax);
    db_.SetAllowZeroLength(table, relax, true);
  });
}

void Module1::CargaDatos() {
  const auto rows = ParamRows();
  const auto afterTitles = std::ranges::find(rows, kFirstGroupAfterTitles, &family::ParamRow::numero);
  // Each table is read inside the step that writes it: a failure there is that step's.
  std::optional<FilasGuardadas> params;
  const auto writeParams = [&](auto from, auto to) {
    Paso("No se pudieron grabar las filas de la tabla PARAM.", [&] {
      if (!params) params.emplace(db_, "Select Numero, Argumento, Funcion, Correl_param from Param", db::Params{}, 2);
      for (; from != to; ++from) GrabaParam(*params, from->numero, from->argumento, from->funcion, from->correl);
    });
  };
  writeParams(rows.begin(), afterTitles);
  Paso("No se pudieron grabar los títulos de la tabla Reportes.", [&] {
    FilasGuardadas reportes(db_, "Select CodRep, DescRep from Reportes", {}, 1);
    for (const auto& report : Reports())
      Graba(reportes, "insert into reportes (CodRep, DescRep, Activo) values (?,?,1)", "Reportes", {"DescRep"},
            {report.title}, "CodRep=?", {report.code});
  });
  writeParams(afterTitles, rows.end());
  CargaCuentas();
  CargaEnvios();
}

void Module1::CargaCuentas() {
  // Emptied and written as one unit: a failure part-way leaves the previous chart whole.
  Paso("No se pudo grabar el plan de cuentas (tabla F917BALCUEN).", [&] {
    if (PlanVigente()) return;
    Ejecuta("Delete from F917BALCUEN");
    for (const auto& account : ChartOfAccounts())
      GrabaCuenta(account.codigo, account.descrip, IndicaOf(account.codigo));
  });
}

bool Module1::PlanVigente() {
  // The very rows the chart writes, in its order: writing them again would change nothing.
  const auto cuentas = ChartOfAccounts();
  const auto rows = db_.Query("Select codigo, descrip, Indica from F917BALCUEN Order By rowid");
  const auto texto = [](const db::Value& v, std::string_view t) { return v.AsText() && *v.AsText() == t; };
  if (rows.size() != cuentas.size()) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& c = cuentas[i];
    if (!texto(rows[i][0], c.codigo) || !texto(rows[i][1], c.descrip) || !texto(rows[i][2], IndicaOf(c.codigo)))
      return false;
  }
  return true;
}

void Module1::CargaEnvios() {
  // Every line is checked before the first row is written.
  const std::string file = sysPath_ + "tmp\\" + "env917.txt";
  const auto rows = ReadEnvioFile(file);
  db::Transaction unit(db_);
  std::optional<FilasGuardadas> envios;
  for (std::size_t line = 1; line <= rows.size(); ++line) {
    const EnvioRow& row = rows[line - 1];
    Paso("No se pudo grabar en la tabla envio_t la línea " + std::to_string(line) + " de " + file + ".", [&] {
      if (!envios)
        envios.emplace(db_,
                       "Select formulario, tabla_o, tabla_d, tabla_ext, indice, obliga, c_tip_doc_d, c_doc_id_d, "
                       "c_Formulario, c_periodo, c_estado, c_envio, c_semana from envio_t where formulario=?",
                       db::Params{kFormulario}, 2);
      Graba(*envios,
            "insert into envio_t (formulario, tabla_o, tabla_d, tabla_ext, indice, obliga, c_tip_doc_d, c_doc_id_d, "
            "c_Formulario, c_periodo, c_estado, c_envio, c_semana) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
            "envio_t",
            {"tabla_d", "tabla_ext", "indice", "obliga", "c_tip_doc_d", "c_doc_id_d", "c_Formulario", "c_periodo",
             "c_estado", "c_envio", "c_semana"},
            {row.tablaD, row.tablaExt, row.indice, row.obliga, row.cTipDocD, row.cDocIdD, row.cFormulario, row.cPeriodo,
             row.cEstado, row.cEnvio, row.cSemana},
            "formulario=? AND tabla_o=?", {kFormulario, row.tablaO});
    });
  }
  unit.Commit();
}

}  // namespace zev::installer
