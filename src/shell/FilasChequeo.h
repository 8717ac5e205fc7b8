#pragma once
// A check written as a row: a condition of the forms kit over what the check asks, the message
// its failure shows and the control that then takes the focus (none: the focus stays where it
// is). The rows become the entry frame's checks, run in order up to the first that fails.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/forms/Conditions.h"
#include "platform/forms/Control.h"
#include "shell/Chequeo.h"

namespace zev::shell {

template <class Sujeto>
struct FilaChequeo {
  forms::Condition<Sujeto> falla;
  std::string mensaje;
  forms::Control* foco = nullptr;
};

// Each check asks its own copy of `sujeto`, so neither it nor the rows need outlive the call.
template <class Sujeto>
std::vector<Chequeo> ChequeosDe(const Sujeto& sujeto, std::initializer_list<FilaChequeo<Sujeto>> filas) {
  std::vector<Chequeo> chequeos;
  for (const auto& fila : filas)
    chequeos.push_back({[sujeto, falla = fila.falla] { return forms::Holds(sujeto, falla); }, fila.mensaje, fila.foco});
  return chequeos;
}

}  // namespace zev::shell
