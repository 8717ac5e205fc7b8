#include "assistants/CeldaMonto.h"

#include "runtime/Format.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::assistants {

namespace {

// Ten digits while editing; with their three separators thirteen once shown.
constexpr const char* kEditando = "#########0";
constexpr int kLargoEditando = 10;
constexpr const char* kMostrado = "#,###,###,##0";
constexpr int kLargoMostrado = 13;

void Formatea(forms::TextBox& celda, const char* mascara, int largo) {
  celda.SetMaxLength(largo);
  celda.SetText(rt::Format(celda.Text(), mascara));
}

}  // namespace

void CeldaMonto::Adjunta(forms::TextBox& celda) const {
  if (formatea_) {
    celda.On(forms::Event::GotFocus, [&celda](forms::EventArgs&) { Formatea(celda, kEditando, kLargoEditando); });
    celda.On(forms::Event::LostFocus, [&celda](forms::EventArgs&) { Formatea(celda, kMostrado, kLargoMostrado); });
  }
  // The behaviour is copied into the handlers: the cell may outlive this object.
  celda.On(forms::Event::KeyPress, [&ctx = ctx_, alEnter = alEnter_, &celda](forms::EventArgs& a) {
    Tecla(ctx, alEnter, celda, a.keyAscii);
  });
  // Shift+Insert and the context menu would paste: the clipboard is emptied first. Copying
  // (Ctrl+Insert) stays.
  auto& desktop = ctx_.desktop;
  celda.On(forms::Event::KeyDown, [&desktop](forms::EventArgs& a) {
    if (a.keyCode == forms::keys::Insert && a.shift == forms::shift::Shift) desktop.ClearClipboard();
  });
  celda.On(forms::Event::MouseDown, [&desktop](forms::EventArgs& a) {
    if (a.button == forms::mouse::Right) desktop.ClearClipboard();
  });
}

void CeldaMonto::Tecla(shell::Context& ctx, const AlEnter& alEnter, forms::TextBox& celda, int& tecla) {
  if (tecla == forms::keys::Return) {
    if (alEnter) alEnter(celda);
    else shell::ModFuncionesGenerales::EnviaTecla(celda.Parent(), "TAB");
  }
  tecla = ctx.oUtil->TeclaNumerica(tecla, false);
}

}  // namespace zev::assistants
