// Every control a table of the engine names exists on the declaration form: a rule that stops
// at its first false condition would otherwise meet a misspelt name only in the rare case where
// the conditions before it hold.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "engine/Casillas.h"
#include "engine/ReglasValidacion.h"

namespace zev::declaration {
namespace {

using validacion::Condicion;
using validacion::Prueba;

constexpr const char* kAlfa = "20500000008";

// A name the tables use, with the member of its control array; -1 for a lone control or a
// pair of option buttons named as a whole.
struct Nombre {
  std::string tabla;
  std::string control;
  int indice = -1;
};

// A pair of options, or any control array named as a whole, resolves by its first member.
bool Existe(const forms::Form& f, const Nombre& n) {
  return f.Find(n.control, n.indice) || (n.indice < 0 && f.Find(n.control, 0));
}

// What one condition names: its control, and for some tests a second control or a list's data.
void DeCondicion(const std::string& tabla, const Condicion& c, std::vector<Nombre>& out) {
  switch (c.prueba) {
    case Prueba::AlgunaVacia:
    case Prueba::CuentaCero:
    case Prueba::CuentaDistinta:
      for (int n = c.a; n <= c.b; ++n) out.push_back({tabla, c.control, n});
      break;
    case Prueba::SaldoItan: break;  // its boxes are the test's own
    case Prueba::Pagina:
    case Prueba::PaginaAbierta: out.push_back({tabla, c.control}); break;  // the index is a page
    default:
      if (c.control && *c.control) out.push_back({tabla, c.control, c.indice});
  }
  switch (c.prueba) {
    case Prueba::NingunoDe:
    case Prueba::SinFilas:
    case Prueba::MasFilas:
    case Prueba::CuentaDistinta: out.push_back({tabla, c.texto}); break;
    default: break;
  }
}

std::vector<Nombre> NombresDeLasTablas() {
  std::vector<Nombre> nombres;
  for (const auto& regla : validacion::Reglas())
    for (const auto& c : regla.falla) DeCondicion("la validación: " + std::string(regla.mensaje), c, nombres);
  for (const auto& chequeo : validacion::ChequeosDeIdentificacion()) {
    const std::string tabla = "la identificación: " + std::string(chequeo.mensaje ? chequeo.mensaje : "");
    for (const auto& c : chequeo.cuando) DeCondicion(tabla, c, nombres);
    if (chequeo.campo) nombres.push_back({tabla, chequeo.campo, chequeo.indice});
  }
  for (int n = 0; n <= kUltimaCasilla; ++n) {
    const Casilla& c = CasillaDe(n);
    const std::string tabla = "el catálogo: casilla " + std::to_string(n);
    if (c.diseno != Diseno::Ninguna) nombres.push_back({tabla, "TxtValor", n});
    if (c.control) nombres.push_back({tabla, c.control, c.indice});
  }
  return nombres;
}

class NombresTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kAlfa, "ALFA S.A."}});
  }
};

TEST_F(NombresTest, EveryNameTheTablesHoldIsAControlOfTheForm) {
  const auto nombres = NombresDeLasTablas();
  ASSERT_GT(nombres.size(), 100u);
  ConContribuyente(kAlfa, [&](Frm917& f) {
    for (const auto& n : nombres)
      EXPECT_TRUE(Existe(f, n)) << n.tabla << " nombra " << n.control << "(" << n.indice << ")";
  });
}

// The check itself, on names the form has and names it lacks.
TEST_F(NombresTest, AMisspeltNameIsFound) {
  struct Caso {
    Nombre nombre;
    bool existe;
  };
  const Caso casos[] = {
      {{"una regla", "OptITF"}, true},  // a pair named as a whole
      {{"una regla", "OptITF", 1}, true},
      {{"una regla", "OptIFT"}, false},
      {{"una regla", "OptITF", 2}, false},
      {{"una regla", "TxtValor", 113}, true},
      {{"una regla", "TxtValor", 114}, false},  // the form has no box 114
      {{"una regla", "dtaSocios"}, true},
      {{"una regla", "dtaSocio"}, false},
  };
  ConContribuyente(kAlfa, [&](Frm917& f) {
    for (const auto& c : casos)
      EXPECT_EQ(Existe(f, c.nombre), c.existe) << c.nombre.control << "(" << c.nombre.indice << ")";
  });
}

}  // namespace
}  // namespace zev::declaration
