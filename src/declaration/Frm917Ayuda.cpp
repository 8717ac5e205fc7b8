// The help line's handlers and the class that writes the line.
#include "declaration/Frm917Ayuda.h"

#include <string>

#include "engine/Casillas.h"
#include "declaration/Frm917.h"
#include "engine/NombresControles.h"

namespace zev::declaration {

namespace {

constexpr std::uint32_t kNegro = 0x000000;
constexpr std::uint32_t kAzulOscuro = 0xC00000;  // red 0, green 0, blue 192
constexpr int kPestanaComplementaria = 5;

}  // namespace

void Frm917::Form_MouseMove(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) { ayuda_.AyudaGeneral(); }
void Frm917::Frame1_MouseMove(int /*index*/) { ayuda_.AyudaGeneral(); }
void Frm917::Frame17_MouseMove() { ayuda_.AyudaGeneral(); }
void Frm917::TxtValor_MouseMove(int casilla) { ayuda_.AyudaDeCasilla(casilla); }

void Frm917Ayuda::LineasDeAyuda(std::uint32_t color) const {
  f_.Get<forms::TextBox>(ctl::TxtAyuda).SetForeColor(color);
  f_.Get<forms::TextBox>(ctl::TxtAyuda1).SetForeColor(color);
}

// A null line keeps the text it has.
void Frm917Ayuda::Escribe(const char* linea1, const char* linea2) const {
  if (linea1) f_.Get<forms::TextBox>(ctl::TxtAyuda).SetText(linea1);
  if (linea2) f_.Get<forms::TextBox>(ctl::TxtAyuda1).SetText(linea2);
}

void Frm917Ayuda::AyudaGeneral() const {
  LineasDeAyuda(kNegro);
  Escribe("Anotar los importes en nuevos soles sin considerar céntimos.", "");
  if (f_.Get<forms::TabControl>(ctl::SSTab1).Tab() != kPestanaComplementaria) return;
  LineasDeAyuda(kNegro);
  Escribe("El registro de esta información es de caracter obligatorio", "en los conceptos que le correspondan.");
}

// The tax's line names the rate in force, unless the regime leaves the tax to be typed.
std::string Frm917Ayuda::FormulaDe113() const {
  const auto elegida = [this](const char* par, int i) { return f_.Get<forms::OptionButton>(par, i).Value(); };
  if (respuestas_.sTipoCont == "1" || elegida(ctl::OptTipoCont, 1)) return "c113 = 0";
  if (respuestas_.sConvEstab == "1" || elegida(ctl::OptConvEstab, 1)) return "";
  if (respuestas_.sDomiciliado == "0" || elegida(ctl::OptDomiciliado, 0)) return "";
  return "c113 = c110 * " + ctx_.sTasaRenta + " %";
}

void Frm917Ayuda::AyudaDeCasilla(int casilla) const {
  const Formula& f = CasillaDe(casilla).formula;
  if (casilla != 113 && !f.linea1) return AyudaGeneral();
  LineasDeAyuda(kAzulOscuro);
  if (casilla == 113) return Escribe(FormulaDe113().c_str(), "");
  switch (f.segunda) {
    case Segunda::Vacia: return Escribe(f.linea1, "");
    case Segunda::Texto: return Escribe(f.linea1, f.linea2);
    case Segunda::Igual: return Escribe(f.linea1, nullptr);
  }
}

}  // namespace zev::declaration
