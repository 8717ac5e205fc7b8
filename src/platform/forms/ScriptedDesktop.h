#pragma once
// A desktop for tests: it records every message box and answers it from a queue, runs a
// script for each form shown modally (the test acts as the user inside it), and records
// what the other desktop services were asked. Anything the test did not expect (a message
// box without a queued answer, a modal form without a script, a modal form left open) is a
// ScriptError thrown into the code under test, so the test fails.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/Desktop.h"
#include "platform/forms/PostedWork.h"
#include "platform/printer/RecordingCanvas.h"

namespace zev::forms {

class ScriptError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ScriptedDesktop : public Desktop {
 public:
  struct Message {
    std::string prompt;
    std::string title;
    int style = 0;
    std::string details;
    MsgResult answer = MsgResult::OK;
    int Icon() const { return style & mb::IconMask; }
    int Buttons() const { return style & mb::ButtonsMask; }
  };
  using Script = std::function<void(Form&)>;

  // The answer to the next message box. With `expected` non-empty, the box's text must be it.
  void Answer(MsgResult answer, std::string expected = {});
  // The script for the next modal form, which must be named `formName`.
  void OnModal(std::string formName, Script script);
  void AnswerInput(std::optional<std::string> text);
  void AnswerFile(std::optional<std::string> path);

  const std::vector<Message>& Messages() const { return messages_; }
  // The prompts only, in order: what a test compares most often.
  std::vector<std::string> Prompts() const;
  const std::vector<std::string>& ShownForms() const { return shown_; }
  const std::vector<std::string>& HelpRequests() const { return help_; }
  int ClipboardClears() const { return clipboardClears_; }
  printer::RecordingCanvas& Recording() { return printer_; }
  // Answers and scripts queued and not used.
  bool AllUsed() const { return answers_.empty() && scripts_.empty() && inputs_.empty() && files_.empty(); }

  void ShowForm(Form& form, bool modal) override;
  void HideForm(Form& form) override;
  void FormUnloaded(Form& form) override;
  MsgResult MsgBox(std::string_view prompt, int style, std::string_view title) override;
  MsgResult MsgBox(std::string_view prompt, int style, std::string_view title, std::string_view details) override;
  std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  std::optional<std::string> ChooseFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseFolder(std::string_view title, std::string_view initialDir) override;
  void SetMousePointer(MousePointer p) override { pointer_ = p; }
  MousePointer GetMousePointer() const override { return pointer_; }
  // The clipboard is the test's own, in memory.
  std::string ClipboardText() const override { return clipboard_; }
  void SetClipboardText(std::string_view text) override { clipboard_ = std::string(text); }
  void ClearClipboard() override {
    ++clipboardClears_;
    clipboard_.clear();
  }
  void ShowHelp(std::string_view file, int command, int context) override;
  printer::Canvas& Printer() override { return printer_; }
  int AverageCharWidth() const override { return 6; }
  void Post(std::function<void()> work) override { posted_.Add(std::move(work)); }
  void DoEvents() override { posted_.RunAll(); }

 private:
  struct Expected {
    MsgResult answer;
    std::string text;
  };
  std::deque<Expected> answers_;
  std::deque<std::pair<std::string, Script>> scripts_;
  std::deque<std::optional<std::string>> inputs_;
  std::deque<std::optional<std::string>> files_;
  PostedWork posted_;
  std::vector<Message> messages_;
  std::vector<std::string> shown_;
  std::vector<std::string> help_;
  int clipboardClears_ = 0;
  std::string clipboard_;
  MousePointer pointer_ = MousePointer::Default;
  printer::RecordingCanvas printer_;
};

}  // namespace zev::forms
