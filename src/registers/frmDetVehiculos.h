#pragma once
// The company's vehicles of categories A2 to A4: one row of the working table per category
// and plate, with its brand, year of acquisition and accumulated depreciation.
//
// Choosing a category or typing a year marks nothing; the plate, the brand and every key in
// the percentage do. After a new vehicle is saved the focus stays where it was.
#include <span>
#include <string>
#include <vector>

#include "registers/NombresControles.h"
#include "registers/RegistroCampos.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmDetVehiculos : public RegistroCampos {
 public:
  explicit frmDetVehiculos(shell::Context& ctx);
  static std::span<const forms::On<frmDetVehiculos>> Manejadores();
  static std::span<const shell::Campo> Campos();

  // The row to modify.
  std::string sCategoria, sPlaca;

  void txtPlaca_KeyPress(int& keyAscii);
  void txtMarca_KeyPress(int& keyAscii);
  void txtMarca_LostFocus();
  void MkeAnho_KeyPress(int& keyAscii);
  void MkeAnho_Change();

 protected:
  Columnas AlAgregar() const override;
  Columnas Valores() const override;
  std::vector<Chequeo> Chequeos() override;
  bool CargaAlAbrir() const override;
  void MuestraFila(const db::Row& fila) override;
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }
  forms::MaskedEdit& Anho() const { return Get<forms::MaskedEdit>(ctl::MkeAnho); }
  // The year's four digits; "" while the box shows only prompts.
  std::string AnhoTecleado() const;
};

}  // namespace zev::registers
