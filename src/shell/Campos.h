#pragma once
// The entry fields of a window and how each takes keys: one table per window, read by every
// dialog the same way.
#include <cstdint>
#include <functional>
#include <span>

#include "platform/family/ZEVUtil.h"
#include "platform/forms/Form.h"
#include "shell/Context.h"

namespace zev::shell {

// What a field lets through.
enum class Filtro : std::uint8_t {
  Ninguno,   // every key
  Digitos,   // digits and backspace
  Numerico,  // as the utility object takes numbers
  Nombre,    // letters, digits and blanks
  Registro,  // letters, digits and hyphens
  // A percentage: digits and one point, three whole digits, at most 100.00, shown with two
  // decimals once the field is left.
  Porcentaje,
};

struct Campo {
  const char* nombre;
  int index = -1;
  Filtro filtro = Filtro::Ninguno;
  bool vaciaPortapapeles = true;  // a right-button press empties the clipboard, so nothing is pasted
  bool marcaCambio = true;        // each key marks the window's record changed
  bool vaciaConTeclado = false;   // Shift+Insert empties the clipboard too
};

// The key as a field of `filtro` takes it; 0 discards it.
int Filtra(const family::ZEVUtil& util, Filtro filtro, int key);

// Binds the fields' keys: Enter moves on as Tab does, the filter keeps what it lets through,
// and `cambio` runs on each key of a field that marks the record changed.
void EnlazaCampos(Context& ctx, forms::Form& form, std::span<const Campo> campos, std::function<void()> cambio);

}  // namespace zev::shell
