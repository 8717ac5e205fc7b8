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
  // What every key does before the filter; it may drop the key (0).
  using AlTeclear = std::function<void(forms::TextBox& celda, int& tecla)>;
  // A pattern and a length limit; no pattern leaves the text, no length the limit.
  struct Formato {
    const char* mascara = nullptr;
    int largo = 0;
  };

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
  // Other patterns and lengths on entering and on leaving the cell.
  CeldaMonto& ConFormatos(Formato entrando, Formato saliendo) {
    entrando_ = entrando;
    saliendo_ = saliendo;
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
  // A decimal point is taken too.
  CeldaMonto& ConPunto() {
    punto_ = true;
    return *this;
  }
  CeldaMonto& ConTecla(AlTeclear alTeclear) {
    alTeclear_ = std::move(alTeclear);
    return *this;
  }
  // The right button leaves the clipboard as it is (Shift+Insert still empties it).
  CeldaMonto& SinRaton() {
    raton_ = false;
    return *this;
  }

  // Gives `celda` the cell's GotFocus, LostFocus, KeyPress, KeyDown and MouseDown.
  void Adjunta(forms::TextBox& celda) const;
  template <typename Celdas>
  void AdjuntaTodas(const Celdas& celdas) const {
    for (const auto& [i, celda] : celdas) Adjunta(*celda);
  }

 private:
  struct Teclas {
    AlEnter alEnter;
    AlTeclear alTeclear;
    bool punto = false;
  };
  static void Tecla(shell::Context& ctx, const Teclas& teclas, forms::TextBox& celda, int& tecla);
  void AdjuntaFormatos(forms::TextBox& celda) const;

  shell::Context& ctx_;
  bool formatea_ = true;
  bool retiro_ = false;
  bool avanza_ = false;
  AlEnter alEnter_;
  AlTeclear alTeclear_;
  Formato entrando_{"#########0", 10};  // ten digits while editing
  Formato saliendo_{"#,###,###,##0", 13};  // with their three separators once shown
  bool punto_ = false;
  bool raton_ = true;
};

}  // namespace zev::assistants
