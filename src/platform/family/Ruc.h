#pragma once
// The taxpayer number (RUC): eleven digits, the last a modulus-11 check digit.
#include <string_view>

namespace zev::family {

bool IsValidRuc(std::string_view ruc);

}  // namespace zev::family
