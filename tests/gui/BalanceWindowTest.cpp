// The trial balance's tab on the Qt desktop: a new declaration's balance imported from a file
// (the folder walked to by double clicks in the folder list), the tab with its column totals
// under the list, and the per-account editor opened by a double click on a row. The import
// dialog, the tab and the editor are pictured for a developer to look at (ctest runs this once
// more under Xvfb).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/Ventanas.h"
#include "declaration/Frm917.h"
#include "gui/FormRenderer.h"
#include "gui/GridCells.h"
#include "gui/QtDesktop.h"
#include "gui/SentEvents.h"
#include "gui/WhenShown.h"
#include "gui/Widgets.h"
#include "installer/Module1.h"
#include "platform/family/DataControl.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/WindowRegistry.h"
#include "platform/host/cWindows.h"
#include "runtime/TextFile.h"
#include "shell/ModGen00.h"
#include "support/FamilyTesting.h"

namespace zev::gui {
namespace {

namespace fs = std::filesystem;

// The declaration form, telling the test while it exists.
class Declaracion : public declaration::Frm917 {
 public:
  // The constructor stores this object in the test's pointer and the destructor clears it, so
  // `form` is non-null only while a Declaracion exists; the test's watchers poll that pointer to
  // know when the form is up.
  Declaracion(shell::Context& ctx, declaration::Frm917*& vista) : Frm917(ctx), vista_(vista) { vista_ = this; }
  ~Declaracion() override { vista_ = nullptr; }

 protected:
  // Answers true whatever the form holds, so the base class's own version of this check never runs
  // for this form.
  bool ValidaContForm1() override { return true; }

 private:
  // This is a reference to the fixture's `form` member, so the fixture must outlive every
  // Declaracion it creates.
  declaration::Frm917*& vista_;
};

// A double click on a point of a widget, as the window system sends it.
void DobleClic(QWidget* target, QPoint at) {
  // The double-click event comes after a first click and is followed by a release, so the widget
  // sees a complete press, double-click and release sequence; processEvents then lets any slots
  // queued by it run before returning.
  sent::Click(target, at);
  QMouseEvent doble(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(target, &doble);
  sent::Release(target, at, Qt::LeftButton);
  QApplication::processEvents();
}

// A grab that was never taken leaves a 0x0 image, so the assertion fails and Guarda returns before
// saving. The file is written in the parent of the test binary's folder.
void Guarda(const QImage& picture, const char* file) {
  ASSERT_GT(picture.width() * picture.height(), 0) << file;
  EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + file)) << file;
}

class BalanceWindowShot : public zev::testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // The host window is kept in an optional member so it lives as long as the fixture.
    host_.emplace(host::WindowRegistry().Register("Quorvel"));
    // The Frm917 entry is replaced, so each declaration the shell creates is a Declaracion bound
    // to `form`.
    ctx.windows.Register("Frm917", [this](shell::Context& c) { return std::make_unique<Declaracion>(c, form); });
    balance::RegistraVentanas(ctx);
    forms::ScriptedDesktop quiet;
    // The installer runs on a scripted desktop with a 5000 ms limit and must return 0 before the
    // shell is started.
    ASSERT_EQ(installer::Module1(quiet, std::chrono::milliseconds(5000)).Main(), 0);
    // The Running handle is assigned inside the assertion, and the test bodies later reach the
    // menus through it.
    ASSERT_TRUE(running = shell::ModGen00::Main(ctx, host::cWindows()));
    QApplication::processEvents();
  }

  // Members are built in declaration order, and ctx is constructed from desktop and clock, so both
  // must stay above it.
  QtDesktop desktop;
  std::optional<host::WindowRegistry::Window> host_;
  const rt::SystemClock clock{};
  shell::Context ctx{desktop, clock};
  declaration::Frm917* form = nullptr;
  std::optional<shell::ModGen00::Running> running;
};

