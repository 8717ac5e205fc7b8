/*
 * Drives the program's start through ModGen00::Main on a scripted desktop and checks the ways it
 * ends early, each with its message: no host window, a second copy, a lock file that cannot be
 * made, database errors and an unusable family folder. A successful start trims the ZEVBASE.INI
 * values, derives the folders from them and writes SystemDB back. MainWindowTest starts the
 * program once per test after registering FakeList windows under the names its commands open.
 * Clicks on menus and toolbar buttons then show which window opened, with which option codes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/database/Database.h"
#include "platform/family/ZEVStatBar.h"
#include "platform/forms/User.h"
#include "platform/host/RuntimeFolder.h"
#include "platform/profile/Profile.h"
#include "shell/ModGen00.h"
#include "shell/ModFuncionesGenerales.h"
#include "shell/ModObjetos.h"
#include "shell/ShellTesting.h"

namespace zev::shell {
namespace {

class StartupTest : public testing::ShellTest {
 protected:
  // The host's window, as the family's host shows it.
  std::optional<host::WindowRegistry::Window> HostUp() { return host::WindowRegistry().Register("Quorvel"); }
  // A start that ends early yields an empty optional, so the failure tests check that and then
  // read the desktop's recorded messages.
  std::optional<ModGen00::Running> Start() { return ModGen00::Main(ctx, host::cWindows()); }
  void SetIni(const char* key, const std::string& value) {
    // A fatal assertion in a void helper returns only from the helper, so a failed write lets the
    // calling test go on.
    ASSERT_TRUE(profile::ProfileFile("ZEVBASE.INI").Write("Options", key, value));
  }
};

TEST_F(StartupTest, WithoutTheHostWindow) {
  // A window whose title only looks like the host's does not count.
  auto other = host::WindowRegistry().Register("quorvel");
  // Scripts the OK answer to the one message the program must show before it stops.
  desktop.Answer(forms::MsgResult::OK, "Debe ejecutar este módulo desde el Vozaderivu del ZEV");
  EXPECT_FALSE(Start());
  EXPECT_EQ(desktop.Messages()[0].title, "Error al ejecutar el módulo");
  EXPECT_EQ(desktop.Messages()[0].Icon(), forms::mb::Critical);
}

TEST_F(StartupTest, ASecondCopy) {
  auto host = HostUp();
  // Holding the single-copy name zevdecl here makes the program's own acquire fail, as if another
  // copy were running.
  auto first = host::SingleCopy::Acquire("zevdecl");
  ASSERT_TRUE(first);
  desktop.Answer(forms::MsgResult::OK, "La Aplicación ya se encuentra en ejecución");
  EXPECT_FALSE(Start());
  EXPECT_EQ(desktop.Messages()[0].title, "Declaración Pago Anual Impuesto a la Renta");
  EXPECT_EQ(desktop.Messages()[0].Icon(), forms::mb::Information);
}

TEST_F(StartupTest, ALockFileThatCannotBeMadeIsToldAndEndsTheProgram) {
  auto host = HostUp();
  const auto lock = host::RuntimeFolder() / "zevdecl.lock";
  std::filesystem::create_directories(lock);  // a folder where the file should be
  desktop.Answer(forms::MsgResult::OK);
  EXPECT_FALSE(Start());
  // Removed before the assertions below, because a failing ASSERT would leave the test and leave
  // the folder in the runtime folder.
  std::filesystem::remove_all(lock);
  ASSERT_EQ(desktop.Messages().size(), 1U);
  // rfind at position 0 checks for a prefix, so whatever text follows the path in the prompt is
  // not fixed by the test.
  EXPECT_EQ(desktop.Messages()[0].prompt.rfind("No se pudo abrir " + lock.string(), 0), 0U) << desktop.Messages()[0].prompt;
  EXPECT_EQ(desktop.Messages()[0].Icon(), forms::mb::Critical);
}

TEST_F(StartupTest, ConfigurationWithBlanksAndTheWorkgroupWrittenBack) {
  auto host = HostUp();
  const profile::ProfileFile ini("ZEVBASE.INI");
  // Blanks around each value must be trimmed, because the expectations below compare against the
  // bare family path and file name.
  SetIni("SysPath", "  " + Family() + " ");
  SetIni("DBPath", " " + Family());
  SetIni("DBName", " ZEVBASE.MDB  ");
  SetIni("SysUser", " ADMIN ");
  auto running = Start();
  ASSERT_TRUE(running);
  EXPECT_EQ(ctx.sSysPath, Family());
  EXPECT_EQ(ctx.sDirTemporal, Family() + "TMP\\");
  EXPECT_EQ(ctx.sRutaRPT, Family() + "RPT");
  EXPECT_EQ(ctx.sBaseDatos, Family() + "ZEVBASE.MDB");
  EXPECT_EQ(ctx.sSysUser, "ADMIN");
  // The help file sits in a folder named after the form code 0917, the same code sFormularioDecl
  // holds.
  EXPECT_EQ(ctx.sHelpFile, Family() + "0917\\zevdecl.hlp");
  EXPECT_EQ(ctx.sFormularioDecl, "0917");
  // The clock is fixed at 15 March 2006 in ShellTest, and the period expected here is 2005.
  EXPECT_EQ(ctx.sPeriodoDecl, "2005");
  // The start writes SystemDB back to ZEVBASE.INI: the database's folder and base name, ending in
  // MDW instead of MDB.
  EXPECT_EQ(ini.Read("Options", "SystemDB"), Family() + "ZEVBASE.MDW");
  EXPECT_TRUE(ctx.dbDatos.IsOpen());
  EXPECT_TRUE(ctx.oUtil);
  const auto& mdi = *running->mdi;
  // HelpAndAbout derives the About box's position from this width of 9720.
  EXPECT_EQ(mdi.Width(), 9720);
  EXPECT_EQ(mdi.Height(), 7320);
  EXPECT_FALSE(mdi.MinButton || mdi.MaxButton);
  EXPECT_EQ(mdi.StatusBar().periodo_ejercicio(), "2005");
  EXPECT_EQ(mdi.StatusBar().formulario(), "0917");
  // The document number stays empty until something fills the bar, as ActualizaBarra does in the
  // mouse test.
  EXPECT_EQ(mdi.StatusBar().numdoc(), "");
}

TEST_F(StartupTest, ConnectionErrors) {
  auto host = HostUp();
  {
    // Another program holds the database exclusively.
    db::OpenOptions exclusive;
    // An exclusive open held by the test makes the program's own open of the same file fail.
    exclusive.exclusive = true;
    auto holder = db::Database::Open(Family() + "ZEVBASE.MDB", exclusive);
    // The prompt is matched in full, including its leading blank.
    desktop.Answer(forms::MsgResult::OK, " 3051- Base esta bloqueda");
    EXPECT_FALSE(Start());
    EXPECT_EQ(desktop.Messages().back().title, "Error de Conección");
    EXPECT_EQ(desktop.Messages().back().style, forms::mb::OKOnly);
  }
  // The holder was closed when the block above ended, so the missing file is the only error in
  // this second case.
  SetIni("DBName", "NOESTA.MDB");
  desktop.Answer(forms::MsgResult::OK);
  EXPECT_FALSE(Start());
  const std::string text = desktop.Messages().back().prompt;
  // Expected form: the message with the quoted full path, a newline, then the error number after a
  // blank.
  EXPECT_EQ(text, "No se encuentra el archivo '" + Family() + "NOESTA.MDB'.\n 3024");
}

// Another program's database named in the configuration: refused before a byte of it changes
// (the program's own open would have switched its journal).
TEST_F(StartupTest, AnotherProgramsDatabaseIsRefusedUntouched) {
  auto host = HostUp();
  const std::string otra = Family() + "OTRA.DB";
  {
    auto db = db::Database::Create(otra);
    db.Execute("CREATE TABLE notas (texto Text(10))");
    // With journal mode DELETE, no -wal file exists beside the database. A -wal file after the
    // start would therefore show that the program had opened it and switched its journal.
    db.Query("PRAGMA journal_mode=DELETE");
  }
  // Reads the whole file as bytes, so a change anywhere in it is caught, not only in the table.
  const auto bytes = [&] {
    std::ifstream in(otra, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string antes = bytes();
  SetIni("DBName", "OTRA.DB");
  desktop.Answer(forms::MsgResult::OK);
  EXPECT_FALSE(Start());
  EXPECT_EQ(desktop.Messages().back().title, "Error de Conección");
  EXPECT_TRUE(desktop.Messages().back().prompt.starts_with("Formato de base de datos no reconocido"))
      << desktop.Messages().back().prompt;
  EXPECT_TRUE(desktop.Messages().back().prompt.ends_with("\n 3343"));
  EXPECT_EQ(bytes(), antes);
  EXPECT_FALSE(std::filesystem::exists(otra + "-wal"));
}

TEST_F(StartupTest, AnUnusableFamilyFolderEndsWithAMessage) {
  auto host = HostUp();
  // Both an empty SysPath and a folder that does not exist must stop the start, with a message
  // that names the SysPath key.
  for (const std::string& path : {std::string(), (root_ / "noexiste").string() + "/"}) {
    SetIni("SysPath", path);
    desktop.Answer(forms::MsgResult::OK);
    EXPECT_FALSE(Start());
    EXPECT_NE(desktop.Messages().back().prompt.find("SysPath"), std::string::npos) << path;
  }
}

// A window of a later part, standing in for the real one: it records how it was opened.
class FakeList : public forms::Form, public ListWindow {
 public:
  // The log is held by reference and belongs to the test fixture, so it must outlive each
  // FakeList.
  FakeList(Context& ctx, std::string name, std::vector<std::string>& log)
      : Form(ctx.desktop, name), log_(log), ctx_(ctx) {}

 protected:
  void Form_Load() override {
    // Logs the window name, the iOpcion set before loading and the context's iOpcionMenu at load
    // time, for example "FrmContAbrir 1 1".
    log_.push_back(Name() + " " + std::to_string(iOpcion) + " " + std::to_string(ctx_.iOpcionMenu));
  }

 private:
  std::vector<std::string>& log_;
  Context& ctx_;
};

class MainWindowTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    host_ = HostUp();
    // The commands look their windows up by these names, so each of them gets a FakeList that
    // records how it was opened.
    for (const char* name : {"Frm917", "FrmContAbrir", "FrmContAbrirEnv", "FrmConsultas", "FrmImpresion"})
      ctx.windows.Register(name, [this, name](Context& c) { return std::make_unique<FakeList>(c, name, opened); });
    // Started only after the registrations, so the menus already find the fake windows.
    running_ = Start();
    ASSERT_TRUE(running_);
  }
  MDIFrm& Mdi() { return *running_->mdi; }
  // Each window the command opens is closed at once.
  void CloseNext(const std::string& name) {
    // The window unloads itself as soon as it shows modally, so the click returns and the next
    // case can run.
    desktop.OnModal(name, [](forms::Form& f) { f.Unload(); });
  }

  std::optional<host::WindowRegistry::Window> host_;
  std::optional<ModGen00::Running> running_;
  std::vector<std::string> opened;
};

TEST_F(MainWindowTest, MenuCommandsAndTheirOptionCodes) {
  struct Case {
    const char* menu;
    int toolbarButton;  // 0: none
    const char* window;
    std::string opened;  // window, its iOpcion, iOpcionMenu
    bool historico;
  };
  const Case cases[] = {
      {"mnuNueva", 1, "Frm917", "Frm917 0 0", false},
      {"mnuModificar", 2, "FrmContAbrir", "FrmContAbrir 1 1", false},
      {"mnuDocIdent", 0, "FrmConsultas", "FrmConsultas 0 1", false},
      // Eliminar of the registered declarations leaves the option code as it was.
      {"mnuEliminar", 3, "FrmContAbrir", "FrmContAbrir 3 1", false},
      {"mnuImprimir", 4, "FrmImpresion", "FrmImpresion 0 1", false},
      {"mnupais", 0, "FrmConsultas", "FrmConsultas 0 2", false},
      {"mnuRegistrar", 7, "FrmContAbrirEnv", "FrmContAbrirEnv 0 1", false},
      {"mnuUIT", 0, "FrmConsultas", "FrmConsultas 0 3", false},
      {"mnuEliminar1", 0, "FrmContAbrirEnv", "FrmContAbrirEnv 0 3", false},
      {"mnuImprimir1", 0, "FrmImpresion", "FrmImpresion 0 3", true},
  };
  for (const auto& c : cases) {
    CloseNext(c.window);
    forms::user::Click(Mdi().Get<forms::Menu>(c.menu));
    ASSERT_FALSE(opened.empty()) << c.menu;
    EXPECT_EQ(opened.back(), c.opened) << c.menu;
    // Only mnuImprimir1, the last case, expects bImpHistorico set, so the flag is checked after
    // each command.
    EXPECT_EQ(ctx.bImpHistorico, c.historico) << c.menu;
    // The busy pointer must be back to the default once the opened window has closed.
    EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default) << c.menu;
    if (c.toolbarButton == 0) continue;
    opened.clear();
    CloseNext(c.window);
    forms::user::ClickButton(Mdi().Get<forms::Toolbar>("tlbMenu"), c.toolbarButton);
    ASSERT_EQ(opened.size(), 1u) << "button " << c.toolbarButton;
    // The button must open the same window with the same iOpcion. The last field, iOpcionMenu, is
    // cut off before comparing, so "FrmContAbrir 1 1" is compared as "FrmContAbrir 1".
    EXPECT_EQ(opened.back().substr(0, opened.back().rfind(' ')), std::string(c.opened).substr(0, std::string(c.opened).rfind(' ')));
  }
  // Separators run nothing.
  opened.clear();
  // Indexes 6, 8 and 9 of tlbMenu are separators, so clicking them must open nothing.
  for (int index : {6, 8, 9}) forms::user::ClickButton(Mdi().Get<forms::Toolbar>("tlbMenu"), index);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(MainWindowTest, HelpAndAbout) {
  forms::user::ClickButton(Mdi().Get<forms::Toolbar>("tlbMenu"), 10);
  forms::user::Click(Mdi().Get<forms::Menu>("mnuContenido"));
  // Toolbar button 10 and mnuContenido must both ask for the same help file, with the same suffix.
  EXPECT_EQ(desktop.HelpRequests(), (std::vector<std::string>{Family() + "0917\\zevdecl.hlp|3|0",
                                                             Family() + "0917\\zevdecl.hlp|3|0"}));
  desktop.OnModal("frmAcercade", [&](forms::Form& about) {
    EXPECT_EQ(about.Caption(), "Acerca de Quorvel ");
    EXPECT_EQ(about.Get<forms::TextBox>("txtVersion").Text(), "Versión 1.0");
    EXPECT_EQ(about.Width(), 5355);
    // The About box is centred within the main window's width: (9720 - 5355) / 2 = 2182.
    EXPECT_EQ(about.Left(), (9720 - 5355) / 2);
    forms::user::Click(about.Get<forms::CommandButton>("cmdAceptar"));
  });
  forms::user::Click(Mdi().Get<forms::Menu>("mnuAcercade"));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(MainWindowTest, MovingTheMouseClearsTheCompanyName) {
  auto& bar = Mdi().StatusBar();
  auto& toolbar = Mdi().Get<forms::Toolbar>("tlbMenu");
  const auto show = [&] { ModFuncion::ActualizaBarra(ctx, "20100070970", "EMPRESA", "2005", "0917"); };
  struct Case {
    const char* where;
    std::function<void()> move;
    bool cleared;
  };
  // Over button 1 or separator 6 the company name stays. Over button 5, button 10, past the
  // buttons or on the background it is cleared. The document number stays in each case.
  const Case cases[] = {
      {"over button 1", [&] { forms::user::MouseMove(toolbar, toolbar.ButtonLeft(1) + 10, 100); }, false},
      {"over separator 6", [&] { forms::user::MouseMove(toolbar, toolbar.ButtonLeft(6), 100); }, false},
      {"over button 5", [&] { forms::user::MouseMove(toolbar, toolbar.ButtonLeft(5) + 10, 100); }, true},
      {"over button 10", [&] { forms::user::MouseMove(toolbar, toolbar.ButtonLeft(10) + 10, 100); }, true},
      {"past the buttons", [&] { forms::user::MouseMove(toolbar, 9000, 100); }, true},
      {"over the background", [&] { forms::user::MouseMove(Mdi().Get<forms::PictureBox>("Picture2"), 10, 10); }, true},
  };
  for (const auto& c : cases) {
    // The bar is filled again before each move, so each case starts with the name shown.
    show();
    c.move();
    EXPECT_EQ(bar.razonsocial().empty(), c.cleared) << c.where;
    EXPECT_EQ(bar.numdoc(), "20100070970") << c.where;
  }
}

TEST_F(MainWindowTest, SalirEndsTheProgram) {
  forms::user::Click(Mdi().Get<forms::Menu>("mnuSalir"));
  // Salir must unload the main window, close the database and release oUtil.
  EXPECT_FALSE(Mdi().IsLoaded());
  EXPECT_FALSE(ctx.dbDatos.IsOpen());
  EXPECT_FALSE(ctx.oUtil);
}

}  // namespace
}  // namespace zev::shell
