/*
 * Tests the status bar control. It has four panels showing the document number, name, period and
 * form number, and each panel is refreshed as soon as its property is set. A recording view on the
 * form counts the bar's Items notifications. This lets the tests check that each visible change is
 * reported exactly once and that a repeated or hidden value reports nothing. esruc picks the label
 * of the first panel; semana is stored but has no panel.
 */
#include "platform/family/ZEVStatBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/ScriptedDesktop.h"

namespace zev::family {
namespace {

// Records what a view of the form would be told.
class RecordingView : public forms::FormView {
 public:
  // Only control changes are recorded; form and focus notifications are ignored because the tests
  // count panel updates alone.
  void ControlChanged(forms::Control& c, forms::Prop p) override { changes.push_back({&c, p}); }
  void FormChanged() override {}
  void FocusChanged(forms::Control*) override {}
  struct Change {
    forms::Control* control;
    forms::Prop prop;
  };
  std::vector<Change> changes;
};

class ZEVStatBarTest : public ::testing::Test {
 protected:
  // view is declared after form and so is destroyed first. Detaching it in the destructor body
  // keeps the form from holding a pointer to a destroyed view.
  ZEVStatBarTest() { form.SetView(&view); }
  ~ZEVStatBarTest() override { form.SetView(nullptr); }

  std::vector<std::string> Panels() const {
    std::vector<std::string> out;
    // Panels are numbered from 1.
    for (int i = 1; i <= bar.PanelCount(); ++i) out.push_back(bar.PanelText(i));
    return out;
  }
  int ItemChanges() const {
    int n = 0;
    // Each bool adds 0 or 1, so only the bar's Items changes are counted.
    for (const auto& c : view.changes) n += c.control == &bar && c.prop == forms::Prop::Items;
    return n;
  }

  forms::ScriptedDesktop desktop;
  forms::Form form{desktop, "MDIFrm"};
  RecordingView view;
  ZEVStatBar& bar = form.Add<ZEVStatBar>("BarradeEstadoZEV1");
};

TEST_F(ZEVStatBarTest, IsAStatusBarOfFourEmptyPanelsWithTheDesignValues) {
  EXPECT_EQ(bar.GetKind(), forms::Kind::StatusBar);
  EXPECT_EQ(&form.Get<forms::StatusBar>("BarradeEstadoZEV1"), &bar);
  // Four empty panels at the start, and esruc starts at 1.
  EXPECT_EQ(Panels(), std::vector<std::string>(4));
  EXPECT_EQ(bar.esruc(), 1);
  for (const auto* v : {&bar.numdoc(), &bar.razonsocial(), &bar.formulario(), &bar.periodo_ejercicio(), &bar.semana()})
    EXPECT_EQ(*v, "");
  EXPECT_FALSE(bar.CanFocus());
}

// The order in which the program updates the bar: mode, RUC, name, period, form number.
TEST_F(ZEVStatBarTest, ShowsEachValueAsSoonAsItIsSet) {
  const struct {
    void (ZEVStatBar::*set)(std::string_view);
    std::string value;
    std::vector<std::string> panels;
  } steps[] = {
      {&ZEVStatBar::set_numdoc, "20100070970", {"RUC: 20100070970", "", "", ""}},
      {&ZEVStatBar::set_razonsocial, "PEÑA & HIJOS S.A.", {"RUC: 20100070970", "PEÑA & HIJOS S.A.", "", ""}},
      {&ZEVStatBar::set_periodo_ejercicio, "2005", {"RUC: 20100070970", "PEÑA & HIJOS S.A.", "Periodo: 2005", ""}},
      {&ZEVStatBar::set_formulario, "0917",
       {"RUC: 20100070970", "PEÑA & HIJOS S.A.", "Periodo: 2005", "Formulario: 0917"}},
  };
  // With esruc at 1, the first panel reads "RUC: " followed by the number.
  bar.set_esruc(1);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.value);
    const int before = ItemChanges();
    (bar.*step.set)(step.value);
    EXPECT_EQ(Panels(), step.panels);
    EXPECT_EQ(ItemChanges(), before + 1) << "the view must be told";
  }
}

// The trial-balance import takes the taxpayer from the bar: the values come back as set.
TEST_F(ZEVStatBarTest, GivesBackTheValuesAsSet) {
  bar.set_numdoc("20500000008");
  // Leading and trailing blanks are kept: neither the property nor the panel trims them.
  bar.set_razonsocial("  MI EMPRESA S.A. ");
  bar.set_periodo_ejercicio("2005");
  bar.set_formulario("0917");
  bar.set_semana("00");
  EXPECT_EQ(bar.numdoc(), "20500000008");
  EXPECT_EQ(bar.razonsocial(), "  MI EMPRESA S.A. ");
  EXPECT_EQ(bar.periodo_ejercicio(), "2005");
  EXPECT_EQ(bar.formulario(), "0917");
  EXPECT_EQ(bar.semana(), "00");
  EXPECT_EQ(Panels()[1], "  MI EMPRESA S.A. ");
}

TEST_F(ZEVStatBarTest, ClearingTheTaxpayerKeepsPeriodAndForm) {
  bar.set_numdoc("20500000008");
  bar.set_razonsocial("MI EMPRESA S.A.");
  bar.set_periodo_ejercicio("2005");
  bar.set_formulario("0917");
  // Clearing the name empties only its own panel. Clearing the number then empties the first panel
  // whole, label included.
  bar.set_razonsocial("");
  EXPECT_EQ(Panels(), (std::vector<std::string>{"RUC: 20500000008", "", "Periodo: 2005", "Formulario: 0917"}));
  bar.set_numdoc("");
  EXPECT_EQ(Panels(), (std::vector<std::string>{"", "", "Periodo: 2005", "Formulario: 0917"}));
}

TEST_F(ZEVStatBarTest, ModeNamesTheDocumentNumber) {
  bar.set_numdoc("12345678");
  // esruc 0 gives the "Nro. Doc.:" label. Setting it back to 1 relabels the panel without setting
  // the number again.
  bar.set_esruc(0);
  EXPECT_EQ(bar.esruc(), 0);
  EXPECT_EQ(Panels()[0], "Nro. Doc.: 12345678");
  bar.set_esruc(1);
  EXPECT_EQ(Panels()[0], "RUC: 12345678");
}

TEST_F(ZEVStatBarTest, SettingTheSameValueAgainTellsNothing) {
  bar.set_formulario("0917");
  const int before = ItemChanges();
  bar.set_formulario("0917");
  // semana has no panel, so setting it sends no notification.
  bar.set_semana("01");  // not shown
  EXPECT_EQ(ItemChanges(), before);
}

}  // namespace
}  // namespace zev::family
