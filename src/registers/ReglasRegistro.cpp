/*
 * Builds the checks on a counterpart's document as deferred conditions. Each Chequeo pairs a
 * lambda with its message and the control that takes the focus. The lambdas read the document
 * block only when they run, so the list shows what the dialog holds at check time, not when it was
 * built. `pide` gates every check, and `valida` also gates the three number checks that follow.
 */
#include "registers/ReglasRegistro.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

constexpr double kRuc = 6;

}  // namespace

std::vector<shell::Chequeo> ChequeosDocumento(shell::Context& ctx, const shell::BloqueDocumento& documento,
                                              const std::string& sRuc, const TextosDocumento& textos,
                                              std::function<bool()> pide, std::function<bool()> valida) {
  // The lambdas keep pointers to `documento` and a reference to `ctx`, so both must outlive the
  // returned checks.
  const auto* d = &documento;
  auto* lista = &documento.Lista();
  auto* caja = &documento.CajaNumero();
  const auto pedido = [pide] { return !pide || pide(); };
  const auto validado = [pedido, valida] { return pedido() && (!valida || valida()); };
  // The two RUC checks run only when the chosen type reads numerically as kRuc; any other type
  // skips them.
  const auto ruc = [d, validado] { return validado() && rt::Val(d->Tipo()) == kRuc; };
  shell::Chequeo tipo{[d, pedido] { return pedido() && d->Tipo().empty(); }, textos.sinTipo, lista};
  shell::Chequeo numero{[d, pedido] { return pedido() && rt::Trim(d->Numero()).empty(); }, textos.sinNumero, caja};
  std::vector<shell::Chequeo> chequeos;
  // `numeroPrimero` swaps only the first two checks; the validity, RUC and declarant checks always
  // come after them in the same order.
  if (textos.numeroPrimero) chequeos = {numero, tipo};
  else chequeos = {tipo, numero};
  const auto incorrecto = [d, validado, &ctx] {
    return validado() && !shell::ModFuncionesGenerales::ValidaNumeroDoc(ctx, d->Tipo(), d->Numero());
  };
  chequeos.push_back({incorrecto, textos.incorrecto, caja});
  chequeos.push_back(
      {[d, ruc, &ctx] { return ruc() && !ctx.oUtil->ValidaRuc(d->Numero()); }, textos.rucIncorrecto, caja});
  // `sRuc` is captured by value. The number is trimmed before it is compared, so surrounding
  // blanks do not hide the declarant's own RUC.
  chequeos.push_back({[d, ruc, sRuc] { return ruc() && rt::Trim(d->Numero()) == sRuc; }, textos.declarante, caja});
  return chequeos;
}

}  // namespace zev::registers
