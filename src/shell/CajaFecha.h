#pragma once
// The masked date boxes of the entry dialogs: "dd/mm/yyyy" under the prompt "_", so an empty
// box reads "__/__/____" and a box is complete when no "_" is left. Day, month and year are
// read by position, whatever the machine's locale, and two dates compare as yyyymmdd.
#include <functional>
#include <string>
#include <string_view>

#include "platform/database/Value.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "shell/Context.h"

namespace zev::shell {

inline constexpr const char* kFechaVacia = "__/__/____";
inline constexpr const char* kFechaNoValida = "La Fecha no es Válida.";

// No prompt is left.
bool FechaCompleta(std::string_view texto);
// The yyyymmdd of a box's text, read by position; compare two dates by it.
std::string FechaAaaammdd(std::string_view texto);
// The date the box holds; Null when it is incomplete or no real date.
db::Value FechaGuardada(std::string_view texto);
// What a box shows of a stored date: dd/mm/yyyy, the empty box for Null.
std::string FechaMostrada(const db::Value& valor);
void MuestraFecha(forms::MaskedEdit& caja, const db::Value& valor);

struct CajaFecha {
  const char* nombre;
  int index = -1;
  // Shown when a complete text is no date; nullptr when the box is not checked.
  const char* mensaje = kFechaNoValida;
};

// Binds the box's Change: `cambio` runs on every change (a dialog marks itself there), and
// once the box is complete, a text that is no date is refused under the window's caption with
// the focus back in the box; a real date runs `completa`, where a dialog adds its ranges.
void EnlazaFecha(Context& ctx, forms::Form& form, const CajaFecha& fecha, std::function<void()> cambio,
                 std::function<void(forms::MaskedEdit&)> completa = {});

}  // namespace zev::shell
