// The host's window on the Qt desktop: shown, its title is in the session's registry, where
// the declaration program looks for it.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/QtDesktop.h"
#include "platform/forms/User.h"
#include "platform/host/FrmHost.h"
#include "platform/host/cWindows.h"
#include "platform/host/HostTesting.h"

namespace zev::gui {
namespace {

class HostWindowTest : public host::testing::RuntimeFolderTest {};

TEST_F(HostWindowTest, TheShownHostWindowIsFoundByItsTitle) {
  const host::WindowRegistry registry;  // the session's, in the test's runtime folder
  QtDesktop desktop(registry.Registrar());
  host::FrmHost window(desktop, "/srv/familia/", [](const std::string&) { return true; });
  window.Show();
  QApplication::processEvents();
  EXPECT_EQ(registry.VisibleTitles(), std::vector<std::string>{"Quorvel"});
  EXPECT_TRUE(host::cWindows(registry).CorreApp("Quorvel"));
  EXPECT_FALSE(host::cWindows(registry).CorreApp("quorvel"));
  ASSERT_TRUE(window.Unload());
  QApplication::processEvents();
  EXPECT_FALSE(host::cWindows(registry).CorreApp("Quorvel"));
}

}  // namespace
}  // namespace zev::gui
