// The tax-regime answers: domicile, total exemption, non-subjection, stability agreement and
// tax benefits, with their legal-basis lists and the benefit's date. Each keeps its answer,
// does what the table of reactions says (resetting the answers it excludes through their own
// rules) and the rate of box 113 follows.
#include <initializer_list>
#include <string>

#include "engine/Calculos.h"
#include "declaration/Controles.h"
#include "declaration/Frm917.h"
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

void Frm917::OptDomiciliado_Click(int index) { Responde(&respuestas_.sDomiciliado, "OptDomiciliado", index, false); }
void Frm917::OptTipoCont_Click(int index) { Responde(&respuestas_.sTipoCont, "OptTipoCont", index, true); }
void Frm917::OptInafectacion_Click(int index) { Responde(&respuestas_.sInafectacion, "OptInafectacion", index, true); }
// The benefit keeps no text: its button and its list's code are the answer.
void Frm917::OptBeneficiosTrib_Click(int index) { Responde(nullptr, "OptBeneficiosTrib", index, true); }

void Frm917::OptConvEstab_Click(int index) {
  respuestas_.sConvEstab.clear();
  Responde(&respuestas_.sConvEstab, "OptConvEstab", index, true);
}

void Frm917::cboBeneficiosTrib_Click() {
  Reacciona("cboBeneficiosTrib", ClaseDe(Lista("cboBeneficiosTrib"), {1, 2, 3, 9}));
  Calcular113(casillas_);
  AlgunCambio = true;
}

// The legal bases only open and close their boxes.
void Frm917::cboBaseLegalExonera_Click() { Reacciona("cboBaseLegalExonera", ClaseDe(Lista("cboBaseLegalExonera"), {3, 4})); }
void Frm917::cboBaseLegalInafecta_Click() { Reacciona("cboBaseLegalInafecta", ClaseDe(Lista("cboBaseLegalInafecta"), {6})); }

// The benefit's date is checked once it is typed whole; a wrong one stays for the user to mend.
void Frm917::MkePeriodo_Change() {
  auto& fecha = Get<forms::MaskedEdit>("MkePeriodo");
  const std::string texto = fecha.Text();
  if (texto.empty() || texto.find('_') != std::string::npos) {
    AlgunCambio = true;
    return;
  }
  bool valida = rt::IsDate(texto);
  if (Opcion("OptBeneficiosTrib", 1).Value()) {
    const std::string codigo = CodigoDe(Lista("cboBeneficiosTrib"));
    if (codigo == "1" || codigo == "2") valida = valida && ctx_.oUtil->ValidaFecha(texto, "01/01/2005", "31/12/2005");
    else if (codigo == "3") valida = valida && ctx_.oUtil->ValidaFecha(texto, "01/01/1999", "31/12/2005");
    else valida = true;
  }
  if (valida) {
    AlgunCambio = true;
    return;
  }
  Pestanas("SSTab1").SetTab(0);
  ctx_.desktop.MsgBox("La Fecha no es Válida.", forms::mb::OKOnly | forms::mb::Critical, Caption());
  fecha.SetFocus();
}

void Frm917::MkePeriodo_KeyPress(int& keyAscii) {
  if (keyAscii == 13) shell::ModFuncionesGenerales::EnviaTecla(*this, "TAB");
  AlgunCambio = true;
}

}  // namespace zev::declaration
