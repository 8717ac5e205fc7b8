#pragma once
// The declaration's engine over the program's context.
#include "engine/Entorno.h"
#include "shell/Context.h"

namespace zev::shell {

// The engine's environment on `ctx`'s database, utility object, form number, clock and save
// state; the context must hold its utility object.
declaration::Entorno EntornoMotor(Context& ctx);

}  // namespace zev::shell
