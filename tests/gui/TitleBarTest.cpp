// The title bar offers what the window answers to: read back from the X server the list of
// functions the window manager is allowed to offer (runs only on a real X server).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

#include "gui/FormRenderer.h"
#include "gui/QtDesktop.h"
#include "platform/forms/Form.h"
#include "platform/host/HostTesting.h"
#include "platform/host/WindowRegistry.h"

namespace zev::gui {
namespace {

using forms::BorderStyle;

// Bits of the functions word in the Motif window hints, as the window manager reads them.
enum : uint32_t { kResize = 1u << 1, kMove = 1u << 2, kMinimise = 1u << 3, kMaximise = 1u << 4, kClose = 1u << 5 };

// The functions word of the window's hints, or none when it holds no list of functions.
std::optional<uint32_t> OfferedFunctions(QWidget& window) {
  // Only an X platform gives this interface; the test skips on any other before calling here.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11->connection();
  const char name[] = "_MOTIF_WM_HINTS";
  // Asked with only-if-exists set, so the atom is not created when no window has used it.
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr), &std::free);
  if (!atom) return std::nullopt;
  // Reads up to five 32-bit words of the hints: flags, functions, decorations, input mode and
  // status.
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()), atom->atom, atom->atom, 0, 5), nullptr),
      &std::free);
  // Fewer than 8 bytes means no functions word after the flags.
  if (!reply || xcb_get_property_value_length(reply.get()) < 8) return std::nullopt;
  const auto* words = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // Bit 0 of the flags says the functions word is given.
  if (!(words[0] & 1u)) return std::nullopt;
  return words[1];
}

class Plain : public forms::Form {
 public:
  explicit Plain(forms::Desktop& d) : Form(d, "frmPlano") {
    SetCaption("Ventana");
    // Each case's window gets the same place and size, so only the border and the boxes differ.
    Move(0, 0, 4000, 3000);
  }
};

class TitleBarShot : public host::testing::RuntimeFolderTest {};

TEST_F(TitleBarShot, OnlyTheButtonsTheWindowAnswersAreOffered) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
  struct Case {
    const char* what;
    BorderStyle border;
    bool controlBox, minButton, maxButton;
    uint32_t offered;
  };
  const std::vector<Case> cases = {
      {"a dialog without control box", BorderStyle::FixedDialog, false, false, false, kMove},
      {"a register's single border, no box", BorderStyle::FixedSingle, false, true, true, kMove},
      {"a fixed window with its box", BorderStyle::FixedSingle, true, true, true, kMove | kClose | kMinimise},
      {"the main window", BorderStyle::Sizable, true, false, false, kMove | kClose | kResize},
      {"a sizable window with every box", BorderStyle::Sizable, true, true, true,
       kMove | kClose | kResize | kMinimise | kMaximise},
  };
  QtDesktop desktop(host::WindowRegistry().Registrar());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plain form(desktop);
    form.Border = c.border;
    form.ControlBox = c.controlBox;
    form.MinButton = c.minButton;
    form.MaxButton = c.maxButton;
    // Events are processed so that the window exists on the server with its hints before they are
    // read.
    form.Show();
    QApplication::processEvents();
    // The top-level window is the one the X server holds the hints on.
    QWidget* window = desktop.RendererOf(form)->Window()->window();
    EXPECT_EQ(OfferedFunctions(*window), c.offered);
    // Each case's window is unloaded before the next is made from a new form.
    form.Unload();
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace zev::gui
