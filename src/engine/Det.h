#pragma once
// One stored box row of a declaration: written whole, with its check code computed last.
#include <string_view>

#include "shell/Context.h"

namespace zev::declaration {

// Adds or rewrites the DET row of `casilla` (a three-digit text) of the registered
// declaration of `ruc` with `valor` and `idcasilla` exactly as given; the check code is
// computed over the row with the leading count 6. Each caller keeps its own rules for the
// value and the kind of box.
void EscribeFilaDet(shell::Context& ctx, std::string_view ruc, std::string_view periodo, std::string_view casilla,
                    std::string_view valor, std::string_view idcasilla);

// The declaration's save: `valor` as given, the amounts to pay (180, 181) told apart.
void EscribeDet(shell::Context& ctx, std::string_view ruc, std::string_view periodo, std::string_view casilla,
                std::string_view valor);

}  // namespace zev::declaration
