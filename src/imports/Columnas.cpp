/*
 * Builds the leading fixed-width columns of a report line from a record, left-aligned to their
 * widths through the context's utility object.
 */
#include "imports/Columnas.h"

#include "shell/CodeTables.h"

namespace zev::imports {

std::string ColumnasPorCodigo(const Registro& r) {
  const auto& util = *r.ctx.oUtil;
  return "     " + util.AlineaIzquierda(r.Campo(1), 12) + util.AlineaIzquierda(r.Campo(2), 20);
}

std::string ColumnasPorNombreCorto(const Registro& r) {
  const auto& util = *r.ctx.oUtil;
  return util.AlineaIzquierda(shell::ModFuncionesGenerales::DescTipoDoc(r.ctx, r.Codigo(2), 2), 15) +
         util.AlineaIzquierda(r.Campo(3), 20);
}

}  // namespace zev::imports
