#include "printing/Reporte.h"

#include <limits>
#include <utility>

#include "engine/Det.h"
#include "platform/family/Montos.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"

namespace zev::printing {

namespace {

// The donees' names are kept in two halves: donee k's in boxes 508 + 2k and 509 + 2k.
constexpr int kPrimeraMitad = 508;

const std::string kVacio;

}  // namespace

Reporte::Reporte(shell::Context& ctx, rt::TextFile& archivo) : ctx_(ctx), rep_(archivo) {
  sNombreDonac_.fill(" ");
}

std::int16_t Reporte::Pos(int v) {
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
    throw rt::RuntimeError(rt::err::Overflow);
  return static_cast<std::int16_t>(v);
}

family::ClaveDeclaracion Reporte::Clave() const {
  return family::ClaveDeclaracion::De(ctx_.sRucDecl, ctx_.sPeriodoDecl, ctx_.sFormularioDecl, ctx_.bImpHistorico,
                                      ctx_.sCorrelDecl);
}

void Reporte::CargaCasillas() {
  sNombreDonac_.fill(" ");
  aCasilla_.fill({});
  sNumOrden_.clear();
  sCodBanco_.clear();
  const auto clave = Clave();
  if (clave.EsEnviada()) {
    const auto cabecera =
        ctx_.dbDatos.Query("SELECT norden FROM " + clave.Tabla("CAB") + " WHERE " + clave.Condicion(), clave.Valores());
    if (!cabecera.Empty()) sNumOrden_ = cabecera.First()["norden"].Text();
  }
  for (auto& fila : declaration::LeeFilasDet(ctx_.dbDatos, clave, declaration::OrdenDet::Texto)) {
    const double numero = rt::Val(fila.casilla);
    if (numero < 1 || numero > kUltimaCasilla || numero != static_cast<int>(numero)) continue;
    const int n = static_cast<int>(numero);
    const std::string valor = std::move(fila.valor);
    aCasilla_[static_cast<std::size_t>(n)] = valor;
    const int donatario = (n - kPrimeraMitad) / 2;
    if (n < kPrimeraMitad + 2 || donatario > kDonatarios) continue;
    auto& nombre = sNombreDonac_[static_cast<std::size_t>(donatario)];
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

const std::string& Reporte::Param(std::string_view grupo, const std::string& codigo, std::int16_t longitud,
                                  std::int16_t inicio) {
  auto clave = std::tuple(std::string(grupo), codigo, longitud, inicio);
  auto hallado = param_.find(clave);
  if (hallado == param_.end()) {
    std::string texto = rt::Trim(shell::ModFuncionesGenerales::LeeParam(ctx_, grupo, codigo, longitud, inicio));
    hallado = param_.emplace(std::move(clave), std::move(texto)).first;
  }
  return hallado->second;
}

std::string Reporte::Alinea(std::string_view texto, int ancho) const { return ctx_.oUtil->AlineaDerecha(texto, ancho); }

std::string Reporte::Monto(int casilla) const { return Monto(aCasilla(casilla)); }

std::string Reporte::Monto(const std::string& valor) const {
  return Alinea(rt::Format(valor, family::kConSigno), rt::Val(valor) < 0 ? 17 : 16);
}

}  // namespace zev::printing
