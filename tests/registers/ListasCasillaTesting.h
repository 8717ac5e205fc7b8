#pragma once
// The box lists and their entries on an installed family, opened through the router as the
// declaration form and the lists open them: the working rows they read and the user's moves.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/User.h"
#include "registers/Registros.h"
#include "registers/Ventanas.h"
#include "runtime/Text.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::registers::testing {

using ::zev::testing::kRucAlfa;

class ListasCasillaTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }

  // Working rows of the declarant, as the entries write them; a Null amount as nullptr.
  void Empresa(const char* casilla, const std::string& ruc, const std::string& razon, const char* monto) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917DETVAR (tip_doc_d, doc_id_d, periodo, formulario, casilla, nro_ruc, des_razon, monto,"
        " cnumero) VALUES (6, ?, '2005', '0917', ?, ?, ?, ?, '000000')",
        {kRucAlfa, casilla, ruc, razon, monto ? db::Value(monto) : db::Value()});
  }
  void Pais(const std::string& pais, const std::string& monto) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917RTAFTEEXT (tip_doc_d, doc_id_d, periodo, formulario, casilla, cod_pais, mto_impuesto,"
        " cnumero) VALUES (6, ?, '2005', '0917', '123', ?, ?, '000000')",
        {kRucAlfa, pais, monto});
  }
  void Credito(const char* casilla, int tipo, const std::string& numero, const std::string& anno,
               const std::string& articulo, const std::string& monto) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917CREDITOS (tip_doc_d, doc_id_d, periodo, formulario, casilla, tip_norma, num_norma,"
        " anho_norma, art_norma, mto_credito, cnumero) VALUES (6, ?, '2005', '0917', ?, ?, ?, ?, ?, ?, '000000')",
        {kRucAlfa, casilla, tipo, numero, anno, articulo, monto});
  }
  // The rows of a table in key order, their columns joined by "|", Null as <null>.
  std::vector<std::string> Filas(const std::string& tabla, std::initializer_list<const char*> columnas,
                                 const std::string& orden) {
    std::vector<std::string> filas;
    for (const auto& r : ctx.dbDatos.Query("SELECT * FROM " + tabla + " ORDER BY " + orden)) {
      std::string fila;
      for (const char* c : columnas) fila += (fila.empty() ? "" : "|") + (r[c].IsNull() ? "<null>" : r[c].Text());
      filas.push_back(fila);
    }
    return filas;
  }

  // The list of a router key, acted in by `mientras` and left by Salir.
  shell::RouterResult Lista(const char* clave, const char* dialogo, const Usuario& mientras, const char* casilla = "",
                            bool historico = false) {
    desktop.OnModal(dialogo, [&](forms::Form& f) {
      mientras(f);
      if (f.IsLoaded()) forms::user::Click(Boton(f, 3));
    });
    return shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, 0, clave, "", casilla, historico, "", {});
  }
  // An entry opened as its list opens it: new (1) or on the row named by `datos` (2).
  void Entrada(const char* clave, const Usuario& mientras, int accion, const std::vector<std::string>& datos,
               const std::string& valor = "") {
    desktop.OnModal(clave, mientras);
    shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, static_cast<std::int16_t>(accion), clave, valor, "", false,
                                      "", datos);
  }

  static forms::CommandButton& Boton(forms::Form& f, int index) {
    return f.Get<forms::CommandButton>("cmdAccion", index);
  }
  static forms::TextBox& Caja(forms::Form& f, const char* nombre) { return f.Get<forms::TextBox>(nombre); }
  static void Escribe(forms::Form& f, const char* nombre, const std::string& texto) {
    auto& caja = Caja(f, nombre);
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  // Chooses the item whose code rides at its end.
  static void Elige(forms::Form& f, const char* lista, const std::string& codigo) {
    auto& combo = f.Get<forms::ComboBox>(lista);
    for (int i = 0; i < combo.ListCount(); ++i)
      if (rt::Trim(rt::Right(combo.List(i), 10)) == codigo) return forms::user::Choose(combo, i);
    FAIL() << lista << " sin " << codigo;
  }
};

}  // namespace zev::registers::testing
