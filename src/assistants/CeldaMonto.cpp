#include "assistants/CeldaMonto.h"

#include <cmath>

#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::assistants {

namespace {

constexpr const char* kDigitos = "##########";

void Formatea(forms::TextBox& celda, const char* mascara, int largo) {
  celda.SetMaxLength(largo);
  celda.SetText(rt::Format(celda.Text(), mascara));
}

// A retirement's amount without its sign or parentheses; a blank stays as it is.
void MuestraRetiro(forms::TextBox& celda, const char* mascara, int largo, bool enFoco) {
  celda.SetMaxLength(largo);
  if (rt::Trim(celda.Text()).empty()) return;
  const double monto = std::abs(rt::Val(rt::Format(celda.Text(), kDigitos)));
  celda.SetText(enFoco ? rt::CStr(monto) : rt::Format(monto, mascara));
}

}  // namespace

void CeldaMonto::AdjuntaFormatos(forms::TextBox& celda) const {
  const Formatos f = formatos_;
  if (retiro_) {
    celda.On(forms::Event::GotFocus,
             [&celda, f](forms::EventArgs&) { MuestraRetiro(celda, f.enFoco, f.largoEnFoco, true); });
    celda.On(forms::Event::LostFocus,
             [&celda, f](forms::EventArgs&) { MuestraRetiro(celda, f.alSalir, f.largoAlSalir, false); });
    return;
  }
  celda.On(forms::Event::GotFocus, [&celda, f](forms::EventArgs&) { Formatea(celda, f.enFoco, f.largoEnFoco); });
  celda.On(forms::Event::LostFocus, [&celda, f](forms::EventArgs&) { Formatea(celda, f.alSalir, f.largoAlSalir); });
}

void CeldaMonto::Adjunta(forms::TextBox& celda) const {
  if (formatea_) AdjuntaFormatos(celda);
  // The behaviour is copied into the handlers: the cell may outlive this object.
  if (avanza_) {
    celda.On(forms::Event::KeyPress, [&celda](forms::EventArgs& a) {
      shell::ModFuncionesGenerales::EnviaTecla(celda.Parent(), "TAB");
      a.keyAscii = 0;
    });
  } else {
    celda.On(forms::Event::KeyPress, [&ctx = ctx_, alEnter = alEnter_, &celda](forms::EventArgs& a) {
      Tecla(ctx, alEnter, celda, a.keyAscii);
    });
  }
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
