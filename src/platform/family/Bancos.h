#pragma once
// The banks of the family's code table (PARAM group 004), as the printed declaration and the
// submission summary name the bank of a cheque.
#include <string>
#include <string_view>

#include "platform/database/Database.h"

namespace zev::family {

// The short name of the bank `codigo`: the 12 characters from position 38 of its record,
// trimmed; "" when the group has no such code. Database errors reach the caller.
std::string GetBanco(db::Database& db, std::string_view codigo);

}  // namespace zev::family
