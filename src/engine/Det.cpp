#include "engine/Det.h"

#include <memory>
#include <string>
#include <vector>

#include "shell/CheckCode.h"

namespace zev::declaration {

namespace {

constexpr std::int16_t kCuentaDet = 6;

void Agrega(db::Params& a, const db::Params& b) { a.insert(a.end(), b.begin(), b.end()); }

std::string CondicionCasilla(const family::ClaveDeclaracion& clave) { return clave.Condicion() + " AND CASILLA=?"; }

db::Params ValoresCasilla(const family::ClaveDeclaracion& clave, std::string_view casilla) {
  db::Params donde = clave.Valores();
  donde.emplace_back(std::string(casilla));
  return donde;
}

// Writes the row over what its look-up found: a new row when that is empty.
void Escribe(db::Database& db, const family::ClaveDeclaracion& clave, const db::Snapshot& halladas,
             std::string_view casilla, std::string_view valor, std::string_view idcasilla) {
  const std::string tabla = clave.Tabla("DET");
  const bool nueva = halladas.Empty();
  // The check code is computed over the whole row, every column in the table's order.
  db::Row fila = nueva ? db::Row(std::make_shared<const std::vector<db::Field>>(halladas.Fields()),
                                 std::vector<db::Value>(halladas.Fields().size()))
                       : halladas.First();
  clave.LlenaClave(fila);
  fila["Casilla"] = std::string(casilla);
  fila["i_valor"] = std::string(valor);
  fila["idcasilla"] = std::string(idcasilla);
  fila["cNumero"] = shell::ModFuncionesGenerales::GeneraCNumero(fila, kCuentaDet);
  const db::Params escritos{fila["i_valor"], fila["idcasilla"], fila["cNumero"]};
  if (nueva) {
    std::string columnas, marcas;
    for (const auto columna : clave.Columnas()) {
      columnas += std::string(columna) + ", ";
      marcas += "?, ";
    }
    db::Params valores = clave.ValoresColumnas();
    valores.emplace_back(std::string(casilla));
    Agrega(valores, escritos);
    db.Execute("INSERT INTO " + tabla + " (" + columnas + "Casilla, i_valor, idcasilla, cNumero) VALUES (" + marcas +
                   "?, ?, ?, ?)",
               valores);
  } else {
    db::Params valores = escritos;
    Agrega(valores, ValoresCasilla(clave, casilla));
    db.Execute("UPDATE " + tabla + " SET i_valor=?, idcasilla=?, cNumero=? WHERE " + CondicionCasilla(clave), valores);
  }
}

}  // namespace

// The row is read and written with plain statements: an updatable set would look the table up
// again for every box, which made writing a range of boxes several times slower.
void EscribeFilaDet(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view casilla,
                    std::string_view valor, std::string_view idcasilla) {
  const auto halladas = db.Query("SELECT * FROM " + clave.Tabla("DET") + " WHERE " + CondicionCasilla(clave),
                                 ValoresCasilla(clave, casilla));
  Escribe(db, clave, halladas, casilla, valor, idcasilla);
}

void AgregaFilasDet(db::Database& db, const family::ClaveDeclaracion& clave, std::span<const FilaDet> filas) {
  if (filas.empty()) return;
  // No row matches: only the table's columns are read, once.
  const auto ninguna = db.Query("SELECT * FROM " + clave.Tabla("DET") + " WHERE 0");
  for (const auto& f : filas) Escribe(db, clave, ninguna, f.casilla, f.valor, f.idcasilla);
}

}  // namespace zev::declaration
