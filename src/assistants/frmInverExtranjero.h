#pragma once
// The investments in companies abroad: one row per company, country, kind of link and kind of
// operation, with the share held (where the link calls for one) and the balance at 31/12/2004.
// Only the router opens it; nothing else reads its table.
#include <span>
#include <string>
#include <vector>

#include "shell/Campos.h"
#include "shell/IngresoDetalle.h"

namespace zev::assistants {

class frmInverExtranjero : public shell::IngresoDetalle {
 public:
  explicit frmInverExtranjero(shell::Context& ctx);
  // The handlers, by control and event, and the entry fields.
  static std::span<const forms::On<frmInverExtranjero>> Manejadores();
  static std::span<const shell::Campo> Campos();

  // The row to modify.
  std::string sEmpresa, sPais, sVinculo, sOperacion;

  void cboPais_Click();
  void cboPais_KeyPress(int& keyAscii);
  void cboVinculacion_Click();
  void cboTipoOper_Click();
  void TxtBeneficiario_LostFocus();
  void txtSaldo_GotFocus();
  void txtSaldo_LostFocus();

 protected:
  Columnas Llave() const override;
  Columnas LlaveAbierta() const override;
  Columnas AlAgregar() const override;
  Columnas Valores() const override;
  std::vector<Chequeo> Chequeos() override;
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return iAccion == 1; }
  void MuestraFila(const db::Row& fila) override;
  void BloqueaLlave() override;
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  forms::ComboBox& Lista(const char* nombre) const { return Get<forms::ComboBox>(nombre); }
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }
  // The code at the start of a list's chosen item.
  std::string Codigo(const char* lista, int largo) const;
  bool PideParticipacion() const;
};

}  // namespace zev::assistants
