// The help line at the foot of the form: over a computed box, how it is computed, in dark
// blue; elsewhere the general hint, or on the complementary tab that its data is required.
#include <string>

#include "engine/Casillas.h"
#include "declaration/Frm917.h"

namespace zev::declaration {

namespace {

constexpr std::uint32_t kNegro = 0x000000;
constexpr std::uint32_t kAzulOscuro = 0xC00000;  // red 0, green 0, blue 192
constexpr int kPestanaComplementaria = 5;

}  // namespace

void Frm917::LineasDeAyuda(std::uint32_t color) {
  Texto("TxtAyuda").SetForeColor(color);
  Texto("TxtAyuda1").SetForeColor(color);
}

void Frm917::AyudaGeneral() {
  LineasDeAyuda(kNegro);
  Texto("TxtAyuda").SetText("Anotar los importes en nuevos soles sin considerar céntimos.");
  Texto("TxtAyuda1").SetText("");
  if (Pestanas("SSTab1").Tab() != kPestanaComplementaria) return;
  LineasDeAyuda(kNegro);
  Texto("TxtAyuda").SetText("El registro de esta información es de caracter obligatorio");
  Texto("TxtAyuda1").SetText("en los conceptos que le correspondan.");
}

void Frm917::Form_MouseMove(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) { AyudaGeneral(); }
void Frm917::Frame1_MouseMove(int /*index*/) { AyudaGeneral(); }
void Frm917::Frame17_MouseMove() { AyudaGeneral(); }

// The tax's line names the rate in force, unless the regime leaves the tax to be typed.
std::string Frm917::FormulaDe113() const {
  if (respuestas_.sTipoCont == "1" || Opcion("OptTipoCont", 1).Value()) return "c113 = 0";
  if (respuestas_.sConvEstab == "1" || Opcion("OptConvEstab", 1).Value()) return "";
  if (respuestas_.sDomiciliado == "0" || Opcion("OptDomiciliado", 0).Value()) return "";
  return "c113 = c110 * " + ctx_.sTasaRenta + " %";
}

void Frm917::TxtValor_MouseMove(int casilla) {
  const Formula& f = CasillaDe(casilla).formula;
  if (casilla != 113 && !f.linea1) return AyudaGeneral();
  LineasDeAyuda(kAzulOscuro);
  if (casilla == 113) {
    Texto("TxtAyuda").SetText(FormulaDe113());
    Texto("TxtAyuda1").SetText("");
    return;
  }
  Texto("TxtAyuda").SetText(f.linea1);
  switch (f.segunda) {
    case Segunda::Vacia: Texto("TxtAyuda1").SetText(""); break;
    case Segunda::Texto: Texto("TxtAyuda1").SetText(f.linea2); break;
    case Segunda::Igual: break;
  }
}

}  // namespace zev::declaration
