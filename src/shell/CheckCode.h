#pragma once
// The row check code is one of the shell's general procedures; the family's programs share
// its arithmetic.
#include "platform/family/CheckCode.h"

namespace zev::shell::ModFuncionesGenerales {
using family::GeneraCNumero;
}  // namespace zev::shell::ModFuncionesGenerales
