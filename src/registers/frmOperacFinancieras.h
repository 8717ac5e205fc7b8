#pragma once
// Contracts of financial operations administered by others for the company (kind "1") or by
// the company for others (kind "2"): one row of the working table per contract, numbered
// within its kind, with the counterpart's document and name, the date and the term in years.
//
// A new contract takes the next number of its kind, so it is never a duplicate. Opening a row
// writes its date into the date box, which marks the dialog changed.
#include <span>
#include <string>
#include <vector>

#include "registers/NombresControles.h"
#include "registers/RegistroCampos.h"
#include "shell/BloqueDocumento.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmOperacFinancieras : public RegistroCampos {
 public:
  explicit frmOperacFinancieras(shell::Context& ctx);
  static std::span<const forms::On<frmOperacFinancieras>> Manejadores();
  static std::span<const shell::Campo> Campos();

  // The kind, for new rows too, and the row to modify.
  std::string sIndTipo, sCorrContrato, sTipDocumento, sNumDocumento;

  void cboTipoDoc_Click();
  void txtNumDoc_KeyPress(int& keyAscii);
  void txtDesNomRazon_KeyPress(int& keyAscii);

 protected:
  Columnas Valores() const override;
  std::vector<Chequeo> Chequeos() override;
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return !sNumDocumento.empty(); }
  void MuestraFila(const db::Row& fila) override;
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }
  forms::MaskedEdit& Fecha() const { return Get<forms::MaskedEdit>(ctl::mkeFecContrato); }

  shell::BloqueDocumento documento_;
};

}  // namespace zev::registers
