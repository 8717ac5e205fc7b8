#pragma once
// The open declaration's working tables filled from its stored rows (the sent copy's when the
// key names one), and emptied after a load that failed.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

// Empties the monthly working table and copies into it the monthly rows of `clave`.
void LlenaActa(db::Database& db, const family::ClaveDeclaracion& clave);

// A stored value that the working table refuses (an earlier rule let in a date no calendar has
// and a text holding a NUL): its working row goes without it, a text up to its NUL, a date
// empty, and a row whose key loses a value stays out.
struct ValorPerdido {
  std::string tema;       // the topic: "REDUIT"
  std::size_t fila = 0;   // its row among the topic's stored rows, from 1
  std::string columna;
  std::string guardado;   // as stored, a NUL shown
  bool filaFuera = false;
  db::Row guardada;       // the whole row, as stored
};

// Empties every detail topic's working table and copies into it the rows of `clave`, keyed by
// `trabajo`: a person's name composed as the lists show it, a witness kept only before a justice
// of the peace, a stored number as its digits where the working column is text, and the check
// code kept or "000000" as the topic has it. What the copy could not take.
std::vector<ValorPerdido> CopiaDetalles(db::Database& db, const family::ClaveDeclaracion& clave,
                                        const family::ClaveDeclaracion& trabajo);

// The working expense rows of the non-domiciled beneficiary (`tipoDoc`, `nroDoc`) of `clave` put
// back as they are stored, as the load copies them, in one transaction.
void ReponeGastosNoDomiciliado(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& tipoDoc,
                               const std::string& nroDoc);

// Every working table that can be emptied is: a missing or locked one stays as it is.
void VaciaLoQueSePueda(db::Database& db);

}  // namespace zev::declaration
