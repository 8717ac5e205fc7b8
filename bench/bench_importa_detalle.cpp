// The retention import of several thousand accepted records, and, in the same run, the same
// rows inserted into the working table through the database layer in one transaction, in the
// same repetitions. Prints the ratio of the two.
#include "Instalada.h"
#include "Ratio.h"
#include "Scratch.h"

#include <string>
#include <vector>

#include "imports/Ventanas.h"
#include "platform/forms/User.h"
#include "runtime/TextFile.h"
#include "shell/ModObjetos.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kRegistros = 3000;

std::string Numero(int i) {
  std::string n = std::to_string(10000000 + i);
  return n.substr(n.size() - 8);
}

struct Importacion : bench::Instalada {
  bench::Scratch carpeta{"retenciones"};

  Importacion() {
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    ctx.sSysPath = carpeta.Path().string() + "/";
    ctx.sRutaRPT = carpeta.Path().string();
    imports::RegistraVentanas(ctx);
    std::vector<std::string> lineas;
    for (int i = 0; i < kRegistros; ++i)
      lineas.push_back("1|" + Numero(i) + "||perez|lopez|juan||20050301|100000|20050415|");
    rt::WriteLines(carpeta.File("0917" + std::string(kRuc) + "RETENC41.TXT"), lineas);
  }
  ~Importacion() { Vacia(); }

  void Vacia() { ctx.dbDatos.Execute("DELETE FROM TMPF917REDUIT"); }

  void Importa() {
    desktop.OnModal("frmImportarU41", [this](forms::Form& f) {
      f.Get<forms::DirList>("DirDirectorio").SetPath(carpeta.Path().string());
      forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
      f.Unload();
    });
    shell::ModObjetos::AbreFormulario(ctx, kRuc, 0, "frmImportarU41", "", "", false, "", {""});
  }
};

Importacion& Una() {
  static Importacion importacion;
  return importacion;
}

// The same rows inserted, every column of each, in one transaction.
void Insertar(Importacion& i) {
  auto& db = i.ctx.dbDatos;
  db::Transaction tx(db);
  for (int n = 0; n < kRegistros; ++n)
    db.Execute(
        "INSERT INTO TMPF917REDUIT (TIP_DOC_D, Doc_id_d, periodo, Formulario, Semana, tipo_doc, nro_doc, tipo_des,"
        " des_nom_razon, des_apellido_p, des_apellido_m, des_nombres, fec_dist_div, mto_imp_base, mto_retenc,"
        " fec_pago, cNumero) VALUES (6, ?, '2005', '0917', 0, 1, ?, '1', 'PEREZ LOPEZ, JUAN', 'PEREZ', 'LOPEZ',"
        " 'JUAN', '2005-03-01', '100000', '4100', '2005-04-15', '000000')",
        {kRuc, Numero(n)});
  tx.Commit();
}

}  // namespace

int main(int argc, char** argv) {
  auto& i = Una();
  bench::Harness harness(argc, argv);
  harness.Add({"import of the records", [&] { i.Importa(); }, [&] { i.Vacia(); }})
      .Add({"layer inserts", [&] { Insertar(i); }, [&] { i.Vacia(); }})
      .Ratio("import of the records / layer inserts of as many rows", "import of the records", "layer inserts");
  return harness.Run();
}
