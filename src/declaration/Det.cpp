/*
 * Writes one box of a declaration into the DET table. It finds the row by taxpayer, period, form
 * and box under document type 6, or adds one. It sets the key columns only on a new row, then the
 * value and idcasilla. It computes the check number from the finished row and saves.
 */
#include "declaration/Det.h"

#include <string>

#include "runtime/Numbers.h"
#include "shell/CheckCode.h"

namespace zev::declaration {

void EscribeFilaDet(shell::Context& ctx, std::string_view ruc, std::string_view periodo, std::string_view casilla,
                    std::string_view valor, std::string_view idcasilla) {
  auto filas = ctx.dbDatos.OpenTable("DET", "DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=? AND CASILLA=?",
                                     {ruc, periodo, ctx.sFormularioDecl, casilla});
  // A matching row is rewritten, so repeated writes of one box leave a single row.
  db::Row& fila = filas.Empty() ? filas.AddNew() : filas[0];
  if (fila["Casilla"].IsNull()) {
    fila["Doc_id_d"] = std::string(ruc);
    fila["TIP_DOC_D"] = 6;
    fila["periodo"] = std::string(periodo);
    fila["Formulario"] = ctx.sFormularioDecl;
    fila["Casilla"] = std::string(casilla);
  }
  fila["i_valor"] = std::string(valor);
  fila["idcasilla"] = std::string(idcasilla);
  // Computed from the row as filled so far, so it must stay after every other column is set.
  fila["cNumero"] = shell::ModFuncionesGenerales::GeneraCNumero(fila, 6);
  filas.Update();
}

void EscribeDet(shell::Context& ctx, std::string_view ruc, std::string_view periodo, std::string_view casilla,
                std::string_view valor) {
  const double numero = rt::Val(casilla);
  // Example: box "180" or "181" gives idcasilla "05"; "107" gives "01".
  EscribeFilaDet(ctx, ruc, periodo, casilla, valor, numero == 180 || numero == 181 ? "05" : "01");
}

}  // namespace zev::declaration
