// The masked date boxes: read by position, stored as a date or Null, shown dd/mm/yyyy, and
// checked once complete with the dialog's message or not at all.
#include "shell/CajaFecha.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/User.h"
#include "runtime/Dates.h"
#include "shell/ShellTesting.h"

namespace zev::shell {
namespace {

TEST(CajaFecha, ATextIsReadByPositionStoredAsADateOrNullAndShownAgain) {
  struct Caso {
    const char* texto;
    const char* aaaammdd;
    const char* mostrada;  // of what is stored
  };
  // FechaAaaammdd only moves the dd/mm/yyyy positions into yyyymmdd, underscores and impossible
  // days included. FechaGuardada gives Null for an impossible or incomplete date, which shows as
  // kFechaVacia.
  const Caso casos[] = {
      {"15/06/1980", "19800615", "15/06/1980"},
      {"01/01/2005", "20050101", "01/01/2005"},
      {"31/02/2005", "20050231", kFechaVacia},  // no real date: Null
      {"15/06/19__", "19__0615", kFechaVacia},  // incomplete
      {kFechaVacia, "________", kFechaVacia},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FechaAaaammdd(c.texto), c.aaaammdd) << c.texto;
    EXPECT_EQ(FechaMostrada(FechaGuardada(c.texto)), c.mostrada) << c.texto;
  }
  EXPECT_EQ(FechaGuardada("15/06/1980").Date(), rt::DateTime::Serial(1980, 6, 15));
  // Comparing the reordered texts as strings follows date order across a year boundary.
  EXPECT_LT(FechaAaaammdd("31/12/1979"), FechaAaaammdd("01/01/1980"));
  // A stored text in the database's form shows the same way.
  EXPECT_EQ(FechaMostrada(db::Value("2005-01-01")), "01/01/2005");
}

class CajaFechaTest : public testing::ShellTest {
 protected:
  // The mask is set before the box is bound. The caption is set before Load, because the refusal
  // message takes it as its title.
  void Enlaza(const char* mensaje) {
    caja.SetMask("##/##/####");
    EnlazaFecha(ctx, form, {"MaskEdBox1", -1, mensaje}, [this] { ++cambios; },
                [this](forms::MaskedEdit& c) { completas.push_back(c.Text()); });
    form.SetCaption("Prueba de Fecha");
    form.Load();
  }

  forms::Form form{desktop, "frmPrueba"};
  forms::MaskedEdit& caja = form.Add<forms::MaskedEdit>("MaskEdBox1");
  forms::TextBox& otro = form.Add<forms::TextBox>("txtOtro");
  int cambios = 0;
  std::vector<std::string> completas;
};

TEST_F(CajaFechaTest, ACompleteTextThatIsNoDateIsRefusedAtOnce) {
  // The prepared answer must be used by the single critical message; AllUsed confirms that at the
  // end.
  desktop.Answer(forms::MsgResult::OK, kFechaNoValida);
  Enlaza(kFechaNoValida);
  forms::user::Focus(otro);
  // Seven digits leave the mask incomplete, so leaving the box checks nothing. The eighth digit
  // completes an impossible date, which is refused at once, with the focus kept in the box. Each
  // of the eight digits fires the change callback, but the complete-text callback never runs.
  forms::user::Type(caja, "3102200");
  EXPECT_TRUE(desktop.Messages().empty());
  forms::user::Focus(otro);
  forms::user::Focus(caja);
  forms::user::Type(caja, "5");
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].style, forms::mb::Critical);
  EXPECT_EQ(desktop.Messages()[0].title, "Prueba de Fecha");
  EXPECT_EQ(form.ActiveControl(), &caja);
  EXPECT_TRUE(completas.empty());
  EXPECT_EQ(cambios, 8);
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(CajaFechaTest, ARealDateRunsTheDialogsOwnChecksOnce) {
  Enlaza(kFechaNoValida);
  forms::user::Type(caja, "15061980");
  // A real date reaches the complete-text callback once, with the masked text.
  EXPECT_EQ(completas, std::vector<std::string>{"15/06/1980"});
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(CajaFechaTest, ABoxWithoutAMessageIsNotChecked) {
  Enlaza(nullptr);
  forms::user::Type(caja, "31022005");
  EXPECT_TRUE(desktop.Messages().empty());
  // Without a message, even an impossible date is passed to the callback unchecked.
  EXPECT_EQ(completas, std::vector<std::string>{"31/02/2005"});
}

}  // namespace
}  // namespace zev::shell
