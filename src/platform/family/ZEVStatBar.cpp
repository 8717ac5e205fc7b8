/*
 * Shows the declaration's identity in the status bar's four panels. Each setter stores its value
 * and redraws its panel at once through Show, which writes caption plus value, or an empty panel
 * while the value is empty.
 */
#include "platform/family/ZEVStatBar.h"

namespace zev::family {

ZEVStatBar::ZEVStatBar(forms::Form& f, std::string name, int index) : StatusBar(f, std::move(name), index) {
  SetPanelCount(4);
}

void ZEVStatBar::Show(int panel, std::string_view caption, std::string_view value) {
  SetPanelText(panel, value.empty() ? std::string() : std::string(caption) + std::string(value));
}

// esruc_ == 1 gives "RUC: ", any other value "Nro. Doc.: "; set_esruc and set_numdoc both redraw
// this panel because each half depends on the other.
void ZEVStatBar::ShowNumDoc() { Show(kPanelNumDoc, esruc_ == 1 ? "RUC: " : "Nro. Doc.: ", numdoc_); }

void ZEVStatBar::set_esruc(std::int16_t v) {
  esruc_ = v;
  ShowNumDoc();
}

void ZEVStatBar::set_numdoc(std::string_view v) {
  numdoc_ = std::string(v);
  ShowNumDoc();
}

void ZEVStatBar::set_razonsocial(std::string_view v) {
  razonsocial_ = std::string(v);
  Show(kPanelRazonSocial, "", razonsocial_);
}

void ZEVStatBar::set_periodo_ejercicio(std::string_view v) {
  periodo_ = std::string(v);
  Show(kPanelPeriodo, "Periodo: ", periodo_);
}

void ZEVStatBar::set_formulario(std::string_view v) {
  formulario_ = std::string(v);
  Show(kPanelFormulario, "Formulario: ", formulario_);
}

}  // namespace zev::family
