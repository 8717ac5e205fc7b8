#include "summary/Main000.h"

#include <algorithm>
#include <optional>

#include "platform/family/FamilyDatabase.h"
#include "platform/family/Spool.h"
#include "platform/host/RuntimeFolder.h"
#include "platform/host/SingleCopy.h"
#include "platform/profile/Profile.h"
#include "runtime/FileSystem.h"
#include "runtime/Text.h"

namespace zev::summary {
namespace {

constexpr std::string_view kIni = "ZEVBASE.INI";
constexpr std::string_view kSection = "Options";
constexpr int kEnded = 1;
constexpr std::string_view kArgumentoErrado =
    "Se necesita un solo argumento de 36 caracteres, entre comillas: tipo de documento (2), número de documento "
    "(15, completado con blancos, sin comillas, tabuladores, saltos de línea ni otros caracteres de control), "
    "formulario (4), periodo (6, aaaamm), marca (1) y número de envío (8), estos cuatro sin \"\\\" ni \"/\". "
    "Por ejemplo: \"0620100066603    0917200500000001234\".";

constexpr std::string_view kConservado =
    "No se encontró la declaración de este envío: su resumen anterior se conserva sin cambios.";

// Positions and lengths of the command line's fields, in the order of Envio.
struct Campo {
  long start;
  long length;
  std::string Envio::*field;
};
constexpr Campo kCampos[] = {
    {1, 2, &Envio::sTipDocD},   {3, 15, &Envio::sDocIdD},    {18, 4, &Envio::sFormEnvio},
    {22, 6, &Envio::sPerEnvio}, {28, 1, &Envio::sMarcaEnvio}, {29, 8, &Envio::sNumEnvio},
};
constexpr Campo kUltimo = kCampos[std::size(kCampos) - 1];
constexpr auto kLargoLinea = static_cast<std::size_t>(kUltimo.start + kUltimo.length - 1);  // 36

// One argument of 36 characters; no folder separator in the fields that name the files,
// which would put them outside the report and work folders; and a document number that a
// declaration's key can hold: no control character and no quote.
bool ArgumentoValido(const std::vector<std::string>& argumentos) {
  if (argumentos.size() != 1 || rt::Len(argumentos.front()) != kLargoLinea) return false;
  const Envio envio = CortaLinea(argumentos.front());
  const bool documentoLegible = std::ranges::none_of(envio.sDocIdD, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f || c == '\'' || c == '"';
  });
  return documentoLegible && NombreResumen(envio).find_first_of("\\/") == std::string::npos;
}

}  // namespace

bool BaseBloqueada(const rt::RuntimeError& e) {
  return e.Number() == db::jet::Locked || e.Number() == db::jet::RecordLocked;
}

Envio CortaLinea(std::string_view linea) {
  Envio envio;
  for (const auto& c : kCampos) envio.*c.field = rt::Mid(linea, c.start, c.length);
  return envio;
}

int Main000::Main(const std::vector<std::string>& argumentos) {
  if (!ArgumentoValido(argumentos)) {
    desktop_.MsgBox(kArgumentoErrado, forms::mb::Critical, "zevresum");
    return kEnded;
  }
  if (!host::RuntimeFolderReady(desktop_, "zevresum")) return kEnded;
  std::optional<host::SingleCopy> copia;
  if (!host::StartStep(desktop_, "zevresum", [&] { copia = host::SingleCopy::Acquire("zevresum"); })) return kEnded;
  if (!copia) {
    desktop_.MsgBox("La aplicación ya se encuentra en Ejecución", forms::mb::OKOnly | forms::mb::Information,
                    "Presentación Telemática");
    return kEnded;
  }
  if (!LeeIni()) return kEnded;
  return EjecutaResumen(CortaLinea(argumentos.front())) ? 0 : kEnded;
}

bool Main000::EjecutaResumen(const Envio& envio) {
  rt::StagedFiles nuevos;
  Generado hecho;
  try {
    // Staged before anything is registered, so a folder or file that cannot be written ends
    // the run here.
    const std::string nombre = NombreResumen(envio);
    const std::string plano = nuevos.Stage(rutaRpt_ + nombre + ".PRN");
    const std::string texto = nuevos.Stage(rutaRpt_ + nombre + ".txt");
    const std::string copia = nuevos.Stage(rutaTmp_ + nombre + ".TXT");
    hecho = GeneraResumen(envio, nuevos);
    if (hecho.conservado) {
      desktop_.MsgBox(kConservado, forms::mb::Exclamation, "zevresum");
      return false;
    }
    if (Imprime(plano, [&] { return std::optional(texto); }) == Impresion::Completa) {
      rt::FileCopy(texto, copia);
      nuevos.Commit();
      return true;
    }
  } catch (const rt::RuntimeError& e) {
    if (BaseBloqueada(e)) AvisaConexion(e);
    else ReportaError(e, "zevresum");
  }
  if (hecho.archivoSpool.empty()) return false;
  try {
    family::BorraSpool(db_, hecho.archivoSpool);  // its file is never put in place
  } catch (const rt::RuntimeError&) {
    // The failure that ended the run is the one the user hears about.
  }
  return false;
}

bool Main000::LeeIni() {
  const profile::ProfileFile ini(kIni);
  sysPath_ = rt::Trim(ini.Read(kSection, "SysPath"));
  try {
    rt::ChDir(sysPath_);
  } catch (const rt::RuntimeError& e) {
    ReportaError(e, "zevresum");
    return false;
  }
  if (!AbreBaseDatos()) return false;
  rutaRpt_ = sysPath_ + "RPT\\";
  rutaTmp_ = sysPath_ + "TMP\\";
  sysUser_ = ini.Read(kSection, "SysUser");
  return true;
}

bool Main000::AbreBaseDatos() {
  const profile::ProfileFile ini(kIni);
  try {
    db::OpenOptions options;
    options.workgroupFile = sysPath_ + "ZEVBASE.MDW";
    // Another program's database is refused before the opening switches its journal.
    db_ = family::OpenFamilyDatabase(rt::Trim(ini.Read(kSection, "DBPath")) + rt::Trim(ini.Read(kSection, "DBName")),
                                     options);
    return true;
  } catch (const rt::RuntimeError& e) {
    AvisaConexion(e);
    return false;
  }
}

void Main000::AvisaConexion(const rt::RuntimeError& e) {
  desktop_.MsgBox(BaseBloqueada(e) ? std::to_string(db::jet::Locked) + "- Base esta bloqueda"
                                   : e.Description() + "\n" + std::to_string(e.Number()),
                  forms::mb::OKOnly, "Error de Conección");
}

// What the platform would report of an error the program does not handle, then the run ends.
void Main000::ReportaError(const rt::RuntimeError& e, std::string_view titulo) {
  desktop_.MsgBox("Error " + std::to_string(e.Number()) + "\n" + e.Description(), forms::mb::Critical, titulo);
}

}  // namespace zev::summary
