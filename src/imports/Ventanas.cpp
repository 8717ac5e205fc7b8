#include "imports/Ventanas.h"

#include <memory>

#include "imports/frmImportar.h"

namespace zev::imports {

namespace {

void Registra(shell::Context& ctx, const char* clave, const Descriptor& d) {
  ctx.dialogs.Register(clave, [&d](shell::Context& c) { return std::make_unique<frmImportar>(c, d); });
}

}  // namespace

void RegistraVentanas(shell::Context& ctx) {
  Registra(ctx, "frmImportarU41", kImportarU41);
  Registra(ctx, "frasiscasillasefimp", kImportarCasEF);
  Registra(ctx, "frmImportarSocios", kImportarSocios);
}

}  // namespace zev::imports
