#pragma once
// One stored box row of a declaration: written whole, with its check code computed last.
#include <string_view>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

// Adds or rewrites the row of `casilla` (a three-digit text) of the declaration `clave` with
// `valor` and `idcasilla` exactly as given; the check code is computed over the row with the
// leading count 6. Each caller keeps its own rules for the value and the kind of box.
void EscribeFilaDet(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view casilla,
                    std::string_view valor, std::string_view idcasilla);

}  // namespace zev::declaration
