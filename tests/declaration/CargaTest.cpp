// A stored declaration opened in the form: every stored box in its control and format, the
// option answers turned back into buttons and ticks in their order, the payment data, a sent
// copy read by its correlative, and what the restoration empties put back.
#include "declaration/Frm917.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "engine/Casillas.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Text.h"
#include "shell/MDIFrm.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using ::zev::testing::kRucAlfa;
// The company name registered for kRucAlfa in SetUp and passed as the second opening datum; box
// 801's case expects the form to show this name rather than the text stored in box 801.
constexpr const char* kRazon = "ALFA S.A.";

// The 31 answers as the form restores them: control, member of a check-box array, box.
struct Respuesta {
  // Name of the control array that shows the answer.
  const char* control;
  // Member of a check-box array, or -1 when the control is an option-button pair; only
  // chkItanPagos uses it, with members 0 and 1 for boxes 826 and 828.
  int check;
  // Box number as DET stores it, as text.
  const char* casilla;
};
// The order of this table is the expected order of the click handlers, so reordering it changes
// what the option test expects.
constexpr Respuesta kOrden[] = {
    {"OptTipoCont", -1, "803"},      {"OptIngAnual", -1, "808"},        {"OptConvEstab", -1, "804"},
    {"OptDomiciliado", -1, "807"},   {"OptActEco", -1, "821"},          {"OptLeyAmazonia", -1, "810"},
    {"OptUbicAmazonia", -1, "809"},  {"OptDomFiscal", -1, "860"},       {"OptZona", -1, "811"},
    {"OptAlquileres", -1, "829"},    {"OptInafectacion", -1, "217"},    {"OptDonaciones", -1, "819"},
    {"OptContMonExt", -1, "813"},    {"OptDecPagMonExt", -1, "816"},    {"OptBeneficiosTrib", -1, "802"},
    {"OptMineria", -1, "822"},       {"OptHidrocarburos", -1, "820"},   {"OptReorganizacion", -1, "823"},
    {"OptItan", -1, "824"},          {"OptItanAnexo", -1, "825"},       {"chkItanPagos", 0, "826"},
    {"chkItanPagos", 1, "828"},      {"OptMermas", -1, "874"},          {"OptDesmedros", -1, "873"},
    {"OptRegalias", -1, "875"},      {"OptPerdidaExtraord", -1, "827"}, {"OptITF", -1, "878"},
    {"OptOperFinAdmin", -1, "218"},  {"OptOperAdminFin", -1, "219"},    {"OptArrastre2005", -1, "880"},
    {"OptRectifica", -1, "805"},
};

