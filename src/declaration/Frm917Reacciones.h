#pragma once
// What an answer of the declaration form opens, closes and clears among the questions and
// fields that depend on it, kept as one table by answer and button.
#include <string_view>

#include <vector>

#include "engine/Declaracion.h"
#include "platform/forms/Conditions.h"
#include "platform/forms/Form.h"
#include "shell/Context.h"

namespace zev::declaration {

// The form answering, and what its reactions read besides its controls.
struct Respondiendo {
  forms::Form& f;
  Declaracion& casillas;  // the form as the engine sees it, whose answers the conditions read
  shell::Context& ctx;
  bool cargando;  // while the stored answers come back, what only the user's choice clears stays
};

// Applies what choosing button `indice` of the answer `par` does; nothing for an answer the
// table does not hold. A list's rule is keyed by the class of its code, a check box's by its
// value, and a shared step by its own name.
void Reacciona(const Respondiendo& r, std::string_view par, int indice);

// The controls the reactions name, each with the answer and button whose reaction names it.
std::vector<forms::NamedControl> NombresDeReacciones();

}  // namespace zev::declaration
