// Page 5 and the lists after it laid out for a declaration with a few thousand detail rows
// (queries, the writer's lines on a spool file), and, in the same run, as many mark-up lines
// written straight to a file. Prints the ratio of the two.
#include <benchmark/benchmark.h>

#include "Instalada.h"
#include "Ratio.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "printing/Reporte.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kSocios = 2000;
constexpr int kMermas = 1000;
constexpr int kNoDomiciliados = 500;

struct Declaracion : bench::Instalada {
  Declaracion() {
    ctx.sRucDecl = kRuc;
    ctx.bImpHistorico = false;
    auto& db = ctx.dbDatos;
    Borra();
    db::Transaction unidad(db);
    for (int i = 1; i <= kSocios; ++i)
      db.Execute("INSERT INTO F917SOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio,"
                 " nro_doc_socio, des_nom_razon, cod_pais, porcentaje, cnumero)"
                 " VALUES (6, ?, '2005', '0917', '01', 1, ?, ?, '9589', '1.5', '000000')",
                 {kRuc, std::to_string(10000000 + i), "SOCIO " + std::to_string(i)});
    for (int i = 1; i <= kMermas; ++i)
      db.Execute("INSERT INTO F917MERMAS (tip_doc_d, doc_id_d, periodo, formulario, ind_inf_tecnico, num_inf_tecnico,"
                 " tip_documento, num_documento, des_nom_razon, num_colegiatura, mto_merma, cnumero)"
                 " VALUES (6, ?, '2005', '0917', 1, ?, 6, '20100000009', 'PERITO', '123', '4500', '000000')",
                 {kRuc, std::to_string(i)});
    for (int i = 1; i <= kNoDomiciliados; ++i)
      db.Execute("INSERT INTO F917NODOMIC (tip_doc_d, doc_id_d, Periodo, formulario, Semana, tipo_doc, nro_doc,"
                 " Beneficiario, cod_pais, direccion, No_retencion, retencion, mto_retenido, cnumero)"
                 " VALUES (6, ?, '2005', '0917', 0, '1', ?, ?, '9249', 'AV. 1', '1000', '2000', '300', '000000')",
                 {kRuc, std::to_string(i), "BENEFICIARIO " + std::to_string(i)});
    unidad.Commit();
    lineas = rt::ReadLines(Reporte()).size();
  }
  ~Declaracion() { Borra(); }

  void Borra() {
    for (const char* t : {"F917SOCIOS", "F917MERMAS", "F917NODOMIC"})
      ctx.dbDatos.Execute(std::string("DELETE FROM ") + t + " WHERE doc_id_d=?", {kRuc});
  }

  // Lays out page 5 and its lists into a spool file; its path.
  std::string Reporte() {
    const std::string ruta = (carpeta / "hoja5.PRN").string();
    rt::TextFile spool(ruta, rt::TextFile::Mode::Output);
    printing::Reporte reporte(ctx, spool);
    reporte.CargaCasillas();
    reporte.CuentaTemas();
    reporte.pHoja5();
    spool.Close();
    return ruta;
  }

  std::filesystem::path carpeta = installer::testing::FreshTempFolder("bench_hoja5");
  std::size_t lineas = 0;
};

Declaracion& Una() {
  static Declaracion d;
  return d;
}

void BM_Hoja5(benchmark::State& state) {
  auto& d = Una();
  for (auto _ : state) benchmark::DoNotOptimize(d.Reporte());
  state.counters["lineas"] = static_cast<double>(d.lineas);
}

// The same number of positioned-text lines, formatted and written with the C library.
void BM_LineasCrudas(benchmark::State& state) {
  auto& d = Una();
  const std::string ruta = (d.carpeta / "crudas.PRN").string();
  for (auto _ : state) {
    std::FILE* f = std::fopen(ruta.c_str(), "w");
    for (std::size_t i = 0; i < d.lineas; ++i)
      std::fprintf(f, "pPos|%d|%d|%-25s|False|8|%d|\r\n", 4200, static_cast<int>(890 + 270 * (i % 50)), "SOCIO",
                   static_cast<int>(6 + i / 400));
    std::fclose(f);
  }
}

BENCHMARK(BM_Hoja5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineasCrudas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return zev::bench::RunWithRatio(argc, argv,
                                  zev::bench::RatioReporter("BM_Hoja5", "BM_LineasCrudas", "page 5 and lists / raw lines"));
}
