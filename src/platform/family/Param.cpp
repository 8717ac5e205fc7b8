/*
 * Queries PARAM for a year's tax unit (group 404) and the document types' records (group 044).
 * TiposDocumento caches each code's record, or its absence, in funciones_, so Existe and
 * NumeroValido read a code's row once per object. ValidaNumeroDoc builds a fresh object on every
 * call, so it reads the row each time.
 */
#include "platform/family/Param.h"

#include <utility>

#include "platform/family/Utilidades.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::family {

// Of several rows of one year the latest date counts.
std::string UitVigente(db::Database& db, std::string_view anno) {
  // Rows sort by year, then by the full Argumento, so the last row is the latest one not after
  // anno; the comparison is of text.
  const auto filas = db.Query(
      "SELECT Funcion FROM PARAM WHERE Numero = '404' AND zev_left(Argumento, 4) <= ? ORDER BY zev_left(Argumento, 4),"
      " Argumento",
      {anno});
  if (filas.Empty()) return {};
  // Val of the trimmed text drops its padding zeros and a zero fraction, and CStr writes the
  // number back as digits.
  return rt::CStr(rt::Val(rt::Trim(filas[filas.size() - 1][0].Text())));
}

const std::optional<TiposDocumento::Tipo>& TiposDocumento::Funcion(db::Database& db, std::string codigo) {
  // The key is the code exactly as it is passed: Existe trims it, while NumeroValido passes
  // CStr(Val(tipo)). So "06" and "6" can be cached under two keys.
  auto known = funciones_.find(codigo);
  if (known != funciones_.end()) return known->second;
  const auto rows = db.Query(" Select Funcion From Param Where Numero='044' AND Argumento=?", {codigo});
  std::optional<Tipo> tipo;
  if (!rows.Empty()) {
    std::string funcion = rows.First()["Funcion"].Text();
    // Mid positions are 1-based. Characters 46–47 hold the length, 128 the digits-only flag and
    // 130 the fixed-length flag. A flag that is not a digit reads 0, which gives false.
    tipo = Tipo{.funcion = funcion,
                .lenDoc = rt::Val(rt::Mid(funcion, 46, 2)),
                .longitudFija = rt::Val(rt::Mid(funcion, 130, 1)) != 0,
                .soloDigitos = rt::Val(rt::Mid(funcion, 128, 1)) != 0};
  }
  // A code with no row is cached as an empty optional too. References into an unordered_map stay
  // valid across rehashing, so the returned reference lasts as long as the object does.
  return funciones_.emplace(std::move(codigo), std::move(tipo)).first->second;
}

bool TiposDocumento::Existe(db::Database& db, std::string_view codigo, std::int16_t contexto) {
  const auto& tipo = Funcion(db, rt::Trim(codigo));
  // A contexto of 0 or less asks only whether the type exists.
  return tipo && (contexto <= 0 || rt::Mid(tipo->funcion, contexto, 1) == "1");
}

bool TiposDocumento::NumeroValido(db::Database& db, std::string_view tipo, std::string_view numero) {
  if (rt::Trim(tipo).empty() || rt::Trim(numero).empty()) return false;
  const auto& registro = Funcion(db, rt::CStr(rt::Val(tipo)));
  if (!registro) return false;
  const auto largo = static_cast<double>(rt::Len(rt::Trim(numero)));
  // With lenDoc 8, "1234567" fails a fixed-length type but passes the other kind.
  const bool longitudValida = registro->longitudFija ? largo == registro->lenDoc : largo <= registro->lenDoc;
  const bool caracteresValidos = registro->soloDigitos ? EsNumerico(numero) : EsAlfanumerico(numero);
  return longitudValida && caracteresValidos;
}

bool ValidaNumeroDoc(db::Database& db, std::string_view tipo, std::string_view numero) {
  return TiposDocumento().NumeroValido(db, tipo, numero);
}

}  // namespace zev::family
