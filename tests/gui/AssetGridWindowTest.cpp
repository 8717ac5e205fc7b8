// The fixed-asset grid of box 317 on the Qt desktop: its cells' frame, wider than the window,
// is clipped by it and follows the scroll bar, the row labels staying in front; the grid with
// its amounts is pictured at rest and panned for a developer to look at (ctest runs this once
// more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

#include "assistants/Ventanas.h"
#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/SentEvents.h"
#include "gui/TypedAhead.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::gui {
namespace {

using ::zev::testing::kRucAlfa;

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class AssetGridWindowShot : public InstalledQtTest {
 protected:
  void SetUp() override {
    InstalledQtTest::SetUp();
    assistants::RegistraVentanas(ctx);
  }

  // Opens the grid and runs `act` once its window is on screen; `act` closes it.
  shell::RouterResult Open(const std::function<void(forms::Form&, FormRenderer&)>& act) {
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      forms::Form* form = desktop.LoadedForm("FrmAnexo317A");
      FormRenderer* renderer = form && form->IsShown() ? desktop.RendererOf(*form) : nullptr;
      if (!renderer) return;
      poll.stop();
      Settle();
      act(*form, *renderer);
    });
    poll.start();
    return shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, 0, "frmanexo317A", "", "", false, "", {});
  }

  static void Types(FormRenderer& r, forms::Control& cell, const QString& text) {
    QWidget* box = r.WidgetOf(cell);
    sent::Click(box, QPoint(box->width() / 2, box->height() / 2));
    Settle();
    for (QChar ch : text) {
      sent::Key(box, ch.unicode(), QString(ch));
      Settle();
    }
  }
  static void Save(const QImage& picture, const char* name) {
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + name));
  }
};

// Where the frame stands in the window, in pixels, and whether the window shows a row label
// (not the cells behind it) at the labels' middle.
struct Vista {
  int frameX = 0;
  bool clipped = false;
  bool labelsInFront = false;
};

Vista Look(forms::Form& f, FormRenderer& r) {
  QWidget* cells = r.WidgetOf(f.Get<forms::Frame>("Frame2"));
  QWidget* labels = r.WidgetOf(f.Get<forms::Label>("lblClase", 3));
  const QPoint middle = labels->mapTo(r.Window(), QPoint(labels->width() / 2, labels->height() / 2));
  QWidget* shown = r.Window()->childAt(middle);
  const QRect inWindow(cells->mapTo(r.Window(), QPoint(0, 0)), cells->size());
  return {cells->x(), !r.Window()->rect().contains(inWindow),
          shown == labels || (shown && labels->isAncestorOf(shown))};
}

TEST_F(AssetGridWindowShot, TheCellsPanBehindTheRowLabelsAndArePictured) {
  QImage rest, panned;
  Vista atRest, atRight;
  const auto result = Open([&](forms::Form& f, FormRenderer& r) {
    Types(r, f.Get<forms::TextBox>("TxtSaldoIni", 1), "1000");
    Types(r, f.Get<forms::TextBox>("TxtAdiCompMej", 1), "500");
    Types(r, f.Get<forms::TextBox>("TxtSaldoIni", 2), "250000");
    Types(r, f.Get<forms::TextBox>("TxtAdiIncMayorVal", 2), "12000");
    Types(r, f.Get<forms::TextBox>("TxtSaldoIni", 4), "85000");
    Types(r, f.Get<forms::TextBox>("TxtSaldoIni", 1), "");
    atRest = Look(f, r);
    rest = r.Window()->grab().toImage();
    // Enter in the last left column pans to the right half.
    QWidget* mayor = r.WidgetOf(f.Get<forms::TextBox>("TxtAdiIncMayorVal", 1));
    sent::Click(mayor, QPoint(mayor->width() / 2, mayor->height() / 2));
    Settle();
    sent::Key(mayor, Qt::Key_Return, "\r");
    Settle();
    Types(r, f.Get<forms::TextBox>("TxtRetVentas", 1), "200");
    Types(r, f.Get<forms::TextBox>("TxtRetOtros", 4), "5000");
    Types(r, f.Get<forms::TextBox>("TxtAdiOtras", 1), "");
    atRight = Look(f, r);
    panned = r.Window()->grab().toImage();
    QWidget* accept = r.WidgetOf(f.Get<forms::CommandButton>("CmdGrabar"));
    sent::Click(accept, QPoint(accept->width() / 2, accept->height() / 2));
    Settle();
  });
  EXPECT_EQ(atRest.frameX, 143);  // 2142 twips
  EXPECT_EQ(atRight.frameX, -279);  // -4192 twips
  EXPECT_TRUE(atRest.clipped);
  EXPECT_TRUE(atRight.clipped);
  EXPECT_TRUE(atRest.labelsInFront);
  EXPECT_TRUE(atRight.labelsInFront);
  EXPECT_EQ(result, shell::RouterResult(rt::Currency::FromUnits(343300)));
  Save(rest, "asset-grid-317.png");
  Save(panned, "asset-grid-317-panned.png");
}

// "200" typed ahead right after Tab: the cell reached holds 200, not what it held nor a part.
TEST_F(AssetGridWindowShot, AnAmountTypedAheadAfterTabLandsWholeInTheNextCell) {
  sent::Ahead ahead;
  Open([&](forms::Form& f, FormRenderer& r) {
    auto& cell = f.Get<forms::TextBox>("TxtSaldoIni", 1);
    Types(r, cell, "1000");
    ahead = sent::TabAndType(f, r, cell, "500", "200");
    QWidget* accept = r.WidgetOf(f.Get<forms::CommandButton>("CmdGrabar"));
    sent::Click(accept, QPoint(accept->width() / 2, accept->height() / 2));
    Settle();
  });
  EXPECT_EQ(ahead.left, "1,000");
  EXPECT_EQ(ahead.reached, "200");
}

}  // namespace
}  // namespace zev::gui
