// The loss-compensation assistant of box 108: compensations that follow the balances without
// net income, the check of its cells with its three messages, and the read-only sent copy.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "assistants/AsistentesTesting.h"
#include "runtime/Numbers.h"
#include "support/Contribuyente.h"

namespace zev::assistants {
namespace {

using testing::AsistentesTest;
using ::zev::testing::kRucAlfa;

// Shown when a cell is left empty: a balance ("2003 empty"), a compensation ("a compensation
// empty"), or the balances on Cancelar with nothing stored.
constexpr const char* kFalta =
    "Deberá ingresar información en todas las casillas. En caso no tener información que registrar, consigne cero (0)";
// Shown only when box 107 is zero: with the same cells and a loss of 50 ("above box 106 with a
// loss") the check lets 160 over a net income of 100 through.
constexpr const char* kExcede =
    "El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)";
// Cell k + 4 is checked against cell k, and index k names the year 2001 + k: in "two messages"
// cell 4 = 90 over cell 0 = 10 gives Mayor(2001). The trailing blank is part of the expected text.
std::string Mayor(int anio) {
  return "La Compensación de pérdidas consignadas para el año " + std::to_string(anio) +
         " no puede ser mayor que el saldo de pérdidas de dicho año ";
}

class Anexo108Test : public AsistentesTest {
 protected:
  // Opens the assistant with boxes 106 and 107 as the declaration form hands them.
  shell::RouterResult Abre108(double renta, double perdida, const std::function<void(forms::Form&)>& usuario) {
    // Boxes 106 and 107 travel as two texts in the data list, with action 0 and an empty value.
    return Abre("frmAnexo108", usuario, 0, "", {rt::CStr(renta), rt::CStr(perdida)});
  }
  static forms::TextBox& Monto(forms::Form& f, int i) { return Celda(f, "TxtMonto", i); }
  // Types the eight cells in order, "-" leaving one as it is.
  static void Llena(forms::Form& f, const std::vector<const char*>& textos) {
    // A "-" skips a cell, so a case can leave a cell empty or keep what an earlier step put in it.
    for (int i = 0; i < static_cast<int>(textos.size()); ++i)
      if (std::string(textos[static_cast<std::size_t>(i)]) != "-") Escribe(Monto(f, i), textos[static_cast<std::size_t>(i)]);
  }
  static std::vector<std::string> Celdas(forms::Form& f) {
    std::vector<std::string> textos;
    // The cells come in the order the array yields them, so cases compare whole vectors without
    // naming indexes.
    for (const auto& [i, celda] : f.Array<forms::TextBox>("TxtMonto")) textos.push_back(celda->Text());
    return textos;
  }
};

// With box 106 at zero, each compensation cell stays locked in ButtonFace and copies its balance,
// so 100 + 200 + 0 + 300 gives 600 in both totals.
TEST_F(Anexo108Test, WithoutNetIncomeTheCompensationsFollowTheBalances) {
  const auto resultado = Abre108(0, 500, [](forms::Form& f) {
    EXPECT_TRUE(Monto(f, 4).Locked());  // as it opens
    Llena(f, {"100", "200", "0", "300"});
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(Monto(f, 4 + k).Locked()) << k;
      EXPECT_EQ(Monto(f, 4 + k).BackColor(), forms::colors::ButtonFace) << k;
      EXPECT_EQ(Monto(f, 4 + k).Text(), Monto(f, k).Text()) << k;
    }
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotal").Text(), "600");
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalCP").Text(), "600");
    Pulsa(f, "CmdGrabar");
  });
  // Aceptar hands the total back to the caller as currency units.
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(600)));
  // Boxes 881 to 884 hold the balances and 885 to 888 the compensations, all eight stored.
  EXPECT_EQ(Valores(881, 888), (std::map<std::string, std::string>{{"881", "100"},
                                                                    {"882", "200"},
                                                                    {"883", "0"},
                                                                    {"884", "300"},
                                                                    {"885", "100"},
                                                                    {"886", "200"},
                                                                    {"887", "0"},
                                                                    {"888", "300"}}));
}

