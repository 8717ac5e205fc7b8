#pragma once
// The box rows of the assistants that keep their amounts in DET: a range of boxes read from
// the declaration (or from its sent copy's HDET), the range written again, the box writer
// and the header row that a declaration not yet saved needs before any of them.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Casillas.h"
#include "engine/Det.h"
#include "platform/family/ClaveDeclaracion.h"
#include "shell/Context.h"

namespace zev::assistants {

// The boxes of one assistant or list, as the catalogue runs them, gaps included.
struct Rango {
  declaration::Filas filas;
  int Primera() const;
  int Ultima() const;
};

struct FilaCasilla {
  int casilla = 0;
  std::string valor;  // i_valor as stored
};

// The declaration of `ruc`, or its sent copy `correl` when `historico`.
family::ClaveDeclaracion ClaveDe(const shell::Context& ctx, std::string_view ruc, bool historico,
                                 std::string_view correl);

// The stored rows of the range, in the order read.
std::vector<FilaCasilla> CargaRango(shell::Context& ctx, const family::ClaveDeclaracion& clave, const Rango& rango);

// Every stored row of the range goes, then `valores[i]` is written as box `Primera() + i` by
// GrabaCasilla: a blank value leaves no row.
void GrabaRango(shell::Context& ctx, std::string_view ruc, const Rango& rango, std::span<const std::string> valores);
// The row a value is written as, none for a blank: each dialog keeps its own value rules.
using FilaDeValor = std::optional<declaration::FilaDet> (*)(std::string casilla, std::string_view valor);
// As above, each value made a row by `fila` instead of GrabaCasilla's rules.
void GrabaRango(shell::Context& ctx, std::string_view ruc, const Rango& rango, std::span<const std::string> valores,
                FilaDeValor fila);

// Writes box `casilla` of the declaration of `ruc` and `periodo` with the amount `valor` in
// plain digits, idcasilla "05" for box 180 and "01" for any other, 181 included. A blank
// value, or the blank of a masked field ("________"), writes nothing: false then.
bool GrabaCasilla(shell::Context& ctx, std::string_view casilla, std::string_view valor, std::string_view ruc,
                  std::string_view periodo);

// A declaration not yet saved gets a header with the check code "0", so that leaving the
// declaration form without saving removes it with the rows just written. A header already
// there is left as it is: a saved one keeps its code.
void AseguraCabecera(shell::Context& ctx, std::string_view ruc);

}  // namespace zev::assistants
