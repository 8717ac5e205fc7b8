#pragma once
// The zip imports' tests: the program folder and the temporary folder of the test's own, the
// archives written into it, the two monthly schedules of TMPACTA and the dialogs run as the
// assistants run them.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assistants/AsistentesTesting.h"
#include "imports/FrmImportar.h"
#include "imports/Ventanas.h"
#include "runtime/PrivateFolder.h"
#include "support/Contribuyente.h"

namespace zev::imports::testing {

using ::zev::testing::kRucEjemplo;
inline constexpr const char* kArchivoPC = "191773033355534_PC.ZIP";
inline constexpr const char* kArchivoItan = "191773033355534_ITAN.ZIP";
inline constexpr const char* kNulo = "<Null>";

// One row of a schedule, Null shown as kNulo.
using Fila = std::vector<std::string>;

class ImportarTest : public assistants::testing::AsistentesTest {
 protected:
  void SetUp() override {
    AsistentesTest::SetUp();
    RegistraVentanas(ctx);
    programa_ = base_.Path() / "programa";
    temporal_ = base_.Path() / "tmp";
    std::filesystem::create_directories(programa_);
    std::filesystem::create_directories(temporal_);
    if (const char* previo = std::getenv("TMPDIR")) tmpdir_ = previo;
    setenv("TMPDIR", temporal_.c_str(), 1);
    ctx.sSysPath = programa_.string() + "/";
    ctx.sRucDecl = kRucEjemplo;
    for (int mes = 1; mes <= 12; ++mes)
      ctx.dbDatos.Execute("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor)"
                          " VALUES (?, '1', '2', '3', '4', '4', 1)",
                          {"2005" + std::string(mes < 10 ? "0" : "") + std::to_string(mes)});
    ctx.dbDatos.Execute("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist) VALUES ('200504', '77', '9')");
    ctx.dbDatos.Execute("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist) VALUES ('200601', '88', '9')");
  }
  void TearDown() override {
    if (tmpdir_) setenv("TMPDIR", tmpdir_->c_str(), 1);
    else unsetenv("TMPDIR");
    AsistentesTest::TearDown();
  }

  // An archive in the program folder holding `miembro` with `lineas`, each ended by CR LF.
  std::filesystem::path Archivo(const std::string& nombre, const std::string& miembro,
                                const std::vector<std::string>& lineas) {
    std::string datos;
    for (const auto& l : lineas) datos += l + "\r\n";
    return Zip(programa_ / nombre, {{miembro, datos}});
  }
  static std::filesystem::path Zip(const std::filesystem::path& ruta,
                                   const std::vector<std::pair<std::string, std::string>>& miembros) {
    int error = 0;
    zip_t* z = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(z, nullptr);
    for (const auto& [nombre, datos] : miembros)
      zip_file_add(z, nombre.c_str(), zip_source_buffer(z, datos.data(), datos.size(), 0), ZIP_FL_ENC_RAW);
    EXPECT_EQ(zip_close(z), 0);
    return ruta;
  }
  // The payments on account archive and its member.
  std::filesystem::path ArchivoPC(const std::vector<std::string>& lineas) {
    return Archivo(kArchivoPC, "191773033355534_PC.001", lineas);
  }
  std::filesystem::path ArchivoItan(const std::vector<std::string>& lineas) {
    return Archivo(kArchivoItan, "191773033355534_ITAN.001", lineas);
  }

  // Shows the dialog `ventana` as an assistant does, with `usuario` acting inside it; its
  // last act must be "&Salir".
  void Muestra(const char* ventana, const std::function<void(forms::Form&)>& usuario) {
    ctx.bImportado = false;
    desktop.OnModal(ventana, usuario);
    auto dialogo = ctx.windows.Make(ventana, ctx);
    ASSERT_NE(dialogo, nullptr);
    dialogo->Show(true);
    EXPECT_TRUE(desktop.AllUsed());
  }
  void Espera(const std::string& mensaje) { desktop.Answer(forms::MsgResult::OK, mensaje); }
  // Runs "&Aceptar" `veces` times and leaves.
  void Importa(const char* ventana, int veces = 1) {
    Muestra(ventana, [veces](forms::Form& f) {
      for (int i = 0; i < veces; ++i) Pulsa(f, "CmdGrabar");
      Pulsa(f, "CmdCancelar");
    });
  }

  std::vector<Fila> Filas(const std::string& tipo) {
    std::vector<Fila> filas;
    const auto texto = [](const db::Value& v) { return v.IsNull() ? std::string(kNulo) : v.Text(); };
    for (const auto& f : ctx.dbDatos.Query("SELECT per_pag, saluti, compen, otrcre, pago_r, factor FROM TMPACTA"
                                           " WHERE tipo_asist = ? ORDER BY per_pag",
                                           {tipo})) {
      Fila fila;
      for (std::size_t i = 0; i < f.size(); ++i) fila.push_back(texto(f[i]));
      filas.push_back(fila);
    }
    return filas;
  }

  // What the run left in the program folder and in the temporary folder.
  std::vector<std::string> Restos() const {
    std::vector<std::string> restos;
    for (const auto& carpeta : {programa_, temporal_})
      for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
        const auto nombre = e.path().filename().string();
        if (nombre != kArchivoPC && nombre != kArchivoItan) restos.push_back(nombre);
      }
    return restos;
  }

  rt::PrivateFolder base_;
  std::filesystem::path programa_, temporal_;

 private:
  std::optional<std::string> tmpdir_;
};

}  // namespace zev::imports::testing
