#pragma once
// The declaration's windows, registered by the names the program opens them with.
#include "shell/Context.h"

namespace zev::declaration {

void RegistraVentanas(shell::Context& ctx);

}  // namespace zev::declaration
