#pragma once
// A check written as a row: a condition of the forms kit over what the check asks (a window's
// query), the message its failure shows and the control that then takes the focus, by name and
// member (none: the focus stays where it is). Every dialog's rows are of this one type and become
// the entry frame's checks through ChequeosDe, run in order up to the first that fails.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Conditions.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "shell/Chequeo.h"

namespace zev::shell {

template <class Sujeto>
struct FilaChequeo {
  forms::Condition<Sujeto> falla;
  std::string_view mensaje;
  const char* foco = nullptr;
  int indice = -1;
};

// The rows as the frame runs them. Each check asks its own copy of `sujeto` (a query of the
// window, which outlives its checks), so the rows need not outlive the call. A control that is
// disabled when the checks are made could not take the focus, and keeps none.
template <class Sujeto>
std::vector<Chequeo> ChequeosDe(const Sujeto& sujeto, std::span<const FilaChequeo<Sujeto>> filas) {
  std::vector<Chequeo> chequeos;
  for (const auto& fila : filas) {
    forms::Control* foco = fila.foco ? sujeto.Window().Find(fila.foco, fila.indice) : nullptr;
    if (foco && !foco->Enabled()) foco = nullptr;
    chequeos.push_back(
        {[sujeto, falla = fila.falla] { return forms::Holds(sujeto, falla); }, std::string(fila.mensaje), foco});
  }
  return chequeos;
}

}  // namespace zev::shell
