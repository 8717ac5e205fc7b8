// The rules of single boxes in the box-change handling, on a new declaration of a free
// taxpayer: the exclusive pairs, the RUC checks, the carry-forward question, the percentage
// cap, the display of box 303 and the trial balance's tab.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/forms/User.h"
#include "runtime/Text.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using ::zev::testing::kRucAlfa;
// Short alias of the form's caption, which the message checks compare against.
constexpr const char* kCaption = Frm917::kCaption;

// Fixture for rules of single boxes in a new declaration of ALFA.
class ReglasTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  }

  // Hides the base overload, so each test here opens ALFA's new declaration without naming the
  // taxpayer.
  void ConContribuyente(const std::function<void(Frm917&)>& mientras) {
    DeclarationTest::ConContribuyente(kRucAlfa, mientras);
  }

  // True when box n holds the focus; addresses are compared, so the box must be the very control
  // returned by Caja.
  static bool Enfocada(const Frm917& f, int n) { return f.ActiveControl() == &Caja(f, n); }
};

// Each case fills one box of an exclusive pair, types into the other and gives the expected answer
// to the question, if one is asked. It also gives the text each box keeps and the box that must
// end with focus, where 0 means focus is not checked.
TEST_F(ReglasTest, ExclusivePairsAskWhichBoxKeepsItsValue) {
  struct Caso {
    const char* nombre;
    int antes;
    const char* valorAntes;
    int escrita;
    const char* valor;
    std::optional<forms::MsgResult> respuesta;  // none: no question
    const char* quedaAntes;
    const char* quedaEscrita;
    int enfocada;
  };
  const Caso casos[] = {
      {"Yes keeps the box typed", 352, "500", 353, "200", forms::MsgResult::Yes, "", "200", 353},
      {"No keeps the other", 352, "500", 353, "200", forms::MsgResult::No, "500", "", 352},
      {"a zero amount does not clash", 354, "500", 355, "0", {}, "500", "0", 0},
      {"registration numbers clash as texts", 211, "123", 212, "A1", forms::MsgResult::Yes, "", "A1", 212},
      {"a blank registration number does not clash", 211, "", 212, "A1", {}, "", "A1", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConContribuyente([&](Frm917& f) {
      Muestra(Caja(f, c.escrita));
      Caja(f, c.antes).SetText(c.valorAntes);
      if (c.respuesta) {
        const std::string n = std::to_string(c.escrita), o = std::to_string(c.antes);
        // The exact question text is queued, so a differently worded question would not find its
        // answer.
        desktop.Answer(*c.respuesta, "Las casillas " + n + " y " + o + " son excluyentes.\n¿Desea registrar "
                                     "información en la casilla " + n + "?.");
      }
      // Counting messages before the typed value lets the test demand exactly one question, or
      // none for the zero and blank cases.
      const auto antes = desktop.Messages().size();
      Caja(f, c.escrita).SetText(c.valor);
      EXPECT_EQ(desktop.Messages().size(), antes + (c.respuesta ? 1 : 0));
      if (c.respuesta) {
        const auto& m = desktop.Messages().back();
        EXPECT_EQ(m.Icon(), forms::mb::Question);
        EXPECT_EQ(m.Buttons(), forms::mb::YesNo);
        // The DefaultButton2 bit is clear, so Yes is the default button of the question.
        EXPECT_EQ(m.style & forms::mb::DefaultButton2, 0);
        EXPECT_EQ(m.title, kCaption);
      }
      EXPECT_EQ(Caja(f, c.antes).Text(), c.quedaAntes);
      EXPECT_EQ(Caja(f, c.escrita).Text(), c.quedaEscrita);
      if (c.enfocada) {
        EXPECT_TRUE(Enfocada(f, c.enfocada));
      }
    });
  }
}

// Typed as a user types: the box reached by a key, a first character that clashes with the
// other box, the answer, the rest, Tab. "Sí" leaves the caret after what was typed, so the rest
// goes on with it; "No" puts the focus on the other box with its whole text selected.
TEST_F(ReglasTest, TheCharactersTypedAfterTheAnswerToAnExclusivePairGoOnWithTheValue) {
  // Each case is the pair, the first character that raises the question, the rest typed after Sí
  // and the final texts. Amounts end as "(200)", in parentheses, after Tab.
  struct Caso {
    int antes;
    const char* valorAntes;
    int escrita;
    const char* primero;
    const char* resto;
    forms::MsgResult respuesta;
    const char* quedaAntes;
    const char* quedaEscrita;
  };
  const Caso casos[] = {
      {352, "500", 353, "2", "00", forms::MsgResult::Yes, "", "(200)"},
      {354, "500", 355, "2", "00", forms::MsgResult::Yes, "", "(200)"},
      {211, "123", 212, "A", "1", forms::MsgResult::Yes, "", "A1"},
      {353, "500", 352, "2", "", forms::MsgResult::No, "500", ""},
      {355, "500", 354, "2", "", forms::MsgResult::No, "500", ""},
      {212, "123", 211, "A", "", forms::MsgResult::No, "123", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.escrita) + (c.respuesta == forms::MsgResult::Yes ? " Sí" : " No"));
    ConContribuyente([&](Frm917& f) {
      Muestra(Caja(f, c.escrita));
      Caja(f, c.antes).SetText(c.valorAntes);
      const std::string n = std::to_string(c.escrita), o = std::to_string(c.antes);
      desktop.Answer(c.respuesta, "Las casillas " + n + " y " + o + " son excluyentes.\n¿Desea registrar "
                                  "información en la casilla " + n + "?.");
      auto& escrita = Caja(f, c.escrita);
      // Reaching the box by a key and typing one character reproduces the moment the question is
      // raised, before the rest of the value exists.
      forms::user::Focus(escrita, forms::user::Reach::Key);
      forms::user::Type(escrita, c.primero);
      if (c.respuesta == forms::MsgResult::No) {
        auto& otra = Caja(f, c.antes);
        EXPECT_TRUE(Enfocada(f, c.antes));
        EXPECT_EQ(otra.SelStart(), 0);
        // After No the whole text of the other box is selected, e.g. "500" gives start 0 and
        // length 3, so typing would replace it.
        EXPECT_EQ(otra.SelLength(), static_cast<int>(rt::Len(otra.Text())));
      } else {
        EXPECT_TRUE(Enfocada(f, c.escrita));
        EXPECT_EQ(escrita.SelLength(), 0);
        forms::user::Type(escrita, c.resto);
        forms::user::PressKey(escrita, forms::keys::Tab);
      }
      EXPECT_EQ(Caja(f, c.antes).Text(), c.quedaAntes);
      EXPECT_EQ(escrita.Text(), c.quedaEscrita);
      // For box 353 answered Sí, box 356 also shows (200), the typed value carried into it.
      if (c.escrita == 353 && c.respuesta == forms::MsgResult::Yes) {
        EXPECT_EQ(Caja(f, 356).Text(), "(200)");
      }
    });
  }
  EXPECT_TRUE(desktop.AllUsed());
}