// Registers one taxpayer and writes header, box and sent-copy rows straight into the tables before
// opening the form through the shell, so each test controls exactly what the load reads.
class CargaTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    // The taxpayer must be registered before any Abre, since its RUC and name are the first two
    // opening data.
    Contribuyentes({{kRucAlfa, kRazon}});
  }

  // Opens the registered declaration (or the sent copy `correl`) and acts inside it.
  void Abre(const std::function<void(Frm917&)>& mientras, const std::string& correl = "") {
    // The handler is registered before AbreDeclaracion because the form is shown modally: the
    // callback runs while it is open, and unloading it lets AbreDeclaracion return.
    desktop.OnModal("Frm917", [&](forms::Form& f) {
      mientras(dynamic_cast<Frm917&>(f));
      f.Unload();
    });
    // Opening data: RUC, name, and "True" only for a sent copy; a sent copy also gets its
    // correlative and "CTRL01", the CONTROL value that Enviada writes to HCAB.
    std::vector<std::string> datos{kRucAlfa, kRazon, correl.empty() ? "False" : "True"};
    if (!correl.empty()) datos.insert(datos.end(), {correl, "CTRL01"});
    // Option 1 with taxpayer data, unlike the new-declaration test, which passes 0 with no data.
    shell::ModObjetos::AbreDeclaracion(ctx, 1, datos);
    // Fails when the queued modal handler was never used, that is when the form never opened.
    EXPECT_TRUE(desktop.AllUsed());
  }

  // Writes the CAB header for period 2005, form 0917, with estado 1; bank and cheque are db::Value
  // so a test can store db::Null in either column.
  void Cabecera(const db::Value& banco, const db::Value& cheque) {
    ctx.dbDatos.Execute(
        "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, bcolibrad, nrocheque, estado, cNumero)"
        " VALUES (6, ?, '2005', '0917', ?, ?, 1, 'A1B2C3')",
        {kRucAlfa, banco, cheque});
  }
  // One DET row per (box, value) pair, values kept as text, so malformed numbers and dates can be
  // stored as they are.
  void Casillas(const std::vector<std::pair<std::string, std::string>>& filas) {
    for (const auto& [casilla, valor] : filas)
      ctx.dbDatos.Execute(
          "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
          " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
          {kRucAlfa, casilla, valor});
  }
  // Writes a sent copy under its correlative: the HCAB header always has cheque '77' and CONTROL
  // 'CTRL01', plus one HDET row per pair.
  void Enviada(const std::string& correl, const std::string& banco,
               const std::vector<std::pair<std::string, std::string>>& filas) {
    ctx.dbDatos.Execute(
        "INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, bcolibrad, nrocheque, norden, fec_env,"
        " CONTROL, cNumero) VALUES (6, ?, '2005', '0917', ?, ?, '77', 0, ?, 'CTRL01', '0')",
        {kRucAlfa, correl, banco, rt::DateTime::Serial(2006, 3, 1)});
    for (const auto& [casilla, valor] : filas)
      ctx.dbDatos.Execute(
          "INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, casilla, i_valor)"
          " VALUES (6, ?, '2005', '0917', ?, ?, ?)",
          {kRucAlfa, correl, casilla, valor});
  }

  // True when member i of the option-button array par is set.
  static bool Elegido(const Frm917& f, const char* par, int i) { return f.Get<forms::OptionButton>(par, i).Value(); }
  static family::ZEVFormaDePago& Pago(const Frm917& f) {
    return f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
  }
  // What a control shows: a text, or a code-table list's code (its last ten characters).
  static std::string Muestra(const Frm917& f, const std::string& control, int index) {
    // An index of -1 names a control that is not part of an array, as the cases below use it.
    const auto* c = f.Find(control, index);
    // A combo shows a description followed by its code, so its last ten characters are trimmed; a
    // list entry ending in code "2" yields "2".
    if (const auto* lista = dynamic_cast<const forms::ComboBox*>(c)) return rt::Trim(rt::Right(lista->Text(), 10));
    // Any other control is read as a TextBox, so only text-bearing controls may be passed here.
    return dynamic_cast<const forms::TextBox&>(*c).Text();
  }

};

