#pragma once
// The RUC the tests declare under when any valid one will do.

namespace zev::testing {

inline constexpr const char* kRuc = "20500000008";

}  // namespace zev::testing
