#pragma once
// One check of an entry: when `falla` answers true, `mensaje` is shown and the focus goes to
// `foco`. A dialog's checks are a list of these, run in order up to the first that fails.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace zev::shell {

struct Chequeo {
  std::function<bool()> falla;
  std::string mensaje;
  forms::Control* foco = nullptr;
};

// A locked key's control cannot take the focus: its check then leaves the focus where it is.
inline void SinFocoInhabilitado(std::vector<Chequeo>& chequeos) {
  for (auto& c : chequeos)
    if (c.foco && !c.foco->Enabled()) c.foco = nullptr;
}

}  // namespace zev::shell
