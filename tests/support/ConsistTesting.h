#pragma once
// An inconsistency file whose printout must wrap, and the reading of it that ignores where
// the lines were broken.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Text.h"

namespace zev::testing {

// Twenty messages, every third one long enough for four printed lines, and one whose path
// is a single word wider than the printed frame.
inline std::vector<std::string> VeinteMensajes() {
  std::vector<std::string> mensajes;
  for (int i = 1; i <= 20; ++i) {
    std::string m = "Casilla " + std::to_string(100 + i) + ": el importe declarado no coincide";
    if (i % 3 == 0)
      while (rt::Len(m) < 330) m += " con la suma de los importes de las casillas del rubro anterior";
    mensajes.push_back(m);
  }
  mensajes[10] = "No se pudo leer el archivo /" + std::string(150, 'x') + "/Mens.txt de la familia";
  return mensajes;
}

// A text with its blanks and line ends left out.
inline std::string SinBlancos(std::string_view texto) {
  std::string resto;
  for (char c : texto)
    if (c != ' ' && c != '\n') resto += c;
  return resto;
}

// The messages as the printout numbers them, without blanks.
inline std::string ListaSinBlancos(const std::vector<std::string>& mensajes) {
  std::string lista;
  for (std::size_t n = 1; n <= mensajes.size(); ++n) lista += std::to_string(n) + "." + mensajes[n - 1];
  return SinBlancos(lista);
}

}  // namespace zev::testing
