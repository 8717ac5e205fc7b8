#pragma once
// The trial balance's dialogs on an installed family database: the working table laid out from
// the chart (the result of the year included, as an import leaves it), the dialogs registered
// under their names, the main window's status bar showing the declaration, and the table's rows
// read back by account. The desktop lets a test act each time the dialogs let the window system
// run, as a user does during a long import.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/Ventanas.h"
#include "engine/TablaBalance.h"
#include "platform/database/Database.h"
#include "platform/family/FamilyDatabase.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "shell/Context.h"
#include "shell/MDIFrm.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"
#include "support/InstallerTesting.h"

namespace zev::balance::testing {

class PacedDesktop : public forms::ScriptedDesktop {
 public:
  // Runs at each turn of the window system, once what was posted has run.
  std::function<void()> alProcesar;
  void DoEvents() override {
    ScriptedDesktop::DoEvents();
    if (!alProcesar || dentro_) return;
    dentro_ = true;
    alProcesar();
    dentro_ = false;
  }

 private:
  bool dentro_ = false;
};

using ::zev::testing::kRucAlfa;
inline constexpr const char* kRazon = "ALFA S.A.";

class BalanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& installed = installer::testing::InstalledFamily::Get();
    ASSERT_EQ(installed.Failure(), "");
    ctx.dbDatos = family::OpenFamilyDatabase(installed.Db().Path(), {});
    ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
    // Each test's changes are rolled back at its end.
    work_.emplace(ctx.dbDatos);
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    mdi_ = std::make_unique<shell::MDIFrm>(ctx);
    ctx.mdi = mdi_.get();
    mdi_->ShowDeclaration(kRucAlfa, kRazon, ctx.sPeriodoDecl, ctx.sFormularioDecl);
    declaration::SiembraBalance(ctx.dbDatos, true);
    RegistraVentanas(ctx);
  }
  void TearDown() override {
    ctx.mdi = nullptr;
    mdi_.reset();
    work_.reset();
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
  // Every row of the working table, in its order, as text.
  std::vector<std::string> Volcado() {
    std::vector<std::string> out;
    for (const auto& fila : ctx.dbDatos.Query("SELECT * FROM TMPF917BALANCE")) {
      std::string texto;
      for (std::size_t i = 0; i < fila.size(); ++i) texto += (fila[i].IsNull() ? "-" : fila[i].Text()) + "|";
      out.push_back(texto);
    }
    return out;
  }

  PacedDesktop desktop;
  rt::FixedClock clock{rt::DateTime::FromSerialDays(rt::DateTime::Serial(2006, 3, 15).SerialDays(), 13 * 3600 + 5 * 60 + 9)};
  shell::Context ctx{desktop, clock};

 private:
  std::unique_ptr<shell::MDIFrm> mdi_;
  std::optional<db::Transaction> work_;
};

}  // namespace zev::balance::testing
