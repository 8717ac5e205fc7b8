#pragma once
// Registration of a report in the spool: the row of SPOOL and the file name that the report
// is written under in the spool folder. Both the declaration program and the summary printer
// register their reports here, so the two never get the same file name.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/database/Database.h"
#include "runtime/Dates.h"

namespace zev::family {

struct SpoolEntry {
  std::string secuencia;  // the report's number within its code, "000004"
  std::string archivo;    // the file name, "00000013.PRN", as stored in the row
  std::string ruta;       // the spool folder and the file name
};

// Adds the SPOOL row of a new report of code `codRep` made by `usuario` for the taxpayer
// (`tipDoc`, `docId`), dated by `clock`, and gives its sequence and file name. The report
// numbers its code's sequence on from the greatest one; the file name takes the greatest
// eight-digit name of the whole spool plus one. Reading the greatest numbers and adding the
// row are one immediate transaction, so another program that registers at the same moment
// waits and then numbers after this one. Database errors reach the caller; then nothing
// is registered.
SpoolEntry RegistraSpool(db::Database& db, std::string_view codRep, std::string_view usuario,
                         std::int16_t tipDoc, std::string_view docId, std::string_view carpeta,
                         const rt::Clock& clock);

// Takes back the row of the report `archivo` whose file could not be written, so that the
// spool lists no report without its file.
void BorraSpool(db::Database& db, std::string_view archivo);

}  // namespace zev::family
