// A whole "&Grabar" of an opened declaration with hundreds of working detail rows, and, in the
// same repetitions, the same stored rows written with raw prepared statements in one
// transaction. Prints the ratio of the two.
//
// Then the save of a declaration with thousands of register rows in a table that holds a client's
// own column, against the same save without the column and against a tenth of the rows: the
// client's values put back must cost about what the rows do.
#include <sqlite3.h>

#include "Instalada.h"
#include "Ratio.h"
#include "Scratch.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "declaration/Frm917.h"
#include "runtime/Text.h"
#include "support/InstallerTesting.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kFilasPorTema = 30;
constexpr const char* kTemas[] = {"CASEF",     "REDUIT",   "GNDOMRRTA", "BALANCE", "VEHIC",    "ALQUILER",
                                  "DETVAR",    "RTAFTEEXT", "CREDITOS", "SOCIOS",  "MERMAS",   "DESMEDROS",
                                  "REGALIAS",  "PEREXTRA", "OPERFIN"};

bool EsClave(const std::string& columna) {
  const std::string c = rt::LCase(columna);
  return c == "tip_doc_d" || c == "doc_id_d" || c == "periodo" || c == "formulario";
}

// A stored declaration opened by "Modificar" on a family's database, saved by "&Grabar".
struct Abierta : bench::Instalada {
  std::unique_ptr<declaration::Frm917> form;

  Abierta() = default;
  explicit Abierta(const std::string& base) : Instalada(base) {}
  ~Abierta() { form.reset(); }

  void Abre() {
    form = std::make_unique<declaration::Frm917>(ctx);
    form->iAccion = 1;
    form->sRuc = kRuc;
    form->sRazon = "ALFA S.A.";
    form->Load();
  }

  // Whatever the closing says is answered: as many answers as the first save took.
  void Graba() {
    for (std::size_t i = 0; i < mensajes; ++i) desktop.Answer(forms::MsgResult::OK);
    const auto antes = desktop.Messages().size();
    form->Graba();
    mensajes = desktop.Messages().size() - antes;
  }
  std::size_t mensajes = 4;
};

struct Declaracion : Abierta {
  // The stored rows a save leaves, table by table, for the raw writer.
  std::vector<std::pair<std::string, db::Snapshot>> guardadas;

  Declaracion() {
    auto& db = ctx.dbDatos;
    GuardaDeclaracion(kRuc);
    Abre();
    Trabajo();
    Graba();
    for (const auto& t : Tablas())
      guardadas.emplace_back(t, db.Query("SELECT * FROM " + t + " WHERE doc_id_d = ?", {kRuc}));
  }
  ~Declaracion() {
    form.reset();  // before the rows it would read go
    for (const auto& t : Tablas()) ctx.dbDatos.Execute("DELETE FROM " + t);
    ctx.dbDatos.Execute("DELETE FROM CONT");
  }

  static std::vector<std::string> Tablas() {
    std::vector<std::string> t{"CAB", "DET", "ACTA"};
    for (const char* tema : kTemas) t.push_back(std::string("F917") + tema);
    return t;
  }

  // Rows in every working table: each column holds the row's number in its own type.
  void Trabajo() {
    auto& db = ctx.dbDatos;
    for (const char* tema : kTemas) {
      const std::string tabla = std::string("TMPF917") + tema;
      db.Execute("DELETE FROM " + tabla);
      const auto columnas = db.Columns(tabla);
      for (int i = 1; i <= kFilasPorTema; ++i) {
        std::string nombres, marcas;
        db::Params valores;
        for (const auto& c : columnas) {
          nombres += (nombres.empty() ? "" : ", ") + c.name;
          marcas += marcas.empty() ? "?" : ", ?";
          if (EsClave(c.name)) {
            const std::string n = rt::LCase(c.name);
            valores.emplace_back(n == "tip_doc_d" ? db::Value(6) : n == "doc_id_d" ? db::Value(kRuc)
                                                              : n == "periodo"   ? db::Value("2005")
                                                                                 : db::Value("0917"));
          } else if (c.type == db::ColumnType::Text) {
            const std::string n = std::to_string(i);
            valores.emplace_back(c.size > 0 ? n.substr(0, static_cast<std::size_t>(c.size)) : n);
          } else if (c.type == db::ColumnType::Date) {
            valores.emplace_back(rt::DateTime::Serial(2005, 6, i));
          } else {
            valores.emplace_back(i);
          }
        }
        db.Execute("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")", valores);
      }
    }
    form->Get<forms::OptionButton>("OptITF", 0).SetValue(true);
    form->Get<forms::OptionButton>("OptActEco", 1).SetValue(true);
  }
};

Declaracion& Una() {
  static Declaracion declaracion;
  return declaracion;
}

