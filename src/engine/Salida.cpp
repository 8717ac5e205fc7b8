#include "engine/Salida.h"

#include "engine/Det.h"
#include "platform/family/Montos.h"
#include "shell/ListaDeclaraciones.h"
#include "shell/CheckCode.h"

namespace zev::declaration {

namespace {

// Compared as the save writes it: blank and 0 differ.
std::string Entero(const std::string& texto) { return family::Guarda(family::Guardado::Monto, texto); }

}  // namespace

void MarcaSiCambio113(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& mostrado113) {
  const auto fila = LeeCasillaDet(db, clave, "113");
  const std::string guardado = fila ? Entero(*fila) : std::string();
  if (guardado == Entero(mostrado113)) return;
  auto cabecera = db.OpenTable("CAB", clave.Condicion(), clave.Valores());
  if (cabecera.Empty()) return;
  cabecera[0]["estado"] = 9;
  cabecera[0]["cNumero"] = shell::ModFuncionesGenerales::GeneraCNumero(cabecera[0], 5);
  cabecera.Update();
}

void BorraSiNuncaGrabada(db::Database& db, const family::ClaveDeclaracion& clave) {
  const auto cabecera = db.Query("SELECT cNumero FROM CAB WHERE " + clave.Condicion(), clave.Valores());
  if (!cabecera.Empty() && cabecera.First()[0].Text() == "0") shell::BorraDeclaracion(db, clave);
}

}  // namespace zev::declaration
