#include "platform/host/FamilyFolder.h"

#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
// The profile reader gives no more of a value than this.
constexpr std::size_t kMaxProfileValue = 254;

// A demonstration taxpayer, so a new family has someone to declare for.
constexpr std::string_view kFirstRuc = "20100070970";
constexpr std::string_view kFirstName = "EMPRESA DE DEMOSTRACION S.A.C.";

Outcome Failure(std::string message) { return {false, std::move(message)}; }

std::string WithSeparator(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// Strict UTF-8, as glibc's converter decodes it.
bool IsUtf8(std::string_view text) {
  const iconv_t opened = ::iconv_open("UTF-8", "UTF-8");
  if (opened == reinterpret_cast<iconv_t>(-1)) return false;
  const std::unique_ptr<void, int (*)(iconv_t)> cd(opened, ::iconv_close);
  std::string in(text);
  std::string out(in.size(), '\0');
  char* from = in.data();
  std::size_t fromLeft = in.size();
  char* to = out.data();
  std::size_t toLeft = out.size();
  return ::iconv(cd.get(), &from, &fromLeft, &to, &toLeft) != static_cast<std::size_t>(-1) && fromLeft == 0;
}

// U+0000..U+001F, U+007F and U+0080..U+009F, in text already known to be UTF-8.
bool HasControlCharacter(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x20 || b == 0x7F) return true;
    if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) return true;
  }
  return false;
}

// Why `text` cannot go into the family's Windows-1252 files (ZEVBASE.INI, reports, spool
// files) and come back the same; nullopt when it can.
std::optional<std::string_view> Unstorable(std::string_view text) {
  if (!IsUtf8(text)) return "no es texto UTF-8 válido";
  if (HasControlCharacter(text)) return "tiene caracteres de control";
  if (rt::Cp1252ToUtf8(rt::Utf8ToCp1252(text)) != text) return "tiene caracteres que no existen en Windows-1252";
  return std::nullopt;
}

// Why the folder's path cannot be the configuration's SysPath; nullopt when it can.
std::optional<std::string> UnusableFolder(const fs::path& root, const std::string& sysPath) {
  std::string reason;
  if (const auto why = Unstorable(sysPath)) reason = *why;
  else if (rt::Len(sysPath) > kMaxProfileValue)
    reason = "tiene más de " + std::to_string(kMaxProfileValue) + " caracteres con la barra final";
  else return std::nullopt;
  return "No se puede usar la carpeta " + root.string() + ": su ruta " + reason + " y " + std::string(kIni) +
         " no podría guardarla.";
}

struct ProfileKey {
  std::string_view name;
  std::string value;
  bool anyValue = false;  // another value set since init is the user's choice
};

std::vector<ProfileKey> ProfileKeys(const std::string& sysPath) {
  return {{"SysPath", sysPath},
          {"DBPath", sysPath},
          {"DBName", std::string(kDatabaseName)},
          {"SysUser", std::string(kDefaultUser), true}};
}

// The configuration leads to the family's database and names a user.
bool ProfileLeadsTo(const std::string& sysPath) {
  const profile::ProfileFile ini(kIni);
  for (const auto& key : ProfileKeys(sysPath)) {
    const std::string stored = ini.Read(kSection, key.name);
    if (key.anyValue ? stored.empty() : stored != key.value) return false;
  }
  return true;
}

void WriteProfile(const std::string& sysPath) {
  const profile::ProfileFile ini(kIni);
  for (const auto& key : ProfileKeys(sysPath))
    if (!(key.anyValue && !ini.Read(kSection, key.name).empty()) && !ini.Write(kSection, key.name, key.value))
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

Outcome NotFamilyDatabase(const std::string& file) {
  return Failure("El archivo " + file + " no es una base de datos de la familia; no se cambió nada.");
}

enum class DatabaseFile { Missing, Empty, Family, Foreign };

// What stands at the database's place. Empty: no bytes or no tables, as a killed or failed
// run of an earlier version could leave it; only such a file may be made again.
DatabaseFile Examine(const fs::path& file) {
  const auto status = fs::status(file);
  if (status.type() == fs::file_type::not_found) return DatabaseFile::Missing;
  if (!fs::is_regular_file(status)) return DatabaseFile::Foreign;
  if (fs::file_size(file) == 0) return DatabaseFile::Empty;
  try {
    auto db = db::Database::Open(file.string(), {.inspect = true});
    if (family::HasBaseTables(db)) return DatabaseFile::Family;
    return db.Tables().empty() ? DatabaseFile::Empty : DatabaseFile::Foreign;
  } catch (const rt::RuntimeError& e) {
    if (e.Number() == db::jet::UnrecognizedFormat) return DatabaseFile::Foreign;
    throw;
  }
}

void RemoveJournals(const fs::path& file) {
  std::error_code ec;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix, ec);
}

