#include "registers/ReglasRegistro.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

constexpr double kRuc = 6;

}  // namespace

bool Avanza(forms::Form& form, int& keyAscii) {
  if (keyAscii != forms::keys::Return) return false;
  shell::ModFuncionesGenerales::EnviaTecla(form, "TAB");
  keyAscii = 0;
  return true;
}

int Mayuscula(int keyAscii) { return keyAscii > 0 ? rt::Asc(rt::UCase(rt::Chr(keyAscii))) : keyAscii; }

void TeclaNombre(shell::Context& ctx, forms::Form& form, int& keyAscii) {
  if (Avanza(form, keyAscii)) return;
  keyAscii = ctx.oUtil->TeclaNombre(Mayuscula(keyAscii));
}

std::vector<shell::Chequeo> ChequeosDocumento(shell::Context& ctx, const shell::BloqueDocumento& documento,
                                              const std::string& sRuc, const char* declarante) {
  const std::string tipo = documento.Tipo();
  const std::string numero = documento.Numero();
  const bool ruc = rt::Val(tipo) == kRuc;
  auto* lista = &documento.Lista();
  auto* caja = &documento.CajaNumero();
  return {
      {[=] { return lista->ListIndex() < 0; }, "Debe seleccionar el tipo de documento.", lista},
      {[=] { return rt::Trim(numero).empty(); }, "Registre el número de documento.", caja},
      {[=, &ctx] { return !shell::ModFuncionesGenerales::ValidaNumeroDoc(ctx, tipo, numero); },
       "El número de documento es incorrecto.", caja},
      {[=, &ctx] { return ruc && !ctx.oUtil->ValidaRuc(numero); }, "El número de RUC es incorrecto.", caja},
      {[=] { return ruc && rt::Trim(numero) == sRuc; }, declarante, caja},
  };
}

}  // namespace zev::registers
