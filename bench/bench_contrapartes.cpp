// The counterpart list of a box with a few thousand rows opened and closed through the router
// (rows read, value list of the types, total), and, in the same run, the bare row query of the
// box read with a raw prepared statement. Prints the ratio of the two.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "Instalada.h"
#include "Ratio.h"

#include <string>

#include "balance/Ventanas.h"
#include "shell/ModObjetos.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kFilas = 3000;

struct Lista : bench::Instalada {
  Lista() {
    balance::RegistraVentanas(ctx);
    auto& db = ctx.dbDatos;
    db.Execute("DELETE FROM TMPF917CASEF");
    db::Transaction unidad(db);
    for (int i = 1; i <= kFilas; ++i)
      db.Execute("INSERT INTO TMPF917CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc,"
                 " nro_doc, tipo_des, des_nom_razon, des_razon, saldo, cnumero)"
                 " VALUES (6, ?, '2005', '0917', 0, '301', 0, ?, '0', ?, ?, ?, '000000')",
                 {kRuc, "DOC" + std::to_string(i), "CLIENTE " + std::to_string(i), "CLIENTE " + std::to_string(i),
                  std::to_string(10000 + i)});
    unidad.Commit();
  }
  ~Lista() { ctx.dbDatos.Execute("DELETE FROM TMPF917CASEF"); }

  std::string Abre() {
    desktop.OnModal("frmAsisCasillasEF", [](forms::Form& f) { f.Get<forms::CommandButton>("cmdAccion", 3).SetValue(true); });
    return shell::ModObjetos::AbreFormulario(ctx, kRuc, 0, "frasiscasillasef", "", "", false, "",
                                             {"301", "Ingrese el Detalle de Clientes : "})
        .BoxText();
  }
};

Lista& Una() {
  static Lista lista;
  return lista;
}

void BM_AbreLista(benchmark::State& state) {
  auto& l = Una();
  for (auto _ : state) benchmark::DoNotOptimize(l.Abre());
  state.counters["filas"] = kFilas;
}

// The box's rows, every column read, in the list's order.
void BM_ConsultaCruda(benchmark::State& state) {
  auto& l = Una();
  sqlite3* h = l.ctx.dbDatos.Handle();
  const char* sql =
      "SELECT * FROM TMPF917CASEF WHERE tip_doc_d=6 AND doc_id_d=? AND periodo='2005' AND formulario='0917'"
      " AND casilla='301' ORDER BY tipo_doc, nro_doc";
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, kRuc, -1, SQLITE_STATIC);
    long bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) bytes += sqlite3_column_bytes(stmt, c);
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(bytes);
  }
}

BENCHMARK(BM_AbreLista)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultaCruda)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return zev::bench::RunWithRatio(
      argc, argv, zev::bench::RatioReporter("BM_AbreLista", "BM_ConsultaCruda", "counterpart list / bare row query"));
}
