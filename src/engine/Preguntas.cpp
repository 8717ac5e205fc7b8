/*
 * Answers the declaration's yes/no questions from its option pairs, checkbox, tabs and payment
 * form. Each function only reads the handle d it is given.
 */
#include "engine/NombresControles.h"
#include "engine/Preguntas.h"

namespace zev::declaration {

// Either source is enough: a stored answer of "1" counts even before button 1 of the pair shows as
// chosen.
bool ContestaSi(const Declaracion& d, std::string_view par) { return d.Respuesta(par) == "1" || d.Elegida(par, 1); }
bool Convenio(const Declaracion& d) { return ContestaSi(d, ctl::OptConvEstab); }
bool Exonerado(const Declaracion& d) { return ContestaSi(d, ctl::OptTipoCont); }

bool MineriaOHidrocarburos(const Declaracion& d) {
  return d.Elegida(ctl::OptMineria, 1) || d.Elegida(ctl::OptHidrocarburos, 1);
}

bool RegimenAmazonia(const Declaracion& d) {
  return d.Elegida(ctl::OptLeyAmazonia, 1) || d.Elegida(ctl::OptUbicAmazonia, 1);
}

bool RegimenSinUtilidades(const Declaracion& d) {
  return d.Elegida(ctl::OptTipoCont, 1) || d.Elegida(ctl::OptInafectacion, 1) || d.Elegida(ctl::OptDomiciliado, 0);
}

// The running pair's own answer is still changing while its rule runs.
bool AmazoniaPosible(const Declaracion& d, std::string_view corriendo) {
  // For example, with corriendo equal to OptConvEstab, the check needs domicile answered 1 and
  // button 0 chosen on OptTipoCont, OptInafectacion and OptBeneficiosTrib. The agreement pair's
  // own state is not looked at.
  if (corriendo != ctl::OptDomiciliado && !d.Elegida(ctl::OptDomiciliado, 1)) return false;
  for (const char* par : {ctl::OptTipoCont, ctl::OptInafectacion, ctl::OptConvEstab, ctl::OptBeneficiosTrib})
    if (corriendo != par && !d.Elegida(par, 0)) return false;
  return true;
}

bool CondicionItf(const Declaracion& d) {
  return d.Elegida(ctl::OptRectifica, 0) || (d.Elegida(ctl::OptRectifica, 1) && d.Marcado(ctl::ChkITF));
}

bool SinRenta(const Declaracion& d) {
  return (!d.PestanaAbierta(ctl::SSTab1, 2) && !d.PestanaAbierta(ctl::SSTab1, 3)) || d.Elegida(ctl::OptInafectacion, 1);
}

bool PagoConCheque(const Declaracion& d) { return d.FormaDePago().tipo == "C"; }

}  // namespace zev::declaration
