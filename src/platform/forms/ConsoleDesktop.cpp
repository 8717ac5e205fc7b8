/*
 * Serves the display-less desktop. Each message box is printed to the stream and answered from
 * kButtons, using the style's button set and its default button. Every request that needs a window
 * prints one line through NoDisplay and returns no value. Clipboard, pointer and posted work live
 * in the header and stay within this object.
 */
#include "platform/forms/ConsoleDesktop.h"

#include <algorithm>
#include <array>
#include <iostream>

#include "platform/forms/Form.h"

namespace zev::forms {
namespace {

// The buttons of each button set, in order; the default button picks one of them.
constexpr std::array<std::array<MsgResult, 3>, 6> kButtons = {{
    {MsgResult::OK, MsgResult::OK, MsgResult::OK},
    {MsgResult::OK, MsgResult::Cancel, MsgResult::Cancel},
    {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore},
    {MsgResult::Yes, MsgResult::No, MsgResult::Cancel},
    {MsgResult::Yes, MsgResult::No, MsgResult::No},
    {MsgResult::Retry, MsgResult::Cancel, MsgResult::Cancel},
}};

}  // namespace

ConsoleDesktop::ConsoleDesktop(std::ostream& out) : out_(out) {}
// Delegates to the stream constructor with standard error.
ConsoleDesktop::ConsoleDesktop() : ConsoleDesktop(std::cerr) {}

void ConsoleDesktop::NoDisplay(std::string_view what) {
  out_ << "No hay pantalla disponible: " << what << "\n" << std::flush;
}

void ConsoleDesktop::ShowForm(Form& form, bool) { NoDisplay("no se puede mostrar " + form.Name()); }

MsgResult ConsoleDesktop::MsgBox(std::string_view prompt, int style, std::string_view title) {
  // The short form is the long one with empty details, so both print the same way.
  return MsgBox(prompt, style, title, {});
}

MsgResult ConsoleDesktop::MsgBox(std::string_view prompt, int style, std::string_view title,
                                 std::string_view details) {
  // Without a title the prompt is printed bare, not as ": prompt".
  if (title.empty()) out_ << prompt << "\n";
  else out_ << title << ": " << prompt << "\n";
  if (!details.empty()) out_ << details << "\n";
  out_ << std::flush;
  // The low bits choose a row of kButtons; for example, row 3 holds Yes, No, Cancel.
  const auto set = static_cast<std::size_t>(style & mb::ButtonsMask);
  // A button set outside the six rows is answered OK.
  if (set >= kButtons.size()) return MsgResult::OK;
  // A set of fewer buttons than the default names falls back to its last one.
  const auto button = static_cast<std::size_t>((style & mb::DefaultMask) >> 8);
  // Example: set 3 with default bits 0x100 gives button 1, so the answer is No. Set 0 answers OK
  // whichever default is named.
  return kButtons[set][std::min<std::size_t>(button, 2)];
}

// The title and default text go unused; only the prompt is printed, and the nullopt answer stands
// for a cancelled box.
std::optional<std::string> ConsoleDesktop::InputBox(std::string_view prompt, std::string_view, std::string_view) {
  NoDisplay(prompt);
  return std::nullopt;
}

std::optional<std::string> ConsoleDesktop::ChooseFile(const FileChoice& choice) {
  NoDisplay(choice.title);
  return std::nullopt;
}

std::optional<std::string> ConsoleDesktop::ChooseFolder(std::string_view title, std::string_view) {
  NoDisplay(title);
  return std::nullopt;
}

void ConsoleDesktop::ShowHelp(std::string_view file, int, int) { NoDisplay(file); }

}  // namespace zev::forms