// Box 208 is the accountant's RUC. "20500000008" gets the message that it equals the taxpayer's
// RUC, and a bad check digit gets an invalid message. Ten characters get no message. Each message
// moves SSTab1 to page 5 and focuses 208, and the typed text always stays.
TEST_F(ReglasTest, TheAccountantsRucIsCheckedAndKept) {
  struct Caso {
    const char* ruc;
    std::vector<std::string> mensajes;
  };
  const Caso casos[] = {
      {"20500000008", {"El RUC no puede ser igual al RUC del Contribuyente."}},
      {"20500000009", {"El RUC no es Válido."}},
      {"2050000000", {}},  // ten characters: no check
      {"20601234565", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruc);
    ConContribuyente([&](Frm917& f) {
      const auto antes = desktop.Messages().size();
      // Answers are queued in the order the messages are expected. The ASSERT on the count stops
      // the case before the message details are read from a missing message.
      for (std::size_t i = 0; i < c.mensajes.size(); ++i) desktop.Answer(forms::MsgResult::OK, c.mensajes[i]);
      Caja(f, 208).SetText(c.ruc);
      ASSERT_EQ(desktop.Messages().size(), antes + c.mensajes.size());
      EXPECT_EQ(Caja(f, 208).Text(), c.ruc);
      if (c.mensajes.empty()) return;
      EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);
      EXPECT_EQ(f.Get<forms::TabControl>("SSTab1").Tab(), 5);
      EXPECT_TRUE(Enfocada(f, 208));
    });
  }
}

// The representative's document type is chosen by the first two characters of its entry. An
// invalid RUC in box 226 is only reported for type "06", moving SSTab1 to page 5 and SSTab4 to
// page 0.
TEST_F(ReglasTest, TheRepresentativesRucIsCheckedOnlyForADocumentOfTypeRuc) {
  for (const char* tipo : {"06", "01"}) {
    SCOPED_TRACE(tipo);
    ConContribuyente([&](Frm917& f) {
      auto& tipoDoc = f.Get<forms::ComboBox>("cboTipDocRepLegal");
      Muestra(tipoDoc);
      for (int i = 0; i < tipoDoc.ListCount(); ++i)
        if (rt::Left(tipoDoc.List(i), 2) == tipo) forms::user::Choose(tipoDoc, i);
      const auto antes = desktop.Messages().size();
      const bool ruc = std::string(tipo) == "06";
      if (ruc) desktop.Answer(forms::MsgResult::OK, "El RUC no es válido.");
      Caja(f, 226).SetText("20500000009");
      EXPECT_EQ(desktop.Messages().size(), antes + (ruc ? 1 : 0));
      if (!ruc) return;
      EXPECT_EQ(f.Get<forms::TabControl>("SSTab1").Tab(), 5);
      EXPECT_EQ(f.Get<forms::TabControl>("SSTab4").Tab(), 0);
      EXPECT_TRUE(Enfocada(f, 226));
    });
  }
}

