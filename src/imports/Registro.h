#pragma once
// A record of a pipe-file import as the checks and the row writers see it, the table of
// checks each dialog runs over it, and the key and row writer of its working table.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"
#include "runtime/Currency.h"
#include "runtime/Dates.h"
#include "shell/CodeTables.h"
#include "shell/Context.h"

namespace zev::imports {

// What the dialog read when it loaded, and the declaration it writes into.
struct Declaracion {
  std::string sRuc;
  std::string sCasilla;          // the box import's box, "301"
  rt::Currency cTasaRetencion;  // the retention import's rate
  std::string sUit;              // the box import's UIT, "" without one
  // The document types the run's records name, each read once: every record asks for its own.
  mutable shell::ModFuncionesGenerales::TiposDocumento tiposDoc;
};

class Registro {
 public:
  Registro(shell::Context& ctx, const Declaracion& decl, std::vector<std::string> campos)
      : ctx(ctx), decl(decl), campos_(std::move(campos)) {}

  shell::Context& ctx;
  const Declaracion& decl;

  // Field k (from 1) as the dialog split it.
  const std::string& Campo(int k) const { return campos_.at(static_cast<std::size_t>(k - 1)); }
  std::string Recortado(int k) const;
  bool Blanco(int k) const { return Recortado(k).empty(); }
  // The number the field begins with (0 for none).
  double Valor(int k) const;
  // That number as text: the code a table is looked up by ("06" gives "6").
  std::string Codigo(int k) const;
  // Whether the trimmed field is a plain whole number.
  bool Entero(int k) const;
  // Whether field k's document type exists for the use `contexto` (ExisteTipoDoc), and
  // whether `numero` suits it (ValidaNumeroDoc).
  bool TipoDocExiste(int k, std::int16_t contexto) const;
  bool NumeroDocValido(int k, std::string_view numero) const;
  // Field k read as a date written yyyymmdd (FechaAmd); worked out once, since a record's
  // checks, key and row each ask for it.
  std::optional<rt::DateTime> Fecha(int k) const;

 private:
  std::vector<std::string> campos_;
  mutable std::vector<std::optional<std::optional<rt::DateTime>>> fechas_;
};

// One check of an imported record: the message its failure writes, and the earlier check of
// the table that must have run and passed for this one to run (-1: it always runs).
struct ChequeoRegistro {
  const char* mensaje;
  bool (*falla)(const Registro&);
  int tras = -1;
};

// Where a record's row lies in its working table.
struct Filtro {
  std::string condicion;  // after WHERE
  db::Params valores;
};

// Runs every check of the table in order; the messages of those that failed.
std::vector<std::string> Chequea(std::span<const ChequeoRegistro> chequeos, const Registro& r);

// The key of the declaration the run imports into.
family::ClaveDeclaracion Declarada(const shell::Context& ctx, const Declaracion& decl);
// The declaration's own part of every working-table key, with `resto` after it.
Filtro ClaveDeclaracion(const Registro& r, std::string resto, db::Params valores);
// The declaration's key columns of a new row.
void LlenaClave(const Registro& r, db::Row& fila);
// The same for the tables whose key has the week after the declaration's part. Every writer of
// their rows stores week 0; naming it lets the look-up take the table's key instead of walking
// every row of the declaration.
Filtro ClaveDeclaracionSemanal(const Registro& r, std::string resto, db::Params valores);
void LlenaClaveSemanal(const Registro& r, db::Row& fila);

// A date given as yyyymmdd (characters 7-8, 5-6 and 1-4 as day, month and year).
std::optional<rt::DateTime> FechaAmd(std::string_view campo);
// A dd/mm/yyyy text as the comparable yyyymmdd its characters spell.
std::string AmdDeDma(std::string_view campo);
// The value a date column takes from a dd/mm/yyyy field: Null for a blank one, the field as
// it is when it is no date, so that the table refuses it.
db::Value FechaDma(std::string_view campo);
// Surnames and names as one name: "PEREZ LOPEZ, JUAN", in 60 characters.
std::string NombreCompleto(const Registro& r);

}  // namespace zev::imports
