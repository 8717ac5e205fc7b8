#pragma once
// Saving one declaration under one key: what does not apply emptied, the header row, the box
// rows, the coded answers, the form's version box, the monthly schedules and the detail tables,
// in one transaction; and the order number a sent copy was received under. The save reads and empties
// the declaration through its handle; every statement takes its table and key from the key.
// A failed write throws rt::RuntimeError (the database layer's numbers) after the transaction
// is rolled back, so nothing stored has changed.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Declaracion.h"
#include "engine/Entorno.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::declaration {

class Grabacion {
 public:
  // `consistente` is the silent check, asked once the header is written and the boxes that do
  // not apply are emptied: its answer is the header's state.
  Grabacion(Entorno entorno, Declaracion& declaracion, family::ClaveDeclaracion clave,
            std::function<bool()> consistente);

  // The whole save. The environment's save state then says 1 saved consistent, 3 with inconsistencies.
  void Graba();

  // The save's steps, in the order Graba runs them.
  // The stored box and header rows the load could not take as they stand, mended.
  void Enmienda();
  // Empties the boxes of a declaration without income tax with the rows they are summed from.
  void Limpia();
  void GrabaCabecera();
  void GrabaCasillas();
  void GrabaRespuestas();
  // The box that records the form's version date, as the code table names it.
  void GrabaCasillaFormulario();
  void CopiaActa();
  void CopiaTablas();

  // The row of box `casilla` (three digits) with `valor` as the box stores it; nothing for a
  // blank value.
  void GrabaCasilla(std::string_view casilla, std::string_view valor);
  // What the save reads for coded answer `casilla`, before it is stored.
  std::string Codificada(int casilla) const;

 private:
  void BorraAntesDe(int casilla);
  void GrabaLeida(int casilla, const std::string& ahora);
  bool SeEscribe(int casilla) const;

  Entorno entorno_;
  Declaracion& d_;
  family::ClaveDeclaracion clave_;
  std::function<bool()> consistente_;
};

// The order number the sent copy `clave` was received under: the first part on the header
// (none for 0 or blank), the second as the row of box 806 (removed when blank), in one
// transaction.
void RegistraNumeroOrden(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view parte1,
                         std::string_view parte2);

// The working expense rows of one non-domiciled beneficiary (`tipoDoc`, `nroDoc`) written to
// the stored table in place of its stored ones, as the save copies them: the register stores a
// beneficiary at once, and its amounts must never stand without the rows they come from. The
// caller's transaction holds the beneficiary's row and these as one unit. The stored rows at
// `fuera` (left out at the load) stay, and a client's own columns keep their values as a save keeps them.
void GuardaGastosNoDomiciliado(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& tipoDoc,
                               const std::string& nroDoc, std::span<const std::int64_t> fuera = {});

// The controls the save reads beside the catalogue's coded answers, by what reads them.
std::vector<forms::NamedControl> NombresDeGrabacion();
// The answers whose "Si" the copy of a detail topic needs.
std::vector<forms::NamedControl> NombresDeTemas();

}  // namespace zev::declaration
