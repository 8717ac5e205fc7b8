#pragma once
// The checks of a counterpart's document, alike in several registers.
#include <functional>
#include <string>
#include <vector>

#include "shell/BloqueDocumento.h"
#include "shell/Chequeo.h"
#include "shell/Context.h"

namespace zev::registers {

// What the document checks tell; the empty number may be told before the missing type.
struct TextosDocumento {
  const char* sinTipo = "Debe seleccionar el tipo de documento.";
  const char* sinNumero = "Registre el número de documento.";
  const char* incorrecto = "El número de documento es incorrecto.";
  const char* rucIncorrecto = "El número de RUC es incorrecto.";
  const char* declarante = "El número de RUC no debe ser igual al RUC del declarante.";
  bool numeroPrimero = false;
};

// The counterpart's document in order: a type chosen and a number (or the number first), the
// number valid for its type, a valid RUC, and not the declarant's own RUC. `pide` says whether
// the register asks a document at all, `valida` whether the number is checked beyond being
// there; none: always.
std::vector<shell::Chequeo> ChequeosDocumento(shell::Context& ctx, const shell::BloqueDocumento& documento,
                                              const std::string& sRuc, const TextosDocumento& textos = {},
                                              std::function<bool()> pide = {}, std::function<bool()> valida = {});

}  // namespace zev::registers
