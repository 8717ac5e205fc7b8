#pragma once
// How the registers' fields take entry, alike in every register: a field opened or greyed, and
// the keys of their free-text boxes. Enter never reaches a box: it moves the focus on as Tab
// does. Any other key a box keeps is turned to upper case; one it refuses becomes 0.
#include "platform/forms/Form.h"

namespace zev::registers {

// An open field is white, a closed one has the button face.
void Habilita(forms::Control& control, bool habilitado);

// Enter moves on and is dropped; true when the key was Enter.
bool Avanza(forms::Form& form, int& keyAscii);
// A name or business name: what the utility object takes for one.
void TeclaNombreMayuscula(forms::Form& form, int& keyAscii);
// A report, licence or plate number: letters, digits and hyphens.
void TeclaNumeroConGuion(forms::Form& form, int& keyAscii);

}  // namespace zev::registers
