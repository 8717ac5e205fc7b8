// The main window's menus open the lists of declarations and the code-table viewer on the Qt
// desktop, each as a modal window centred over the main one. The registered list with two
// declarations (its states drawn as the program's own pictures) and the code-table viewer are
// pictured for a developer to look at (ctest runs this once more under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <map>
#include <string>

#include "gui/FormRenderer.h"
#include "gui/GridCells.h"
#include "gui/QtDesktop.h"
#include "platform/database/Database.h"
#include "platform/forms/User.h"
#include "platform/host/FamilyFolder.h"
#include "support/FamilyTesting.h"
#include "shell/FrmConsultas.h"
#include "shell/FrmContAbrir.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/ModGen00.h"

namespace zev::gui {
namespace {

class ListsWindowShot : public zev::testing::FamilyTest {
 protected:
  // Registers a window and remembers the instance made, so the test can look into it.
  template <typename W>
  void Keep(shell::Context& ctx, const std::string& name) {
    ctx.windows.Register(name, [this, name](shell::Context& c) {
      auto window = std::make_unique<W>(c);
      made_[name] = window.get();
      return window;
    });
  }

  // Two registered declarations and two sent ones, of two taxpayers of the user.
  static void InsertDeclarations(db::Database& db) {
    db.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Tipo_Ingreso, Nombre, Usuario) VALUES (6,?,1,?,?)",
               {"20500000008", "ALFA S.A.", "ADMIN"});
    for (const auto& [ruc, estado] : {std::pair{"20100070970", 1}, {"20500000008", 9}}) {
      db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6,?,'2005','0917',?,'0')",
                 {ruc, estado});
      db.Execute("INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, fec_env, CONTROL, cNumero) "
                 "VALUES (6,?,'2005','0917','001',?,'123456','0')",
                 {ruc, rt::DateTime::Serial(2006, 3, 1)});
    }
  }

  std::map<std::string, forms::Form*> made_;
};

TEST_F(ListsWindowShot, MenusOpenTheListsAndTheRegisteredListIsPictured) {
  QtDesktop desktop;
  auto host = host::WindowRegistry().Register("Quorvel");
  const rt::SystemClock clock{};
  shell::Context ctx(desktop, clock);
  Keep<shell::FrmContAbrir>(ctx, "FrmContAbrir");
  Keep<shell::FrmContAbrirEnv>(ctx, "FrmContAbrirEnv");
  Keep<shell::FrmConsultas>(ctx, "FrmConsultas");
  auto running = shell::ModGen00::Main(ctx, host::cWindows());
  ASSERT_TRUE(running);
  InsertDeclarations(ctx.dbDatos);
  QApplication::processEvents();

  struct Command {
    const char* menu;
    const char* window;
    const char* title;  // "" for a window whose caption is not ours to check
    const char* exit;
    int exitIndex;
    const char* picture;  // "" for none
  };
  const Command commands[] = {
      {"mnuModificar", "FrmContAbrir", "Modificar Declaraciones", "CmdOpciones", 1, "registered-list.png"},
      {"mnuEliminar", "FrmContAbrir", "Eliminar Declaraciones", "CmdOpciones", 1, ""},
      {"mnuRegistrar", "FrmContAbrirEnv", "Registrar número de orden", "CmdOpciones", 1, ""},
      {"mnuEliminar1", "FrmContAbrirEnv", "Eliminar Declaraciones Enviadas", "CmdOpciones", 1, ""},
      {"mnuDocIdent", "FrmConsultas", "", "CmdSalir", -1, "code-table.png"},
  };
  for (const auto& c : commands) {
    made_.erase(c.window);  // a window is released when it closes
    QImage picture;
    QString title;
    int rows = -1;
    bool closed = false;
    QRect frame;
    int pictures = 0;
    // The list shows modally: this runs inside its event loop, as the user would.
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
      const auto found = made_.find(c.window);
      if (found == made_.end() || !found->second->IsLoaded()) return;
      forms::Form& window = *found->second;
      QWidget* widget = desktop.RendererOf(window)->Window();
      title = widget->windowTitle();
      if (auto* table = widget->findChild<QTableView*>()) {
        rows = cells::Rows(*table);
        for (int row = 0; row < cells::Rows(*table); ++row)
          for (int col = 0; col < cells::Columns(*table); ++col)
            if (cells::HasPicture(*table, row, col)) ++pictures;
      }
      frame = widget->frameGeometry();
      picture = widget->grab().toImage();
      forms::user::Click(window.Get<forms::CommandButton>(c.exit, c.exitIndex));
      closed = !window.IsLoaded();
    });
    forms::user::Click(running->mdi->Get<forms::Menu>(c.menu));
    QApplication::processEvents();
    ASSERT_TRUE(made_.count(c.window)) << c.menu;
    EXPECT_TRUE(closed) << c.menu;
    EXPECT_FALSE(picture.isNull()) << c.menu;
    if (*c.title) {
      EXPECT_EQ(title.toStdString(), c.title) << c.menu;
      EXPECT_EQ(rows, 2) << c.menu;
    }
    // The code centres the list on the main window.
    const QRect main = desktop.RendererOf(*running->mdi)->Window()->frameGeometry();
    EXPECT_LE((frame.center() - main.center()).manhattanLength(), 2)
        << c.menu << ": " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // The registered list's states: a diskette for "1", a red cross for "9".
    if (std::string(c.window) == "FrmContAbrir") {
      EXPECT_EQ(pictures, 2) << c.menu;
    }
    if (*c.picture) {
      ASSERT_GT(picture.width() * picture.height(), 0);
      EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../" + c.picture));
    }
  }
  forms::user::Click(running->mdi->Get<forms::Menu>("mnuSalir"));
  QApplication::processEvents();
  EXPECT_FALSE(running->mdi->IsLoaded());
}

}  // namespace
}  // namespace zev::gui
