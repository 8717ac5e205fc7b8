/*
 * Links each stored answer text to the form control that shows it, through one static table of
 * member pointers, and turns the stored texts back into chosen buttons and ticks. Both lookups
 * search that table: by control and check-box member, or by box, through the box's catalogue
 * entry. Restoring walks the table in its order. Only a text of "0" or "1" changes a control.
 * Vaciada finds answers that hold a choice the form no longer shows.
 */
#include "declaration/Frm917Respuestas.h"

#include "engine/Casillas.h"
#include "engine/NombresControles.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {
using R = Respuestas;
}  // namespace

// The table is built once and lives for the whole program, so the span handed out never dangles.
std::span<const Respuestas::Respuesta> Respuestas::Todas() {
  static constexpr Respuesta kRespuestas[] = {
      {&R::sTipoCont, ctl::OptTipoCont},
      {&R::sIngAnual, ctl::OptIngAnual},
      {&R::sConvEstab, ctl::OptConvEstab},
      {&R::sDomiciliado, ctl::OptDomiciliado},
      {&R::sActEco, ctl::OptActEco},
      {&R::sLeyAmazonia, ctl::OptLeyAmazonia},
      {&R::sUbicAmazonia, ctl::OptUbicAmazonia},
      {&R::sDomFiscal, ctl::OptDomFiscal},
      {&R::sZona, ctl::OptZona},
      {&R::sAlquileres, ctl::OptAlquileres},
      {&R::sInafectacion, ctl::OptInafectacion},
      {&R::sDonaciones, ctl::OptDonaciones},
      {&R::sContMonExt, ctl::OptContMonExt},
      {&R::sDecPagMonExt, ctl::OptDecPagMonExt},
      {&R::sBeneficiosTrib, ctl::OptBeneficiosTrib},
      {&R::sMineria, ctl::OptMineria},
      {&R::sHidrocarburos, ctl::OptHidrocarburos},
      {&R::sReorganizacion, ctl::OptReorganizacion},
      {&R::sItan, ctl::OptItan},
      {&R::sItanAnexo, ctl::OptItanAnexo},
      {&R::sItanGasto, ctl::chkItanPagos, 0},
      {&R::sItanCredito, ctl::chkItanPagos, 1},
      {&R::sMermas, ctl::OptMermas},
      {&R::sDesmedros, ctl::OptDesmedros},
      {&R::sRegalias, ctl::OptRegalias},
      {&R::sPerdidaExtraord, ctl::OptPerdidaExtraord},
      {&R::sITF, ctl::OptITF},
      {&R::sOperFinAdmin, ctl::OptOperFinAdmin},
      {&R::sOperAdminFin, ctl::OptOperAdminFin},
      {&R::sArrastre2005, ctl::OptArrastre2005},
      {&R::sRectifica, ctl::OptRectifica},
  };
  return kRespuestas;
}

// Linear search that must match both the control and its check member. A pair matches only with
// the default -1. So De(chkItanPagos, 1) gives sItanCredito, while De(chkItanPagos) gives null.
const Respuestas::Respuesta* Respuestas::De(std::string_view control, int check) {
  for (const auto& r : Todas())
    if (control == r.control && r.check == check) return &r;
  return nullptr;
}

const Respuestas::Respuesta* Respuestas::DeCasilla(int casilla) {
  const Casilla& c = CasillaDe(casilla);
  // The box's index is used as the check member, so it must equal the table's check value for the
  // box to find its answer.
  return c.destino == Destino::Respuesta ? De(c.control, c.indice) : nullptr;
}

void Respuestas::RestauraRespuestas(forms::Form& f) const {
  for (const auto& r : Todas()) RestauraRespuesta(f, r);
}

void Respuestas::RestauraRespuesta(forms::Form& f, const Respuesta& r) const {
  const std::string valor = rt::Trim((*this)[r]);
  // The text is trimmed first, so " 1 " restores like "1". An empty or any other text leaves the
  // control untouched.
  if (valor != "0" && valor != "1") return;
  const int elegido = valor == "1" ? 1 : 0;
  // Check boxes take 0 or 1 directly as their value; a pair instead gets button `elegido` set.
  if (r.check >= 0) {
    f.Get<forms::CheckBox>(r.control, r.check).SetValue(elegido);
    return;
  }
  f.Get<forms::OptionButton>(r.control, elegido).SetValue(true);
  const std::string_view control = r.control;
  if (control == ctl::OptZona) f.Get<forms::Control>(ctl::CmdZona1).SetEnabled(true);
  // Not rectifying and no benefit answered: the benefit date has nothing to date.
  const auto elegida = [&f](const char* par, int i) { return f.Get<forms::OptionButton>(par, i).Value(); };
  // sBeneficiosTrib comes before sRectifica in Todas(), so its buttons already show the stored
  // benefit answer when this test reads them.
  if (control == ctl::OptRectifica && elegido == 0 && !elegida(ctl::OptBeneficiosTrib, 0) &&
      !elegida(ctl::OptBeneficiosTrib, 1)) {
    f.Get<forms::Control>(ctl::Label1, 9).SetEnabled(false);
    auto& fecha = f.Get<forms::MaskedEdit>(ctl::MkePeriodo);
    fecha.SetBackColor(forms::colors::ButtonFace);
    fecha.SetEnabled(false);
  }
}

bool Respuestas::Vaciada(const forms::Form& f, const Respuesta& r) const {
  const std::string valor = rt::Trim((*this)[r]);
  // A stored "0" never counts here; only a stored tick that the box no longer shows does.
  if (r.check >= 0) return valor == "1" && f.Get<forms::CheckBox>(r.control, r.check).Value() == 0;
  // For example, a stored "1" with both buttons cleared counts as emptied; a stored "" never does.
  return (valor == "0" || valor == "1") && !f.Get<forms::OptionButton>(r.control, 0).Value() &&
         !f.Get<forms::OptionButton>(r.control, 1).Value();
}

}  // namespace zev::declaration
