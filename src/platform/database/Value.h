#pragma once
// A value of a database column or parameter: Null, a whole number, a double, a text or a
// date. Null is kept apart from the empty text.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/Dates.h"

namespace zev::db {

struct Null {};

class Value {
 public:
  Value() = default;  // Null
  Value(Null) {}
  Value(std::nullptr_t) {}
  Value(bool v) : v_(static_cast<std::int64_t>(v ? -1 : 0)) {}
  Value(int v) : v_(static_cast<std::int64_t>(v)) {}
  Value(long v) : v_(static_cast<std::int64_t>(v)) {}
  Value(long long v) : v_(static_cast<std::int64_t>(v)) {}
  Value(double v) : v_(v) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string_view v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(rt::DateTime v) : v_(v) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(v_); }
  bool IsDouble() const { return std::holds_alternative<double>(v_); }
  bool IsText() const { return std::holds_alternative<std::string>(v_); }
  bool IsDate() const { return std::holds_alternative<rt::DateTime>(v_); }

  // The value joined to an empty text (x & ""): Null gives "", numbers their plain
  // text, dates dd/mm/yyyy (with the time when there is one).
  std::string Text() const;
  // The value as a number: Null 0, a text by Val.
  double Number() const;
  // Whole number by banker's rounding (Null 0, a text by Val).
  std::int64_t Integer() const;
  // The date of a date value or of a text in dd/mm/yyyy, yyyymmdd or ISO form; error 13 otherwise.
  rt::DateTime Date() const;

  const std::string* AsText() const { return std::get_if<std::string>(&v_); }
  const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&v_); }
  const double* AsDouble() const { return std::get_if<double>(&v_); }
  const rt::DateTime* AsDate() const { return std::get_if<rt::DateTime>(&v_); }

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, std::int64_t, double, std::string, rt::DateTime> v_;
};

}  // namespace zev::db
