#pragma once
// The registers opened through the router on a new declaration of one company: what the user
// does inside a dialog, and the working rows as text.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "shell/IngresoDetalle.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"

namespace zev::registers::testing {

inline constexpr const char* kRuc = "20100070970";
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
    shell::ModObjetos::AbreFormulario(ctx, kRuc, static_cast<std::int16_t>(accion), clave, "", "", false, "",
                                      miembros);
  }

  static forms::TextBox& Caja(forms::Form& f, const char* nombre) { return f.Get<forms::TextBox>(nombre); }
  static forms::MaskedEdit& Mascara(forms::Form& f, const char* nombre) { return f.Get<forms::MaskedEdit>(nombre); }
  static void Escribe(forms::Control& caja, const std::string& texto) {
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  // A masked box typed from its first place.
  static void Escribe(forms::MaskedEdit& caja, const std::string& digitos) {
    forms::user::Focus(caja);
    caja.SetSelStart(0);
    forms::user::Type(caja, digitos);
  }
  // Chooses the item whose first two characters are `codigo`.
  static void Elige(forms::Form& f, const char* lista, const std::string& codigo) {
    auto& combo = f.Get<forms::ComboBox>(lista);
    for (int i = 0; i < combo.ListCount(); ++i)
      if (rt::Trim(rt::Left(combo.List(i), 2)) == codigo) return forms::user::Choose(combo, i);
    FAIL() << lista << " sin " << codigo;
  }
  // The save and leave buttons, whichever pair the dialog has.
  static forms::CommandButton& Boton(forms::Form& f, bool salir) {
    const auto& diseno = dynamic_cast<shell::IngresoDetalle&>(f).DisenoUsado();
    if (diseno.cancelar) return f.Get<forms::CommandButton>(salir ? diseno.cancelar : diseno.botones);
    return f.Get<forms::CommandButton>(diseno.botones, salir ? 1 : 0);
  }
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
      for (std::size_t i = 0; i < r.size(); ++i) {
        const auto& v = r[i];
        fila += (i ? "|" : "") + (v.IsNull() ? std::string("<null>") : v.IsDate() ? rt::Format(v.Date(), "yyyy-mm-dd")
                                                                                  : v.Text());
      }
      filas.push_back(fila);
    }
    return filas;
  }
};

}  // namespace zev::registers::testing
