#pragma once
// The printing windows, registered by the names the program opens them with.
#include "shell/Context.h"

namespace zev::printing {

void RegistraVentanas(shell::Context& ctx);

}  // namespace zev::printing
