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
  // The masks and lengths while editing and once shown, where a cell takes other amounts.
  struct Formato {
    const char* editando;
    int largoEditando;
    const char* mostrado;
    int largoMostrado;
  };
  CeldaMonto& ConFormato(const Formato& formato) {
    formato_ = formato;
    return *this;
  }
  // Runs on every key typed in a cell, before its filter (a dialog marks itself changed).
  CeldaMonto& AlTeclear(std::function<void()> alTeclear) {
    alTeclear_ = std::move(alTeclear);
    return *this;
  }

  // Gives `celda` the cell's GotFocus, LostFocus, KeyPress, KeyDown and MouseDown.
  void Adjunta(forms::TextBox& celda) const;
  template <typename Celdas>
  void AdjuntaTodas(const Celdas& celdas) const {
    for (const auto& [i, celda] : celdas) Adjunta(*celda);
  }

 private:
  static void Tecla(shell::Context& ctx, const AlEnter& alEnter, forms::TextBox& celda, int& tecla);

  shell::Context& ctx_;
  bool formatea_ = true;
  AlEnter alEnter_;
  // Ten digits while editing; with their three separators thirteen once shown.
  Formato formato_{"#########0", 10, "#,###,###,##0", 13};
  std::function<void()> alTeclear_;
};

}  // namespace zev::assistants
