#pragma once
// The box assistants, registered under the router's keys.
#include "shell/Context.h"

namespace zev::assistants {

void RegistraVentanas(shell::Context& ctx);

}  // namespace zev::assistants
