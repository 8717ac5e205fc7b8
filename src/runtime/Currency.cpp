/*
 * Implements the fixed-point amount kept in ten-thousandths. Text, double and decimal inputs all
 * end in `FromDecimal` or `FromUnits`. Every arithmetic step widens to 128 bits and passes through
 * `Checked`, which raises the overflow error outside the 64-bit range. A product of two amounts
 * carries eight decimals and is brought back to four by `DivideHalfEven`.
 */
#include "runtime/Currency.h"

#include "runtime/Errors.h"
#include "runtime/Numbers.h"

namespace zev::rt {

namespace {

std::int64_t Checked(__int128 value) {
  if (value > INT64_MAX || value < INT64_MIN) throw RuntimeError(err::Overflow);
  return static_cast<std::int64_t>(value);
}

// Divides by 10^4 with banker's rounding.
__int128 DivideHalfEven(__int128 value) {
  // Examples: 35000 gives q 3 and r 5000; that is exactly half with q odd, so the result is 4.
  // 25000 stays 2. -35000 goes to -4.
  __int128 q = value / Currency::kScale;
  __int128 r = value % Currency::kScale;
  const __int128 half = Currency::kScale / 2;
  const __int128 absR = r < 0 ? -r : r;
  if (absR > half || (absR == half && (q % 2 != 0))) q += (value < 0 ? -1 : 1);
  return q;
}

}  // namespace

Currency Currency::FromDecimal(const Decimal& d) {
  const Decimal r = d.Rounded(4, Rounding::HalfEven);
  if (r.intDigits.size() > 15) throw RuntimeError(err::Overflow);
  __int128 v = 0;
  // The integer digits are followed by the fraction padded to four places: 12.5 gives 12 then
  // 5000, so raw 125000.
  for (char c : r.intDigits) v = v * 10 + (c - '0');
  std::string frac = r.fracDigits;
  frac.resize(4, '0');
  for (char c : frac) v = v * 10 + (c - '0');
  return Currency(Checked(r.negative ? -v : v));
}

Currency Currency::FromUnits(std::int64_t units) { return Currency(Checked(static_cast<__int128>(units) * kScale)); }

Currency Currency::FromDouble(double value) { return FromDecimal(Decimal::FromDouble(value)); }

Currency Currency::Parse(std::string_view text) {
  const auto d = Decimal::ParseNumeric(text);
  if (!d) throw RuntimeError(err::TypeMismatch);
  return FromDecimal(*d);
}

Currency Currency::FromVal(std::string_view text) {
  // Plain digits are read exactly, past the fifteen a double keeps; an exponent goes as Val.
  const std::string numero = ValPrefix(text);
  if (numero.find_first_of("eEdD") == std::string::npos)
    if (const auto d = Decimal::ParseNumeric(numero)) return FromDecimal(*d);
  return FromDouble(Val(text));
}

Currency Currency::operator-() const { return Currency(Checked(-static_cast<__int128>(raw_))); }

Currency& Currency::operator+=(Currency other) {
  raw_ = Checked(static_cast<__int128>(raw_) + other.raw_);
  return *this;
}

Currency& Currency::operator-=(Currency other) {
  raw_ = Checked(static_cast<__int128>(raw_) - other.raw_);
  return *this;
}

Currency operator*(Currency a, Currency b) {
  // 1.5 times 0.041 is 15000 × 410 = 6150000, which is rounded to 615, or 0.0615.
  return Currency(Checked(DivideHalfEven(static_cast<__int128>(a.raw_) * b.raw_)));
}

Currency operator*(Currency a, std::int64_t n) { return Currency(Checked(static_cast<__int128>(a.raw_) * n)); }

Currency Abs(Currency value) { return value < Currency() ? -value : value; }

Currency WholeQuotient(Currency value, std::int64_t divisor) {
  if (divisor == 0) throw RuntimeError(err::DivisionByZero);
  const __int128 scaled = static_cast<__int128>(divisor) * Currency::kScale;
  __int128 q = value.Raw() / scaled;
  // Integer division truncates; Int rounds down.
  if ((value.Raw() % scaled != 0) && ((value.Raw() < 0) != (scaled < 0))) --q;
  return Currency::FromUnits(Checked(q));
}

}  // namespace zev::rt
