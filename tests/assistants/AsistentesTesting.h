#pragma once
// The box assistants' tests: the installed family, the declaration form's fixture (for the
// boxes that open them), the assistants registered under the router's keys, and the rows of
// one taxpayer's declaration read back.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assistants/Ventanas.h"
#include "declaration/DeclarationTesting.h"
#include "platform/forms/User.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::assistants::testing {

using ::zev::testing::kRucAlfa;

// A box row as stored.
struct Fila {
  std::string valor, idcasilla, cNumero;
  bool operator==(const Fila&) const = default;
};

class AsistentesTest : public declaration::testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    RegistraVentanas(ctx);
  }

  // Opens the assistant of router key `clave` for the declaration of kRucAlfa, as the declaration
  // form does, with `usuario` acting inside it.
  shell::RouterResult Abre(const std::string& clave, const std::function<void(forms::Form&)>& usuario,
                           std::int16_t iAccion = 0, const std::string& valor = "",
                           const std::vector<std::string>& datos = {}) {
    desktop.OnModal(Dialogo(clave), usuario);
    return shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, iAccion, clave, valor, "", false, "", datos);
  }
  // The same on the sent copy "001".
  shell::RouterResult AbreEnviada(const std::string& clave, const std::function<void(forms::Form&)>& usuario,
                                  const std::string& valor = "", const std::vector<std::string>& datos = {}) {
    desktop.OnModal(Dialogo(clave), usuario);
    return shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, 1, clave, valor, "", true, "001", datos);
  }

  static std::string Dialogo(const std::string& clave) {
    if (clave == "frmAnexo127") return "frmSaldoFavorEjercAnt";
    if (clave == "frmanexo128") return "FrmAnexo128";
    return "F" + clave.substr(1);
  }

  // The declaration's DET rows of boxes `desde` to `hasta`, by box.
  std::map<std::string, Fila> Det(int desde, int hasta) {
    std::map<std::string, Fila> filas;
    for (const auto& f : ctx.dbDatos.Query("SELECT casilla, i_valor, idcasilla, cNumero FROM DET WHERE doc_id_d = ?"
                                           " AND VAL(casilla) BETWEEN ? AND ?",
                                           {kRucAlfa, desde, hasta}))
      filas[f[0].Text()] = {f[1].Text(), f[2].Text(), f[3].Text()};
    return filas;
  }
  // The box values alone.
  std::map<std::string, std::string> Valores(int desde, int hasta) {
    std::map<std::string, std::string> valores;
    for (const auto& [casilla, fila] : Det(desde, hasta)) valores[casilla] = fila.valor;
    return valores;
  }
  // The check codes of the declaration's headers.
  std::vector<std::string> Cabeceras() {
    std::vector<std::string> codigos;
    for (const auto& f : ctx.dbDatos.Query("SELECT cNumero FROM CAB WHERE doc_id_d = ? AND tip_doc_d = 6"
                                           " AND periodo = '2005' AND formulario = '0917'",
                                           {kRucAlfa}))
      codigos.push_back(f[0].Text());
    return codigos;
  }

  void Cabecera(const std::string& cNumero) {
    ctx.dbDatos.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, cNumero)"
                        " VALUES (6, ?, '2005', '0917', ?)",
                        {kRucAlfa, cNumero});
  }
  void Guardadas(const std::vector<std::pair<std::string, std::string>>& casillas) {
    for (const auto& [casilla, valor] : casillas) Casilla(kRucAlfa, casilla, valor);
  }

  // What the user does in a dialog.
  static forms::TextBox& Celda(forms::Form& f, const char* nombre, int i) { return f.Get<forms::TextBox>(nombre, i); }
  static void Escribe(forms::TextBox& celda, const std::string& texto) {
    forms::user::Focus(celda);
    forms::user::Type(celda, texto);
  }
  static void Vacia(forms::TextBox& celda) {
    forms::user::Focus(celda);
    while (!celda.Text().empty()) forms::user::PressKey(celda, forms::keys::Back);
  }
  static void Pulsa(forms::Form& f, const char* boton, int i = -1) {
    forms::user::Click(f.Get<forms::CommandButton>(boton, i));
  }
};

}  // namespace zev::assistants::testing
