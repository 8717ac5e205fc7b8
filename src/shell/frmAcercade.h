#pragma once
// The About box.
#include "shell/Context.h"

namespace zev::shell {

class frmAcercade : public forms::Form {
 public:
  explicit frmAcercade(Context& ctx);

 protected:
  void Form_Load() override;

 private:
  void cmdAceptar_Click();

  Context& ctx_;
};

}  // namespace zev::shell
