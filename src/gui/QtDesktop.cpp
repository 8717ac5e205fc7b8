#include "gui/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <filesystem>
#include <utility>

#include "gui/Accessibility.h"
#include "gui/FormRenderer.h"
#include "gui/ModelWindow.h"
#include "gui/QtCanvas.h"
#include "gui/QtConvert.h"
#include "gui/Styles.h"
#include "gui/WindowHints.h"
#include "platform/forms/Form.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"

namespace zev::gui {

using forms::MsgResult;
namespace mb = forms::mb;

namespace {

struct Button {
  const char* text;
  MsgResult result;
};

// The buttons of each button set, in the order they are shown.
std::vector<Button> ButtonsOf(int style) {
  const Button ok{"Aceptar", MsgResult::OK}, cancel{"Cancelar", MsgResult::Cancel};
  const Button yes{"Sí", MsgResult::Yes}, no{"No", MsgResult::No};
  const Button abort{"Anular", MsgResult::Abort}, retry{"Reintentar", MsgResult::Retry},
      ignore{"Omitir", MsgResult::Ignore};
  switch (style & mb::ButtonsMask) {
    case mb::OKCancel: return {ok, cancel};
    case mb::AbortRetryIgnore: return {abort, retry, ignore};
    case mb::YesNoCancel: return {yes, no, cancel};
    case mb::YesNo: return {yes, no};
    case mb::RetryCancel: return {retry, cancel};
    default: return {ok};
  }
}

// A message box whose buttons answer to their letters, Alt or not, as the platform's do.
class LetteredBox final : public QMessageBox {
 public:
  LetteredBox(QWidget* parent, WindowHints& hints, const TypeAhead& keys, KeyboardHandOver& handOver)
      : QMessageBox(parent), hints_(hints), keys_(keys), handOver_(handOver) {}

  // Qt leaves room for the title in the plain face, and window managers draw it bold and
  // larger, cutting a long one (the form captions are): a strut under the text keeps the box
  // as wide as that title needs, within the screen.
  void MakeRoomForTitle() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid) return;
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * kTitleScale);
    int needed = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarRoom;
    if (const QScreen* shown = screen()) needed = std::min(needed, shown->availableGeometry().width() * 3 / 5);
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // With Alt the letter is the button's shortcut, which a box not yet active lets through.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
      for (QAbstractButton* button : buttons())
        if (!button->shortcut().isEmpty() && button->shortcut()[0].key() == event->key()) {
          button->click();
          return;
        }
    QMessageBox::keyPressEvent(event);
  }

  // An answered message gives the keyboard back to the window it was shown over before its
  // own window goes: else the X server sends the keys typed on to no window of the program,
  // until the window manager gives it back.
  void setVisible(bool visible) override {
    QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    if (!visible && over && over->isVisible() && windowHandle() && windowHandle()->handle())
      handOver_.HandBack(*this, *over, keys_.InputTime());
    QMessageBox::setVisible(visible);
  }

  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    hints_.OfferOnly(*this, {.close = true, .minimise = false, .maximise = false, .resize = false});
  }

 private:
  WindowHints& hints_;
  const TypeAhead& keys_;
  KeyboardHandOver& handOver_;
  static constexpr double kTitleScale = 1.2;
  // The title bar's icon, close button and margins beside the title.
  static constexpr int kTitleBarRoom = 96;
};

