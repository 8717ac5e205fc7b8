#pragma once
// The open declaration's working tables filled from its stored rows (the sent copy's when the
// key names one), and emptied after a load that failed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

// A stored value that the working table refuses (an earlier rule let in a date no calendar has
// and a text holding a NUL): its working row goes without it, a text up to its NUL, a date
// empty, and a row whose key loses a value, or repeats another row's key once cut, stays out.
// A row the working table refuses for any other rule or key (a text written past the rules, two
// stored rows of one key) stays out too, named by the value the rule refused, if any.
struct ValorPerdido {
  std::string tema;        // the topic: "REDUIT"; "DET" for a box row, "CAB" for a header row
  std::size_t orden = 0;   // its row among the topic's stored rows, from 1
  std::size_t fila = 0;    // its row as the topic's list shows it, from 1; 0 for a row left out
  std::string columna;     // the stored column of the value; "" for a row left out whole
  std::string guardado;    // as stored, a NUL shown
  bool filaFuera = false;
  bool repetida = false;   // left out because its key, cut, is another row's
  int regla = 0;           // left out by a rule or key of the working table: the engine's error (3315, 3022, ...);
                           // kCasillaAjena
  std::int64_t rowid = 0;  // the stored row's
  std::size_t iguales = 0; // of a row left out: the working rows equal to it in what it kept, after the load
  std::string cargado;     // of a box's second stored row, left out: the value its first row loaded
  db::Row guardada{std::make_shared<const std::vector<db::Field>>(), {}};  // the whole row, as stored
};

// The reason a box row of a box the form has not (a number of no box, a text of no number) is
// left out: no rule of its table refuses it, so no engine's error names it.
inline constexpr int kCasillaAjena = -1;

// Empties the monthly working table and copies into it the monthly rows of `clave`, as
// CopiaDetalles copies a topic's. What the copy could not take.
std::vector<ValorPerdido> LlenaActa(db::Database& db, const family::ClaveDeclaracion& clave);

// The column that carries a stored row's rowid in `ValorPerdido::guardada`.
inline constexpr std::string_view kFilaGuardada = "zev_fila";

// The topics of the values the form itself loads.
inline constexpr std::string_view kTemaCasilla = "DET", kTemaCabecera = "CAB";

// What of a stored value a working row takes: a text up to its NUL, nothing (Null) of a date
// column's text that spells no real day; nullopt when the value stands as it is.
std::optional<db::Value> ValorAdmitido(const db::Value& v, bool fecha);

// A stored value of the declaration's own rows (its boxes, its header) that its table's rules
// refuse, and what the form takes in its place: the value as SQLite reads it (a text up to its
// NUL, nothing of a date no calendar has) where the table takes that, else nothing (Null).
struct ValorRehusado {
  std::int64_t rowid = 0;
  std::string columna;
  db::Value guardado, admitido;
  int regla = 0;  // the engine's error of the first rule the stored value breaks
};
// Those of the rows of `tabla` that meet `donde`; nothing is written.
std::vector<ValorRehusado> Rehusados(db::Database& db, const std::string& tabla, const std::string& donde,
                                     const db::Params& valores);

// Empties every detail topic's working table and copies into it the rows of `clave`, keyed by
// `trabajo`: a person's name composed as the lists show it, a witness kept only before a justice
// of the peace, a stored number as its digits where the working column is text, and the check
// code kept or "000000" as the topic has it. What the copy could not take.
std::vector<ValorPerdido> CopiaDetalles(db::Database& db, const family::ClaveDeclaracion& clave,
                                        const family::ClaveDeclaracion& trabajo);

// Of the rows `perdidos` left out, those not entered again (the working rows hold no more rows
// equal to one in every value it kept than after the load): a save would remove them from the
// stored rows. Their lost values, as `perdidos` has them.
std::vector<ValorPerdido> FilasQueSeBorran(db::Database& db, const std::vector<ValorPerdido>& perdidos,
                                           const family::ClaveDeclaracion& trabajo);

// The working expense rows of the non-domiciled beneficiary (`tipoDoc`, `nroDoc`) of `clave` put
// back as they are stored, as the load copies them, in one transaction.
void ReponeGastosNoDomiciliado(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& tipoDoc,
                               const std::string& nroDoc);

// Every working table that can be emptied is: a missing or locked one stays as it is.
void VaciaLoQueSePueda(db::Database& db);

}  // namespace zev::declaration
