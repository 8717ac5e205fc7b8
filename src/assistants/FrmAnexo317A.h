#pragma once
// The fixed assets' movement behind box 317: opening balances, six kinds of additions, two of
// retirements and the closing balances of the nine asset classes. The total follows every
// change, so "&Cancelar" hands back the total shown.
#include "assistants/GrillaMovimiento.h"

namespace zev::assistants {

class FrmAnexo317A final : public GrillaMovimiento {
 public:
  explicit FrmAnexo317A(shell::Context& ctx);
  static const DisenoGrilla& Grilla();
};

}  // namespace zev::assistants
