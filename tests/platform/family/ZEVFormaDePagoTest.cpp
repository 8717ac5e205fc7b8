/*
 * Tests the payment-method control: two options (cash and cheque), a bank list filled from the
 * code table by Enlaza, and a cheque box and an amount box. Each test builds a fresh database with
 * the base tables and family rows, then places the control on a form. Properties read back exactly
 * as they were set. The type property and the option buttons mirror each other. The bank list and
 * cheque box are enabled only while the cheque option is chosen, whether the choice comes from a
 * setter or from the user.
 */
#include "platform/family/ZEVFormaDePago.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/family/FamilyDatabase.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "support/TempFolder.h"

namespace zev::family {
namespace {

class ZEVFormaDePagoTest : public rt::TempFolderTest {
 protected:
  // The temp folder must exist before the database file is created under root_. Coloca gives the
  // control the bounds that the first test's containment checks measure against.
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    db_ = db::Database::Create((root_ / "ZEVBASE.MDB").string());
    CreateBaseTables(db_);
    InsertFamilyRows(db_, "ADMIN");
    pago.Coloca(60, 3240, 9255, 1980);
  }

  // The bank list's entry of `codigo`; -1 when it is not offered.
  int Banco(std::string_view codigo) const {
    // List items begin with the bank code, so a prefix match finds the entry; for example "02"
    // matches the item "02 - ...".
    const auto& bancos = *pago.Bancos();
    for (int i = 0; i < bancos.ListCount(); ++i)
      if (bancos.List(i).starts_with(codigo)) return i;
    return -1;
  }
  // Both controls must be enabled, so a case where only one is enabled counts as closed.
  bool ChequeAbierto() const { return pago.Bancos()->Enabled() && pago.Cheque()->Enabled(); }

