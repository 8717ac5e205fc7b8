#pragma once
// The payments-on-account assistant of box 128: for each of sixteen months, January of the
// declaration year to April of the next, four amounts and their total, kept as rows of TMPACTA
// under kind "4". Every month is written, blank or not; an archive may replace them.
#include <span>

#include "assistants/Asistente.h"
#include "assistants/CambiosRetenidos.h"
#include "platform/forms/Layout.h"

namespace zev::assistants {

class FrmAnexo128 final : public Asistente {
 public:
  explicit FrmAnexo128(shell::Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<FrmAnexo128>> Manejadores();
  // The four amount arrays of a month, members 1 to 16.
  static std::span<const char* const> Montos();

  // Recomputes the total of month `i` (1 to 16).
  void CalcularTotal(int i);

 protected:
  void Carga() override;
  void MuestraEnviada() override;
  void Form_Activate() override;

 private:
  void Monto_Change(int index);
  void TxtTotal_Change(int index);
  void CmdGrabar_Click();
  void cmdCerrar_Click();
  void CmdImportar_Click();
  // Before a reload every cell and every total are blank again: a month the import left
  // without a row must not keep what was typed.
  void Limpia();

  // The load fills 64 cells: the month totals wait for the last of them, the grand total
  // for the month totals.
  CambiosRetenidos meses_;
  CambiosRetenidos totalImporte_;
};

}  // namespace zev::assistants
