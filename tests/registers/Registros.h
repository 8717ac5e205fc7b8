#pragma once
// The registers opened through the router on a new declaration of one company: what the user
// does inside a dialog, and the working rows as text.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/database/Value.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "shell/IngresoDetalle.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::registers::testing {

using ::zev::testing::kRucDemostracion;
inline constexpr const char* kPregunta = "¿El formulario ha sido modificado, desea guardar los cambios?";
inline constexpr const char* kDuplicado = "Ya se registró el dato.";

class RegistroTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }
  void Abre(const char* clave, int accion, const Usuario& usuario, const std::vector<std::string>& miembros) {
    desktop.OnModal(clave, usuario);
    shell::ModObjetos::AbreFormulario(ctx, kRucDemostracion, static_cast<std::int16_t>(accion), clave, "", "", false,
                                      "", miembros);
  }

  static forms::ComboBox& Lista(forms::Form& f, const char* nombre) { return f.Get<forms::ComboBox>(nombre); }
  static forms::TextBox& Caja(forms::Form& f, const char* nombre, int index = -1) {
    return f.Get<forms::TextBox>(nombre, index);
  }
  static forms::MaskedEdit& Mascara(forms::Form& f, const char* nombre) { return f.Get<forms::MaskedEdit>(nombre); }
  static void Escribe(forms::Control& caja, const std::string& texto) {
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  // A masked box typed from its first place; "" leaves the box as it is.
  static void Escribe(forms::MaskedEdit& caja, const std::string& digitos) {
    if (digitos.empty()) return;
    forms::user::Focus(caja);
    caja.SetSelStart(0);
    forms::user::Type(caja, digitos);
  }
  // Chooses the item whose code, at its start or (`alFinal`) its end, is `codigo`; "" the
  // blank item.
  static void Elige(forms::Form& f, const char* lista, const std::string& codigo, bool alFinal = false) {
    auto& combo = Lista(f, lista);
    for (int i = 0; i < combo.ListCount(); ++i) {
      const std::string item = combo.List(i);
      if (rt::Trim(alFinal ? rt::Right(item, 10) : rt::Left(item, 2)) == codigo) return forms::user::Choose(combo, i);
    }
    FAIL() << lista << " sin " << codigo;
  }
  // The save and leave buttons, whichever pair the dialog has.
  static forms::CommandButton& Boton(forms::Form& f, bool salir) {
    const auto& diseno = dynamic_cast<shell::IngresoDetalle&>(f).DisenoUsado();
    if (diseno.cancelar) return f.Get<forms::CommandButton>(salir ? diseno.cancelar : diseno.botones);
    return f.Get<forms::CommandButton>(diseno.botones, salir ? 1 : 0);
  }
  static void Pulsa(forms::Form& f, const char* boton) { forms::user::Click(f.Get<forms::CommandButton>(boton)); }
  static void Grabar(forms::Form& f) { forms::user::Click(Boton(f, false)); }
  static void Salir(forms::Form& f) { forms::user::Click(Boton(f, true)); }
  static std::string Foco(const forms::Form& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : ""; }
  // The first message shown from the `desde`-th on, "" for none.
  std::string PrimerMensaje(std::size_t desde = 0) const {
    return desktop.Messages().size() > desde ? desktop.Messages()[desde].prompt : "";
  }

  // Each row of `sql` as its columns joined by "|": Null as <null>, a date as yyyy-mm-dd.
  std::vector<std::string> Filas(const std::string& sql) {
    std::vector<std::string> filas;
    for (const auto& r : ctx.dbDatos.Query(sql)) {
      std::string fila;
      for (std::size_t i = 0; i < r.size(); ++i) fila += (i ? "|" : "") + Texto(r[i], r[i].IsDate());
      filas.push_back(fila);
    }
    return filas;
  }
  // The table's rows in `orden`, each as `columnas` joined so; a column named fec_* read as a
  // date.
  std::vector<std::string> Filas(const std::string& tabla, const std::vector<const char*>& columnas,
                                 const std::string& orden) {
    std::vector<std::string> filas;
    for (const auto& r : ctx.dbDatos.Query("SELECT * FROM " + tabla + " ORDER BY " + orden)) {
      std::string fila;
      for (std::size_t i = 0; i < columnas.size(); ++i)
        fila += (i ? "|" : "") + Texto(r[columnas[i]], rt::Left(columnas[i], 4) == "fec_");
      filas.push_back(fila);
    }
    return filas;
  }

 private:
  static std::string Texto(const db::Value& v, bool fecha) {
    return v.IsNull() ? std::string("<null>") : fecha ? rt::Format(v.Date(), "yyyy-mm-dd") : v.Text();
  }
};

}  // namespace zev::registers::testing
