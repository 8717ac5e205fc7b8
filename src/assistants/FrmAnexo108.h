#pragma once
// The loss-compensation assistant of box 108: for each year 2001 to 2004 the balance of its
// losses still open (boxes 881 to 884) and the part compensated in this declaration (boxes
// 885 to 888). Without net income of the year the compensations follow the balances; the
// amounts are checked against each other and against box 106 before the dialog lets go.
#include <span>
#include <string_view>

#include "assistants/Asistente.h"
#include "assistants/NombresControles.h"
#include "platform/forms/Layout.h"

namespace zev::assistants {

class FrmAnexo108 final : public Asistente {
 public:
  explicit FrmAnexo108(shell::Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<FrmAnexo108>> Manejadores();

  rt::Currency sValor106;  // net income of the year (box 106), never negative
  rt::Currency sValor107;  // loss of the year (box 107), never negative

 protected:
  void Carga() override;
  void MuestraEnviada() override;

 private:
  void TxtMonto_Change(int index);
  void CmdGrabar_Click();
  void cmdCancelar_Click();
  bool Valida();
  void Rechaza(std::string_view mensaje);
  forms::TextBox& TxtMonto(int i) const { return Get<forms::TextBox>(ctl::TxtMonto, i); }
};

}  // namespace zev::assistants
