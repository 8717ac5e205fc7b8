#pragma once
// The prior-year balance assistant of box 127: the balance in favour of 2004 (box 202) and
// the parts of it applied in 2005 (203) and 2006 (204), each a box row of DET. Box 127 is
// 202 - (203 + 204), never below 0, and keeps the text handed back.
#include <span>
#include <string>

#include "assistants/Asistente.h"
#include "assistants/NombresControles.h"
#include "platform/forms/Layout.h"

namespace zev::assistants {

class frmSaldoFavorEjercAnt final : public Asistente {
 public:
  explicit frmSaldoFavorEjercAnt(shell::Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<frmSaldoFavorEjercAnt>> Manejadores();

  // Preset by the router to the box's amount as a whole number ("0" for an empty box); handed
  // back in the box's display form.
  std::string dTotal;

 protected:
  void Carga() override;
  void MuestraEnviada() override;

 private:
  void TxtValor_Change(int index);
  void cmdAccion_Click(int index);
  void Aceptar();
  void Salir();
  rt::Currency Valor(int casilla) const;
  forms::TextBox& TxtValor(int casilla) const { return Get<forms::TextBox>(ctl::TxtValor, casilla); }
};

}  // namespace zev::assistants
