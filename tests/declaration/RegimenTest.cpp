// The tax-regime answers, the rectification with its concepts, the ITF and the other answers
// of a new declaration for a free taxpayer, and a stored declaration that comes back with the
// answers that close parts of the form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "declaration/Controles.h"
#include "declaration/DeclarationTesting.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using forms::colors::ButtonFace;
using forms::colors::White;
using forms::MsgResult;

using ::zev::testing::kRucAlfa;

// Fixture for the regime tests. Each test works either inside a new declaration through Nueva or
// inside a stored one through Registrada and AbreRegistrada. Option pairs are addressed by name
// and index, and the tests treat index 1 as Si and index 0 as No.
class RegimenTest : public testing::DeclarationTest {
 protected:
  // Registers the single taxpayer kRucAlfa as "ALFA S.A." before each test, so that
  // ConContribuyente and Registrada have a taxpayer to open.
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  }
  // Runs the test's actions inside a new declaration for kRucAlfa. It then requires that every
  // message answer queued on desktop was consumed, so a queued question the form never asked fails
  // the test here.
  void Nueva(const std::function<void(Frm917&)>& mientras) {
    ConContribuyente(kRucAlfa, mientras);
    EXPECT_TRUE(desktop.AllUsed());
  }

  // Shows the button, then clicks it like a user. The ASSERT ends only this helper when the button
  // is locked; the failure is recorded and the calling test goes on.
  static void Responde(const Frm917& f, const char* par, int index) {
    auto& boton = Opcion(f, par, index);
    ASSERT_TRUE(boton.Enabled()) << par << "(" << index << ") is locked";
    forms::user::Click(Muestra(boton));
  }
  // Shows the named check box and clicks it, which flips its tick as a user would.
  static void Marca(const Frm917& f, const char* casilla) {
    forms::user::Click(Muestra(f.Get<forms::CheckBox>(casilla)));
  }
  // The user picks the entry of `codigo` ("" the blank first entry).
  static void EligeCodigo(const Frm917& f, const char* lista, const std::string& codigo) {
    // Each entry's code is its last ten characters with spaces trimmed, so the blank first entry
    // matches "". The first matching entry is chosen. If no entry matches, the FAIL records a
    // failure naming both the list and the code.
    auto& l = f.Get<forms::ComboBox>(lista);
    Muestra(l);
    for (int i = 0; i < l.ListCount(); ++i)
      if (rt::Trim(rt::Right(l.List(i), 10)) == codigo) return forms::user::Choose(l, i);
    FAIL() << lista << " has no code " << codigo;
  }
  // The regime answered as for a plain domiciled company.
  static void RegimenGeneral(const Frm917& f) {
    // Domiciled is answered Si, and type of taxpayer, non-subjection, stability agreement and tax
    // benefits are all answered No. This is the starting point several tests change one answer
    // from.
    Responde(f, "OptDomiciliado", 1);
    for (const char* par : {"OptTipoCont", "OptInafectacion", "OptConvEstab", "OptBeneficiosTrib"}) Responde(f, par, 0);
  }

  // True when neither button of the pair holds a value, i.e. the question is unanswered.
  static bool Ninguno(const Frm917& f, const char* par) { return !Opcion(f, par, 0).Value() && !Opcion(f, par, 1).Value(); }
  // True only when both buttons are disabled; a pair with one button still enabled does not count
  // as locked.
  static bool Bloqueado(const Frm917& f, const char* par) {
    return !Opcion(f, par, 0).Enabled() && !Opcion(f, par, 1).Enabled();
  }
  // Whether page `pagina` of the named tab control is shown, counting pages from 0.
  static bool Visible(const Frm917& f, const char* pestanas, int pagina) {
    return f.Get<forms::TabControl>(pestanas).TabVisible(pagina);
  }
  static bool Habilitada(const Frm917& f, const char* pestanas, int pagina) {
    return f.Get<forms::TabControl>(pestanas).TabEnabled(pagina);
  }
  // Abierta needs both enabled and White, and Cerrada needs both disabled and ButtonFace. A box
  // can be neither, so a failed Abierta does not imply Cerrada.
  static bool Abierta(const Frm917& f, int n) { return Caja(f, n).Enabled() && Caja(f, n).BackColor() == White; }
  static bool Cerrada(const Frm917& f, int n) { return !Caja(f, n).Enabled() && Caja(f, n).BackColor() == ButtonFace; }
};

