#pragma once
// The host's window: its title is what the declaration program looks for at start-up, and
// its buttons start the family's programs.
#include <functional>
#include <string>

#include "platform/forms/Form.h"

namespace zev::host {

inline constexpr const char* kHostTitle = "Quorvel";

class FrmHost : public forms::Form {
 public:
  // `start` runs a program of the family by name ("zevdecl", "zevinst") and says whether it
  // started.
  FrmHost(forms::Desktop& desktop, std::string familyFolder, std::function<bool(const std::string&)> start);

 private:
  void Start(const std::string& program);
  void cmdDeclaracion_Click();
  void cmdInstalar_Click();
  void cmdSalir_Click();
  std::function<bool(const std::string&)> start_;
};

}  // namespace zev::host