TEST_F(BalanceWindowShot, AnImportedBalanceShowsItsTotalsAndARowOpensTheEditor) {
  // The first taxpayer's balance file: a profit of 600 on four accounts.
  const fs::path carpeta = root_ / "balances" / "2005";
  // The file is written into a year folder under root_, because the import dialog walks down to
  // that folder below.
  fs::create_directories(carpeta);
  // Each account puts its amount in a different field: 101 in the first, 421 in the second, 601 in
  // the third and 701 in the fourth.
  rt::WriteLines((carpeta / "0917201000709702005.TXT").string(),
                 {"101|1000||||||", "421||400|||||", "601|||300||||", "701||||900|||"});

  QImage importacion, pestana, editor;
  std::vector<std::string> mensajes, pies;
  std::vector<std::string> cajas;
  std::string transferidos, cuentaEditada, saldoEditado;
  bool caminada = false, abierto = false;
  forms::Form* transferencia = nullptr;
  forms::Form* detalle = nullptr;
  std::unique_ptr<WhenShown> enImportacion, enEditor;

  // Message boxes are answered with their first button, their texts kept.
  QTimer respuestas;
  // A modal box runs its own event loop, and this timer keeps firing inside it, so every 20 ms any
  // open message box has its text kept and its first button clicked.
  respuestas.setInterval(20);
  QObject::connect(&respuestas, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && !box->buttons().isEmpty()) {
      mensajes.push_back(box->text().toStdString());
      box->buttons().front()->click();
    }
  });
  respuestas.start();

  // The getter reads `form`, which Declaracion fills in. The steps inside drive the declaration
  // and unload it before the menu click further down returns.
  WhenShown enDeclaracion(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    auto& ruc = form->Get<forms::ComboBox>("CmbRuc");
    // The RUC and activity are set before the tabs are chosen, and the inner SSTab3 is switched
    // only after SSTab1 is on page 1.
    forms::user::Choose(ruc, 0);
    form->Get<forms::OptionButton>("OptActEco", 1).SetValue(true);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab3"), 3);
    QApplication::processEvents();

    // The dialog's watcher is created and started before CmdImportar is clicked, so it is ready
    // when the dialog opens.
    enImportacion = std::make_unique<WhenShown>(
        desktop, [&] { return transferencia = desktop.LoadedForm("frmTransferencia"); }, [&](FormRenderer& dialogo) {
          // Into the file's folder from the root, a double click on each folder.
          auto* lista = qobject_cast<QListWidget*>(dialogo.WidgetOf(transferencia->Get<forms::DirList>("DirDirectorio")));
          // Each component of the folder path, without its root, is looked up in the list and
          // opened by a double click. If a part is not found, the walk stops and `caminada` stays
          // false.
          for (const auto& parte : carpeta.relative_path()) {
            QListWidgetItem* carpetaHija = nullptr;
            // The list is scanned from its last entry upward, so when a name appears twice, the
            // lowest entry is the one taken.
            for (int i = lista ? lista->count() - 1 : -1; i >= 0 && !carpetaHija; --i)
              if (lista->item(i)->text().trimmed() == QString::fromStdString(parte.string())) carpetaHija = lista->item(i);
            if (!carpetaHija) break;
            lista->scrollToItem(carpetaHija);
            DobleClic(lista->viewport(), lista->visualItemRect(carpetaHija).center());
          }
          // The whole path shown by the list must equal the folder the file was written to.
          caminada = transferencia->Get<forms::DirList>("DirDirectorio").Path() == carpeta.string();
          forms::user::Click(transferencia->Get<forms::CommandButton>("cmdTransferir"));
          QApplication::processEvents();
          // The caption is read after processEvents, so the label's update from the transfer has
          // run.
          transferidos = transferencia->Get<forms::Label>("lblTransferidos").Caption();
          // The picture is taken before Cancel closes the dialog.
          importacion = dialogo.Window()->grab().toImage();
          forms::user::Click(transferencia->Get<forms::CommandButton>("cmCancelar"));
        });
    enImportacion->Start();
    forms::user::Click(form->Get<forms::CommandButton>("CmdImportar"));
    QApplication::processEvents();
    const auto& grilla = form->Get<forms::Grid>("grdBalanceAPP");
    // The first two columns carry no totals; footers are collected from column 2 to the end.
    for (int col = 2; col < grilla.ColumnCount(); ++col) pies.push_back(grilla.Column(col).footerText);
    // Boxes 240 to 243 are read as their form values, not as the text shown on screen.
    for (int n = 240; n <= 243; ++n) cajas.push_back(form->Get<forms::TextBox>("TxtValor", n).Text());
    pestana = renderer.Window()->grab().toImage();

    // A double click on the first row opens the editor on its account.
    enEditor = std::make_unique<WhenShown>(
        desktop, [&] { return detalle = desktop.LoadedForm("frmDetalleBalance"); }, [&](FormRenderer& dialogo) {
          abierto = true;
          cuentaEditada = detalle->Get<forms::ComboBox>("cboCuentas").Text().substr(0, 3);
          saldoEditado = detalle->Get<forms::TextBox>("txtSaldo", 0).Text();
          editor = dialogo.Window()->grab().toImage();
          forms::user::Click(detalle->Get<forms::CommandButton>("cmdCerrar"));
        });
    enEditor->Start();
    // If the grid is not drawn as a QTableView, no click happens and `abierto` stays false.
    if (auto* tabla = qobject_cast<QTableView*>(renderer.WidgetOf(grilla))) {
      // The centre of row 0, column 0 lies inside the first data row.
      const QRect fila = tabla->visualRect(tabla->model()->index(0, 0));
      DobleClic(tabla->viewport(), fila.center());
    }
    QApplication::processEvents();
    // The form is unloaded from inside the callback, so the menu action below finishes with the
    // declaration closed.
    form->Unload();
  });
  enDeclaracion.Start();
  // This click starts the whole chain; the callbacks above all run while it and the next
  // processEvents are processed.
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuNueva"));
  QApplication::processEvents();
  // The timer is stopped so no later box, such as one raised at exit, is answered.
  respuestas.stop();

  EXPECT_TRUE(caminada) << "the folder list walks into the file's folder";
  EXPECT_EQ(transferidos, "4 Transferidos");
  EXPECT_EQ(mensajes, std::vector<std::string>{"La importación fue satisfactoria."});
  // Columns 2 to 5 each hold one account's amount. The next four all total 1300, because 1000 +
  // 300 and 400 + 900 both make 1300.
  EXPECT_EQ(pies, (std::vector<std::string>{"1000", "400", "300", "900", "1300", "1300", "1300", "1300", "0", "0",
                                            "1000", "400", "300", "900"}));
  // The 600 is the 900 of account 701 less the 300 of account 601.
  EXPECT_EQ(cajas, (std::vector<std::string>{"0", "600", "600", "0"}));
  EXPECT_TRUE(abierto) << "a double click on a row opens the editor";
  EXPECT_EQ(cuentaEditada, "101");
  EXPECT_EQ(saldoEditado, "1000");
  Guarda(importacion, "balance-import.png");
  Guarda(pestana, "balance-tab.png");
  Guarda(editor, "balance-editor.png");
  // Quitting through the menu must unload the MDI window.
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

