// The entry fields' kinds: the percentage cell, as the dialogs that hold one type it.
#include "shell/Campos.h"

#include <gtest/gtest.h>

#include "platform/forms/User.h"
#include "shell/ShellTesting.h"

namespace zev::shell {
namespace {

class CamposTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
    static constexpr Campo kCampos[] = {{"txtPorcentaje", -1, Filtro::Porcentaje, true, true, true}};
    EnlazaCampos(ctx, form, kCampos, [this] { ++cambios; });
    form.Load();
  }
  // What the cell shows once `teclas` are typed and the cell is left.
  std::string Tecleado(const std::string& teclas) {
    porcentaje.SetText("");
    forms::user::Type(porcentaje, teclas);
    forms::user::Focus(otro);
    return porcentaje.Text();
  }

  forms::Form form{desktop, "frmPrueba"};
  forms::TextBox& porcentaje = form.Add<forms::TextBox>("txtPorcentaje");
  forms::TextBox& otro = form.Add<forms::TextBox>("txtOtro");
  int cambios = 0;
};

TEST_F(CamposTest, APercentageTakesDigitsAndOnePointUpToAHundred) {
  const std::pair<const char*, const char*> casos[] = {
      {"150", "100.00"},   // capped as soon as it passes a hundred
      {"0999", "99.00"},   // without a point three digits fit
      {"12.345", "12.35"}, // with one, six characters
      {"1.2.3", "1.23"},   // a second point is dropped
      {"5a%", "5.00"},
      {"", ""},
      {".5", "0.50"},
  };
  for (const auto& [teclas, visto] : casos) EXPECT_EQ(Tecleado(teclas), visto) << teclas;
}

TEST_F(CamposTest, EnteringAPercentageShowsItWithoutItsZeros) {
  porcentaje.SetText("5.00");
  forms::user::Focus(porcentaje);
  EXPECT_EQ(porcentaje.Text(), "5.00");
  porcentaje.SetText("250");
  EXPECT_EQ(porcentaje.Text(), "100.00");
}

TEST_F(CamposTest, EachKeyOfAPercentageMarksTheRecordAndEnterMovesOn) {
  forms::user::Type(porcentaje, "12");
  EXPECT_EQ(cambios, 2);
  forms::user::PressKey(porcentaje, forms::keys::Return);
  EXPECT_EQ(form.ActiveControl(), &otro);
  EXPECT_EQ(porcentaje.Text(), "12.00");
}

TEST_F(CamposTest, NothingCanBePastedIntoTheCell) {
  desktop.SetClipboardText("99");
  forms::user::Focus(porcentaje);
  forms::user::PressKey(porcentaje, forms::keys::Insert, forms::shift::Shift);
  forms::user::MouseDown(porcentaje, forms::mouse::Right);
  EXPECT_EQ(desktop.ClipboardClears(), 2);
  EXPECT_EQ(porcentaje.Text(), "");
}

}  // namespace
}  // namespace zev::shell
