#pragma once
// "Registro Datos Balance de Comprobación": the working trial balance kept one account at a
// time. A sorted list holds every account with its amounts; the chosen one shows in fourteen
// boxes, of which its kind lets the user type the given ones while the others are derived at
// each keystroke. "&Aceptar" stores the account and moves to the next; "&Salir" drops what was
// not accepted. The tab hands the account to show in `sCuentaBalance`.
#include <cstdint>
#include <span>
#include <string>

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "shell/Context.h"

namespace zev::balance {

class frmDetalleBalance : public forms::Form {
 public:
  explicit frmDetalleBalance(shell::Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<frmDetalleBalance>> Manejadores();

  // The accounts loaded into the list.
  std::int16_t iNroCuentas = 0;

 protected:
  void Form_Load() override;

 private:
  void CargaCuentas();
  std::string IndicaCuenta(const std::string& codigo);
  void cboCuentas_Click();
  // The two recalculations: the ledger sums from the opening balances and the movements, then
  // the balances and their split from the sums and the transfers.
  void txtSaldoIni_Change(int index);
  void txtMovEjer_Change(int index);
  void txtSumaMayor_Change(int index);
  void txtTransferCancela_Change(int index);
  void RecalculaSumas();
  void RecalculaSaldos();
  void CmdGrabar_Click();
  void cmdCerrar_Click();
  void Caja_KeyPress(forms::EventArgs& a);
  void Caja_KeyDown(forms::EventArgs& a);
  void Caja_MouseDown(forms::EventArgs& a);

  // Box `index` of the pair `par` of the fixed order; the kind of the account on screen.
  forms::TextBox& Caja(std::size_t par, int index) const;
  std::string TipoElegido() const;

  shell::Context& ctx_;
};

}  // namespace zev::balance
