#pragma once
// The program-wide values of a declaration benchmark over the installed family database, as
// the tests build them.
#include <memory>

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

  Instalada() {
    auto& installed = installer::testing::InstalledFamily::Get();
    ctx.dbDatos = db::Database::Open(installed.Db().Path());
    ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    ctx.sSysUser = "CONTADOR";
  }
};

}  // namespace zev::bench
