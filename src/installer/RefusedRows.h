#pragma once
// Stored values that the family's rules now refuse (an earlier rule let them in): the
// installer names each one, and writes again in the strict form a date that has only one
// reading. Every other row stays as it is, for a person to mend through the programs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"

namespace zev::installer {

struct FilasRechazadas {
  std::vector<std::string> escritas;    // a date written again, the same day and time
  std::vector<std::string> pendientes;  // left as stored
  bool Vacia() const { return escritas.empty() && pendientes.empty(); }
  // What the run says of them: the values left first, then those written.
  std::string Mensaje() const;
};

// The tables with rules of a family that has never been looked at, to be taken before the run
// rewrites any rule; empty once the family keeps its list of tables to look at.
std::vector<std::string> NuncaMiradas(db::Database& db);

// Every refused value of the tables whose rules were rewritten over their rows and of `tambien`,
// each named by its table, the declaration its row belongs to (taxpayer, period, form) or else its
// row number, its column and its value as stored; a table found clean is not looked at again. Its
// writes are the caller's to commit.
FilasRechazadas RevisaFilas(db::Database& db, const std::vector<std::string>& tambien = {});

// A date with a time and one reading only, "2005-03-01 10:00" or "2005-03-01T10:00:00", as the
// rules want it ("2005-03-01 10:00:00"); nullopt for anything else.
std::optional<std::string> FechaEstricta(std::string_view guardada);

}  // namespace zev::installer
