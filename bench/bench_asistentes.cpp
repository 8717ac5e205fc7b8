// "&Aceptar" of the additions assistant of box 103 with its 27 cells filled, and, in the same
// run, the same 27 DET rows written through the database layer in one transaction. Prints the
// ratio of the two.
#include <benchmark/benchmark.h>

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

void BM_Aceptar103(benchmark::State& state) {
  auto& ctx = Una().ctx;
  for (auto _ : state) {
    state.PauseTiming();
    auto dialogo = Llena(ctx);
    auto& aceptar = dialogo->Get<forms::CommandButton>("CmdGrabar");
    state.ResumeTiming();
    aceptar.Fire(forms::Event::Click);
  }
}

// The same rows: the range deleted, then one bound insert a row, in one transaction.
void BM_Capa(benchmark::State& state) {
  auto& db = Una().ctx.dbDatos;
  for (auto _ : state) {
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
}

BENCHMARK(BM_Aceptar103)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Capa)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return zev::bench::RunWithRatio(
      argc, argv,
      zev::bench::RatioReporter("BM_Aceptar103", "BM_Capa", "Aceptar of the 103 assistant / its rows written through the layer"));
}
