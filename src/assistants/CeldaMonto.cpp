#include "assistants/CeldaMonto.h"

#include "runtime/Format.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::assistants {

namespace {

void Formatea(forms::TextBox& celda, const char* mascara, int largo) {
  celda.SetMaxLength(largo);
  celda.SetText(rt::Format(celda.Text(), mascara));
}

}  // namespace

void CeldaMonto::Adjunta(forms::TextBox& celda) const {
  if (formatea_) {
    celda.On(forms::Event::GotFocus, [&celda, f = formato_](forms::EventArgs&) {
      Formatea(celda, f.editando, f.largoEditando);
    });
    celda.On(forms::Event::LostFocus, [&celda, f = formato_](forms::EventArgs&) {
      Formatea(celda, f.mostrado, f.largoMostrado);
    });
  }
  // The behaviour is copied into the handlers: the cell may outlive this object.
  celda.On(forms::Event::KeyPress,
           [&ctx = ctx_, alEnter = alEnter_, alTeclear = alTeclear_, &celda](forms::EventArgs& a) {
             if (alTeclear) alTeclear();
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
