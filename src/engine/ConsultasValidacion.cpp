/*
 * Answers the validation's database questions about one declaration by running a query on each
 * call: the UIT through the family parameters, a box row through the detail reader, the trial
 * balance's sums and contents, the counterpart details against a limit, and the partners' total.
 * Only the list of boxes with counterpart details outlives a call; it is drawn once from the box
 * catalogue.
 */
#include "engine/ConsultasValidacion.h"

#include <cstring>
#include <utility>

#include "engine/BalanceDeTrabajo.h"
#include "engine/Casillas.h"
#include "engine/Det.h"
#include "platform/family/Param.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// The counterpart details' assistant, which keeps its rows in the working table TMPF917CASEF.
constexpr const char* kAsistenteContrapartidas = "frasiscasillasef";
// The row that gathers the balances below three UIT.
constexpr int kConsolidado = 99;

// The boxes whose counterpart details the assistant keeps, as the catalogue names them.
db::Params CasillasConContrapartidas() {
  // Walks box numbers 0 to kUltimaCasilla and keeps, as text parameters, those whose catalogue
  // annex key names the assistant; a box without a key is skipped before strcmp.
  db::Params casillas;
  for (int n = 0; n <= kUltimaCasilla; ++n) {
    const char* clave = CasillaDe(n).anexo.clave;
    if (clave && std::strcmp(clave, kAsistenteContrapartidas) == 0) casillas.emplace_back(std::to_string(n));
  }
  return casillas;
}

// Comma-separated placeholders: 3 gives "?, ?, ?".
std::string Marcas(std::size_t n) {
  std::string marcas;
  for (std::size_t i = 0; i < n; ++i) marcas += i ? ", ?" : "?";
  return marcas;
}

}  // namespace

ConsultasValidacion::ConsultasValidacion(db::Database& db, family::ClaveDeclaracion clave)
    : db_(db), clave_(std::move(clave)) {}

std::string ConsultasValidacion::Uit(std::string_view anno) const {
  return family::UitVigente(db_, anno);
}

std::optional<std::string> ConsultasValidacion::Casilla(std::string_view casilla) const {
  // A missing value reads as an empty one.
  return LeeCasillaDet(db_, clave_, casilla);
}

std::array<rt::Currency, kMontosBalance> ConsultasValidacion::TotalesBalance() const {
  return declaration::TotalesBalance(db_);
}

// Stops at the first given column that is neither NULL nor empty text, so a "0" counts as given;
// an empty table gives false.
bool ConsultasValidacion::ExisteBalance() const {
  for (const auto& fila : db_.Query("SELECT * FROM TMPF917BALANCE"))
    for (const char* columna : kCamposDados)
      if (!fila[columna].IsNull() && !fila[columna].Text().empty()) return true;
  return false;
}

// The parameters follow the SQL's placeholders: the key's values first, then one per box for the
// IN list, then 99, which keeps the consolidated row out by its tipo_doc. With a limit of 100, a
// saldo of "80.00" returns true at once.
bool ConsultasValidacion::ContrapartidaMenor(rt::Currency tope) const {
  static const db::Params casillas = CasillasConContrapartidas();
  auto valores = clave_.Valores();
  valores.insert(valores.end(), casillas.begin(), casillas.end());
  valores.emplace_back(kConsolidado);
  for (const auto& fila : db_.Query("SELECT saldo FROM TMPF917CASEF WHERE " + clave_.Condicion() +
                                                 " AND casilla IN (" + Marcas(casillas.size()) + ") AND tipo_doc <> ?",
                                             valores))
    if (rt::Currency::FromVal(fila[0].Text()) < tope) return true;
  return false;
}

// Starts empty and becomes 0 plus the first percentage, so no rows gives none while rows of "0"
// give 0; "60" and "40.5" give 100.5.
std::optional<rt::Currency> ConsultasValidacion::SumaSocios() const {
  std::optional<rt::Currency> total;
  for (const auto& fila :
       db_.Query("SELECT porcentaje FROM TMPF917SOCIOS WHERE " + clave_.Condicion(), clave_.Valores()))
    total = total.value_or(rt::Currency()) + rt::Currency::FromVal(fila[0].Text());
  return total;
}

}  // namespace zev::declaration
