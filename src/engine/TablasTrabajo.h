#pragma once
// The open declaration's working tables filled from its stored rows (the sent copy's when the
// key names one), and emptied after a load that failed.
#include <string>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

// Empties the monthly working table and copies into it the monthly rows of `clave`.
void LlenaActa(db::Database& db, const family::ClaveDeclaracion& clave);

// Empties every detail topic's working table and copies into it the rows of `clave`, keyed by
// `trabajo`: a person's name composed as the lists show it, a witness kept only before a justice
// of the peace, a stored number as its digits where the working column is text, and the check
// code kept or "000000" as the topic has it.
void CopiaDetalles(db::Database& db, const family::ClaveDeclaracion& clave, const family::ClaveDeclaracion& trabajo);

// The working expense rows of the non-domiciled beneficiary (`tipoDoc`, `nroDoc`) of `clave` put
// back as they are stored, as the load copies them, in one transaction.
void ReponeGastosNoDomiciliado(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& tipoDoc,
                               const std::string& nroDoc);

// Every working table that can be emptied is: a missing or locked one stays as it is.
void VaciaLoQueSePueda(db::Database& db);

}  // namespace zev::declaration
