// The programs started where no display can be reached, as over ssh or from cron; and, on a
// real X server, the message box that ends a program whose runtime folder it may not use.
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

#include "support/FamilyTesting.h"
#include "support/Programs.h"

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
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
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
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!std::getenv("DISPLAY") || (platform && std::string_view(platform) != "xcb"))
    GTEST_SKIP() << "needs an X server";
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
    xcb_window_t box = 0;
    for (const auto until = std::chrono::steady_clock::now() + 20s; !box && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(20ms);
      box = x.Shown(name);
    }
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

}  // namespace
}  // namespace zev::testing
