// The prior-year balance assistant of box 127: its total, its one refusal, the rows it stores,
// the text it hands back to the box, and the read-only sent copy.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assistants/AsistentesTesting.h"
#include "support/Contribuyente.h"

namespace zev::assistants {
namespace {

using testing::AsistentesTest;
using ::zev::testing::kRucAlfa;

// The refusal's exact wording, leading space included, which the scripted desktop is told to
// answer with OK when a case is expected to be refused.
constexpr const char* kRefusal = " La casilla 202 no puede ser menor a la suma de la casilla 203 + 204.";
using Filas = std::map<std::string, std::string>;

class SaldoFavorTest : public AsistentesTest {
 protected:
  static forms::TextBox& Valor(forms::Form& f, int casilla) { return Celda(f, "TxtValor", casilla); }
  // Opens the assistant with `caja` as the box's current text and 0 as the action argument,
  // letting `usuario` act in it.
  shell::RouterResult Abre127(const std::string& caja, const std::function<void(forms::Form&)>& usuario) {
    return Abre("frmAnexo127", usuario, 0, caja);
  }
};

TEST_F(SaldoFavorTest, Box127IsTheBalanceLessWhatWasApplied) {
  struct Caso {
    const char* s202;
    const char* s203;
    const char* s204;
    const char* total;
    bool rechazada;
    const char* devuelto;
    Filas filas;
  };
  // Case one: 600 + 500 exceeds 1000, so it is refused, 127 shows 0 and the stored 204 = 9
  // survives. Case two nets exactly 0. Case three gives 5000 - 1200 = 3800, and the blank 204
  // stores no row. Case four stores nothing at all and replaces the earlier 204 row.
  const Caso casos[] = {
      {"1000", "600", "500", "0", true, "", {{"204", "9"}}},
      {"1000", "600", "400", "0", false, "(0)", {{"202", "1000"}, {"203", "600"}, {"204", "400"}}},
      {"5000", "1200", "", "3,800", false, "(3,800)", {{"202", "5000"}, {"203", "1200"}}},
      {"", "", "", "0", false, "(0)", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.s202) + "/" + c.s203 + "/" + c.s204);
    // Each case starts from the same single stored row, 204 = 9.
    ctx.dbDatos.Execute("DELETE FROM DET");
    Guardadas({{"204", "9"}});
    if (c.rechazada) desktop.Answer(forms::MsgResult::OK, kRefusal);
    std::string total;
    const auto resultado = Abre127("", [&](forms::Form& f) {
      // The stored 204 is loaded, yet 127 shows 0 rather than a negative amount.
      EXPECT_EQ(Valor(f, 204).Text(), "9");
      EXPECT_EQ(Valor(f, 127).Text(), "0");
      // Cleared first, so that a case with an empty 204 ends blank instead of keeping the loaded
      // 9.
      Vacia(Valor(f, 204));
      for (const auto& [casilla, texto] : {std::pair{202, c.s202}, {203, c.s203}, {204, c.s204}})
        Escribe(Valor(f, casilla), texto);
      // Read before Aceptar, because an accepted form unloads.
      total = Valor(f, 127).Text();
      Pulsa(f, "cmdAccion", 0);
      // The form unloads only when accepted. A form that stays loaded must be the refused case,
      // which then leaves through Salir.
      if (!f.IsLoaded()) return;
      EXPECT_TRUE(c.rechazada);
      Pulsa(f, "cmdAccion", 1);
    });
    EXPECT_EQ(total, c.total);
    EXPECT_EQ(Valores(202, 204), c.filas);
    // A refused case leaves through Salir, so its result is not checked here.
    if (!c.rechazada) {
      EXPECT_EQ(resultado, shell::RouterResult(std::string(c.devuelto)));
    }
  }
  // Only the refused case shows a message, so the first one recorded is the refusal. Its title
  // keeps the double space.
  const auto& m = desktop.Messages().front();
  EXPECT_EQ(m.title, "Detalle Casilla 127 - Saldo a favor no  aplicado del ejercicio anterior");
  EXPECT_EQ(m.Icon(), forms::mb::Critical);
}

TEST_F(SaldoFavorTest, AceptarAtOnceWritesOnlyTheHeaderAndHandsBackNothing) {
  // The "(40)" handed in is not loaded into any cell. Aceptar on the empty cells returns an empty
  // text, stores no detail rows and writes one header row.
  const auto resultado = Abre127("(40)", [](forms::Form& f) {
    for (int casilla : {202, 203, 204, 127}) EXPECT_EQ(Valor(f, casilla).Text(), "") << casilla;
    Pulsa(f, "cmdAccion", 0);
  });
  EXPECT_EQ(resultado, shell::RouterResult(std::string()));
  EXPECT_TRUE(Det(202, 204).empty());
  EXPECT_EQ(Cabeceras(), std::vector<std::string>{"0"});
}

TEST_F(SaldoFavorTest, SalirHandsTheBoxBackAsItWas) {
  Guardadas({{"202", "700"}});
  // Salir returns the box's own text, turning empty into "(0)" and rounding 1,234.6 to "(1,235)".
  // The typed 5 is never stored.
  for (const auto& [caja, devuelto] : {std::pair{"(1,234)", "(1,234)"}, {"", "(0)"}, {"1,234.6", "(1,235)"}}) {
    SCOPED_TRACE(caja);
    const auto resultado = Abre127(caja, [](forms::Form& f) {
      Escribe(Valor(f, 202), "5");
      Pulsa(f, "cmdAccion", 1);
    });
    EXPECT_EQ(resultado, shell::RouterResult(std::string(devuelto)));
  }
  EXPECT_EQ(Valores(202, 204), (Filas{{"202", "700"}}));
  EXPECT_TRUE(Cabeceras().empty());
}

TEST_F(SaldoFavorTest, TheCellsTakeElevenDigitsAndNothingElse) {
  Abre127("", [](forms::Form& f) {
    auto& saldo = Valor(f, 202);
    // The letter and the dot are dropped. The remaining fifteen digits are cut to eleven.
    Escribe(saldo, "12a.3456789012345");
    EXPECT_EQ(saldo.Text(), "12345678901");
    forms::user::Focus(Valor(f, 203));
    // Box 127 alone shows thousands grouping.
    EXPECT_EQ(saldo.Text(), "12345678901");  // no grouping once left
    EXPECT_EQ(Valor(f, 127).Text(), "12,345,678,901");
    EXPECT_TRUE(Valor(f, 127).Locked());
    EXPECT_EQ(f.HelpContextID, 1032);
    Pulsa(f, "cmdAccion", 1);
  });
}

TEST_F(SaldoFavorTest, ASentDeclarationIsShownWithAceptarGreyed) {
  Enviada(kRucAlfa, {{"202", "2500"}, {"203", "500"}});
  // The sent rows come from the sent copy: 2500 - 500 gives 2,000. Pressing the greyed Aceptar
  // leaves the form open and writes no working rows.
  const auto resultado = AbreEnviada("frmAnexo127", [](forms::Form& f) {
    EXPECT_EQ(Valor(f, 202).Text(), "2500");
    EXPECT_EQ(Valor(f, 127).Text(), "2,000");
    for (int casilla : {202, 203, 204}) {
      EXPECT_TRUE(Valor(f, casilla).Locked()) << casilla;
      EXPECT_EQ(Valor(f, casilla).BackColor(), forms::colors::ButtonFace) << casilla;
    }
    auto& aceptar = f.Get<forms::CommandButton>("cmdAccion", 0);
    EXPECT_TRUE(aceptar.Visible());
    EXPECT_FALSE(aceptar.Enabled());
    Pulsa(f, "cmdAccion", 0);
    ASSERT_TRUE(f.IsLoaded());
    Pulsa(f, "cmdAccion", 1);
  }, "(2,000)");
  EXPECT_EQ(resultado, shell::RouterResult(std::string("(2,000)")));
  EXPECT_TRUE(Det(202, 204).empty());
}

TEST_F(SaldoFavorTest, Box127KeepsTheTextHandedBack) {
  Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& form) {
    auto& caja = Caja(form, 127);
    Muestra(caja);
    forms::user::Focus(caja);
    // Pressing Enter in box 127 of the declaration opens this dialog modally, and its returned
    // text replaces the box's text.
    desktop.OnModal("frmSaldoFavorEjercAnt", [](forms::Form& f) {
      Escribe(Valor(f, 202), "5000");
      Escribe(Valor(f, 203), "1200");
      Pulsa(f, "cmdAccion", 0);
    });
    forms::user::Type(caja, "\r");
    EXPECT_EQ(caja.Text(), "(3,800)");
  });
  EXPECT_EQ(Valores(202, 204), (Filas{{"202", "5000"}, {"203", "1200"}}));
  EXPECT_EQ(Cabeceras(), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace zev::assistants
