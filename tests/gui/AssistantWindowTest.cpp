// The box assistants on the Qt desktop, opened through the router over an installed family:
// the additions of box 103 turned to their second page by the scroll bar's thumb and the loss
// compensation of box 108 with its amounts are pictured for a developer to look at (ctest runs
// this once more under Xvfb), as are the deductions of box 105, the balance of box 127 and the
// payments on account of box 128.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assistants/Ventanas.h"
#include "gui/Faces.h"
#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/QtDesktop.h"
#include "gui/SentEvents.h"
#include "gui/TypedAhead.h"
#include "platform/database/Database.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/User.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"
#include "support/InstallerTesting.h"

namespace zev::gui {
namespace {

using ::zev::testing::kRucAlfa;

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class AssistantWindowShot : public InstalledQtTest {
 protected:
  void SetUp() override {
    InstalledQtTest::SetUp();
    assistants::RegistraVentanas(ctx);
  }

  // Opens the assistant of `clave` and runs `act` once its window is on screen; `act` closes it.
  shell::RouterResult Open(const std::string& clave, const char* dialogo,
                           const std::function<void(forms::Form&, FormRenderer&)>& act,
                           const std::vector<std::string>& datos = {}, bool enviada = false) {
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      forms::Form* form = desktop.LoadedForm(dialogo);
      FormRenderer* renderer = form && form->IsShown() ? desktop.RendererOf(*form) : nullptr;
      if (!renderer) return;
      poll.stop();
      Settle();
      act(*form, *renderer);
    });
    poll.start();
    return shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, enviada ? 1 : 0, clave, "", "", enviada,
                                             enviada ? "001" : "", datos);
  }

  // Clicks into a cell's box and types there as the keyboard does.
  static void Types(FormRenderer& r, forms::Control& cell, const QString& text) {
    QWidget* box = r.WidgetOf(cell);
    sent::Click(box, QPoint(box->width() / 2, box->height() / 2));
    Settle();
    for (QChar ch : text) {
      sent::Key(box, ch.unicode(), QString(ch));
      Settle();
    }
  }
  static void Press(FormRenderer& r, forms::Control& button) {
    QWidget* widget = r.WidgetOf(button);
    sent::Click(widget, QPoint(widget->width() / 2, widget->height() / 2));
    Settle();
  }
  static void Save(const QImage& picture, const char* name) {
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + name));
  }
};

TEST_F(AssistantWindowShot, TheAdditionsTurnToTheirSecondPageWithTheThumb) {
  QImage picture;
  bool secondShown = false, firstHidden = false, focusOnFirstOfPage2 = false;
  QString caption;
  const auto result = Open("frmAnexo103", "FrmAnexo103", [&](forms::Form& f, FormRenderer& r) {
    Types(r, f.Get<forms::TextBox>("TxtMonto", 0), "1234");
    auto* thumb = qobject_cast<QScrollBar*>(r.WidgetOf(f.Get<forms::ScrollBar>("VScroll1")));
    ASSERT_NE(thumb, nullptr);
    // Dragged, not clicked: the model hears the thumb's Scroll.
    thumb->setSliderDown(true);
    thumb->setSliderPosition(2);
    thumb->setSliderDown(false);
    Settle();
    secondShown = r.WidgetOf(f.Get<forms::Frame>("fraAdicion02"))->isVisible();
    firstHidden = !r.WidgetOf(f.Get<forms::Frame>("fraAdicion01"))->isVisible();
    focusOnFirstOfPage2 = f.Get<forms::TextBox>("TxtMonto", 13).HasFocus();
    Types(r, f.Get<forms::TextBox>("TxtMonto", 13), "250000");
    Types(r, f.Get<forms::TextBox>("TxtMonto", 20), "1500");
    Types(r, f.Get<forms::TextBox>("TxtMonto", 26), "75");
    caption = qobject_cast<QLabel*>(r.WidgetOf(f.Get<forms::Label>("lblPartida", 13)))->text();
    picture = r.Window()->grab().toImage();
    Press(r, f.Get<forms::CommandButton>("CmdGrabar"));
  });
  EXPECT_TRUE(secondShown);
  EXPECT_TRUE(firstHidden);
  EXPECT_TRUE(focusOnFirstOfPage2);
  EXPECT_TRUE(caption.contains("\nBase Legal : Inc j)")) << caption.toStdString();
  EXPECT_EQ(result, shell::RouterResult(rt::Currency::FromUnits(252809)));
  Save(picture, "assistant-103-page2.png");
}