// With the general regime the Amazon tab (SSTab2 page 3) is shown. Box 110 holds 1,000, so zone 0
// gives a rate of 10 and box 113 = 1,000 × 10% = 100, locked and grey. Zone 1 gives 50, i.e. half
// that rate.
TEST_F(RegimenTest, APlainDomiciledCompanyAnswersTheAmazonQuestionsAndGetsTheirRate) {
  Nueva([&](Frm917& f) {
    RegimenGeneral(f);
    EXPECT_TRUE(Visible(f, "SSTab2", 3));
    Caja(f, 110).SetText("1,000");
    Responde(f, "OptUbicAmazonia", 1);
    Responde(f, "OptDomFiscal", 1);
    Responde(f, "OptZona", 0);
    EXPECT_EQ(Caja(f, 113).Text(), "100");
    EXPECT_TRUE(Caja(f, 113).Locked());
    EXPECT_EQ(Caja(f, 113).BackColor(), ButtonFace);
    EXPECT_EQ(ctx.sTasaRenta, "10");
    Responde(f, "OptZona", 1);
    EXPECT_EQ(Caja(f, 113).Text(), "50");
  });
}

// Answering not domiciled clears and locks three regime pairs and locks non-subjection. It also
// hides the Amazon tab and leaves tax box 113 open for typing. Answering domiciled again unlocks
// the pairs but leaves them unanswered.
TEST_F(RegimenTest, NotDomiciledLocksTheRegimesAndHidesTheAmazonTab) {
  Nueva([&](Frm917& f) {
    RegimenGeneral(f);
    Responde(f, "OptDomiciliado", 0);
    for (const char* par : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib"}) {
      EXPECT_TRUE(Ninguno(f, par)) << par;
      EXPECT_TRUE(Bloqueado(f, par)) << par;
    }
    EXPECT_TRUE(Bloqueado(f, "OptInafectacion"));
    EXPECT_FALSE(Visible(f, "SSTab2", 3));
    EXPECT_TRUE(Abierta(f, 113));
    EXPECT_FALSE(Caja(f, 113).Locked());

    Responde(f, "OptDomiciliado", 1);
    for (const char* par : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib"}) {
      EXPECT_FALSE(Bloqueado(f, par)) << par;
      EXPECT_TRUE(Ninguno(f, par)) << par;
    }
    EXPECT_FALSE(Bloqueado(f, "OptInafectacion"));
    EXPECT_FALSE(Visible(f, "SSTab2", 3));  // until the four regimes are answered No again
  });
}

// Two fresh declarations. In the first, exemption answered Si after agreement Si clears and locks
// the agreement and fixes box 113 at a locked "0". In the second, the typed 500 in box 113 is
// emptied when the taxpayer type is answered No.
TEST_F(RegimenTest, ExemptionAndTheStabilityAgreement) {
  Nueva([&](Frm917& f) {
    Responde(f, "OptDomiciliado", 1);
    Responde(f, "OptConvEstab", 1);
    Responde(f, "OptTipoCont", 1);
    EXPECT_TRUE(Ninguno(f, "OptConvEstab"));
    EXPECT_TRUE(Bloqueado(f, "OptConvEstab"));
    EXPECT_EQ(Caja(f, 113).Text(), "0");
    EXPECT_TRUE(Caja(f, 113).Locked());
  });
  Nueva([&](Frm917& f) {
    Responde(f, "OptDomiciliado", 1);
    Responde(f, "OptConvEstab", 1);
    Caja(f, 113).SetText("500");
    Responde(f, "OptTipoCont", 0);
    // The agreement's kept answer still holds: the tax stays to be typed, and empty.
    EXPECT_EQ(Caja(f, 113).Text(), "");
    EXPECT_TRUE(Ninguno(f, "OptConvEstab"));
    EXPECT_FALSE(Bloqueado(f, "OptConvEstab"));
  });
}

