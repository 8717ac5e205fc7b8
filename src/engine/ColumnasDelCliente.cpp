#include "engine/ColumnasDelCliente.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/TemasDetalle.h"
#include "platform/database/Schema.h"
#include "platform/database/SqlList.h"

namespace zev::declaration {

namespace {

constexpr std::string_view kAparte = "zev_cliente_";

using db::Quote;

// A table set aside dropped, where it is. The layer's own statements take DROP TABLE for one of the
// family's.
bool Suelta(db::Database& db, const std::string& aparte) {
  const std::string sql = "DROP TABLE IF EXISTS temp." + Quote(aparte);
  return sqlite3_exec(db.Handle(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

ColumnasDelCliente::ColumnasDelCliente(db::Database& db, const family::ClaveDeclaracion& clave)
    : db_(db), declaracion_(clave) {
  // A copy: the statements below may make the layer read its schema again.
  const auto conColumnas = db.ClientColumns();
  for (const auto& tabla : conColumnas) {
    const auto tiene = [&](std::string_view columna) {
      return std::ranges::any_of(tabla.family, [&](const std::string& c) { return db::SameName(c, columna); });
    };
    // Only a declaration's table.
    if (!std::ranges::all_of(clave.Columnas(), tiene)) continue;
    const std::string& nombre = tabla.table;
    // Named after this object, so that another one alive beside it keeps its own.
    const std::string aparte = std::string(kAparte) + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" +
                               std::to_string(tablas_.size());
    Tabla t{nombre, aparte, tabla.client, {}};
    // A row is known again by its key, as a person tells its rows apart (a box, a document), but
    // for the number a save gives anew; without a key, by all it holds.
    if (const auto key = db.Key(nombre))
      std::ranges::copy_if(key->columns, std::back_inserter(t.conocida),
                           [](const std::string& c) { return !db::SameName(c, temas::kHoja); });
    if (t.conocida.empty()) t.conocida = tabla.family;
    // The columns a row is known by take the table's own affinity, so that SQLite compares them
    // with the rows written as before and finds them through the index below, once a row; the
    // client's take none, so that each value is kept exactly as stored, a text of digits a text.
    const std::string copia = Quote(t.aparte);
    const std::string conocidas = db::List(t.conocida, Quote);
    const std::string delCliente =
        db::List(t.cliente, [](const std::string& c) { return "+" + Quote(c) + " AS " + Quote(c); });
    Suelta(db, t.aparte);
    db.Execute("CREATE TEMP TABLE " + copia + " AS SELECT " + conocidas + ", " + delCliente + " FROM " +
               Quote(nombre) + " WHERE 0");
    // A key two kept rows hold (compared as the look-up below compares them, letter case and all)
    // gives back neither's values: only the keys held once are kept.
    db.Execute("INSERT INTO temp." + copia + " SELECT " + conocidas + ", " + db::List(t.cliente, Quote) + " FROM " +
                   Quote(nombre) + " WHERE " + clave.Condicion() + " GROUP BY " +
                   db::List(t.conocida, [](const std::string& c) { return Quote(c) + " COLLATE BINARY"; }) +
                   " HAVING count(*) = 1",
               clave.Valores());
    db.Execute("CREATE INDEX temp." + Quote(t.aparte + "_conocida") + " ON " + copia + " (" + conocidas + ")");
    tablas_.push_back(std::move(t));
  }
}

ColumnasDelCliente::~ColumnasDelCliente() {
  // What is not dropped (the connection gone) goes with the connection.
  for (const auto& t : tablas_) Suelta(db_, t.aparte);
}

void ColumnasDelCliente::Devuelve(db::Database& db) const {
  for (const auto& t : tablas_) {
    const std::string iguales =
        db::List(t.conocida, [](const std::string& c) { return "k." + Quote(c) + " IS f." + Quote(c); }, " AND ");
    db.Execute("UPDATE " + Quote(t.nombre) + " AS f SET (" + db::List(t.cliente, Quote) + ") = (" +
                   db::List(t.cliente, [](const std::string& c) { return "k." + Quote(c); }) + ") FROM temp." +
                   Quote(t.aparte) + " AS k WHERE " + declaracion_.Condicion("f") + " AND " + iguales,
               declaracion_.Valores());
  }
}

}  // namespace zev::declaration
