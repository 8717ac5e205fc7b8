#pragma once
// The notice of stored values that a declaration's load could not put in its working rows:
// which register, which row and which field lost its stored value and must be typed again.
#include <string>
#include <vector>

#include "engine/TablasTrabajo.h"
#include "platform/forms/Form.h"

namespace zev::declaration {

// The notice's text; the fields named as the form's lists head them.
std::string AvisoPerdidos(const forms::Form& f, const std::vector<ValorPerdido>& perdidos);

// The question before a save removes stored rows left out at the load: each row with its stored values.
std::string PreguntaFilasFuera(const forms::Form& f, const std::vector<ValorPerdido>& filas);

}  // namespace zev::declaration
