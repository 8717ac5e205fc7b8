#pragma once
// What several registers do alike: Enter moving on, the keys of a name, and the checks of a
// counterpart's document.
#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "shell/BloqueDocumento.h"
#include "shell/Chequeo.h"
#include "shell/Context.h"

namespace zev::registers {

// Enter moves on as Tab does and puts nothing in the box; true when the key was Enter.
bool Avanza(forms::Form& form, int& keyAscii);
int Mayuscula(int keyAscii);
// A key of a name: Enter moves on; any other is turned to upper case and kept only when a name
// may hold it.
void TeclaNombre(shell::Context& ctx, forms::Form& form, int& keyAscii);

// The counterpart's document in order: a type chosen, a number, the number valid for its type,
// a valid RUC, and not the declarant's own RUC (`declarante` is that refusal's text).
std::vector<shell::Chequeo> ChequeosDocumento(shell::Context& ctx, const shell::BloqueDocumento& documento,
                                              const std::string& sRuc, const char* declarante);

}  // namespace zev::registers