// Each row is a legal-base list, the code chosen and the boxes that must then be open and closed.
// The rows run in order in one declaration, so each row's expectations hold after all the earlier
// choices.
TEST_F(RegimenTest, TheLegalBasesOpenTheirBoxes) {
  struct Caso {
    const char* lista;
    const char* codigo;
    std::vector<int> abiertas, cerradas;
  };
  const Caso casos[] = {
      {"cboBaseLegalExonera", "4", {216}, {220}},      {"cboBaseLegalExonera", "3", {}, {216, 220}},
      {"cboBaseLegalExonera", "1", {220}, {216}},      {"cboBaseLegalExonera", "2", {220}, {216}},
      {"cboBaseLegalExonera", "", {220}, {216}},       {"cboBaseLegalInafecta", "6", {222}, {}},
      {"cboBaseLegalInafecta", "5", {}, {222}},
  };
  Nueva([&](Frm917& f) {
    Responde(f, "OptDomiciliado", 1);
    Responde(f, "OptTipoCont", 1);
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.lista) + " " + c.codigo);
      // The non-subjection list needs non-subjection answered Si, which first needs the type
      // question back at No. The check on OptInafectacion makes this switch happen only before the
      // first such row.
      if (std::string(c.lista) == "cboBaseLegalInafecta" && !Opcion(f, "OptInafectacion", 1).Value()) {
        Responde(f, "OptTipoCont", 0);
        Responde(f, "OptInafectacion", 1);
      }
      EligeCodigo(f, c.lista, c.codigo);
      for (int n : c.abiertas) EXPECT_TRUE(Abierta(f, n)) << n;
      for (int n : c.cerradas) EXPECT_TRUE(Cerrada(f, n)) << n;
    }
  });
}

// Benefit code 2 enables the date. The test moves SSTab1 to page 0 beforehand, so it can check
// that the rejection leaves the tab there, puts focus on the date and keeps the typed text.
TEST_F(RegimenTest, TheBenefitsDateIsCheckedByItsKindOfBenefit) {
  Nueva([&](Frm917& f) {
    RegimenGeneral(f);
    Responde(f, "OptBeneficiosTrib", 1);
    EligeCodigo(f, "cboBeneficiosTrib", "2");
    auto& fecha = f.Get<forms::MaskedEdit>("MkePeriodo");
    EXPECT_TRUE(fecha.Enabled());
    f.Get<forms::TabControl>("SSTab1").SetTab(0);
    // The answer is queued before typing because the message box is modal and must find its answer
    // when it opens.
    desktop.Answer(MsgResult::OK, "La Fecha no es Válida.");
    fecha.SetMaskedText("15/03/2004");
    const auto& m = desktop.Messages().back();
    EXPECT_EQ(m.Icon(), forms::mb::Critical);
    EXPECT_EQ(m.title, Frm917::kCaption);
    EXPECT_EQ(f.Get<forms::TabControl>("SSTab1").Tab(), 0);
    EXPECT_EQ(f.ActiveControl(), &fecha);
    EXPECT_EQ(fecha.Text(), "15/03/2004");

    // The same kind of date is accepted under code 3. Code 1 keeps the Amazon tab hidden, and code
    // 9 opens text box 201 while it disables the date and blanks it to its mask.
    EligeCodigo(f, "cboBeneficiosTrib", "3");
    fecha.SetMaskedText("16/03/2004");  // no message: a date of the frontier zone's range
    EligeCodigo(f, "cboBeneficiosTrib", "1");
    EXPECT_FALSE(Visible(f, "SSTab2", 3));
    EligeCodigo(f, "cboBeneficiosTrib", "9");
    EXPECT_TRUE(Abierta(f, 201));
    EXPECT_FALSE(fecha.Enabled());
    EXPECT_EQ(fecha.Text(), "__/__/____");
  });
}

