#pragma once
// The help line at the foot of the declaration form: over a computed box, how it is computed,
// in dark blue; elsewhere the general hint, or on the complementary tab that its data is
// required.
#include <cstdint>
#include <string>

#include "declaration/Frm917Respuestas.h"
#include "platform/forms/Form.h"
#include "shell/Context.h"

namespace zev::declaration {

class Frm917Ayuda {
 public:
  Frm917Ayuda(const forms::Form& form, const shell::Context& ctx, const Respuestas& respuestas)
      : f_(form), ctx_(ctx), respuestas_(respuestas) {}

  void AyudaGeneral() const;
  // The line of box `casilla`: its formula, or the general hint when it has none.
  void AyudaDeCasilla(int casilla) const;

 private:
  void LineasDeAyuda(std::uint32_t color) const;
  void Escribe(const char* linea1, const char* linea2) const;
  std::string FormulaDe113() const;

  const forms::Form& f_;
  const shell::Context& ctx_;
  const Respuestas& respuestas_;
};

}  // namespace zev::declaration
