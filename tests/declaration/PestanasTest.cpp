// Moving through the declaration form's tabs: the identification check behind its gate, the
// help topic each tab leaves, the two warnings of the financial statements, the non-domiciled
// list, the help line and what closing the form gives back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/database/SqlList.h"
#include "platform/family/DataControl.h"
#include "runtime/Dates.h"
#include "runtime/Text.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using forms::MsgResult;

using ::zev::testing::kRucAlfa;
using ::zev::testing::kRucBeta;
// Text of the warning a mining declaration raises on entering the financial statements; the first
// warning case queues an OK answer for it.
constexpr const char* kConsolidada =
    "La información ingresada es consolidada sólo para efectos de la presentación y no para la determinación del "
    "Impuesto";
// Text of the warning raised on entering the statements for a non-domiciled taxpayer with a
// convention establishment who answered 0 to OptContMonExt.
constexpr const char* kInflacion = "Debe ingresar la información ajustada por inflación";
// Fore colour both help lines take while they show a box's formula; a plain note sets the first
// line back to 0.
constexpr std::uint32_t kAzulOscuro = 0xC00000;

// The form with a stand-in for the identification check: it counts its runs and answers as
// told.
class ConCheque : public Frm917 {
 public:
  // Holds references to the fixture's fields, so a test sets the answer before an entry and reads
  // the count after it; the fixture owns both and outlives every form it opens.
  ConCheque(shell::Context& ctx, int& veces, const bool& respuesta) : Frm917(ctx), veces_(veces), respuesta_(respuesta) {}

 protected:
  // Counts each run and returns the fixture's answer, so the tests see how often tab entry asks
  // for the identification check and what a refusal does.
  bool ValidaContForm1() override {
    ++veces_;
    return respuesta_;
  }

 private:
  int& veces_;
  const bool& respuesta_;
};

// Opens every declaration through a ConCheque sharing veces_ and valida_, with two registered
// taxpayers and a known help file.
class PestanasTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}, {kRucBeta, "BETA S.A.C."}});
    // Registered after the base SetUp, so each Frm917 the shell opens during a test is a ConCheque
    // wired to this fixture's counter and answer.
    ctx.windows.Register("Frm917", [this](shell::Context& c) { return std::make_unique<ConCheque>(c, veces_, valida_); });
    // The F1 test expects this path at the head of the help request.
    desktop.SetHelpFile("C:\\ZEV\\0917\\zevdecl.hlp");
  }
  // Runs the body on a new declaration for kRucAlfa, then expects the desktop's queued answers all
  // used.
  void Nueva(const std::function<void(Frm917&)>& mientras) {
    ConContribuyente(kRucAlfa, mientras);
    EXPECT_TRUE(desktop.AllUsed());
  }

  // Stores a sent declaration for kRucAlfa with the given box and value rows.
  void Enviada(const std::vector<std::pair<std::string, std::string>>& filas) {
    DeclarationTest::Enviada(kRucAlfa, filas);
  }
  void AbreEnviada(const std::function<void(Frm917&)>& mientras) {
    DeclarationTest::AbreEnviada(kRucAlfa, "ALFA S.A.", mientras);
    EXPECT_TRUE(desktop.AllUsed());
  }
  // One trimmed value of column `campo` per record of the non-domiciled list, in the list's own
  // order, so padded fields compare equal to plain names.
  static std::vector<std::string> Lista(const Frm917& f, const char* campo) {
    const auto& datos = f.Get<family::DataControl>("dtaNoDomiciliados");
    std::vector<std::string> out;
    for (int i = 0; i < datos.RecordCount(); ++i) out.push_back(rt::Trim(datos.Field(i, campo).text));
    return out;
  }

  int veces_ = 0;
  bool valida_ = true;
};

