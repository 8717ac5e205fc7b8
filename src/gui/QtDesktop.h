#pragma once
// The desktop of the window model on Qt: forms become windows (FormRenderer), and the
// desktop services become Qt's message boxes, dialogs, cursor, clipboard and printer.
//
// Use: make the QApplication, then one QtDesktop for the program's life, then the forms
// on it; form.Show() opens the window, form.Show(true) returns once the form has unloaded.
// The application's event loop ends when the last form shown on the desktop unloads, not
// when the last window is hidden.
#include <QObject>
#include <QSize>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/forms/Desktop.h"
#include "platform/forms/PostedWork.h"
#include "gui/TypeAhead.h"
#include "gui/WindowHints.h"
#include "runtime/Errors.h"

class QAction;
class QEventLoop;
class QMenu;
class QPoint;
class QPrinter;
class QTranslator;
class QWidget;

namespace zev::gui {

class DialogWindow;
class FormRenderer;
class QtCanvas;

// Tells the session that a top-level window shows `title`, for as long as the returned handle
// lives: the host's check looks for its programs' windows by title. The program wires it
// to the host's window registry.
using TitleRegistrar = std::function<std::shared_ptr<void>(std::string_view title)>;

// The PDF file a document is saved in when the system has no printer, as the system writes
// its paths: the document's name with ".pdf" for the extension of its last component (or
// added to it), "Documento.pdf" in the current folder for a document without a name.
std::string PdfNameFor(std::string_view documentName);
// Whether `file` holds a whole PDF (its end-of-file mark written).
bool CompletePdf(const std::filesystem::path& file);
// The error that says the PDF `pdf` could not be saved and why (`error`, an errno value).
rt::RuntimeError PdfFailure(const std::string& pdf, int error);

class QtDesktop final : public forms::Desktop {
 public:
  // Shown top-level windows register their titles through `registrar`; without one, nowhere.
  explicit QtDesktop(TitleRegistrar registrar = {});
  ~QtDesktop() override;
  QtDesktop(const QtDesktop&) = delete;
  QtDesktop& operator=(const QtDesktop&) = delete;

  // The renderer of a form that is shown; null when it has none.
  FormRenderer* RendererOf(const forms::Form& form) const;
  // The program's main window (the MDI frame's), from whose corner the other windows are
  // placed; null while there is none.
  QWidget* MainWindow() const;
  // The registration of a shown window's title; null when the desktop registers none.
  std::shared_ptr<void> RegisterTitle(std::string_view title) const;

  void ShowForm(forms::Form& form, bool modal) override;
  void HideForm(forms::Form& form) override;
  void FormUnloaded(forms::Form& form) override;

  forms::MsgResult MsgBox(std::string_view prompt, int style, std::string_view title) override;
  forms::MsgResult MsgBox(std::string_view prompt, int style, std::string_view title,
                          std::string_view details) override;
  std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  std::optional<std::string> ChooseFile(const forms::FileChoice& choice) override;
  std::optional<std::string> ChooseFolder(std::string_view title, std::string_view initialDir) override;

  void SetMousePointer(forms::MousePointer p) override;
  forms::MousePointer GetMousePointer() const override { return pointer_; }
  std::string ClipboardText() const override;
  void SetClipboardText(std::string_view text) override;
  void ClearClipboard() override;
  void ShowHelp(std::string_view file, int command, int context) override;
  // The system's default printer, chosen anew for each document on a printer object of its
  // own; with none installed, each document is saved in a PDF file named after it
  // (PdfNameFor), and the user is told where once it has ended.
  printer::Canvas& Printer() override;
  int AverageCharWidth() const override;

  void Post(std::function<void()> work) override;
  void DoEvents() override;

  // A user action runs while one lives (renderers make one around every action): a renderer
  // retired meanwhile is deleted only once no action is under way, since one may be running
  // inside it. The keys and clicks made meanwhile wait until it has ended, however it ended
  // (TypeAhead).
  class Action {
   public:
    explicit Action(QtDesktop& desktop);
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    QtDesktop& desktop_;
    TypeAhead::Action holding_;
  };
  // A menu opened by an action: it takes the keys and clicks while it is open.
  const QAction* ChooseFromMenu(QMenu& menu, const QPoint& at);
  // An error that a handler let through: shown to the user, since it cannot be thrown
  // through Qt's event dispatch.
  void ReportError(const std::exception& error);
  // A dialog's window once its form has gone, hidden and bare, kept for the next dialog: a
  // new window costs the window system's round trips and a fresh drawing buffer each time.
  void KeepSpareDialog(std::unique_ptr<DialogWindow> window);
  // A kept window, one of `size` when there is one; null when none is kept.
  std::unique_ptr<DialogWindow> TakeSpareDialog(QSize size);
  WindowHints& Hints() { return hints_; }

 private:
  void SchedulePosted();
  void Retire(const forms::Form& form);
  void ScheduleRelease();
  QWidget* DialogParent() const;
  QPrinter& PrinterFor(const std::string& documentName);
  [[noreturn]] void NoRoomForPdf() const;
  void TellWhereSaved();

  TitleRegistrar registrar_;
  std::unique_ptr<QTranslator> texts_;  // Qt's own texts in Spanish, while the desktop lives
  WindowHints hints_;
  // Context of the desktop's queued calls: they die with it.
  std::unique_ptr<QObject> context_;
  // Before the renderers: a renderer deleted with the desktop still hands its window back.
  std::vector<std::unique_ptr<DialogWindow>> spareDialogs_;
  std::unordered_map<const forms::Form*, std::unique_ptr<FormRenderer>> renderers_;
  std::vector<std::unique_ptr<FormRenderer>> retired_;
  std::unordered_map<const forms::Form*, QEventLoop*> modalLoops_;
  forms::PostedWork posted_;
  bool runScheduled_ = false;
  bool releaseScheduled_ = false;
  int actions_ = 0;
  TypeAhead typeAhead_;
  KeyboardHandOver handOver_;
  forms::MousePointer pointer_ = forms::MousePointer::Default;
  std::unique_ptr<QPrinter> printer_;  // the last document's, made anew for each
  std::unique_ptr<QtCanvas> canvas_;
  std::string savedAs_;  // the PDF file of the document being printed; empty for a printer
};

}  // namespace zev::gui
