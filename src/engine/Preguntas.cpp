#include "engine/Preguntas.h"

namespace zev::declaration {

bool ContestaSi(const Declaracion& d, std::string_view par) { return d.Respuesta(par) == "1" || d.Elegida(par, 1); }
bool Convenio(const Declaracion& d) { return ContestaSi(d, "OptConvEstab"); }
bool Exonerado(const Declaracion& d) { return ContestaSi(d, "OptTipoCont"); }

bool MineriaOHidrocarburos(const Declaracion& d) {
  return d.Elegida("OptMineria", 1) || d.Elegida("OptHidrocarburos", 1);
}

bool RegimenAmazonia(const Declaracion& d) {
  return d.Elegida("OptLeyAmazonia", 1) || d.Elegida("OptUbicAmazonia", 1);
}

bool RegimenSinUtilidades(const Declaracion& d) {
  return d.Elegida("OptTipoCont", 1) || d.Elegida("OptInafectacion", 1) || d.Elegida("OptDomiciliado", 0);
}

// The running pair's own answer is still changing while its rule runs.
bool AmazoniaPosible(const Declaracion& d, std::string_view corriendo) {
  if (corriendo != "OptDomiciliado" && !d.Elegida("OptDomiciliado", 1)) return false;
  for (const char* par : {"OptTipoCont", "OptInafectacion", "OptConvEstab", "OptBeneficiosTrib"})
    if (corriendo != par && !d.Elegida(par, 0)) return false;
  return true;
}

bool CondicionItf(const Declaracion& d) {
  return d.Elegida("OptRectifica", 0) || (d.Elegida("OptRectifica", 1) && d.Marcado("ChkITF"));
}

bool SinRenta(const Declaracion& d) {
  return (!d.PestanaAbierta("SSTab1", 2) && !d.PestanaAbierta("SSTab1", 3)) || d.Elegida("OptInafectacion", 1);
}

bool PagoConCheque(const Declaracion& d) { return d.FormaDePago().tipo == "C"; }

}  // namespace zev::declaration
