#pragma once
// The Qt platform a window benchmark runs on: the one QT_QPA_PLATFORM asks for, else the
// display the session has, else Qt's offscreen platform (then asked for, for this process and
// the programs it starts). Its name, for the line that says where the figures come from.
#include <cstdlib>
#include <string>

namespace zev::bench {

inline std::string Plataforma() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
  };
  if (const auto asked = set("QT_QPA_PLATFORM"); !asked.empty()) return asked + " (QT_QPA_PLATFORM)";
  if (const auto wayland = set("WAYLAND_DISPLAY"); !wayland.empty()) return "wayland, display " + wayland;
  if (const auto x = set("DISPLAY"); !x.empty()) return "xcb, display " + x;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return "offscreen (no display)";
}

}  // namespace zev::bench
