// The conditions asked of a real window: a box, a code-table list, an option pair, a check box
// and tabs answer as the controls stand, and a name the window lacks reads as nothing.
#include "platform/forms/FormQuery.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedDesktop.h"

namespace zev::forms {
namespace {

TEST(FormQueryTest, EachConditionHoldsAsTheControlsStand) {
  ScriptedDesktop desktop;
  Form form(desktop, "frmPrueba");
  form.Add<TextBox>("txtBlanco").SetText("   ");
  form.Add<TextBox>("txtNombre").SetText("ANA");
  form.Add<TextBox>("txtNombre", 3).SetEnabled(false);
  auto& lista = form.Add<ComboBox>("cboTipo");
  lista.AddItem("INDEPENDIENTE                1");
  lista.AddItem("EMPRESA                      2");
  lista.SetListIndex(1);
  form.Add<ComboBox>("cboVacio").AddItem("UNO        1");
  form.Add<OptionButton>("optSi", 0);
  form.Add<OptionButton>("optSi", 1).SetValue(true);
  form.Add<CheckBox>("chkMarca").SetValue(1);
  auto& tabs = form.Add<TabControl>("tabPaginas");
  tabs.SetTabs(3);
  tabs.SetTab(2);
  tabs.SetTabEnabled(1, false);
  const FormQuery q(form);

  const std::pair<Condition<FormQuery>, bool> cases[] = {
      {Blank<FormQuery>("txtBlanco"), true},
      {Empty<FormQuery>("txtBlanco"), false},
      {Blank<FormQuery>("txtNombre"), false},
      {Blank<FormQuery>("cboTipo"), false},   // a list reads as its chosen item
      {Blank<FormQuery>("cboVacio"), true},   // nothing chosen
      {CodeIs<FormQuery>("cboTipo", "2"), true},
      {CodeIs<FormQuery>("cboVacio", ""), true},
      {Chosen<FormQuery>("optSi", 1), true},
      {Chosen<FormQuery>("optSi", 0), false},
      {Answered<FormQuery>("optSi"), true},
      {Ticked<FormQuery>("chkMarca"), true},
      {Enabled<FormQuery>("txtNombre"), true},
      {Enabled<FormQuery>("txtNombre", 3), false},
      {PageShown<FormQuery>("tabPaginas", 2), true},
      {PageShown<FormQuery>("tabPaginas", 0), false},
      {PageEnabled<FormQuery>("tabPaginas", 1), false},
      {PageEnabled<FormQuery>("tabPaginas", 0), true},
      // A name the window lacks: empty, unchosen, unticked, disabled.
      {Blank<FormQuery>("txtOtro"), true},
      {Chosen<FormQuery>("optOtro", 0), false},
      {Ticked<FormQuery>("chkOtro"), false},
      {Enabled<FormQuery>("txtOtro"), false},
      {PageShown<FormQuery>("tabOtro", 0), false},
  };
  for (const auto& [condicion, espera] : cases)
    EXPECT_EQ(Holds(q, condicion), espera) << (condicion.name ? condicion.name : "") << "(" << condicion.index << ")";
}

}  // namespace
}  // namespace zev::forms