// Each case stores one box and names where and how it must appear; the form is opened twice over
// the same rows, and both loads must show identical plain boxes.
TEST_F(CargaTest, StoredBoxesComeBackInTheirControlsAndFormats) {
  struct Caso {
    const char* casilla;
    // The text stored in DET for the box.
    const char* guardado;
    const char* control;
    // Member of the control array, or -1 for a control that is not part of an array.
    int index;
    // Expected display text; empty means the stored row is not what the form shows.
    const char* visto;
  };
  // Worked examples: -500 and 500 in box 123 or 129 both show "(500)"; "abc" in 462 shows "(0)";
  // 12345 in 113 gains separators as "12,345"; a RUC in 208 keeps its bare digits; 20051231 in 200
  // shows as "31/12/2005".
  const Caso casos[] = {
      {"123", "-500", "TxtValor", 123, "(500)"},         // shown in parentheses, whatever the sign
      {"129", "500", "TxtValor", 129, "(500)"},
      {"462", "abc", "TxtValor", 462, "(0)"},
      {"113", "12345", "TxtValor", 113, "12,345"},  // kept: a stability agreement leaves it typed
      {"330", "-500", "TxtValor", 330, "(500)"},          // signed
      {"342", "500", "TxtValor", 342, "500"},
      {"208", "20100070970", "TxtValor", 208, "20100070970"},  // a RUC, digits alone
      {"209", "15", "TxtValor", 209, "15"},
      {"211", "AB-12", "TxtValor", 211, "AB-12"},
      {"461", "1234567", "TxtValor", 461, "1,234,567"},
      {"201", "OTRO RUBRO", "TxtValor", 201, "OTRO RUBRO"},
      {"137", "2", "TxtValor", 137, "2"},
      {"028", "4567890", "TxtTelefono", -1, "4567890"},
      {"223", "150000", "TxtActFijAmazonia", -1, "150000"},
      {"280", "LIMA", "TxtOfReg", -1, "LIMA"},
      {"281", "11", "TxtFicha", -1, "11"},
      {"282", "22", "TxtFolio", -1, "22"},
      {"283", "33", "TxtAsiento", -1, "33"},
      {"814", "JUAN", "TxtNombreN", -1, "JUAN"},
      {"815", "PEREZ GOMEZ", "TxtNombreA", -1, "PEREZ GOMEZ"},
      {"817", "O'HARA", "txtApellidoRL", -1, "O'HARA"},
      {"818", "ANA", "txtNombreRL", -1, "ANA"},
      {"200", "20051231", "MkePeriodo", -1, "31/12/2005"},
      {"239", "20050630", "mkeFechaReorganiza", -1, "30/06/2005"},
      {"199", "2", "cboBeneficiosTrib", -1, "2"},
      {"210", "4", "cboBaseLegalExonera", -1, "4"},
      {"221", "6", "cboBaseLegalInafecta", -1, "6"},
      {"233", "1", "cboTipoReorganizacion", -1, "1"},
      {"812", "160101", "TxtUbigeo", -1, "160101"},
      // Rows the form shows from other data, and an annex row.
      {"002", "20999999999", "TxtValor", 2, ""},
      {"005", "1", "TxtValor", 5, ""},
      {"012", "000123", "TxtValor", 12, ""},
      {"264", "900", "TxtValor", 264, ""},
      {"801", "OTRO NOMBRE", "TxtRazon", -1, kRazon},
  };
  // The cheque is stored padded, as " 000123 ", and must come back trimmed.
  Cabecera("02", " 000123 ");
  // Besides: the payment type and annex rows.
  std::vector<std::pair<std::string, std::string>> filas{
      {"599", "C"}, {"804", "1"}, {"520", "EMPRESA DONATARIA"}, {"881", "7"}};
  // The payment type 599 "C", answer 804 and annex rows 520 and 881 go in first, then one row per
  // case.
  for (const auto& c : casos) filas.emplace_back(c.casilla, c.guardado);
  Casillas(filas);

  // The box texts from the first open, keyed by box number.
  std::map<int, std::string> primera;
  // Two opens over the same rows: the second must not depend on state that the first open left
  // behind.
  for (int vez = 0; vez < 2; ++vez) {
    Abre([&](Frm917& f) {
      for (const auto& c : casos) EXPECT_EQ(Muestra(f, c.control, c.index), c.visto) << c.casilla;
      // Box 812's ubigeo is also copied into the shared context.
      EXPECT_EQ(ctx.sCodUbigeo, "160101");
      const auto& pago = Pago(f);
      // Stored box 599 "C" becomes the payment type, and the bank comes from the header's
      // bcolibrad.
      EXPECT_EQ(pago.TipoPago(), "C");
      EXPECT_EQ(pago.CodBanco(), "02");
      EXPECT_EQ(pago.NumCheque(), "000123");
      // A second load puts the same boxes on the form.
      std::map<int, std::string> cajas;
      for (int n : CasillasPlanas()) cajas[n] = Caja(f, n).Text();
      if (vez == 0) primera = cajas;
      else EXPECT_EQ(cajas, primera);
    });
  }
  // Loading this data raises no message box.
  EXPECT_TRUE(desktop.Messages().empty());
}

// "2005123" has seven digits and "31/12/05" is not in yyyymmdd form, so both masks stay at their
// empty pattern.
TEST_F(CargaTest, ADateThatIsNotEightDigitsShowsNothing) {
  Cabecera(db::Null{}, db::Null{});
  Casillas({{"200", "2005123"}, {"239", "31/12/05"}});
  Abre([&](Frm917& f) {
    EXPECT_EQ(f.Get<forms::MaskedEdit>("MkePeriodo").Text(), "__/__/____");
    EXPECT_EQ(f.Get<forms::MaskedEdit>("mkeFechaReorganiza").Text(), "__/__/____");
  });
  EXPECT_TRUE(desktop.Messages().empty());
}

