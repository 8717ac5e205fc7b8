#pragma once
// The check code of a stored row: six digits computed from the row's own values, so that a
// verifier can tell a row written by the program from one changed afterwards.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/database/Database.h"

namespace zev::family {

// The column that holds the code, the last of the family's in each table that has one; a
// client's own columns come after it.
inline constexpr std::string_view kColumnaCodigo = "cNumero";

// The code of `row` (every column of its table, in order, up to cNumero): three digits from
// the first n columns taken as numbers, then three from the other columns before cNumero
// taken as text. The same values give the same code, whether the row is new or read back.
std::string GeneraCNumero(const db::Row& row, std::int16_t n);

}  // namespace zev::family
