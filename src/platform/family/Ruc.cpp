/*
 * Checks a RUC: its ten leading digits are weighted, summed, and the eleventh digit must equal the
 * modulus-11 result.
 */
#include "platform/family/Ruc.h"

#include <array>

namespace zev::family {

bool IsValidRuc(std::string_view ruc) {
  // The length is checked first, before ruc[10] is read.
  if (ruc.size() != 11) return false;
  for (char c : ruc)
    if (c < '0' || c > '9') return false;
  constexpr std::array kWeights{5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  int sum = 0;
  for (std::size_t i = 0; i < kWeights.size(); ++i) sum += (ruc[i] - '0') * kWeights[i];
  // 11 - (sum mod 11), where 10 and 11 wrap to 0 and 1.
  const int check = (11 - sum % 11) % 10;
  return ruc[10] - '0' == check;
}

}  // namespace zev::family
