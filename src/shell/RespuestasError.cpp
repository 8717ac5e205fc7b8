/*
 * Tells the user why a printout failed, by the printout's own table of answers or, when the table
 * has no entry, by the error's number and description.
 */
#include "shell/RespuestasError.h"

#include <string>

#include "runtime/Numbers.h"

namespace zev::shell {

void RespondeError(Context& ctx, const rt::RuntimeError& error, const RespuestasError& respuestas) {
  constexpr std::string_view kTitulo = "Impresión";
  // The first entry with the error's number decides, and one with a null text ends silently.
  for (const auto& respuesta : respuestas.porNumero) {
    if (respuesta.numero != error.Number()) continue;
    if (respuesta.mensaje) ctx.desktop.MsgBox(respuesta.mensaje, forms::mb::Critical, kTitulo);
    return;
  }
  const std::string numero = respuestas.numeroConSigno ? rt::Str(error.Number()) : std::to_string(error.Number());
  ctx.desktop.MsgBox("Error Técnico : (" + numero + ") " + error.Description(), forms::mb::Critical, kTitulo);
}

}  // namespace zev::shell
