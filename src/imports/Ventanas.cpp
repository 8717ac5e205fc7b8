#include "imports/Ventanas.h"

#include <memory>

#include "imports/FrmImportar.h"

namespace zev::imports {

void RegistraVentanas(shell::Context& ctx) {
  for (const PagosMensuales* pagos : {&kPagosACuenta, &kPagosItan})
    ctx.windows.Register(pagos->ventana,
                         [pagos](shell::Context& c) { return std::make_unique<FrmImportar>(c, *pagos); });
}

}  // namespace zev::imports
