#pragma once
// The check code of a stored row: six digits computed from the row's own values, so that a
// verifier can tell a row written by the program from one changed afterwards.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/database/Database.h"
#include "platform/database/Schema.h"

namespace zev::family {

// The column that holds the code, the last the family declares in each table that has one.
inline constexpr std::string_view kColumnaCodigo = "cNumero";

// The code of `row`, a row of the family's table `tabla`, over the columns the family declares
// for that table, in the family's order and each read by its name and the family's type, wherever
// the file's table holds it: three digits from the first n columns taken as numbers, then three
// from the other columns before cNumero taken as text (before the last column, in a table without
// it). A client's own columns take no part. The same values give the same code, whether the row
// is new or read back, whatever the order of the file's columns. A table the family does not
// declare is refused (3078), as the family refuses it everywhere; a row lacking a family column, 3265.
std::string GeneraCNumero(std::string_view tabla, const db::Row& row, std::int16_t n);
// The same over `columnas`, in their order, as a table of the family declares its own.
std::string GeneraCNumero(std::span<const db::ColumnDef> columnas, const db::Row& row, std::int16_t n);

}  // namespace zev::family
