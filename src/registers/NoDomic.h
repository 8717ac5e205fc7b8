#pragma once
// What the non-domiciled beneficiary's dialogs share: their captions and how an amount box
// reads as a whole number.
#include <string_view>

#include "runtime/Format.h"
#include "runtime/Numbers.h"

namespace zev::registers {

// The beneficiary's dialog and its expense entry, stacked one over the other, differ by a comma.
inline constexpr const char* kTituloNoDomic =
    "Gastos y/o costos incurridos con No domiciliados, deducibles de 3ra. Categoría";
inline constexpr const char* kTituloGastosNoDom =
    "Gastos y/o costos incurridos con No domiciliados deducibles de 3ra. Categoría";

// The box's amount rounded to whole units, grouping ignored; an empty box reads 0.
inline double ValorEntero(std::string_view texto) { return rt::Val(rt::Format(texto, "############")); }

}  // namespace zev::registers
