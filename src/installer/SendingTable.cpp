#include "installer/SendingTable.h"

#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

namespace zev::installer {
namespace {

constexpr std::size_t kFields = 13;

// Thirteen fields each ended by "|" make fourteen pieces; what follows the thirteenth "|" is
// not read.
std::vector<std::string> SplitFields(std::string_view line) {
  const auto pieces = rt::Split(line, '|');
  if (pieces.size() <= kFields)
    throw rt::RuntimeError(rt::err::InvalidCall, "no tiene los " + std::to_string(kFields) +
                                                     " campos terminados en \"|\"");
  return std::vector<std::string>(pieces.begin(), pieces.begin() + kFields);
}

double Number(const std::vector<std::string>& fields, int field) {
  const std::string text = rt::Trim(fields[static_cast<std::size_t>(field - 1)]);
  if (!rt::IsNumeric(text))
    throw rt::RuntimeError(rt::err::TypeMismatch,
                           "el campo " + std::to_string(field) + " no es un número: \"" + text + "\"");
  return rt::CDbl(text);
}

int SmallNumber(const std::vector<std::string>& fields, int field) {
  const double whole = rt::Round(Number(fields, field));
  if (whole < 0 || whole > 255)
    throw rt::RuntimeError(rt::err::Overflow, "el campo " + std::to_string(field) + " no está entre 0 y 255: \"" +
                                                  rt::Trim(fields[static_cast<std::size_t>(field - 1)]) + "\"");
  return static_cast<int>(whole);
}

EnvioRow ParseEnvioLine(std::string_view line) {
  const auto f = SplitFields(line);
  EnvioRow row;
  row.tablaO = rt::Trim(f[1]);
  row.tablaD = f[2].empty() ? " " : f[2];
  row.tablaExt = rt::Trim(f[3]);
  row.indice = SmallNumber(f, 5);
  row.obliga = SmallNumber(f, 6);
  row.cTipDocD = SmallNumber(f, 7);
  row.cDocIdD = Number(f, 8);
  row.cFormulario = Number(f, 9);
  row.cPeriodo = Number(f, 10);
  row.cEstado = Number(f, 11);
  row.cEnvio = Number(f, 12);
  row.cSemana = Number(f, 13);
  return row;
}

}  // namespace

std::vector<EnvioRow> ReadEnvioFile(std::string_view path) {
  // Found once: letter case makes the look for the file cost a folder read.
  const std::string shown = rt::NativePath(path).string();
  std::vector<std::string> lines;
  try {
    lines = rt::ReadLines(shown);
  } catch (const rt::RuntimeError& e) {
    throw rt::RuntimeError(e.Number(), e.Description() + ": " + shown);
  }
  // The first line is read whatever it holds: a file without a sending line would install a
  // family that can send nothing.
  if (lines.empty()) lines.emplace_back();
  std::vector<EnvioRow> rows;
  for (std::size_t i = 0; i < lines.size() && (i == 0 || !rt::Trim(lines[i]).empty()); ++i) {
    try {
      rows.push_back(ParseEnvioLine(lines[i]));
    } catch (const rt::RuntimeError& e) {
      throw rt::RuntimeError(e.Number(),
                             "La línea " + std::to_string(i + 1) + " de " + shown + " " + e.Description() + ".");
    }
  }
  return rows;
}

}  // namespace zev::installer
