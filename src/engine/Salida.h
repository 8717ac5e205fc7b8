#pragma once
// What leaving a declaration without saving it, or deleting it, does to the stored rows.
#include <string>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

// The declaration `clave` whose tax on screen, `mostrado113`, is no longer its stored box 113
// is marked as stored with inconsistencies; nothing without a header.
void MarcaSiCambio113(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& mostrado113);
// The new declaration `clave` a form started goes with every stored row of it while it was
// never saved: its header is the one an assistant added ("0"), or there is none (the
// non-domiciled register stores its beneficiaries without one). The taxpayer's next new
// declaration then starts clean. A saved header keeps everything. One transaction.
void BorraSiNuncaGrabada(db::Database& db, const family::ClaveDeclaracion& clave);
// Whether a new declaration `clave` may start: not when its header is there. What its key holds
// without a header was left by a program that ended before saving or discarding it; it goes, in
// the same transaction, so that nothing of it comes back half in the new declaration.
bool EmpiezaNueva(db::Database& db, const family::ClaveDeclaracion& clave);
// Deletes the declaration `clave` from its copy's monthly, box and header tables and from every
// detail table of its copy that carries all the key's columns, in one transaction.
void BorraDeclaracion(db::Database& db, const family::ClaveDeclaracion& clave);

}  // namespace zev::declaration
