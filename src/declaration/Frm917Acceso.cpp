/*
 * Finds the form's controls by name, and index where given, through the form's typed Get. Each
 * call looks the control up again; nothing is cached.
 */
#include "declaration/Frm917Acceso.h"

namespace zev::declaration {

forms::OptionButton& Frm917Acceso::Opcion(std::string_view nombre, int index) const {
  return form_.Get<forms::OptionButton>(nombre, index);
}
forms::TextBox& Frm917Acceso::Texto(std::string_view nombre, int index) const {
  return form_.Get<forms::TextBox>(nombre, index);
}
forms::ComboBox& Frm917Acceso::Lista(std::string_view nombre) const { return form_.Get<forms::ComboBox>(nombre); }
forms::TabControl& Frm917Acceso::Pestanas(std::string_view nombre) const {
  return form_.Get<forms::TabControl>(nombre);
}

}  // namespace zev::declaration