// A client's own column on the box rows keeps its values on the boxes the assistant writes again.
TEST_F(Anexo108Test, AClientsOwnColumnOutlivesTheBoxesWrittenAgain) {
  // Boxes 881 and 882 exist before the column is added, so only they get a note.
  Guardadas({{"881", "1"}, {"882", "2"}});
  // The column goes in through the raw handle, and each row's note is "n" followed by its box.
  ASSERT_EQ(sqlite3_exec(ctx.dbDatos.Handle(),
                         "ALTER TABLE DET ADD COLUMN nota TEXT; UPDATE DET SET nota='n' || casilla", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  Abre108(0, 500, [](forms::Form& f) {
    Llena(f, {"100", "200", "0", "300"});
    Pulsa(f, "CmdGrabar");
  });
  // All eight boxes are there after saving, but only the two seeded rows keep a note; the six new
  // ones have none.
  EXPECT_EQ(Valores(881, 888).size(), 8U);
  const auto notas = ctx.dbDatos.Query("SELECT group_concat(casilla || ':' || nota) FROM (SELECT casilla, nota FROM "
                                       "DET WHERE nota IS NOT NULL ORDER BY casilla)");
  EXPECT_EQ(notas.First()[0].Text(), "881:n881,882:n882");
}

// With box 106 at 9000 the compensations open locked in ScrollBars and unlock, white and empty, at
// the first change of a balance.
TEST_F(Anexo108Test, WithNetIncomeTheFirstChangeOpensTheCompensations) {
  // One answer is queued for the one kFalta message that Cancelar raises.
  desktop.Answer(forms::MsgResult::OK);
  Abre108(9000, 0, [](forms::Form& f) {
    EXPECT_TRUE(Monto(f, 5).Locked());
    EXPECT_EQ(Monto(f, 5).BackColor(), forms::colors::ScrollBars);
    Escribe(Monto(f, 0), "1");
    EXPECT_FALSE(Monto(f, 5).Locked());
    EXPECT_EQ(Monto(f, 5).BackColor(), forms::colors::White);
    EXPECT_EQ(Monto(f, 5).Text(), "");
    Pulsa(f, "cmdCancelar");  // an incomplete year keeps the dialog open
    EXPECT_TRUE(f.IsLoaded());
    f.Unload();
  });
  EXPECT_EQ(desktop.Prompts(), std::vector<std::string>{kFalta});
}

TEST_F(Anexo108Test, TheCellsAreCheckedBeforeTheDialogLetsGo) {
  struct Caso {
    const char* nombre;
    double renta, perdida;
    std::vector<const char*> celdas;
    std::vector<std::string> mensajes;  // none: Aceptar stores
  };
  // In "2002 above its balance", cell 5 = 5001 against cell 1 = 5000 names 2002. In "above box
  // 106", 80 + 80 = 160 against 100 gives kExcede, while 160 against 160 passes.
  const Caso casos[] = {
      {"2003 empty", 9000, 0, {"10", "20", "", "40"}, {kFalta}},
      {"2003 zero", 9000, 0, {"10", "20", "0", "40", "10", "20", "0", "40"}, {}},
      {"2002 above its balance", 9000, 0, {"5000", "5000", "5000", "5000", "0", "5001", "0", "0"}, {Mayor(2002)}},
      {"2002 equal to its balance", 9000, 0, {"5000", "5000", "5000", "5000", "0", "5000", "0", "0"}, {}},
      {"a compensation empty", 9000, 0, {"10", "20", "30", "40", "10", "-", "30", "40"}, {kFalta}},
      {"above box 106", 100, 0, {"80", "80", "0", "0", "80", "80", "0", "0"}, {kExcede}},
      {"equal to box 106", 160, 0, {"80", "80", "0", "0", "80", "80", "0", "0"}, {}},
      {"above box 106 with a loss", 100, 50, {"80", "80", "0", "0", "80", "80", "0", "0"}, {}},
      {"two messages", 100, 0, {"10", "80", "0", "0", "90", "80", "0", "0"}, {Mayor(2001), kExcede}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Only the messages after this mark belong to this case, since the desktop keeps those of
    // earlier ones.
    const auto antes = desktop.Messages().size();
    // One OK per expected message, so each prompt is answered.
    for (std::size_t i = 0; i < c.mensajes.size(); ++i) desktop.Answer(forms::MsgResult::OK);
    std::vector<std::string> tecleadas, despues;
    Abre108(c.renta, c.perdida, [&](forms::Form& f) {
      Llena(f, c.celdas);
      tecleadas = Celdas(f);
      Pulsa(f, "CmdGrabar");
      // A dialog still loaded after Aceptar means the check refused it; it is closed here so the
      // next case opens a fresh one.
      if (f.IsLoaded()) {
        despues = Celdas(f);
        f.Unload();
      }
    });
    std::vector<std::string> mensajes;
    for (auto i = antes; i < desktop.Messages().size(); ++i) {
      const auto& m = desktop.Messages()[i];
      mensajes.push_back(m.prompt);
      EXPECT_EQ(m.title, "Asistente de Cálculo de Casilla 108");
      EXPECT_EQ(m.Icon(), forms::mb::Critical);
    }
    EXPECT_EQ(mensajes, c.mensajes);
    // The check stores all eight boxes or none.
    if (c.mensajes.empty()) {
      EXPECT_EQ(Det(881, 888).size(), 8U);
    } else {
      EXPECT_TRUE(Det(881, 888).empty());
      EXPECT_EQ(despues, tecleadas);  // the dialog stays with what the user typed
    }
    // DET is emptied so that no case sees the rows of the one before.
    ctx.dbDatos.Execute("DELETE FROM DET");
  }
}

// Typing into cell 0 opens the compensations, and emptying it afterwards leaves every balance
// empty: only 10 and 20 are stored, and the result is their sum, 30.
TEST_F(Anexo108Test, WithEveryBalanceEmptyOnlyTheAmountsTypedAreStored) {
  const auto resultado = Abre108(9000, 0, [](forms::Form& f) {
    Escribe(Monto(f, 0), "5");  // opens the compensations
    Llena(f, {"-", "-", "-", "-", "10", "20"});
    Vacia(Monto(f, 0));
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(30)));
  EXPECT_EQ(Valores(881, 888), (std::map<std::string, std::string>{{"885", "10"}, {"886", "20"}}));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(Anexo108Test, LoweringACompensationLetsAceptarStore) {
  // The single answer is tied to the kExcede prompt, so a different message fails the test.
  desktop.Answer(forms::MsgResult::OK, kExcede);
  // The first Aceptar refuses 160 over 100; with cell 5 lowered to 20, 80 + 20 = 100 equals box
  // 106 and it stores.
  const auto resultado = Abre108(100, 0, [](forms::Form& f) {
    Llena(f, {"80", "80", "0", "0", "80", "80", "0", "0"});
    Pulsa(f, "CmdGrabar");
    ASSERT_TRUE(f.IsLoaded());
    Vacia(Monto(f, 5));
    Escribe(Monto(f, 5), "20");
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(100)));
  EXPECT_EQ(Valores(885, 888), (std::map<std::string, std::string>{{"885", "80"}, {"886", "20"}, {"887", "0"},
                                                                    {"888", "0"}}));
}

// With boxes 106 and 107 at zero, the stored balance 881 alone fails the check on Cancelar. Once
// the other balances are zero the dialog closes, returning 0 and keeping only the two seeded rows.
TEST_F(Anexo108Test, CancelarLeavesOnlyCellsThatPassTheCheck) {
  Guardadas({{"881", "10"}, {"885", "10"}});
  desktop.Answer(forms::MsgResult::OK, kFalta);
  const auto resultado = Abre108(0, 0, [](forms::Form& f) {
    Pulsa(f, "cmdCancelar");
    ASSERT_TRUE(f.IsLoaded());
    Llena(f, {"-", "0", "0", "0"});
    Pulsa(f, "cmdCancelar");
    EXPECT_FALSE(f.IsLoaded());
  });
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(0)));
  EXPECT_EQ(Valores(881, 888), (std::map<std::string, std::string>{{"881", "10"}, {"885", "10"}}));
}

TEST_F(Anexo108Test, ASentDeclarationIsShownReadOnlyAndClosesUnchecked) {
  // Only two of the four years were sent: the check would keep the dialog open for ever.
  Enviada(kRucAlfa, {{"881", "700"}, {"882", "300"}, {"885", "500"}});
  AbreEnviada("frmAnexo108", [](forms::Form& f) {
    EXPECT_EQ(Celdas(f), (std::vector<std::string>{"700", "300", "", "", "500", "", "", ""}));
    // The total sums the two sent balances, 700 + 300, with a thousands separator.
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotal").Text(), "1,000");
    for (const auto& [i, celda] : f.Array<forms::TextBox>("TxtMonto")) {
      EXPECT_FALSE(celda->EffectiveEnabled()) << i;
      EXPECT_EQ(celda->BackColor(), forms::colors::ButtonFace) << i;
    }
    EXPECT_FALSE(f.Get<forms::Frame>("fraDeduccion").Enabled());
    EXPECT_FALSE(f.Get<forms::CommandButton>("CmdGrabar").Visible());
    Pulsa(f, "cmdCancelar");
    EXPECT_FALSE(f.IsLoaded());
  }, "", {"9000", "0"});
  EXPECT_TRUE(desktop.Messages().empty());
  // No DET row of the taxpayer appears, so the read-only copy wrote nothing to the declaration.
  EXPECT_TRUE(Det(881, 888).empty());
}

TEST_F(Anexo108Test, Box108ShowsTheStoredCompensations) {
  Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& form) {
    auto& caja = Caja(form, 108);
    Muestra(caja);
    forms::user::Focus(caja);
    // The handler must be in place before typing, because a key typed into box 108 is what opens
    // the assistant.
    desktop.OnModal("FrmAnexo108", [](forms::Form& f) {
      Llena(f, {"100", "200", "0", "300"});
      Pulsa(f, "CmdGrabar");
    });
    forms::user::Type(caja, "5");
    // The box shows the assistant's 600 in parentheses, not the "5" typed into it.
    EXPECT_EQ(caja.Text(), "(600)");
  });
}

}  // namespace
}  // namespace zev::assistants
