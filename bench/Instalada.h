#pragma once
// The program-wide values of a declaration benchmark over the installed family database, as
// the tests build them.
#include <memory>
#include <string>
#include <utility>

#include "platform/family/FamilyDatabase.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/ScriptedDesktop.h"
#include "runtime/Dates.h"
#include "shell/Context.h"
#include "support/InstallerTesting.h"

namespace zev::bench {

struct Instalada {
  forms::ScriptedDesktop desktop;
  rt::FixedClock clock{rt::DateTime::Serial(2006, 3, 15)};
  shell::Context ctx{desktop, clock};

  // Over the installed family the tests share, or over the family database at `base`.
  explicit Instalada(const std::string& base = installer::testing::InstalledFamily::Get().Db().Path()) {
    ctx.dbDatos = family::OpenFamilyDatabase(base, {});
    ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    ctx.sSysUser = "CONTADOR";
  }

  // A stored declaration of `ruc`: its taxpayer, its header and the answers a load needs.
  void GuardaDeclaracion(const char* ruc) {
    auto& db = ctx.dbDatos;
    db.Execute("INSERT INTO CONT VALUES (6, ?, 1, 'ALFA S.A.', 'CONTADOR')", {ruc});
    db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) "
               "VALUES (6, ?, '2005', '0917', 1, '0')",
               {ruc});
    for (const auto& [casilla, valor] : {std::pair{"878", "0"}, {"807", "1"}, {"461", "500000"}, {"462", "200000"}})
      db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
                 " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
                 {ruc, casilla, valor});
  }
};

}  // namespace zev::bench
