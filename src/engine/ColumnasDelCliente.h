#pragma once
// A client may add columns of its own to the family's tables, anywhere among the family's: every
// column the family does not declare for a table is the client's. A save deletes the declaration's
// rows and writes them again with the family's columns: the values of the client's columns, kept
// aside before, go back on the rows the save writes again, each value exactly as it was stored.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

class ColumnasDelCliente {
 public:
  // The declaration's rows of every table with such columns kept aside (those of a key two rows
  // hold left out), in temporary tables of this connection, indexed by their key; nothing is read of a family whose tables have none, which is every family but
  // a few, and the schema is read once while it stands.
  ColumnasDelCliente(db::Database& db, const family::ClaveDeclaracion& clave);
  ~ColumnasDelCliente();
  ColumnasDelCliente(const ColumnasDelCliente&) = delete;
  ColumnasDelCliente& operator=(const ColumnasDelCliente&) = delete;

  // The values kept put back on each of the declaration's rows that holds the key (but for an annex
  // sheet's number, which each save gives anew) one kept row held; a row two kept rows would fit,
  // or none, is left as written. One pass over the rows, each looked up by its key: the time grows
  // with the rows.
  void Devuelve(db::Database& db) const;

 private:
  struct Tabla {
    std::string nombre, aparte;
    std::vector<std::string> cliente;
    std::vector<std::string> conocida;  // the columns a row is known again by
  };
  db::Database& db_;
  family::ClaveDeclaracion declaracion_;
  std::vector<Tabla> tablas_;
};

}  // namespace zev::declaration
