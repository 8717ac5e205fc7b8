#pragma once
// The box computations, each a function over the boxes named after the boxes it fills, and
// the trigger table of the box-change handling: which steps a change of each box runs, in
// order. A computation's writes run their own dependants through the same table.
#include <cstdint>
#include <span>
#include <string>

#include "engine/Casillero.h"

namespace zev::declaration {

// A step of the box-change handling: a computation, or a rule of a single box.
enum class Calculo : std::uint8_t {
  Calcular103105,
  Calcular106y107,
  Calcular108,
  Calcular110y111,
  Calcular113,
  Calcular126,
  Calcular128,
  Calcular130,
  Calcular131,
  Calcular146,
  Calcular157,
  Calcular158,
  Calcular159,
  Calcular160,
  Calcular161,
  Calcular165,
  Calcular317417,
  Calcular328428,
  Calcular330,
  Calcular342,
  Calcular356,
  Calcular358,
  Calcular463,
  Calcular466y467,
  Calcular470y471,
  Calcular484y485,
  Calcular487y489,
  Calcular492y493,
  Calcular504,
  Calcular505_138y139,
  Calcular506,
  // The rules of single boxes that run in the same handling.
  ReglaArrastre,       // the carry-forward question's frame
  ReglaCasillasSaldo,  // boxes 137, 141 and 145 opened or closed by the balance
  ReglaUsoSaldo,       // the use of the balance in favour (box 137)
  Manejador,           // the handling of another box (the argument), run from this one
  ReglaPago,          // the payment control's amount and type
  RucContador,        // box 208
  RucRepresentante,   // box 226
  Excluyentes,        // the box and the other of its exclusive pair (the argument)
  Tope291,            // a percentage above 100
  Formato303,         // box 303 always a deduction
  PestanaBalance,     // the trial balance's tab
};

struct Paso {
  Calculo calculo;
  int argumento = 0;
  // The step runs only while this holds; none: always.
  bool (*cuando)(const Casillero&) = nullptr;
};

// The steps a computation brings with it wherever it runs: before it, and after it.
struct Cadena {
  std::span<const Paso> antes, despues;
};
// Those of computation `calculo`; none for most.
Cadena CadenaDe(Calculo calculo);

// A computation as the handling knows it: the boxes it reads and those it writes.
struct Computo {
  Calculo calculo;
  const char* nombre;
  std::span<const int> lee;
  std::span<const int> escribe;
  void (*funcion)(Casillero&, int argumento);
};

// The computations written so far.
std::span<const Computo> Computos();
const Computo* ComputoDe(Calculo calculo);
// The boxes computation `calculo` reads, its operands; none for a step that is no computation.
std::span<const int> OperandosDe(Calculo calculo);

// The steps a change of box `casilla` runs, in order; none for a box without a row. A
// computation's step runs its chain's steps around it.
std::span<const Paso> PasosDe(int casilla);
// Every box that has a row of the trigger table.
std::span<const int> CasillasConPasos();

// Runs one step of the handling of box `casilla`: a computation on the boxes, or a rule of a
// single box, which the boxes' owner applies. A computation still to be written runs nothing.
void Ejecuta(Casillero& casillas, const Paso& paso, int casilla = 0);
// The computations a change of `casilla` runs, in the table's order.
void Propaga(Casillero& casillas, int casilla);

void Calcular106y107(Casillero& c, int = 0);
// Boxes 110 and 111, then the tax (113) as its chain's step.
void Calcular110y111(Casillero& c, int = 0);
void Calcular113(Casillero& c, int = 0);
// The income statement's results; 487 and 489 go on into boxes 100 and 101.
void Calcular463(Casillero& c, int = 0);
void Calcular466y467(Casillero& c, int = 0);
void Calcular470y471(Casillero& c, int = 0);
void Calcular484y485(Casillero& c, int = 0);
void Calcular487y489(Casillero& c, int = 0);
void Calcular492y493(Casillero& c, int = 0);
// The balance sheet's totals.
void Calcular330(Casillero& c, int = 0);
void Calcular342(Casillero& c, int = 0);
void Calcular356(Casillero& c, int = 0);
void Calcular358(Casillero& c, int = 0);
// The sums of the annexes' stored rows: box 103 or 105 as `casilla` says; box 108 with the
// loss balances; boxes 317 and 328 from the fixed-asset annexes.
void Calcular103105(Casillero& c, int casilla);
void Calcular108(Casillero& c, int casilla);
void Calcular317417(Casillero& c, int casilla);
void Calcular328428(Casillero& c, int casilla);
// The credits, the balance in favour (138) or due (139, 505), the total debts and the ITF.
void Calcular504(Casillero& c, int = 0);
void Calcular506(Casillero& c, int = 0);
// Under hydrocarbons, boxes 504 and 506 first as its chain's steps.
void Calcular505_138y139(Casillero& c, int = 0);
// The balances start from boxes 504 and 506 worked out again: not while loading, not for a
// declaration not subject to the tax, only under hydrocarbons.
bool SaldosDeHidrocarburos(const Casillero& c);
void Calcular146(Casillero& c, int = 0);
void Calcular165(Casillero& c, int = 0);
void Calcular157(Casillero& c, int = 0);
void Calcular158(Casillero& c, int = 0);
void Calcular159(Casillero& c, int = 0);
void Calcular160(Casillero& c, int = 0);
void Calcular161(Casillero& c, int = 0);
// The amount the payment control takes: boxes 180 and 181; "" when both are blank.
std::string SaldoDeudaTrib(const Casillero& c);
// The declaration declares the income tax: not rectifying, or rectifying it.
bool CondicionRenta(const Casillero& c);
// Not restricted to the ITF: "No" to the rectification, or the income tax ticked.
bool SinRestriccion(const Casillero& c);
bool Casilla144Abierta(const Casillero& c);
// Box 137 (the use of the balance in favour) and boxes 141 and 145 opened or closed by the
// balances; `abre137` says whether the declaration may open box 137.
void ReglaCasillasSaldo(Casillero& c, int casilla, bool (*abre137)(const Casillero&));
// Box 138 from the use chosen in box 137.
void ReglaUsoSaldo(Casillero& c, int casilla = 0);
// The payment control follows boxes 180 and 181.
void ReglaPago(Casillero& c, int casilla = 0);
// Boxes 126, 128, 130 and 131: the sum of the box's monthly schedule.
void CalcularCronograma(Casillero& c, int casilla);

}  // namespace zev::declaration
