/*
 * Reads a box's text as an amount and turns a value into the text shown, typed or saved. Monto and
 * MontoBinario parse by the amount rules and otherwise fall back to the number the text begins
 * with. Aplica applies one Forma of an Apariencia, and Guarda applies its Guardado. AparienciaDe
 * indexes kApariencias by the Aspecto's value, so the table's rows must follow the enum's order.
 */
#include "platform/family/Montos.h"

#include <cmath>
#include <iterator>

#include "runtime/Decimal.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"

namespace zev::family {

namespace {

// Serves both as the typed form of a plain box and as the saved form of a Monto, so a saved amount
// carries no separators.
constexpr const char* kSinSeparadores = "###########0";
constexpr const char* kSeparadores = "#####,###,###,##0";
constexpr const char* kSoloDigitos = "########";
constexpr const char* kCorto = "#0";
constexpr const char* kDosDecimales = "##0.00";

// No mask, so Aplica hands the text back unchanged.
constexpr Forma kTal{};
constexpr Forma kComoPlano{kPlano};
constexpr Forma kTecleoPlano{kSinSeparadores};
constexpr Forma kSalidaPlano{kSeparadores};

// One row per Aspecto, in the enum's order; a row without a fourth field saves as Guardado::Monto.
constexpr Apariencia kApariencias[] = {
    /* Plano */ {kComoPlano, kTecleoPlano, kSalidaPlano},
    /* Parentesis */ {{kParentesis, LeidoComo::Absoluto}, kTecleoPlano, kSalidaPlano},
    /* Deduccion */
    {{kParentesis, LeidoComo::Absoluto},
     {kSinSeparadores, LeidoComo::MontoAbsoluto, true},
     {kParentesis, LeidoComo::Numero, true}},
    /* ConSigno */ {{kConSigno, LeidoComo::Numero}, kTecleoPlano, kSalidaPlano},
    /* Ruc */ {{kSoloDigitos, LeidoComo::Absoluto}, {kSoloDigitos}, {kSoloDigitos}},
    /* Corto */ {kComoPlano, {kCorto}, kSalidaPlano},
    /* Porcentaje */ {kTal, kTal, kTal, Guardado::Porcentaje},
    /* Tal */ {kTal, kTal, kTal, Guardado::Tal},
    /* Codigo */ {kComoPlano, kTecleoPlano, kSalidaPlano, Guardado::Tal},
    /* CodigoTal */ {kTal, kTecleoPlano, kSalidaPlano, Guardado::Tal},
    /* Libre */ {kComoPlano, kTal, kSalidaPlano},
    /* Texto */ {kTal, kTal, kTal},
    /* TextoPlano */ {kComoPlano, kTal, kTal},
};
// Catches a row added or dropped without its enumerator, but not two rows swapped.
static_assert(std::size(kApariencias) == static_cast<std::size_t>(Aspecto::TextoPlano) + 1);

}  // namespace

rt::Currency Monto(std::string_view texto) {
  if (texto.empty()) return {};  // a blank box, the commonest text
  // "12.5" rounds to 13 and "-12.5" to -13 before it becomes a Currency; only text that
  // ParseNumeric rejects reaches FromVal.
  if (const auto numero = rt::Decimal::ParseNumeric(texto))
    return rt::Currency::FromDecimal(numero->Rounded(0, rt::Rounding::HalfAwayFromZero));
  return rt::Currency::FromVal(texto);
}

double MontoBinario(std::string_view texto) {
  if (const auto numero = rt::Decimal::ParseNumeric(texto))
    return rt::Val(numero->Rounded(0, rt::Rounding::HalfAwayFromZero).ToPlain());
  return rt::Val(texto);
}

std::string Aplica(const Forma& forma, std::string_view texto) {
  // A blank text is kept only when blancoQueda is set; otherwise an empty text still goes through
  // the mask.
  if (!forma.mascara || (forma.blancoQueda && texto.empty())) return std::string(texto);
  switch (forma.leido) {
    case LeidoComo::Numero: return rt::Format(rt::Val(texto), forma.mascara);
    case LeidoComo::Absoluto: return rt::Format(std::fabs(rt::Val(texto)), forma.mascara);
    // Parses by the amount rules, so "(1,234)" gives 1234 here, where Absoluto reads the 0 that
    // rt::Val gives it.
    case LeidoComo::MontoAbsoluto: return rt::Format(rt::Abs(Monto(texto)), forma.mascara);
    case LeidoComo::Texto: break;
  }
  // Texto: the mask shapes the text itself.
  return rt::Format(texto, forma.mascara);
}

std::string Guarda(Guardado guardado, std::string_view valor) {
  switch (guardado) {
    case Guardado::Monto: return rt::Format(valor, kSinSeparadores);
    case Guardado::Porcentaje: return rt::Format(valor, kDosDecimales);
    case Guardado::Tal: break;
  }
  return std::string(valor);
}

// The enumerator's value is the row index; the value must be one of the enum's enumerators.
const Apariencia& AparienciaDe(Aspecto aspecto) { return kApariencias[static_cast<std::size_t>(aspecto)]; }

}  // namespace zev::family