// Box 871 holds one digit per tick, income tax first and ITF second ("10" ticks only ChkRenta);
// box 805 chooses the OptRectifica member.
TEST_F(CargaTest, TheRectificationRowChoosesItsAnswerAndTicks) {
  struct Caso {
    const char* guardado;
    int elegido;
    int renta, itf;
  };
  // "0" leaves the ticks as they were: both ticked before the load here.
  for (const auto& c : {Caso{"10", 1, 1, 0}, Caso{"01", 1, 0, 1}, Caso{"11", 1, 1, 1}, Caso{"0", 0, 1, 1}}) {
    // Labels failures with the stored 871 value, since the cases share a single test.
    SCOPED_TRACE(c.guardado);
    // Both tables are emptied so each case loads only its own rows.
    ctx.dbDatos.Execute("DELETE FROM DET");
    ctx.dbDatos.Execute("DELETE FROM CAB");
    Cabecera(db::Null{}, db::Null{});
    Casillas({{"871", c.guardado}, {"805", c.elegido == 1 ? "1" : "0"}});
    // The hook ticks both boxes before the load, so the "0" case can show that they are left
    // untouched.
    antesDeCargar_ = [](Frm917& f) {
      f.Get<forms::CheckBox>("ChkRenta").SetValue(1);
      f.Get<forms::CheckBox>("ChkITF").SetValue(1);
    };
    Abre([&](Frm917& f) {
      // Exactly one member of the pair may be chosen.
      EXPECT_TRUE(Elegido(f, "OptRectifica", c.elegido));
      EXPECT_FALSE(Elegido(f, "OptRectifica", 1 - c.elegido));
      EXPECT_EQ(f.Get<forms::CheckBox>("ChkRenta").Value(), c.renta);
      EXPECT_EQ(f.Get<forms::CheckBox>("ChkITF").Value(), c.itf);
    });
  }
}

// Each answer's control is chosen (or ticked) in the form's fixed order, each running its
// click handler with its index. Recorders stand in for the handlers.
TEST_F(CargaTest, OptionAnswersAreRestoredInOrderEachRunningItsClickHandler) {
  Cabecera(db::Null{}, db::Null{});
  std::vector<std::pair<std::string, std::string>> filas;
  std::vector<std::string> esperado;
  // Every answer is stored as "1"; an option pair then expects member 1 clicked, as in
  // "OptTipoCont(1)", and a check-box member expects its own index, as in "chkItanPagos(0)".
  for (const auto& r : kOrden) {
    filas.emplace_back(r.casilla, "1");
    esperado.push_back(std::string(r.control) + "(" + std::to_string(r.check >= 0 ? r.check : 1) + ")");
  }
  Casillas(filas);
  std::vector<std::string> clics;
  // The recorders are attached before the load, so they record the load's own clicks in the order
  // they happen.
  antesDeCargar_ = [&](Frm917& f) {
    const auto anota = [&](forms::EventArgs& a) { clics.push_back(a.source->FullName()); };
    for (const auto& r : kOrden) {
      if (r.check >= 0) f.Array<forms::CheckBox>(r.control).On(forms::Event::Click, anota);
      else f.Array<forms::OptionButton>(r.control).On(forms::Event::Click, anota);
    }
  };
  Abre([&](Frm917& f) {
    EXPECT_EQ(clics, esperado);
    for (const auto& r : kOrden) {
      // Only option pairs are checked for being chosen; the check-box members are covered by the
      // click list.
      if (r.check < 0) {
        EXPECT_TRUE(Elegido(f, r.control, 1)) << r.control;
      }
    }
    // With every answer stored as Si, the zone button ends up enabled.
    EXPECT_TRUE(f.Get<forms::CommandButton>("CmdZona1").Enabled());
  });
}

