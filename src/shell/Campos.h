#pragma once
// The entry fields of a window and how each takes keys: one table per window, read by every
// dialog the same way.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/Value.h"

#include "platform/family/Teclas.h"
#include "platform/forms/Form.h"
#include "shell/Context.h"

namespace zev::shell {

// A percentage field also holds three whole digits without a point, at most 100.00, and
// shows two decimals once it is left.
using family::Filtro;

// How a field's value goes into its column.
enum class ComoSeGuarda {
  ComoSeEscribe,  // the text as typed
  Recortado,      // without leading and trailing blanks
  SoloDigitos,    // the digits as a whole number, no leading zeros
  Fecha,          // a masked date box: its date, or Null
  Numero,         // the text's value written back as a number: 0.5 as ".5", 100.00 as "100"
  CodigoInicio,   // a list: the code at the start of the chosen item
  CodigoFinal,    // a list: the code at the end of the chosen item
  Opcion,         // an option array: the code of the chosen option
  Entero,         // the amount as a signed whole number without separators ("(500)" as "-500", 0 as "0")
};

struct Campo {
  const char* nombre;
  int index = -1;
  Filtro filtro = Filtro::Ninguno;
  bool vaciaPortapapeles = true;  // a right-button press empties the clipboard, so nothing is pasted
  bool marcaCambio = true;        // each key marks the window's record changed
  bool vaciaConTeclado = false;   // Shift+Insert empties the clipboard too
  const char* columna = nullptr;  // the column it fills; none when the dialog writes it itself
  ComoSeGuarda guardado = ComoSeGuarda::ComoSeEscribe;
  int largoCodigo = 0;            // a list's code: characters at the item's start or end, trimmed
  std::span<const char* const> codigos = {};  // an option array's codes by index; its index without them
  bool marcaCadaTecla = false;    // a percentage: Enter and a key the filter drops mark the record too
};

// Binds the fields' keys: Enter moves on as Tab does, the filter keeps what it lets through,
// and `cambio` runs on each key of a field that marks the record changed.
// Lists and option arrays take no keys of their own here.
void EnlazaCampos(Context& ctx, forms::Form& form, std::span<const Campo> campos, std::function<void()> cambio);

// The value a field stores, in its form; a list or option array with no choice gives "".
db::Value ValorGuardado(const forms::Form& form, const Campo& campo);
// The columns that `campos` fill in `tabla`, in the table's order of the fields. A blank that
// its column cannot take as empty text is stored as Null.
std::vector<std::pair<std::string, db::Value>> ValoresCampos(Context& ctx, const forms::Form& form,
                                                             std::span<const Campo> campos, std::string_view tabla);

}  // namespace zev::shell
