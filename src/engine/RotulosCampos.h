#pragma once
// The labels that a register's dialog or a schedule's assistant gives the fields its list does
// not head: the windows show them, and the notice of stored values the load left out names the
// fields by them.
#include <span>
#include <string_view>

namespace zev::declaration {

struct RotuloCampo {
  std::string_view columna;
  const char* rotulo;  // as the window shows it
};

// The label of `columna` among `rotulos`; "" for none.
constexpr const char* RotuloDe(std::span<const RotuloCampo> rotulos, std::string_view columna) {
  for (const auto& r : rotulos)
    if (r.columna == columna) return r.rotulo;
  return "";
}

// A non-domiciled beneficiary's document, in his dialog, and his expenses' fields, in theirs.
inline constexpr RotuloCampo kRotulosGastoNoDomiciliado[] = {
    {"tipo_doc", "Tipo de Documento  :"}, {"nro_doc", "Número de Documento :"}, {"cod_denom", "Código :"},
    {"mto_gasto_costo", "Gasto / Costo :"}, {"mto_tasa", "Porcentaje :"},        {"mto_base", "Base Imponible :"},
    {"mto_retenc", "Tributo :"},
};

// The monthly schedules' columns, in the assistants of boxes 126, 128, 130 and 131.
inline constexpr RotuloCampo kRotulosActa126[] = {{"per_pag", "Mes en que efectuó el Pago"},
                                                  {"saluti", "Pago (No incluye intereses)"}};
inline constexpr RotuloCampo kRotulosActa128[] = {
    {"per_pag", "Mes en que efectuó el Pago"}, {"saluti", "Utilización del saldo a favor"},
    {"compen", "compensación  SFMB"},          {"otrcre", "Otros créditos "},
    {"pago_r", "       Monto       Pagado"},
};
inline constexpr RotuloCampo kRotulosActa130[] = {{"per_pag", "Mes en que efectuó la Retención"},
                                                  {"saluti", "Monto de la Retención"}};
inline constexpr RotuloCampo kRotulosActa131[] = {{"per_pag", "Mes en que efectuó el Pago"},
                                                  {"saluti", "Pago  (No incluye intereses)"}};

}  // namespace zev::declaration
