/*
 * Gives the record's fields as the import checks read them: trimmed, as numbers, as lookup codes,
 * or as dates, with each date parsed once and kept. Chequea runs a table of checks in order, and a
 * check runs only if the check it depends on passed. The key helpers join the declaration's key
 * from ClaveDeclaracion with a table's own conditions, in the same order as their values.
 */
#include "imports/Registro.h"

#include <algorithm>

#include "platform/family/ClaveDeclaracion.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::imports {

std::string Registro::Recortado(int k) const { return rt::Trim(Campo(k)); }

double Registro::Valor(int k) const { return rt::Val(Campo(k)); }

std::string Registro::Codigo(int k) const { return rt::CStr(Valor(k)); }

bool Registro::Entero(int k) const {
  const std::string texto = Recortado(k);
  // Empty text fails, and so does any sign or decimal point: "-1" and "6.0" are not whole numbers.
  return !texto.empty() && std::ranges::all_of(texto, [](char c) { return c >= '0' && c <= '9'; });
}

bool Registro::TipoDocExiste(int k, std::int16_t contexto) const { return decl.tiposDoc.Existe(ctx, Codigo(k), contexto); }

bool Registro::NumeroDocValido(int k, std::string_view numero) const {
  return decl.tiposDoc.NumeroValido(ctx, Codigo(k), numero);
}

std::optional<rt::DateTime> Registro::Fecha(int k) const {
  // The cache is sized on first use, with one slot per field. at() throws for a k outside 1..field
  // count.
  if (fechas_.empty()) fechas_.resize(campos_.size());
  auto& fecha = fechas_.at(static_cast<std::size_t>(k - 1));
  // The outer optional records that the field was parsed, so a field that is not a valid date is
  // not parsed again.
  if (!fecha) fecha = FechaAmd(Campo(k));
  return *fecha;
}

std::vector<std::string> Chequea(std::span<const ChequeoRegistro> chequeos, const Registro& r) {
  enum class Estado { SinCorrer, Paso, Fallo };
  std::vector<Estado> estados(chequeos.size(), Estado::SinCorrer);
  std::vector<std::string> mensajes;
  for (std::size_t i = 0; i < chequeos.size(); ++i) {
    const ChequeoRegistro& c = chequeos[i];
    // A check runs only if the one it names has run and passed. A skipped check stays SinCorrer,
    // so the checks after it in the chain are skipped too: in Retenciones, check 2 runs only after
    // check 1 passes, and check 1 only after check 0.
    if (c.tras >= 0 && estados[static_cast<std::size_t>(c.tras)] != Estado::Paso) continue;
    const bool falla = c.falla(r);
    estados[i] = falla ? Estado::Fallo : Estado::Paso;
    if (falla) mensajes.emplace_back(c.mensaje);
  }
  return mensajes;
}

family::ClaveDeclaracion Declarada(const shell::Context& ctx, const Declaracion& decl) {
  return family::ClaveDeclaracion::Registrada(decl.sRuc, ctx.sPeriodoDecl, ctx.sFormularioDecl);
}

namespace {

constexpr long kSemana = 0;

family::ClaveDeclaracion Declarada(const Registro& r) { return Declarada(r.ctx, r.decl); }

}  // namespace

// The declaration's values come first and the caller's after them, matching the order of the "?"
// marks in the condition.
Filtro ClaveDeclaracion(const Registro& r, std::string resto, db::Params valores) {
  const auto clave = Declarada(r);
  Filtro f{clave.Condicion() + resto, clave.Valores()};
  f.valores.insert(f.valores.end(), valores.begin(), valores.end());
  return f;
}

void LlenaClave(const Registro& r, db::Row& fila) { Declarada(r).LlenaClave(fila); }

Filtro ClaveDeclaracionSemanal(const Registro& r, std::string resto, db::Params valores) {
  // The week goes after the caller's values, just as " AND semana=?" goes after resto.
  valores.emplace_back(kSemana);
  return ClaveDeclaracion(r, resto + " AND semana=?", std::move(valores));
}

void LlenaClaveSemanal(const Registro& r, db::Row& fila) {
  LlenaClave(r, fila);
  fila["Semana"] = kSemana;
}

std::optional<rt::DateTime> FechaAmd(std::string_view campo) {
  // Mid counts from 1: yyyymmdd is rebuilt as dd/mm/yyyy before parsing.
  return rt::ParseDmy(rt::Mid(campo, 7, 2) + "/" + rt::Mid(campo, 5, 2) + "/" + rt::Mid(campo, 1, 4));
}

// From dd/mm/yyyy, Right(4) takes yyyy, Mid(4,2) takes mm and Mid(1,2) takes dd.
std::string AmdDeDma(std::string_view campo) { return rt::Right(campo, 4) + rt::Mid(campo, 4, 2) + rt::Mid(campo, 1, 2); }

db::Value FechaDma(std::string_view campo) {
  if (rt::Trim(campo).empty()) return {};
  if (const auto fecha = rt::ParseDmy(campo)) return *fecha;
  return campo;
}

std::string NombreCompleto(const Registro& r) {
  return rt::Left(rt::UCase(r.Campo(4) + " " + r.Campo(5) + ", " + r.Campo(6)), 60);
}

}  // namespace zev::imports
