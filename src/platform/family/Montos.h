#pragma once
// Box amounts as the declaration reads and writes them, shared with the printed pages and the
// summary printer. A box's amount lives only in its text; results are written in one of three
// patterns, rounded to whole nuevos soles, halves away from zero.
#include <string_view>

#include "runtime/Currency.h"

namespace zev::family {

inline constexpr const char* kPlano = "###,###,###,##0";
inline constexpr const char* kParentesis = "(###,###,###,##0)";  // deductions, credits, losses
inline constexpr const char* kConSigno = "###,###,###,##0;(###,###,###,##0)";

// The amount of a box's text. A number by the amount rules ("1,234", "(1,234)", "-5",
// " 12.5 ") is rounded to a whole one first; any other text reads by the number it begins
// with ("12abc" 12, "abc" and "" 0).
double Monto(std::string_view texto);
// The same amount, exact: what the computations and the validation add up. Error 6 beyond the
// Currency range.
rt::Currency MontoExacto(std::string_view texto);

}  // namespace zev::family
