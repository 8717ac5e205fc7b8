#pragma once
// The detail registers, registered under the router's keys.
#include "shell/Context.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx);

}  // namespace zev::registers
