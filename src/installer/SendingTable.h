#pragma once
// The family's sending-table file env917.txt: one line per table of the form to be sent,
// thirteen fields each ended by "|". Reading stops at the first empty or blank line after the
// first, which must be a sending line.
#include <string>
#include <string_view>
#include <vector>

namespace zev::installer {

// This form's row of envio_t, as a line of the file gives it.
struct EnvioRow {
  std::string tablaO;    // field 2, trimmed
  std::string tablaD;    // field 3 as it stands; one blank when empty
  std::string tablaExt;  // field 4, trimmed
  int indice = 0;        // fields 5 to 7: whole numbers 0 to 255
  int obliga = 0;
  int cTipDocD = 0;
  double cDocIdD = 0;    // fields 8 to 13: numbers
  double cFormulario = 0;
  double cPeriodo = 0;
  double cEstado = 0;
  double cEnvio = 0;
  double cSemana = 0;
};

// Every row of the file up to its first blank line, each line checked before any is used.
// Errors name the file: 53 when it is missing; for a line without thirteen fields (an empty
// file or a blank first line included), or whose fields 5 to 13 are not numbers (5 to 7
// within 0 to 255), 5, 13 or 6 with the line and field.
std::vector<EnvioRow> ReadEnvioFile(std::string_view path);

}  // namespace zev::installer
