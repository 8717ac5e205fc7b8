#pragma once
// An import dialog opened through the router on a new declaration of kRucEjemplo, walked to a folder
// that holds the file, and what it leaves: rows, spool rows, report lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "imports/Ventanas.h"
#include "platform/forms/User.h"
#include "printing/Ventanas.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"
#include "support/InstallerTesting.h"

namespace zev::imports::testing {

namespace fs = std::filesystem;

using ::zev::testing::kRucEjemplo;
inline constexpr const char* kYaExiste =
    "Ya existe el tipo y número de documento. Se está actualizando el existente";

// The three dialogs: router key, window name and the file it looks for.
struct Dialogo {
  const char* clave;
  const char* ventana;
  std::string archivo;
  std::vector<std::string> datos;
};
inline Dialogo Retenciones() {
  return {"frmImportarU41", "frmImportarU41", "0917" + std::string(kRucEjemplo) + "RETENC41.TXT", {""}};
}
inline Dialogo Casilla(const std::string& casilla = "301") {
  return {"frasiscasillasefimp", "frmImportarCasEF", "0917" + std::string(kRucEjemplo) + casilla + ".TXT", {casilla}};
}
inline Dialogo Socios(const std::string& actuales = "0") {
  return {"frmImportarSocios", "frmImportarSocios", "0917" + std::string(kRucEjemplo) + "SOCIOS.TXT", {actuales}};
}

// From the root the folder list starts at, into the folder of the file, as the user walks.
inline void CaminaA(forms::Form& f, const fs::path& destino) {
  auto& carpetas = f.Get<forms::DirList>("DirDirectorio");
  ASSERT_EQ(carpetas.Path(), "/");
  for (const auto& parte : destino.relative_path()) {
    int i = carpetas.PathIndex() + 1;
    while (i < carpetas.ListCount() && carpetas.List(i) != parte.string()) ++i;
    ASSERT_LT(i, carpetas.ListCount()) << parte;
    forms::user::Choose(carpetas, i);
    forms::user::DoubleClick(carpetas);
  }
  ASSERT_EQ(carpetas.Path(), destino.string());
}

class ImportaTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    raiz_ = installer::testing::FreshTempFolder("importa");
    fs::create_directories(raiz_ / "datos");
    fs::create_directories(raiz_ / "RPT");
    ctx.sSysPath = raiz_.string() + "/";
    ctx.sRutaRPT = raiz_.string() + "/RPT";
    ctx.sSysUser = "CONTADOR";
    RegistraVentanas(ctx);
    printing::RegistraVentanas(ctx);
    // A rate of the declaration's own year does not apply within that year.
    Param("916", "20050101", " 0.050");
  }
  void TearDown() override {
    InstalledContextTest::TearDown();
    std::error_code ec;
    fs::remove_all(raiz_, ec);
  }

  void Param(const char* grupo, const char* codigo, const char* funcion) {
    ctx.dbDatos.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES (?, ?, ?)", {grupo, codigo, funcion});
  }

  // The file's lines as given, each ended by CR LF.
  void Archivo(const std::string& nombre, const std::vector<std::string>& lineas) {
    rt::WriteLines((raiz_ / "datos" / nombre).string(), lineas);
  }
  // The file's bytes exactly.
  void Bytes(const std::string& nombre, const std::string& bytes) {
    std::ofstream(raiz_ / "datos" / nombre, std::ios::binary) << bytes;
  }

  static void Camina(forms::Form& f, const fs::path& destino) { CaminaA(f, destino); }

  // The dialog opened, walked to the data folder, "&Aceptar" pressed with `mensajes` answered
  // in turn (and the preview closed when `vistaPrevia`), `luego` run in it, and "&Salir".
  void Importa(const Dialogo& d, const std::vector<std::string>& mensajes, bool vistaPrevia,
               const Usuario& luego = {}) {
    desktop.OnModal(d.ventana, [&](forms::Form& f) {
      Camina(f, raiz_ / "datos");
      for (const auto& m : mensajes) desktop.Answer(forms::MsgResult::OK, m);
      if (vistaPrevia) desktop.OnModal(shell::ModObjetos::kVistaPrevia, [this](forms::Form& p) {
        previas_.push_back(p.Caption());
        p.Unload();
      });
      forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
      if (luego) luego(f);
      if (f.IsLoaded()) forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
    });
    shell::ModObjetos::AbreFormulario(ctx, kRucEjemplo, 0, d.clave, "", "", false, "", d.datos);
    EXPECT_TRUE(desktop.AllUsed());
  }

  static std::string Rotulo(forms::Form& f, const char* nombre) { return f.Get<forms::Label>(nombre).Caption(); }

  // The table's rows in `orden`, each as its columns joined by "|", dates yyyy-mm-dd and Null
  // as <null>.
  std::vector<std::string> Filas(const std::string& tabla, const std::vector<const char*>& columnas,
                                 const std::string& orden) {
    std::vector<std::string> filas;
    for (const auto& r : ctx.dbDatos.Query("SELECT * FROM " + tabla + " ORDER BY " + orden)) {
      std::string fila;
      for (std::size_t i = 0; i < columnas.size(); ++i) {
        const auto& v = r[columnas[i]];
        fila += (i ? "|" : "") + (v.IsNull()                             ? std::string("<null>")
                                  : rt::Left(columnas[i], 4) == "fec_" ? rt::Format(v.Date(), "yyyy-mm-dd")
                                                                        : v.Text());
      }
      filas.push_back(fila);
    }
    return filas;
  }
  long Cuenta(const std::string& tabla) {
    return static_cast<long>(ctx.dbDatos.Query("SELECT count(*) AS n FROM " + tabla).First()["n"].Integer());
  }
  // The spool rows of a code, as "CodRep|Secuencia|Archivo|Usuario|TIP_DOC_D|Doc_id_d".
  std::vector<std::string> Spool() {
    std::vector<std::string> filas;
    for (const auto& r : ctx.dbDatos.Query("SELECT * FROM SPOOL ORDER BY Archivo"))
      filas.push_back(r["CodRep"].Text() + "|" + r["Archivo"].Text() + "|" + r["Usuario"].Text() + "|" +
                      r["TIP_DOC_D"].Text() + "|" + r["Doc_id_d"].Text());
    return filas;
  }
  // The lines of the last report registered.
  std::vector<std::string> Reporte() {
    const auto filas = ctx.dbDatos.Query("SELECT Archivo FROM SPOOL ORDER BY Archivo DESC");
    if (filas.Empty()) return {};
    return rt::ReadLines((raiz_ / "RPT" / filas.First()["Archivo"].Text()).string());
  }
  // The report's lines below its heading, as their texts.
  std::vector<std::string> Lineas() {
    std::vector<std::string> lineas;
    for (const auto& l : Reporte()) {
      const auto partes = rt::Split(l, '|');
      if (partes.size() < 4 || partes[0] != "pPos") continue;
      if (std::stoi(std::string(partes[2])) >= 2860) lineas.emplace_back(rt::Mid(partes[3], 6));
    }
    return lineas;
  }

  // A file of one line imported (the preview closed when something is reported), and the
  // messages of the report's lines, cut from character `desde` of each.
  std::vector<std::string> Mensajes(const Dialogo& d, const std::string& linea, bool reporta, int desde) {
    Archivo(d.archivo, {linea});
    Importa(d, {}, reporta);
    std::vector<std::string> mensajes;
    for (const auto& l : Lineas()) mensajes.push_back(rt::Mid(l, desde));
    return mensajes;
  }

  fs::path raiz_;
  std::vector<std::string> previas_;
};

}  // namespace zev::imports::testing