QMessageBox::Icon IconOf(int style) {
  switch (style & mb::IconMask) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QString TitleOr(std::string_view title) {
  return title.empty() ? QCoreApplication::applicationName() : Q(title);
}

using ShownButtons = std::vector<std::pair<QAbstractButton*, MsgResult>>;

// The answer of the button pressed; closed without one, what Escape would have answered.
MsgResult AnswerOf(const ShownButtons& shown, const QAbstractButton* clicked, const QAbstractButton* escape) {
  for (const QAbstractButton* pressed : {clicked, escape})
    for (const auto& [button, result] : shown)
      if (button == pressed) return result;
  return shown.front().second;
}

// The window system may still be sending the keys typed as a message closed to its window:
// the window stays a while, hidden, so that they reach the program, which passes them on to
// the window in front (TypeAhead). A message over no window goes at once.
void KeepAfterAnswer(std::unique_ptr<QDialog> answered) {
  static constexpr int kKeptMs = 2000;
  if (!answered->parentWidget()) return;
  QDialog* kept = answered.release();  // its parent window owns it from here
  QTimer::singleShot(kKeptMs, kept, &QObject::deleteLater);
}

// The texts Qt's message box writes itself (the button that opens its details), in Spanish.
class TextosQt final : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    static constexpr std::array<std::array<const char*, 2>, 2> kTextos = {{
        {"Show Details...", "Mostrar detalles..."},
        {"Hide Details...", "Ocultar detalles..."},
    }};
    // A look-up by id alone comes without a context.
    if (!context || !source || std::string_view(context) != "QMessageBox") return {};
    for (const auto& [ingles, espanol] : kTextos)
      if (std::string_view(source) == ingles) return QString::fromUtf8(espanol);
    return {};
  }
};

QString NativeOf(std::string_view systemPath) {
  return systemPath.empty() ? QString() : QString::fromStdString(rt::NativePath(systemPath).string());
}

}  // namespace

QtDesktop::QtDesktop(TitleRegistrar registrar)
    : registrar_(std::move(registrar)), context_(std::make_unique<QObject>()) {
  // A hidden form is still loaded: the program goes on while one is, window or not.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // The desktop's own windows (messages, menus, choosers) speak in the windows' face.
  QApplication::setFont(FontOf(forms::Font{}));
  UseSharedPalettes();
  InstallAccessibility();
  texts_ = std::make_unique<TextosQt>();
  QCoreApplication::installTranslator(texts_.get());
}

QtDesktop::~QtDesktop() {
  // The forms may outlive the desktop's windows: they are told to forget them.
  renderers_.clear();
  retired_.clear();
  spareDialogs_.clear();
  if (pointer_ == forms::MousePointer::Hourglass) QGuiApplication::restoreOverrideCursor();
}

std::shared_ptr<void> QtDesktop::RegisterTitle(std::string_view title) const {
  return registrar_ ? registrar_(title) : nullptr;
}

QWidget* QtDesktop::MainWindow() const {
  for (const auto& [form, renderer] : renderers_)
    if (form->IsMdiFrame && renderer->Live()) return renderer->Window();
  return nullptr;
}

FormRenderer* QtDesktop::RendererOf(const forms::Form& form) const {
  const auto found = renderers_.find(&form);
  return found == renderers_.end() ? nullptr : found->second.get();
}

// ---- forms -------------------------------------------------------------------------------

void QtDesktop::ShowForm(forms::Form& form, bool modal) {
  std::optional<TypeAhead::Modal> typing;
  if (modal) typing.emplace(typeAhead_);
  FormRenderer* renderer = RendererOf(form);
  if (!renderer) {
    QMdiArea* workspace = nullptr;
    if (form.IsMdiChild)
      for (const auto& [shown, r] : renderers_)
        if (shown->IsMdiFrame) workspace = r->MdiArea();
    auto made = std::make_unique<FormRenderer>(*this, form, workspace);
    renderer = made.get();
    renderers_.emplace(&form, std::move(made));
  }
  renderer->Show(modal);
  form.Enter();
  DoEvents();
  if (!modal) return;
  if (!form.IsLoaded() || !form.IsShown()) return;
  QEventLoop loop;
  modalLoops_[&form] = &loop;
  loop.exec(QEventLoop::DialogExec);
  modalLoops_.erase(&form);
}

void QtDesktop::HideForm(forms::Form& form) {
  if (FormRenderer* renderer = RendererOf(form)) renderer->Hide();
  // A modal form that hides gives the control back to the code that showed it: waiting on
  // a window nobody can see would hang the program.
  if (const auto loop = modalLoops_.find(&form); loop != modalLoops_.end()) loop->second->quit();
}

