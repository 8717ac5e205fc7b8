#pragma once
// The windows of the box lists and their entries: fixed dialogs placed where they open, whose
// designed height is the client area's, below the title bar.
#include "platform/forms/Layout.h"

namespace zev::registers {

constexpr int kBarraTitulo = 450;

constexpr forms::FormSpec VentanaCasilla(const char* titulo, int x, int y, int ancho, int alto) {
  forms::FormSpec v = forms::FixedDialog(titulo, ancho, alto + kBarraTitulo);
  v.left = x;
  v.top = y;
  return v;
}

}  // namespace zev::registers
