#pragma once
// The import dialogs, registered under the router's keys and their window names.
#include "shell/Context.h"

namespace zev::imports {

void RegistraVentanas(shell::Context& ctx);

}  // namespace zev::imports
