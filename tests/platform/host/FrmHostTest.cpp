/*
 * Checks FrmHost on a scripted desktop. Its buttons hand program names to the launch callback, a
 * launch that returns false brings up a critical message, and Escape on cmdSalir unloads the form.
 */
#include "platform/host/FrmHost.h"

#include <gtest/gtest.h>

#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"

namespace zev::host {
namespace {

TEST(FrmHost, ButtonsStartTheFamilysPrograms) {
  forms::ScriptedDesktop desktop;
  std::vector<std::string> started;
  bool works = true;
  // The launcher records each program name and reports success from `works`, so the failure path
  // can be switched on later.
  FrmHost host(desktop, "/srv/familia/", [&](const std::string& p) {
    started.push_back(p);
    return works;
  });
  host.Show();
  EXPECT_EQ(host.Caption(), "Quorvel");
  forms::user::Click(host.Get<forms::CommandButton>("cmdDeclaracion"));
  forms::user::Click(host.Get<forms::CommandButton>("cmdInstalar"));
  EXPECT_EQ(started, (std::vector<std::string>{"zevdecl", "zevinst"}));

  works = false;
  // The scripted desktop must be told the expected message before the click that raises it.
  desktop.Answer(forms::MsgResult::OK, "No se pudo iniciar el programa zevdecl.");
  forms::user::Click(host.Get<forms::CommandButton>("cmdDeclaracion"));
  EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);

  forms::user::PressKey(host.Get<forms::CommandButton>("cmdSalir"), forms::keys::Escape);
  EXPECT_FALSE(host.IsLoaded());
}

}  // namespace
}  // namespace zev::host
