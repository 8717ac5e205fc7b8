#pragma once
// The document block of the entry dialogs: a list of document types, the read-only
// description beside it and the number box. Each item of the list is read back by position
// (code 1-2, description from 8, length 68-69, data kind 71), so the block needs nothing but
// the chosen item's text.
//
// The dialogs differ only in what `VarianteDocumento` holds; their own rules (a type that
// fixes the number, a refusal before a type is chosen) stay in the dialog.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "shell/Chequeo.h"
#include "shell/Context.h"

namespace zev::shell {

// Who lists the document types; each use is one row of the variants' table.
enum class UsoDocumento { Contrapartes, Registros, Socios, Alquileres, Beneficiarios, Partes };

struct VarianteDocumento {
  UsoDocumento uso;
  std::int16_t contexto;   // the use-context flag of the types listed
  bool itemEnBlanco;       // the list starts with a blank item; a blank choice takes 15 characters
  int largoDescripcion;    // characters of the item shown as the description
  bool sinOtros = false;   // the other documents (code "99") are left out
};

const VarianteDocumento& Variante(UsoDocumento uso);

// What the document's checks tell, in their order: a type chosen and a number given (or the
// number first), the number suiting its type, a RUC that is a valid one, not the declarant's own
// RUC, a DNI of eight digits. A check without a text is not made. Each takes the focus to the
// control it is about, the declarant's RUC only when `declaranteConFoco`.
struct TextosDocumento {
  const char* sinTipo = nullptr;
  const char* sinNumero = nullptr;
  const char* incorrecto = nullptr;
  const char* rucIncorrecto = nullptr;
  const char* declarante = nullptr;
  const char* dniCorto = nullptr;
  bool numeroPrimero = false;
  bool declaranteConFoco = true;
};

// The block's own checks of its number: a RUC that is no valid one, the declarant's own RUC (the
// focus stays), a DNI that is not of 8 digits.
inline constexpr TextosDocumento kTextosBloque{.rucIncorrecto = "El RUC no es Válido.",
                                               .declarante = "El RUC no puede ser igual al RUC del Contribuyente.",
                                               .dniCorto = "El DNI debe ser de 8 dígitos.",
                                               .declaranteConFoco = false};

class BloqueDocumento {
 public:
  struct Controles {
    const char* lista;
    const char* descripcion;
    const char* numero;
  };

  BloqueDocumento(Context& ctx, forms::Form& form, Controles controles, UsoDocumento uso);

  // Fills the list for the block's use and sets its drop-down width.
  void Llena() const;
  // Fills the list as another use does, the block's own rules staying.
  void LlenaComo(UsoDocumento uso) const;
  // A choice: the width again, the number's length, the number emptied, the description shown.
  void Elegido() const;
  // A key of the number box: Enter moves on (0 is returned); any other key is turned to upper
  // case and passes only if the chosen type lets it (digits, or letters and digits).
  int Tecla(int keyAscii) const;
  // Positions the list on a stored type code.
  void Posiciona(std::string_view codigo) const;

  // The chosen type's code, trimmed; empty when none or the blank item is chosen.
  std::string Tipo() const;
  std::string Numero() const { return CajaNumero().Text(); }
  bool Numerico() const;

  // The block's checks that `textos` names, against the declarant `sRuc`. `pide` says whether the
  // dialog asks a document at all, `valida` whether the number is checked beyond being there;
  // none: always.
  std::vector<Chequeo> Chequeos(const std::string& sRuc, const TextosDocumento& textos = kTextosBloque,
                                std::function<bool()> pide = {}, std::function<bool()> valida = {}) const;

  forms::ComboBox& Lista() const { return form_.Get<forms::ComboBox>(controles_.lista); }
  forms::TextBox& CajaNumero() const { return form_.Get<forms::TextBox>(controles_.numero); }
  forms::TextBox& Descripcion() const { return form_.Get<forms::TextBox>(controles_.descripcion); }

 private:
  Context& ctx_;
  forms::Form& form_;
  Controles controles_;
  const VarianteDocumento& variante_;
};

}  // namespace zev::shell
