#pragma once
// The stored box rows of a declaration (DET, HDET for a sent copy), under its key: every
// statement on them is spelt here. A row is written whole, with its check code computed last;
// ranges of boxes are read and deleted as the catalogue's runs. A failed statement throws
// rt::RuntimeError (the database layer's numbers).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Casillas.h"
#include "engine/TablasTrabajo.h"
#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

struct FilaGuardada {
  std::string casilla;  // as stored
  std::string valor;    // i_valor as stored; a Null reads as ""
};

// The order rows are read in: as the table holds them, by the box's text, or by its number
// (then its text).
enum class OrdenDet : std::uint8_t { Tabla, Texto, Numero };

// The rows of the boxes in `rangos` of the declaration `clave`.
std::vector<FilaGuardada> LeeFilasDet(db::Database& db, const family::ClaveDeclaracion& clave,
                                      std::span<const Rango> rangos, OrdenDet orden = OrdenDet::Tabla);
// Every row of the declaration.
std::vector<FilaGuardada> LeeFilasDet(db::Database& db, const family::ClaveDeclaracion& clave, OrdenDet orden);
// The value of box `casilla` (a three-digit text); none when it has no row.
std::optional<std::string> LeeCasillaDet(db::Database& db, const family::ClaveDeclaracion& clave,
                                         std::string_view casilla);

// The number of a box row's box as stored ("028" and "28" are box 28); none for a text that is
// not all digits.
std::optional<long long> NumeroDeCasilla(std::string_view casilla);

// The stored box rows of the declaration `clave` as a form loads them, by box number: each box's
// first row, its value as SQLite reads it (or empty) where its rules refuse it, is loaded; a row
// without a box number the table takes, one of a box the catalogue does not know (999, "AB"), or
// a box's second row, is left out. What was not loaded, with the rule it broke, is named in
// `perdidos`. Nothing is written.
struct CasillasGuardadas {
  std::vector<FilaGuardada> filas;
  std::vector<ValorPerdido> perdidos;
  // The rows a save mends, each as stored with its rowid (`kFilaGuardada`): those left out, and
  // those loaded with a value their rules refuse, with what was loaded.
  struct Rehusada {
    db::Row guardada;
    FilaGuardada cargada;
  };
  std::vector<db::Row> fuera;
  std::vector<Rehusada> rehusadas;
};
CasillasGuardadas CargaFilasDet(db::Database& db, const family::ClaveDeclaracion& clave);

// Before a save writes the boxes of `clave`: the rows a load left out removed, and those it loaded
// with a refused value written again as loaded, with their box's own kind and a new check code.
// A row is mended only while it stands as the load read it.
void EnmiendaFilasDet(db::Database& db, const family::ClaveDeclaracion& clave, const CasillasGuardadas& cargadas);

// Deletes the rows of the boxes in `rangos`; none for no range.
void BorraFilasDet(db::Database& db, const family::ClaveDeclaracion& clave, std::span<const Rango> rangos);
// Deletes every row but those of the boxes in `rangos`.
void BorraFilasDetSalvo(db::Database& db, const family::ClaveDeclaracion& clave, std::span<const Rango> rangos);

// Adds or rewrites the row of `casilla` (a three-digit text) of the declaration `clave` with
// `valor` and `idcasilla` exactly as given; the check code is computed over the row with the
// leading count 6. Each caller keeps its own rules for the value and the kind of box.
void EscribeFilaDet(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view casilla,
                    std::string_view valor, std::string_view idcasilla);

struct FilaDet {
  std::string casilla;
  std::string valor;
  std::string_view idcasilla;
};
// As EscribeFilaDet for boxes known to have no row, their range just deleted under the same
// key: each row is added without being looked up first.
void AgregaFilasDet(db::Database& db, const family::ClaveDeclaracion& clave, std::span<const FilaDet> filas);

// The row of box `casilla` of the sent copy `clave` set to `valor`, its code computed with the
// leading count 7; a new row is of kind `idcasilla` and state 0. A blank value removes the row.
void GrabaFilaEnviada(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view casilla,
                      std::string_view idcasilla, std::string_view valor);

}  // namespace zev::declaration