TEST_F(CargaTest, AmazonAnswersComeBackAlthoughTheFirstClearsTheOthers) {
  Cabecera(db::Null{}, db::Null{});
  // Answers 809, 860 and 811 are all stored as Si, together with the ubigeo in box 812.
  Casillas({{"809", "1"}, {"860", "1"}, {"811", "1"}, {"812", "250101"}});
  Abre([&](Frm917& f) {
    EXPECT_TRUE(Elegido(f, "OptUbicAmazonia", 1));
    EXPECT_TRUE(Elegido(f, "OptDomFiscal", 1));
    EXPECT_TRUE(Elegido(f, "OptZona", 1));
    EXPECT_TRUE(f.Get<forms::CommandButton>("CmdZona1").Enabled());
    EXPECT_EQ(f.Get<forms::TextBox>("TxtUbigeo").Text(), "250101");
    // The ubigeo is shown in TxtUbigeo and also copied into the context.
    EXPECT_EQ(ctx.sCodUbigeo, "250101");
  });
}

TEST_F(CargaTest, RectificationNoWithoutABenefitAnswerClosesTheBenefitDate) {
  struct Caso {
    // Stored rows for the case.
    std::vector<std::pair<std::string, std::string>> filas;
    // Whether MkePeriodo must end disabled.
    bool cerrada;
  };
  // Only rectification No (805 "0") without a benefit answer disables the date; adding 802 "1", or
  // answering Si, leaves it enabled.
  const Caso casos[] = {
      {{{"805", "0"}}, true},
      {{{"805", "0"}, {"802", "1"}}, false},
      {{{"805", "1"}}, false},
  };
  for (const auto& c : casos) {
    // Each case starts from empty tables.
    ctx.dbDatos.Execute("DELETE FROM DET");
    ctx.dbDatos.Execute("DELETE FROM CAB");
    Cabecera(db::Null{}, db::Null{});
    Casillas(c.filas);
    // The date is enabled before the load, so a disabled date can only come from the load.
    antesDeCargar_ = [](Frm917& f) { f.Get<forms::MaskedEdit>("MkePeriodo").SetEnabled(true); };
    Abre([&](Frm917& f) { EXPECT_EQ(f.Get<forms::MaskedEdit>("MkePeriodo").Enabled(), !c.cerrada); });
  }
}

// The answers' rules empty what answers restored before them govern; a stored declaration
// still comes back whole. Stand-ins do to the form what those rules do.
TEST_F(CargaTest, WhatTheRestorationEmptiesComesBackAsStored) {
  // The header has a null bank and cheque, since only the boxes and answers matter here.
  Cabecera(db::Null{}, db::Null{});
  // A benefit with its kind, date and text, under a stability-agreement answer No restored
  // before it; a stability agreement Si under a non-subjection No restored after it.
  Casillas({{"804", "0"}, {"802", "1"}, {"199", "2"}, {"200", "20050315"}, {"201", "RUBRO"}});
  antesDeCargar_ = [](Frm917& f) {
    f.Array<forms::OptionButton>("OptConvEstab").On(forms::Event::Click, [&f](forms::EventArgs& a) {
      if (a.index != 0) return;
      f.Get<forms::ComboBox>("cboBeneficiosTrib").SetListIndex(-1);
      f.Get<forms::MaskedEdit>("MkePeriodo").SetMaskedText("__/__/____");
      f.Get<forms::TextBox>("TxtValor", 201).SetText("");
    });
    f.Array<forms::OptionButton>("OptInafectacion").On(forms::Event::Click, [&f](forms::EventArgs& a) {
      // Member 0 of OptInafectacion clears both stability-agreement members, as the rule it stands
      // in for does.
      if (a.index == 0)
        for (int i : {0, 1}) f.Get<forms::OptionButton>("OptConvEstab", i).SetValue(false);
    });
  };
  Abre([&](Frm917& f) {
    // No is restored even though the benefit answer and its boxes come after it in the restoring
    // order.
    EXPECT_TRUE(Elegido(f, "OptConvEstab", 0));
    EXPECT_TRUE(Elegido(f, "OptBeneficiosTrib", 1));
    EXPECT_EQ(Muestra(f, "cboBeneficiosTrib", -1), "2");
    EXPECT_EQ(Muestra(f, "MkePeriodo", -1), "15/03/2005");
    EXPECT_EQ(Caja(f, 201).Text(), "RUBRO");
  });

  // Only the box rows are replaced; the header and the hook set above are reused for this second
  // open.
  ctx.dbDatos.Execute("DELETE FROM DET");
  Casillas({{"804", "1"}, {"217", "0"}});
  Abre([&](Frm917& f) {
    EXPECT_TRUE(Elegido(f, "OptConvEstab", 1));
    EXPECT_TRUE(Elegido(f, "OptInafectacion", 0));
  });
}

