#include "assistants/CasillasDet.h"

#include "engine/Casillas.h"
#include "engine/Det.h"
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
  return family::ClaveDeclaracion::De(rt::Trim(ruc), ctx.sPeriodoDecl, ctx.sFormularioDecl, historico,
                                      std::string(correl));
}

std::vector<FilaCasilla> CargaRango(shell::Context& ctx, const family::ClaveDeclaracion& clave, const Rango& rango) {
  const auto filas = ctx.dbDatos.Query(
      "SELECT * FROM " + clave.Tabla("DET") + " WHERE " + clave.Condicion() + rango.carga, clave.Valores());
  std::vector<FilaCasilla> leidas;
  for (const auto& fila : filas)
    leidas.push_back({static_cast<int>(rt::Val(fila["Casilla"].Text())), fila["i_valor"].Text()});
  return leidas;
}

void GrabaRango(shell::Context& ctx, std::string_view ruc, const Rango& rango, std::span<const std::string> valores) {
  const auto clave = ClaveDe(ctx, ruc, false, "");
  ctx.dbDatos.Execute("DELETE FROM " + clave.Tabla("DET") + " WHERE " + clave.Condicion() + rango.borra,
                      clave.Valores());
  for (std::size_t i = 0; i < valores.size(); ++i)
    GrabaCasilla(ctx, rt::CStr(rango.primera + static_cast<int>(i)), valores[i], ruc, ctx.sPeriodoDecl);
}

bool GrabaCasilla(shell::Context& ctx, std::string_view casilla, std::string_view valor, std::string_view ruc,
                  std::string_view periodo) {
  const std::string limpio = rt::Trim(valor);
  if (limpio.empty() || limpio == kSinFecha) return false;
  const auto clave = family::ClaveDeclaracion::Registrada(rt::Trim(ruc), rt::Trim(periodo), ctx.sFormularioDecl);
  declaration::EscribeFilaDet(ctx.dbDatos, clave, casilla, family::Guarda(family::Guardado::Monto, valor),
                              rt::Val(casilla) == kCasillaPago ? declaration::kIdAPagar : declaration::kIdCasilla);
  return true;
}

void AseguraCabecera(shell::Context& ctx, std::string_view ruc) {
  const auto clave = ClaveDe(ctx, ruc, false, "");
  auto cabeceras = ctx.dbDatos.OpenTable(clave.Tabla("CAB"), clave.Condicion(), clave.Valores());
  if (!cabeceras.Empty()) return;
  db::Row& cabecera = cabeceras.AddNew();
  clave.LlenaClave(cabecera);
  cabecera["cNumero"] = "0";
  cabeceras.Update();
}

}  // namespace zev::assistants
