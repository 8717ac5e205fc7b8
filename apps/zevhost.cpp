// The family's host stand-in: prepares a family folder and registers taxpayers.
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/host/FamilyFolder.h"

namespace {

constexpr const char* kUsage =
    "Uso: zevhost init CARPETA            prepara una carpeta de la familia\n"
    "     zevhost add-taxpayer RUC NOMBRE  registra un contribuyente\n";

int Report(const zev::host::Outcome& outcome) {
  std::fprintf(outcome.ok ? stdout : stderr, "%s\n", outcome.message.c_str());
  return outcome.ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "init") return Report(zev::host::InitFamily(args[1]));
  if (args.size() == 3 && args[0] == "add-taxpayer") return Report(zev::host::AddTaxpayer(args[1], args[2]));
  std::fputs(kUsage, args.empty() || args[0] == "--help" ? stdout : stderr);
  return args.empty() || args[0] == "--help" ? 0 : 2;
}
