// Opening a stored declaration whose detail lists hold thousands of rows, against opening the
// same declaration with empty lists, in the same repetitions. Prints the ratio of the two.
#include "Instalada.h"
#include "Ratio.h"

#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "declaration/Frm917.h"
#include "runtime/Text.h"

namespace {

using namespace zev;

constexpr const char* kConListas = "20500000008";
constexpr const char* kSinListas = "20100000001";
constexpr int kFilas = 6500;
// The detail topics the open copies to the form's lists; the rows are dealt among them in turn.
constexpr const char* kTemas[] = {"CASEF",    "ALQUILER", "SOCIOS",    "MERMAS",  "DESMEDROS", "REGALIAS",
                                  "PEREXTRA", "MINERIA",  "HIDROCAR",  "DETVAR",  "RTAFTEEXT", "OPERFIN",
                                  "CREDITOS", "REDUIT",   "GNDOMRRTA", "VEHIC"};

// A column's value in stored row `i` of the declaration of `ruc`: its number in the column's
// type, small enough for a Byte and short enough for its text.
db::Value Valor(const db::ColumnDef& c, const char* ruc, int i) {
  const std::string n = rt::LCase(c.name);
  if (n == "tip_doc_d") return 6;
  if (n == "doc_id_d") return ruc;
  if (n == "periodo") return "2005";
  if (n == "formulario") return "0917";
  if (c.type == db::ColumnType::Byte) return i % 200;
  if (c.type == db::ColumnType::Date) return rt::DateTime::Serial(2005, 1, 1 + i % 365);
  if (c.type != db::ColumnType::Text) return i;
  const std::string texto = std::to_string(i);
  return c.size > 0 ? texto.substr(0, static_cast<std::size_t>(c.size)) : texto;
}

struct Declaraciones : bench::Instalada {
  std::unique_ptr<declaration::Frm917> form;

  Declaraciones() {
    auto& db = ctx.dbDatos;
    for (const char* ruc : {kConListas, kSinListas}) GuardaDeclaracion(ruc);
    db::Transaction tx(db);
    for (std::size_t t = 0; t < std::size(kTemas); ++t) {
      const std::string tabla = std::string("F917") + kTemas[t];
      const auto columnas = db.Columns(tabla);
      auto filas = db.OpenTable(tabla, "0");
      for (auto i = static_cast<int>(t); i < kFilas; i += static_cast<int>(std::size(kTemas))) {
        auto& fila = filas.AddNew();
        for (std::size_t c = 0; c < columnas.size(); ++c) fila.At(c) = Valor(columnas[c], kConListas, i + 1);
      }
      filas.Update();
    }
    tx.Commit();
  }
  ~Declaraciones() {
    form.reset();
    for (const char* t : {"CAB", "DET", "CONT"}) ctx.dbDatos.Execute(std::string("DELETE FROM ") + t);
    for (const char* tema : kTemas) ctx.dbDatos.Execute(std::string("DELETE FROM F917") + tema);
  }

  // A new form for the declaration of `ruc`, the last one closed first; not timed.
  void Prepara(const char* ruc) {
    form.reset();
    form = std::make_unique<declaration::Frm917>(ctx);
    form->iAccion = 1;
    form->sRuc = ruc;
    form->sRazon = "ALFA S.A.";
  }
};

}  // namespace

int main(int argc, char** argv) {
  Declaraciones d;
  zev::bench::Harness harness(argc, argv);
  harness.Add({"open with 6,500 list rows", [&] { d.form->Load(); }, [&] { d.Prepara(kConListas); }})
      .Add({"open with empty lists", [&] { d.form->Load(); }, [&] { d.Prepara(kSinListas); }})
      .Ratio("open with 6,500 list rows / open with empty lists", "open with 6,500 list rows", "open with empty lists");
  return harness.Run();
}
