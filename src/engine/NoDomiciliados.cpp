/*
 * Builds the statements that the non-domiciled beneficiaries' list and totals run over the stored
 * table F917NODOMIC. The rows are restricted to the declaration's key and to week 0. The file also
 * copies a listed row into the struct that the register dialog takes. FilasNoDomiciliados and
 * SumaNoDomiciliados both place the key's condition before kDelAnno, so the key's values match the
 * statement's placeholders in order. CondicionGastos appends the document's two values after those
 * same key values.
 */
#include "engine/NoDomiciliados.h"

#include <string>
#include <utility>

#include "platform/family/Montos.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {
constexpr const char* kTabla = "F917NODOMIC";
// Goes after clave.Condicion() and adds no placeholder, so clave.Valores() still lines up with the
// statement.
constexpr const char* kDelAnno = " AND SEMANA=0";
}  // namespace

db::Sql FilasNoDomiciliados(const family::ClaveDeclaracion& clave) {
  // The comma join with PARAM acts as an inner join. A beneficiary whose cod_pais has no PARAM row
  // with NUMERO '976' drops out of the list, as the header states.
  return {"SELECT A.Beneficiario, A.cod_pais, A.direccion, A.tipo_doc, A.nro_doc, A.No_retencion, A.retencion,"
          " A.mto_retenido, MID(B.FUNCION,1,30) AS PAIS FROM " +
              clave.Tabla(kTabla) + " AS A, PARAM AS B WHERE " + clave.Condicion() + kDelAnno +
              " AND B.NUMERO='976' AND B.ARGUMENTO = cod_pais ORDER BY A.Beneficiario",
          clave.Valores()};
}

TotalesNoDomiciliados SumaNoDomiciliados(db::Database& db, const family::ClaveDeclaracion& clave) {
  // With no matching rows both SUMs yield Null, and total turns Null into an empty string.
  // Otherwise the sum is formatted with family::kPlano.
  const auto fila = db.Query("SELECT SUM(val(No_retencion) * 1), SUM(val(Retencion) * 1) FROM " + clave.Tabla(kTabla) +
                                 " WHERE " + clave.Condicion() + kDelAnno,
                             clave.Valores())
                        .First();
  const auto total = [](const db::Value& suma) {
    return suma.IsNull() ? std::string() : rt::Format(suma.Number(), family::kPlano);
  };
  return {total(fila[0]), total(fila[1])};
}

// The key's values are copied first and the two documents appended after them, in the same order
// as the placeholders of the returned condition.
db::Sql CondicionGastos(const family::ClaveDeclaracion& clave, const std::string& tipoDoc, const std::string& nroDoc) {
  db::Params valores = clave.Valores();
  valores.emplace_back(tipoDoc);
  valores.emplace_back(nroDoc);
  return {clave.Condicion() + " AND tipo_doc=? AND nro_doc=?", std::move(valores)};
}

void CopiaNoDomiciliado(const db::Row& fila, NoDomiciliado& n) {
  n.sTipoDocNoDomic = fila["tipo_doc"].Text();
  n.sNumDocNoDomic = fila["nro_doc"].Text();
  // The texts the dialog shows and saves again, as SQLite reads them; the document finds the stored row as it is.
  n.sBeneficiarioNoDomic = rt::UpToNul(fila["Beneficiario"].Text());
  n.sPaisNoDomic = fila["cod_pais"].Text();
  n.sDireccionNoDomic = rt::UpToNul(fila["direccion"].Text());
  n.sSinRetNoDomic = fila["No_retencion"].Text();
  n.sConRetNoDomic = fila["retencion"].Text();
  n.sRetenidoNoDomic = fila["mto_retenido"].Text();
}

}  // namespace zev::declaration
