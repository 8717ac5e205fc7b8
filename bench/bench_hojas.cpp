// A digit typed in box 8 of a full hydrocarbon sheet runs the whole chain: the four
// computations and the rules that open and close their boxes. In the same repetitions, one
// write of a text box that has no handlers. Prints the ratio of the two.
#include "Instalada.h"
#include "Ratio.h"

#include <memory>
#include <string>
#include <utility>

#include "registers/HojaAnexo.h"

namespace {

using namespace zev;

bench::Instalada& Una() {
  static bench::Instalada instalada;
  return instalada;
}

// A new sheet, as the router makes one, with every typed box filled.
std::unique_ptr<registers::HojaAnexo> Llena(shell::Context& ctx) {
  auto hoja = std::make_unique<registers::frmDetalleHidrocarburos>(ctx);
  hoja->sRuc = "20500000008";
  hoja->iAccion = 1;
  hoja->sNumAnexo = "0";
  hoja->bActivaRei = true;
  hoja->bActivaPerdOtrCont = true;
  hoja->Load();
  for (const auto& [i, texto] :
       {std::pair{0, "Z1"}, {1, "LOTE NORTE"}, {4, "20"}, {5, "1000"}, {6, "600"}, {7, "400"}, {8, "10000"},
        {9, "4000"}, {10, "500"}, {11, "300"}, {13, "200"}, {14, "100"}, {17, "50"}, {18, "1000"}, {19, "500"},
        {22, "1000"}, {23, "1000"}, {25, "30"}})
    hoja->Get<forms::TextBox>("TxtValor", i).SetText(texto);
  return hoja;
}

}  // namespace

int main(int argc, char** argv) {
  auto hoja = Llena(Una().ctx);
  auto& ventas = hoja->Get<forms::TextBox>("TxtValor", 8);
  forms::Form suelta(Una().desktop, "suelta");
  auto& caja = suelta.Add<forms::TextBox>("Text1");
  long digito = 0, otro = 0;
  // Each write a real change: a digit more on the same amount.
  zev::bench::Harness harness(argc, argv);
  harness
      .Add({"digit in box 8 of a sheet", [&] { ventas.SetText("1000" + std::to_string(digito++ % 10)); }})
      .Add({"text write, no handlers", [&] { caja.SetText("1000" + std::to_string(otro++ % 10)); }})
      .Ratio("digit in box 8 of a sheet / a text write without handlers", "digit in box 8 of a sheet",
             "text write, no handlers");
  const int status = harness.Run();
  hoja.reset();
  return status;
}
