// One digit typed into the expense box of a non-domiciled expense (its base and its tax worked
// out again), against one plain text written into a box that nothing listens to. Prints the
// ratio of the two.
#include "Instalada.h"
#include "Ratio.h"

#include <memory>
#include <string>

#include "platform/forms/User.h"
#include "registers/frmGastosNoDomDet.h"
#include "runtime/Text.h"

namespace {

using namespace zev;

bench::Instalada& Una() {
  static bench::Instalada instalada;
  return instalada;
}

// A new expense of service 01 in a country without a treaty, as the list opens it.
std::unique_ptr<registers::frmGastosNoDomDet> Abierto(shell::Context& ctx) {
  auto dialogo = std::make_unique<registers::frmGastosNoDomDet>(ctx);
  dialogo->sRuc = "20500000008";
  dialogo->sTipoDoc = "PAS";
  dialogo->sNumeroDoc = "X123";
  dialogo->sCodPais = "9023";
  dialogo->Load();
  auto& servicios = dialogo->Get<forms::ComboBox>("cboGastos");
  for (int i = 0; i < servicios.ListCount(); ++i)
    if (rt::Left(servicios.List(i), 2) == "01") forms::user::Choose(servicios, i);
  forms::user::Focus(dialogo->Get<forms::TextBox>("txtGastoCosto"));
  return dialogo;
}

}  // namespace

int main(int argc, char** argv) {
  auto dialogo = Abierto(Una().ctx);
  auto& gasto = dialogo->Get<forms::TextBox>("txtGastoCosto");
  auto& libre = dialogo->Get<forms::TextBox>("txtTributo");
  int vuelta = 0;
  zev::bench::Harness harness(argc, argv);
  harness
      .Add({"a digit in the expense box", [&] { forms::user::Type(gasto, "5"); }, [&] { gasto.SetText("12345"); }})
      .Add({"a plain text write", [&] { libre.SetText(++vuelta % 2 ? "1" : "2"); }})
      .Ratio("a digit in the expense box, its base and tax worked out / a plain text write (aim: at most 200)",
             "a digit in the expense box", "a plain text write");
  const int status = harness.Run();
  dialogo.reset();
  return status;
}
