/*
 * Use returns 1: the int 0 converts to Pick's long parameter.
 */
#pragma once
#include "h1.h"

namespace app {
inline int Pick(long) { return 1; }
inline int Use() { return Pick(0); }
}  // namespace app
