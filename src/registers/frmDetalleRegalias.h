#pragma once
// Royalties paid to domiciled beneficiaries: one row of the working table per beneficiary's
// document and contract date, with the beneficiary's name and the amount accrued.
//
// The contract date is part of the key, matched as a date. Opening a row writes its date into
// the date box, which marks the dialog changed: a modified row always asks on Salir.
#include <span>
#include <string>
#include <vector>

#include "registers/NombresControles.h"
#include "registers/RegistroCampos.h"
#include "shell/BloqueDocumento.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmDetalleRegalias : public RegistroCampos {
 public:
  explicit frmDetalleRegalias(shell::Context& ctx);
  static std::span<const forms::On<frmDetalleRegalias>> Manejadores();
  static std::span<const shell::Campo> Campos();

  // The row to modify; the date as "dd/mm/yyyy".
  std::string sTipDocumento, sNumDocumento, sFechaContrato;

  void cboTipoDoc_Click();
  void txtNumDoc_KeyPress(int& keyAscii);
  void txtNomBeneficiario_KeyPress(int& keyAscii);

 protected:
  std::vector<Chequeo> Chequeos() override;
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return !sNumDocumento.empty(); }
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }
  forms::MaskedEdit& Fecha() const { return Get<forms::MaskedEdit>(ctl::mkeFecContrato); }

  shell::BloqueDocumento documento_;
};

}  // namespace zev::registers
