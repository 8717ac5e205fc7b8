#pragma once
// An exact decimal number as digit text, so that rounding works on the decimal value the
// user sees and never on a binary approximation.
#include <optional>
#include <string>
#include <string_view>

namespace zev::rt {

enum class Rounding { HalfAwayFromZero, HalfEven };

struct Decimal {
  bool negative = false;
  std::string intDigits;   // without leading zeros; empty for a zero integer part
  std::string fracDigits;  // without trailing zeros

  bool IsZero() const { return intDigits.empty() && fracDigits.empty(); }

  // A double as the original runtime saw it: its value to 15 significant digits.
  static Decimal FromDouble(double value);
  // A whole number scaled by 10^-scale (Currency keeps ten-thousandths).
  static Decimal FromScaled(long long value, int scale);
  // The number rules of amounts typed or shown: blanks around, digits with "," grouping
  // between them, an optional "." part, a leading or trailing sign or enclosing
  // parentheses (negative). Anything else gives nullopt.
  static std::optional<Decimal> ParseNumeric(std::string_view text);

  Decimal Rounded(int decimals, Rounding mode) const;
  double ToDouble() const;
  // Plain text: "-1234.5", "0.25", "0".
  std::string ToPlain() const;
};

}  // namespace zev::rt
