#include "engine/Det.h"

#include <memory>
#include <string>
#include <vector>

#include "runtime/Numbers.h"
#include "shell/CheckCode.h"

namespace zev::declaration {

namespace {

constexpr const char* kClave = "DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=? AND CASILLA=?";

}  // namespace

// The row is read and written with plain statements: an updatable set would look the table up
// again for every box, which made writing a range of boxes several times slower.
void EscribeFilaDet(shell::Context& ctx, std::string_view ruc, std::string_view periodo, std::string_view casilla,
                    std::string_view valor, std::string_view idcasilla) {
  const db::Params clave{ruc, periodo, ctx.sFormularioDecl, casilla};
  const auto halladas = ctx.dbDatos.Query(std::string("SELECT * FROM DET WHERE ") + kClave, clave);
  const bool nueva = halladas.Empty();
  // The check code is computed over the whole row, every column in the table's order.
  db::Row fila = nueva ? db::Row(std::make_shared<const std::vector<db::Field>>(halladas.Fields()),
                                 std::vector<db::Value>(halladas.Fields().size()))
                       : halladas.First();
  fila["Doc_id_d"] = std::string(ruc);
  fila["TIP_DOC_D"] = 6;
  fila["periodo"] = std::string(periodo);
  fila["Formulario"] = ctx.sFormularioDecl;
  fila["Casilla"] = std::string(casilla);
  fila["i_valor"] = std::string(valor);
  fila["idcasilla"] = std::string(idcasilla);
  fila["cNumero"] = shell::ModFuncionesGenerales::GeneraCNumero(fila, 6);
  const db::Params escritos{fila["i_valor"], fila["idcasilla"], fila["cNumero"]};
  if (nueva) {
    db::Params valores = clave;
    valores.insert(valores.end(), escritos.begin(), escritos.end());
    ctx.dbDatos.Execute("INSERT INTO DET (Doc_id_d, TIP_DOC_D, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero)"
                        " VALUES (?, 6, ?, ?, ?, ?, ?, ?)",
                        valores);
  } else {
    db::Params valores = escritos;
    valores.insert(valores.end(), clave.begin(), clave.end());
    ctx.dbDatos.Execute(std::string("UPDATE DET SET i_valor=?, idcasilla=?, cNumero=? WHERE ") + kClave, valores);
  }
}

void EscribeDet(shell::Context& ctx, std::string_view ruc, std::string_view periodo, std::string_view casilla,
                std::string_view valor) {
  const double numero = rt::Val(casilla);
  EscribeFilaDet(ctx, ruc, periodo, casilla, valor, numero == 180 || numero == 181 ? "05" : "01");
}

}  // namespace zev::declaration
