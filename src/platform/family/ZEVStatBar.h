#pragma once
// The family's status bar: the declaration at hand (RUC, company name, period and form
// number), each shown as soon as it is set. Built on the model's status bar, four panels,
// so any view of status bars shows it as it is.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/Controls.h"

namespace zev::family {

class ZEVStatBar : public forms::StatusBar {
 public:
  // Panels, 1-based as the model counts them.
  static constexpr int kPanelNumDoc = 1;
  static constexpr int kPanelRazonSocial = 2;
  static constexpr int kPanelPeriodo = 3;
  static constexpr int kPanelFormulario = 4;

  ZEVStatBar(forms::Form& f, std::string name, int index = -1);

  // 1: the document number is a RUC (the design value); any other value: a document of
  // another type.
  std::int16_t esruc() const { return esruc_; }
  void set_esruc(std::int16_t v);
  const std::string& numdoc() const { return numdoc_; }
  void set_numdoc(std::string_view v);
  const std::string& razonsocial() const { return razonsocial_; }
  void set_razonsocial(std::string_view v);
  const std::string& periodo_ejercicio() const { return periodo_; }
  void set_periodo_ejercicio(std::string_view v);
  const std::string& formulario() const { return formulario_; }
  void set_formulario(std::string_view v);
  // Kept for the family's weekly forms; this bar does not show it.
  const std::string& semana() const { return semana_; }
  void set_semana(std::string_view v) { semana_ = std::string(v); }

 private:
  // A panel shows its caption and value, or nothing while the value is empty.
  void Show(int panel, std::string_view caption, std::string_view value);
  void ShowNumDoc();

  std::int16_t esruc_ = 1;
  std::string numdoc_;
  std::string razonsocial_;
  std::string periodo_;
  std::string formulario_;
  std::string semana_;
};

}  // namespace zev::family
