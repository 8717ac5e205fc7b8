/*
 * Registers the import windows with the shell. The three detail imports become dialogs keyed by
 * name, each building frmImportarDetalle over a namespace-scope descriptor it holds by reference.
 * The two monthly-payment imports become windows under their own names, built as FrmImportar.
 */
#include "imports/Ventanas.h"

#include <memory>

#include "imports/FrmImportar.h"
#include "imports/frmImportarDetalle.h"

namespace zev::imports {

namespace {

void Registra(shell::Context& ctx, const char* clave, const Descriptor& d) {
  ctx.dialogs.Register(clave, [&d](shell::Context& c) { return std::make_unique<frmImportarDetalle>(c, d); });
}

}  // namespace

void RegistraVentanas(shell::Context& ctx) {
  Registra(ctx, "frmImportarU41", kImportarU41);
  Registra(ctx, "frasiscasillasefimp", kImportarCasEF);
  Registra(ctx, "frmImportarSocios", kImportarSocios);
  for (const PagosMensuales* pagos : {&kPagosACuenta, &kPagosItan})
    ctx.windows.Register(pagos->ventana,
                         [pagos](shell::Context& c) { return std::make_unique<FrmImportar>(c, *pagos); });
}

}  // namespace zev::imports
