#include "declaration/Frm917Respuestas.h"

#include "engine/Casillas.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {
using R = Respuestas;
}  // namespace

std::span<const Respuestas::Respuesta> Respuestas::Todas() {
  static constexpr Respuesta kRespuestas[] = {
      {&R::sTipoCont, "OptTipoCont"},
      {&R::sIngAnual, "OptIngAnual"},
      {&R::sConvEstab, "OptConvEstab"},
      {&R::sDomiciliado, "OptDomiciliado"},
      {&R::sActEco, "OptActEco"},
      {&R::sLeyAmazonia, "OptLeyAmazonia"},
      {&R::sUbicAmazonia, "OptUbicAmazonia"},
      {&R::sDomFiscal, "OptDomFiscal"},
      {&R::sZona, "OptZona"},
      {&R::sAlquileres, "OptAlquileres"},
      {&R::sInafectacion, "OptInafectacion"},
      {&R::sDonaciones, "OptDonaciones"},
      {&R::sContMonExt, "OptContMonExt"},
      {&R::sDecPagMonExt, "OptDecPagMonExt"},
      {&R::sBeneficiosTrib, "OptBeneficiosTrib"},
      {&R::sMineria, "OptMineria"},
      {&R::sHidrocarburos, "OptHidrocarburos"},
      {&R::sReorganizacion, "OptReorganizacion"},
      {&R::sItan, "OptItan"},
      {&R::sItanAnexo, "OptItanAnexo"},
      {&R::sItanGasto, "chkItanPagos", 0},
      {&R::sItanCredito, "chkItanPagos", 1},
      {&R::sMermas, "OptMermas"},
      {&R::sDesmedros, "OptDesmedros"},
      {&R::sRegalias, "OptRegalias"},
      {&R::sPerdidaExtraord, "OptPerdidaExtraord"},
      {&R::sITF, "OptITF"},
      {&R::sOperFinAdmin, "OptOperFinAdmin"},
      {&R::sOperAdminFin, "OptOperAdminFin"},
      {&R::sArrastre2005, "OptArrastre2005"},
      {&R::sRectifica, "OptRectifica"},
  };
  return kRespuestas;
}

const Respuestas::Respuesta* Respuestas::De(std::string_view control, int check) {
  for (const auto& r : Todas())
    if (control == r.control && r.check == check) return &r;
  return nullptr;
}

const Respuestas::Respuesta* Respuestas::DeCasilla(int casilla) {
  const Casilla& c = CasillaDe(casilla);
  return c.destino == Destino::Respuesta ? De(c.control, c.indice) : nullptr;
}

void Respuestas::RestauraRespuestas(forms::Form& f) const {
  for (const auto& r : Todas()) RestauraRespuesta(f, r);
}

void Respuestas::RestauraRespuesta(forms::Form& f, const Respuesta& r) const {
  const std::string valor = rt::Trim((*this)[r]);
  if (valor != "0" && valor != "1") return;
  const int elegido = valor == "1" ? 1 : 0;
  if (r.check >= 0) {
    f.Get<forms::CheckBox>(r.control, r.check).SetValue(elegido);
    return;
  }
  f.Get<forms::OptionButton>(r.control, elegido).SetValue(true);
  const std::string_view control = r.control;
  if (control == "OptZona") f.Get<forms::Control>("CmdZona1").SetEnabled(true);
  // Not rectifying and no benefit answered: the benefit date has nothing to date.
  const auto elegida = [&f](const char* par, int i) { return f.Get<forms::OptionButton>(par, i).Value(); };
  if (control == "OptRectifica" && elegido == 0 && !elegida("OptBeneficiosTrib", 0) &&
      !elegida("OptBeneficiosTrib", 1)) {
    f.Get<forms::Control>("Label1", 9).SetEnabled(false);
    auto& fecha = f.Get<forms::MaskedEdit>("MkePeriodo");
    fecha.SetBackColor(forms::colors::ButtonFace);
    fecha.SetEnabled(false);
  }
}

bool Respuestas::Vaciada(const forms::Form& f, const Respuesta& r) const {
  const std::string valor = rt::Trim((*this)[r]);
  if (r.check >= 0) return valor == "1" && f.Get<forms::CheckBox>(r.control, r.check).Value() == 0;
  return (valor == "0" || valor == "1") && !f.Get<forms::OptionButton>(r.control, 0).Value() &&
         !f.Get<forms::OptionButton>(r.control, 1).Value();
}

}  // namespace zev::declaration
