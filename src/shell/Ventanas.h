#pragma once
// The shell's windows, registered by the names the program opens them with.
#include "shell/Context.h"

namespace zev::shell {

void RegistraVentanas(Context& ctx);

}  // namespace zev::shell
