#pragma once
// One expense paid to a non-domiciled beneficiary for one service: the service's row of the
// code table decides whether the base and the tax are worked out or typed. A new row clears
// the dialog for the next service; a changed one closes it.
#include <span>
#include <string>
#include <vector>

#include "registers/NombresControles.h"
#include "registers/RegistroCampos.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmGastosNoDomDet : public RegistroCampos {
 public:
  explicit frmGastosNoDomDet(shell::Context& ctx);
  static std::span<const forms::On<frmGastosNoDomDet>> Manejadores();
  static std::span<const shell::Campo> Campos();

  std::string sTipoDoc, sNumeroDoc, sCodServ, sCodPais;

  // Fills `cboCombo` with the group's services, fields blanked for the special countries.
  void CargaComboGastos(forms::ComboBox& cboCombo, const std::string& sNumParm, const std::string& slike,
                        bool pbElementoBlanco);
  void cboGastos_Click();
  void txtGastoCosto_Change();
  void txtTasa_Change();
  void txtBaseImp_Change();

 protected:
  Columnas AlAgregar() const override;
  Columnas Valores() const override;
  std::vector<Chequeo> Chequeos() override;
  void LlenaListas() override;
  // The amounts are no fields: each shows as stored, after the service.
  void MuestraFila(const db::Row& fila) override;
  // The service stays as the list's filling left it.
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }
  forms::ComboBox& Servicios() const { return Get<forms::ComboBox>(ctl::cboGastos); }
  // The chosen service's percentage (P) and rate (R) fields, trimmed.
  std::string Porcentaje() const;
  std::string Tasa() const;
  std::string BaseCalculada() const;
  void CalculaBase();
  void EnlazaCajas();
};

}  // namespace zev::registers
