#pragma once
// Stored values that the family's rules now refuse (an earlier rule let them in): the
// installer writes again what has one reading (a date with its time, a text up to its NUL as
// SQLite reads it), keeping what was stored beside it, and names every other one, for a person
// to mend where it can be mended.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/Refused.h"
#include "platform/database/TablesMadeAgain.h"

namespace zev::installer {

struct FilasRechazadas {
  std::vector<std::string> enLaDeclaracion;  // left as stored, in tables the declaration's program edits
  std::vector<std::string> sinPrograma;      // left as stored, in tables no program edits
  std::vector<db::Rewritten> escritas;       // written again, not told yet (this run's and earlier ones')
  std::vector<std::string> sinIndice;        // tables whose key's index cannot be made while rows repeat a key
  std::vector<std::string> sinColumnas;      // family tables left as stored, lacking columns of the family's

  bool Vacia() const { return !Pendientes() && escritas.empty(); }
  bool Pendientes() const { return !enLaDeclaracion.empty() || !sinPrograma.empty() || !sinColumnas.empty(); }
  // What the run says of them: the values left first, each group with what mends it, then those
  // written.
  std::string Mensaje() const;
  // The same for a box on a screen: at most `valores` values, in no more lines than that many values
  // of two lines take (one of each group first, then a few, then the rest in order), each as the
  // screen shows it (a long value cut to a line), each group saying how many more it has, and then
  // `resto` (where the whole list is) when it shows less than Mensaje().
  std::string Mensaje(std::size_t valores, std::string_view resto) const;

 private:
  std::string Texto(std::optional<std::size_t> valores, std::string_view resto) const;
};

// The tables with rules of a family that has never been looked at, to be taken before the run
// rewrites any rule; empty once the family keeps its list of tables to look at.
std::vector<std::string> NuncaMiradas(db::Database& db);

// The family's tables that lack some of its columns, each as a line of the run's message.
std::vector<std::string> TablasSinColumnas(const std::vector<db::LackingTable>& tablas);

// Each key the catalogue records whose unique index the file lacks, made again. Where stored rows
// repeat a key it cannot be made: every such row is named and left as stored (the declaration's
// program leaves a repeating row out and asks before a save removes it), and a later run makes the
// index. Only the schema is read where every index stands. Its writes are the caller's to commit.
FilasRechazadas RehaceClaves(db::Database& db);

// Every refused value of the tables whose rules were rewritten over their rows and of `tambien`,
// added to `filas`, each named by its table, the declaration its row belongs to (taxpayer, period,
// form), its box, its document and the key columns that tell it from the declaration's other rows
// of that document, or else its row number, then its column and its value as stored; a table
// found clean is not looked at again. A value of one reading is written so, unless the rules or
// the keys refuse it (two rows of one key become one, a required text becomes empty) or its key's
// index is missing: then it stays as stored and is named. The rewrites not told yet come with
// them. Its writes are the caller's to commit; a failure other than a refusal is raised.
void RevisaFilas(db::Database& db, FilasRechazadas& filas, const std::vector<std::string>& tambien = {});

// A date with a time and one reading only, "2005-03-01 10:00" or "2005-03-01T10:00:00", as the
// rules want it ("2005-03-01 10:00:00"); nullopt for anything else.
std::optional<std::string> FechaEstricta(std::string_view guardada);
// A text holding a NUL as SQLite reads it, up to the NUL; nullopt for a text without one.
std::optional<std::string> TextoLeido(std::string_view guardado);

}  // namespace zev::installer
