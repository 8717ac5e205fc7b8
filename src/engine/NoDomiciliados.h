#pragma once
// The declaration's non-domiciled beneficiaries: they live in the stored table (a sent copy's
// in its own), week 0 the year's rows, each with its expense amounts as digits.
#include <string>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

// A beneficiary as the program passes it between its list and its register dialog.
struct NoDomiciliado {
  std::string sRucNoDomic, sTipoDocNoDomic, sNumDocNoDomic, sBeneficiarioNoDomic, sPaisNoDomic, sDireccionNoDomic,
      sSinRetNoDomic, sConRetNoDomic, sRetenidoNoDomic;
};

// The beneficiaries of `clave` as their list shows them, by name, with the name of their
// country; one whose country has no row is left out.
db::Sql FilasNoDomiciliados(const family::ClaveDeclaracion& clave);

// The totals not subject and subject to retention, as the form shows them: "" with no rows.
// A failing statement throws.
struct TotalesNoDomiciliados {
  std::string noSujeto, sujeto;
};
TotalesNoDomiciliados SumaNoDomiciliados(db::Database& db, const family::ClaveDeclaracion& clave);

// The condition, without "WHERE", on the expense rows of the beneficiary (`tipoDoc`, `nroDoc`)
// of `clave`, in the stored table or the working one, with its values.
db::Sql CondicionGastos(const family::ClaveDeclaracion& clave, const std::string& tipoDoc, const std::string& nroDoc);

// The beneficiary of `fila` as the register dialog takes it program-wide: the document, the
// name, the country's code, the address and the three amounts (its RUC is set apart).
void CopiaNoDomiciliado(const db::Row& fila, NoDomiciliado& n);

}  // namespace zev::declaration
