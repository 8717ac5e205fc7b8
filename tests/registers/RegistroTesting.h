#pragma once
// What the user does in a register opened through the router on a new declaration of kRuc,
// and how the stored rows read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/User.h"
#include "registers/Registros.h"
#include "registers/Ventanas.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"

namespace zev::registers::testing {

// A fixture of its own name: the registers' other fixture (Registros.h) has members of the same
// names that behave otherwise, and one program holds both.
class IngresoRegistroTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }
  void Abre(const char* clave, int accion, const Usuario& usuario, const std::vector<std::string>& fila) {
    desktop.OnModal(clave, usuario);
    shell::ModObjetos::AbreFormulario(ctx, kRuc, static_cast<std::int16_t>(accion), clave, "", "", false, "", fila);
  }

  static forms::ComboBox& Lista(forms::Form& f, const char* nombre) { return f.Get<forms::ComboBox>(nombre); }
  static forms::TextBox& Caja(forms::Form& f, const char* nombre, int index = -1) {
    return f.Get<forms::TextBox>(nombre, index);
  }
  // Chooses the item whose code, at its start or (`alFinal`) its end, is `codigo`; "" the
  // blank item.
  static void Elige(forms::Form& f, const char* lista, const std::string& codigo, bool alFinal) {
    auto& combo = Lista(f, lista);
    for (int i = 0; i < combo.ListCount(); ++i) {
      const std::string item = combo.List(i);
      if (rt::Trim(alFinal ? rt::Right(item, 10) : rt::Left(item, 2)) == codigo) return forms::user::Choose(combo, i);
    }
    FAIL() << lista << " sin " << codigo;
  }
  static void Escribe(forms::Control& caja, const std::string& texto) {
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  // A date typed from the box's first place; "" leaves the box as it is.
  static void Escribe(forms::MaskedEdit& caja, const std::string& digitos) {
    if (digitos.empty()) return;
    forms::user::Focus(caja);
    caja.SetSelStart(0);
    forms::user::Type(caja, digitos);
  }
  static void Pulsa(forms::Form& f, const char* boton) { forms::user::Click(f.Get<forms::CommandButton>(boton)); }
  static void Grabar(forms::Form& f) { Pulsa(f, "CmdGrabar"); }
  static void Salir(forms::Form& f) { Pulsa(f, "CmdCancelar"); }
  static std::string Foco(forms::Form& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : ""; }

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
};

}  // namespace zev::registers::testing
