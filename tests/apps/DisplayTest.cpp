// The programs started where no display can be reached, as over ssh or from cron; and, on a
// real X server, the message box that ends a program whose runtime folder it may not use, and the
// installer's box of stored values.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/database/Database.h"
#include "runtime/TextFile.h"
#include "support/FamilyTesting.h"
#include "support/Programs.h"
#include "support/StoredRules.h"

namespace zev::testing {
namespace {

using namespace std::chrono_literals;

// The X server that DISPLAY names, as a user sees it: its shown top-level windows by title,
// and the title bar's close button.
class XServer {
 public:
  XServer() : c_(xcb_connect(nullptr, nullptr)) {}
  ~XServer() { xcb_disconnect(c_); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool Connected() const { return xcb_connection_has_error(c_) == 0; }

  // A shown top-level window titled `title`; 0 when there is none.
  xcb_window_t Shown(std::string_view title) const {
    const xcb_window_t root = Root();
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, root), nullptr));
    if (!tree) return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      const Reply<xcb_get_window_attributes_reply_t> attributes(
          xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, children[i]), nullptr));
      if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      const Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(
          c_, xcb_get_property(c_, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
      if (!name) continue;
      const std::string_view text(static_cast<const char*>(xcb_get_property_value(name.get())),
                                  static_cast<std::size_t>(xcb_get_property_value_length(name.get())));
      if (text == title) return children[i];
    }
    return 0;
  }

  // Where a shown window lies on the screen, and the screen's size.
  struct Place {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Place Geometry(xcb_window_t window) const {
    const Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
    const Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, window, Root(), 0, 0), nullptr));
    if (!size || !at) return {};
    return {at->dst_x, at->dst_y, size->width, size->height};
  }
  Place Screen() const {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    return {0, 0, screen->width_in_pixels, screen->height_in_pixels};
  }

  // What the close button of the window's title bar asks of it.
  void Close(xcb_window_t window) const {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("WM_PROTOCOLS");
    event.data.data32[0] = Atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    char bytes[32] = {};
    std::memcpy(bytes, &event, sizeof event);
    xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT, bytes);
    xcb_flush(c_);
  }

 private:
  xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }

  struct Free {
    void operator()(void* p) const { std::free(p); }
  };
  template <typename T>
  using Reply = std::unique_ptr<T, Free>;

  xcb_atom_t Atom(const char* name) const {
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  xcb_connection_t* c_;
};

// The shown top-level window titled `title`, waited for; 0 when none shows in time.
xcb_window_t WaitShown(const XServer& x, std::string_view title, std::chrono::seconds timeout = 20s) {
  xcb_window_t window = 0;
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (!window && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(20ms);
    window = x.Shown(title);
  }
  return window;
}

// A test of windows on a real X server; skipped elsewhere.
bool OnXServer() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return std::getenv("DISPLAY") && (!platform || std::string_view(platform) == "xcb");
}

class UnreachableDisplayTest : public FamilyTest {
 protected:
  // A display named but gone, and nothing else Qt could use instead. Other work on the machine
  // may hold any fixed number, so the first one from 77 that no X server holds.
  static ProgramOptions DisplayGone() {
    int n = 77;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
      ++n;
    return {.set = {{"DISPLAY", ":" + std::to_string(n)}}, .unset = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}};
  }
  static ProgramOptions NoDisplay() { return {.unset = {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}}; }
};

TEST_F(UnreachableDisplayTest, TheInstallerFallsBackToItsConsoleMessages) {
  const auto run = RunProgram({Program("zevinst").string()}, DisplayGone());
  EXPECT_EQ(run.signal, 0) << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
}

// Its fatal message too goes to standard error, word for word as without a display.
TEST_F(UnreachableDisplayTest, TheInstallerSaysWhatItSaysWithoutADisplay) {
  setenv("WINDIR", (root_ / "sin-familia").c_str(), 1);
  const auto gone = RunProgram({Program("zevinst").string()}, DisplayGone());
  const auto none = RunProgram({Program("zevinst").string()}, NoDisplay());
  EXPECT_EQ(gone.signal, 0) << gone.err;
  EXPECT_EQ(gone.status, 1) << gone.err;
  EXPECT_NE(gone.err.find("Debe instalar primero el ZEV"), std::string::npos) << gone.err;
  EXPECT_EQ(gone.err, none.err);
  EXPECT_EQ(gone.out, none.out);
  EXPECT_EQ(gone.status, none.status);
}

