#pragma once
// What an answer of the declaration form opens, closes and clears among the questions and
// fields that depend on it, kept as one table by answer and button.
#include <span>
#include <string_view>

#include "platform/forms/Form.h"
#include "shell/Context.h"

namespace zev::declaration {

// Applies what choosing button `indice` of the answer `par` does; nothing for an answer the
// table does not hold. While `cargando`, what only the user's choice clears stays.
void Reacciona(forms::Form& f, shell::Context& ctx, bool cargando, std::string_view par, int indice);

}  // namespace zev::declaration
