#pragma once
// What leaving a declaration without saving it, or deleting it, does to the stored rows.
#include <string>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

// The declaration `clave` whose tax on screen, `mostrado113`, is no longer its stored box 113
// is marked as stored with inconsistencies; nothing without a header.
void MarcaSiCambio113(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& mostrado113);
// A header an assistant added ("0") for a declaration never saved goes, with every stored row
// of that declaration, so that the taxpayer's next new declaration starts clean.
void BorraSiNuncaGrabada(db::Database& db, const family::ClaveDeclaracion& clave);
// Deletes the declaration `clave` from its copy's monthly, box and header tables and from every
// detail table of its copy that carries all the key's columns, in one transaction.
void BorraDeclaracion(db::Database& db, const family::ClaveDeclaracion& clave);

}  // namespace zev::declaration