void QtDesktop::FormUnloaded(forms::Form& form) {
  if (const auto loop = modalLoops_.find(&form); loop != modalLoops_.end()) loop->second->quit();
  Retire(form);
}

void QtDesktop::Retire(const forms::Form& form) {
  const auto found = renderers_.find(&form);
  if (found == renderers_.end()) return;
  found->second->Detach();
  retired_.push_back(std::move(found->second));
  renderers_.erase(found);
  if (actions_ == 0) ScheduleRelease();
  // The last form gone ends the program's event loop (outside one, quit does nothing).
  if (renderers_.empty()) QCoreApplication::quit();
}

namespace {

// How many dialog windows wait for the next dialogs: a list and the entry it opens.
constexpr std::size_t kSpareDialogs = 2;

// The window as a new one: no child, title, icon, name or owner of the form it showed.
void Bare(DialogWindow& window) {
  window.hide();
  const QObjectList children = window.children();
  for (QObject* child : children) delete child;
  window.mayClose = {};
  window.setWindowTitle({});
  window.setWindowIcon({});
  window.setObjectName({});
  window.setAccessibleDescription({});
  window.setEnabled(true);
  window.setWindowState(Qt::WindowNoState);  // a dialog left minimised shows anew as designed
  if (QWindow* handle = window.windowHandle()) handle->setTransientParent(nullptr);
}

}  // namespace

void QtDesktop::KeepSpareDialog(std::unique_ptr<DialogWindow> window) {
  Bare(*window);
  if (spareDialogs_.size() < kSpareDialogs) spareDialogs_.push_back(std::move(window));
  else window.release()->deleteLater();
}

std::unique_ptr<DialogWindow> QtDesktop::TakeSpareDialog(QSize size) {
  if (spareDialogs_.empty()) return nullptr;
  auto found = std::ranges::find_if(spareDialogs_, [&](const auto& w) { return w->size() == size; });
  if (found == spareDialogs_.end()) found = spareDialogs_.end() - 1;
  auto window = std::move(*found);
  spareDialogs_.erase(found);
  return window;
}

QtDesktop::Action::Action(QtDesktop& desktop) : desktop_(desktop), holding_(desktop.typeAhead_) {
  ++desktop_.actions_;
}

// The retired renderers' release is queued before holding_ lets the keys and clicks held go on.
QtDesktop::Action::~Action() {
  if (--desktop_.actions_ == 0 && !desktop_.retired_.empty()) desktop_.ScheduleRelease();
}

void QtDesktop::ScheduleRelease() {
  if (releaseScheduled_) return;
  releaseScheduled_ = true;
  QTimer::singleShot(0, context_.get(), [this] {
    releaseScheduled_ = false;
    if (actions_ == 0) retired_.clear();
  });
}

// ---- messages and choosers ---------------------------------------------------------------

QWidget* QtDesktop::DialogParent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

MsgResult QtDesktop::MsgBox(std::string_view prompt, int style, std::string_view title) {
  return MsgBox(prompt, style, title, {});
}