void RemoveDatabase(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  RemoveJournals(file);
}

// Built under a name of its own and renamed into place when complete, so that a failure or
// a kill never leaves a database that passes for the family's.
void MakeDatabase(const fs::path& file) {
  const fs::path building = file.string() + ".tmp";
  RemoveDatabase(building);  // what a killed run left
  try {
    {
      auto db = db::Database::Create(building.string());
      family::CreateBaseTables(db);
      family::InsertFamilyRows(db, kDefaultUser);
      InsertTaxpayer(db, kFirstRuc, kFirstName, kDefaultUser);
      // Everything into the main file: its journal would not follow the rename.
      db.Query("PRAGMA journal_mode=DELETE");
    }
    RemoveJournals(file);  // of an empty file being replaced
    fs::rename(building, file);
    db::Database::Open(file.string());  // in WAL mode from the start, as the programs share it
  } catch (...) {
    RemoveDatabase(building);
    throw;
  }
}

void MakeWorkgroupFile(const fs::path& root) {
  const fs::path file = root / kWorkgroupName;
  if (fs::exists(file)) return;
  std::ofstream out(file, std::ios::binary);
  if (!(out << "ZEV workgroup\r\n").flush())
    throw rt::RuntimeError(rt::err::PathFileAccess, "No se pudo escribir " + file.string());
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
  const std::string sysPath = WithSeparator(root);
  if (auto unusable = UnusableFolder(root, sysPath)) return Failure(std::move(*unusable));
  const fs::path database = root / kDatabaseName;
  try {
    const DatabaseFile found = Examine(database);
    if (found == DatabaseFile::Foreign) return NotFamilyDatabase(database.string());
    // A folder prepared before the family provided env917.txt gets the file and nothing else.
    if (found == DatabaseFile::Family && ProfileLeadsTo(sysPath))
      return {true, "La carpeta " + root.string() + " ya está preparada; " +
                        (ProvideEnv917(root) ? "se agregó TMP/env917.txt." : "no se cambió nada.")};
    for (const char* sub : {"RPT", "TMP", "0917"}) rt::MakeFolders((root / sub).string());
    MakeWorkgroupFile(root);
    ProvideEnv917(root);
    // A family database is never made again: a failed or killed run only left the rest to do.
    if (found != DatabaseFile::Family) MakeDatabase(database);
    WriteProfile(sysPath);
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
  if (const auto why = Unstorable(name)) return Failure("La razón social " + std::string(*why) + ".");
  const profile::ProfileFile ini(kIni);
  const std::string sysPath = rt::Trim(ini.Read(kSection, "SysPath"));
  const std::string user = rt::Trim(ini.Read(kSection, "SysUser"));
  if (sysPath.empty()) return Failure("No hay una carpeta de la familia: ejecute primero \"zevhost init CARPETA\".");
  const std::string database = rt::Trim(ini.Read(kSection, "DBPath")) + rt::Trim(ini.Read(kSection, "DBName"));
  try {
    db::OpenOptions options;
    options.workgroupFile = sysPath + std::string(kWorkgroupName);
    auto db = family::OpenFamilyDatabase(database, options);
    InsertTaxpayer(db, ruc, rt::Trim(name), user);
  } catch (const rt::RuntimeError& e) {
    if (e.Number() == db::jet::DuplicateKey) return Failure("El contribuyente " + std::string(ruc) + " ya está registrado.");
    if (e.Number() == db::jet::UnrecognizedFormat) return NotFamilyDatabase(rt::FullPath(database));
    return Failure("No se pudo registrar el contribuyente: " + e.Description());
  }
  return {true, "Contribuyente " + std::string(ruc) + " registrado para el usuario " + user + "."};
}

}  // namespace zev::host
