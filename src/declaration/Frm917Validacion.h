#pragma once
// The consistency validation as the declaration form shows it: the engine's runs find, this
// writes "Mens.txt", brings the tab of a failed check back, tells the user and puts the focus
// there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Declaracion.h"
#include "shell/Context.h"

namespace zev::declaration {

class Frm917;

class Frm917Validacion {
 public:
  Frm917Validacion(Frm917& form, shell::Context& ctx, Declaracion& d) : f_(form), ctx_(ctx), d_(d) {}

  // The full run: every failing rule a line of "Mens.txt", then the modal checks; false when
  // no taxpayer is chosen, a modal check failed or the file could not be written.
  bool ValidaDeclaracion();
  // The identification checks; false when one failed, told on the first tab.
  bool ValidaContForm1();
  // A failed modal check: its tab back, the message, the focus on box `casilla` (without one
  // on the benefit date); false.
  bool AvisaModal(const char* mensaje, int casilla);
  // The stored box row `casilla` of the registered declaration of `ruc` (trimmed) and `periodo`.
  std::optional<std::string> FilaDet(std::string_view casilla, std::string_view ruc, std::string_view periodo);

 private:
  bool EscribeMens(const std::vector<std::string>& lineas);

  Frm917& f_;
  shell::Context& ctx_;
  Declaracion& d_;
};

}  // namespace zev::declaration
