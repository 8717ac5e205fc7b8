#pragma once
// The About box.
#include <span>

#include "platform/forms/Layout.h"
#include "shell/Context.h"

namespace zev::shell {

class frmAcercade : public forms::Form {
 public:
  explicit frmAcercade(Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<frmAcercade>> Manejadores();

 protected:
  void Form_Load() override;

 private:
  void cmdAceptar_Click();

  Context& ctx_;
};

}  // namespace zev::shell