TEST_F(PestanasTest, TheIdentificationCheckRunsOnlyForADeclarationOfTheIncomeTax) {
  struct Caso {
    const char* nombre;
    int rectifica;  // -1 unanswered
    bool renta;
    bool corre;
  };
  // The check runs only when rectification is answered No, or Yes with the income tax chosen;
  // unanswered, or Yes with no concept, skips it.
  const Caso casos[] = {
      {"unanswered", -1, false, false},
      {"not rectifying", 0, false, true},
      {"rectifying the income tax", 1, true, true},
      {"rectifying, no concept yet", 1, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Nueva([&](Frm917& f) {
      // Choosing to rectify raises a message, answered OK here.
      if (c.rectifica == 1) desktop.Answer(MsgResult::OK);
      if (c.rectifica >= 0) forms::user::Click(Muestra(Opcion(f, "OptRectifica", c.rectifica)));
      for (int i : {0, 1})
        if (c.rectifica < 0) Opcion(f, "OptRectifica", i).SetValue(false);
      if (c.renta) forms::user::Click(Muestra(f.Get<forms::CheckBox>("ChkRenta")));
      for (int pagina = 1; pagina <= 6; ++pagina) {
        // The income tax alone answers the ITF No, which closes its tab.
        if (!f.Get<forms::TabControl>("SSTab1").TabEnabled(pagina)) continue;
        // Reset for each page, so every entry must run the check exactly once or not at all.
        veces_ = 0;
        Entra(f, pagina);
        EXPECT_EQ(veces_, c.corre ? 1 : 0) << pagina;
      }
      // Even when the check is skipped, entering the statements still puts the focus on box 300.
      if (c.rectifica == 1 && !c.renta) {
        Entra(f, 1);
        EXPECT_EQ(f.ActiveControl(), &Caja(f, 300));
      }
    });
  }
}

// A refusal stops the entry early: the profit distribution list is never given a source, the focus
// goes back to SSTab1, box 300 gets no focus and the mouse pointer is back to default.
TEST_F(PestanasTest, AFailedCheckEndsTheTabsEntry) {
  valida_ = false;
  Nueva([&](Frm917& f) {
    forms::user::Click(Muestra(Opcion(f, "OptRectifica", 0)));
    Entra(f, 5);
    EXPECT_EQ(veces_, 1);
    EXPECT_EQ(f.Get<family::DataControl>("dtaDistribucionUtilidades").RecordSource(), "");
    EXPECT_EQ(f.ActiveControl(), &f.Get<forms::TabControl>("SSTab1"));
    Entra(f, 1);
    EXPECT_NE(f.ActiveControl(), &Caja(f, 300));
    EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
  });
}

// The financial statements' pages put the user on their first box; the debt tab on the first
// of its boxes 137, 141, 144 and 145 the declaration leaves open.
TEST_F(PestanasTest, EnteringAPageFocusesItsFirstOpenBox) {
  Nueva([&](Frm917& f) {
    forms::user::Click(Muestra(Opcion(f, "OptRectifica", 0)));
    Entra(f, 1);
    // Pairs of SSTab3 page and the box expected to take the focus; page 0 comes last so the test
    // also checks going back.
    const std::pair<int, int> paginas[] = {{1, 331}, {2, 461}, {0, 300}};
    for (const auto& [pagina, casilla] : paginas) {
      Sub(f, "SSTab3", pagina);
      EXPECT_EQ(f.ActiveControl(), &Caja(f, casilla)) << pagina;
    }
    // Without a balance in favour its use (137) stays closed, and so does 141 for a taxpayer
    // who exports nothing: the focus goes to 144.
    Entra(f, 4);
    EXPECT_FALSE(Caja(f, 137).Enabled());
    EXPECT_FALSE(Caja(f, 141).Enabled());
    EXPECT_EQ(f.ActiveControl(), &Caja(f, 144));
  });
}

TEST_F(PestanasTest, EachTabLeavesItsHelpTopicAndF1OpensIt) {
  // Help topic for each main tab, indexed by page 0 to 6.
  const int principales[] = {1043, 1035, 1045, 1032, 1033, 1049, 1046};
  // Help topic for each page of SSTab4, indexed 0 to 9.
  const int complementarias[] = {1049, 1054, 1052, 1042, 1044, 1048, 1031, 1050, 1051, 1053};
  Nueva([&](Frm917& f) {
    for (int pagina = 0; pagina < 7; ++pagina) {
      Entra(f, pagina);
      EXPECT_EQ(f.HelpContextID, principales[pagina]) << pagina;
    }
    Entra(f, 5);
    for (int pagina = 0; pagina < 10; ++pagina) {
      Sub(f, "SSTab4", pagina);
      EXPECT_EQ(f.HelpContextID, complementarias[pagina]) << pagina;
    }
    forms::user::PressKey(f.Get<forms::TabControl>("SSTab4"), forms::keys::F1);
    // After the loop the last SSTab4 page entered is 9, so F1 asks for its topic 1053 in the help
    // file set in SetUp.
    EXPECT_EQ(desktop.HelpRequests().back(), "C:\\ZEV\\0917\\zevdecl.hlp|1|1053");
  });
}

// A sent copy gives SSTab4 pages 0 and 3 topics 1038 and 1036, where a new declaration gives 1049
// and 1042.
TEST_F(PestanasTest, ASentCopysGeneralAndNonDomiciledTabsHaveTheirOwnTopics) {
  Enviada({{"100", "1000"}});
  AbreEnviada([&](Frm917& f) {
    Entra(f, 5);
    Sub(f, "SSTab4", 3);
    EXPECT_EQ(f.HelpContextID, 1036);
    Sub(f, "SSTab4", 0);
    EXPECT_EQ(f.HelpContextID, 1038);
  });
}

TEST_F(PestanasTest, TheFinancialStatementsWarn) {
  Nueva([&](Frm917& f) {
    // Setting the value without a click skips the option's click handling; the warning must still
    // come from entering the tab.
    Opcion(f, "OptMineria", 1).SetValue(true);  // as a stored answer comes back
    desktop.Answer(MsgResult::OK, kConsolidada);
    Entra(f, 1);
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Information);
    EXPECT_EQ(desktop.Messages().back().title, Frm917::kCaption);
  });
  Nueva([&](Frm917& f) {
    forms::user::Click(Muestra(Opcion(f, "OptDomiciliado", 1)));
    forms::user::Click(Muestra(Opcion(f, "OptConvEstab", 1)));
    forms::user::Click(Muestra(Opcion(f, "OptContMonExt", 0)));
    desktop.Answer(MsgResult::OK, kInflacion);
    Entra(f, 1);
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Exclamation);
  });
  // The sent copy stores answers that bring back OptConvEstab as 1; entering its statements must
  // add no message at all.
  const auto antes = desktop.Messages().size();
  Enviada({{"822", "1"}, {"807", "1"}, {"804", "1"}, {"813", "0"}});
  AbreEnviada([&](Frm917& f) {
    EXPECT_TRUE(Opcion(f, "OptConvEstab", 1).Value());
    Entra(f, 1);
  });
  EXPECT_EQ(desktop.Messages().size(), antes);
}

