// The counterpart list of a box with a few thousand rows opened and closed through the router
// (rows read, value list of the types, total): once on the window model alone, and once in
// its window on the Qt desktop with its grid filled, on the platform the session has (a display
// when there is one, else Qt's offscreen platform), named before the figures. In the same
// repetitions, the bare row query of the box is read with a raw prepared statement. Prints the
// ratio of each open to that query.
#include <sqlite3.h>

#include <QApplication>
#include <QTimer>

#include "Instalada.h"
#include "Plataforma.h"
#include "Ratio.h"

#include <memory>
#include <string>

#include "balance/Ventanas.h"
#include "gui/QtDesktop.h"
#include "platform/family/FamilyDatabase.h"
#include "platform/forms/User.h"
#include "shell/ModObjetos.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kFilas = 3000;

// The box's rows, written once for every open.
void Filas(db::Database& db) {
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

std::string Abre(shell::Context& ctx) {
  return shell::ModObjetos::AbreFormulario(ctx, kRuc, 0, "frasiscasillasef", "", "", false, "",
                                           {"301", "Ingrese el Detalle de Clientes : "})
      .BoxText();
}

constexpr const char* kLista = "frmAsisCasillasEF";

// On the window model: the scripted user closes the list as soon as it shows.
struct Modelo : bench::Instalada {
  Modelo() { balance::RegistraVentanas(ctx); }
  std::string Abre() {
    desktop.OnModal(kLista, [](forms::Form& f) { f.Get<forms::CommandButton>("cmdAccion", 3).SetValue(true); });
    return ::Abre(ctx);
  }
};

// In its window: once the modal loop has shown the list and painted what is pending, "Salir".
struct Ventana {
  gui::QtDesktop desktop;
  const rt::SystemClock clock;
  shell::Context ctx{desktop, clock};

  explicit Ventana(const std::string& ruta) {
    ctx.dbDatos = family::OpenFamilyDatabase(ruta, {});
    ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    ctx.sSysUser = "CONTADOR";
    balance::RegistraVentanas(ctx);
  }
  std::string Abre() {
    QTimer::singleShot(0, [this] {
      QApplication::processEvents();
      if (forms::Form* lista = desktop.LoadedForm(kLista))
        forms::user::Click(lista->Get<forms::CommandButton>("cmdAccion", 3));
    });
    return ::Abre(ctx);
  }
};

// The box's rows, every column read, in the list's order.
void ConsultaCruda(sqlite3* h) {
  const char* sql =
      "SELECT * FROM TMPF917CASEF WHERE tip_doc_d=6 AND doc_id_d=? AND periodo='2005' AND formulario='0917'"
      " AND casilla='301' ORDER BY tipo_doc, nro_doc";
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(h, sql, -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, kRuc, -1, SQLITE_STATIC);
  long bytes = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) bytes += sqlite3_column_bytes(stmt, c);
  sqlite3_finalize(stmt);
  bench::DoNotOptimize(bytes);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string plataforma = bench::Plataforma();
  // The offscreen platform's notes (a window it cannot raise) are no figures.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QApplication app(argc, argv);
  Modelo modelo;
  Filas(modelo.ctx.dbDatos);
  Ventana ventana(modelo.ctx.dbDatos.Path());
  bench::Harness harness(argc, argv);
  std::printf("Qt platform: %s\n", plataforma.c_str());
  harness.Add({"list on the window model", [&] { bench::DoNotOptimize(modelo.Abre()); }})
      .Add({"list in its window", [&] { bench::DoNotOptimize(ventana.Abre()); }})
      .Add({"bare row query", [&] { ConsultaCruda(modelo.ctx.dbDatos.Handle()); }})
      .Ratio("counterpart list in its window / bare row query (aim: at most 3)", "list in its window", "bare row query")
      .Ratio("counterpart list on the window model / bare row query", "list on the window model", "bare row query");
  const int status = harness.Run();
  modelo.ctx.dbDatos.Execute("DELETE FROM TMPF917CASEF");
  return status;
}
