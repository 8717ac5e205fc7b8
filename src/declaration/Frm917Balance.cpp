// The working trial balance: one row per account of the chart but the result of the year,
// with the declaration's stored amounts, its column totals in the list's footers and the
// result of the year (boxes 240 to 243) that balances each pair of columns.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "declaration/Frm917.h"
#include "declaration/Sumas.h"
#include "platform/database/SqlList.h"
#include "platform/forms/Grid.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// The amount columns in their fixed order: the totals and the list's columns follow it.
constexpr const char* kMontos[] = {
    "saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h", "suma_mayor_d",
    "suma_mayor_h", "saldo_deudor", "saldo_acreed", "tran_cance_d", "tran_cance_h",
    "cuenta_bal_a", "cuenta_bal_p", "result_nat_p", "result_nat_g",
};
constexpr std::size_t kActivo = 10, kPasivo = 11, kPerdidas = 12, kGanancias = 13;

constexpr long kLargoDescripcion = 80;

// The result of the year is not an account of the working table: its boxes are computed.
constexpr const char* kResultado = "891";

// The smaller side of a pair gets the difference that balances it, the larger one "0".
void Cuadra(forms::TextBox& izquierda, forms::TextBox& derecha, double a, double b) {
  const std::string diferencia = rt::CStr(std::abs(a - b));
  if (a > b) {
    izquierda.SetText("0");
    derecha.SetText(diferencia);
  } else {
    izquierda.SetText(diferencia);
    derecha.SetText("0");
  }
}

}  // namespace

void Frm917::ReconstruyeBalance(const std::string& ruc) {
  auto& db = ctx_.dbDatos;
  db.Execute("DELETE FROM TMPF917BALANCE");
  for (const auto& cuenta : db.Query("SELECT * FROM F917BALCUEN WHERE codigo<>?", {kResultado}))
    db.Execute("INSERT INTO TMPF917BALANCE (Codigo, Descrip) VALUES (?, ?)",
               {cuenta["Codigo"], rt::Left(rt::Trim(cuenta["Descrip"].Text()), kLargoDescripcion)});

  const auto clave = Clave(ruc);
  db::Params valores = clave.Valores();
  valores.emplace_back(kResultado);
  const std::string origen =
      "SELECT * FROM " + clave.Tabla("F917BALANCE") + " WHERE " + clave.Condicion() + " and Codigo<>?";

  const std::string asignaciones = db::List(kMontos, [](std::string_view c) { return std::string(c) + "=?"; });
  const std::string actualiza = "UPDATE TMPF917BALANCE SET " + asignaciones + " WHERE CODIGO = ?";
  // A stored account that the chart no longer has finds no row and is left out.
  for (const auto& guardada : db.Query(origen, valores)) {
    db::Params montos;
    for (const char* c : kMontos) montos.push_back(guardada[c]);
    montos.push_back(guardada["Codigo"]);
    db.Execute(actualiza, montos);
  }
}

void Frm917::MuestraBalance() {
  EnlazaLista("dtaBalanceAPP", "SELECT * FROM TMPF917BALANCE ");
  const auto fila = ctx_.dbDatos.Query("SELECT " + Sumas(kMontos) + " FROM TMPF917BALANCE").First();

  // An empty working table has no totals; its footers and boxes show 0.
  std::array<double, std::size(kMontos)> totales{};
  auto& grilla = Get<forms::Grid>("grdBalanceAPP");
  for (std::size_t i = 0; i < totales.size(); ++i) {
    totales[i] = fila[i].Number();
    ColumnaDe(grilla, kMontos[i]).footerText = rt::CStr(totales[i]);
  }
  grilla.ColumnsChanged();

  Cuadra(TxtValor(240), TxtValor(241), totales[kActivo], totales[kPasivo]);
  Cuadra(TxtValor(242), TxtValor(243), totales[kPerdidas], totales[kGanancias]);
}

}  // namespace zev::declaration
