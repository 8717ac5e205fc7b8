/*
 * Checks a desktop that writes to a stream. A message box is written as "title: prompt" on one
 * line and answered with its default button, or with the first button when no default is named.
 * Requests that need a window return nothing and print a notice, and posted work runs on DoEvents.
 */
#include "platform/forms/ConsoleDesktop.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zev::forms {
namespace {

TEST(ConsoleDesktopTest, AMessageIsWrittenAndAnsweredWithItsDefaultButton) {
  struct Case {
    int style;
    MsgResult answer;
  };
  // OKOnly has one button, so DefaultButton2 still answers OK. RetryCancel names no default and
  // answers Retry.
  const Case cases[] = {
      {mb::OKOnly | mb::Information, MsgResult::OK},
      {mb::OKOnly | mb::DefaultButton2, MsgResult::OK},
      {mb::OKCancel | mb::DefaultButton2, MsgResult::Cancel},
      {mb::YesNo | mb::Question, MsgResult::Yes},
      {mb::YesNo | mb::DefaultButton2, MsgResult::No},
      {mb::YesNoCancel | mb::DefaultButton3, MsgResult::Cancel},
      {mb::AbortRetryIgnore | mb::DefaultButton2, MsgResult::Retry},
      {mb::RetryCancel, MsgResult::Retry},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    ConsoleDesktop desktop(out);
    EXPECT_EQ(desktop.MsgBox("¿Continuar?", c.style, "Título"), c.answer) << c.style;
    EXPECT_EQ(out.str(), "Título: ¿Continuar?\n");
  }
}

TEST(ConsoleDesktopTest, WhatNeedsAWindowIsCancelled) {
  std::ostringstream out;
  ConsoleDesktop desktop(out);
  EXPECT_EQ(desktop.InputBox("Nombre", "Título", "x"), std::nullopt);
  EXPECT_EQ(desktop.ChooseFile({.title = "Abrir"}), std::nullopt);
  EXPECT_EQ(desktop.ChooseFolder("Carpeta", ""), std::nullopt);
  EXPECT_NE(out.str().find("No hay pantalla disponible"), std::string::npos);
  int ran = 0;
  desktop.Post([&] { ++ran; });
  desktop.DoEvents();
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace zev::forms
