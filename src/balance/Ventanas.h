#pragma once
// The trial balance's and the financial statements' windows, registered by the names and keys
// the program opens them with.
#include "shell/Context.h"

namespace zev::balance {

void RegistraVentanas(shell::Context& ctx);

}  // namespace zev::balance
