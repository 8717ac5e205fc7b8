// The trial balance's tab on the Qt desktop: a new declaration's balance imported from a file
// (the folder walked to by double clicks in the folder list), the tab with its column totals
// under the list, and the per-account editor opened by a double click on a row. The import
// dialog, the tab and the editor are pictured for a developer to look at (ctest runs this once
// more under Xvfb).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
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
  Declaracion(shell::Context& ctx, declaration::Frm917*& vista) : Frm917(ctx), vista_(vista) { vista_ = this; }
  ~Declaracion() override { vista_ = nullptr; }

 protected:
  bool ValidaContForm1() override { return true; }

 private:
  declaration::Frm917*& vista_;
};

// A double click on a point of a widget, as the window system sends it.
void DobleClic(QWidget* target, QPoint at) {
  sent::Click(target, at);
  QMouseEvent doble(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(target, &doble);
  sent::Release(target, at, Qt::LeftButton);
  QApplication::processEvents();
}

void Guarda(const QImage& picture, const char* file) {
  ASSERT_GT(picture.width() * picture.height(), 0) << file;
  EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + file)) << file;
}

class BalanceWindowShot : public zev::testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    host_.emplace(host::WindowRegistry().Register("Quorvel"));
    ctx.windows.Register("Frm917", [this](shell::Context& c) { return std::make_unique<Declaracion>(c, form); });
    balance::RegistraVentanas(ctx);
    forms::ScriptedDesktop quiet;
    ASSERT_EQ(installer::Module1(quiet, std::chrono::milliseconds(5000)).Main(), 0);
    ASSERT_TRUE(running = shell::ModGen00::Main(ctx, host::cWindows()));
    QApplication::processEvents();
  }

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
  fs::create_directories(carpeta);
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
  respuestas.setInterval(20);
  QObject::connect(&respuestas, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && !box->buttons().isEmpty()) {
      mensajes.push_back(box->text().toStdString());
      box->buttons().front()->click();
    }
  });
  respuestas.start();

  WhenShown enDeclaracion(desktop, [&] { return form; }, [&](FormRenderer& renderer) {
    auto& ruc = form->Get<forms::ComboBox>("CmbRuc");
    forms::user::Choose(ruc, 0);
    form->Get<forms::OptionButton>("OptActEco", 1).SetValue(true);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab1"), 1);
    forms::user::ChooseTab(form->Get<forms::TabControl>("SSTab3"), 3);
    QApplication::processEvents();

    enImportacion = std::make_unique<WhenShown>(
        desktop, [&] { return transferencia = desktop.LoadedForm("frmTransferencia"); }, [&](FormRenderer& dialogo) {
          // Into the file's folder from the root, a double click on each folder.
          auto* lista = qobject_cast<QListWidget*>(dialogo.WidgetOf(transferencia->Get<forms::DirList>("DirDirectorio")));
          for (const auto& parte : carpeta.relative_path()) {
            QListWidgetItem* carpetaHija = nullptr;
            for (int i = lista ? lista->count() - 1 : -1; i >= 0 && !carpetaHija; --i)
              if (lista->item(i)->text().trimmed() == QString::fromStdString(parte.string())) carpetaHija = lista->item(i);
            if (!carpetaHija) break;
            lista->scrollToItem(carpetaHija);
            DobleClic(lista->viewport(), lista->visualItemRect(carpetaHija).center());
          }
          caminada = transferencia->Get<forms::DirList>("DirDirectorio").Path() == carpeta.string();
          forms::user::Click(transferencia->Get<forms::CommandButton>("cmdTransferir"));
          QApplication::processEvents();
          transferidos = transferencia->Get<forms::Label>("lblTransferidos").Caption();
          importacion = dialogo.Window()->grab().toImage();
          forms::user::Click(transferencia->Get<forms::CommandButton>("cmCancelar"));
        });
    enImportacion->Start();
    forms::user::Click(form->Get<forms::CommandButton>("CmdImportar"));
    QApplication::processEvents();
    const auto& grilla = form->Get<forms::Grid>("grdBalanceAPP");
    for (int col = 2; col < grilla.ColumnCount(); ++col) pies.push_back(grilla.Column(col).footerText);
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
    if (auto* tabla = qobject_cast<QTableView*>(renderer.WidgetOf(grilla))) {
      const QRect fila = tabla->visualRect(tabla->model()->index(0, 0));
      DobleClic(tabla->viewport(), fila.center());
    }
    QApplication::processEvents();
    form->Unload();
  });
  enDeclaracion.Start();
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuNueva"));
  QApplication::processEvents();
  respuestas.stop();

  EXPECT_TRUE(caminada) << "the folder list walks into the file's folder";
  EXPECT_EQ(transferidos, "4 Transferidos");
  EXPECT_EQ(mensajes, std::vector<std::string>{"La importación fue satisfactoria."});
  EXPECT_EQ(pies, (std::vector<std::string>{"1000", "400", "300", "900", "1300", "1300", "1300", "1300", "0", "0",
                                            "1000", "400", "300", "900"}));
  EXPECT_EQ(cajas, (std::vector<std::string>{"0", "600", "600", "0"}));
  EXPECT_TRUE(abierto) << "a double click on a row opens the editor";
  EXPECT_EQ(cuentaEditada, "101");
  EXPECT_EQ(saldoEditado, "1000");
  Guarda(importacion, "balance-import.png");
  Guarda(pestana, "balance-tab.png");
  Guarda(editor, "balance-editor.png");
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

}  // namespace
}  // namespace zev::gui
