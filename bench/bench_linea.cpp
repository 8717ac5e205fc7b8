// A trial-balance import line with one amount field of 10,000 and of 1,000,000 characters: the
// line read from its file, cut into its fields and judged by the field rules as the import does,
// up to the field that refuses it. Prints the ratio of the long line to the short one: a cost
// that grows with the line's length gives about 100, one that grows with its square 10,000; the
// aim lies between the two, wide of the first, since fresh memory for the long line costs more
// in some hours than in others.
#include "Ratio.h"
#include "Scratch.h"

#include <string>
#include <vector>

#include "balance/ArchivoBalance.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

namespace {

using namespace zev;

// The file of one line whose second field holds `largo` digits.
std::string Archivo(const bench::Scratch& carpeta, std::size_t largo) {
  const std::string ruta = carpeta.File("linea" + std::to_string(largo) + ".TXT");
  rt::WriteLines(ruta, {"102|" + std::string(largo, '9') + "||||||"});
  return ruta;
}

// Each line's fields in turn, in capitals and trimmed, the amounts under their rule until one
// fails; the account's own look-up is left out, it does not depend on the line's length.
void Juzga(const std::string& ruta) {
  for (const auto& linea : rt::ReadLines(ruta)) {
    rt::LineCutter corte(linea, balance::kSeparador);
    std::string codigo;
    auto cuenta = corte.Next();
    bench::DoNotOptimize(cuenta);
    while (!corte.Rest().empty())
      if (!balance::MontoValido(rt::Trim(rt::UCase(corte.Next())), codigo)) break;
    bench::DoNotOptimize(codigo);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Scratch carpeta("linea");
  const std::string corta = Archivo(carpeta, 10'000);
  const std::string larga = Archivo(carpeta, 1'000'000);
  bench::Harness harness(argc, argv);
  harness.Add({"line of 10,000", [&] { Juzga(corta); }})
      .Add({"line of 1,000,000", [&] { Juzga(larga); }})
      .Ratio("line of 1,000,000 / line of 10,000 characters (aim: at most 1,000)", "line of 1,000,000",
             "line of 10,000");
  return harness.Run();
}
