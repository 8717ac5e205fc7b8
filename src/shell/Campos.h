#pragma once
// The entry fields of a window and how each takes keys: one table per window, read by every
// dialog the same way.
#include <cstdint>
#include <functional>
#include <span>

#include "platform/family/Teclas.h"
#include "platform/forms/Form.h"
#include "shell/Context.h"

namespace zev::shell {

// A percentage field also holds three whole digits without a point, at most 100.00, and
// shows two decimals once it is left.
using family::Filtro;

struct Campo {
  const char* nombre;
  int index = -1;
  Filtro filtro = Filtro::Ninguno;
  bool vaciaPortapapeles = true;  // a right-button press empties the clipboard, so nothing is pasted
  bool marcaCambio = true;        // each key marks the window's record changed
  bool vaciaConTeclado = false;   // Shift+Insert empties the clipboard too
};

// Binds the fields' keys: Enter moves on as Tab does, the filter keeps what it lets through,
// and `cambio` runs on each key of a field that marks the record changed.
void EnlazaCampos(Context& ctx, forms::Form& form, std::span<const Campo> campos, std::function<void()> cambio);

}  // namespace zev::shell
