#pragma once
// The breakdown of box 332 (taxes payable) into boxes 286, 287 and 288: a layout only. It
// loads, computes and stores nothing, and both its buttons just close it.
#include <span>

#include "platform/forms/Layout.h"
#include "shell/ModObjetos.h"

namespace zev::assistants {

class frmDetalleCasilla332 : public shell::DetailDialog {
 public:
  explicit frmDetalleCasilla332(shell::Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<frmDetalleCasilla332>> Manejadores();

  void CmdGrabar_Click();
  void CmdCancelar_Click();
};

}  // namespace zev::assistants
