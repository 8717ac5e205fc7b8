#include "summary/Main000.h"

#include "platform/host/SingleCopy.h"
#include "platform/profile/Profile.h"
#include "runtime/FileSystem.h"
#include "runtime/Text.h"

namespace zev::summary {
namespace {

constexpr std::string_view kIni = "ZEVBASE.INI";
constexpr std::string_view kSection = "Options";
constexpr int kEnded = 1;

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

}  // namespace

Envio CortaLinea(std::string_view linea) {
  Envio envio;
  for (const auto& c : kCampos) envio.*c.field = rt::Mid(linea, c.start, c.length);
  return envio;
}

int Main000::Main(std::string_view linea) {
  const auto copia = host::SingleCopy::Acquire("zevresum");
  if (!copia) {
    desktop_.MsgBox("La aplicación ya se encuentra en Ejecución", forms::mb::OKOnly | forms::mb::Information,
                    "Presentación Telemática");
    return kEnded;
  }
  if (!LeeIni()) return kEnded;
  const std::string nombre = GeneraResumen(CortaLinea(linea));
  try {
    if (ImprimeArchivo(nombre + ".PRN", "ARCHIVO"))
      rt::FileCopy(rutaRpt_ + nombre + ".TXT", rutaTmp_ + nombre + ".TXT");
  } catch (const rt::RuntimeError& e) {
    ReportaError(e, "zevresum");
    return kEnded;
  }
  return 0;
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
    db_ = db::Database::Open(rt::Trim(ini.Read(kSection, "DBPath")) + rt::Trim(ini.Read(kSection, "DBName")), options);
    return true;
  } catch (const rt::RuntimeError& e) {
    const std::string number = std::to_string(e.Number());
    desktop_.MsgBox(e.Number() == db::jet::Locked ? number + "- Base esta bloqueda" : e.Description() + "\n" + number,
                    forms::mb::OKOnly, "Error de Conección");
    return false;
  }
}

// What the platform would report of an error the program does not handle, then the run ends.
void Main000::ReportaError(const rt::RuntimeError& e, std::string_view titulo) {
  desktop_.MsgBox("Error " + std::to_string(e.Number()) + "\n" + e.Description(), forms::mb::Critical, titulo);
}

}  // namespace zev::summary
