#include "engine/ColumnasDelCliente.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/TemasDetalle.h"
#include "platform/database/SqlList.h"
#include "platform/family/FamilyTables.h"
#include "runtime/Text.h"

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
    Tabla t{nombre, aparte, tabla.family, tabla.client, {}};
    // A row is known again by its key, as a person tells its rows apart (a box, a document), but
    // for the number a save gives anew; without a key, by all it holds.
    if (const auto key = db.Key(nombre))
      std::ranges::copy_if(key->columns, std::back_inserter(t.conocida),
                           [](const std::string& c) { return !db::SameName(c, temas::kHoja); });
    if (t.conocida.empty()) t.conocida = t.familia;
    std::vector<std::string> todas = t.familia;
    todas.insert(todas.end(), t.cliente.begin(), t.cliente.end());
    // Columns of no type: each value kept exactly as stored, a text of digits a text.
    Suelta(db, t.aparte);
    db.Execute("CREATE TEMP TABLE " + Quote(t.aparte) + " (" + db::List(todas, Quote) + ")");
    db.Execute("INSERT INTO temp." + Quote(t.aparte) + " SELECT " + db::List(todas, Quote) + " FROM " +
                   Quote(nombre) + " WHERE " + clave.Condicion(),
               clave.Valores());
    tablas_.push_back(std::move(t));
  }
}

ColumnasDelCliente::~ColumnasDelCliente() {
  // What is not dropped (the connection gone) goes with the connection.
  for (const auto& t : tablas_) Suelta(db_, t.aparte);
}

void ColumnasDelCliente::Devuelve(db::Database& db) const {
  for (const auto& t : tablas_) {
    const std::string aparte = "temp." + Quote(t.aparte);
    const std::string iguales = db::List(
        t.conocida, [&](const std::string& c) { return "k." + Quote(c) + " IS " + Quote(t.nombre) + "." + Quote(c); },
        " AND ");
    db.Execute("UPDATE " + Quote(t.nombre) + " SET (" + db::List(t.cliente, Quote) + ") = (SELECT " +
                   db::List(t.cliente, [](const std::string& c) { return "k." + Quote(c); }) + " FROM " + aparte +
                   " k WHERE " + iguales + ") WHERE " + declaracion_.Condicion() + " AND (SELECT count(*) FROM " +
                   aparte + " k WHERE " + iguales + ")=1",
               declaracion_.Valores());
  }
}

}  // namespace zev::declaration
