#pragma once
// How the declaration form sets its controls by code, shared by its window and the classes
// it hands its work to.
#include <string>
#include <string_view>

#include "platform/forms/Controls.h"
#include "runtime/Text.h"

namespace zev::declaration {

// Sets a text box as the platform assigns by code: cut to the box's length limit.
inline void AsignaTexto(forms::TextBox& caja, std::string_view texto) {
  caja.SetText(caja.MaxLength() > 0 ? rt::Left(texto, caja.MaxLength()) : std::string(texto));
}

// A code-table list's code: the entry's last ten characters, trimmed; "" with none chosen.
inline std::string CodigoDe(const forms::ComboBox& lista) {
  return lista.ListIndex() < 0 ? std::string() : rt::Trim(rt::Right(lista.Text(), 10));
}

// Opens (enabled, white) or closes (disabled, button face) a field.
inline void Abre(forms::Control& c, bool abierto) {
  c.SetEnabled(abierto);
  c.SetBackColor(abierto ? forms::colors::White : forms::colors::ButtonFace);
}

}  // namespace zev::declaration
