#include "platform/database/Content.h"

#include <sqlite3.h>

#include <cmath>

namespace zev::db {

namespace {

// What the SQL function val gives for a value as the layer read it (a text read by Val, Null
// as 0); nullopt for a date, whose stored text was not kept.
std::optional<double> ValOf(const Value& v) {
  if (v.IsDate()) return std::nullopt;
  return v.Number();
}

}  // namespace

ContentMark ContentOf(Database& db) {
  const Snapshot now = db.Query("SELECT * FROM pragma_data_version, pragma_schema_version");
  return {now.First()[0].Integer(), now.First()[1].Integer(), sqlite3_total_changes64(db.Handle())};
}

std::optional<double> SumOfVal(const Snapshot& rows, std::string_view column) {
  // Below 2^53 every whole number is a double, so each partial sum is exact.
  constexpr double kExact = 9007199254740992.0;
  if (rows.Empty()) return std::nullopt;
  const auto at = rows.First().Find(column);
  if (!at) return std::nullopt;
  double sum = 0, size = 0;
  for (const Row& row : rows) {
    const auto v = ValOf(row[*at]);
    if (!v || !std::isfinite(*v) || std::trunc(*v) != *v) return std::nullopt;
    size += std::fabs(*v);
    if (size >= kExact) return std::nullopt;
    sum += *v;
  }
  return sum;
}

}  // namespace zev::db
