#pragma once
// The totals of amount columns, which the working tables keep as text: one SELECT list with a
// sum per column, in the columns' order. A table without rows gives Null totals.
#include <string>
#include <string_view>

#include "platform/database/SqlList.h"

namespace zev::declaration {

inline std::string Sumas(const auto& columnas) {
  return db::List(columnas, [](std::string_view c) { return "sum(val(" + std::string(c) + " & ''))"; }, " , ");
}

}  // namespace zev::declaration
