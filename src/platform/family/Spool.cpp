#include "platform/family/Spool.h"

#include "runtime/Format.h"
#include "runtime/Numbers.h"

namespace zev::family {
namespace {

// The greatest sequence of a code; 0 when the code has no report yet.
std::int32_t UltimaSecuencia(db::Database& db, std::string_view codRep) {
  const auto rows = db.Query("SELECT max(Secuencia) as SecTipo FROM SPOOL Where CodRep = ?", {codRep});
  if (rows.Empty() || rows.First()["SecTipo"].IsNull()) return 0;
  return rt::CLng(rows.First()["SecTipo"].Text());
}

// The greatest file number of the whole spool; 0 when empty. A name that another program
// wrote in another form (its first eight characters not all digits) would make the greatest
// text no number, so such names take no part.
std::int32_t UltimoArchivo(db::Database& db) {
  const auto rows = db.Query(
      "SELECT max(left(Archivo,8)) as SecRep FROM SPOOL "
      "WHERE left(Archivo,8) GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]'");
  if (rows.Empty() || rows.First()["SecRep"].IsNull()) return 0;
  return rt::CLng(rows.First()["SecRep"].Text());
}

// The spool folder is kept without its closing backslash.
std::string EnCarpeta(std::string_view carpeta, const std::string& archivo) {
  if (carpeta.empty()) return archivo;
  const char last = carpeta.back();
  return std::string(carpeta) + (last == '\\' || last == '/' ? "" : "\\") + archivo;
}

}  // namespace

SpoolEntry RegistraSpool(db::Database& db, std::string_view codRep, std::string_view usuario,
                         std::int16_t tipDoc, std::string_view docId, std::string_view carpeta,
                         const rt::Clock& clock) {
  db::Transaction tx(db, db::Transaction::Kind::Immediate);
  SpoolEntry entry;
  entry.secuencia = rt::Format(static_cast<double>(UltimaSecuencia(db, codRep)) + 1, "000000");
  entry.archivo = rt::Format(static_cast<double>(UltimoArchivo(db)) + 1, "00000000") + ".PRN";
  db.Execute(
      "INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, TIP_DOC_D, Doc_id_d) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)",
      {codRep, entry.secuencia, entry.archivo, clock.Now(), usuario, static_cast<int>(tipDoc), docId});
  tx.Commit();
  entry.ruta = EnCarpeta(carpeta, entry.archivo);
  return entry;
}

void BorraSpool(db::Database& db, std::string_view archivo) {
  db.Execute("DELETE FROM SPOOL WHERE Archivo = ?", {archivo});
}

}  // namespace zev::family
