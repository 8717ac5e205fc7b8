#include "engine/Det.h"

#include <memory>
#include <string>
#include <vector>

#include "shell/CheckCode.h"

namespace zev::declaration {

namespace {

constexpr std::int16_t kCuentaDet = 6;

void Agrega(db::Params& a, const db::Params& b) { a.insert(a.end(), b.begin(), b.end()); }

}  // namespace

// The row is read and written with plain statements: an updatable set would look the table up
// again for every box, which made writing a range of boxes several times slower.
void EscribeFilaDet(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view casilla,
                    std::string_view valor, std::string_view idcasilla) {
  const std::string tabla = clave.Tabla("DET");
  const std::string condicion = clave.Condicion() + " AND CASILLA=?";
  db::Params donde = clave.Valores();
  donde.emplace_back(std::string(casilla));
  const auto halladas = db.Query("SELECT * FROM " + tabla + " WHERE " + condicion, donde);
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
    Agrega(valores, donde);
    db.Execute("UPDATE " + tabla + " SET i_valor=?, idcasilla=?, cNumero=? WHERE " + condicion, valores);
  }
}

}  // namespace zev::declaration
