#pragma once
// zevinst: prepares the family's shared database for form 0917 in one pass without a window.
// It reads SysPath and DBName from ZEVBASE.INI, opens the database, creates the form's tables
// and keys, lets chosen text columns accept empty text, and writes the reference rows (PARAM
// groups, report titles, chart of accounts, sending-table rows from tmp\env917.txt). A run
// may be repeated: it creates only what is missing and writes only rows that differ, and a
// run that was cut short is completed by the next one.
#include <chrono>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "installer/FormSchema.h"
#include "installer/RefusedRows.h"
#include "platform/database/Database.h"
#include "platform/forms/Desktop.h"
#include "platform/host/WorkLock.h"
#include "runtime/Errors.h"

namespace zev::installer {

class FilasGuardadas;

// The family folder as the installer takes it from the stored SysPath: leading blanks
// dropped, and one of two final backslashes.
std::string FamilyFolder(std::string_view storedSysPath);

class Module1 {
 public:
  // Messages go to `desktop`; `busyTimeout` is how long opening, and the start of the run,
  // wait for a database that another program holds (another run of the installer included).
  explicit Module1(forms::Desktop& desktop,
                   std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(30000));

  // Its messages are shown on a screen: a box holds a screenful of stored values, and the whole
  // list goes to `lista` (standard error) too, and into a file of the family's TMP folder.
  void EnPantalla(std::ostream& lista) { lista_ = &lista; }

  // The whole run; the program's exit status: 0 when it completed, 1 after the message that
  // ended it.
  int Main();
  // Opens SysPath + DBName; on failure shows the connection message and answers false. A
  // file that holds none of the family's base tables is refused like any unknown file (3343).
  bool AbreBaseDatos(std::string_view folder);
  // Tables, empty-text rules, reference rows, the stored values the rules refuse (kept for
  // Main's message, which closes the database once it is said). The run holds the database's write lock
  // from start to end, so two runs never interleave; each step is one
  // unit, and the first step that fails is rolled back and ends the run with its error (the
  // steps before it stay). It also holds the family's lock: while a declaration form of the
  // family is open nothing is done (FamiliaOcupada), and no form opens during the run.
  // Throws FamiliaOcupada, InstallFailure or rt::RuntimeError.
  void Instala();

  // Runs one statement; a failure raises its error.
  void Ejecuta(std::string_view sql, const db::Params& params = {});
  // Sets `columns` to `values` in the rows `where` picks (its marks take `keys`), in the rows
  // whose stored values differ only.
  void Actualiza(std::string_view table, std::initializer_list<std::string_view> columns, const db::Params& values,
                 std::string_view where, const db::Params& keys);
  bool ExisteTabla(std::string_view table);
  bool ExisteCuenta(std::string_view codigo);
  void GrabaCuenta(std::string_view codigo, std::string_view descrip, std::string_view indica);

  // Creates every table and key of the form that is missing, whatever else is there.
  void CreaTablas();
  void PermiteVacios(std::string_view table);
  void CargaDatos();

 private:
  // `work` run as one unit, rolled back when it fails; its error becomes the run's `failure`.
  template <typename Work>
  void Paso(const std::string& failure, Work&& work);
  // `work` that only looks, its error the run's `failure`; what it answers.
  template <typename Work>
  auto Mira(const std::string& failure, Work&& work);
  host::WorkLock TomaFamilia();
  // The stored values the rules refuse, and those written again: said, then marked as said.
  void DiceRechazadas();
  // The whole list written into the family's TMP folder; what the box says of where it is.
  std::string GuardaLista(const std::string& lista);
  // The family's tables that a client made again (other declared types or order, a column of its
  // own, no rules), made again as a new family has them, with their rows and the client's columns;
  // the lines that name those that lack a column of the family's, left as they are.
  std::vector<std::string> RehaceTablas();
  void CompletaTabla(const db::DeclaredTable& table);
  void RecreaTablaDeTrabajo();
  void CambiaClave(std::string_view table, std::span<const std::string> columns);
  // The key is the one the installer makes on `table`, by name and columns.
  static bool EsLaClave(const db::PrimaryKey& key, std::string_view table, std::span<const std::string> columns);
  // The table exists with the columns, each found by its name, and the key `table` makes.
  bool ComoSeCrea(const db::DeclaredTable& table);
  // A reference row written where it is missing, and where it differs from what is stored.
  void Graba(FilasGuardadas& guardadas, std::string_view insert, std::string_view table,
             std::initializer_list<std::string_view> columns, const db::Params& values, std::string_view where,
             const db::Params& keys);
  void GrabaParam(FilasGuardadas& guardadas, std::string_view numero, std::string_view argumento,
                  std::string_view funcion, std::string_view correlParam);
  void CargaCuentas();
  // The stored chart of accounts is the installer's, row for row and in its order.
  bool PlanVigente();
  void CargaEnvios();

  forms::Desktop& desktop_;
  std::chrono::milliseconds busyTimeout_;
  std::string sysPath_;
  db::Database db_;
  FilasRechazadas rechazadas_;
  std::ostream* lista_ = nullptr;
};

// A declaration form of the family is open (or another installer holds the family): the run
// changed nothing. `mensaje` names the user and the RUC, or only says that another user works
// in the family when the lock's text is not its holder's.
struct FamiliaOcupada {
  std::string mensaje;
};

// A step of the run that failed: what it was doing, the engine's error, and what became of
// the steps before it when they could not be saved.
struct InstallFailure {
  std::string step;
  rt::RuntimeError error;
  std::string note = {};
};

}  // namespace zev::installer