MsgResult QtDesktop::MsgBox(std::string_view prompt, int style, std::string_view title, std::string_view details) {
  auto made = std::make_unique<LetteredBox>(DialogParent(), hints_, typeAhead_, handOver_);
  LetteredBox& box = *made;
  box.setWindowTitle(TitleOr(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(EditorText(prompt));
  box.setIcon(IconOf(style));
  // Qt shows them in a scrolled area under a button of their own, closed at first.
  if (!details.empty()) box.setDetailedText(EditorText(details));
  const auto buttons = ButtonsOf(style);
  ShownButtons shown;
  QAbstractButton* escape = nullptr;
  for (const auto& b : buttons) {
    // Action buttons keep the order they are added in, whatever the desktop's button layout.
    QPushButton* button = box.addButton(QString::fromUtf8(b.text), QMessageBox::ActionRole);
    // Each button answers to its first letter; the text stays as the message shows it.
    button->setShortcut(QKeySequence::mnemonic(u'&' + button->text()));
    shown.emplace_back(button, b.result);
    if (b.result == MsgResult::Cancel || buttons.size() == 1) escape = button;
  }
  const std::size_t defaultIndex = std::min<std::size_t>(static_cast<std::size_t>((style & mb::DefaultMask) >> 8),
                                                         shown.size() - 1);
  box.setDefaultButton(static_cast<QPushButton*>(shown[defaultIndex].first));
  if (escape) box.setEscapeButton(escape);
  box.MakeRoomForTitle();
  {
    const TypeAhead::Modal typing(typeAhead_, &box);
    box.exec();
  }
  const MsgResult answer = AnswerOf(shown, box.clickedButton(), escape);
  KeepAfterAnswer(std::move(made));
  return answer;
}

const QAction* QtDesktop::ChooseFromMenu(QMenu& menu, const QPoint& at) {
  const TypeAhead::Modal typing(typeAhead_);
  return menu.exec(at);
}

std::optional<std::string> QtDesktop::InputBox(std::string_view prompt, std::string_view title,
                                               std::string_view defaultText) {
  QInputDialog dialog(DialogParent());
  dialog.setWindowTitle(TitleOr(title));
  dialog.setLabelText(EditorText(prompt));
  dialog.setTextValue(Q(defaultText));
  dialog.setOkButtonText(QStringLiteral("Aceptar"));
  dialog.setCancelButtonText(QStringLiteral("Cancelar"));
  const TypeAhead::Modal typing(typeAhead_, &dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return U(dialog.textValue());
}

std::optional<std::string> QtDesktop::ChooseFile(const forms::FileChoice& choice) {
  QFileDialog dialog(DialogParent(), Q(choice.title), NativeOf(choice.initialDir), NameFilters(choice.filter));
  dialog.setAcceptMode(choice.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(choice.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setLabelText(QFileDialog::Accept, choice.save ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
  if (!choice.fileName.empty()) dialog.selectFile(Q(choice.fileName));
  const TypeAhead::Modal typing(typeAhead_, &dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return U(dialog.selectedFiles().front());
}

std::optional<std::string> QtDesktop::ChooseFolder(std::string_view title, std::string_view initialDir) {
  const TypeAhead::Modal typing(typeAhead_);
  const QString folder = QFileDialog::getExistingDirectory(DialogParent(), Q(title), NativeOf(initialDir));
  if (folder.isEmpty()) return std::nullopt;
  return U(folder);
}

// ---- other services ----------------------------------------------------------------------

void QtDesktop::SetMousePointer(forms::MousePointer p) {
  if (p == pointer_) return;
  if (pointer_ == forms::MousePointer::Hourglass) QGuiApplication::restoreOverrideCursor();
  if (p == forms::MousePointer::Hourglass) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  pointer_ = p;
}

std::string QtDesktop::ClipboardText() const { return U(QGuiApplication::clipboard()->text()); }
void QtDesktop::SetClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(Q(text)); }
void QtDesktop::ClearClipboard() { QGuiApplication::clipboard()->clear(); }

void QtDesktop::ShowHelp(std::string_view file, int, int) {
  if (!rt::FileExists(file)) {
    MsgBox("No se encuentra el archivo de ayuda " + rt::FullPath(file), mb::OKOnly, "");
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(NativeOf(file)));
}

bool CompletePdf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  constexpr std::streamoff kTail = 64;
  in.seekg(std::max<std::streamoff>(0, size - kTail));
  const std::string tail{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return size > 0 && tail.find("%%EOF") != std::string::npos;
}

rt::RuntimeError PdfFailure(const std::string& pdf, int error) {
  struct Why {
    int number;
    const char* text;
  };
  const Why why = [error]() -> Why {
    if (rt::OutOfRoom(error)) return {rt::err::DiskFull, rt::kDiskFullText};
    switch (error) {
      case EACCES:
      case EPERM:
      case EROFS: return {rt::err::PermissionDenied, "No tiene permiso para escribir en esa carpeta."};
      case ENOENT:
      case ENOTDIR: return {rt::err::PathNotFound, "La carpeta no existe."};
      default: return {rt::err::PathFileAccess, "No se pudo escribir el archivo."};
    }
  }();
  return rt::RuntimeError(why.number, "No se pudo guardar el documento en " + rt::FullPath(pdf) + ": " + why.text);
}

std::string PdfNameFor(std::string_view documentName) {
  static constexpr std::string_view kUnnamed = "Documento.pdf";
  if (documentName.empty()) return (std::filesystem::current_path() / kUnnamed).string();
  const std::size_t separator = documentName.find_last_of("/\\");
  const std::size_t start = separator == std::string_view::npos ? 0 : separator + 1;
  if (start == documentName.size()) return std::string(documentName) + std::string(kUnnamed);
  // A leading dot names a file, it begins no extension.
  const std::size_t dot = documentName.rfind('.');
  const bool extension = dot != std::string_view::npos && dot > start;
  return std::string(documentName.substr(0, extension ? dot : documentName.size())) + ".pdf";
}

printer::Canvas& QtDesktop::Printer() {
  if (!canvas_) {
    canvas_ = std::make_unique<QtCanvas>([this](const std::string& name) -> QPagedPaintDevice& { return PrinterFor(name); });
    canvas_->pageRefused = [this] {
      if (!savedAs_.empty()) NoRoomForPdf();
    };
    canvas_->afterDocument = [this] { TellWhereSaved(); };
  }
  return *canvas_;
}

QPrinter& QtDesktop::PrinterFor(const std::string& documentName) {
  // A printer of its own for each document: one that failed to write a PDF writes nothing more.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  savedAs_.clear();
  // Asked for each document: a printer may have been installed or removed meanwhile.
  if (const QPrinterInfo installed = QPrinterInfo::defaultPrinter(); !installed.isNull()) {
    printer->setPrinterName(installed.printerName());
  } else {
    const std::string pdf = PdfNameFor(documentName);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(NativeOf(pdf));
    // The PDF writer does not tell why it could not write: the file is made here first.
    const int fd = ::open(NativeOf(pdf).toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw PdfFailure(pdf, errno);
    ::close(fd);
    savedAs_ = pdf;
  }
  printer_ = std::move(printer);
  return *printer_;
}

void QtDesktop::NoRoomForPdf() const {
  // The file was made before the document began, so what cuts it short is the room to write it.
  throw PdfFailure(savedAs_, ENOSPC);
}

void QtDesktop::TellWhereSaved() {
  if (savedAs_.empty()) return;
  if (!CompletePdf(NativeOf(savedAs_).toStdString())) {
    std::error_code ec;
    std::filesystem::remove(NativeOf(savedAs_).toStdString(), ec);
    NoRoomForPdf();
  }
  MsgBox("No hay impresora instalada. El documento se guardó en " + rt::FullPath(savedAs_), mb::Information, "");
}

int QtDesktop::AverageCharWidth() const {
  static constexpr int kLetters = 52;
  const QFontMetrics metrics(FontOf(forms::Font{}));
  const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return (width + kLetters / 2) / kLetters;
}

void QtDesktop::ReportError(const std::exception& error) {
  std::string text = error.what();
  if (const auto* runtime = dynamic_cast<const rt::RuntimeError*>(&error))
    text = "Error " + std::to_string(runtime->Number()) + ": " + runtime->Description();
  MsgBox(text, mb::Critical, "");
}

// ---- posted work -------------------------------------------------------------------------

void QtDesktop::Post(std::function<void()> work) {
  posted_.Add(std::move(work));
  SchedulePosted();
}

void QtDesktop::SchedulePosted() {
  if (runScheduled_) return;
  runScheduled_ = true;
  QTimer::singleShot(0, context_.get(), [this] {
    runScheduled_ = false;
    // Run from the event loop, an error has no caller to go to.
    try {
      posted_.RunAll();
    } catch (const std::exception& error) {
      if (!posted_.Empty()) SchedulePosted();
      ReportError(error);
    }
  });
}

void QtDesktop::DoEvents() {
  posted_.RunAll();
  QCoreApplication::processEvents();
}

}  // namespace zev::gui
