/*
 * Reads and writes an assistant's range of boxes as DET rows, and adds a declaration's header row
 * when it has none. CargaRango reads the range under the key ClaveDe builds. GrabaRango deletes
 * the range, turns each value into a row through a FilaDeValor, and writes the rows under the
 * registered key. AseguraCabecera adds the header only when the table holds no row for the key.
 */
#include "assistants/CasillasDet.h"

#include <optional>
#include <utility>

#include "engine/Casillas.h"
#include "engine/ColumnasDelCliente.h"
#include "engine/Det.h"
#include "platform/family/CheckCode.h"
#include "platform/family/Montos.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::assistants {

namespace {

constexpr const char* kSinFecha = "________";
// Of the amounts to pay, this writer tells apart the income tax's alone.
constexpr int kCasillaPago = 180;

}  // namespace

family::ClaveDeclaracion ClaveDe(const shell::Context& ctx, std::string_view ruc, bool historico,
                                 std::string_view correl) {
  // The RUC is trimmed before it forms the key; the period and the form come from the context.
  return family::ClaveDeclaracion::De(rt::Trim(ruc), ctx.sPeriodoDecl, ctx.sFormularioDecl, historico,
                                      std::string(correl));
}

int Rango::Primera() const { return declaration::RangosDe(filas).front().desde; }
int Rango::Ultima() const { return declaration::RangosDe(filas).back().hasta; }

std::vector<FilaCasilla> CargaRango(shell::Context& ctx, const family::ClaveDeclaracion& clave, const Rango& rango) {
  std::vector<FilaCasilla> leidas;
  for (auto& fila : declaration::LeeFilasDet(ctx.dbDatos, clave, declaration::RangosDe(rango.filas)))
    leidas.push_back({static_cast<int>(rt::Val(fila.casilla)), std::move(fila.valor)});
  return leidas;
}

namespace {

// The key the box writer writes under.
family::ClaveDeclaracion ClaveEscrita(const shell::Context& ctx, std::string_view ruc, std::string_view periodo) {
  return family::ClaveDeclaracion::Registrada(rt::Trim(ruc), rt::Trim(periodo), ctx.sFormularioDecl);
}

// The row the box writer writes for `valor`: none for a blank.
std::optional<declaration::FilaDet> FilaDe(std::string casilla, std::string_view valor) {
  const std::string limpio = rt::Trim(valor);
  // Both an all-blank value and the masked-field blank kSinFecha give no row, so that box stays
  // deleted.
  if (limpio.empty() || limpio == kSinFecha) return std::nullopt;
  // Only box kCasillaPago gets the to-pay id; box 181, like every other box, gets kIdCasilla.
  const char* id = rt::Val(casilla) == kCasillaPago ? declaration::kIdAPagar : declaration::kIdCasilla;
  return declaration::FilaDet{std::move(casilla), family::Guarda(family::Guardado::Monto, valor), id};
}

}  // namespace

void GrabaRango(shell::Context& ctx, std::string_view ruc, const Rango& rango, std::span<const std::string> valores) {
  GrabaRango(ctx, ruc, rango, valores, FilaDe);
}

void GrabaRango(shell::Context& ctx, std::string_view ruc, const Rango& rango, std::span<const std::string> valores,
                FilaDeValor fila) {
  const auto clave = ClaveDe(ctx, ruc, false, "");
  // Built before BorraFilasDet and handed back with Devuelve only after the new rows are written,
  // so it spans the whole rewrite.
  const declaration::ColumnasDelCliente delCliente(ctx.dbDatos, clave);
  declaration::BorraFilasDet(ctx.dbDatos, clave, declaration::RangosDe(rango.filas));
  const auto escrita = ClaveEscrita(ctx, ruc, ctx.sPeriodoDecl);
  const int primera = rango.Primera();
  // Value i is box Primera()+i: for a range that starts at box 500, valores[3] becomes box "503".
  const auto casilla = [&](std::size_t i) { return rt::CStr(primera + static_cast<int>(i)); };
  // Under the key just cleared, the range's boxes have no row left to look up.
  if (escrita.Valores() == clave.Valores() && primera + static_cast<long>(valores.size()) <= rango.Ultima() + 1L) {
    std::vector<declaration::FilaDet> filas;
    for (std::size_t i = 0; i < valores.size(); ++i)
      if (auto f = fila(casilla(i), valores[i])) filas.push_back(std::move(*f));
    declaration::AgregaFilasDet(ctx.dbDatos, escrita, filas);
  } else {
    // Otherwise each row goes through EscribeFilaDet one at a time, under the registered key.
    for (std::size_t i = 0; i < valores.size(); ++i)
      if (auto f = fila(casilla(i), valores[i]))
        declaration::EscribeFilaDet(ctx.dbDatos, escrita, f->casilla, f->valor, f->idcasilla);
  }
  delCliente.Devuelve(ctx.dbDatos);
}

bool GrabaCasilla(shell::Context& ctx, std::string_view casilla, std::string_view valor, std::string_view ruc,
                  std::string_view periodo) {
  const auto fila = FilaDe(std::string(casilla), valor);
  // Returns false for a blank, so the caller knows that nothing was written.
  if (!fila) return false;
  declaration::EscribeFilaDet(ctx.dbDatos, ClaveEscrita(ctx, ruc, periodo), fila->casilla, fila->valor, fila->idcasilla);
  return true;
}

void AseguraCabecera(shell::Context& ctx, std::string_view ruc) {
  const auto clave = ClaveDe(ctx, ruc, false, "");
  auto cabeceras = ctx.dbDatos.OpenTable(clave.Tabla("CAB"), clave.Condicion(), clave.Valores());
  // A header already present, saved or not, is left untouched.
  if (!cabeceras.Empty()) return;
  db::Row& cabecera = cabeceras.AddNew();
  clave.LlenaClave(cabecera);
  // The new header's code column is "0".
  cabecera[family::kColumnaCodigo] = "0";
  cabeceras.Update();
}

}  // namespace zev::assistants