TEST_F(CargaTest, WithoutBoxRowsThePlainBoxesEmptyAndANullBankLeavesTheBankAsItWas) {
  // A null bank with a padded cheque: the cheque is shown trimmed, and the bank keeps the
  // control's value "XX".
  Cabecera(db::Null{}, "  5566 ");
  antesDeCargar_ = [](Frm917& f) {
    // One box of each exclusive pair, or filling it would ask which one keeps its value.
    for (int n : CasillasPlanas())
      if (n != 212 && n != 353 && n != 355) Caja(f, n).SetText("999");
  };
  Abre([&](Frm917& f) {
    for (int n : {201, 300, 876, 877}) EXPECT_EQ(Caja(f, n).Text(), "") << n;
    // Emptied, the income statement's lines still give a result before tax: none.
    EXPECT_EQ(Caja(f, 100).Text(), "0");
    // With no 599 row, the payment type stays "X".
    EXPECT_EQ(Pago(f).CodBanco(), "XX");
    EXPECT_EQ(Pago(f).NumCheque(), "5566");
    EXPECT_EQ(Pago(f).TipoPago(), "X");
  });
}

TEST_F(CargaTest, ASentCopyIsReadFromTheSentTablesByItsCorrelative) {
  // The registered declaration has its own values, which a sent copy must not show.
  Cabecera("02", "111");
  Casillas({{"100", "3000"}, {"250", "400"}, {"510", "DONATARIA"}, {"819", "1"}});
  // Two sent copies with different bank and box 100; only correlative "002" may be read.
  Enviada("001", "11", {{"100", "1000"}, {"599", "C"}});
  Enviada("002", "18", {{"100", "2000"}, {"599", "C"}, {"819", "0"}});
  Abre(
      [&](Frm917& f) {
        // Box 100 comes from HDET of copy 002 (2000 shown as "2,000"), not from DET's 3000.
        EXPECT_EQ(Caja(f, 100).Text(), "2,000");
        // The bank comes from HCAB, and the cheque is the '77' that Enviada always writes.
        EXPECT_EQ(Pago(f).CodBanco(), "18");
        EXPECT_EQ(Pago(f).NumCheque(), "77");
        // Copy 002 stores donation answer 819 "0", while DET stores "1".
        EXPECT_TRUE(Elegido(f, "OptDonaciones", 0));
      },
      "002");
  // The registered declaration keeps its donation rows.
  EXPECT_EQ(ctx.dbDatos.Query("SELECT COUNT(*) FROM DET WHERE casilla IN ('250', '510')").First()[0].Integer(), 2);
}

TEST_F(CargaTest, ANewDeclarationStartsWithNoPaymentTypeAndTheBanksOffered) {
  desktop.OnModal("Frm917", [&](forms::Form& form) {
    auto& f = dynamic_cast<Frm917&>(form);
    const auto& pago = Pago(f);
    // The payment control sits in frame1 member 4.
    EXPECT_EQ(pago.Container(), f.Find("frame1", 4));
    EXPECT_EQ(pago.TipoPago(), "X");
    // Neither payment-type button starts set.
    EXPECT_FALSE(pago.Tipo(0)->Value() || pago.Tipo(1)->Value());
    // The bank list starts with nine entries.
    EXPECT_EQ(pago.Bancos()->ListCount(), 9);
    f.Unload();
  });
  // Option 0 with no data opens a new declaration.
  shell::ModObjetos::AbreDeclaracion(ctx, 0, {});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::declaration
