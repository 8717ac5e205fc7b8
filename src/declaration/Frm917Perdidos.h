#pragma once
// The notice of stored values that a declaration's load could not put in its working rows:
// which register, which row and which field lost its stored value and must be typed again.
#include <string>
#include <vector>

#include "engine/TablasTrabajo.h"
#include "platform/forms/Form.h"

namespace zev::declaration {

// A message as the desktop shows it: its text, whose list is cut to a screenful and its long values
// to a line so that the box and its buttons stay on the screen, and then the whole list in its
// details (empty when the text holds it all).
struct MensajePerdidos {
  std::string texto;
  std::string detalles;
};

// The notice; the fields named as the form's lists head them.
MensajePerdidos AvisoPerdidos(const forms::Form& f, const std::vector<ValorPerdido>& perdidos);

// The question before a save removes stored rows left out at the load: each row with its stored values.
MensajePerdidos PreguntaFilasFuera(const forms::Form& f, const std::vector<ValorPerdido>& filas);

}  // namespace zev::declaration
