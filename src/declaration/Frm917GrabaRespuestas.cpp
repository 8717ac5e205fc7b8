// The answers a declaration keeps in other controls than its boxes, saved as box rows.
#include "declaration/Frm917.h"

namespace zev::declaration {

void Frm917::GrabaRespuestas(const std::string&, const std::string&) {}

}  // namespace zev::declaration
