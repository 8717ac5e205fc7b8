#pragma once
// The trial balance's dialogs on an installed family database: the working table laid out from
// the chart (the result of the year included, as an import leaves it), the dialogs registered
// under their names, and the table's rows read back by account.
#include <functional>
#include <string>
#include <vector>

#include "balance/Ventanas.h"
#include "declaration/TablaBalance.h"
#include "platform/forms/User.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"

namespace zev::balance::testing {

class BalanceTest : public shell::testing::InstalledContextTest {
 protected:
  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    declaration::SiembraBalance(ctx.dbDatos, true);
    RegistraVentanas(ctx);
  }

  // Shows the dialog `nombre` as the tab does and acts in it; the dialog must close.
  void Abre(const char* nombre, const std::function<void(forms::Form&)>& mientras) {
    desktop.OnModal(nombre, mientras);
    ASSERT_TRUE(shell::ShowFresh(ctx, nombre));
    EXPECT_TRUE(desktop.AllUsed());
  }

  // The fourteen amounts of the account as stored: "-" for nothing stored.
  std::vector<std::string> Montos(const std::string& codigo) {
    const auto filas = ctx.dbDatos.Query("SELECT * FROM TMPF917BALANCE WHERE codigo=?", {codigo});
    if (filas.Empty()) return {};
    std::vector<std::string> out;
    for (const char* campo : declaration::kCamposBalance) {
      const auto& v = filas.First()[campo];
      out.push_back(v.IsNull() ? "-" : v.Text());
    }
    return out;
  }
  // Stores the account's amounts ("-" for nothing).
  void Guarda(const std::string& codigo, const std::vector<std::string>& montos) {
    db::Params valores;
    std::string asigna;
    for (std::size_t n = 0; n < montos.size(); ++n) {
      asigna += std::string(n ? ", " : "") + declaration::kCamposBalance[n] + "=?";
      if (montos[n] == "-") valores.emplace_back(db::Null{});
      else valores.emplace_back(montos[n]);
    }
    valores.emplace_back(codigo);
    ctx.dbDatos.Execute("UPDATE TMPF917BALANCE SET " + asigna + " WHERE codigo=?", valores);
  }
};

}  // namespace zev::balance::testing
