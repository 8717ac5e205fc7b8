// "&Aceptar" of the additions assistant of box 103 with its 27 cells filled, and, in the same
// repetitions, the same 27 DET rows written through the database layer in one transaction.
// Prints the ratio of the two.
#include "Instalada.h"
#include "Ratio.h"

#include <memory>
#include <string>

#include "assistants/FrmAnexo103.h"
#include "platform/forms/User.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kPrimera = 520, kCeldas = 27;

bench::Instalada& Una() {
  static bench::Instalada instalada;
  return instalada;
}

// A fresh assistant, as the router makes one, with every cell typed.
std::unique_ptr<assistants::FrmAnexo103> Llena(shell::Context& ctx) {
  auto dialogo = std::make_unique<assistants::FrmAnexo103>(ctx);
  dialogo->sRuc = kRuc;
  dialogo->iAccion = 1;
  dialogo->Load();
  for (int i = 0; i < kCeldas; ++i)
    dialogo->Get<forms::TextBox>("TxtMonto", i).SetText(std::to_string(1000 * (i + 1)));
  return dialogo;
}

// The same rows: the range deleted, then one bound insert a row, in one transaction.
void Capa(db::Database& db) {
  db::Transaction unidad(db);
  db.Execute("DELETE FROM DET WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO='2005' AND FORMULARIO='0917'"
             " AND (VAL(CASILLA) >= 520 AND VAL(CASILLA) <= 546)",
             {kRuc});
  for (int i = 0; i < kCeldas; ++i)
    db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, cNumero)"
               " VALUES (6, ?, '2005', '0917', ?, ?, '01', '000000')",
               {kRuc, std::to_string(kPrimera + i), std::to_string(1000 * (i + 1))});
  unidad.Commit();
}

}  // namespace

int main(int argc, char** argv) {
  auto& ctx = Una().ctx;
  std::unique_ptr<assistants::FrmAnexo103> dialogo;
  forms::CommandButton* aceptar = nullptr;
  zev::bench::Harness harness(argc, argv);
  harness
      .Add({"Aceptar of the 103 assistant", [&] { aceptar->Fire(forms::Event::Click); },
            [&] {
              dialogo.reset();
              dialogo = Llena(ctx);
              aceptar = &dialogo->Get<forms::CommandButton>("CmdGrabar");
            }})
      .Add({"its rows through the layer", [&] { Capa(ctx.dbDatos); }})
      .Ratio("Aceptar of the 103 assistant / its rows written through the layer (aim: at most 1.5)",
             "Aceptar of the 103 assistant", "its rows through the layer");
  const int status = harness.Run();
  dialogo.reset();
  return status;
}