void Enlaza(sqlite3_stmt* stmt, int i, const db::Value& v) {
  if (v.IsNull()) sqlite3_bind_null(stmt, i);
  else if (const auto* n = v.AsInteger()) sqlite3_bind_int64(stmt, i, *n);
  else if (const auto* x = v.AsDouble()) sqlite3_bind_double(stmt, i, *x);
  else sqlite3_bind_text(stmt, i, v.Text().c_str(), -1, SQLITE_TRANSIENT);
}

// The same rows: each table's rows of the declaration deleted and written again.
void Crudo(Declaracion& d) {
  sqlite3* h = d.ctx.dbDatos.Handle();
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  for (const auto& [tabla, filas] : d.guardadas) {
    sqlite3_stmt* borra = nullptr;
    sqlite3_prepare_v2(h, ("DELETE FROM " + tabla + " WHERE doc_id_d = ?").c_str(), -1, &borra, nullptr);
    sqlite3_bind_text(borra, 1, kRuc, -1, SQLITE_STATIC);
    sqlite3_step(borra);
    sqlite3_finalize(borra);
    if (filas.Empty()) continue;
    std::string marcas;
    for (std::size_t i = 0; i < filas.Fields().size(); ++i) marcas += i ? ",?" : "?";
    sqlite3_stmt* inserta = nullptr;
    sqlite3_prepare_v2(h, ("INSERT INTO " + tabla + " VALUES (" + marcas + ")").c_str(), -1, &inserta, nullptr);
    for (const auto& fila : filas) {
      for (std::size_t i = 0; i < fila.size(); ++i) Enlaza(inserta, static_cast<int>(i + 1), fila[i]);
      sqlite3_step(inserta);
      sqlite3_reset(inserta);
    }
    sqlite3_finalize(inserta);
  }
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

// A copy of the installed family in a folder of its own: a column one benchmark adds to its tables
// is no other's, and its working tables hold one open declaration.
struct FamiliaPropia {
  bench::Scratch carpeta{"grabacion"};
  std::string base = Copia();

  std::string Copia() const {
    const auto familia = carpeta.Path() / "familia";
    if (const std::string fallo = installer::testing::KeptFamily::CopyTo(familia); !fallo.empty())
      throw std::runtime_error(fallo);
    return (familia / "ZEVBASE.MDB").string();
  }
};

// A stored declaration with `filas` register rows (REDUIT), opened; with `nota`, the register table
// holds a client's own column, added by SQLite's shell, with a value on every row.
struct Registros : FamiliaPropia, Abierta {
  Registros(int filas, bool nota) : Abierta(base) {
    auto& db = ctx.dbDatos;
    GuardaDeclaracion(kRuc);
    for (int i = 1; i <= filas; ++i)
      db.Execute("INSERT INTO F917REDUIT (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, "
                 "tipo_des, des_apellido_p, des_apellido_m, des_nombres, fec_dist_div, mto_imp_base, mto_retenc, "
                 "fec_pago, cnumero) VALUES (6, ?, '2005', '0917', 0, 1, ?, '1', 'PEREZ', 'GOMEZ', 'JUAN', "
                 "'2005-03-15', '1000', '41', '2005-02-28', '000000')",
                 {kRuc, std::to_string(10'000'000 + i)});
    constexpr const char* kNota =
        "ALTER TABLE F917REDUIT ADD COLUMN nota TEXT; UPDATE F917REDUIT SET nota = 'nota-' || nro_doc";
    if (nota && sqlite3_exec(db.Handle(), kNota, nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db.Handle()));
    Abre();
    form->Get<forms::OptionButton>("OptITF", 0).SetValue(true);
    Graba();
    // A save that lost a row or a client's value would be measured for nothing.
    const auto quedan = db.Query(std::string("SELECT count(*) FROM F917REDUIT WHERE doc_id_d = ?") +
                                     (nota ? " AND nota = 'nota-' || nro_doc" : ""),
                                 {kRuc});
    if (quedan.First()[0].Integer() != filas) throw std::runtime_error("the save did not keep the register rows");
  }
};

}  // namespace

int main(int argc, char** argv) {
  auto& d = Una();
  Registros conNota(10'000, true), sinNota(10'000, false), pocas(1'000, true);
  zev::bench::Harness harness(argc, argv);
  harness.Add({"save of the declaration", [&] { d.Graba(); }})
      .Add({"raw writes of its rows", [&] { Crudo(d); }})
      .Add({"10,000 rows, client's column", [&] { conNota.Graba(); }})
      .Add({"10,000 rows, no such column", [&] { sinNota.Graba(); }})
      .Add({"1,000 rows, client's column", [&] { pocas.Graba(); }})
      .Ratio("save of the declaration / raw writes of its rows (aim: at most 1.8)", "save of the declaration",
             "raw writes of its rows")
      .Ratio("save of 10,000 register rows with a client's column / without it (aim: at most 1.5)",
             "10,000 rows, client's column", "10,000 rows, no such column")
      .Ratio("the same save of 10,000 rows / of 1,000 (growth, aim: at most 12)", "10,000 rows, client's column",
             "1,000 rows, client's column");
  return harness.Run();
}
