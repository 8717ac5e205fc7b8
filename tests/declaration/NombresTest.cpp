// Every control a table names exists on the declaration form: the validation's, the
// identification's, the catalogue's, the reactions', the locks', the lists', the save's and
// what the computations ask. A rule that stops at its first false condition would otherwise
// meet a misspelt name only in the rare case where the conditions before it hold.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "declaration/Frm917Bloqueos.h"
#include "declaration/Frm917Reacciones.h"
#include "engine/Calculos.h"
#include "engine/Casillas.h"
#include "engine/CasilleroFalso.h"
#include "engine/Grabacion.h"
#include "engine/ListasDetalle.h"
#include "engine/ReglasValidacion.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using ::zev::testing::kRucAlfa;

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

void Agrega(const std::vector<forms::NamedControl>& nombrados, std::vector<Nombre>& out) {
  for (const auto& n : nombrados) out.push_back({n.row, std::string(n.control.name), n.control.index});
}
void Agrega(const std::string& tabla, const std::vector<forms::ControlName>& nombres, std::vector<Nombre>& out) {
  for (const auto& n : nombres) out.push_back({tabla, std::string(n.name), n.index});
}

// What the computations ask of their boxes, found by running each of them on boxes that
// answer every question by the scenario: a name behind a rare branch is reached in some.
class Nombrador : public testing::CasilleroFalso {
 public:
  mutable std::vector<forms::ControlName> nombres;
  unsigned escenario = 0;

  std::string Campo(std::string_view nombre) const override {
    Anota(nombre);
    return Sale(nombre, 0) ? "1500" : "";
  }
  void EscribeCampo(std::string_view nombre, const std::string&) override { Anota(nombre); }
  bool Elegida(std::string_view par, int indice) const override {
    Anota(par, indice);
    return Sale(par, indice);
  }
  std::string Respuesta(std::string_view par) const override {
    Anota(par);
    return Sale(par, 7) ? "1" : "0";
  }
  std::string CodigoLista(std::string_view lista) const override {
    Anota(lista);
    constexpr const char* kCodigos[] = {"", "1", "2", "3", "9"};
    return kCodigos[Hash(lista, 0) % std::size(kCodigos)];
  }
  bool PestanaVisible(std::string_view pestanas, int pagina) const override {
    Anota(pestanas);
    return Sale(pestanas, pagina);
  }
  bool Marcada(std::string_view casilla) const override {
    Anota(casilla);
    return Sale(casilla, 0);
  }

 private:
  void Anota(std::string_view nombre, int indice = -1) const { nombres.push_back({nombre, indice}); }
  std::size_t Hash(std::string_view nombre, int indice) const {
    return std::hash<std::string>{}(std::string(nombre) + "/" + std::to_string(indice) + "/" +
                                    std::to_string(escenario));
  }
  bool Sale(std::string_view nombre, int indice) const { return Hash(nombre, indice) % 2 == 1; }
};

using Funcion = void (*)(Casillero&, int);

// The controls `funciones` name over many scenarios, each run on every box it reads or writes.
std::vector<forms::ControlName> NombresAlCalcular(std::span<const std::pair<Funcion, std::vector<int>>> funciones) {
  std::vector<forms::ControlName> nombres;
  for (unsigned escenario = 0; escenario < 64; ++escenario)
    for (const auto& [funcion, casillas] : funciones)
      for (int casilla : casillas) {
        Nombrador c;
        c.propaga = false;
        c.escenario = escenario;
        for (int n = 100; n <= kUltimaCasilla; ++n)
          if ((escenario + static_cast<unsigned>(n)) % 3 != 0) c.cajas[n] = std::to_string(n % 7 * 1000 - 2500);
        funcion(c, casilla);
        nombres.insert(nombres.end(), c.nombres.begin(), c.nombres.end());
      }
  return nombres;
}

void UsoSaldo(Casillero& c, int casilla) { ReglaUsoSaldo(c, casilla); }
void Pago(Casillero& c, int casilla) { ReglaPago(c, casilla); }
void CasillasSaldo(Casillero& c, int casilla) { ReglaCasillasSaldo(c, casilla, &CondicionRenta); }
void Preguntas(Casillero& c, int) {
  CondicionRenta(c);
  SinRestriccion(c);
  Casilla144Abierta(c);
  SaldoDeudaTrib(c);
}

