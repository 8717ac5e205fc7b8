#pragma once
// The donations behind box 227: up to five, each the donee's RUC, name, date and amount. The
// dialog stores them itself as box rows of the declaration and hands their total back to the
// box; a sent declaration shows its sent donations, read-only.
#include <cstddef>
#include <span>
#include <string>

#include "assistants/Asistente.h"
#include "platform/forms/Layout.h"
#include "registers/NombresControles.h"

namespace zev::registers {

class frmDetalleDonaciones : public assistants::Asistente {
 public:
  explicit frmDetalleDonaciones(shell::Context& ctx);
  static std::span<const forms::On<frmDetalleDonaciones>> Manejadores();

  void CmdGrabar_Click();
  void CmdCancelar_Click();
  void TxtValor_Change(int index);
  void txtNombres_Change(int index);
  void txtNombres_KeyPress(int& keyAscii);
  void mkeFecDonacion_KeyPress(int& keyAscii);
  void TxtTotal_Change();

 protected:
  void Carga() override;
  void MuestraEnviada() override;
  // The header is made sure of on every save: a no-op where it exists.
  bool AseguraLaCabecera() const override { return true; }

 private:
  void Marca();
  void CalculaTotal();
  bool ValidaDatos();
  // The first check that fails, in the order they run: its message, or "" when all pass.
  std::string Rechazo() const;
  // How many of a donation's four fields are filled.
  int Llenos(std::size_t fila) const;
  // One check of one donation (0 to 4): its message, or "" when it passes.
  std::string RechazoRuc(std::size_t fila) const;
  std::string RechazoFecha(std::size_t fila) const;
  std::string RechazoIncompleta(std::size_t fila) const;
  std::string RechazoMonto(std::size_t fila) const;
  void GrabaDonaciones();
  void Graba();

  forms::TextBox& TxtValor(int casilla) const { return Get<forms::TextBox>(ctl::TxtValor, casilla); }
  forms::TextBox& txtNombres(int index) const { return Get<forms::TextBox>(ctl::txtNombres, index); }
  forms::MaskedEdit& mkeFecDonacion(int index) const { return Get<forms::MaskedEdit>(ctl::mkeFecDonacion, index); }
  forms::TextBox& TxtTotal() const { return Get<forms::TextBox>(ctl::txtTotal); }
  std::string Total() const;

  bool bCargando = false;
  bool bModificado = false;
  std::string sTotalCargado;  // what the stored rows add up to
};

}  // namespace zev::registers
