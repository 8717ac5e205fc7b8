#include "assistants/CeldaMonto.h"

#include "runtime/Format.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::assistants {

namespace {

void Formatea(forms::TextBox& celda, const CeldaMonto::Formato& formato) {
  if (formato.largo > 0) celda.SetMaxLength(formato.largo);
  if (formato.mascara) celda.SetText(rt::Format(celda.Text(), formato.mascara));
}

}  // namespace

void CeldaMonto::Adjunta(forms::TextBox& celda) const {
  if (formatea_) {
    celda.On(forms::Event::GotFocus,
             [&celda, f = entrando_](forms::EventArgs&) { Formatea(celda, f); });
    celda.On(forms::Event::LostFocus,
             [&celda, f = saliendo_](forms::EventArgs&) { Formatea(celda, f); });
  }
  // The behaviour is copied into the handlers: the cell may outlive this object.
  celda.On(forms::Event::KeyPress, [&ctx = ctx_, teclas = Teclas{alEnter_, alTeclear_, punto_}, &celda](
                                       forms::EventArgs& a) { Tecla(ctx, teclas, celda, a.keyAscii); });
  // Shift+Insert and the context menu would paste: the clipboard is emptied first. Copying
  // (Ctrl+Insert) stays.
  auto& desktop = ctx_.desktop;
  celda.On(forms::Event::KeyDown, [&desktop](forms::EventArgs& a) {
    if (a.keyCode == forms::keys::Insert && a.shift == forms::shift::Shift) desktop.ClearClipboard();
  });
  if (!raton_) return;
  celda.On(forms::Event::MouseDown, [&desktop](forms::EventArgs& a) {
    if (a.button == forms::mouse::Right) desktop.ClearClipboard();
  });
}

void CeldaMonto::Tecla(shell::Context& ctx, const Teclas& teclas, forms::TextBox& celda, int& tecla) {
  if (tecla == forms::keys::Return) {
    if (teclas.alEnter) teclas.alEnter(celda);
    else shell::ModFuncionesGenerales::EnviaTecla(celda.Parent(), "TAB");
  }
  if (teclas.alTeclear) teclas.alTeclear(celda, tecla);
  if (tecla != 0) tecla = ctx.oUtil->TeclaNumerica(tecla, teclas.punto);
}

}  // namespace zev::assistants
