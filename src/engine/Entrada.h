#pragma once
// How an entry box takes the user's typing: its length limit and its text on entering, its
// text on leaving, the keys it keeps, and for an annex box the dialog a key opens.
#include <array>
#include <cstdint>

#include "platform/family/Teclas.h"

namespace zev::declaration {

using family::Filtro;

// The text a box shows while it has the focus.
enum class AlEntrar : std::uint8_t {
  Numero,    // the bare number: "###########0"
  Absoluto,  // the absolute amount in bare digits; blank stays blank
  Tal,       // as it is
  Ruc,       // "########"
  Corto,     // a small bare number: "#0"
};

// The text a box shows once it loses the focus.
enum class AlSalir : std::uint8_t {
  Separadores,  // "#####,###,###,##0"
  Parentesis,   // the leading number in parentheses; blank stays blank
  Tal,
  Ruc,  // "########"
};

// The length limit of box 226: the chosen document type's own.
inline constexpr int kLimiteDelDocumento = -1;

struct Entrada {
  int limite = 12;
  AlEntrar alEntrar = AlEntrar::Numero;
  AlSalir alSalir = AlSalir::Separadores;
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
