#pragma once
// Box amounts as the declaration reads and writes them, shared with the printed pages and the
// summary printer. A box's amount lives only in its text; results are written in one of three
// patterns, rounded to whole nuevos soles, halves away from zero. Every box has one look: the
// way its value shows, is typed, is left and is saved, kept in one table.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Currency.h"

namespace zev::family {

inline constexpr const char* kPlano = "###,###,###,##0";
inline constexpr const char* kParentesis = "(###,###,###,##0)";  // deductions, credits, losses
inline constexpr const char* kConSigno = "###,###,###,##0;(###,###,###,##0)";

// The amount of a box's text, exact. A number by the amount rules ("1,234", "(1,234)", "-5",
// " 12.5 ") is rounded to a whole one first; any other text reads by the number it begins
// with ("12abc" 12, "abc" and "" 0). Error 6 beyond the Currency range.
rt::Currency Monto(std::string_view texto);
// The same amount as a binary double, for the few products of a rate whose floating
// arithmetic and its rounding are the behaviour.
double MontoBinario(std::string_view texto);

// How a text is read before a mask shapes it.
enum class LeidoComo : std::uint8_t {
  Texto,          // as it is: a number by the mask, any other text as it stands
  Numero,         // the number it begins with: "(5)" reads 0
  Absoluto,       // that number without its sign
  MontoAbsoluto,  // the absolute amount, by the amount rules
};

// One way of turning a value into the text shown or saved; no mask: the text as it stands.
struct Forma {
  const char* mascara = nullptr;
  LeidoComo leido = LeidoComo::Texto;
  bool blancoQueda = false;  // a blank text stays blank

  friend bool operator==(const Forma& a, const Forma& b) {
    return std::string_view(a.mascara ? a.mascara : "") == std::string_view(b.mascara ? b.mascara : "") &&
           a.leido == b.leido && a.blancoQueda == b.blancoQueda;
  }
};

std::string Aplica(const Forma& forma, std::string_view texto);

// How the save writes a box's value.
enum class Guardado : std::uint8_t {
  Monto,       // a whole amount in bare digits; a text that is no number as it is
  Tal,         // as it stands: codes, numbers with leading zeros, dates
  Porcentaje,  // two decimals, and the box then shows the stored text
};

// The text the save writes of `valor`.
std::string Guarda(Guardado guardado, std::string_view valor);

// The looks of a box's value: how a stored or computed value shows, what the box shows while
// it is typed in and once it is left, and how it is saved. Every look reads back as Monto.
enum class Aspecto : std::uint8_t {
  Plano,       // thousands separators; typed as the bare number
  Parentesis,  // a computed deduction, credit or loss: its absolute amount in parentheses
  Deduccion,   // a typed one: typed as its absolute amount, in parentheses once left
  ConSigno,    // negative in parentheses
  Ruc,         // digits alone
  Corto,       // a small number, typed as "#0"
  Porcentaje,  // as typed, saved with two decimals
  Tal,         // as it stands, everywhere
  Codigo,      // as Plano, but saved as it stands
  CodigoTal,   // shown as stored, typed and left as Plano, saved as it stands
  Libre,       // typed as it stands, separators once left
  Texto,       // shown, typed and left as it stands, saved as Plano
  TextoPlano,  // as Texto, but a stored value shows as Plano
};

struct Apariencia {
  Forma muestra;  // a stored or computed value
  Forma alEntrar;
  Forma alSalir;
  Guardado guardado = Guardado::Monto;
};

const Apariencia& AparienciaDe(Aspecto aspecto);

}  // namespace zev::family
