#pragma once
// Numbers of the system's language: reading a number from text, the two text forms of a
// number, and the conversions with their rounding.
#include <cstdint>
#include <string>
#include <string_view>

namespace zev::rt {

// Val: the number a text begins with. Blanks, tabs and line feeds are skipped anywhere;
// then a sign, digits, a "." and digits, an exponent (E or D); reading stops at the first
// character that does not fit ("1,234" gives 1, "12abc" 12, "(5)" and "" give 0).
// "&H" and "&O" prefixes read hexadecimal and octal whole numbers.
double Val(std::string_view text);
// The text of the number Val reads, blanks dropped ("1 234.5x" gives "1234.5"); "" when the
// text begins with none, and for the "&H" and "&O" forms.
std::string ValPrefix(std::string_view text);

// IsNumeric by the amount rules: "1,234", "(1,234)", "-5", "5-", " 12.50 ".
bool IsNumeric(std::string_view text);

// Str: the sign-position form, a blank before a non-negative number (" 1234", "-5",
// " .5", " 1E+20"), fifteen significant digits.
std::string Str(double value);
// Plain decimal text without the sign position ("1234", "-5", "0.5").
std::string CStr(double value);

// Text to number by the amount rules; error 13 when the text is not a number.
double CDbl(std::string_view text);
// Banker's rounding to a whole number; error 6 outside the type's range.
std::int16_t CInt(double value);
std::int16_t CInt(std::string_view text);
std::int32_t CLng(double value);
std::int32_t CLng(std::string_view text);
// Round(x, n): banker's rounding on the decimal value, n >= 0 (error 5 otherwise).
double Round(double value, int decimals = 0);
// Fix truncates toward zero; Int rounds down.
double Fix(double value);
double Int(double value);

}  // namespace zev::rt
