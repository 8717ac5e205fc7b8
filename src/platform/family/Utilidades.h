#pragma once
// What the family's utility object does without a desktop, as free functions: text padding,
// character and format tests and key filters. Code that has no desktop at hand (the engine)
// calls these; the object's members are the same functions.
//
// Keys are Windows-1252 codes as a KeyPress handler receives them. A filter answers the
// key to keep or 0 to drop it. Backspace always passes; Enter and every other control
// character come back as 0: the callers turn Enter into a TAB themselves, several of them
// only when the filter refuses it.
#include <string>
#include <string_view>

namespace zev::family {

// Fixed-width fields, counted in characters.
// Text left-aligned in exactly n characters: blanks added on the right, a longer text cut.
std::string AlineaIzquierda(std::string_view text, int n);
// Text right-aligned in n characters, blanks in front. A longer text comes back whole:
// cutting either end would print a different amount.
std::string AlineaDerecha(std::string_view text, int n);
// Text completed to n characters with the first character of `relleno` (a blank when
// empty) on the right; a longer text comes back whole.
std::string RellenaTexto(std::string_view text, int n, std::string_view relleno);

// Character tests, on the text exactly as given (blanks are not digits nor letters).
// At least one character, every one a digit.
bool EsNumerico(std::string_view text);
// At least one character, every one a letter A-Z or a-z or a digit: a document number.
bool EsAlfanumerico(std::string_view text);

// Format checks; the RUC's is IsValidRuc.
// A real date "dd/mm/yyyy" from `desde` to `hasta`, both included; false when any of the
// three is no date (an empty mask "__/__/____" among them).
bool ValidaFecha(std::string_view fecha, std::string_view desde, std::string_view hasta);
// The two parts of a sent declaration's order number: digits only, at most 10 and 2 of
// them, either part may be empty (clearing a registration).
bool ValidaNumeroOrden(std::string_view control, std::string_view parte1, std::string_view parte2);
// A name or business name: not blank, at least one letter, only the characters that
// TeclaNombre lets through.
bool ValidaNombre(std::string_view nombre);
// Modulus-11 check digit of the digits of `text` (weights 2..7 from the right, a
// non-digit counting as 0); the RUC's own rule. One character.
std::string DigitoControl(std::string_view text);

// Key filters.
// Digits; the point (46) only when `decimales`.
int TeclaNumerica(int keyAscii, bool decimales);
// Letters A-Z, a-z and digits.
int TeclaAlfanumerica(int keyAscii);
// What a name may hold: letters (Ñ and accented vowels too), digits, blank and . , - & ' / ( )
int TeclaNombre(int keyAscii);
// Any printable character of the code page (32-126, 160-255).
int TeclaTexto(int keyAscii);

}  // namespace zev::family
