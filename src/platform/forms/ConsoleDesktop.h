#pragma once
// A desktop for programs that run without a display (zevinst, zevresum from a script): a
// message box is written to standard error as "title: text" and answered with its default
// button, since nobody is there to choose; what needs a window (forms, input, file choosers,
// help) says that no display is available and is answered as cancelled.
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/forms/Desktop.h"
#include "platform/forms/PostedWork.h"
#include "platform/printer/RecordingCanvas.h"

namespace zev::forms {

class ConsoleDesktop final : public Desktop {
 public:
  explicit ConsoleDesktop(std::ostream& out);
  ConsoleDesktop();  // standard error

  void ShowForm(Form& form, bool modal) override;
  void HideForm(Form&) override {}
  void FormUnloaded(Form&) override {}
  MsgResult MsgBox(std::string_view prompt, int style, std::string_view title) override;
  // The details follow the prompt: a stream has no screen to run off.
  MsgResult MsgBox(std::string_view prompt, int style, std::string_view title, std::string_view details) override;
  std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  std::optional<std::string> ChooseFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseFolder(std::string_view title, std::string_view initialDir) override;
  void SetMousePointer(MousePointer p) override { pointer_ = p; }
  MousePointer GetMousePointer() const override { return pointer_; }
  // Without a display the program's clipboard is its own.
  std::string ClipboardText() const override { return clipboard_; }
  void SetClipboardText(std::string_view text) override { clipboard_ = std::string(text); }
  void ClearClipboard() override { clipboard_.clear(); }
  void ShowHelp(std::string_view file, int command, int context) override;
  // Pages drawn here reach no printer.
  printer::Canvas& Printer() override { return printer_; }
  int AverageCharWidth() const override { return kAverageCharWidth; }
  void Post(std::function<void()> work) override { posted_.Add(std::move(work)); }
  void DoEvents() override { posted_.RunAll(); }

 private:
  static constexpr int kAverageCharWidth = 6;
  void NoDisplay(std::string_view what);

  std::ostream& out_;
  PostedWork posted_;
  MousePointer pointer_ = MousePointer::Default;
  std::string clipboard_;
  printer::RecordingCanvas printer_;
};

}  // namespace zev::forms
