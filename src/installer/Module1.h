#pragma once
// zevinst: prepares the family's shared database for form 0917 in one pass without a window.
// It reads SysPath and DBName from ZEVBASE.INI, opens the database, creates the form's tables
// and keys, lets chosen text columns accept empty text, and writes the reference rows (PARAM
// groups, report titles, chart of accounts, sending-table rows from tmp\env917.txt). A run
// may be repeated: it creates only what is missing and rewrites the same rows.
#include <chrono>
#include <string>
#include <string_view>

#include "installer/FormSchema.h"
#include "platform/database/Database.h"
#include "platform/forms/Desktop.h"

namespace zev::installer {

// The family folder as the installer takes it from the stored SysPath: leading blanks
// dropped, and one of two final backslashes.
std::string FamilyFolder(std::string_view storedSysPath);

class Module1 {
 public:
  // Messages go to `desktop`; `busyTimeout` is how long opening waits for a database that
  // another program holds.
  explicit Module1(forms::Desktop& desktop,
                   std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(5000));

  // The whole run; the program's exit status: 0 when it completed, 1 after the message that
  // ended it.
  int Main();
  // Opens SysPath + DBName; on failure shows the connection message and answers false.
  bool AbreBaseDatos(std::string_view folder);
  // Tables, empty-text rules, reference rows; the database is closed at the end.
  void Instala();

  // Runs one statement; a failure is dropped without a message (the answer tells whether it
  // ran), so a repeated run passes over what already exists.
  bool Ejecuta(std::string_view sql, const db::Params& params = {});
  bool ExisteTabla(std::string_view upperName);
  bool ExisteParam(std::string_view numero, std::string_view argumento);
  bool GrabaParam(std::string_view numero, std::string_view argumento, std::string_view funcion,
                  std::string_view correlParam);
  bool ExisteCuenta(std::string_view codigo);
  bool GrabaCuenta(std::string_view codigo, std::string_view descrip, std::string_view indica);
  bool ExisteReporte(std::string_view codRep);
  bool GrabaReporte(std::string_view codRep, std::string_view descRep);
  bool ExisteEnvio(std::string_view tablaO);

  void CreaTablas();
  void PermiteVacios(std::string_view table);
  void CargaDatos();

 private:
  void CreaTabla(const TableDef& table);
  void RecreaTablaDeTrabajo();
  void CambiaClaves();
  void CargaCuentas();
  void CargaEnvios();

  forms::Desktop& desktop_;
  std::chrono::milliseconds busyTimeout_;
  std::string sysPath_;
  db::Database db_;
};

}  // namespace zev::installer
