#pragma once
// One stored box row of a declaration: written whole, with its check code computed last.
#include <string_view>

#include "shell/Context.h"

namespace zev::declaration {

// Adds or rewrites the DET row of `casilla` (a three-digit text) of the registered
// declaration of `ruc` with `valor` exactly as given.
void EscribeDet(shell::Context& ctx, std::string_view ruc, std::string_view periodo, std::string_view casilla,
                std::string_view valor);

}  // namespace zev::declaration
