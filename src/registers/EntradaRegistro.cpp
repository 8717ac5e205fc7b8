/*
 * Key handlers for register boxes that rewrite keyAscii in place. Enter sends Tab and becomes 0,
 * and other keys pass upper-cased through the family filters.
 */
#include "registers/EntradaRegistro.h"

#include "platform/family/Teclas.h"
#include "platform/family/Utilidades.h"
#include "platform/forms/Design.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

constexpr int kGuion = '-';

}  // namespace

void Habilita(forms::Control& control, bool habilitado) {
  control.SetEnabled(habilitado);
  control.SetBackColor(habilitado ? forms::colors::White : forms::colors::ButtonFace);
}

bool Avanza(forms::Form& form, int& keyAscii) {
  if (keyAscii != forms::keys::Return) return false;
  shell::ModFuncionesGenerales::EnviaTecla(form, "TAB");
  // Zeroing the key keeps Enter out of the box after the Tab is sent.
  keyAscii = 0;
  return true;
}

void TeclaNombreMayuscula(forms::Form& form, int& keyAscii) {
  if (Avanza(form, keyAscii)) return;
  keyAscii = family::TeclaNombre(family::MayusculaDePagina(keyAscii));
}

void TeclaNumeroConGuion(forms::Form& form, int& keyAscii) {
  if (Avanza(form, keyAscii)) return;
  const int key = family::MayusculaDePagina(keyAscii);
  // A hyphen skips the alphanumeric filter, which decides every other key.
  keyAscii = key == kGuion ? key : family::TeclaAlfanumerica(key);
}

}  // namespace zev::registers
