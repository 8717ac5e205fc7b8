#pragma once
// The form's load, in its order: the lists and tabs as a declaration starts them, the
// identification, the working tables, the locks of a sent copy and the tax computed again.
// An opened declaration is put back on the form as it was stored: every box row into the
// control that shows it, in that control's format, the coded answers into their option
// answers, and the header's bank and cheque into the payment control.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "declaration/Frm917Respuestas.h"
#include "engine/TablasTrabajo.h"
#include "platform/family/ClaveDeclaracion.h"
#include "platform/forms/Form.h"
#include "shell/Context.h"

namespace zev::rt {
class RuntimeError;
}

namespace zev::family {
class ZEVFormaDePago;
}

namespace zev::declaration {

class Frm917;
class Frm917Acceso;
class Frm917Declaracion;
class Frm917Grabacion;
class Frm917Trabajo;

class Frm917Carga {
 public:
  Frm917Carga(Frm917& form, Frm917Acceso& acceso, shell::Context& ctx, Respuestas& respuestas,
              Frm917Declaracion& casillas, Frm917Trabajo& trabajo, Frm917Grabacion& grabacion);

  // The whole load; the form's handlers hold back their questions while it runs.
  void Carga();
  // The user is told, the working tables are emptied as far as they can be, and the form
  // goes away without asking to save anything.
  void FallaCarga(const rt::RuntimeError& e);
  // The taxpayer whose working tables the load fills: the one chosen or the one opened.
  std::string RucCarga() const;

  // Puts the declaration `clave` on the form, with the header of `rucCabecera`; false when
  // it has no box row.
  bool CargaDeclaracion(const family::ClaveDeclaracion& clave, const std::string& rucCabecera);
  void pAsignaCasilla(std::string_view casilla, std::string_view valor);
  // What the restoration of the answers emptied comes back as stored.
  void RestauraVaciadas();
  // The payment control as the load starts it: the banks offered, no payment type chosen.
  void PreparaPago();
  // Box 113 as stored.
  const std::string& Casilla113() const { return sCasilla113; }
  // The stored row of a box of the opened declaration while what the save reads from it,
  // `ahora`, is what it read right after the load ("" for no row); otherwise nullopt.
  std::optional<std::string> Leida(int casilla, std::string_view ahora) const;
  // The same for the amount box `casilla` shows of the stored result of the year; nullopt
  // also when the declaration stored no result row.
  std::optional<std::string> ResultadoLeido(int casilla, std::string_view ahora) const;

 private:
  // The header of `clave` on the payment control, its refused values named; its stored rows
  // after the first, left out and named.
  std::vector<std::int64_t> CargaCabecera(const family::ClaveDeclaracion& clave);
  void LlenaListas();
  void OcultaPestanas();
  void NumeroOrden();
  void RecuerdaLoLeido();
  // Says, once, which stored values the working rows went without.
  void AvisaPerdidos(const std::vector<ValorPerdido>& perdidos);
  // Whether box `casilla` reads `ahora` as it did right after the load.
  bool ComoTrasLaCarga(int casilla, std::string_view ahora) const;
  family::ZEVFormaDePago& FormaDePago() const;
  forms::TextBox& Caja(int casilla) const;
  bool TieneCaja(int casilla) const;

  Frm917& f_;
  Frm917Acceso& a_;
  shell::Context& ctx_;
  Respuestas& respuestas_;
  Frm917Declaracion& casillas_;
  Frm917Trabajo& trabajo_;
  Frm917Grabacion& grabacion_;
  std::string sCasilla113;
  // The stored box rows as the load read them: box number and value.
  std::vector<std::pair<std::string, std::string>> guardadas_;
  // The stored values of the boxes and the header the form went without (a text up to its NUL).
  std::vector<ValorPerdido> perdidos_;
  // The opened declaration's rows exactly as stored, and what the save read from each box and
  // coded answer once the load was over, by box number.
  std::map<int, std::string> leidas_;
  std::map<int, std::string> trasLaCarga_;
  // The stored result of the year's amounts by box; none without a stored result row.
  std::optional<std::map<int, std::string>> resultado_;
};

}  // namespace zev::declaration
