/*
 * Passes the shell context's database, configured user, report folder and clock to the family
 * spool routines, keeping only the file name from a registration.
 */
#include "shell/Spool.h"

#include "platform/family/Spool.h"

namespace zev::shell::ModFuncionesGenerales {

std::string RegistraSpool(Context& ctx, std::string_view codRep, std::int16_t tipDoc, std::string_view docId) {
  return family::RegistraSpool(ctx.dbDatos, codRep, ctx.sSysUser, tipDoc, docId, ctx.sRutaRPT, ctx.clock).archivo;
}

void BorraSpool(Context& ctx, std::string_view archivo) { family::BorraSpool(ctx.dbDatos, archivo); }

}  // namespace zev::shell::ModFuncionesGenerales
