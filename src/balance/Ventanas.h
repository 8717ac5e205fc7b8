#pragma once
// The trial-balance and financial-statement dialogs, registered under the router's keys.
#include "shell/Context.h"

namespace zev::balance {

void RegistraVentanas(shell::Context& ctx);

}  // namespace zev::balance
