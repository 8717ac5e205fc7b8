#include "platform/host/FamilyFolder.h"

#include <filesystem>
#include <fstream>

#include "platform/database/Database.h"
#include "platform/family/Env917.h"
#include "platform/family/FamilyDatabase.h"
#include "platform/family/Ruc.h"
#include "platform/profile/Profile.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

namespace zev::host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIni = "ZEVBASE.INI";
constexpr std::string_view kSection = "Options";

// A demonstration taxpayer, so a new family has someone to declare for.
constexpr std::string_view kFirstRuc = "20100070970";
constexpr std::string_view kFirstName = "EMPRESA DE DEMOSTRACION S.A.C.";

Outcome Failure(std::string message) { return {false, std::move(message)}; }

std::string WithSeparator(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

void WriteProfile(const std::string& sysPath) {
  const profile::ProfileFile ini(kIni);
  const std::pair<std::string_view, std::string> keys[] = {
      {"SysPath", sysPath}, {"DBPath", sysPath}, {"DBName", std::string(kDatabaseName)}, {"SysUser", std::string(kDefaultUser)}};
  for (const auto& [key, value] : keys)
    if (!ini.Write(kSection, key, value))
      throw rt::RuntimeError(rt::err::PathFileAccess, "No se pudo escribir " + ini.Path().string());
}

void InsertTaxpayer(db::Database& db, std::string_view ruc, std::string_view name, std::string_view user) {
  auto cont = db.OpenTable("CONT", "1=0");
  db::Row& row = cont.AddNew();
  row["Tip_doc_d"] = 6;
  row["Doc_id_d"] = std::string(ruc);
  row["Nombre"] = std::string(name);
  row["Usuario"] = std::string(user);
  row["Tipo_Ingreso"] = 1;
  cont.Update();
}

void MakeDatabase(const fs::path& file) {
  try {
    auto db = db::Database::Create(file.string());
    family::CreateBaseTables(db);
    family::InsertFamilyRows(db, kDefaultUser);
    InsertTaxpayer(db, kFirstRuc, kFirstName, kDefaultUser);
  } catch (...) {
    // A half-made database would pass for a prepared family on the next run.
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix, ec);
    throw;
  }
}

// The family's sending-table file, which the installer reads; true when it had to be written.
bool ProvideEnv917(const fs::path& root) {
  const fs::path tmp = root / "TMP";
  if (!rt::ListFiles(tmp.string(), "env917.txt").empty()) return false;
  rt::MakeFolders(tmp.string());
  rt::WriteLines((tmp / "env917.txt").string(), family::Env917Lines());
  return true;
}

}  // namespace

Outcome InitFamily(std::string_view folder) {
  if (rt::Trim(folder).empty()) return Failure("Indique la carpeta de la familia.");
  std::error_code ec;
  const fs::path root = fs::absolute(fs::path(folder), ec);
  const fs::path database = root / kDatabaseName;
  try {
    // A folder prepared before the family provided env917.txt gets the file and nothing else.
    if (fs::exists(database, ec))
      return {true, "La carpeta " + root.string() + " ya está preparada; " +
                        (ProvideEnv917(root) ? "se agregó TMP/env917.txt." : "no se cambió nada.")};
    for (const char* sub : {"RPT", "TMP", "0917"}) rt::MakeFolders((root / sub).string());
    std::ofstream(root / kWorkgroupName, std::ios::binary) << "ZEV workgroup\r\n";
    ProvideEnv917(root);
    MakeDatabase(database);
    WriteProfile(WithSeparator(root));
  } catch (const rt::RuntimeError& e) {
    return Failure("No se pudo preparar la carpeta de la familia: " + e.Description());
  } catch (const fs::filesystem_error& e) {
    return Failure("No se pudo preparar la carpeta de la familia: " + std::string(e.what()));
  }
  return {true, "Carpeta de la familia preparada en " + root.string() + ". Configuración: " +
                    profile::ProfileFile(kIni).Path().string()};
}

Outcome AddTaxpayer(std::string_view ruc, std::string_view name) {
  if (!family::IsValidRuc(ruc)) return Failure("El número de RUC " + std::string(ruc) + " no es válido.");
  if (rt::Trim(name).empty()) return Failure("Indique la razón social del contribuyente.");
  const profile::ProfileFile ini(kIni);
  const std::string sysPath = rt::Trim(ini.Read(kSection, "SysPath"));
  const std::string user = rt::Trim(ini.Read(kSection, "SysUser"));
  if (sysPath.empty()) return Failure("No hay una carpeta de la familia: ejecute primero \"zevhost init CARPETA\".");
  try {
    db::OpenOptions options;
    options.workgroupFile = sysPath + std::string(kWorkgroupName);
    auto db = db::Database::Open(rt::Trim(ini.Read(kSection, "DBPath")) + rt::Trim(ini.Read(kSection, "DBName")),
                                 options);
    InsertTaxpayer(db, ruc, rt::Trim(name), user);
  } catch (const rt::RuntimeError& e) {
    if (e.Number() == db::jet::DuplicateKey) return Failure("El contribuyente " + std::string(ruc) + " ya está registrado.");
    return Failure("No se pudo registrar el contribuyente: " + e.Description());
  }
  return {true, "Contribuyente " + std::string(ruc) + " registrado para el usuario " + user + "."};
}

}  // namespace zev::host
