// The trigger table of the box-change handling, as data: for each run of boxes, the steps a
// change of one of them runs, in order; and the steps a computation brings with it.
#include <algorithm>
#include <span>
#include <vector>

#include "engine/Calculos.h"

namespace zev::declaration {

namespace {

using C = Calculo;

// A closed run of boxes, both ends included: {100, 101} covers boxes 100 and 101, and {103, 103}
// covers box 103 alone.
struct Tramo {
  int desde, hasta;
};

// One row of the trigger table. A change to any box in any run of `casillas` gives `pasos`, in
// listed order. Both spans view the constexpr arrays of this file, so they stay valid for the
// whole program.
struct Disparo {
  std::span<const Tramo> casillas;
  std::span<const Paso> pasos;
};

// Boxes 102 and 104 fall in no run of any row, so PasosDe gives them an empty span.
constexpr Tramo kResultado[] = {{100, 101}, {103, 103}, {105, 105}};
// Calcular103105 is listed twice, with 103 and then with 105, and both come before Calcular106y107
// and Calcular108.
constexpr Paso kPasosResultado[] = {{C::Calcular103105, 103}, {C::Calcular103105, 105}, {C::Calcular106y107},
                                    {C::Calcular108, 108},     {C::Calcular110y111}};
constexpr Tramo kRenta[] = {{106, 108}, {150, 150}};
// Calcular108 appears both before and after Calcular110y111 in this list.
constexpr Paso kPasosRenta[] = {
    {C::Calcular108, 108}, {C::Calcular110y111}, {C::Calcular108, 108}, {C::ReglaArrastre}};
constexpr Tramo k110[] = {{110, 110}};
// Box 110 gets only Calcular113. When Calcular110y111 is the step, kCadenas puts Calcular113 with
// it as well.
constexpr Paso kPasos110[] = {{C::Calcular113}};
constexpr Tramo k113[] = {{113, 113}};
constexpr Paso kPasos113[] = {{C::Calcular504}, {C::Calcular506}, {C::Calcular146}};
constexpr Tramo kCreditos[] = {{123, 123}, {125, 125}, {134, 134}, {136, 136}};
constexpr Paso kPasosCreditos[] = {{C::Calcular504}, {C::Calcular506}};
constexpr Tramo k126[] = {{126, 126}};
constexpr Paso kPasos126[] = {{C::Calcular126, 126}, {C::Calcular504}, {C::Calcular506}};
constexpr Tramo k127[] = {{127, 127}, {129, 129}};
constexpr Paso kPasos127[] = {{C::Calcular506}};
constexpr Tramo k128[] = {{128, 128}};
constexpr Paso kPasos128[] = {{C::Calcular506}, {C::Calcular128, 128}};
constexpr Tramo k130[] = {{130, 130}};
constexpr Paso kPasos130[] = {{C::Calcular506}, {C::Calcular130, 130}};
constexpr Tramo k131[] = {{131, 131}};
// Calcular146 closes the list, as it does in every row that reaches the balances (113, 131, the
// balance boxes, 504 and 506).
constexpr Paso kPasos131[] = {{C::Calcular131, 131}, {C::ReglaCasillasSaldo}, {C::Manejador, 137},
                              {C::Calcular505_138y139}, {C::Calcular146}};
constexpr Tramo k137[] = {{137, 137}};
constexpr Paso kPasos137[] = {{C::ReglaUsoSaldo}};
constexpr Tramo kSaldos[] = {{138, 139}, {505, 505}};
constexpr Paso kPasosSaldos[] = {{C::Calcular146}};
constexpr Tramo kUsoSaldo[] = {{140, 141}, {144, 145}};
constexpr Paso kPasosUsoSaldo[] = {{C::ReglaCasillasSaldo}, {C::Calcular505_138y139}, {C::Calcular146}};
// Box 506 runs the balances as box 504 does after it: a credit with refund changes them.
constexpr Tramo k506[] = {{506, 506}};
constexpr Paso kPasos506[] = {{C::ReglaCasillasSaldo}, {C::Calcular505_138y139}, {C::Calcular146}};
constexpr Tramo k504[] = {{504, 504}};
// This list is kPasos506 with Calcular506 put first.
constexpr Paso kPasos504[] = {{C::Calcular506}, {C::ReglaCasillasSaldo}, {C::Calcular505_138y139}, {C::Calcular146}};
constexpr Tramo k155[] = {{155, 155}};
constexpr Paso kPasos155[] = {{C::Calcular157}, {C::Calcular158}};
constexpr Tramo k156[] = {{156, 156}};
constexpr Paso kPasos156[] = {{C::Calcular157}};
// The chain 155 → 157/158 → 159 → 160 → 161 → 165 is spelt one row per step: each row names only
// the next computation.
constexpr Tramo k157[] = {{157, 158}};
constexpr Paso kPasos157[] = {{C::Calcular159}};
constexpr Tramo k159[] = {{159, 159}};
constexpr Paso kPasos159[] = {{C::Calcular160}};
constexpr Tramo k160[] = {{160, 160}};
constexpr Paso kPasos160[] = {{C::Calcular161}};
constexpr Tramo kItf[] = {{161, 161}, {163, 164}, {565, 565}};
constexpr Paso kPasosItf[] = {{C::Calcular165}};
constexpr Tramo kDeuda[] = {{180, 181}};
constexpr Paso kPasosDeuda[] = {{C::ReglaPago}};
constexpr Tramo k208[] = {{208, 208}};
constexpr Paso kPasos208[] = {{C::RucContador}};
constexpr Tramo k211[] = {{211, 211}};
// Boxes 211 and 212 each pass the other's number to Excluyentes. The pairs 352/353 and 354/355
// below do the same.
constexpr Paso kPasos211[] = {{C::Excluyentes, 212}};
constexpr Tramo k212[] = {{212, 212}};
constexpr Paso kPasos212[] = {{C::Excluyentes, 211}};
constexpr Tramo k226[] = {{226, 226}};
constexpr Paso kPasos226[] = {{C::RucRepresentante}};
constexpr Tramo k291[] = {{291, 291}};
constexpr Paso kPasos291[] = {{C::Tope291}};
// These runs skip boxes 303, 309, 312 and 318 to 324. Box 303 has its own row, which adds
// Formato303 after the same three steps.
constexpr Tramo kGanancias[] = {{300, 302}, {304, 308}, {310, 311}, {313, 317}, {325, 329}};
constexpr Paso kPasosGanancias[] = {{C::Calcular330}, {C::Calcular317417, 317}, {C::Calcular328428, 328}};
constexpr Tramo k303[] = {{303, 303}};
constexpr Paso kPasos303[] = {
    {C::Calcular330}, {C::Calcular317417, 317}, {C::Calcular328428, 328}, {C::Formato303}};
constexpr Tramo kPasivo[] = {{331, 333}, {335, 341}};
constexpr Paso kPasosPasivo[] = {{C::Calcular342}, {C::Calcular356}, {C::Calcular358}};
constexpr Tramo kPatrimonio[] = {{344, 350}};
constexpr Paso kPasosPatrimonio[] = {{C::Calcular356}, {C::Calcular358}};
constexpr Tramo k352[] = {{352, 352}};
constexpr Paso kPasos352[] = {{C::Excluyentes, 353}, {C::Calcular356}, {C::Calcular358}};
constexpr Tramo k353[] = {{353, 353}};
constexpr Paso kPasos353[] = {{C::Excluyentes, 352}, {C::Calcular356}, {C::Calcular358}};
constexpr Tramo k354[] = {{354, 354}};
constexpr Paso kPasos354[] = {{C::Excluyentes, 355}, {C::Calcular356}, {C::Calcular358}};
constexpr Tramo k355[] = {{355, 355}};
constexpr Paso kPasos355[] = {{C::Excluyentes, 354}, {C::Calcular356}, {C::Calcular358}};
constexpr Tramo kVentas[] = {{461, 462}};
constexpr Paso kPasosVentas[] = {{C::Calcular463}};
constexpr Tramo kVentasNetas[] = {{463, 464}};
// The rows for 463–464 and for 473/475 are the only ones that end with PestanaBalance.
constexpr Paso kPasosVentasNetas[] = {{C::Calcular466y467}, {C::PestanaBalance}};
constexpr Tramo kBruto[] = {{466, 469}};
constexpr Paso kPasosBruto[] = {{C::Calcular470y471}};
constexpr Tramo kOperativo[] = {{470, 472}, {476, 478}, {480, 480}};
constexpr Paso kPasosOperativo[] = {{C::Calcular484y485}};
constexpr Tramo k473[] = {{473, 473}, {475, 475}};
constexpr Paso kPasos473[] = {{C::Calcular484y485}, {C::PestanaBalance}};
constexpr Tramo kAntesDeParticipaciones[] = {{484, 486}};
constexpr Paso kPasosAntesDeParticipaciones[] = {{C::Calcular487y489}};
constexpr Tramo kEjercicio[] = {{487, 487}, {489, 490}};
constexpr Paso kPasosEjercicio[] = {{C::Calcular492y493}};

// In the handling's order; a box belongs to one row at most.
constexpr Disparo kDisparos[] = {
    {kResultado, kPasosResultado},
    {kRenta, kPasosRenta},
    {k110, kPasos110},
    {k113, kPasos113},
    {kCreditos, kPasosCreditos},
    {k126, kPasos126},
    {k127, kPasos127},
    {k128, kPasos128},
    {k130, kPasos130},
    {k131, kPasos131},
    {k137, kPasos137},
    {kSaldos, kPasosSaldos},
    {kUsoSaldo, kPasosUsoSaldo},
    {k504, kPasos504},
    {k506, kPasos506},
    {k155, kPasos155},
    {k156, kPasos156},
    {k157, kPasos157},
    {k159, kPasos159},
    {k160, kPasos160},
    {kItf, kPasosItf},
    {kDeuda, kPasosDeuda},
    {k208, kPasos208},
    {k211, kPasos211},
    {k212, kPasos212},
    {k226, kPasos226},
    {k291, kPasos291},
    {kGanancias, kPasosGanancias},
    {k303, kPasos303},
    {kPasivo, kPasosPasivo},
    {kPatrimonio, kPasosPatrimonio},
    {k352, kPasos352},
    {k353, kPasos353},
    {k354, kPasos354},
    {k355, kPasos355},
    {kVentas, kPasosVentas},
    {kVentasNetas, kPasosVentasNetas},
    {kBruto, kPasosBruto},
    {kOperativo, kPasosOperativo},
    {k473, kPasos473},
    {kAntesDeParticipaciones, kPasosAntesDeParticipaciones},
    {kEjercicio, kPasosEjercicio},
};

// The steps that go with a computation wherever it runs.
constexpr Paso kDespues110y111[] = {{C::Calcular113}};
// Unlike the table's steps, both steps carry 0 in the second field and SaldosDeHidrocarburos in
// the third.
constexpr Paso kAntes505[] = {{C::Calcular504, 0, SaldosDeHidrocarburos}, {C::Calcular506, 0, SaldosDeHidrocarburos}};

struct Encadenado {
  Calculo calculo;
  Cadena cadena;
};
// Calcular110y111 fills the second slot of its Cadena, and Calcular505_138y139 fills the first.
constexpr Encadenado kCadenas[] = {
    {C::Calcular110y111, {{}, kDespues110y111}},
    {C::Calcular505_138y139, {kAntes505, {}}},
};

}  // namespace

// Finds the entry by its `calculo` member with a linear search. A computation that is not listed
// gets an empty Cadena, so most computations bring no extra steps.
Cadena CadenaDe(Calculo calculo) {
  const auto* e = std::ranges::find(kCadenas, calculo, &Encadenado::calculo);
  return e == std::end(kCadenas) ? Cadena{} : e->cadena;
}

// Rows are scanned in kDisparos order and the first run that holds the box wins. For example, 150
// matches kRenta's {150, 150} and returns kPasosRenta, while 999 matches nothing and returns an
// empty span.
std::span<const Paso> PasosDe(int casilla) {
  for (const auto& d : kDisparos)
    for (const auto& t : d.casillas)
      if (casilla >= t.desde && casilla <= t.hasta) return d.pasos;
  return {};
}

// Every box of every run is listed in ascending order. A box in two runs would appear twice,
// because nothing removes duplicates.
std::span<const int> CasillasConPasos() {
  // A function-local static is built once, on the first call, and that first build is thread-safe.
  // The returned span therefore points into storage that outlives every caller.
  static const std::vector<int> casillas = [] {
    std::vector<int> out;
    for (const auto& d : kDisparos)
      for (const auto& t : d.casillas)
        for (int n = t.desde; n <= t.hasta; ++n) out.push_back(n);
    std::ranges::sort(out);
    return out;
  }();
  return casillas;
}

}  // namespace zev::declaration
