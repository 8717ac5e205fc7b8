#pragma once
// The trial balance's windows and the financial-statement dialogs, registered by the names
// the program opens them with and under the router's keys.
#include "shell/Context.h"

namespace zev::balance {

void RegistraVentanas(shell::Context& ctx);

}  // namespace zev::balance