  db::Database db_;
  forms::ScriptedDesktop desktop_;
  forms::Form form_{desktop_, "Frm917"};
  // Members initialise in declaration order, so form_ already exists when Add runs.
  ZEVFormaDePago& pago = form_.Add<ZEVFormaDePago>("FormaDePagoZEV1");
};

TEST_F(ZEVFormaDePagoTest, StartsWithNoTypeNoBankAndHoldsItsControlsInsideItself) {
  // "X" and "XX" stand for no type chosen and no bank chosen.
  EXPECT_EQ(pago.TipoPago(), "X");
  EXPECT_EQ(pago.CodBanco(), "XX");
  EXPECT_EQ(pago.NumCheque(), "");
  EXPECT_EQ(pago.MontoPagar(), "");
  EXPECT_FALSE(pago.Tipo(0)->Value() || pago.Tipo(1)->Value());
  EXPECT_EQ(pago.Tipo(0)->Caption(), "Efectivo");
  EXPECT_EQ(pago.Tipo(1)->Caption(), "Cheque");
  EXPECT_FALSE(ChequeAbierto());
  EXPECT_TRUE(pago.Monto()->Locked());

  // Each child must lie within the control's bounds, and no two children may overlap. The overlap
  // test uses strict comparisons on both axes, so children whose edges touch are allowed.
  const auto hijos = form_.ChildrenOf(&pago);
  EXPECT_EQ(hijos.size(), 9u);  // four captions, two options, the list and two boxes
  for (std::size_t i = 0; i < hijos.size(); ++i) {
    const auto* c = hijos[i];
    EXPECT_TRUE(c->Left() >= 0 && c->Top() >= 0 && c->Left() + c->Width() <= pago.Width() &&
                c->Top() + c->Height() <= pago.Height())
        << c->FullName();
    for (std::size_t j = i + 1; j < hijos.size(); ++j) {
      const auto* d = hijos[j];
      const bool cubre = c->Left() < d->Left() + d->Width() && d->Left() < c->Left() + c->Width() &&
                         c->Top() < d->Top() + d->Height() && d->Top() < c->Top() + c->Height();
      EXPECT_FALSE(cubre) << c->FullName() << " and " << d->FullName();
    }
  }
}

// Whatever the form sets, it reads back as it was set; the payment type chooses its option.
TEST_F(ZEVFormaDePagoTest, PropertiesGiveBackWhatWasSet) {
  struct Caso {
    const char* tipo;
    int elegido;  // -1 none
  };
  // Only an exact "E" or "C" chooses an option. Lower case, a leading blank or an empty string
  // chooses neither, yet still reads back unchanged.
  for (const auto& c : {Caso{"E", 0}, Caso{"C", 1}, Caso{"X", -1}, Caso{"c", -1}, Caso{" C", -1}, Caso{"", -1}}) {
    SCOPED_TRACE(c.tipo);
    pago.set_TipoPago(c.tipo);
    EXPECT_EQ(pago.TipoPago(), c.tipo);
    EXPECT_EQ(pago.Tipo(0)->Value(), c.elegido == 0);
    EXPECT_EQ(pago.Tipo(1)->Value(), c.elegido == 1);
    EXPECT_EQ(ChequeAbierto(), c.elegido == 1);
  }
  pago.Enlaza(db_);
  // Codes missing from the list, blanks and the empty string are stored verbatim too.
  for (const char* banco : {"02", " ", "02 ", "99", "XX", ""}) {
    pago.set_CodBanco(banco);
    EXPECT_EQ(pago.CodBanco(), banco);
  }
  for (const char* cheque : {"000123", "0", "", "CH-12 "}) {
    pago.set_NumCheque(cheque);
    EXPECT_EQ(pago.NumCheque(), cheque);
    EXPECT_EQ(pago.Cheque()->Text(), cheque);
  }
  pago.set_MontoPagar("1,234");
  EXPECT_EQ(pago.MontoPagar(), "1,234");
  EXPECT_EQ(pago.Monto()->Text(), "1,234");
}

TEST_F(ZEVFormaDePagoTest, OffersTheBanksOfTheCodeTableAndKeepsTheBankSetBefore) {
  pago.set_CodBanco("11");
  pago.Enlaza(db_);
  const auto& bancos = *pago.Bancos();
  // Nine banks are offered; the code table's "00" row is left out.
  ASSERT_EQ(bancos.ListCount(), 9);  // "00" stands for no bank
  EXPECT_EQ(bancos.List(0), "02 - BANCO DE CREDITO DEL PERU");
  EXPECT_EQ(Banco("00"), -1);
  EXPECT_EQ(bancos.ListIndex(), Banco("11"));
  EXPECT_EQ(pago.CodBanco(), "11");

  // An unknown code clears the list's selection instead of leaving the earlier bank selected.
  pago.set_CodBanco("99");  // not offered: nothing chosen, the code kept
  EXPECT_EQ(bancos.ListIndex(), -1);
  EXPECT_EQ(pago.CodBanco(), "99");
}

TEST_F(ZEVFormaDePagoTest, TheUsersChoicesWriteTheProperties) {
  pago.Enlaza(db_);
  // The forms::user helpers act as the user would, so these changes pass through the control's
  // event handlers rather than its setters.
  forms::user::Click(*pago.Tipo(1));
  EXPECT_EQ(pago.TipoPago(), "C");
  EXPECT_TRUE(ChequeAbierto());
  forms::user::Choose(*pago.Bancos(), Banco("18"));
  EXPECT_EQ(pago.CodBanco(), "18");
  forms::user::Type(*pago.Cheque(), "004512");
  EXPECT_EQ(pago.NumCheque(), "004512");

  // Cash: the bank and cheque are not asked for, but what was entered stays.
  forms::user::Click(*pago.Tipo(0));
  EXPECT_EQ(pago.TipoPago(), "E");
  EXPECT_FALSE(ChequeAbierto());
  EXPECT_EQ(pago.CodBanco(), "18");
  EXPECT_EQ(pago.NumCheque(), "004512");
}

}  // namespace
}  // namespace zev::family
