// The load of the payments-on-account assistant of box 128 over sixteen stored months (64
// cells, each change recomputing its month total and the grand total) and, in the same run,
// the same 16 rows read alone. Prints the ratio of the two.
#include <benchmark/benchmark.h>

#include "Instalada.h"
#include "Ratio.h"

#include <memory>
#include <optional>
#include <string>

#include "assistants/ActaMensual.h"
#include "assistants/FrmAnexo128.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kMeses = 16;

bench::Instalada& Una() {
  static bench::Instalada instalada;
  return instalada;
}

void BM_Carga128(benchmark::State& state) {
  auto& ctx = Una().ctx;
  for (auto _ : state) {
    auto dialogo = std::make_unique<assistants::FrmAnexo128>(ctx);
    dialogo->sRuc = kRuc;
    dialogo->iAccion = 1;
    dialogo->Load();
    benchmark::DoNotOptimize(dialogo->Get<forms::TextBox>("TxtTotalImp").Text());
    state.PauseTiming();
    dialogo.reset();
    state.ResumeTiming();
  }
}

void BM_Filas(benchmark::State& state) {
  auto& ctx = Una().ctx;
  for (auto _ : state) benchmark::DoNotOptimize(assistants::LeeActa(ctx, "4"));
}

BENCHMARK(BM_Carga128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Filas)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  auto& ctx = Una().ctx;
  // Rolled back at the end: the installed database stays as it was.
  std::optional<db::Transaction> nada(std::in_place, ctx.dbDatos);
  ctx.dbDatos.Execute("DELETE FROM TMPACTA");
  for (int i = 1; i <= kMeses; ++i)
    ctx.dbDatos.Execute("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor)"
                        " VALUES (?, ?, ?, ?, ?, '4', 1)",
                        {assistants::PerPag(ctx, i), std::to_string(1000 * i), std::to_string(10 * i),
                         std::to_string(i), std::to_string(250000 + i)});
  return zev::bench::RunWithRatio(
      argc, argv,
      zev::bench::RatioReporter("BM_Carga128", "BM_Filas", "Load of the 128 assistant / its 16 rows read alone"));
}
