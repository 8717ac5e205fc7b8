#pragma once
// The item assistants of boxes 103 (additions, boxes 520 to 546) and 105 (deductions, boxes
// 547 to 554): one amount a kind of addition or deduction, each kept as a box row of DET. The
// declaration form shows the sum of those rows in the box.
#include <span>
#include <string>

#include "assistants/Asistente.h"
#include "assistants/CasillasDet.h"
#include "assistants/CeldaMonto.h"
#include "assistants/NombresControles.h"
#include "platform/forms/Layout.h"

namespace zev::assistants {

class AsistentePartidas : public Asistente {
 public:
  // The handlers the two share, by control and event.
  static std::span<const forms::On<AsistentePartidas>> Manejadores();

 protected:
  AsistentePartidas(shell::Context& ctx, std::string nombre, const Rango& rango);
  // Binds the handlers of the built controls; the cells behave as `celda` says.
  void Enlaza(const CeldaMonto& celda);

  void Carga() override;
  void MuestraEnviada() override;
  forms::TextBox& TxtMonto(int i) const { return Get<forms::TextBox>(ctl::TxtMonto, i); }

 private:
  void TxtMonto_Change(int index);
  void CmdGrabar_Click();
  void cmdCancelar_Click();

  const Rango& rango_;
};

class FrmAnexo103 final : public AsistentePartidas {
 public:
  explicit FrmAnexo103(shell::Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<FrmAnexo103>> Manejadores();

  // Kept for the router; the dialog reads neither.
  std::string sCasilla481, sCasilla483;

 private:
  void VScroll1_Change();
  void TxtMonto_Enter(forms::TextBox& celda);
};

class FrmAnexo105 final : public AsistentePartidas {
 public:
  explicit FrmAnexo105(shell::Context& ctx);
};

}  // namespace zev::assistants