// Both carry-forward buttons are cleared first. A loss of (800) in box 101 then reaches box 107,
// shows the frame and picks option 0; a loss of (0) hides the frame again.
TEST_F(ReglasTest, ALossOfTheYearAsksHowToCarryItForward) {
  ConContribuyente([&](Frm917& f) {
    auto& marco = f.Get<forms::Frame>("FrameArrastre2005");
    for (int i : {0, 1}) Opcion(f, "OptArrastre2005", i).SetValue(false);
    Caja(f, 101).SetText("(800)");
    EXPECT_EQ(Caja(f, 107).Text(), "(800)");
    EXPECT_TRUE(marco.Visible());
    EXPECT_TRUE(Opcion(f, "OptArrastre2005", 0).Value());
    Caja(f, 101).SetText("(0)");
    EXPECT_EQ(Caja(f, 107).Text(), "(0)");
    EXPECT_FALSE(marco.Visible());
  });
}

// Box 291 is capped at 100: 150 becomes 100 while 99.5 and 100 stay. Box 303 is shown as a
// deduction: 1234 becomes (1,234) and blank becomes (0).
TEST_F(ReglasTest, ThePercentageIsCappedBox303IsADeductionAndTheTrialBalanceFollowsItsAnswer) {
  ConContribuyente([&](Frm917& f) {
    struct Caso {
      int casilla;
      const char* escrito;
      const char* queda;
    };
    for (const auto& c : {Caso{291, "150", "100"}, Caso{291, "99.5", "99.5"}, Caso{291, "100", "100"},
                          Caso{303, "1234", "(1,234)"}, Caso{303, "", "(0)"}}) {
      Caja(f, c.casilla).SetText(c.escrito);
      EXPECT_EQ(Caja(f, c.casilla).Text(), c.queda) << c.casilla << " " << c.escrito;
    }
    auto& estados = f.Get<forms::TabControl>("SSTab3");
    // The answers are set by code, so the trial-balance page is checked only after box 463
    // changes. It shows with economic activity Si and hides with No.
    Opcion(f, "OptActEco", 1).SetValue(true);
    Caja(f, 463).SetText("10");
    EXPECT_TRUE(estados.TabVisible(3));
    Opcion(f, "OptActEco", 0).SetValue(true);
    Caja(f, 463).SetText("20");
    EXPECT_FALSE(estados.TabVisible(3));
  });
  EXPECT_TRUE(desktop.AllUsed());
}

// A stored declaration comes back without a question or a check, and unchanged.
TEST_F(ReglasTest, ALoadAsksNothingAndLeavesTheDeclarationUnchanged) {
  // The declaration is stored directly in CAB and DET with values that would raise checks if
  // typed. They are the RUC equal to the taxpayer's, an invalid representative RUC of type 06, and
  // 150 in the capped box 291.
  ctx.dbDatos.Execute(
      "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, '2005', '0917', 1, '0')",
      {kRucAlfa});
  for (const auto& [casilla, valor] : std::vector<std::pair<const char*, const char*>>{
           {"208", "20500000008"}, {"225", "06"}, {"226", "20500000009"}, {"100", "1000"}, {"113", "300"}, {"291", "150"}})
    ctx.dbDatos.Execute(
        "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
        " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
        {kRucAlfa, casilla, valor});
  // Runs when the form opens modally. It checks the loaded values, with 291 already capped to 100
  // and no change marked, then unloads the form so that the open call returns.
  desktop.OnModal("Frm917", [&](forms::Form& f) {
    auto& form = dynamic_cast<Frm917&>(f);
    EXPECT_EQ(Caja(form, 208).Text(), "20500000008");
    EXPECT_EQ(Caja(form, 113).Text(), "300");
    EXPECT_EQ(Caja(form, 291).Text(), "100");
    EXPECT_FALSE(form.AlgunCambio);
    f.Unload();
  });
  shell::ModObjetos::AbreDeclaracion(ctx, 1, {kRucAlfa, "ALFA S.A.", "False"});
  // No message at all means the load raised neither the RUC checks nor any question.
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace zev::declaration
