#pragma once
// What the user is told when a printout fails: each printout has its table of answers by
// error number, and one routine gives them all.
#include <span>

#include "runtime/Errors.h"
#include "shell/Context.h"

namespace zev::shell {

// The answer to one error number; a null text tells nothing.
struct RespuestaError {
  int numero;
  const char* mensaje;
};

struct RespuestasError {
  std::span<const RespuestaError> porNumero;
  // An error the table lacks is told with its number as Str writes it (" 7", "-7") or bare ("7").
  bool numeroConSigno = false;
};

// Answers `error` by `respuestas` in a critical box titled "Impresión"; an error the table
// lacks is "Error Técnico : (" with its number, ") " and its description.
void RespondeError(Context& ctx, const rt::RuntimeError& error, const RespuestasError& respuestas);

}  // namespace zev::shell
