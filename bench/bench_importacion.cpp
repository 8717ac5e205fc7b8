// The trial balance's import of several thousand accepted lines, and, in the same run, the same
// number of row updates of the working table through the database layer in one transaction,
// in the same repetitions. Prints the ratio of the two.
#include "Instalada.h"
#include "Ratio.h"
#include "Scratch.h"

#include <memory>
#include <string>
#include <vector>

#include "balance/Ventanas.h"
#include "engine/TablaBalance.h"
#include "platform/database/SqlList.h"
#include "platform/forms/User.h"
#include "runtime/TextFile.h"
#include "shell/MDIFrm.h"
#include "shell/ModObjetos.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kLineas = 5000;

struct Importacion : bench::Instalada {
  std::unique_ptr<shell::MDIFrm> mdi;
  bench::Scratch carpeta{"balance"};
  std::vector<std::string> cuentas;  // the accounts of the lines, in file order

  Importacion() {
    ctx.sSysPath = carpeta.Path().string() + "/";
    ctx.sRutaRPT = carpeta.Path().string();
    mdi = std::make_unique<shell::MDIFrm>(ctx);
    ctx.mdi = mdi.get();
    mdi->ShowDeclaration(kRuc, "ALFA S.A.", "2005", "0917");
    balance::RegistraVentanas(ctx);
    // Balance-sheet and result accounts in turn, each line accepted.
    std::vector<std::string> codigos;
    for (const auto& fila : ctx.dbDatos.Query("SELECT codigo, indica FROM F917BALCUEN WHERE indica<>'9'"))
      codigos.push_back(fila[0].Text() + (fila[1].Text() == "1" ? "|1500|200|" : "|||") + "7000|2500|100|50|");
    std::vector<std::string> lineas;
    for (int i = 0; i < kLineas; ++i) {
      lineas.push_back(codigos[static_cast<std::size_t>(i) % codigos.size()]);
      cuentas.push_back(lineas.back().substr(0, lineas.back().find('|')));
    }
    rt::WriteLines(carpeta.File("0917" + std::string(kRuc) + "2005.TXT"), lineas);
  }
  ~Importacion() {
    ctx.mdi = nullptr;
    mdi.reset();
    ctx.dbDatos.Execute("DELETE FROM TMPF917BALANCE");
  }

  void Importa() {
    desktop.OnModal(declaration::kVentanaTransferencia, [this](forms::Form& f) {
      f.Get<forms::DirList>("DirDirectorio").SetPath(carpeta.Path().string());
      desktop.Answer(forms::MsgResult::OK, "La importación fue satisfactoria.");
      forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
      f.Unload();
    });
    shell::ShowFresh(ctx, declaration::kVentanaTransferencia);
  }
};

Importacion& Una() {
  static Importacion importacion;
  return importacion;
}

// The same number of rows updated, each with its fourteen amounts, in one transaction.
void Actualizar(Importacion& i) {
  auto& db = i.ctx.dbDatos;
  const std::string sql = "UPDATE TMPF917BALANCE SET " +
                          db::List(declaration::kCamposBalance, [](std::string_view c) { return std::string(c) + "=?"; }) +
                          " WHERE codigo=?";
  db::Transaction tx(db);
  for (const auto& cuenta : i.cuentas) {
    db::Params valores(declaration::kMontosBalance, db::Value("1500"));
    valores.emplace_back(cuenta);
    db.Execute(sql, valores);
  }
  tx.Commit();
}

}  // namespace

int main(int argc, char** argv) {
  auto& i = Una();
  bench::Harness harness(argc, argv);
  harness.Add({"import of the lines", [&] { i.Importa(); }})
      .Add({"layer updates", [&] { Actualizar(i); }})
      .Ratio("import of the lines / layer updates of as many rows", "import of the lines", "layer updates");
  return harness.Run();
}