TEST_F(PestanasTest, TheNonDomiciledListShowsTheDeclarationsBeneficiariesWithTheirCountries) {
  // Only countries with a PARAM row appear: SIN PAIS, whose code XX has none, is left out, as is
  // DE OTRO, which belongs to another taxpayer.
  ctx.dbDatos.Execute("INSERT INTO PARAM VALUES ('976', 'US', 'ESTADOS UNIDOS DE AMERICA', '000')");
  ctx.dbDatos.Execute("INSERT INTO PARAM VALUES ('976', 'CL', 'CHILE', '000')");
  NoDomiciliado(kRucAlfa, "ZETA CORP", "US");
  NoDomiciliado(kRucAlfa, "ANDES LTDA", "CL");
  NoDomiciliado(kRucAlfa, "SIN PAIS", "XX");
  NoDomiciliado(kRucBeta, "DE OTRO", "US");
  // The row given the extra "001" argument appears only in the sent copy and not in the registered
  // one.
  NoDomiciliado(kRucAlfa, "ENVIADO", "CL", "001");
  Registrada(kRucAlfa, {});
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    Entra(f, 5);
    Sub(f, "SSTab4", 3);
    // Beneficiaries come out in alphabetical order, each with the country name from PARAM rather
    // than its code.
    EXPECT_EQ(Lista(f, "Beneficiario"), (std::vector<std::string>{"ANDES LTDA", "ZETA CORP"}));
    EXPECT_EQ(Lista(f, "PAIS"), (std::vector<std::string>{"CHILE", "ESTADOS UNIDOS DE AMERICA"}));
    EXPECT_TRUE(f.Get<forms::CommandButton>("cmdNoDomic", 0).Default());
  });
  Enviada({});
  AbreEnviada([&](Frm917& f) {
    Entra(f, 5);
    Sub(f, "SSTab4", 3);
    EXPECT_EQ(Lista(f, "Beneficiario"), std::vector<std::string>{"ENVIADO"});
  });
}

