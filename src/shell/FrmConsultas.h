#pragma once
// The code-table viewer: banks, countries or the UIT values, by the menu option that opens
// it (iOpcionMenu 1, 2, 3), in a read-only grid.
#include <span>

#include "platform/forms/Layout.h"
#include "shell/Context.h"

namespace zev::shell {

class FrmConsultas : public forms::Form {
 public:
  explicit FrmConsultas(Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<FrmConsultas>> Manejadores();
  static std::span<const forms::GridSpec> Grillas();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void CmdSalir_Click();

  Context& ctx_;
};

}  // namespace zev::shell
