#pragma once
// The declaration form's tests: an installed family database, the main window the form shows
// its declaration on, the user "CONTADOR" (limited to his taxpayers), and the form registered
// under its name with a hook that runs on each new form before it loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "declaration/Frm917.h"
#include "runtime/Dates.h"
#include "shell/InstalledContext.h"
#include "platform/forms/User.h"
#include "shell/MDIFrm.h"
#include "shell/ModObjetos.h"

namespace zev::declaration::testing {

// What the form says after a save, and when it is left with changes.
inline constexpr const char* kSatisfactoria = "La información de la declaración fue grabada satisfactoriamente.";
inline constexpr const char* kPregunta = "¿La declaración ha sido modificada, desea guardar los cambios?";

// Column values of a row, by name.
using Campos = std::vector<std::pair<std::string, db::Value>>;

// A row of every column of `tabla` that `omite` does not name, each holding the number `marca`
// in its column's type (a date: that day of June 2005).
inline Campos Generica(db::Database& db, const std::string& tabla, int marca, bool (*omite)(std::string_view)) {
  Campos campos;
  for (const auto& c : db.Columns(tabla)) {
    if (omite(c.name)) continue;
    if (c.type == db::ColumnType::Text) campos.emplace_back(c.name, std::to_string(marca));
    else if (c.type == db::ColumnType::Date) campos.emplace_back(c.name, rt::DateTime::Serial(2005, 6, marca));
    else campos.emplace_back(c.name, marca);
  }
  return campos;
}

// The form, with the identification check left out where a test is about something else, and
// the silent check's answer chosen where a save's test needs one.
class Frm917DePrueba : public Frm917 {
 public:
  Frm917DePrueba(shell::Context& ctx, const bool& revisa, const std::optional<bool>& consistente)
      : Frm917(ctx), revisa_(revisa), consistente_(consistente) {}

  bool DeclaracionConsistente() override { return consistente_ ? *consistente_ : Frm917::DeclaracionConsistente(); }

 protected:
  bool ValidaContForm1() override { return !revisa_ || Frm917::ValidaContForm1(); }

 private:
  const bool& revisa_;
  const std::optional<bool>& consistente_;
};

class DeclarationTest : public shell::testing::InstalledContextTest {
 protected:
  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    ctx.sSysUser = "CONTADOR";
    mdi_ = std::make_unique<shell::MDIFrm>(ctx);
    ctx.mdi = mdi_.get();
    ctx.dbDatos.Execute("INSERT INTO CLAVES VALUES ('CONTADOR', '1')");
    ctx.windows.Register("Frm917", [this](shell::Context& c) {
      auto form = std::make_unique<Frm917DePrueba>(c, revisaIdentificacion_, consistente_);
      if (antesDeCargar_) antesDeCargar_(*form);
      return form;
    });
  }
  void TearDown() override {
    ctx.mdi = nullptr;
    mdi_.reset();
    InstalledContextTest::TearDown();
  }
  // Taxpayers (RUC, name) registered for `user`.
  void Contribuyentes(const std::vector<std::pair<std::string, std::string>>& rows, const char* user = "CONTADOR") {
    for (const auto& [ruc, nombre] : rows)
      ctx.dbDatos.Execute("INSERT INTO CONT VALUES (6, ?, 1, ?, ?)", {ruc, nombre, user});
  }

