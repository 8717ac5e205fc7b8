// The report's context: the writer, the box values, the payment, the sheet counter and the
// declaration's rows and codes the pages ask for.
#include "printing/Reporte.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Det.h"
#include "platform/family/Montos.h"
#include "platform/printer/Markup.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"

namespace zev::printing {

namespace {

// Document types, their short names and the flag of their use in the lists.
constexpr std::string_view kGrupoTiposDoc = "044";
// Characters 32 to 42 of Funcion hold a document type's short name.
constexpr long kNombreCorto = 32;
constexpr long kLargoNombreCorto = 11;
// The character at position 82 of Funcion is "1" for a type enabled for the lists.
constexpr int kUsoListas = 82;

// The donees' names are kept in two halves: donee k's in boxes 508 + 2k and 509 + 2k.
constexpr int kPrimeraMitad = 508;

// Returned by reference for a box or donee out of range, so the caller's reference stays valid for
// the whole run.
const std::string kVacio;

}  // namespace

// 32767 passes; 32768 or -32769 throws Overflow (error 6), which ends the layout.
std::int16_t Pos(int v) {
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
    throw rt::RuntimeError(rt::err::Overflow);
  return static_cast<std::int16_t>(v);
}

// Entry 0 is never read. Filling with " " makes a donee with no stored half read " ".
Reporte::Reporte(shell::Context& ctx, rt::TextFile& archivo) : ctx_(ctx), rep_(archivo) {
  sNombreDonac_.fill(" ");
}

// The counter moves first, so the break is written on the new sheet: iHoja 4 becomes 5 and the
// break carries 5.
std::int16_t Reporte::NuevaHoja() {
  iHoja_ = Pos(iHoja_ + 1);
  rep_.ImprimePos(0, 0, printer::markup::kPageBreak, false, 8, iHoja_);
  return iHoja_;
}

// Nothing written (-1) gives 1; a last sheet of 7 gives 8.
std::int16_t Reporte::HojasEscritas() const {
  return static_cast<std::int16_t>(std::max(1, rep_.UltimaHoja() + 1));
}

family::ClaveDeclaracion Reporte::Clave() const {
  return family::ClaveDeclaracion::De(ctx_.sRucDecl, ctx_.sPeriodoDecl, ctx_.sFormularioDecl, ctx_.bImpHistorico,
                                      ctx_.sCorrelDecl);
}

// Everything is reset first, so a second call keeps nothing of the first. sCodBanco is cleared
// here, not in CargaPago, so CargaPago's answer after this call reflects only the header it reads
// then.
void Reporte::CargaCasillas() {
  sNombreDonac_.fill(" ");
  aCasilla_.fill({});
  sNumOrden_.clear();
  sCodBanco_.clear();
  const auto clave = Clave();
  // Only a sent copy has a header order number; a registered declaration leaves sNumOrden "".
  if (clave.EsEnviada()) {
    const auto cabecera =
        ctx_.dbDatos.Query("SELECT norden FROM " + clave.Tabla("CAB") + " WHERE " + clave.Condicion(), clave.Valores());
    if (!cabecera.Empty()) sNumOrden_ = cabecera.First()["norden"].Text();
  }
  for (auto& fila : declaration::LeeFilasDet(ctx_.dbDatos, clave, declaration::OrdenDet::Texto)) {
    // The box number is the text read as a number. "12.5", "0", "900" or a non-numeric text is
    // skipped.
    const double numero = rt::Val(fila.casilla);
    if (numero < 1 || numero > kUltimaCasilla || numero != static_cast<int>(numero)) continue;
    const int n = static_cast<int>(numero);
    const std::string valor = std::move(fila.valor);
    aCasilla_[static_cast<std::size_t>(n)] = valor;
    // Boxes 510 and 511 give donee 1, and 518 and 519 give donee 5. Box 520 gives 6, and boxes 508
    // and 509 give 0; those are skipped.
    const int donatario = (n - kPrimeraMitad) / 2;
    if (n < kPrimeraMitad + 2 || donatario > kDonatarios) continue;
    auto& nombre = sNombreDonac_[static_cast<std::size_t>(donatario)];
    // The even box sets the first half and the odd one appends the second. The rows come in text
    // order, so 510 is read before 511. With only the odd half stored, the name is " " followed by
    // it.
    if (n % 2 == 0) nombre = valor;
    else nombre += valor;
  }
}

bool Reporte::CargaPago() {
  const auto clave = Clave();
  const auto cabecera = ctx_.dbDatos.Query(
      "SELECT bcolibrad, nrocheque FROM " + clave.Tabla("CAB") + " WHERE " + clave.Condicion(), clave.Valores());
  if (!cabecera.Empty()) {
    const auto& banco = cabecera.First()["bcolibrad"];
    // A Null or a single blank bank code means no cheque; sCodBanco then keeps what it held.
    if (!banco.IsNull() && banco.Text() != " ") {
      sCodBanco_ = banco.Text();
      sNumCheque_ = cabecera.First()["nrocheque"].Text();
    }
  }
  return !sCodBanco_.empty();
}

const std::string& Reporte::aCasilla(int n) const {
  return n < 1 || n > kUltimaCasilla ? kVacio : aCasilla_[static_cast<std::size_t>(n)];
}

const std::string& Reporte::sNombreDonac(int k) const {
  return k < 1 || k > kDonatarios ? kVacio : sNombreDonac_[static_cast<std::size_t>(k)];
}

db::Snapshot Reporte::Lee(std::string_view columnas, std::string_view tabla, std::string_view condicion,
                          const db::Params& valores, std::string_view orden) const {
  const auto clave = Clave();
  // The declaration key's condition comes first, so its values are bound first and the caller's
  // after them.
  std::string sql = "SELECT " + std::string(columnas) + " FROM " + clave.Tabla(tabla) + " WHERE " + clave.Condicion();
  if (!condicion.empty()) sql += " AND " + std::string(condicion);
  if (!orden.empty()) sql += " ORDER BY " + std::string(orden);
  db::Params todos = clave.Valores();
  todos.insert(todos.end(), valores.begin(), valores.end());
  return ctx_.dbDatos.Query(sql, todos);
}

db::Snapshot Reporte::Filas(std::string_view tabla, std::string_view condicion, const db::Params& valores,
                            std::string_view orden) const {
  return Lee("*", tabla, condicion, valores, orden);
}

db::Snapshot Reporte::Filas(const Consulta& consulta, std::string_view orden) const {
  // Without a condition, the consulta's valor is not bound.
  if (!consulta.condicion) return Lee("*", consulta.tabla, {}, {}, orden);
  return Lee("*", consulta.tabla, consulta.condicion, {consulta.valor}, orden);
}

long Reporte::Cuenta(const Consulta& consulta) const {
  const auto filas = consulta.condicion ? Lee("COUNT(*)", consulta.tabla, consulta.condicion, {consulta.valor}, {})
                                        : Lee("COUNT(*)", consulta.tabla, {}, {}, {});
  // COUNT(*) returns one row, and its first column is the count.
  return static_cast<long>(filas.First()[0].Integer());
}

const std::string& Reporte::Param(std::string_view grupo, const std::string& codigo, std::int16_t longitud,
                                  std::int16_t inicio) {
  // The cache key is all four arguments. The returned reference points into the map, whose entries
  // do not move when others are added.
  auto clave = std::tuple(std::string(grupo), codigo, longitud, inicio);
  auto hallado = param_.find(clave);
  if (hallado == param_.end()) {
    std::string texto = rt::Trim(shell::ModFuncionesGenerales::LeeParam(ctx_, grupo, codigo, longitud, inicio));
    hallado = param_.emplace(std::move(clave), std::move(texto)).first;
  }
  return hallado->second;
}

const std::vector<std::pair<std::string, std::string>>& Reporte::TiposDocListas() {
  // The optional remembers even an empty list, so PARAM is read at most once per report.
  if (tiposDoc_) return *tiposDoc_;
  constexpr std::string_view kHabilitados =
      "SELECT Argumento, Funcion FROM PARAM WHERE Numero = ? AND mid(Funcion, ?, 1) = ?";
  std::vector<std::pair<std::string, std::string>> tipos;
  for (const auto& fila : ctx_.dbDatos.Query(kHabilitados, {kGrupoTiposDoc, kUsoListas, "1"}))
    tipos.emplace_back(rt::Format(rt::Trim(fila["Argumento"].Text()), "00"),
                       rt::Trim(rt::Mid(fila["Funcion"].Text(), kNombreCorto, kLargoNombreCorto)));
  return tiposDoc_.emplace(std::move(tipos));
}

// The table is searched first, then the exact codes override it: "0" gives "OTROS", but "00" gives
// the table's name for "00", if it has one.
std::string Reporte::DescTipoDoc(std::string_view codigo) {
  const std::string buscado = rt::Format(rt::Trim(codigo), "00");
  std::string nombre;
  for (const auto& [tipo, nombreCorto] : TiposDocListas()) {
    if (tipo != buscado) continue;
    nombre = nombreCorto;
    break;
  }
  // These two name what the table does not: the code exactly as given.
  if (codigo == "99") return "CONSOLIDADO";
  if (codigo == "0") return "OTROS";
  return nombre;
}

std::string Reporte::Alinea(std::string_view texto, int ancho) const { return ctx_.oUtil->AlineaDerecha(texto, ancho); }

std::string Reporte::Monto(int casilla) const { return Monto(aCasilla(casilla)); }

std::string Reporte::Monto(const std::string& valor) const {
  // A negative amount gets one more column (17 against 16) for its closing parenthesis, so its
  // digits end in the same column as a positive one's.
  return Alinea(rt::Format(valor, family::kConSigno), rt::Val(valor) < 0 ? 17 : 16);
}

}  // namespace zev::printing
