// The per-account editor: the list of accounts, the boxes the account's kind lets the user type,
// the sums, balances and split derived at each keystroke, "&Aceptar" storing the account and
// moving on, "&Salir" dropping what was not accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "balance/BalanceTesting.h"
#include "balance/frmDetalleBalance.h"
#include "engine/TablaBalance.h"
#include "runtime/Text.h"

namespace zev::balance {
namespace {

using declaration::kParesBalance;
using declaration::kVentanaDetalleBalance;

// The fourteen boxes in the fixed order.
std::vector<forms::TextBox*> Cajas(forms::Form& f) {
  std::vector<forms::TextBox*> out;
  // Within each pair, the box at index 0 comes before the box at index 1.
  for (const auto& par : kParesBalance)
    for (int i = 0; i < 2; ++i) out.push_back(&f.Get<forms::TextBox>(par.caja, i));
  return out;
}
std::vector<std::string> Textos(forms::Form& f) {
  std::vector<std::string> out;
  for (auto* c : Cajas(f)) out.push_back(c->Text());
  return out;
}
// "T" a box the user types in, "-" one he cannot.
std::string Abiertas(forms::Form& f) {
  std::string out;
  // "?" marks a box that is enabled but not painted white, so it would be typable while looking
  // locked.
  for (auto* c : Cajas(f)) out += c->Enabled() ? (c->BackColor() == forms::colors::White ? "T" : "?") : "-";
  return out;
}
forms::TextBox& Caja(forms::Form& f, const char* arreglo, int i) { return f.Get<forms::TextBox>(arreglo, i); }
forms::ComboBox& Cuentas(forms::Form& f) { return f.Get<forms::ComboBox>("cboCuentas"); }
// An item's first six characters hold the account code, padded with spaces.
std::string Elegida(forms::Form& f) { return rt::Trim(rt::Left(Cuentas(f).Text(), 6)); }

class DetalleBalanceTest : public testing::BalanceTest {
 protected:
  // The editor opened on `cuenta`.
  void Edita(const std::string& cuenta, const std::function<void(forms::Form&)>& mientras) {
    // The editor reads this account when it opens, and it must be set before Abre.
    ctx.balance.sCuentaBalance = cuenta;
    Abre(kVentanaDetalleBalance, [&](forms::Form& f) {
      mientras(f);
      // Closing is needed because Abre requires the dialog to close. Anything not accepted is left
      // unstored.
      forms::user::Click(f.Get<forms::CommandButton>("cmdCerrar"));
    });
  }
};

TEST_F(DetalleBalanceTest, TheListHoldsEveryAccountSortedWithItsAmountsAndKind) {
  // "-" stores NULL, so box two and the last two boxes are empty.
  Guarda("101", {"100", "-", "50", "30", "150", "30", "120", "0", "0", "200", "0", "80", "-", "-"});
  Edita("101", [&](forms::Form& f) {
    auto& cuentas = Cuentas(f);
    EXPECT_EQ(cuentas.ListCount(), 296);
    EXPECT_EQ(dynamic_cast<frmDetalleBalance&>(f).iNroCuentas, 296);
    EXPECT_EQ(f.Caption(), "Registro Datos Balance de Comprobación");
    EXPECT_EQ(f.HelpContextID, 1036);
    EXPECT_TRUE(cuentas.Sorted());
    EXPECT_EQ(cuentas.GetFont().name, "Courier New");
    EXPECT_EQ(cuentas.DropDownWidth(), 6 * 88);
    const std::string& item = cuentas.List(cuentas.ListIndex());
    // 378 = 88 visible characters + 14 amounts of 20 characters each + 10 for the kind. The first
    // amount fills characters 89 to 108, right-aligned.
    EXPECT_EQ(rt::Len(item), 378u);
    EXPECT_EQ(rt::Left(item, 10), "101   Caja");
    EXPECT_EQ(rt::Mid(item, 89, 20), std::string(17, ' ') + "100");
    EXPECT_EQ(rt::Mid(item, 109, 20), std::string(20, ' '));
    EXPECT_EQ(rt::Right(item, 10), std::string(9, ' ') + "1");
    // Only the code and the name show: the amounts and the kind are kept out of sight.
    EXPECT_EQ(cuentas.ShownLength(), 88);
    // Code order is text order: 4011 before 402, 45 after 4xx.
    std::vector<std::string> codigos;
    // Codes are compared as text, so "4011" sorts before "402".
    for (int i = 0; i < cuentas.ListCount(); ++i) codigos.push_back(rt::Trim(rt::Left(cuentas.List(i), 6)));
    EXPECT_TRUE(std::is_sorted(codigos.begin(), codigos.end()));
    // The result of the year comes last, of its own kind.
    EXPECT_EQ(codigos.back(), "891");
    EXPECT_EQ(rt::Right(cuentas.List(cuentas.ListCount() - 1), 10), std::string(9, ' ') + "9");
    // The stored row shows as stored.
    EXPECT_EQ(Textos(f), (std::vector<std::string>{"100", "", "50", "30", "150", "30", "120", "0", "0", "200", "0", "80",
                                                   "", ""}));
    // For this account, only boxes 1 to 4 and 9 to 10 are typable; the rest are derived.
    EXPECT_EQ(Abiertas(f), "TTTT----TT----");
  });
}

TEST_F(DetalleBalanceTest, TypedAmountsDeriveTheSumsBalancesAndSplitOfTheAccountsKind) {
  struct Caso {
    const char* nombre;
    const char* cuenta;
    std::vector<std::pair<const char*, std::pair<int, const char*>>> tecleos;  // array, (index, digits)
    std::vector<std::string> cajas;
    const char* abiertas;
  };
  // First case: sums are 1000 + 500 = 1500 debit and 2000 credit, so the balance is 500 credit.
  // The loss case: a 300 debit balance less a 100 credit transfer leaves a result of 200, with the
  // general balance blank.
  const Caso casos[] = {
      {"balance sheet, a credit",
       "101",
       {{"txtSaldoIni", {0, "1000"}}, {"txtMovEjer", {0, "500"}}, {"txtMovEjer", {1, "2000"}}},
       {"1000", "", "500", "2000", "1500", "2000", "0", "500", "", "", "0", "500", "", ""},
       "TTTT----TT----"},
      {"balance sheet, balanced, a debit transfer",
       "101",
       {{"txtSaldoIni", {0, "300"}}, {"txtMovEjer", {0, "500"}}, {"txtMovEjer", {1, "800"}},
        {"txtTransferCancela", {0, "100"}}},
       {"300", "", "500", "800", "800", "800", "0", "0", "100", "", "100", "0", "", ""},
       "TTTT----TT----"},
      {"balance sheet, balanced, a credit transfer",
       "101",
       {{"txtSaldoIni", {0, "300"}}, {"txtMovEjer", {0, "500"}}, {"txtMovEjer", {1, "800"}},
        {"txtTransferCancela", {1, "100"}}},
       {"300", "", "500", "800", "800", "800", "0", "0", "", "100", "0", "100", "", ""},
       "TTTT----TT----"},
      {"result, a loss",
       "601",
       {{"txtMovEjer", {0, "500"}}, {"txtMovEjer", {1, "200"}}, {"txtTransferCancela", {1, "100"}}},
       {"", "", "500", "200", "500", "200", "300", "0", "", "100", "", "", "200", "0"},
       "--TT----TT----"},
      {"result, a gain",
       "701",
       {{"txtMovEjer", {0, "200"}}, {"txtMovEjer", {1, "500"}}},
       {"", "", "200", "500", "200", "500", "0", "300", "", "", "", "", "0", "300"},
       "--TT----TT----"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Edita(c.cuenta, [&](forms::Form& f) {
      EXPECT_EQ(Elegida(f), c.cuenta);
      for (const auto& [arreglo, tecleo] : c.tecleos) forms::user::Type(Caja(f, arreglo, tecleo.first), tecleo.second);
      EXPECT_EQ(Textos(f), c.cajas);
      EXPECT_EQ(Abiertas(f), c.abiertas);
    });
    // Left with "&Salir": nothing typed was stored.
    EXPECT_EQ(Montos(c.cuenta), std::vector<std::string>(14, "-"));
  }
}

TEST_F(DetalleBalanceTest, AResultAccountDropsStoredOpeningBalancesAndTheResultOfTheYearIsReadOnly) {
  // For a result account, the stored opening balances 70 and 40 are dropped. Sums, balances and
  // result are rebuilt from the movements, so 999 becomes 500 and 200.
  Guarda("601", {"70", "40", "500", "200", "999", "999", "1", "1", "-", "-", "5", "5", "1", "1"});
  Edita("601", [&](forms::Form& f) {
    EXPECT_EQ(Textos(f), (std::vector<std::string>{"", "", "500", "200", "500", "200", "300", "0", "", "", "", "", "300",
                                                   "0"}));
    forms::user::Click(f.Get<forms::CommandButton>("CmdGrabar"));
    EXPECT_EQ(Montos("601"), (std::vector<std::string>{"-", "-", "500", "200", "500", "200", "300", "0", "-", "-", "-",
                                                        "-", "300", "0"}));
  });
  // The result of the year ignores its stored values, and Aceptar overwrites all fourteen with
  // NULL.
  Guarda("891", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"});
  Edita("891", [&](forms::Form& f) {
    EXPECT_EQ(Textos(f), std::vector<std::string>(14, ""));
    EXPECT_EQ(Abiertas(f), "--------------");
    forms::user::Click(f.Get<forms::CommandButton>("CmdGrabar"));
    EXPECT_EQ(Montos("891"), std::vector<std::string>(14, "-"));
  });
}

TEST_F(DetalleBalanceTest, AceptarStoresTheAccountBlanksAsNothingAndMovesToTheNext) {
  // As the declaration lays it out: without the result of the year.
  declaration::SiembraBalance(ctx.dbDatos, false);
  Edita("101", [&](forms::Form& f) {
    forms::user::Type(Caja(f, "txtSaldoIni", 0), "1000");
    forms::user::Type(Caja(f, "txtMovEjer", 1), "250");
    auto& aceptar = f.Get<forms::CommandButton>("CmdGrabar");
    forms::user::Click(aceptar);
    // Untyped boxes are stored as NULL. 1000 debit against 250 credit gives a 750 debit balance,
    // repeated in the general balance.
    EXPECT_EQ(Montos("101"),
              (std::vector<std::string>{"1000", "-", "-", "250", "1000", "250", "750", "0", "-", "-", "750", "0", "-", "-"}));
    // The next account, shown as stored, its first box ready.
    EXPECT_EQ(Elegida(f), "102");
    EXPECT_EQ(Textos(f)[0], "");
    EXPECT_EQ(f.ActiveControl(), &Caja(f, "txtSaldoIni", 0));
    // Back on the first, as stored.
    forms::user::Choose(Cuentas(f), 0);
    // Index 6 is the debit balance saved for account 101.
    EXPECT_EQ(Textos(f)[6], "750");

    // The last account stays chosen after "&Aceptar", as stored.
    auto& cuentas = Cuentas(f);
    // With no next account, Aceptar stays on the last one and keeps its typed text.
    forms::user::Choose(cuentas, cuentas.ListCount() - 1);
    const std::string ultima = Elegida(f);
    EXPECT_EQ(ultima, "881");
    forms::user::Type(Caja(f, "txtMovEjer", 0), "9");
    forms::user::Click(aceptar);
    EXPECT_EQ(Elegida(f), ultima);
    EXPECT_EQ(Caja(f, "txtMovEjer", 0).Text(), "9");
    EXPECT_EQ(Montos(ultima)[2], "9");
  });
}

TEST_F(DetalleBalanceTest, OnlyDigitsAreTypedEnterMovesOnAndNothingIsPasted) {
  Edita("101", [&](forms::Form& f) {
    auto& caja = Caja(f, "txtSaldoIni", 0);
    // Letters, dot, minus, comma and space are all dropped.
    forms::user::Type(caja, "1a2.3-4,5 ");
    EXPECT_EQ(caja.Text(), "12345");
    forms::user::PressKey(caja, forms::keys::Return);
    EXPECT_EQ(f.ActiveControl(), &Caja(f, "txtSaldoIni", 1));
    desktop.SetClipboardText("777");
    // Shift+Insert and a right click each clear the clipboard, so "777" never arrives, giving two
    // clears.
    forms::user::PressKey(Caja(f, "txtSaldoIni", 1), forms::keys::Insert, forms::shift::Shift);
    forms::user::MouseDown(Caja(f, "txtSaldoIni", 1), forms::mouse::Right);
    EXPECT_EQ(Caja(f, "txtSaldoIni", 1).Text(), "");
    EXPECT_EQ(desktop.ClipboardClears(), 2);
    EXPECT_EQ(caja.MaxLength(), 12);
    EXPECT_EQ(Caja(f, "txtSumaMayor", 0).MaxLength(), 15);
  });
}

TEST_F(DetalleBalanceTest, WithNoAccountChosenAceptarChangesNothing) {
  for (const char* cuenta : {"", "999"}) {
    SCOPED_TRACE(cuenta);
    // An empty code and one missing from the list both leave no item chosen, so every box opens
    // for typing.
    Edita(cuenta, [&](forms::Form& f) {
      EXPECT_EQ(Cuentas(f).ListIndex(), -1);
      EXPECT_EQ(Abiertas(f), "TTTTTTTTTTTTTT");
      forms::user::Type(Caja(f, "txtSaldoIni", 0), "5");
      forms::user::Click(f.Get<forms::CommandButton>("CmdGrabar"));
      EXPECT_EQ(Cuentas(f).ListIndex(), -1);
      EXPECT_EQ(Cuentas(f).ListCount(), 296);
    });
    // No row anywhere gained an opening balance, so Aceptar stored nothing.
    EXPECT_EQ(ctx.dbDatos.Query("SELECT count(*) FROM TMPF917BALANCE WHERE saldos_ini_d IS NOT NULL").First()[0].Integer(),
              0);
  }
}

}  // namespace
}  // namespace zev::balance
