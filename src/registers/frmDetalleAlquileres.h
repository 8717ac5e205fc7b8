#pragma once
// Rents paid to each lessor: one row of the working table per lessor's document, with the
// lessor's name and the annual rent in whole soles.
//
// The number needs a type first. Choosing a type, and every key typed, marks the dialog
// changed; the number is kept as typed in the key and the row.
#include <span>
#include <string>
#include <vector>

#include "registers/RegistroCampos.h"
#include "shell/BloqueDocumento.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmDetalleAlquileres : public RegistroCampos {
 public:
  explicit frmDetalleAlquileres(shell::Context& ctx);
  static std::span<const forms::On<frmDetalleAlquileres>> Manejadores();
  static std::span<const shell::Campo> Campos();

  // The row to modify.
  std::string sTipoDoc, sNumDoc;

  void CmbTipDoc245_Click();
  void txtNumDoc_KeyPress(int& keyAscii);
  void txtNombresAlquiler_KeyPress(int& keyAscii);
  void txtNombresAlquiler_LostFocus();

 protected:
  std::vector<Chequeo> Chequeos() override;
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return !sNumDoc.empty(); }
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }

  shell::BloqueDocumento documento_;
};

}  // namespace zev::registers
