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

}  // namespace zev::shell
