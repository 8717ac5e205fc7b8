#pragma once
// What the counterpart list and its entry share about the five boxes.
#include <string_view>

namespace zev::balance {

// The help topic of a box's counterparts: 1035 for the receivables (301, 303, 304), 1040
// for the payables.
inline int AyudaCasilla(std::string_view casilla) {
  return casilla == "301" || casilla == "303" || casilla == "304" ? 1035 : 1040;
}

}  // namespace zev::balance