TEST_F(UnreachableDisplayTest, WindowProgramsEndWithAMessage) {
  struct Case {
    const char* program;
    ProgramOptions options;
    std::string err;
  };
  const auto gone = DisplayGone();
  const auto& name = gone.set.front().second;
  const Case cases[] = {
      {"zevhost", gone, "zevhost: no se puede conectar con la pantalla (DISPLAY=" + name + ").\n"},
      {"zevdecl", gone, "zevdecl: no se puede conectar con la pantalla (DISPLAY=" + name + ").\n"},
      {"zevhost", NoDisplay(), "zevhost: no hay una pantalla donde mostrar la ventana del anfitrión.\n"},
      {"zevdecl", NoDisplay(), "zevdecl: no hay una pantalla donde mostrar el programa.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program + std::string(c.options.set.empty() ? " without a display" : " with DISPLAY=" + name));
    const auto run = RunProgram({Program(c.program).string()}, c.options);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

// The tests' own platform is a display that can be reached: the programs stay up until ended.
TEST_F(UnreachableDisplayTest, TheOffscreenPlatformCountsAsADisplay) {
  for (const char* program : {"zevhost", "zevdecl"}) {
    SCOPED_TRACE(program);
    const auto run = RunProgram({Program(program).string()}, {.set = {{"QT_QPA_PLATFORM", "offscreen"}},
                                                              .unset = {"DISPLAY", "WAYLAND_DISPLAY"},
                                                              .killAfter = 1500ms});
    EXPECT_EQ(run.signal, SIGKILL) << run.status << ": " << run.err;
    EXPECT_EQ(run.err.find("pantalla"), std::string::npos) << run.err;
  }
}

// Another account's runtime folder (as after `su`, which keeps the first account's session
// folder) ends each program that uses it with a message box under the program's name, and
// status 1 once it is answered. ctest runs this on Xvfb (RuntimeFolderBoxes.UnderXvfb).
using RuntimeFolderOnScreen = FamilyTest;

TEST_F(RuntimeFolderOnScreen, AnotherAccountsFolderIsAMessageBoxAndEndsEachProgram) {
  if (!OnXServer()) GTEST_SKIP() << "needs an X server";
  if (::geteuid() != 0) GTEST_SKIP() << "a folder of another account needs root to make";
  const XServer x;
  ASSERT_TRUE(x.Connected());
  const auto folder = root_ / "run" / "zev";
  std::filesystem::create_directories(folder);
  ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
  const std::vector<std::vector<std::string>> commands = {
      {"zevresum", "0620100066603    0917200500000001234"}, {"zevdecl"}, {"zevhost"}, {"zevinst"}};
  for (const auto& command : commands) {
    const std::string& name = command.front();
    SCOPED_TRACE(name);
    std::vector<std::string> argv = command;
    argv.front() = Program(name).string();
    StartedProgram program(argv, {.timeout = 30s});
    const xcb_window_t box = WaitShown(x, name);
    if (!box) {
      ADD_FAILURE() << "no window titled " << name;
      continue;
    }
    x.Close(box);
    const auto run = program.Wait();
    EXPECT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err.find("carpeta"), std::string::npos) << "said in the box, not on standard error: " << run.err;
  }
}

// The installer's list of stored values an earlier rule let in, on a real X server of 1280 by 1024
// pixels. ctest runs these on Xvfb (InstallerBoxes.UnderXvfb).
class InstallerOnScreen : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    if (!OnXServer()) GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(x_.Connected());
    const auto first = RunProgram({Program("zevinst").string()}, Console());
    ASSERT_EQ(first.status, 0) << first.err;
    // The rules as the earlier version wrote them: a text may hold a NUL, a date be any day.
    auto db = db::Database::Open(Database());
    db::testing::RemakeAll(db, db::testing::WriteLooseChecks);
  }
  std::string Database() const { return Family() + "ZEVBASE.MDB"; }
  std::string Uno(const std::string& sql) const {
    auto db = db::Database::Open(Database());
    return db.Query(sql).First()[0].Text();
  }
  static ProgramOptions Console() { return {.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}}; }
  static StartedProgram OnScreen() { return StartedProgram({Program("zevinst").string()}, {.timeout = 60s}); }
  void FitsTheScreen(xcb_window_t box) const {
    const auto screen = x_.Screen();
    const auto place = x_.Geometry(box);
    EXPECT_GE(place.x, 0);
    EXPECT_GE(place.y, 0);
    EXPECT_LE(place.x + place.width, screen.width) << place.width;
    EXPECT_LE(place.y + place.height, screen.height) << place.height;
  }
  // A run whose box fits the screen, closed by the user as shown; how the run ended.
  ProgramRun RunWithABoxThatFits() const {
    StartedProgram program = OnScreen();
    const xcb_window_t box = WaitShown(x_, "zevinst", 60s);
    EXPECT_NE(box, 0U) << "no window titled zevinst";
    if (box != 0) {
      FitsTheScreen(box);
      x_.Close(box);
    }
    return program.Wait();
  }

  const XServer x_;
};