  // A new declaration with the taxpayer `ruc` picked from the list, as the user does.
  void ConContribuyente(const std::string& ruc, const std::function<void(Frm917&)>& mientras) {
    desktop.OnModal("Frm917", [&](forms::Form& f) {
      auto& lista = f.Get<forms::ComboBox>("CmbRuc");
      for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.List(i).starts_with(ruc)) forms::user::Choose(lista, i);
      mientras(dynamic_cast<Frm917&>(f));
      f.Unload();
    });
    shell::ModObjetos::AbreDeclaracion(ctx, 0, {});
  }
  // A registered declaration of `ruc`: its header and its stored box rows (box, value).
  void Registrada(const std::string& ruc, const std::vector<std::pair<std::string, std::string>>& casillas) {
    ctx.dbDatos.Execute(
        "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, '2005', '0917', 1, "
        "'0')",
        {ruc});
    for (const auto& [casilla, valor] : casillas) Casilla(ruc, casilla, valor);
  }
  void Casilla(const std::string& ruc, const std::string& casilla, const std::string& valor) {
    ctx.dbDatos.Execute(
        "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
        " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
        {ruc, casilla, valor});
  }
  // Opens the registered declaration of `ruc` as its list does and acts inside it.
  void AbreRegistrada(const std::string& ruc, const std::string& razon, const std::function<void(Frm917&)>& mientras) {
    Abre({ruc, razon, "False"}, mientras);
  }
  // Opens a declaration as a list does with `datos` and acts inside it.
  void Abre(const std::vector<std::string>& datos, const std::function<void(Frm917&)>& mientras) {
    desktop.OnModal("Frm917", [&](forms::Form& f) {
      mientras(dynamic_cast<Frm917&>(f));
      f.Unload();
    });
    shell::ModObjetos::AbreDeclaracion(ctx, 1, datos);
  }

  // A non-domiciled beneficiary of a stored (or, with `correl`, a sent) declaration, its
  // document number its name.
  void NoDomiciliado(const std::string& ruc, const std::string& nombre, const std::string& pais,
                     const std::string& correl = "", const std::string& sinRetencion = "100",
                     const std::string& conRetencion = "200") {
    const std::string tabla = correl.empty() ? "F917NODOMIC" : "HF917NODOMIC";
    std::string columnas = "tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, Beneficiario, cod_pais,"
                           " direccion, No_retencion, retencion, mto_retenido, cnumero";
    db::Params valores{6, ruc, "2005", "0917", 0, "1", nombre, nombre, pais, "CALLE 1", sinRetencion, conRetencion,
                       "30", "0"};
    if (!correl.empty()) {
      columnas += ", correl";
      valores.emplace_back(correl);
    }
    std::string marcas = "?";
    for (std::size_t i = 1; i < valores.size(); ++i) marcas += ", ?";
    ctx.dbDatos.Execute("INSERT INTO " + tabla + " (" + columnas + ") VALUES (" + marcas + ")", valores);
  }
  // A sent copy "001" of `ruc` with its box rows.
  void Enviada(const std::string& ruc, const std::vector<std::pair<std::string, std::string>>& casillas) {
    ctx.dbDatos.Execute(
        "INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, norden, fec_env, CONTROL, cNumero)"
        " VALUES (6, ?, '2005', '0917', '001', 77, ?, 'CTRL01', '0')",
        {ruc, rt::DateTime::Serial(2006, 3, 1)});
    for (const auto& [casilla, valor] : casillas)
      ctx.dbDatos.Execute(
          "INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, casilla, i_valor)"
          " VALUES (6, ?, '2005', '0917', '001', ?, ?)",
          {ruc, casilla, valor});
  }
  void AbreEnviada(const std::string& ruc, const std::string& razon, const std::function<void(Frm917&)>& mientras) {
    Abre({ruc, razon, "True", "001", "CTRL01"}, mientras);
  }
  // The user enters tab `pagina` of the main tabs, from the taxpayer's field of the first.
  static void Entra(Frm917& f, int pagina) {
    auto& pestanas = f.Get<forms::TabControl>("SSTab1");
    pestanas.SetTab(0);
    if (auto& ruc = f.Get<forms::ComboBox>("CmbRuc"); !ruc.SetFocus()) f.Get<forms::TextBox>("TxtNumRuc").SetFocus();
    forms::user::ChooseTab(pestanas, pagina);
  }
  static void Sub(Frm917& f, const char* pestanas, int pagina) {
    forms::user::ChooseTab(f.Get<forms::TabControl>(pestanas), pagina);
  }

  static forms::TextBox& Caja(const Frm917& f, int n) { return f.Get<forms::TextBox>("TxtValor", n); }
  static forms::OptionButton& Opcion(const Frm917& f, const char* par, int i) {
    return f.Get<forms::OptionButton>(par, i);
  }

  // Brings the tab pages that hold `c` to the front, as the user does before using it.
  static forms::Control& Muestra(forms::Control& c) {
    for (forms::Control* at = &c; at->Container(); at = at->Container())
      if (auto* pestanas = dynamic_cast<forms::TabControl*>(at->Container())) pestanas->SetTab(at->ContainerTab());
    return c;
  }

  std::unique_ptr<shell::MDIFrm> mdi_;
  std::function<void(Frm917&)> antesDeCargar_;
  // Leaving the identification tab checks its answers.
  bool revisaIdentificacion_ = true;
  // The silent check's answer for the save; none: the real check.
  std::optional<bool> consistente_;
};

}  // namespace zev::declaration::testing