// After a refused pick the list names another declaration's taxpayer: it shows none of it.
TEST_F(PestanasTest, AfterARefusedPickTheNonDomiciledListIsEmpty) {
  ctx.dbDatos.Execute("INSERT INTO PARAM VALUES ('976', 'US', 'ESTADOS UNIDOS DE AMERICA', '000')");
  NoDomiciliado(kRucBeta, "DE OTRO", "US");
  Registrada(kRucBeta, {});
  desktop.OnModal("Frm917", [&](forms::Form& form) {
    auto& f = dynamic_cast<Frm917&>(form);
    auto& lista = f.Get<forms::ComboBox>("CmbRuc");
    // Picking kRucBeta raises a message that it is declared already; the pick is refused and sRuc
    // stays empty.
    desktop.Answer(MsgResult::OK);  // it is declared already
    for (int i = 0; i < lista.ListCount(); ++i)
      if (lista.List(i).starts_with(kRucBeta)) forms::user::Choose(lista, i);
    EXPECT_EQ(f.sRuc, "");
    Entra(f, 5);
    Sub(f, "SSTab4", 3);
    EXPECT_TRUE(Lista(f, "Beneficiario").empty());
    EXPECT_TRUE(f.Get<forms::CommandButton>("cmdNoDomic", 0).Default());
    auto& nuevo = f.Get<forms::CommandButton>("cmdNoDomic", 0);
    // Enabled by hand so the click reaches its handler; with no taxpayer it opens no dialog, which
    // AllUsed confirms after the form closes.
    nuevo.SetEnabled(true);
    forms::user::Click(nuevo);  // without a taxpayer no dialog opens
    f.Unload();
  });
  // Opening the declaration runs the OnModal body above on the modal form.
  shell::ModObjetos::AbreDeclaracion(ctx, 0, {});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(PestanasTest, TheHelpLineTellsHowABoxIsComputed) {
  Nueva([&](Frm917& f) {
    auto& uno = f.Get<forms::TextBox>("TxtAyuda");
    auto& dos = f.Get<forms::TextBox>("TxtAyuda1");
    // Moves the mouse to point 10,10 of box n, which sets the help line for that box.
    const auto sobre = [&](int n) { forms::user::MouseMove(Caja(f, n), 10, 10); };
    sobre(330);
    EXPECT_EQ(uno.Text(), "c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+");
    EXPECT_EQ(dos.Text(), "c314+c315+c316+c317-c328+c325-c326+c327+c329");
    EXPECT_EQ(uno.ForeColor(), kAzulOscuro);
    EXPECT_EQ(dos.ForeColor(), kAzulOscuro);
    // The formula of box 138 fits on the first line, so the second keeps the text left by box 330.
    sobre(138);  // its second line stays
    EXPECT_EQ(uno.Text(), "c138 = c504 - c127 - c128 - c129       (Si es positivo \u20180\u2019)");
    EXPECT_EQ(dos.Text(), "c314+c315+c316+c317-c328+c325-c326+c327+c329");
    sobre(103);
    EXPECT_EQ(uno.Text(), "Anotar los importes en nuevos soles sin considerar céntimos.");
    EXPECT_EQ(dos.Text(), "");
    EXPECT_EQ(uno.ForeColor(), 0U);

    // Box 113's help depends on the answers: non-domiciled shows 30 %, with a convention
    // establishment it is blank, and OptTipoCont set to 1 makes it 0.
    forms::user::Click(Muestra(Opcion(f, "OptDomiciliado", 1)));
    sobre(113);
    EXPECT_EQ(uno.Text(), "c113 = c110 * 30 %");
    forms::user::Click(Muestra(Opcion(f, "OptConvEstab", 1)));
    sobre(113);
    EXPECT_EQ(uno.Text(), "");
    forms::user::Click(Muestra(Opcion(f, "OptTipoCont", 1)));
    sobre(113);
    EXPECT_EQ(uno.Text(), "c113 = 0");

    Entra(f, 5);
    // Over the form itself on the complementary tab, both lines show the notice that this
    // information is obligatory.
    forms::user::MouseMove(f, 100, 100);
    EXPECT_EQ(uno.Text(), "El registro de esta información es de caracter obligatorio");
    EXPECT_EQ(dos.Text(), "en los conceptos que le correspondan.");
  });
}

TEST_F(PestanasTest, ClosingAnOpenedDeclarationGivesTheRegisteredListBack) {
  forms::Form lista(desktop, "FrmContAbrir");
  lista.Load();
  lista.SetEnabled(false);
  Nueva([](Frm917&) {});
  EXPECT_FALSE(lista.Enabled());
  Registrada(kRucBeta, {});
  AbreRegistrada(kRucBeta, "BETA S.A.C.", [](Frm917&) {});
  EXPECT_TRUE(lista.Enabled());
}

// Entering the debt tab works out who may use the balance in favour and the exporter's boxes.
TEST_F(PestanasTest, TheDebtTabOpensWhatItsBalancesAllow) {
  // Each case prepares the answers and boxes, then checks the use box 137 and the exporter's boxes
  // 141 and 145 after entering tab 4.
  struct Caso {
    const char* nombre;
    std::function<void(Frm917&)> prepara;
    bool uso;                // box 137 enabled
    const char* exportador;  // boxes 141 and 145: "abierta", "cerrada" or "igual"
  };
  const Caso casos[] = {
      {"mining with no balance in favour",
       [](Frm917& f) { Opcion(f, "OptMineria", 1).SetValue(true); }, false, "cerrada"},
      {"nothing in favour and nothing due", [](Frm917&) {}, false, "cerrada"},
      {"a balance due", [](Frm917& f) { Caja(f, 100).SetText("3,334"); }, false, "abierta"},
      {"a balance due, rectifying the ITF alone",
       [this](Frm917& f) {
         Caja(f, 100).SetText("3,334");
         desktop.Answer(MsgResult::OK);
         forms::user::Click(Muestra(Opcion(f, "OptRectifica", 1)));
         forms::user::Click(Muestra(f.Get<forms::CheckBox>("ChkITF")));
       },
       false, "igual"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Nueva([&](Frm917& f) {
      forms::user::Click(Muestra(Opcion(f, "OptDomiciliado", 1)));
      c.prepara(f);
      // Read before entry, for the "igual" case where entering must leave 141 and 145 as they
      // were.
      const bool antes = Caja(f, 141).Enabled();
      Entra(f, 4);
      EXPECT_EQ(Caja(f, 137).Enabled(), c.uso);
      if (!c.uso) {
        EXPECT_EQ(Caja(f, 137).Text(), "");
      }
      const std::string exportador = c.exportador;
      for (int n : {141, 145}) {
        // "igual" expects the state before entry; otherwise open only for "abierta".
        const bool esperada = exportador == "igual" ? antes : exportador == "abierta";
        EXPECT_EQ(Caja(f, n).Enabled(), esperada) << n;
      }
      // Tab 4's topic, matching principales[4] in the help topic test.
      EXPECT_EQ(f.HelpContextID, 1033);
    });
  }
}

}  // namespace
}  // namespace zev::declaration
