// The rules of single boxes that run in the box-change handling beside the computations:
// the exclusive pairs, the RUC checks, the carry-forward question, the percentage cap, the
// display of box 303 and the trial balance's tab.
#include <cmath>
#include <string>

#include "engine/Calculos.h"
#include "declaration/Frm917.h"
#include "engine/NombresControles.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

constexpr int kTabComplementaria = 5;
constexpr int kLargoRuc = 11;
constexpr int kTabBalance = 3;

}  // namespace

void Frm917::Regla(const Paso& paso, int casilla) {
  switch (paso.calculo) {
    case Calculo::Excluyentes: return ValidaExcluyentes(casilla, paso.argumento);
    case Calculo::RucContador: return RucContador();
    case Calculo::RucRepresentante: return RucRepresentante();
    case Calculo::ReglaArrastre: return ReglaArrastre();
    case Calculo::Tope291:
      if (!casillas_.EnBlanco(291) && rt::Val(TxtValor(291).Text()) > 100) TxtValor(291).SetText("100");
      return;
    case Calculo::Formato303: return TxtValor(303).SetText(rt::Format(rt::Abs(casillas_.v(303)), kParentesis));
    case Calculo::PestanaBalance:
      return Pestanas(ctl::SSTab3).SetTabVisible(kTabBalance, Opcion(ctl::OptActEco, 1).Value());
    default: return;  // the balance and payment rules come with their computations
  }
}

// The accountant's two registration numbers are compared as texts, the amount pairs by amount.
void Frm917::ValidaExcluyentes(int casilla, int otra) {
  const auto& c = casillas_;
  const bool choca = casilla == 211 || casilla == 212 ? !c.EnBlanco(casilla) && !c.EnBlanco(otra)
                                                      : rt::Abs(c.v(casilla)) > kCero && rt::Abs(c.v(otra)) > kCero;
  if (!choca) return;
  const std::string n = std::to_string(casilla), o = std::to_string(otra);
  const auto respuesta = ctx_.desktop.MsgBox(
      "Las casillas " + n + " y " + o + " son excluyentes." + "\n" + "¿Desea registrar información en la casilla " + n +
          "?.",
      forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton1, Caption());
  const bool guarda = respuesta == forms::MsgResult::Yes;
  TxtValor(guarda ? otra : casilla).SetText("");
  // "Sí" keeps what is being typed: the next digits go on after it.
  if (guarda) TxtValor(casilla).SetFocusKeepingCaret();
  else TxtValor(otra).SetFocus();
}

// The value stays and the user is put back on it; a load checks nothing.
void Frm917::RucContador() {
  if (bCargando) return;
  auto& caja = TxtValor(208);
  if (rt::Len(caja.Text()) != kLargoRuc) return;
  const std::string ruc = rt::Trim(caja.Text());
  const auto avisa = [&](const char* texto) {
    ctx_.desktop.MsgBox(texto, forms::mb::Critical | forms::mb::OKOnly, Caption());
    Pestanas(ctl::SSTab1).SetTab(kTabComplementaria);
    caja.SetFocus();
  };
  if (!ctx_.oUtil->ValidaRuc(ruc)) avisa("El RUC no es Válido.");
  if (ruc == rt::Trim(sRuc)) avisa("El RUC no puede ser igual al RUC del Contribuyente.");
}

void Frm917::RucRepresentante() {
  if (bCargando) return;
  auto& caja = TxtValor(226);
  if (rt::Left(Lista(ctl::cboTipDocRepLegal).Text(), 2) != "06" || rt::Len(caja.Text()) != kLargoRuc) return;
  if (ctx_.oUtil->ValidaRuc(rt::Trim(caja.Text()))) return;
  ctx_.desktop.MsgBox("El RUC no es válido.", forms::mb::Critical | forms::mb::OKOnly, Caption());
  Pestanas(ctl::SSTab1).SetTab(kTabComplementaria);
  Pestanas(ctl::SSTab4).SetTab(0);
  caja.SetFocus();
}

// The carry-forward question shows while the year closes with a loss that no stored balance
// already carries.
void Frm917::ReglaArrastre() {
  const bool perdida = !rt::Trim(TxtValor(107).Text()).empty() && rt::Abs(casillas_.v(107)) > kCero;
  auto& marco = Get<forms::Frame>(ctl::FrameArrastre2005);
  const bool alguna = Opcion(ctl::OptArrastre2005, 0).Value() || Opcion(ctl::OptArrastre2005, 1).Value();
  const std::string saldo884 = Texto(ctl::TxtCasilla884).Text();
  if (saldo884.empty() || saldo884 == "0") {
    const bool muestra = perdida && !bSaldo883;
    marco.SetVisible(muestra);
    if (muestra && !alguna) EligeArrastreA();
    return;
  }
  if (perdida && (bSaldo881 || bSaldo882) && !bSaldo883 && alguna) EligeArrastreA();
  marco.SetVisible(false);
}

void Frm917::EligeArrastreA() {
  bArrastrePorCodigo = true;
  Opcion(ctl::OptArrastre2005, 0).SetValue(true);
  bArrastrePorCodigo = false;
}

}  // namespace zev::declaration
