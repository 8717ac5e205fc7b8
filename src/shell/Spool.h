#pragma once
// Registration of the declaration program's reports in the spool.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/Context.h"

namespace zev::shell::ModFuncionesGenerales {

// Registers a report of code `codRep` made by the configured user for the taxpayer
// (`tipDoc`, `docId`) and gives its file name, eight digits and ".PRN", without a folder:
// the caller writes the report under it in the spool folder. Database errors reach the
// caller.
std::string RegistraSpool(Context& ctx, std::string_view codRep, std::int16_t tipDoc, std::string_view docId);
// Takes back the row of `archivo`, a report whose file could not be written.
void BorraSpool(Context& ctx, std::string_view archivo);

}  // namespace zev::shell::ModFuncionesGenerales
