// The tax-regime answers: domicile, total exemption, non-subjection, stability agreement and
// tax benefits, with their legal-basis lists and the benefit's date. Each keeps its answer,
// does what the table of reactions says (resetting the answers it excludes through their own
// rules) and the rate of box 113 follows.
#include <initializer_list>
#include <string>

#include "engine/Calculos.h"
#include "declaration/Controles.h"
#include "declaration/Frm917.h"
#include "engine/NombresControles.h"
#include "platform/family/ZEVUtil.h"
#include "runtime/Dates.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

// The code of the list as the table keys its rule: one of `codigos`, or 0 for any other.
int ClaseDe(const forms::ComboBox& lista, std::initializer_list<int> codigos) {
  const std::string codigo = CodigoDe(lista);
  for (int c : codigos)
    if (codigo == std::to_string(c)) return c;
  return 0;
}

}  // namespace

void Frm917::Responde(std::string* respuesta, std::string_view par, int index, bool marca) {
  if (index != 0 && index != 1) return;
  if (respuesta) *respuesta = index == 1 ? "1" : "0";
  Reacciona(par, index);
  if (marca) AlgunCambio = true;
  Calcular113(casillas_);
}

void Frm917::OptDomiciliado_Click(int index) { Responde(&respuestas_.sDomiciliado, ctl::OptDomiciliado, index, false); }
void Frm917::OptTipoCont_Click(int index) { Responde(&respuestas_.sTipoCont, ctl::OptTipoCont, index, true); }
void Frm917::OptInafectacion_Click(int index) { Responde(&respuestas_.sInafectacion, ctl::OptInafectacion, index, true); }
// The benefit keeps no text: its button and its list's code are the answer.
void Frm917::OptBeneficiosTrib_Click(int index) { Responde(nullptr, ctl::OptBeneficiosTrib, index, true); }

void Frm917::OptConvEstab_Click(int index) {
  respuestas_.sConvEstab.clear();
  Responde(&respuestas_.sConvEstab, ctl::OptConvEstab, index, true);
}

void Frm917::cboBeneficiosTrib_Click() {
  Reacciona(ctl::cboBeneficiosTrib, ClaseDe(Lista(ctl::cboBeneficiosTrib), {1, 2, 3, 9}));
  Calcular113(casillas_);
  AlgunCambio = true;
}

// The legal bases only open and close their boxes.
void Frm917::cboBaseLegalExonera_Click() { Reacciona(ctl::cboBaseLegalExonera, ClaseDe(Lista(ctl::cboBaseLegalExonera), {3, 4})); }
void Frm917::cboBaseLegalInafecta_Click() { Reacciona(ctl::cboBaseLegalInafecta, ClaseDe(Lista(ctl::cboBaseLegalInafecta), {6})); }

// The benefit's date is checked once it is typed whole; a wrong one stays for the user to mend.
void Frm917::MkePeriodo_Change() {
  auto& fecha = Get<forms::MaskedEdit>(ctl::MkePeriodo);
  const std::string texto = fecha.Text();
  if (texto.empty() || texto.find('_') != std::string::npos) {
    AlgunCambio = true;
    return;
  }
  bool valida = rt::IsDate(texto);
  if (Opcion(ctl::OptBeneficiosTrib, 1).Value()) {
    const std::string codigo = CodigoDe(Lista(ctl::cboBeneficiosTrib));
    if (codigo == "1" || codigo == "2") valida = valida && ctx_.oUtil->ValidaFecha(texto, "01/01/2005", "31/12/2005");
    else if (codigo == "3") valida = valida && ctx_.oUtil->ValidaFecha(texto, "01/01/1999", "31/12/2005");
    else valida = true;
  }
  if (valida) {
    AlgunCambio = true;
    return;
  }
  Pestanas(ctl::SSTab1).SetTab(0);
  ctx_.desktop.MsgBox("La Fecha no es Válida.", forms::mb::OKOnly | forms::mb::Critical, Caption());
  fecha.SetFocus();
}

void Frm917::MkePeriodo_KeyPress(int& keyAscii) {
  if (keyAscii == 13) shell::ModFuncionesGenerales::EnviaTecla(*this, "TAB");
  AlgunCambio = true;
}

}  // namespace zev::declaration
