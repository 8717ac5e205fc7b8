// Page 5 and the lists after it laid out for a declaration with a few thousand detail rows
// (queries, the writer's lines on a spool file), and, in the same run, as many mark-up lines
// written straight to a file, in the same repetitions. Prints the ratio of the two.
#include "Instalada.h"
#include "Ratio.h"
#include "Scratch.h"

#include <cstdio>
#include <string>

#include "printing/Hoja5.h"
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
    const std::string ruta = carpeta.File("hoja5.PRN");
    rt::TextFile spool(ruta, rt::TextFile::Mode::Output);
    printing::Reporte reporte(ctx, spool);
    reporte.CargaCasillas();
    pHoja5(reporte, CuentaTemas(reporte).existe);
    spool.Close();
    return ruta;
  }

  bench::Scratch carpeta{"hoja5"};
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
    std::fprintf(f, "pPos|%d|%d|%-25s|False|8|%d|\r\n", 4200, static_cast<int>(890 + 270 * (i % 50)), "SOCIO",
                 static_cast<int>(6 + i / 400));
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  auto& d = Una();
  const std::string crudas = d.carpeta.File("crudas.PRN");
  bench::Harness harness(argc, argv);
  harness.Add({"page 5 and lists", [&] { bench::DoNotOptimize(d.Reporte()); }})
      .Add({"raw lines", [&] { LineasCrudas(crudas, d.lineas); }})
      .Ratio("page 5 and lists / raw lines (" + std::to_string(d.lineas) + " lines; aim: at most 3.5)",
             "page 5 and lists", "raw lines");
  return harness.Run();
}
