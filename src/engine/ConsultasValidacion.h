#pragma once
// What the validation reads of the database about one declaration: the UIT of a year, a
// stored box row, the working trial balance, the counterpart details and the partners. Each
// look-up reads when called and returns its value; nothing is kept between calls.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/TablaBalance.h"
#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"
#include "runtime/Currency.h"

namespace zev::declaration {

class ConsultasValidacion {
 public:
  // `clave` is the registered declaration's key: the working tables hold the open declaration
  // under it, whichever copy the form shows.
  ConsultasValidacion(db::Database& db, family::ClaveDeclaracion clave);

  // The UIT in force in `anno`, as plain digits; "" when none is.
  std::string Uit(std::string_view anno) const;
  // The value of the stored box row `casilla` ("553"), "" for a row without one; none when the
  // declaration has no such row.
  std::optional<std::string> Casilla(std::string_view casilla) const;
  // The working trial balance's column sums, in the columns' fixed order. A text counts by its
  // leading number: "1,234" adds 1.
  std::array<rt::Currency, kMontosBalance> TotalesBalance() const;
  // Whether a row of the working trial balance holds an amount the user gives.
  bool ExisteBalance() const;
  // Whether a counterpart detail of the statements' boxes, the consolidated row aside, holds a
  // balance below `tope`.
  bool ContrapartidaMenor(rt::Currency tope) const;
  // The partners' percentages added up as decimals; none without a partner row.
  std::optional<rt::Currency> SumaSocios() const;

 private:
  db::Database& db_;
  family::ClaveDeclaracion clave_;
};

}  // namespace zev::declaration
