// The retention import of 3,000 and of 30,000 accepted records, and, in the same run, the same
// rows inserted into the working table through the database layer in one transaction, in the
// same repetitions. Prints the ratio of the two at each size, and how the import's time grows
// from the smaller file to the tenfold one.
#include "Instalada.h"
#include "Ratio.h"
#include "Scratch.h"

#include <memory>
#include <string>
#include <vector>

#include "imports/Ventanas.h"
#include "platform/forms/User.h"
#include "runtime/TextFile.h"
#include "shell/ModObjetos.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";
constexpr int kPocos = 3000;
constexpr int kMuchos = 30000;

std::string Numero(int i) {
  std::string n = std::to_string(10000000 + i);
  return n.substr(n.size() - 8);
}

// A folder holding the file of `registros` retention records.
struct Archivo {
  explicit Archivo(int registros) : registros(registros), carpeta("retenciones-" + std::to_string(registros)) {
    std::vector<std::string> lineas;
    for (int i = 0; i < registros; ++i)
      lineas.push_back("1|" + Numero(i) + "||perez|lopez|juan||20050301|100000|20050415|");
    rt::WriteLines(carpeta.File("0917" + std::string(kRuc) + "RETENC41.TXT"), lineas);
  }

  int registros;
  bench::Scratch carpeta;
};

struct Importacion : bench::Instalada {
  bench::Scratch reportes{"retenciones-reportes"};

  Importacion() {
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    ctx.sSysPath = reportes.Path().string() + "/";
    ctx.sRutaRPT = reportes.Path().string();
    imports::RegistraVentanas(ctx);
  }
  ~Importacion() { Vacia(); }

  void Vacia() { ctx.dbDatos.Execute("DELETE FROM TMPF917REDUIT"); }

  void Importa(const Archivo& archivo) {
    desktop.OnModal("frmImportarU41", [&archivo](forms::Form& f) {
      f.Get<forms::DirList>("DirDirectorio").SetPath(archivo.carpeta.Path().string());
      forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
      f.Unload();
    });
    shell::ModObjetos::AbreFormulario(ctx, kRuc, 0, "frmImportarU41", "", "", false, "", {""});
  }

  // The same rows inserted, every column of each, in one transaction.
  void Inserta(int registros) {
    auto& db = ctx.dbDatos;
    db::Transaction tx(db);
    for (int n = 0; n < registros; ++n)
      db.Execute(
          "INSERT INTO TMPF917REDUIT (TIP_DOC_D, Doc_id_d, periodo, Formulario, Semana, tipo_doc, nro_doc, tipo_des,"
          " des_nom_razon, des_apellido_p, des_apellido_m, des_nombres, fec_dist_div, mto_imp_base, mto_retenc,"
          " fec_pago, cNumero) VALUES (6, ?, '2005', '0917', 0, 1, ?, '1', 'PEREZ LOPEZ, JUAN', 'PEREZ', 'LOPEZ',"
          " 'JUAN', '2005-03-01', '100000', '4100', '2005-04-15', '000000')",
          {kRuc, Numero(n)});
    tx.Commit();
  }
};

Importacion& Una() {
  static Importacion importacion;
  return importacion;
}

std::string Miles(int n) { return std::to_string(n / 1000) + "," + std::to_string(n % 1000 + 1000).substr(1); }

}  // namespace

int main(int argc, char** argv) {
  auto& i = Una();
  bench::Harness harness(argc, argv);
  std::vector<std::unique_ptr<Archivo>> archivos;
  for (const int registros : {kPocos, kMuchos}) {
    const auto& archivo = *archivos.emplace_back(std::make_unique<Archivo>(registros));
    const std::string importa = "import of " + Miles(registros);
    const std::string inserta = "layer inserts of " + Miles(registros);
    harness.Add({importa, [&i, &archivo] { i.Importa(archivo); }, [&i] { i.Vacia(); }})
        .Add({inserta, [&i, registros] { i.Inserta(registros); }, [&i] { i.Vacia(); }})
        .Ratio(importa + " records / layer inserts of as many rows (aim: at most 3)", importa, inserta);
  }
  // Ten times the records: a linear import takes ten times as long, a quadratic one a hundred.
  harness.Ratio("import of " + Miles(kMuchos) + " / import of " + Miles(kPocos) + " records (aim: at most 12)",
                "import of " + Miles(kMuchos), "import of " + Miles(kPocos))
      .Ratio("layer inserts of " + Miles(kMuchos) + " / of " + Miles(kPocos) + " rows",
             "layer inserts of " + Miles(kMuchos), "layer inserts of " + Miles(kPocos));
  return harness.Run();
}