// Non-subjection Si disables income tabs and annex pages except rentals, which was answered Si. It
// empties the typed boxes and closes some of them, forces ITF to No and locks it. Going back to No
// reopens most of it, but box 215 stays closed even though annual income was answered Si earlier.
TEST_F(RegimenTest, NonSubjectionClosesTheIncomeTaxAndItsAnnexes) {
  Nueva([&](Frm917& f) {
    Responde(f, "OptDomiciliado", 1);
    Responde(f, "OptAlquileres", 1);
    Responde(f, "OptIngAnual", 1);
    for (int n : {137, 138, 139, 144, 180, 215, 289, 290, 291}) Caja(f, n).SetText("1");
    Responde(f, "OptInafectacion", 1);
    for (int pagina : {2, 3, 4}) EXPECT_FALSE(Habilitada(f, "SSTab1", pagina)) << pagina;
    for (int pagina : {1, 2, 3, 4, 7, 8, 9}) EXPECT_FALSE(Habilitada(f, "SSTab4", pagina)) << pagina;
    EXPECT_TRUE(Habilitada(f, "SSTab4", 6));  // rentals answered Si
    for (int n : {137, 138, 139, 180}) EXPECT_EQ(Caja(f, n).Text(), "") << n;
    for (int n : {144, 215, 289, 290, 291}) {
      EXPECT_EQ(Caja(f, n).Text(), "") << n;
      EXPECT_TRUE(Cerrada(f, n)) << n;
    }
    EXPECT_TRUE(Opcion(f, "OptITF", 0).Value());
    EXPECT_TRUE(Bloqueado(f, "OptITF"));
    EXPECT_TRUE(Bloqueado(f, "OptTipoCont"));

    Responde(f, "OptInafectacion", 0);
    for (int pagina : {2, 3, 4}) EXPECT_TRUE(Habilitada(f, "SSTab1", pagina)) << pagina;
    for (int pagina : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_TRUE(Habilitada(f, "SSTab4", pagina)) << pagina;
    for (int n : {144, 289, 290, 291}) EXPECT_TRUE(Abierta(f, n)) << n;
    EXPECT_TRUE(Cerrada(f, 215));
    EXPECT_FALSE(Bloqueado(f, "OptITF"));
  });
}

// Agreement Si, with benefits already Si, opens box 224, unlocks the foreign-currency question,
// shows SSTab2 page 2, and clears and locks benefits. Agreement No after hydrocarbons Si then
// clears and locks both mining questions and swaps SSTab2 back to page 3.
TEST_F(RegimenTest, TheStabilityAgreementOpensItsPartAndTheMiningTab) {
  Nueva([&](Frm917& f) {
    Responde(f, "OptDomiciliado", 1);
    Responde(f, "OptBeneficiosTrib", 1);
    Responde(f, "OptConvEstab", 1);
    EXPECT_TRUE(Abierta(f, 224));
    EXPECT_FALSE(Bloqueado(f, "OptContMonExt"));
    EXPECT_TRUE(Visible(f, "SSTab2", 2));
    EXPECT_FALSE(Visible(f, "SSTab3", 4) || Visible(f, "SSTab3", 5));
    EXPECT_TRUE(Ninguno(f, "OptBeneficiosTrib"));
    EXPECT_TRUE(Bloqueado(f, "OptBeneficiosTrib"));

    Responde(f, "OptHidrocarburos", 1);
    Responde(f, "OptConvEstab", 0);
    for (const char* par : {"OptMineria", "OptHidrocarburos"}) {
      EXPECT_TRUE(Ninguno(f, par)) << par;
      EXPECT_TRUE(Bloqueado(f, par)) << par;
    }
    EXPECT_FALSE(Visible(f, "SSTab2", 2));
    EXPECT_TRUE(Visible(f, "SSTab2", 3));
    EXPECT_FALSE(Bloqueado(f, "OptBeneficiosTrib"));  // domiciled: the benefit opens again
    EXPECT_TRUE(Cerrada(f, 224));
  });
}

// Rectifying shows an exclamation reminder, enables both rectification ticks and marks a change.
// Ticking ITF alone sets ITF to Si and disables the income pages and boxes. Adding the income tick
// with mining Si reopens SSTab1 pages 1 and 5, but not 2 and 3.
TEST_F(RegimenTest, RectifyingTheItfAloneClosesTheIncomeTax) {
  Nueva([&](Frm917& f) {
    desktop.Answer(MsgResult::OK,
                   "Recuerde que debe consignar información en todas las casillas inclusive aquellas que no está "
                   "rectificando.");
    Responde(f, "OptRectifica", 1);
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Exclamation);
    EXPECT_TRUE(f.Get<forms::CheckBox>("ChkRenta").Enabled() && f.Get<forms::CheckBox>("ChkITF").Enabled());
    EXPECT_TRUE(f.AlgunCambio);

    Marca(f, "ChkITF");
    EXPECT_TRUE(Opcion(f, "OptITF", 1).Value());
    for (int pagina : {1, 2, 3, 5}) EXPECT_FALSE(Habilitada(f, "SSTab1", pagina)) << pagina;
    for (int pagina : {1, 2, 3, 4}) EXPECT_FALSE(Habilitada(f, "SSTab2", pagina)) << pagina;
    for (int n : {137, 138, 139, 141, 144, 145, 180}) EXPECT_TRUE(Cerrada(f, n)) << n;
    EXPECT_EQ(Caja(f, 505).Text(), "");
    EXPECT_EQ(Caja(f, 180).Text(), "0");
    EXPECT_TRUE(Bloqueado(f, "OptAlquileres"));
    EXPECT_TRUE(Bloqueado(f, "OptActEco"));

    Opcion(f, "OptMineria", 1).SetValue(true);  // as a stored answer comes back
    Marca(f, "ChkRenta");
    for (int pagina : {1, 5}) EXPECT_TRUE(Habilitada(f, "SSTab1", pagina)) << pagina;
    for (int pagina : {2, 3}) EXPECT_FALSE(Habilitada(f, "SSTab1", pagina)) << pagina;
    for (int pagina : {1, 2, 3, 4}) EXPECT_TRUE(Habilitada(f, "SSTab2", pagina)) << pagina;
    for (int n : {137, 138, 139}) EXPECT_TRUE(Cerrada(f, n)) << n;
    for (int n : {141, 144, 145, 180}) EXPECT_TRUE(Abierta(f, n)) << n;
    EXPECT_TRUE(Opcion(f, "OptITF", 1).Value());
    EXPECT_FALSE(Bloqueado(f, "OptAlquileres"));

    // Leaving rectification disables both ticks and clears them to 0.
    Responde(f, "OptRectifica", 0);
    for (const char* casilla : {"ChkRenta", "ChkITF"}) {
      EXPECT_FALSE(f.Get<forms::CheckBox>(casilla).Enabled()) << casilla;
      EXPECT_EQ(f.Get<forms::CheckBox>(casilla).Value(), 0) << casilla;
    }
  });
}

