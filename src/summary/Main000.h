#pragma once
// zevresum: the submission summary of one declaration and one sending, named by a
// fixed-position command line. It registers an "RPJ019" report in the spool, writes the
// summary in the report mark-up and as plain text, renders the plain text into a text file
// and copies that into the work folder. No window: only message boxes through the desktop.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"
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
// The plain summary's name without its extension: form, period, mark and sending number.
std::string NombreResumen(const Envio& envio);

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

// Whether the error is the database held by another program past the wait: at opening
// (3051) or at a write (3218).
bool BaseBloqueada(const rt::RuntimeError& e);

// What GeneraResumen made: the plain summary's name without its extension, and the spool
// report's file name. `conservado`: the declaration was not found and an earlier summary of
// the sending stays; nothing was made and no report stays registered.
struct Generado {
  std::string nombre;
  std::string archivoSpool;
  bool conservado = false;
};

class Main000 {
 public:
  Main000(forms::Desktop& desktop, const rt::Clock& clock) : desktop_(desktop), clock_(clock) {}

  // The whole run on the command line's arguments. The exit status: 0 after a complete run,
  // 1 after the message that ends it (a command line that is not one argument of 36
  // characters or whose document number holds a control character or a quote, a runtime
  // folder that cannot be used, a second copy, the configuration, a locked or foreign
  // database, a spool report that cannot be registered, a read of the declaration that fails,
  // a declaration not found whose sending has an earlier summary, a file that cannot be
  // written, a disk without room for it). A failed run keeps no report in the spool and leaves
  // the summary files as they were.
  int Main(const std::vector<std::string>& argumentos);
  // Configuration, current folder and database; false after the message that ends the run.
  bool LeeIni();
  bool AbreBaseDatos();

  // Registers the spool report and writes it and the plain summary, each under the name
  // `nuevos` stages for it. A step of the writing that fails leaves its value empty and the
  // summary goes on; a registration that fails, or a read of the declaration, its boxes or its
  // taxpayer that fails, ends it with the engine's error, its spool report taken back. A declaration not found makes
  // nothing when an earlier summary of the sending is there.
  Generado GeneraResumen(const Envio& envio, rt::StagedFiles& nuevos);
  std::string DescTipoDoc(std::int16_t codigo);
  std::string NombreContribuyente(const family::ClaveDeclaracion& clave);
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
  enum class Impresion { Completa, Interrumpida, SinEntrada };
  // The run once the configuration is read: every file staged, then put in place together.
  bool EjecutaResumen(const Envio& envio);
  // Renders `entrada` on the printer (`salida` gives none) or into the file `salida` names;
  // an error of `salida` is one of the rendering.
  Impresion Imprime(const std::string& entrada, const std::function<std::optional<std::string>()>& salida);
  void CabeceraResumen();
  db::Snapshot LeeCabecera(const family::ClaveDeclaracion& clave);
  bool HayResumenAnterior(const std::string& nombre);
  Montos LeeMontos(const family::ClaveDeclaracion& clave);
  Cabecera DatosCabecera(const db::Row& cab, const family::ClaveDeclaracion& clave);
  void EscribeResumen(const Cabecera& c, const Montos& m, const Envio& e, bool spool);
  void AbreSalida(rt::StagedFiles& nuevos, const std::string& ruta);
  void CierraSalida();
  void ImprimeTag(std::string_view linea);
  void ReportaError(const rt::RuntimeError& e, std::string_view titulo);
  void AvisaConexion(const rt::RuntimeError& e);

  forms::Desktop& desktop_;
  const rt::Clock& clock_;
  db::Database db_;
  std::string sysPath_, rutaRpt_, rutaTmp_, sysUser_;
  Salida salida_;
};

}  // namespace zev::summary
