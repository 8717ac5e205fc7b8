// The load of the payments-on-account assistant of box 128 over sixteen stored months (64
// cells, each change recomputing its month total and the grand total) and, in the same
// repetitions, the same 16 rows read alone. Prints the ratio of the two, and beside it the
// dialog's construction (its controls made, before any row is read) against the same rows.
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
  std::unique_ptr<assistants::FrmAnexo128> dialogo;
  const auto nuevo = [&] {
    dialogo.reset();
    dialogo = std::make_unique<assistants::FrmAnexo128>(ctx);
  };
  zev::bench::Harness harness(argc, argv);
  harness.Add({"construction of the 128 assistant", nuevo, [&] { dialogo.reset(); }})
      .Add({"Load of the 128 assistant",
            [&] {
              dialogo->sRuc = kRuc;
              dialogo->iAccion = 1;
              dialogo->Load();
              bench::DoNotOptimize(dialogo->Get<forms::TextBox>("TxtTotalImp").Text());
            },
            nuevo})
      .Add({"its 16 rows read alone", [&] { bench::DoNotOptimize(assistants::LeeActa(ctx, "4")); }})
      .Ratio("Load of the 128 assistant / its 16 rows read alone (aim: at most 6)", "Load of the 128 assistant",
             "its 16 rows read alone")
      .Ratio("construction of the 128 assistant / its 16 rows read alone", "construction of the 128 assistant",
             "its 16 rows read alone");
  const int status = harness.Run();
  dialogo.reset();
  return status;
}
