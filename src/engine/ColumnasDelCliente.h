#pragma once
// A client may add columns of its own to the family's tables, after the family's, the last of
// which is the check code. A save deletes the declaration's rows and writes them again with the
// family's columns: the values of the client's columns, read before, go back on the rows that keep
// their key, so that nothing of the client's is lost with a save.
#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

class ColumnasDelCliente {
 public:
  // The declaration's rows' values of every such column, by their table's key; nothing is read
  // of a family whose tables have none, which is every family but a few.
  ColumnasDelCliente(db::Database& db, const family::ClaveDeclaracion& clave);

  // The values read put back on the declaration's rows that hold the same key; a row that differs
  // in nothing is not written.
  void Devuelve(db::Database& db) const;

 private:
  struct Tabla {
    std::string nombre;
    std::vector<std::string> clave, columnas;
    std::vector<db::Params> filas;  // each the key's values, then the columns'
  };
  family::ClaveDeclaracion declaracion_;
  std::vector<Tabla> tablas_;
};

}  // namespace zev::declaration
