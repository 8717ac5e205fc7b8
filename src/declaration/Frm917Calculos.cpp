// The box-change handling. A write that changes a box's text runs that box's handling at once,
// nested in the write, so one change ripples through every dependent box; a write of the text
// a box already shows runs nothing, which ends the ripple.
#include "engine/Calculos.h"
#include "declaration/Frm917.h"

#include "declaration/Controles.h"
#include "platform/family/DataControl.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

family::ClaveDeclaracion Frm917::Clave() const { return casillas_.Clave(); }

void Frm917::TxtValor_Change(int casilla) {
  Propaga(casillas_, casilla);
  if (!bCargando) AlgunCambio = true;
}

}  // namespace zev::declaration
