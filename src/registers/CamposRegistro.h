#pragma once
// What the registers do alike with their fields: open or grey one, and take the keys of their
// free-text boxes (Enter moves on as Tab does, what is kept is turned to upper case; each
// returns the key the box keeps, 0 drops it).
#include "platform/forms/Form.h"
#include "shell/Context.h"

namespace zev::registers {

// An open field is white, a closed one has the button face.
void Habilita(forms::Control& control, bool habilitado);

// A name or business name: what the utility object takes for one.
int TeclaNombreMayuscula(shell::Context& ctx, forms::Form& form, int keyAscii);
// A report or licence number: letters, digits and hyphens.
int TeclaNumeroConGuion(shell::Context& ctx, forms::Form& form, int keyAscii);

}  // namespace zev::registers
