#include "platform/family/Montos.h"

#include "runtime/Decimal.h"
#include "runtime/Numbers.h"

namespace zev::family {

double Monto(std::string_view texto) {
  if (const auto numero = rt::Decimal::ParseNumeric(texto))
    return rt::Val(numero->Rounded(0, rt::Rounding::HalfAwayFromZero).ToPlain());
  return rt::Val(texto);
}

rt::Currency MontoExacto(std::string_view texto) {
  if (texto.empty()) return {};  // a blank box, the commonest text
  if (const auto numero = rt::Decimal::ParseNumeric(texto))
    return rt::Currency::FromDecimal(numero->Rounded(0, rt::Rounding::HalfAwayFromZero));
  return rt::Currency::FromVal(texto);
}

}  // namespace zev::family
