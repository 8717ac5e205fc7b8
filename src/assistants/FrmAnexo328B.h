#pragma once
// The accumulated depreciation's movement behind box 328: opening balances, the depreciation
// percentage, the period's charges and their total, the retirements and the closing balances
// of the nine asset classes. Only "&Aceptar" hands a total back.
#include "assistants/GrillaMovimiento.h"

namespace zev::assistants {

class FrmAnexo328B final : public GrillaMovimiento {
 public:
  explicit FrmAnexo328B(shell::Context& ctx);
  static const DisenoGrilla& Grilla();
};

}  // namespace zev::assistants