// The table keeps bare digits; the list, its footers and boxes 240 to 243 show them as every
// amount of the form shows, at the right of their column, and the account names show whole.
TEST_F(BalanceWindowShot, TheListShowsItsAmountsGroupedAtTheRightAndItsAccountsWhole) {
  std::vector<std::string> guardadas, cajas;
  QStringList pies;
  QString descripcionCortada;
  struct Celda {
    const char* codigo;
    int columna;
    QString texto;
    Qt::Alignment alineacion;
  };
  // The table keeps "431000" and "1500"; the list shows them grouped as "431,000" and "1,500".
  // Column 3 of 101 is never updated and shows empty.
  const Celda celdas[] = {
      {"101", 2, "431,000", Qt::AlignRight},  // saldos_ini_d
      {"101", 3, "", Qt::AlignRight},         // never written
      {"101", 12, "431,000", Qt::AlignRight},  // cuenta_bal_a
      {"701", 15, "1,500", Qt::AlignRight},    // result_nat_g
      {"101", 0, "101", Qt::AlignLeft},
  };
  std::vector<QString> textos;
  std::vector<Qt::Alignment> alineaciones;
  QImage pestana;
  std::unique_ptr<WhenShown> enEditor;
  forms::Form* detalle = nullptr;

  WhenShown enDeclaracion(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    forms::user::Choose(form->Get<forms::ComboBox>("CmbRuc"), 0);
    form->Get<forms::OptionButton>("OptActEco", 1).SetValue(true);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab3"), 3);
    // The rows are updated after the tabs are chosen. Opening and closing the editor then makes
    // the tab show sums taken from the updated table.
    ctx.dbDatos.Execute("UPDATE TMPF917BALANCE SET saldos_ini_d='431000', cuenta_bal_a='431000' WHERE codigo='101'");
    ctx.dbDatos.Execute("UPDATE TMPF917BALANCE SET result_nat_g='1500' WHERE codigo='701'");
    // The editor closed at once: the tab shows the table's sums again.
    enEditor = std::make_unique<WhenShown>(
        desktop, [&] { return detalle = desktop.LoadedForm("frmDetalleBalance"); },
        [&](FormRenderer&) { forms::user::Click(detalle->Get<forms::CommandButton>("cmdCerrar")); });
    // The editor's watcher starts before the button opens it, and it closes the editor at once.
    enEditor->Start();
    forms::user::Click(form->Get<forms::CommandButton>("cmdDetalleBalance"));
    QApplication::processEvents();

    // The dynamic_cast yields null for any other widget type. An ASSERT inside a lambda leaves
    // only the lambda, which skips the remaining checks and the Unload.
    auto* tabla = dynamic_cast<GridTable*>(renderer.WidgetOf(form->Get<forms::Grid>("grdBalanceAPP")));
    ASSERT_NE(tabla, nullptr);
    // The lookup returns the first row whose column 0 equals the code, or -1 when there is none.
    const auto fila = [&](const char* codigo) {
      for (int r = 0; r < cells::Rows(*tabla); ++r)
        if (cells::Text(*tabla, r, 0) == codigo) return r;
      return -1;
    };
    for (const auto& c : celdas) {
      textos.push_back(cells::Text(*tabla, fila(c.codigo), c.columna));
      // The alignment is masked to its horizontal bits, so a vertical flag does not change the
      // comparison.
      alineaciones.push_back(cells::Alignment(*tabla, fila(c.codigo), c.columna) & Qt::AlignHorizontal_Mask);
    }
    const QFontMetrics metricas(tabla->font());
    // The first description wider than column 1, with a margin of 8 pixels added, is kept. An
    // empty result means every name fits.
    for (int r = 0; r < cells::Rows(*tabla) && descripcionCortada.isEmpty(); ++r)
      if (const QString d = cells::Text(*tabla, r, 1); metricas.horizontalAdvance(d) + 8 > tabla->columnWidth(1))
        descripcionCortada = d;
    pies = tabla->Footers();
    // Each box is read twice: its form value goes into `guardadas` and the text its QLineEdit
    // shows goes into `cajas`.
    for (int n = 240; n <= 243; ++n) {
      auto& caja = form->Get<forms::TextBox>("TxtValor", n);
      guardadas.push_back(caja.Text());
      auto* linea = qobject_cast<QLineEdit*>(renderer.WidgetOf(caja));
      cajas.push_back(linea ? linea->text().toStdString() : "");
    }
    pestana = renderer.Window()->grab().toImage();
    form->Unload();
  });
  enDeclaracion.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuNueva"));
  QApplication::processEvents();

  for (std::size_t i = 0; i < std::size(celdas); ++i) {
    SCOPED_TRACE(std::string(celdas[i].codigo) + " column " + std::to_string(celdas[i].columna));
    // This guards the indexing in case the callback stopped before every cell was read.
    ASSERT_LT(i, textos.size());
    EXPECT_EQ(textos[i], celdas[i].texto);
    EXPECT_EQ(alineaciones[i], celdas[i].alineacion);
  }
  EXPECT_EQ(descripcionCortada.toStdString(), "") << "an account name fits its column";
  // The footers include the first two columns, so the amount columns start at index 2 and column
  // 15 is the last.
  ASSERT_EQ(pies.size(), 16);
  EXPECT_EQ(pies[1], "Sub-Totales");
  EXPECT_EQ(pies[2], "431,000");
  EXPECT_EQ(pies[3], "0");
  EXPECT_EQ(pies[15], "1,500");
  EXPECT_EQ(cajas, (std::vector<std::string>{"0", "431,000", "1,500", "0"}));
  EXPECT_EQ(guardadas, (std::vector<std::string>{"0", "431000", "1500", "0"})) << "the boxes keep the bare sums";
  Guarda(pestana, "balance-tab-amounts.png");
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

}  // namespace
}  // namespace zev::gui
