#pragma once
// What a sent copy locks, and what the ITF answer opens or closes, as the load applies them.
#include <vector>

#include "platform/forms/Conditions.h"
#include "platform/forms/Form.h"

namespace zev::declaration {

// A sent copy is shown, not edited: its stored boxes and its answers are locked; the boxes
// whose assistants and lists show the copy stay as they are.
void BloqueaEnviada(forms::Form& f);
// What a sent copy disables at the end of its load, after the income tax is computed.
void BloqueoFinal(forms::Form& f);
// The ITF answer, already restored, opens or closes the ITF boxes; emptying them runs their
// computations.
void CasillasITF(forms::Form& f);

// The controls the locks name, by the table that names them.
std::vector<forms::NamedControl> NombresDeBloqueos();

}  // namespace zev::declaration
