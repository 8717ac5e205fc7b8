#include "h1.h"

namespace app {
int Second() { return Use(); }
}  // namespace app