// An addition holding 10,000: Shift+Tab into it and "700" replace the amount (QtTest's keys).
TEST_F(AssistantWindowShot, AnAdditionTypedAfterShiftTabReplacesTheOldOne) {
  std::string held, replaced;
  const auto result = Open("frmAnexo103", "FrmAnexo103", [&](forms::Form& f, FormRenderer& r) {
    auto& cell = f.Get<forms::TextBox>("TxtMonto", 0);
    QWidget* box = r.WidgetOf(cell);
    Types(r, cell, "10000");
    QTest::keyClick(box, Qt::Key_Tab);
    Settle();
    held = cell.Text();
    // The window's own focus: a busy window system may not have made the window active yet.
    QTest::keyClick(box->window()->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    Settle();
    QTest::keyClicks(box, "700");
    Settle();
    QTest::keyClick(box, Qt::Key_Tab);
    Settle();
    replaced = cell.Text();
    Press(r, f.Get<forms::CommandButton>("CmdGrabar"));
  });
  EXPECT_EQ(held, "10,000");
  EXPECT_EQ(replaced, "700");
  EXPECT_EQ(result, shell::RouterResult(rt::Currency::FromUnits(700)));
}

// Tab and an amount typed ahead of a busy program: the cell reached takes the amount over the
// one it held, and the cell left keeps its own.
TEST_F(AssistantWindowShot, AnAmountTypedAheadAfterTabReplacesTheNextCells) {
  sent::Ahead ahead;
  const auto result = Open("frmAnexo103", "FrmAnexo103", [&](forms::Form& f, FormRenderer& r) {
    auto& cell = f.Get<forms::TextBox>("TxtMonto", 0);
    Types(r, cell, "10000");
    ahead = sent::TabAndType(f, r, cell, "300", "700");
    Press(r, f.Get<forms::CommandButton>("CmdGrabar"));
  });
  EXPECT_EQ(ahead.left, "10,000");
  EXPECT_EQ(ahead.reached, "700");
  EXPECT_EQ(result, shell::RouterResult(rt::Currency::FromUnits(10700)));
}

TEST_F(AssistantWindowShot, TheLossCompensationWithAmountsIsPictured) {
  QImage picture;
  const auto result = Open("frmAnexo108", "FrmAnexo108", [&](forms::Form& f, FormRenderer& r) {
    const char* amounts[] = {"12000", "8500", "0", "30000", "12000", "4000", "0", "10000"};
    for (int i = 0; i < 8; ++i) Types(r, f.Get<forms::TextBox>("TxtMonto", i), amounts[i]);
    Press(r, f.Get<forms::TextBox>("TxtMonto", 0));
    picture = r.Window()->grab().toImage();
    Press(r, f.Get<forms::CommandButton>("CmdGrabar"));
  }, {"50000", "0"});
  EXPECT_EQ(result, shell::RouterResult(rt::Currency::FromUnits(26000)));
  Save(picture, "assistant-108.png");
}

TEST_F(AssistantWindowShot, TheDeductionsAndThePriorBalanceArePictured) {
  QImage deductions, balance;
  Open("frmAnexo105", "FrmAnexo105", [&](forms::Form& f, FormRenderer& r) {
    Types(r, f.Get<forms::TextBox>("TxtMonto", 0), "45000");
    Types(r, f.Get<forms::TextBox>("TxtMonto", 6), "3200");
    deductions = r.Window()->grab().toImage();
    Press(r, f.Get<forms::CommandButton>("cmdCancelar"));
  });
  const auto result = Open("frmAnexo127", "frmSaldoFavorEjercAnt", [&](forms::Form& f, FormRenderer& r) {
    Types(r, f.Get<forms::TextBox>("TxtValor", 202), "5000");
    Types(r, f.Get<forms::TextBox>("TxtValor", 203), "1200");
    balance = r.Window()->grab().toImage();
    Press(r, f.Get<forms::CommandButton>("cmdAccion", 1));
  });
  EXPECT_EQ(result, shell::RouterResult(std::string("(0)")));
  Save(deductions, "assistant-105.png");
  Save(balance, "assistant-127.png");
}

TEST_F(AssistantWindowShot, ThePaymentsOnAccountWithAFewMonthsArePictured) {
  ctx.dbDatos.Execute("DELETE FROM TMPACTA");
  ctx.dbDatos.Execute("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor)"
                      " VALUES ('200501', '1500', ' ', ' ', '23400', '4', 1)");
  QImage picture;
  std::string total;
  const auto result = Open("frmanexo128", "FrmAnexo128", [&](forms::Form& f, FormRenderer& r) {
    Types(r, f.Get<forms::TextBox>("TxtCompen", 2), "800");
    Types(r, f.Get<forms::TextBox>("TxtPagos", 2), "19750");
    Types(r, f.Get<forms::TextBox>("TxtOtrosCred", 3), "1234567");
    Types(r, f.Get<forms::TextBox>("TxtPagos", 16), "5000");
    Press(r, f.Get<forms::TextBox>("TxtUtilSaldo", 1));
    total = f.Get<forms::TextBox>("TxtTotalImp").Text();
    picture = r.Window()->grab().toImage();
    Press(r, f.Get<forms::CommandButton>("CmdGrabar"));
  });
  EXPECT_EQ(total, "1,285,017");
  EXPECT_EQ(result, shell::RouterResult(rt::Currency::FromUnits(1285017)));
  Save(picture, "assistant-128.png");
}

TEST_F(AssistantWindowShot, ASentCopyTakesNoTypingAndNoCellTakesAPaste) {
  ctx.dbDatos.Execute("INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, casilla, i_valor)"
                      " VALUES (6, ?, '2005', '0917', '001', '547', '900')",
                      {kRucAlfa});
  bool readOnly = false, greyed = false;
  std::string kept;
  Open("frmAnexo105", "FrmAnexo105", [&](forms::Form& f, FormRenderer& r) {
    auto& cell = f.Get<forms::TextBox>("TxtMonto", 0);
    Types(r, cell, "5");
    readOnly = qobject_cast<QLineEdit*>(r.WidgetOf(cell))->isReadOnly();
    greyed = r.WidgetOf(cell)->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Button);
    kept = cell.Text();
    Press(r, f.Get<forms::CommandButton>("cmdCancelar"));
  }, {}, true);
  EXPECT_TRUE(readOnly);
  EXPECT_TRUE(greyed);
  EXPECT_EQ(kept, "900");

  sent::MenuItems offered;
  std::string typed;
  Open("frmAnexo105", "FrmAnexo105", [&](forms::Form& f, FormRenderer& r) {
    auto& cell = f.Get<forms::TextBox>("TxtMonto", 1);
    Types(r, cell, "12");
    QGuiApplication::clipboard()->setText("777");
    // The right button empties the clipboard before the menu offers to paste it.
    offered = sent::ContextMenu(r.WidgetOf(cell), "&Pegar");
    Settle();
    typed = cell.Text();
    Press(r, f.Get<forms::CommandButton>("cmdCancelar"));
  });
  EXPECT_EQ(typed, "12");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "");
  bool pasteOffered = true;
  for (const auto& [text, enabled] : offered)
    if (text == "&Pegar") pasteOffered = enabled;
  EXPECT_FALSE(pasteOffered);
}

