#pragma once
// One stored box row of a declaration: written whole, with its check code computed last.
#include <span>
#include <string>
#include <string_view>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

// Adds or rewrites the row of `casilla` (a three-digit text) of the declaration `clave` with
// `valor` and `idcasilla` exactly as given; the check code is computed over the row with the
// leading count 6. Each caller keeps its own rules for the value and the kind of box.
void EscribeFilaDet(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view casilla,
                    std::string_view valor, std::string_view idcasilla);

struct FilaDet {
  std::string casilla;
  std::string valor;
  std::string_view idcasilla;
};
// As EscribeFilaDet for boxes known to have no row, their range just deleted under the same
// key: each row is added without being looked up first.
void AgregaFilasDet(db::Database& db, const family::ClaveDeclaracion& clave, std::span<const FilaDet> filas);

}  // namespace zev::declaration
