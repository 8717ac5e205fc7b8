#pragma once
// Everything that leaves a form goes through the desktop: showing forms, message boxes,
// input and file choosers, the mouse pointer, the clipboard, help, the printer, and the
// queue of work posted to run after the current handler.
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

namespace zev::printer {
class Canvas;
}

namespace zev::forms {

class Form;

// Message-box buttons, icons and default button, combined as the platform adds them.
namespace mb {
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton1 = 0;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
inline constexpr int ButtonsMask = 0x0F;
inline constexpr int IconMask = 0xF0;
inline constexpr int DefaultMask = 0xF00;
}  // namespace mb

enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

enum class MousePointer { Default = 0, Hourglass = 11 };

struct FileChoice {
  std::string title;
  std::string filter;      // "Texto (*.txt)|*.txt|Todos (*.*)|*.*"
  std::string initialDir;
  std::string fileName;
  bool save = false;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Shows a loaded form. Modal: returns once the form has unloaded.
  virtual void ShowForm(Form& form, bool modal) = 0;
  virtual void HideForm(Form& form) = 0;
  // The form has unloaded: its window goes away (and a modal Show returns).
  virtual void FormUnloaded(Form& form) = 0;

  virtual MsgResult MsgBox(std::string_view prompt, int style, std::string_view title) = 0;
  // The same box with `details` that the user can open and scroll: the whole of a list that the
  // prompt shows only the first lines of, so that the box stays on the screen. Empty: none.
  virtual MsgResult MsgBox(std::string_view prompt, int style, std::string_view title, std::string_view details) = 0;
  virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                              std::string_view defaultText) = 0;
  // A file or folder chosen by the user; nullopt when cancelled.
  virtual std::optional<std::string> ChooseFile(const FileChoice& choice) = 0;
  virtual std::optional<std::string> ChooseFolder(std::string_view title, std::string_view initialDir) = 0;

  virtual void SetMousePointer(MousePointer p) = 0;
  virtual MousePointer GetMousePointer() const = 0;
  // The clipboard's text: what a paste inserts, what a cut or a copy leaves there.
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  virtual void ClearClipboard() = 0;
  // Opens a help file at its contents (command 3) or a context number (command 1).
  virtual void ShowHelp(std::string_view file, int command, int context) = 0;
  // The loaded form named `name`; null when none is loaded.
  Form* LoadedForm(std::string_view name) const;
  // The program's help file, which F1 opens in any window at the window's help context.
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(std::string file) { helpFile_ = std::move(file); }
  virtual printer::Canvas& Printer() = 0;
  // Average character width, in pixels, of the system's variable-pitch font.
  virtual int AverageCharWidth() const = 0;

  // Work to run after the running handler returns (a posted key, say).
  virtual void Post(std::function<void()> work) = 0;
  // Runs what has been posted.
  virtual void DoEvents() = 0;

 private:
  friend class Form;
  std::string helpFile_;
  std::vector<Form*> loaded_;  // in the order they loaded
};

}  // namespace zev::forms
