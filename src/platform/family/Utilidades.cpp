#include "platform/family/Utilidades.h"

#include <algorithm>

#include "runtime/Dates.h"
#include "runtime/Text.h"

namespace zev::family {

namespace {

constexpr int kBackspace = 8;
constexpr int kPoint = 46;

// Keys and characters are codes of the page, 0..255.
bool InPage(int c) { return c >= 0 && c <= 255; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Letters of Spanish names in Windows-1252: Ñ, ñ and the accented vowels with Ü, ü.
bool IsNameLetter(int c) {
  constexpr std::string_view kSpanish = "\xD1\xF1\xC1\xC9\xCD\xD3\xDA\xDC\xE1\xE9\xED\xF3\xFA\xFC";
  return IsAsciiLetter(c) || (c > 127 && InPage(c) && kSpanish.find(static_cast<char>(c)) != std::string_view::npos);
}

// Blank and the punctuation of business names ("S.A.", "& HIJOS", "O'HARA", "E.I.R.L. (PERU)").
bool IsNameChar(int c) {
  constexpr std::string_view kMarks = " .,-&'/()";
  return IsNameLetter(c) || IsDigit(c) || (InPage(c) && kMarks.find(static_cast<char>(c)) != std::string_view::npos);
}

bool IsPrintable(int c) { return (c >= 32 && c <= 126) || (c >= 160 && c <= 255); }

// The Windows-1252 codes of a text's characters; a character outside the code page comes
// as "?", which none of the tests below accepts.
std::string Codes(std::string_view text) { return rt::Utf8ToCp1252(text); }

template <typename Pred>
bool AllOf(std::string_view text, Pred pred) {
  const std::string codes = Codes(text);
  return !codes.empty() &&
         std::all_of(codes.begin(), codes.end(), [&](char c) { return pred(static_cast<unsigned char>(c)); });
}

// A filter's answer: Backspace always passes, anything else when the field allows it.
int Keep(int keyAscii, bool allowed) { return keyAscii == kBackspace || allowed ? keyAscii : 0; }

long Width(int n) { return std::max(n, 0); }

}  // namespace

std::string AlineaIzquierda(std::string_view text, int n) {
  const std::string cut = rt::Left(text, Width(n));
  return cut + rt::Space(Width(n) - static_cast<long>(rt::Len(cut)));
}

std::string AlineaDerecha(std::string_view text, int n) {
  const auto len = static_cast<long>(rt::Len(text));
  return len >= Width(n) ? std::string(text) : rt::Space(Width(n) - len) + std::string(text);
}

std::string RellenaTexto(std::string_view text, int n, std::string_view relleno) {
  const auto len = static_cast<long>(rt::Len(text));
  if (len >= Width(n)) return std::string(text);
  return std::string(text) + rt::String(Width(n) - len, relleno.empty() ? std::string_view(" ") : relleno);
}

bool EsNumerico(std::string_view text) { return AllOf(text, IsDigit); }

bool EsAlfanumerico(std::string_view text) {
  return AllOf(text, [](int c) { return IsAsciiLetter(c) || IsDigit(c); });
}

bool ValidaFecha(std::string_view fecha, std::string_view desde, std::string_view hasta) {
  const auto date = rt::ParseDmy(fecha);
  const auto from = rt::ParseDmy(desde);
  const auto to = rt::ParseDmy(hasta);
  return date && from && to && *from <= *date && *date <= *to;
}

// The administration's record of which order number went with which control number never
// reaches these programs, so only the form of the number can be checked here.
bool ValidaNumeroOrden(std::string_view /*control*/, std::string_view parte1, std::string_view parte2) {
  const auto digits = [](std::string_view part, std::size_t most) {
    return part.empty() || (EsNumerico(part) && part.size() <= most);
  };
  return digits(parte1, 10) && digits(parte2, 2);
}

bool ValidaNombre(std::string_view nombre) {
  return AllOf(nombre, IsNameChar) &&
         std::ranges::any_of(Codes(nombre), [](char c) { return IsNameLetter(static_cast<unsigned char>(c)); });
}

std::string DigitoControl(std::string_view text) {
  const std::string codes = Codes(text);
  int sum = 0;
  int weight = 2;
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
    if (IsDigit(static_cast<unsigned char>(*it))) sum += (*it - '0') * weight;
    weight = weight == 7 ? 2 : weight + 1;
  }
  // 11 - (sum mod 11), where 10 and 11 wrap to 0 and 1.
  return std::string(1, static_cast<char>('0' + (11 - sum % 11) % 10));
}

int TeclaNumerica(int keyAscii, bool decimales) {
  return Keep(keyAscii, IsDigit(keyAscii) || (decimales && keyAscii == kPoint));
}

int TeclaAlfanumerica(int keyAscii) { return Keep(keyAscii, IsAsciiLetter(keyAscii) || IsDigit(keyAscii)); }

int TeclaNombre(int keyAscii) { return Keep(keyAscii, IsNameChar(keyAscii)); }

int TeclaTexto(int keyAscii) { return Keep(keyAscii, IsPrintable(keyAscii)); }

}  // namespace zev::family
