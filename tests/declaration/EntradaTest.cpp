// Typing in the boxes of a new declaration: what a box shows inside and after, the keys it
// keeps, Enter, the clipboard, and the annex boxes that open their dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using ::zev::testing::kRucAlfa;

class EntradaTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  }
  void Nueva(const std::function<void(Frm917&)>& mientras) { ConContribuyente(kRucAlfa, mientras); }

  // The user clicks into the box.
  static forms::TextBox& Entra(Frm917& f, int n) {
    auto& caja = Caja(f, n);
    if (n == 137) caja.SetEnabled(true);  // the balance's rules open it for a balance in favour only
    Muestra(caja);
    EXPECT_TRUE(forms::user::Focus(caja)) << n;
    return caja;
  }
  // The user clicks somewhere else on the tab.
  static void Sale(Frm917& f, int n) {
    auto& caja = Caja(f, n);
    for (int otra : {300, 302, 305})
      if (otra != n && forms::user::Focus(Muestra(Caja(f, otra)))) break;
    EXPECT_FALSE(caja.HasFocus()) << n;
  }
};

TEST_F(EntradaTest, ABoxShowsItsBareNumberInsideAndItsFormatAfter) {
  struct Caso {
    int casilla;
    const char* antes;
    const char* tecleado;  // typed once inside, after what the box shows
    const char* dentro;
    const char* despues;
  };
  const Caso casos[] = {
      {300, "1,234", "", "1234", "1,234"},
      {300, "", "5", "5", "5"},
      {129, "", "12345", "12345", "(12,345)"},
      {129, "(1,234)", "", "1234", "(1,234)"},
      {129, "", "", "", ""},
      {208, "20601234565", "", "20601234565", "20601234565"},
      {211, "ab", "", "ab", "ab"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.casilla) + " " + c.antes);
    Nueva([&](Frm917& f) {
      Caja(f, c.casilla).SetText(c.antes);
      auto& caja = Entra(f, c.casilla);
      forms::user::Type(caja, c.tecleado);
      EXPECT_EQ(caja.Text(), std::string(c.dentro));
      Sale(f, c.casilla);
      EXPECT_EQ(caja.Text(), c.despues);
    });
  }
}

TEST_F(EntradaTest, EachBoxGetsItsLengthLimitOnEntry) {
  Nueva([&](Frm917& f) {
    struct Caso {
      int casilla, limite;
    };
    for (const auto& c : {Caso{113, 17}, Caso{103, 15}, Caso{105, 17}, Caso{108, 17}, Caso{328, 19}, Caso{317, 20},
                          Caso{208, 11}, Caso{137, 1}, Caso{300, 12}, Caso{226, 8}, Caso{291, 6}}) {
      Caja(f, c.casilla).SetLocked(false);  // the tax is open under some regimes
      EXPECT_EQ(Entra(f, c.casilla).MaxLength(), c.limite) << c.casilla;
    }
  });
}

TEST_F(EntradaTest, EachBoxKeepsItsOwnKeys) {
  struct Caso {
    int casilla;
    const char* teclas;
    const char* queda;
  };
  const Caso casos[] = {
      {300, "12a34", "1234"},  {137, "3", ""},          {137, "2", "2"},    {211, "ab-1/2", "AB-1/2"},
      {211, "ñ.x", ".X"},      {201, "a b-", "A B"},    {291, "12.5", "12.5"}, {291, "1.2.", "1.2"},
      {226, "a1", "A1"},  // no document type chosen reads as one that takes letters
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.casilla) + " " + c.teclas);
    Nueva([&](Frm917& f) {
      if (c.casilla == 201) Caja(f, 201).SetEnabled(true);
      if (c.casilla == 137) Caja(f, 138).SetText("(100)");  // a balance in favour, which 137 uses
      auto& caja = Entra(f, c.casilla);
      f.AlgunCambio = false;
      forms::user::Type(caja, c.teclas);
      EXPECT_EQ(caja.Text(), c.queda);
      EXPECT_TRUE(f.AlgunCambio);  // every key marks the declaration, kept or not
    });
  }
}

TEST_F(EntradaTest, TheRepresentativesNumberTakesLettersOnlyWhenItsDocumentDoes) {
  Nueva([&](Frm917& f) {
    auto& tipo = f.Get<forms::ComboBox>("cboTipDocRepLegal");
    Muestra(tipo);
    int letras = -1, digitos = -1;
    for (int i = 0; i < tipo.ListCount(); ++i) {
      const std::string dato = rt::Mid(tipo.List(i), 71, 1);
      if (dato == "0" && letras < 0) letras = i;
      if (rt::Val(dato) != 0 && digitos < 0) digitos = i;
    }
    ASSERT_GE(letras, 0);
    ASSERT_GE(digitos, 0);
    forms::user::Choose(tipo, letras);
    auto& caja = Entra(f, 226);
    forms::user::Type(caja, "a1");
    EXPECT_EQ(caja.Text(), "A1");
    forms::user::Choose(tipo, digitos);
    caja.SetText("");
    forms::user::Type(Entra(f, 226), "a1");
    EXPECT_EQ(caja.Text(), "1");
  });
}

