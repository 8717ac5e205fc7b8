/*
 * Key handling shared by the register forms: each function takes a key code and returns the one
 * the box keeps, after moving the focus on for Enter.
 */
#include "registers/CamposRegistro.h"

#include "platform/forms/Design.h"

#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

constexpr int kGuion = '-';

// Zero or negative codes pass untouched; the others go through upper case.
int Mayuscula(int key) { return key > 0 ? rt::Asc(rt::UCase(rt::Chr(key))) : key; }

// Enter never reaches the box: it moves the focus on.
bool Avanza(forms::Form& form, int keyAscii) {
  if (keyAscii != forms::keys::Return) return false;
  shell::ModFuncionesGenerales::EnviaTecla(form, "TAB");
  return true;
}

}  // namespace

void Habilita(forms::Control& control, bool habilitado) {
  control.SetEnabled(habilitado);
  control.SetBackColor(habilitado ? forms::colors::White : forms::colors::ButtonFace);
}

int TeclaNombreMayuscula(shell::Context& ctx, forms::Form& form, int keyAscii) {
  // Enter returns 0, so the box gets nothing.
  if (Avanza(form, keyAscii)) return 0;
  return ctx.oUtil->TeclaNombre(Mayuscula(keyAscii));
}

int TeclaNumeroConGuion(shell::Context& ctx, forms::Form& form, int keyAscii) {
  if (Avanza(form, keyAscii)) return 0;
  const int key = Mayuscula(keyAscii);
  // The hyphen is kept before the utility filter can judge it.
  return key == kGuion ? key : ctx.oUtil->TeclaAlfanumerica(key);
}

}  // namespace zev::registers
