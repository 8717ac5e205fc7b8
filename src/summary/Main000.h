#pragma once
// zevresum: the submission summary of one declaration and one sending, named by a
// fixed-position command line. It registers an "RPJ019" report in the spool, writes the
// summary in the report mark-up and as plain text, renders the plain text into a text file
// and copies that into the work folder. No window: only message boxes through the desktop.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/database/Database.h"
#include "platform/forms/Desktop.h"
#include "runtime/Currency.h"
#include "runtime/Dates.h"
#include "runtime/TextFile.h"

namespace zev::summary {

// The six fields of the command line, cut by position; a short line gives short or empty
// fields.
struct Envio {
  std::string sTipDocD;     // 1-2
  std::string sDocIdD;      // 3-17, blank-padded
  std::string sFormEnvio;   // 18-21
  std::string sPerEnvio;    // 22-27, yyyymm; "00" for the year
  std::string sMarcaEnvio;  // 28
  std::string sNumEnvio;    // 29-36
};
Envio CortaLinea(std::string_view linea);

// The four box amounts of the summary, 0 until read.
struct Montos {
  rt::Currency renta, rentaPago, itf, itfPago;  // boxes 146, 180, 165, 181
};

// Where a line goes and how it looks on the printer.
struct Salida {
  std::string sDestino;  // "PRINTER" or "ARCHIVO"
  std::optional<rt::TextFile> iArchivoSalida;
  std::string sFuente = "Courier New";
  std::int16_t iTamFuente = 8;
  bool bNegrita = false;
  bool bCursiva = false;
  bool bSubrayado = false;
  bool bNuevaPagina = false;  // a page break before the next line
};

class Main000 {
 public:
  Main000(forms::Desktop& desktop, const rt::Clock& clock) : desktop_(desktop), clock_(clock) {}

  // The whole run on the command line's text; the exit status: 0 after a complete run.
  int Main(std::string_view linea);
  // Configuration, current folder and database; false after the message that ends the run.
  bool LeeIni();
  bool AbreBaseDatos();

  // Writes the spool report and the plain summary; gives the plain summary's name without
  // its extension. Never fails: a step that fails leaves its value empty.
  std::string GeneraResumen(const Envio& envio);
  std::string DescTipoDoc(std::int16_t codigo);
  std::string NombreContribuyente(std::int16_t codigo, std::string_view documento);
  static std::string TotalMonto(rt::Currency a, rt::Currency b);
  void GrabaTraza(std::string_view texto);

  // Renders a text-form report of the report folder on the printer ("PRINTER") or into the
  // report folder's <base>.txt (any other mode). False only when the input is missing.
  bool ImprimeArchivo(std::string_view archivo, std::string_view modo);
  void ImprimeLinea(std::string_view texto);
  bool ExisteArchivo(std::string_view ruta);

  const std::string& CarpetaReportes() const { return rutaRpt_; }

 private:
  struct Cabecera;
  void CabeceraResumen();
  std::optional<db::Snapshot> LeeCabecera(std::int16_t codigo, std::string_view documento,
                                          std::string_view periodo, std::string_view formulario);
  Montos LeeMontos(std::int16_t codigo, std::string_view documento, std::string_view periodo,
                   std::string_view formulario);
  Cabecera DatosCabecera(const db::Row& cab, std::int16_t codigo, std::string_view documento);
  void EscribeResumen(const Cabecera& c, const Montos& m, const Envio& e, bool spool);
  void AbreSalida(const std::string& ruta);
  void CierraSalida();
  void ImprimeTag(std::string_view linea);
  void ReportaError(const rt::RuntimeError& e, std::string_view titulo);

  forms::Desktop& desktop_;
  const rt::Clock& clock_;
  db::Database db_;
  std::string sysPath_, rutaRpt_, rutaTmp_, sysUser_;
  Salida salida_;
};

}  // namespace zev::summary
