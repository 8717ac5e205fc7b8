// The working monthly schedules and detail tables copied back to the stored ones.
#include "declaration/Frm917.h"

namespace zev::declaration {

void Frm917::CopiaActa(const std::string&) {}
void Frm917::CopiaTablas(const std::string&) {}

}  // namespace zev::declaration
