#pragma once
// The amount cell of the box assistants: a text box that shows the bare digits of its amount
// while it has the focus and the amount grouped by thousands once it loses it, takes digits
// only, moves on with Enter, and can never be pasted into.
#include <functional>

#include "platform/forms/Form.h"
#include "shell/Context.h"

namespace zev::assistants {

class CeldaMonto {
 public:
  // What Enter does in a cell before its key is filtered away: by default a TAB.
  using AlEnter = std::function<void(forms::TextBox& celda)>;

  explicit CeldaMonto(shell::Context& ctx) : ctx_(ctx) {}
  // The cells keep the length they were designed with and the digits as they stand.
  CeldaMonto& SinFormato() {
    formatea_ = false;
    return *this;
  }
  CeldaMonto& ConEnter(AlEnter alEnter) {
    alEnter_ = std::move(alEnter);
    return *this;
  }
  // The formats and lengths while focused and once left, where a column has its own.
  CeldaMonto& ConFormatos(const char* enFoco, int largoEnFoco, const char* alSalir, int largoAlSalir) {
    formatos_ = {enFoco, largoEnFoco, alSalir, largoAlSalir};
    return *this;
  }
  // A retirement: its absolute digits while focused, in parentheses once left; a blank
  // cell stays blank.
  CeldaMonto& ComoRetiro() {
    retiro_ = true;
    return *this;
  }
  // A computed cell: any key moves on and changes nothing.
  CeldaMonto& AvanzaConTecla() {
    avanza_ = true;
    return *this;
  }

  // Gives `celda` the cell's GotFocus, LostFocus, KeyPress, KeyDown and MouseDown.
  void Adjunta(forms::TextBox& celda) const;
  template <typename Celdas>
  void AdjuntaTodas(const Celdas& celdas) const {
    for (const auto& [i, celda] : celdas) Adjunta(*celda);
  }

 private:
  struct Formatos {
    const char* enFoco;
    int largoEnFoco;
    const char* alSalir;
    int largoAlSalir;
  };
  static void Tecla(shell::Context& ctx, const AlEnter& alEnter, forms::TextBox& celda, int& tecla);
  void AdjuntaFormatos(forms::TextBox& celda) const;

  shell::Context& ctx_;
  bool formatea_ = true;
  bool retiro_ = false;
  bool avanza_ = false;
  // Ten digits while editing; with their three separators thirteen once shown.
  Formatos formatos_{"#########0", 10, "#,###,###,##0", 13};
  AlEnter alEnter_;
};

}  // namespace zev::assistants
