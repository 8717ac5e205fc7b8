#include "engine/ColumnasDelCliente.h"

#include <algorithm>
#include <iterator>

#include "platform/database/SqlList.h"
#include "platform/family/CheckCode.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

std::string Citado(std::string_view nombre) { return "\"" + rt::Replace(nombre, "\"", "\"\"") + "\""; }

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

}  // namespace

ColumnasDelCliente::ColumnasDelCliente(db::Database& db, const family::ClaveDeclaracion& clave)
    : declaracion_(clave) {
  for (const auto& nombre : ConColumnasDelCliente(db)) {
    const auto key = db.Key(nombre);
    const auto columnas = db.Columns(nombre);
    const auto codigo = std::ranges::find_if(
        columnas, [](const db::ColumnDef& c) { return rt::SameText(c.name, family::kColumnaCodigo); });
    const auto tiene = [&](std::string_view columna) {
      return std::ranges::any_of(columnas, [&](const db::ColumnDef& c) { return rt::SameText(c.name, columna); });
    };
    // Only a declaration's table, and one whose rows a key tells apart.
    if (!key || codigo == columnas.end() || !std::ranges::all_of(clave.Columnas(), tiene)) continue;
    Tabla t{nombre, key->columns, {}, {}};
    std::transform(std::next(codigo), columnas.end(), std::back_inserter(t.columnas),
                   [](const db::ColumnDef& c) { return c.name; });
    std::vector<std::string> leidas = t.clave;
    leidas.insert(leidas.end(), t.columnas.begin(), t.columnas.end());
    for (const auto& fila : db.Query("SELECT " + db::List(leidas, Citado) + " FROM " + Citado(nombre) + " WHERE " +
                                         clave.Condicion(),
                                     clave.Valores())) {
      db::Params valores;
      for (std::size_t i = 0; i < fila.size(); ++i) valores.push_back(fila[i]);
      t.filas.push_back(std::move(valores));
    }
    if (!t.filas.empty()) tablas_.push_back(std::move(t));
  }
}

void ColumnasDelCliente::Devuelve(db::Database& db) const {
  for (const auto& t : tablas_) {
    const std::string set = db::List(t.columnas, [](const std::string& c) { return Citado(c) + "=?"; });
    const std::string difiere =
        db::List(t.columnas, [](const std::string& c) { return Citado(c) + " IS NOT ?"; }, " OR ");
    const std::string donde =
        declaracion_.Condicion() + " AND " + db::List(t.clave, [](const std::string& c) { return Citado(c) + "=?"; },
                                                      " AND ");
    const std::string sql = "UPDATE " + Citado(t.nombre) + " SET " + set + " WHERE " + donde + " AND (" + difiere + ")";
    for (const auto& fila : t.filas) {
      const auto valores = fila.begin() + static_cast<std::ptrdiff_t>(t.clave.size());
      db::Params params(valores, fila.end());
      const auto declaracion = declaracion_.Valores();
      params.insert(params.end(), declaracion.begin(), declaracion.end());
      params.insert(params.end(), fila.begin(), valores);
      params.insert(params.end(), valores, fila.end());
      db.Execute(sql, params);
    }
  }
}

}  // namespace zev::declaration
