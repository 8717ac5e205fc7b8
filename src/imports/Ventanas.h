#pragma once
// The imports, registered under the router's keys.
#include "shell/Context.h"

namespace zev::imports {

void RegistraVentanas(shell::Context& ctx);

}  // namespace zev::imports
