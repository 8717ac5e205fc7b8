#pragma once
// How an entry box takes the user's typing: its length limit, the keys it keeps, and for an
// annex box the dialog a key opens. What it shows on entering and leaving is its look's.
#include <array>
#include <cstdint>

#include "platform/family/Teclas.h"

namespace zev::declaration {

using family::Filtro;

// The length limit of box 226: the chosen document type's own.
inline constexpr int kLimiteDelDocumento = -1;

struct Entrada {
  int limite = 12;
  family::Filtro teclas = family::Filtro::Digitos;  // besides what opens its dialog
};

// The dialog of an annex box and what it is handed: sValor and sCasilla are the text of a
// box (its number) or a fixed text; the items, fixed texts, or the absolute amounts of boxes
// 106 and 107.
struct Anexo {
  const char* clave = nullptr;  // the router's key, exact, case included
  int valorDe = 0;
  const char* valor = "";
  int casillaDe = 0;
  const char* casilla = "";
  std::array<const char*, 2> items = {nullptr, nullptr};
  bool resultados = false;  // the items are the absolute amounts of 106 and 107
};

}  // namespace zev::declaration