// The twelve ITF boxes are filled, with 155 holding a large amount. Answering ITF No must empty
// every one of them, close 155 and disable SSTab1 page 6.
TEST_F(RegimenTest, ItfNoEmptiesTheItfBoxes) {
  Nueva([&](Frm917& f) {
    Responde(f, "OptITF", 1);
    EXPECT_TRUE(Abierta(f, 155));
    const std::vector<int> itf = {155, 156, 157, 158, 159, 160, 161, 163, 164, 165, 181, 565};
    for (int n : itf) Caja(f, n).SetText(n == 155 ? "1000000" : "1");
    Responde(f, "OptITF", 0);
    for (int n : itf) EXPECT_EQ(Caja(f, n).Text(), "") << n;
    EXPECT_TRUE(Cerrada(f, 155));
    EXPECT_FALSE(Habilitada(f, "SSTab1", 6));
  });
}

// Several independent answers in one declaration. Annual income No empties and closes 215.
// Foreign-currency accounting No clears and locks the declared-payment pair. Economic activity Si
// shows the trial-balance page. The carry-forward frame is shown directly instead of through a
// typed loss.
TEST_F(RegimenTest, TheOtherAnswers) {
  Nueva([&](Frm917& f) {
    Responde(f, "OptIngAnual", 1);
    Caja(f, 215).SetText("5,000");
    Responde(f, "OptIngAnual", 0);
    EXPECT_EQ(Caja(f, 215).Text(), "");
    EXPECT_TRUE(Cerrada(f, 215));

    Responde(f, "OptDomiciliado", 1);
    Responde(f, "OptConvEstab", 1);
    Responde(f, "OptContMonExt", 1);
    Responde(f, "OptDecPagMonExt", 1);
    Responde(f, "OptContMonExt", 0);
    EXPECT_TRUE(Ninguno(f, "OptDecPagMonExt"));
    EXPECT_TRUE(Bloqueado(f, "OptDecPagMonExt"));

    Responde(f, "OptActEco", 1);
    EXPECT_TRUE(Visible(f, "SSTab3", 3));
    EXPECT_EQ(f.Get<forms::TabControl>("SSTab3").TabCaption(3), "Balance Comprobación");
    Responde(f, "OptActEco", 0);
    EXPECT_FALSE(Visible(f, "SSTab3", 3));

    f.Get<forms::Frame>("FrameArrastre2005").SetVisible(true);
    desktop.Answer(MsgResult::OK, "Usted está optando por el sistema de arrastre B");
    Responde(f, "OptArrastre2005", 1);
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Information);
  });
}

