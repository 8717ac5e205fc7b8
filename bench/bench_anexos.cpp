// The counterpart annex of a balance-sheet box with a few thousand rows laid out (query, fields,
// the writer's lines on a spool file), and, in the same run, as many mark-up lines written
// straight to a file, in the same repetitions. Prints the ratio of the two.
#include "Instalada.h"
#include "Ratio.h"
#include "Scratch.h"

#include <cstdio>
#include <string>

#include "printing/Anexos.h"
#include "printing/Reporte.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kContrapartes = 3000;

struct Declaracion : bench::Instalada {
  Declaracion() {
    ctx.sRucDecl = kRuc;
    ctx.bImpHistorico = false;
    auto& db = ctx.dbDatos;
    Borra();
    db::Transaction unidad(db);
    for (int i = 1; i <= kContrapartes; ++i)
      db.Execute("INSERT INTO F917CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, Casilla, tipo_doc, nro_doc,"
                 " tipo_des, des_apellido_p, des_apellido_m, des_nombres, des_razon, saldo, cnumero)"
                 " VALUES (6, ?, '2005', '0917', 0, '301', 6, ?, ?, 'QUISPE', 'ROJAS', 'ANA', ?, ?, '000000')",
                 {kRuc, std::to_string(20100000000LL + i), i % 4 ? "2" : "1", "CLIENTE " + std::to_string(i),
                  std::to_string(i * 1250)});
    unidad.Commit();
    lineas = rt::ReadLines(Reporte()).size();
  }
  ~Declaracion() { Borra(); }

  void Borra() { ctx.dbDatos.Execute("DELETE FROM F917CASEF WHERE doc_id_d=?", {kRuc}); }

  // Lays out the annex of box 301 into a spool file; its path.
  std::string Reporte() {
    const std::string ruta = carpeta.File("anexo301.PRN");
    rt::TextFile spool(ruta, rt::TextFile::Mode::Output);
    printing::Reporte reporte(ctx, spool);
    reporte.SetHoja(9);
    ReporteAnexosCasEF(reporte, 301);
    spool.Close();
    return ruta;
  }

  bench::Scratch carpeta{"anexos"};
  std::size_t lineas = 0;
};

Declaracion& Una() {
  static Declaracion d;
  return d;
}

// The same number of positioned-text lines, formatted and written with the C library.
void LineasCrudas(const std::string& ruta, std::size_t lineas) {
  std::FILE* f = std::fopen(ruta.c_str(), "w");
  for (std::size_t i = 0; i < lineas; ++i)
    std::fprintf(f, "pPos|%d|%d|%-30s|False|8|%d|\r\n", 4800, static_cast<int>(890 + 270 * (i % 50)), "CLIENTE",
                 static_cast<int>(10 + i / 200));
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  auto& d = Una();
  const std::string crudas = d.carpeta.File("crudas.PRN");
  bench::Harness harness(argc, argv);
  harness.Add({"counterpart annex", [&] { bench::DoNotOptimize(d.Reporte()); }})
      .Add({"raw lines", [&] { LineasCrudas(crudas, d.lineas); }})
      .Ratio("counterpart annex / raw lines (" + std::to_string(d.lineas) + " lines)", "counterpart annex",
             "raw lines");
  return harness.Run();
}