TEST_F(EntradaTest, EnterMovesOnButNotFromTheTax) {
  Nueva([&](Frm917& f) {
    auto& activo = Entra(f, 300);
    forms::user::Type(activo, "\r");
    EXPECT_FALSE(activo.HasFocus());
    auto& impuesto = Entra(f, 113);
    forms::user::Type(impuesto, "\r");
    EXPECT_TRUE(impuesto.HasFocus());
  });
}

TEST_F(EntradaTest, ShiftInsertAndTheRightButtonEmptyTheClipboard) {
  Nueva([&](Frm917& f) {
    auto& caja = Entra(f, 300);
    const int antes = desktop.ClipboardClears();
    forms::user::PressKey(caja, 45, forms::shift::Shift);
    EXPECT_EQ(desktop.ClipboardClears(), antes + 1);
    forms::user::PressKey(caja, 45, forms::shift::Shift | forms::shift::Ctrl);
    EXPECT_EQ(desktop.ClipboardClears(), antes + 1);
    forms::user::MouseDown(caja, forms::mouse::Right);
    EXPECT_EQ(desktop.ClipboardClears(), antes + 2);
  });
}

// ---- annex boxes ------------------------------------------------------------------------------

// A dialog of an annex box: it records what it was handed and hands back a total.
class Anexo : public shell::DetailDialog {
 public:
  Anexo(shell::Context& ctx, const char* nombre, std::vector<std::string>& visto)
      : DetailDialog(ctx, nombre), visto_(visto) {
    Add<forms::TextBox>("TxtTotalImp");
    Expose("sValor106", sValor106);
    Expose("sValor107", sValor107);
    Expose("sCasilla", sCasilla);
    Expose("sTitulo", sTitulo);
  }
  rt::Currency sValor106 = rt::Currency::FromUnits(-1), sValor107 = rt::Currency::FromUnits(-1);  // handed as amounts
  std::string sCasilla, sTitulo;

 protected:
  void Form_Load() override {
    visto_.push_back(Name() + "|" + sValor106.ToString() + "|" + sValor107.ToString() + "|" + sCasilla + "|" + sTitulo);
  }

 private:
  std::vector<std::string>& visto_;
};

TEST_F(EntradaTest, AnAnnexBoxOpensItsDialogAndTakesItsTotalBack) {
  std::vector<std::string> visto;
  const auto registra = [&](const char* clave, const char* nombre, std::function<void(Anexo&)> total) {
    ctx.dialogs.Register(clave, [&visto, nombre, total](shell::Context& c) {
      auto anexo = std::make_unique<Anexo>(c, nombre, visto);
      total(*anexo);
      return anexo;
    });
  };
  registra("frmanexo128", "FrmAnexo128", [](Anexo& a) { a.dTotal = rt::Currency::FromUnits(999); });
  registra("frmAnexo108", "FrmAnexo108", [](Anexo& a) { a.dTotal = rt::Currency::FromUnits(300); });
  registra("frasiscasillasef", "frmAsisCasillasEF", [](Anexo& a) { a.Get<forms::TextBox>("TxtTotalImp").SetText("1,234"); });
  const auto cierra = [&](const char* dialogo) { desktop.OnModal(dialogo, [](forms::Form& f) { f.Unload(); }); };

  Nueva([&](Frm917& f) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPACTA (per_pag, tipo_asist, saluti, compen, otrcre, pago_r, factor)"
        " VALUES ('200503', '4', '500', ' ', ' ', ' ', 0)");
    // Backspace in 128: the box takes the dialog's total, then the schedule's sum.
    auto& caja128 = Entra(f, 128);
    cierra("FrmAnexo128");
    forms::user::Type(caja128, "\b");
    EXPECT_EQ(caja128.Text(), "(500)");
    EXPECT_FALSE(caja128.HasFocus());
    // 108 hands the absolute amounts of 106 and 107.
    Caja(f, 101).SetText("(700)");
    cierra("FrmAnexo108");
    forms::user::Type(Entra(f, 108), "1");
    // 303 hands its number and its title; the dialog's total is a deduction.
    cierra("frmAsisCasillasEF");
    forms::user::Type(Entra(f, 303), "5");
    EXPECT_EQ(Caja(f, 303).Text(), "(1,234)");
    // A letter opens nothing.
    forms::user::Type(Entra(f, 128), "a");
  });
  EXPECT_EQ(visto, (std::vector<std::string>{
                       "FrmAnexo128|-1|-1||",
                       "FrmAnexo108|0|700||",
                       "frmAsisCasillasEF|-1|-1|303|Ingrese el Detalle de Provisión por Cuentas de Cobranza Dudosa : ",
                   }));
}

TEST_F(EntradaTest, WithoutItsDialogAnAnnexBoxKeepsItsText) {
  Nueva([&](Frm917& f) {
    Caja(f, 127).SetText("(40)");
    forms::user::Type(Entra(f, 127), "1");
    EXPECT_EQ(Caja(f, 127).Text(), "(40)");
  });
}

}  // namespace
}  // namespace zev::declaration