// The load chooses the stored buttons with their rules: no warning, no change marked, and
// what the answers close stays closed.
TEST_F(RegimenTest, AStoredNonSubjectedItfRectificationOpensQuietlyAndClosed) {
  // Stores a declaration whose rows bring back rectification Si and non-subjection Si, as the
  // expectations inside confirm. The empty message list after opening proves that loading shows no
  // reminder and no question.
  Registrada(kRucAlfa, {{"113", "0"}, {"807", "1"}, {"217", "1"}, {"871", "01"}, {"878", "1"}});
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    EXPECT_FALSE(f.AlgunCambio);
    EXPECT_TRUE(Opcion(f, "OptRectifica", 1).Value());
    EXPECT_TRUE(Opcion(f, "OptInafectacion", 1).Value());
    for (int pagina : {1, 2, 3, 4, 5}) EXPECT_FALSE(Habilitada(f, "SSTab1", pagina)) << pagina;
    EXPECT_TRUE(Cerrada(f, 144));
    EXPECT_TRUE(Cerrada(f, 289));
  });
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

// Agreement No and benefits Si come back with the benefit's code, date and text as stored.
TEST_F(RegimenTest, AStoredBenefitComesBackWithItsCodeDateAndText) {
  // Each case is the benefit rows to store, followed by the code, masked date and text box 201
  // that must come back.
  struct Caso {
    std::vector<std::pair<std::string, std::string>> filas;
    const char* codigo;
    const char* fecha;
    const char* texto;
  };
  const Caso casos[] = {
      {{{"199", "2"}, {"200", "20050315"}}, "2", "15/03/2005", ""},
      {{{"199", "9"}, {"201", "ZONA FRANCA"}}, "9", "__/__/____", "ZONA FRANCA"},
  };
  // CAB and DET are emptied first so that each case opens exactly its own stored declaration.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ctx.dbDatos.Execute("DELETE FROM DET");
    // The case's rows are copied because c is const. The shared answers that precede the benefit
    // are appended to the copy.
    auto filas = c.filas;
    filas.insert(filas.end(), {{"807", "1"}, {"803", "0"}, {"217", "0"}, {"804", "0"}, {"802", "1"}});
    Registrada(kRucAlfa, filas);
    AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
      EXPECT_TRUE(Opcion(f, "OptBeneficiosTrib", 1).Value());
      EXPECT_EQ(CodigoDe(f.Get<forms::ComboBox>("cboBeneficiosTrib")), c.codigo);
      EXPECT_EQ(f.Get<forms::MaskedEdit>("MkePeriodo").Text(), c.fecha);
      EXPECT_EQ(Caja(f, 201).Text(), c.texto);
    });
    EXPECT_TRUE(desktop.AllUsed());
  }
}

}  // namespace
}  // namespace zev::declaration
