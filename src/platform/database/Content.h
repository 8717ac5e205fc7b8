#pragma once
// Whether rows already read still stand, and what a total over them comes to, so that a window
// that has just read its rows need not ask the file again.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/database/Database.h"

namespace zev::db {

// A mark of what the file holds: a later mark differs once another connection committed a change
// or this one changed a row or the schema. Equal marks: rows read in between still stand.
struct ContentMark {
  std::int64_t version = -1;  // the file's version as other connections left it
  std::int64_t schema = -1;
  std::int64_t changes = -1;  // rows this connection changed
  bool operator==(const ContentMark&) const = default;
};

ContentMark ContentOf(Database& db);

// What "sum(val(column))" gives over `rows`, worked out from the rows already read. Known only
// where every value is a whole number and their sizes add up to less than 2^53: then any order
// of adding them as doubles gives one exact sum, the engine's included. Otherwise (and with no
// rows, where the engine gives Null) nullopt, and the query must be run.
std::optional<double> SumOfVal(const Snapshot& rows, std::string_view column);

}  // namespace zev::db
