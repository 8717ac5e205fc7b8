// The boxes of the declaration form that have no words of their own on screen: each shows the
// words it is known by and a screen reader hears them. The general-information page and the
// foot of the income-tax page are pictured for a developer to look at.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

#include "declaration/Ventanas.h"
#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace zev::gui {
namespace {

class DeclarationLabelsTest : public InstalledQtTest {
 protected:
  void SetUp() override {
    InstalledQtTest::SetUp();
    declaration::RegistraVentanas(ctx);
    // A message box of the load over an empty declaration is answered, never waited on.
    QObject::connect(&answer_, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    answer_.start(20);
    form_ = ctx.windows.Make("Frm917", ctx);
    form_->Show(false);
    QApplication::processEvents();
    renderer_ = desktop.RendererOf(*form_);
    ASSERT_TRUE(renderer_ && renderer_->Window());
  }
  void TearDown() override {
    form_.reset();
    QApplication::processEvents();
    InstalledQtTest::TearDown();
  }

  // Brings the page holding `name` to the front, as its tabs would: leaving the first tab
  // asks for its answers, which these pages do not need.
  void ShowPageOf(const char* name, int index = -1) {
    for (QWidget* child = Widget(name, index); child && child->parentWidget(); child = child->parentWidget())
      if (auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget())) stack->setCurrentWidget(child);
    QApplication::processEvents();
  }
  QWidget* Widget(const char* name, int index = -1) const {
    const forms::Control* c = form_->Find(name, index);
    return c ? renderer_->WidgetOf(*c) : nullptr;
  }
  std::string Heard(const char* name, int index = -1) const {
    QWidget* w = Widget(name, index);
    if (!w) return "(sin control)";
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
  }
  void Picture(const char* file) const {
    const QImage picture = renderer_->Window()->grab().toImage();
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + file)) << file;
  }

  QTimer answer_;
  std::unique_ptr<forms::Form> form_;
  FormRenderer* renderer_ = nullptr;
};

struct Named {
  const char* name;
  int index;
  const char* heard;
};

// The name and document boxes of the accountant and the representative, with the printed
// declaration's words for them.
TEST_F(DeclarationLabelsTest, TheGeneralInformationBoxesShowAndAreHeardByTheirWords) {
  ShowPageOf("Frame6");
  Picture("declaration-general-information.png");
  for (const char* frame : {"Frame6", "Frame7"}) {
    QWidget* w = Widget(frame);
    ASSERT_TRUE(w && w->isVisible()) << frame;
  }
  constexpr Named kCases[] = {
      {"TxtNombreA", -1, "Apellidos :"},
      {"TxtNombreN", -1, "Nombres :"},
      {"TxtValor", 208, "RUC : 208"},
      {"CmbZona", -1, "Código de zona de la colegiatura o registro :"},
      {"TxtValor", 211, "C. P. C. Nro. : 211"},
      {"TxtValor", 212, "C. M. A. Nro. : 212"},
      {"txtApellidoRL", -1, "Apellidos :"},
      {"txtNombreRL", -1, "Nombres :"},
      {"cboTipDocRepLegal", -1, "Tipo de Documento :"},
      {"TxtValor", 226, "Número de Documento : 226"},
      {"TxtValor", 289, "Número empleado de personal discapacitado : 289"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
    QWidget* w = Widget(c.name, c.index);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Heard(c.name, c.index), c.heard);
  }
}

// The loss balances at the foot of the income-tax page, under the words of the box-108
// assistant that keeps them.
TEST_F(DeclarationLabelsTest, TheLossBalancesAtTheFootOfTheIncomeTaxShowTheirWords) {
  ShowPageOf("TxtCasilla884");
  Picture("declaration-income-tax.png");
  auto* heading = qobject_cast<QLabel*>(Widget("lblSaldoPerdidas"));
  ASSERT_TRUE(heading);
  EXPECT_TRUE(heading->isVisible());
  EXPECT_EQ(heading->text().toStdString(), "Saldo de pérdidas al 31/12/2005");
  EXPECT_EQ(Heard("TxtCasilla884"), "2004");
  EXPECT_EQ(Heard("TxtTotalSaldo"), "Total");
}

// An ITF amount of the debt shows its number only, beside the income-tax box of its row: a
// screen reader hears that row's description and its own number, and scripts still find it by
// its name.
TEST_F(DeclarationLabelsTest, ABoxShownByItsNumberOnlyIsHeardByItsDescription) {
  ShowPageOf("TxtValor", 161);
  constexpr Named kCases[] = {
      {"TxtValor", 161, "A FAVOR DEL FISCO 161"},
      {"TxtValor", 565, "TOTAL DEUDA TRIBUTARIA 565"},
      {"TxtValor", 163, "Pagos realizados con anterioridad a la presentación de este form. 163"},
      {"TxtValor", 164, "Interés moratorio 164"},
      {"TxtValor", 165, "SALDO DE LA DEUDA TRIBUTARIA 165"},
      {"TxtValor", 181, "IMPORTE A PAGAR 181"},
      // A box with words of its own on screen is named by them.
      {"TxtValor", 139, "A FAVOR DEL FISCO 139"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.index));
    QWidget* w = Widget(c.name, c.index);
    ASSERT_TRUE(w);
    EXPECT_EQ(Heard(c.name, c.index), c.heard);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description).toStdString(),
              "TxtValor(" + std::to_string(c.index) + ")");
  }
}

}  // namespace
}  // namespace zev::gui
