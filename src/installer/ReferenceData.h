#pragma once
// The reference rows the installer writes on every run: the PARAM groups with their
// fixed-position records, the report titles and the chart of accounts of the trial balance.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/family/FamilyDatabase.h"

namespace zev::installer {

// The installer's 192 PARAM rows, group by group in the order they are written, each record
// laid out by position.
std::vector<family::ParamRow> ParamRows();
// The group written first of those that follow the report titles.
inline constexpr std::string_view kFirstGroupAfterTitles = "880";

// A text placed at a 1-based character position of a record.
struct Placed {
  int position;
  std::string_view text;
};
// A record of `length` characters, blanks where nothing is placed. Length 0: the record is
// its one text as it stands. A text that does not fit, or lands on another, is a fault of the
// data (std::logic_error).
std::string Layout(int length, std::span<const Placed> fields);

struct Report {
  std::string_view code;
  std::string_view title;
};
std::span<const Report> Reports();

struct Account {
  std::string_view codigo;
  std::string_view descrip;
};
// The chart of accounts of the trial balance, in the order written.
std::span<const Account> ChartOfAccounts();
// "1" for balance-sheet accounts (classes 1 to 5), "2" for result accounts (6 to 8), "9"
// for the result of the year.
std::string_view IndicaOf(std::string_view codigo);

}  // namespace zev::installer
