#pragma once
// The Currency type: exact fixed point in ten-thousandths, kept in a 64-bit integer, so that
// sums of amounts never pick up binary fractions. Overflow is error 6.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Decimal.h"

namespace zev::rt {

class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  // Whole units.
  static Currency FromUnits(std::int64_t units);
  // CCur of a double: its decimal value rounded to four places (banker's rounding).
  static Currency FromDouble(double value);
  // CCur of a text by the amount rules ("1,234.50", "(12)"); error 13 when not a number.
  static Currency Parse(std::string_view text);
  // The number a text begins with, as Val reads it, exactly ("" and "abc" give 0).
  static Currency FromVal(std::string_view text);
  static constexpr Currency FromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
  // CCur of an exact decimal: rounded to four places (banker's rounding); error 6 out of range.
  static Currency FromDecimal(const Decimal& d);

  constexpr std::int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }
  Decimal ToDecimal() const { return Decimal::FromScaled(raw_, 4); }
  // Plain text as the runtime prints the type: "1234.5", "-0.25", "0".
  std::string ToString() const { return ToDecimal().ToPlain(); }

  Currency operator-() const;
  Currency& operator+=(Currency other);
  Currency& operator-=(Currency other);
  friend Currency operator+(Currency a, Currency b) { return a += b; }
  friend Currency operator-(Currency a, Currency b) { return a -= b; }
  // Products are rounded to four places with banker's rounding, as the type did.
  friend Currency operator*(Currency a, Currency b);
  friend Currency operator*(Currency a, std::int64_t n);
  constexpr auto operator<=>(const Currency&) const = default;

 private:
  constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
  std::int64_t raw_ = 0;
};

Currency Abs(Currency value);
// Int(value / divisor): the quotient by a whole divisor rounded down to whole units; error 11
// for a divisor of 0.
Currency WholeQuotient(Currency value, std::int64_t divisor);

}  // namespace zev::rt
