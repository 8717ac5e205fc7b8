#pragma once
// The host's part of a family folder: what the family's own host program prepares before
// any program of the system can run (folders, workgroup file, database with the base tables
// and the family's rows, ZEVBASE.INI), and the registration of taxpayers.
#include <string>
#include <string_view>

namespace zev::host {

// The outcome of a verb: a Spanish text for the user and whether it went well.
struct Outcome {
  bool ok = true;
  std::string message;
};

inline constexpr std::string_view kDatabaseName = "ZEVBASE.MDB";
inline constexpr std::string_view kWorkgroupName = "ZEVBASE.MDW";
inline constexpr std::string_view kDefaultUser = "ADMIN";

// Makes `folder` a family folder (see above). A family folder is left as it is: its
// database has the base tables and ZEVBASE.INI leads there. What a failed or killed run left
// is completed; a database with the base tables is never made again. A file in the
// database's place that is not a family's is refused unless it is empty (no bytes or no
// tables), and so is a folder whose path ZEVBASE.INI cannot hold, before anything is made.
Outcome InitFamily(std::string_view folder);

// Registers a taxpayer (document type 6) for the configured user in the configured database.
// A name that is not UTF-8, has control characters or characters outside Windows-1252 is
// refused.
Outcome AddTaxpayer(std::string_view ruc, std::string_view name);

}  // namespace zev::host
