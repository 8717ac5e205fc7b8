#pragma once
// Look-ups of the code table PARAM that the declaration's engine and its windows share: the
// tax unit of a year and the document types' rules for their numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/database/Database.h"

namespace zev::family {

// The tax unit (UIT) in force in year `anno`: the amount of the latest row of group 404 not
// after it, as plain digits ("00003300.00" gives "3300"); "" when none is.
std::string UitVigente(db::Database& db, std::string_view anno);

// The document types (group 044) for a run that asks record after record: each type's row is
// read once. The code table is not written while a run lasts.
class TiposDocumento {
 public:
  // Whether the type exists and, for contexto > 0, is admitted to that use (its flag at that
  // position of the record is "1").
  bool Existe(db::Database& db, std::string_view codigo, std::int16_t contexto);
  // Whether `numero` suits the type `tipo` (taken by its numeric value): its length (exactly
  // or at most LenDoc) and its characters (digits only, or letters and digits).
  bool NumeroValido(db::Database& db, std::string_view tipo, std::string_view numero);

 private:
  // A type's record (Funcion) and what NumeroValido reads of it, read once: an import asks
  // for every record.
  struct Tipo {
    std::string funcion;
    double lenDoc;
    bool longitudFija, soloDigitos;
  };
  // The type by its code as looked up; none when it has no row.
  const std::optional<Tipo>& Funcion(db::Database& db, std::string codigo);
  std::unordered_map<std::string, std::optional<Tipo>> funciones_;
};

// TiposDocumento::NumeroValido for one number.
bool ValidaNumeroDoc(db::Database& db, std::string_view tipo, std::string_view numero);

}  // namespace zev::family
