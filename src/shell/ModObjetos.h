#pragma once
// The openers of the windows that later parts of the program bring: the declaration form
// and the print dialog. A window whose factory is not registered opens nothing.
#include <string>
#include <vector>

#include "shell/Context.h"

namespace zev::shell {

// A list window told its mode before it is shown (1 modify, 3 delete).
class ListWindow {
 public:
  virtual ~ListWindow() = default;
  std::int16_t iOpcion = 0;
};

namespace ModObjetos {
// Opens the declaration form for action `iAccion` (0 new) with the values of the chosen row.
void AbreDeclaracion(Context& ctx, int iAccion, const std::vector<std::string>& valores);
// Opens the print dialog on registered (False) or sent (True) declarations.
void AbreImpresion(Context& ctx, bool historico);
}  // namespace ModObjetos

// Makes a fresh window from the factory table and shows it modally; false when none is
// registered under `name`. `prepare` runs before it is shown.
bool ShowFresh(Context& ctx, const std::string& name, const std::function<void(forms::Form&)>& prepare = {});

}  // namespace zev::shell
