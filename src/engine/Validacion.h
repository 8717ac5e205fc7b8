#pragma once
// The consistency validation of one open declaration, over what the engine sees of it: the full
// run behind Validar lists every failing rule and then makes its modal checks; the silent run
// behind Grabar answers whether the declaration is complete; the identification check guards
// leaving the first tab. Each returns what it found; telling the user is the window's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Declaracion.h"
#include "engine/ReglasValidacion.h"
#include "engine/Entorno.h"

namespace zev::declaration {

// What the full run found: the lines of the failing rules, in the rules' order, and the first
// modal check that failed (for a declaration of the income tax only).
struct Inconsistencias {
  std::vector<std::string> lineas;
  std::optional<validacion::Modal> modal;
};

// The identification check that failed: its message, the sub-tab of the identification that
// shows it (-1 leaves it) and the control the focus goes to (none: the focus stays).
struct FallaIdentificacion {
  const char* mensaje;
  int subtab = -1;
  const char* foco = nullptr;
  int indice = -1;
  bool siHabilitado = false;  // the focus goes there only while the control is enabled
};

class Validacion {
 public:
  Validacion(const Declaracion& declaracion, Entorno entorno);

  Inconsistencias Completa() const;
  bool Consistente() const;
  std::optional<FallaIdentificacion> Identificacion() const;

 private:
  const Declaracion& d_;
  Entorno entorno_;
};

// The RUC the runs check: the taxpayer chosen for a new declaration, the one shown otherwise.
std::string RucDeLaCorrida(const Declaracion& d);
// A date typed whole in `fecha` ("dd/mm/yyyy") within the year `anno`, its month from 1 to 12;
// the day is not tried against its month.
bool FechaEnAnno(std::string_view fecha, std::string_view anno);

}  // namespace zev::declaration
