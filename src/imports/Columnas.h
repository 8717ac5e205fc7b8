#pragma once
// The two layouts of a report line, before its message.
#include <string>

#include "imports/Registro.h"

namespace zev::imports {

// Five blanks, the type code in 12 and the number in 20: under the heading's columns.
std::string ColumnasPorCodigo(const Registro& r);
// The type's short name in 15 and the number (field 3) in 20.
std::string ColumnasPorNombreCorto(const Registro& r);

}  // namespace zev::imports
