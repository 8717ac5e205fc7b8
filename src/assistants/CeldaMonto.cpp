/*
 * Wires an amount cell's events: focus handlers that reformat its text, a key filter for digits
 * and Enter, and clipboard clearing against pasting. Adjunta copies the configured behaviour into
 * each handler, so the handlers keep working after the CeldaMonto is gone. The cell and the
 * context are captured by reference, so they must outlive the handlers.
 */
#include "assistants/CeldaMonto.h"

#include "platform/family/Montos.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::assistants {

namespace {

void Formatea(forms::TextBox& celda, const CeldaMonto::Formato& formato) {
  // A length of zero or less leaves the cell's designed MaxLength; a null mask leaves the text as
  // typed.
  if (formato.largo > 0) celda.SetMaxLength(formato.largo);
  if (formato.mascara) celda.SetText(rt::Format(celda.Text(), formato.mascara));
}

// A retirement's amount without its sign or parentheses; a blank stays as it is.
void MuestraRetiro(forms::TextBox& celda, const CeldaMonto::Formato& formato, bool enFoco) {
  if (formato.largo > 0) celda.SetMaxLength(formato.largo);
  // A blank retirement cell is not turned into a zero.
  if (rt::Trim(celda.Text()).empty()) return;
  // Abs drops the sign, so a stored negative amount shows without its minus or parentheses.
  const rt::Currency monto = rt::Abs(family::Monto(celda.Text()));
  // While the cell has the focus, or when there is no mask, the bare ToString digits are shown so
  // that they can be edited.
  celda.SetText(enFoco || !formato.mascara ? monto.ToString() : rt::Format(monto, formato.mascara));
}

}  // namespace

void CeldaMonto::AdjuntaFormatos(forms::TextBox& celda) const {
  // Retirement cells get their own focus handlers in place of the plain formatting.
  if (retiro_) {
    celda.On(forms::Event::GotFocus, [&celda, f = entrando_](forms::EventArgs&) { MuestraRetiro(celda, f, true); });
    celda.On(forms::Event::LostFocus, [&celda, f = saliendo_](forms::EventArgs&) { MuestraRetiro(celda, f, false); });
    return;
  }
  celda.On(forms::Event::GotFocus, [&celda, f = entrando_](forms::EventArgs&) { Formatea(celda, f); });
  celda.On(forms::Event::LostFocus, [&celda, f = saliendo_](forms::EventArgs&) { Formatea(celda, f); });
}

void CeldaMonto::Adjunta(forms::TextBox& celda) const {
  if (formatea_) AdjuntaFormatos(celda);
  // The behaviour is copied into the handlers: the cell may outlive this object.
  if (avanza_) {
    celda.On(forms::Event::KeyPress, [&celda](forms::EventArgs& a) {
      shell::ModFuncionesGenerales::EnviaTecla(celda.Parent(), "TAB");
      // Zeroing keyAscii swallows the key once the TAB has been sent.
      a.keyAscii = 0;
    });
  } else {
    celda.On(forms::Event::KeyPress, [&ctx = ctx_, teclas = Teclas{alEnter_, alTeclear_, punto_}, &celda](
                                         forms::EventArgs& a) { Tecla(ctx, teclas, celda, a.keyAscii); });
  }
  // Shift+Insert and the context menu would paste: the clipboard is emptied first. Copying
  // (Ctrl+Insert) stays.
  auto& desktop = ctx_.desktop;
  celda.On(forms::Event::KeyDown, [&desktop](forms::EventArgs& a) {
    // Only Shift together with Insert clears the clipboard; Ctrl+Insert still copies.
    if (a.keyCode == forms::keys::Insert && a.shift == forms::shift::Shift) desktop.ClearClipboard();
  });
  if (!raton_) return;
  // Registered only when raton_ is set; a right click empties the clipboard before the context
  // menu can paste.
  celda.On(forms::Event::MouseDown, [&desktop](forms::EventArgs& a) {
    if (a.button == forms::mouse::Right) desktop.ClearClipboard();
  });
}

void CeldaMonto::Tecla(shell::Context& ctx, const Teclas& teclas, forms::TextBox& celda, int& tecla) {
  // Enter runs the dialog's own action or sends a TAB; the key then still reaches alTeclear and
  // the filter.
  if (tecla == forms::keys::Return) {
    if (teclas.alEnter) teclas.alEnter(celda);
    else shell::ModFuncionesGenerales::EnviaTecla(celda.Parent(), "TAB");
  }
  if (teclas.alTeclear) teclas.alTeclear(celda, tecla);
  // A key zeroed by alTeclear skips the filter; any other key goes to TeclaNumerica, which decides
  // what goes through, with punto passed along.
  if (tecla != 0) tecla = ctx.oUtil->TeclaNumerica(tecla, teclas.punto);
}

}  // namespace zev::assistants
