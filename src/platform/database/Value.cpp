/*
 * Converts a stored value into the kind a caller asks for. Each accessor tests the variant's
 * alternatives in turn, and the last case catches what is left. Integer builds on Number, so a
 * text or a date is first made a double and then rounded.
 */
#include "platform/database/Value.h"

#include <cmath>

#include "runtime/Decimal.h"
#include "runtime/Errors.h"
#include "runtime/Numbers.h"

namespace zev::db {

std::string Value::Text() const {
  if (IsNull()) return {};
  if (const auto* i = AsInteger()) return std::to_string(*i);
  if (const auto* d = AsDouble()) return rt::CStr(*d);
  if (const auto* t = AsText()) return *t;
  const auto& date = *AsDate();
  // A date whose time of day is zero prints only dd/mm/yyyy; any seconds add a space and ToHms's
  // text.
  return date.SecondsOfDay() == 0 ? date.ToDmy() : date.ToDmy() + " " + date.ToHms();
}

double Value::Number() const {
  if (const auto* i = AsInteger()) return static_cast<double>(*i);
  if (const auto* d = AsDouble()) return *d;
  if (const auto* t = AsText()) return rt::Val(*t);
  // The time of day becomes a fraction of a day: 43200 seconds adds 0.5 to the serial day.
  if (const auto* date = AsDate()) return static_cast<double>(date->SerialDays()) + date->SecondsOfDay() / 86400.0;
  // Only Null reaches here.
  return 0;
}

std::int64_t Value::Integer() const {
  if (const auto* i = AsInteger()) return *i;
  // Banker's rounding on the decimal value, as the runtime's conversions round; error 6
  // beyond the range of a whole number.
  const double n = Number();
  // 9.2e18 stays below the int64 maximum of about 9.22e18, so the cast below cannot overflow.
  if (!std::isfinite(n) || std::fabs(n) >= 9.2e18) throw rt::RuntimeError(rt::err::Overflow);
  return static_cast<std::int64_t>(rt::Decimal::FromDouble(n).Rounded(0, rt::Rounding::HalfEven).ToDouble());
}

rt::DateTime Value::Date() const {
  if (const auto* date = AsDate()) return *date;
  if (const auto* t = AsText()) {
    // The forms are tried in this order and the first that parses wins.
    if (auto d = rt::ParseDmy(*t)) return *d;
    if (auto d = rt::ParseYmd(*t)) return *d;
    if (auto d = rt::ParseIso(*t)) return *d;
  }
  throw rt::RuntimeError(rt::err::TypeMismatch);
}

}  // namespace zev::db
