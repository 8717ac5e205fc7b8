#include "engine/ColumnasDelCliente.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/TemasDetalle.h"
#include "platform/database/SqlList.h"
#include "platform/family/CheckCode.h"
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

// The tables with a column after the code, read from the schema alone. Another program's virtual
// table is not asked after: its module may be only that program's.
std::vector<std::string> ConColumnasDelCliente(db::Database& db) {
  std::vector<std::string> tablas;
  for (const auto& fila : db.Query(
           "SELECT m.name FROM sqlite_master m WHERE m.type='table' AND m.sql LIKE ? AND m.sql NOT LIKE 'CREATE "
           "VIRTUAL%' AND EXISTS (SELECT 1 FROM pragma_table_info(m.name) p WHERE p.name=? COLLATE NOCASE AND "
           "p.cid<(SELECT max(cid) FROM pragma_table_info(m.name)))",
           {"%" + std::string(family::kColumnaCodigo) + "%", std::string(family::kColumnaCodigo)}))
    tablas.push_back(fila[0].Text());
  return tablas;
}

// The columns a row stores, in order: a generated column is computed, never written.
std::vector<std::string> Guardadas(db::Database& db, const std::string& tabla) {
  std::vector<std::string> columnas;
  for (const auto& fila : db.Query("SELECT name FROM pragma_table_xinfo(?) WHERE hidden=0 ORDER BY cid", {tabla}))
    columnas.push_back(fila[0].Text());
  return columnas;
}

}  // namespace

ColumnasDelCliente::ColumnasDelCliente(db::Database& db, const family::ClaveDeclaracion& clave)
    : db_(db), declaracion_(clave) {
  for (const auto& nombre : ConColumnasDelCliente(db)) {
    const auto columnas = Guardadas(db, nombre);
    const auto codigo = std::ranges::find_if(
        columnas, [](const std::string& c) { return rt::SameText(c, family::kColumnaCodigo); });
    const auto tiene = [&](std::string_view columna) {
      return std::ranges::any_of(columnas, [&](const std::string& c) { return rt::SameText(c, columna); });
    };
    // Only a declaration's table.
    const bool delCliente = codigo != columnas.end() && std::next(codigo) != columnas.end();
    if (!delCliente || !std::ranges::all_of(clave.Columnas(), tiene)) continue;
    // Named after this object, so that another one alive beside it keeps its own.
    const std::string aparte = std::string(kAparte) + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" +
                               std::to_string(tablas_.size());
    Tabla t{nombre, aparte, {columnas.begin(), codigo},
            {std::next(codigo), columnas.end()}, {}};
    // A row is known again by its key, as a person tells its rows apart (a box, a document), but
    // for the number a save gives anew; without a key, by all it holds.
    if (const auto key = db.Key(nombre))
      std::ranges::copy_if(key->columns, std::back_inserter(t.conocida),
                           [](const std::string& c) { return !rt::SameText(c, temas::kHoja); });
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
