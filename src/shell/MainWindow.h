#pragma once
// What the program's procedures and windows ask of the main window while it is loaded. The
// main window sets itself in the context (`Context::mdi`), so none of them needs its class.
#include <string_view>

namespace zev::family {
class ZEVStatBar;
}
namespace zev::forms {
class Form;
}

namespace zev::shell {

class MainWindow {
 public:
  virtual ~MainWindow() = default;

  // The window itself, for a dialog centred on it.
  virtual const forms::Form& Window() const = 0;
  // The status bar shows a declaration: RUC, company name, period, form number.
  virtual void ShowDeclaration(std::string_view ruc, std::string_view nombre, std::string_view periodo,
                               std::string_view formulario) = 0;
  virtual void ClearCompanyName() = 0;
  virtual family::ZEVStatBar& StatusBar() const = 0;
};

}  // namespace zev::shell