// The assistants' captions in the faces they were designed with, by the free faces standing in:
// the additions' items small and serif, the deductions' serif in the window's size, the headings
// bold, the years of 108 larger.
TEST_F(AssistantWindowShot, TheCaptionsTakeTheirDesignedFaces) {
  struct FaceCase {
    const char* name;
    int index;
    const char* face;
  };
  struct Window {
    const char* key;
    const char* dialog;
    std::vector<FaceCase> cases;
    std::vector<std::string> datos;
  };
  const Window windows[] = {
      {"frmAnexo103", "FrmAnexo103",
       {{"lblPartida", 0, "Liberation Serif 6.75"},
        {"lblTipo", -1, "Liberation Sans 8.25 bold"},
        {"lblTotal", -1, "Liberation Sans 8.25"},
        {"TxtMonto", 0, "Liberation Sans 8.25"}}},
      {"frmAnexo105", "FrmAnexo105",
       {{"lblTipo", -1, "Liberation Sans 8.25 bold"},
        {"lblPartida", 0, "Liberation Serif 8.25"},  // the deductions' items larger than the additions'
        {"lblPartida", 2, "Liberation Serif 8.25"},
        {"lblPartida", 7, "Liberation Serif 8.25"}}},
      {"frmAnexo108", "FrmAnexo108", {{"lblAnio", 0, "Liberation Sans 9.75"}, {"TxtMonto", 0, "Liberation Sans 8.25"}},
       {"50000", "0"}},
  };
  for (const auto& window : windows) {
    std::vector<std::string> faces, expected;
    Open(window.key, window.dialog, [&](forms::Form& f, FormRenderer& r) {
      for (const auto& c : window.cases)
        faces.push_back(std::string(c.name) + "(" + std::to_string(c.index) + ") " +
                        faces::FaceOf(*r.WidgetOf(*f.Find(c.name, c.index))));
      Press(r, f.Get<forms::CommandButton>("cmdCancelar"));
    }, window.datos);
    for (const auto& c : window.cases) expected.push_back(std::string(c.name) + "(" + std::to_string(c.index) + ") " + c.face);
    EXPECT_EQ(faces, expected) << window.dialog;
  }
}

}  // namespace
}  // namespace zev::gui
