// The load of the fixed-asset grid of box 317 over nine full stored rows (81 cells, each change
// recomputing its row's closing balance and the box total) and, in the same repetitions, the
// same 81 texts set into text boxes that run no handler. Prints the ratio of the two.
#include "Instalada.h"
#include "Ratio.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistants/FrmAnexo317A.h"
#include "platform/forms/Controls.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kClases = 9, kColumnas = 9;

bench::Instalada& Una() {
  static bench::Instalada instalada;
  return instalada;
}

// A full row: every input column holds an amount, its retirements negative.
void GuardaFilas(db::Database& db) {
  for (int clase = 1; clase <= kClases; ++clase) {
    const std::string n = std::to_string(clase);
    db.Execute("INSERT INTO F917MOV_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact,"
               " SaldoIni, AdiCompMej, AdiAportes, AdiCosto, AdiIncMayorVal, AdiIncRevVol, AdiOtras, RetVentas,"
               " RetOtros, SaldoFin, cnumero)"
               " VALUES (6, ?, '2005', '0917', 0, '317', ?, ?, '100', '200', '300', '400', '500', '600', '-50',"
               " '-60', ?, '000000')",
               {kRuc, n, std::to_string(100000 * clase), std::to_string(100000 * clase + 1990)});
  }
}

}  // namespace

int main(int argc, char** argv) {
  auto& ctx = Una().ctx;
  // Rolled back at the end: the installed database stays as it was.
  std::optional<db::Transaction> nada(std::in_place, ctx.dbDatos);
  ctx.dbDatos.Execute("DELETE FROM F917MOV_IME");
  GuardaFilas(ctx.dbDatos);

  std::unique_ptr<assistants::FrmAnexo317A> grilla;
  forms::Form cajas(Una().desktop, "Cajas");
  std::vector<forms::TextBox*> celdas;
  for (int i = 0; i < kClases * kColumnas; ++i) celdas.push_back(&cajas.Add<forms::TextBox>("Caja", i));
  const std::vector<std::string> textos = [] {
    std::vector<std::string> t;
    for (int i = 0; i < kClases * kColumnas; ++i) t.push_back(std::to_string(1000 * (i + 1)));
    return t;
  }();

  zev::bench::Harness harness(argc, argv);
  harness
      .Add({"Load of the 317 grid",
            [&] {
              grilla->sRuc = kRuc;
              grilla->iAccion = 1;
              grilla->Load();
              bench::DoNotOptimize(grilla->Get<forms::TextBox>("TxtTotalCas").Text());
            },
            [&] {
              grilla.reset();
              grilla = std::make_unique<assistants::FrmAnexo317A>(ctx);
            }})
      .Add({"81 text boxes set",
            [&] {
              for (std::size_t i = 0; i < celdas.size(); ++i) celdas[i]->SetText(textos[i]);
            },
            [&] {
              for (auto* celda : celdas) celda->SetText("");
            }})
      .Ratio("Load of the 317 grid / 81 handler-less text boxes set", "Load of the 317 grid", "81 text boxes set");
  const int status = harness.Run();
  grilla.reset();
  return status;
}
