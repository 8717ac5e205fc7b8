/*
 * Reads and shows the masked date boxes. A text is complete once no prompt is left, its digits are
 * picked by position into yyyymmdd and parsed into a date. EnlazaFecha ties these steps to a box's
 * Change, so a complete text that is no real date is refused before the dialog's own `completa`
 * runs.
 */
#include "shell/CajaFecha.h"

#include "runtime/Dates.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace zev::shell {

namespace {

constexpr char kPrompt = '_';
constexpr const char* kMascaraMostrada = "dd/mm/yyyy";

}  // namespace

bool FechaCompleta(std::string_view texto) { return texto.find(kPrompt) == std::string_view::npos; }

std::string FechaAaaammdd(std::string_view texto) {
  // Positions are 1-based on "dd/mm/yyyy": the last 4 characters give yyyy, Mid(4,2) gives mm and
  // Mid(1,2) gives dd, so the result sorts as text in date order.
  return rt::Right(texto, 4) + rt::Mid(texto, 4, 2) + rt::Mid(texto, 1, 2);
}

db::Value FechaGuardada(std::string_view texto) {
  // An incomplete box is never parsed; it stores Null.
  if (!FechaCompleta(texto)) return {};
  const auto fecha = rt::ParseYmd(FechaAaaammdd(texto));
  return fecha ? db::Value(*fecha) : db::Value();
}

std::string FechaMostrada(const db::Value& valor) {
  return valor.IsNull() ? kFechaVacia : rt::Format(valor.Date(), kMascaraMostrada);
}

void MuestraFecha(forms::MaskedEdit& caja, const db::Value& valor) { caja.SetMaskedText(FechaMostrada(valor)); }

void EnlazaFecha(Context& ctx, forms::Form& form, const CajaFecha& fecha, std::function<void()> cambio,
                 std::function<void(forms::MaskedEdit&)> completa) {
  auto& caja = form.Get<forms::MaskedEdit>(fecha.nombre, fecha.index);
  // The lambda keeps references to ctx, form and the box, so all three must outlive the binding.
  // `cambio` runs before the completeness test, so every keystroke marks the dialog.
  caja.On(forms::Event::Change, [&ctx, &form, &caja, mensaje = fecha.mensaje, cambio, completa](forms::EventArgs&) {
    if (cambio) cambio();
    if (!FechaCompleta(caja.Text())) return;
    if (mensaje && FechaGuardada(caja.Text()).IsNull()) {
      ctx.desktop.MsgBox(mensaje, forms::mb::Critical, form.Caption());
      // The focus returns to the box and `completa` is skipped, so a dialog's range checks only
      // ever see real dates.
      caja.SetFocus();
      return;
    }
    if (completa) completa(caja);
  });
}

}  // namespace zev::shell
