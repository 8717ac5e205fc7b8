#pragma once
// What the non-domiciled beneficiary's dialogs share: their captions.

namespace zev::registers {

// The beneficiary's dialog and its expense entry, stacked one over the other, differ by a comma.
inline constexpr const char* kTituloNoDomic =
    "Gastos y/o costos incurridos con No domiciliados, deducibles de 3ra. Categoría";
inline constexpr const char* kTituloGastosNoDom =
    "Gastos y/o costos incurridos con No domiciliados deducibles de 3ra. Categoría";

}  // namespace zev::registers
