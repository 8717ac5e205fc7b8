// The box assistants on the Qt desktop, opened through the router over an installed family:
// the additions of box 103 turned to their second page by the scroll bar's thumb and the loss
// compensation of box 108 with its amounts are pictured for a developer to look at (ctest runs
// this once more under Xvfb), as are the deductions of box 105, the balance of box 127 and the
// payments on account of box 128.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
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

// Cells clicked and typed into while the program is still taking the keys before: each amount
// whole in the cell the user clicked, none in the cell a Tab had reached first.
TEST_F(AssistantWindowShot, CellsClickedAndTypedAheadTakeTheirAmountsWhole) {
  QString everyMonth = "1000\t";
  std::map<std::string, std::string> paid{{"TxtPagos(1)", "1,000"}, {"TxtUtilSaldo(1)", ""}};
  for (int month = 2; month <= 16; ++month) {
    everyMonth += QString("[TxtPagos(%1)]1000\t").arg(month);
    paid["TxtPagos(" + std::to_string(month) + ")"] = "1,000";
    paid["TxtUtilSaldo(" + std::to_string(month) + ")"] = "";
  }
  struct Case {
    const char* clave;
    const char* dialogo;
    const char* before;  // taken first, at the user's pace
    QString made;        // the keys and clicks made ahead
    std::map<std::string, std::string> cells;
  };
  const Case cases[] = {
      {"frmanexo128", "FrmAnexo128", "[TxtPagos(1)]", everyMonth, paid},
      {"frmAnexo103", "FrmAnexo103", "[TxtMonto(0)]", "1234\t[TxtMonto(2)]700[TxtMonto(1)]55\t",
       {{"TxtMonto(0)", "1,234"}, {"TxtMonto(1)", "55"}, {"TxtMonto(2)", "700"}}},
      {"frmanexo317A", "FrmAnexo317A", "[TxtSaldoIni(1)]",
       "1000\t[TxtSaldoIni(2)]250[TxtAdiCompMej(1)]500\t[TxtSaldoIni(4)]85",
       {{"TxtSaldoIni(1)", "1,000"}, {"TxtSaldoIni(2)", "250"}, {"TxtAdiCompMej(1)", "500"}, {"TxtSaldoIni(4)", "85"}}},
  };
  for (const Case& c : cases) {
    bool during = false;
    std::map<std::string, std::string> shown;
    Open(c.clave, c.dialogo, [&](forms::Form& f, FormRenderer& r) {
      const auto find = [&](const std::string& name, int index) { return r.WidgetOf(*f.Find(name, index)); };
      sent::Gestures(c.before, find).HandTo(r.Window());
      during = sent::Gestures(c.made, find).HandTo(r.Window());
      for (const auto& [cell, amount] : c.cells) {
        const auto open = cell.find('(');
        shown[cell] = f.Get<forms::TextBox>(cell.substr(0, open), std::stoi(cell.substr(open + 1))).Text();
      }
      Press(r, f.Get<forms::CommandButton>("CmdGrabar"));
    });
    EXPECT_TRUE(during) << c.dialogo << ": all made before the first action ended";
    EXPECT_EQ(shown, c.cells) << c.dialogo;
  }
}

// Every month's payment clicked and typed into through the X server (xdotool), "1000" and Tab,
// at full speed and at 40 ms a key, 0.2 s between months: each amount whole in its own month, however busy the
// machine. It moves the pointer and types into whatever holds the X focus, so it runs only when
// asked (ZEV_KEYS_BY_X, set by scripts/keys-under-load).
TEST_F(AssistantWindowShot, PaymentsClickedAndTypedThroughTheXServerLandWholeInTheirMonths) {
  const QString xdotool = QStandardPaths::findExecutable("xdotool");
  if (QGuiApplication::platformName() != "xcb" || qEnvironmentVariableIsEmpty("ZEV_KEYS_BY_X") || xdotool.isEmpty())
    GTEST_SKIP() << "needs an X server, xdotool and ZEV_KEYS_BY_X";
  constexpr int kMonths = 16;
  constexpr int kRuns = 12;  // for each pace
  constexpr int kWaitMs = 60000;
  int whole = 0, typed = 0;
  std::vector<std::string> broken;
  Open("frmanexo128", "FrmAnexo128", [&](forms::Form& f, FormRenderer& r) {
    QWindow* window = r.Window()->windowHandle();
    const auto cell = [&f](int month) -> forms::TextBox& { return f.Get<forms::TextBox>("TxtPagos", month); };
    for (const char* pace : {"0", "40"})
      for (int run = 0; run < kRuns; ++run) {
        for (int month = 1; month <= kMonths; ++month) {
          cell(month).SetText("");
          f.Get<forms::TextBox>("TxtUtilSaldo", month).SetText("");
        }
        f.Get<forms::TextBox>("TxtUtilSaldo", 1).SetFocus();
        r.Window()->activateWindow();
        if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window; }, 5000)) {
          broken.push_back("(the assistant never had the keyboard)");
          continue;
        }
        Settle();
        // A month at a time, 0.2 s apart, whether or not the program has taken the last one.
        for (int month = 1; month <= kMonths; ++month) {
          QWidget* box = r.WidgetOf(cell(month));
          const QPoint at = box->mapToGlobal(QPoint(box->width() / 2, box->height() / 2));
          QProcess typing;
          typing.start(xdotool, {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1", "key",
                                 "--delay", pace, "1", "0", "0", "0", "Tab"});
          if (!QTest::qWaitFor([&] { return typing.state() == QProcess::NotRunning; }, kWaitMs))
            broken.push_back("(xdotool never ended)");
          QTest::qWait(200);
        }
        // What the X server still holds for the program; a month cut short shows below.
        std::ignore = QTest::qWaitFor([&] { return cell(kMonths).Text() == "1,000"; }, 5000);
        Settle();
        for (int month = 1; month <= kMonths; ++month) {
          ++typed;
          if (cell(month).Text() == "1,000") ++whole;
          else
            broken.push_back(std::string(pace) + " ms, run " + std::to_string(run) + ", month " + std::to_string(month) +
                             ": " + cell(month).Text() + ", its balance: " +
                             f.Get<forms::TextBox>("TxtUtilSaldo", month).Text());
        }
      }
    Press(r, f.Get<forms::CommandButton>("CmdGrabar"));
  });
  std::printf("%d of %d whole\n", whole, typed);
  EXPECT_EQ(broken, std::vector<std::string>{});
  EXPECT_EQ(typed, 2 * kRuns * kMonths);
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
