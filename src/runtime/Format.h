#pragma once
// Format with the masks the system uses. Number masks: "#" a digit shown only when
// significant, "0" a digit always shown, "," among the integer places groups by threes,
// "." the decimal point; other characters are printed as they stand. A second section
// after ";" formats negative values (without their sign); with one section a negative
// value gets a leading "-". Rounding is half away from zero on the decimal value.
// Date masks: dd, d, mm, m, yyyy, yy, hh, h, nn, ss ("mm" after "hh" means minutes).
#include <string>
#include <string_view>

#include "runtime/Currency.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

namespace zev::rt {

std::string Format(double value, std::string_view mask);
std::string Format(const Decimal& value, std::string_view mask);
std::string Format(Currency value, std::string_view mask);
std::string Format(const DateTime& value, std::string_view mask);
// A text is formatted as the number it is by the amount rules ("1,234", "(1,234)"), or
// as a date when the mask is a date mask and the text a dd/mm/yyyy date; any other text,
// the empty text included, comes back unchanged.
std::string Format(std::string_view text, std::string_view mask);
// Disambiguates string literals from the double overload.
inline std::string Format(const char* text, std::string_view mask) { return Format(std::string_view(text), mask); }
inline std::string Format(const std::string& text, std::string_view mask) { return Format(std::string_view(text), mask); }

}  // namespace zev::rt