std::vector<forms::ControlName> NombresDeLosCalculos() {
  std::vector<std::pair<Funcion, std::vector<int>>> funciones;
  for (const auto& computo : Computos()) {
    std::vector<int> casillas = {0};
    casillas.insert(casillas.end(), computo.lee.begin(), computo.lee.end());
    casillas.insert(casillas.end(), computo.escribe.begin(), computo.escribe.end());
    funciones.emplace_back(computo.funcion, casillas);
  }
  funciones.emplace_back(&UsoSaldo, std::vector<int>{0, 137});
  funciones.emplace_back(&Pago, std::vector<int>{0, 180, 181});
  funciones.emplace_back(&CasillasSaldo, std::vector<int>{0, 137, 138, 139});
  funciones.emplace_back(&CalcularCronograma, std::vector<int>{126, 128, 130, 131});
  funciones.emplace_back(&Preguntas, std::vector<int>{0});
  return NombresAlCalcular(funciones);
}

std::vector<Nombre> NombresDeLasTablas() {
  std::vector<Nombre> nombres;
  Agrega(validacion::NombresDe(validacion::Reglas()), nombres);
  Agrega(validacion::NombresDe(validacion::ChequeosDeIdentificacion()), nombres);
  for (int n = 0; n <= kUltimaCasilla; ++n) {
    const Casilla& c = CasillaDe(n);
    const std::string tabla = "el catálogo: casilla " + std::to_string(n);
    if (c.diseno != Diseno::Ninguna) nombres.push_back({tabla, "TxtValor", n});
    if (c.control) nombres.push_back({tabla, c.control, c.indice});
  }
  Agrega(NombresDeReacciones(), nombres);
  Agrega(NombresDeBloqueos(), nombres);
  Agrega(NombresDeGrabacion(), nombres);
  for (const auto& l : listas::Listas()) {
    const std::string tabla = "las listas: " + std::string(l.botones);
    for (const char* control : {l.botones, l.grilla, l.datos, l.respuesta.par})
      if (control) nombres.push_back({tabla, control});
  }
  Agrega("los cálculos", NombresDeLosCalculos(), nombres);
  return nombres;
}

// "tabla nombra control(indice)" for each name the form lacks.
std::vector<std::string> NoResueltos(const forms::Form& f, const std::vector<Nombre>& nombres) {
  std::vector<std::string> out;
  for (const auto& n : nombres)
    if (!Existe(f, n)) out.push_back(n.tabla + " nombra " + n.control + "(" + std::to_string(n.indice) + ")");
  return out;
}

class NombresTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  }
};

TEST_F(NombresTest, EveryNameTheTablesHoldIsAControlOfTheForm) {
  const auto nombres = NombresDeLasTablas();
  ASSERT_GT(nombres.size(), 100u);
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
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
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    for (const auto& c : casos)
      EXPECT_EQ(Existe(f, c.nombre), c.existe) << c.nombre.control << "(" << c.nombre.indice << ")";
  });
}

// A misspelt name in a small table of each sort is named with its table: a validation rule, a
// reaction's condition, a computation.
void CalculoConErrata(Casillero& c, int) {
  if (c.Elegida("OptMineria", 1) && c.Elegida("OptHidrocarburos", 1)) c.EscribeCampo("TxtTotalSaldoo", "0");
}
constexpr Condicion kReaccionConErrata[] = {Es("OptITF", 1), Not(Marcada("ChkRentaa"))};

TEST_F(NombresTest, AMisspeltNameInATableIsNamedWithItsTable) {
  const std::vector<validacion::Regla> reglas = {
      {validacion::Alcance::Siempre, {Es("OptITF", 1), Blanca("TxtValor", 155)}, "bien escrita"},
      {validacion::Alcance::Siempre, {Es("OptITF", 1), Blanca("TxtValr", 155)}, "con errata"},
  };
  std::vector<Nombre> regla, reaccion, calculo;
  Agrega(validacion::NombresDe(reglas), regla);
  std::vector<forms::ControlName> condiciones;
  forms::NamesIn(forms::All<Declaracion>(kReaccionConErrata), condiciones);
  Agrega("una reacción", condiciones, reaccion);
  const std::pair<Funcion, std::vector<int>> calculos[] = {{&CalculoConErrata, {0}}};
  Agrega("un cálculo", NombresAlCalcular(calculos), calculo);
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    EXPECT_EQ(NoResueltos(f, regla), std::vector<std::string>{"la validación: con errata nombra TxtValr(155)"});
    EXPECT_EQ(NoResueltos(f, reaccion), std::vector<std::string>{"una reacción nombra ChkRentaa(-1)"});
    const auto errata = NoResueltos(f, calculo);
    ASSERT_FALSE(errata.empty());
    EXPECT_EQ(errata.front(), "un cálculo nombra TxtTotalSaldoo(-1)");
  });
}

}  // namespace
}  // namespace zev::declaration
