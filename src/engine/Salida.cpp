#include "engine/Salida.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Det.h"
#include "platform/database/SqlList.h"
#include "platform/family/CheckCode.h"
#include "platform/family/Montos.h"

namespace zev::declaration {

namespace {

// Compared as the save writes it: blank and 0 differ.
std::string Entero(const std::string& texto) { return family::Guarda(family::Guardado::Monto, texto); }

// The tables of a family that hold declarations: those the family declares whose name begins with
// `familia` and that carry every column of the key (a chart of accounts of the family carries none).
// Another program's table is none of them, whatever its name.
std::vector<std::string> TablasDeLaFamilia(db::Database& db, std::string_view familia,
                                           std::span<const std::string_view> clave) {
  std::vector<std::string> out;
  const std::string prefijo = db::NocaseForm(familia);
  for (const auto& declarada : db.Declared()) {
    if (!db::NocaseForm(declarada.table).starts_with(prefijo) || !db.TableExists(declarada.table)) continue;
    const auto columnas = db.Columns(declarada.table);
    const auto tiene = [&](std::string_view nombre) {
      return std::ranges::any_of(columnas, [&](const db::ColumnDef& c) { return db::SameName(c.name, nombre); });
    };
    if (std::ranges::all_of(clave, tiene)) out.push_back(declarada.table);
  }
  return out;
}

// The check code of the declaration's header; none without a header.
std::optional<std::string> LeeCodigoCabecera(db::Database& db, const family::ClaveDeclaracion& clave) {
  const std::string sql = "SELECT " + std::string(family::kColumnaCodigo) + " FROM CAB WHERE " + clave.Condicion();
  const auto cabecera = db.Query(sql, clave.Valores());
  if (cabecera.Empty()) return std::nullopt;
  return cabecera.First()[0].Text();
}

}  // namespace

void MarcaSiCambio113(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& mostrado113) {
  const auto fila = LeeCasillaDet(db, clave, "113");
  const std::string guardado = fila ? Entero(*fila) : std::string();
  if (guardado == Entero(mostrado113)) return;
  auto cabecera = db.OpenTable("CAB", clave.Condicion(), clave.Valores());
  if (cabecera.Empty()) return;
  cabecera[0]["estado"] = 9;
  cabecera[0][family::kColumnaCodigo] = family::GeneraCNumero("CAB", cabecera[0], 5);
  cabecera.Update();
}

void BorraSiNuncaGrabada(db::Database& db, const family::ClaveDeclaracion& clave) {
  db::Transaction unidad(db);
  const auto cabecera = LeeCodigoCabecera(db, clave);
  if (!cabecera || *cabecera == "0") BorraDeclaracion(db, clave);
  unidad.Commit();
}

bool EmpiezaNueva(db::Database& db, const family::ClaveDeclaracion& clave) {
  db::Transaction unidad(db);
  if (LeeCodigoCabecera(db, clave)) return false;
  BorraDeclaracion(db, clave);
  unidad.Commit();
  return true;
}

void BorraDeclaracion(db::Database& db, const family::ClaveDeclaracion& clave) {
  auto tablas = TablasDeLaFamilia(db, clave.Tabla("F917"), clave.Columnas());
  tablas.push_back(clave.Tabla("ACTA"));
  const auto borra = [&](const std::string& tabla) {
    db.Execute("DELETE FROM " + db::Quote(tabla) + " WHERE " + clave.Condicion(), clave.Valores());
  };
  db::Transaction unidad(db);
  for (const auto& tabla : tablas) borra(tabla);
  // Every box row: none is kept. The header goes last.
  BorraFilasDetSalvo(db, clave, {});
  borra(clave.Tabla("CAB"));
  unidad.Commit();
}

}  // namespace zev::declaration