// A few thousand values: the box fits the screen, its button on it; standard error and the list in
// the family's TMP folder hold every line.
TEST_F(InstallerOnScreen, AFewThousandValuesGiveABoxThatFitsTheScreen) {
  const auto screen = x_.Screen();
  if (screen.width != 1280 || screen.height != 1024) GTEST_SKIP() << "measured on a screen of 1280 by 1024";
  {
    // Every row's surname holds a NUL (written up to it), every other row's payment is a day no
    // calendar has (left as stored).
    auto db = db::Database::Open(Database());
    db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) INSERT INTO F917REDUIT "
               "SELECT 6,'20100066603','2005','0917',0,1,printf('%08d',i),'1','PE'||char(0)||'REZ','GOMEZ','JUAN','',"
               "'2005-03-15','1000','41',CASE WHEN i%2 THEN '2005-02-31' ELSE '2005-04-01' END,'000000' FROM n");
  }
  const auto run = RunWithABoxThatFits();
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.status, 1);
  const auto lines = rt::ReadLines(Family() + "TMP/zevinst.txt", rt::Encoding::Utf8);
  EXPECT_EQ(lines.size(), 1 + 1500 + 1 + 1 + 3000U);
  std::string all;
  for (const auto& line : lines) all += (all.empty() ? "" : "\n") + line;
  EXPECT_NE(run.err.find("zevinst: " + all + "\n"), std::string::npos);
}

// One surname of 20,000 characters, stored past the rules: the box shows it cut and fits the screen;
// the list in the family's TMP folder holds it whole.
TEST_F(InstallerOnScreen, OneValueOfTwentyThousandCharactersGivesABoxThatFitsTheScreen) {
  const auto screen = x_.Screen();
  if (screen.width != 1280 || screen.height != 1024) GTEST_SKIP() << "measured on a screen of 1280 by 1024";
  std::string apellido;
  for (int i = 0; i < 4000; ++i) apellido += "SOTO ";
  apellido.back() = 'S';
  {
    auto db = db::Database::Open(Database());
    db.Execute("PRAGMA ignore_check_constraints=ON");
    db.Execute("INSERT INTO F917REDUIT VALUES (6,'20100066603','2005','0917',0,1,'1001','1',?,'GOMEZ','JUAN','',"
               "'2005-03-15','1000','41','2005-04-01','000000')",
               {apellido});
  }
  const auto run = RunWithABoxThatFits();
  EXPECT_EQ(run.status, 1) << run.err;
  std::string all;
  for (const auto& line : rt::ReadLines(Family() + "TMP/zevinst.txt", rt::Encoding::Utf8)) all += line + "\n";
  EXPECT_NE(all.find("des_apellido_p: \"" + apellido + "\""), std::string::npos);
}

// A run killed while its box is shown has committed its rewrites: the next run tells them, once.
TEST_F(InstallerOnScreen, ARunKilledWhileItsBoxIsShownHasItsRewritesToldByTheNext) {
  {
    auto db = db::Database::Open(Database());
    db.Execute("UPDATE CONT SET Nombre='EMPRESA'||char(0)||'D'");
  }
  {
    StartedProgram program = OnScreen();
    ASSERT_NE(WaitShown(x_, "zevinst", 60s), 0U) << "no window titled zevinst";
  }  // killed as it goes
  EXPECT_EQ(Uno("SELECT hex(Nombre) FROM CONT"), "454D5052455341");
  const auto next = RunProgram({Program("zevinst").string()}, Console());
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_NE(next.err.find("Nombre: \"EMPRESA<NUL>D\" se escribió \"EMPRESA\""), std::string::npos) << next.err;
  const auto quiet = RunProgram({Program("zevinst").string()}, Console());
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
}

}  // namespace
}  // namespace zev::testing
