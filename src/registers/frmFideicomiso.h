#pragma once
// The company's trust investments: one row of its working table per settlor, fiduciary,
// beneficiary and estate, with the estate's balance. Added one after another (the dialog
// clears itself) or modified with its seven key fields locked.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "registers/RegistroCampos.h"
#include "shell/BloqueParte.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmFideicomiso : public RegistroCampos {
 public:
  explicit frmFideicomiso(shell::Context& ctx);
  static std::span<const forms::On<frmFideicomiso>> Manejadores();
  static std::span<const shell::Campo> Campos();

  // The row to modify, as the router hands it.
  std::string sTipoDocFide, sNroDocFide, sTipoEmpFidu, sRazonFidu, sTipoDocBen, sNroDocBen, sCodPatFide;

  bool Valida() { return ValidaDatos(); }
  // The document types of the use `pPosicion`, the other documents left out.
  void CargaComboTipoDocThis(forms::ListControl& pCombo, std::int16_t pPosicion, bool pbElementoBlanco);

  void cboDocumentoFide_Click() { fide_.TipoElegido(); }
  void cboDocumentoBen_Click() { ben_.TipoElegido(); }
  void cboDocumentoFide_KeyPress(int&) { fide_.Documento().Elegido(); }
  void cboDocumentoBen_KeyPress(int&) { ben_.Documento().Elegido(); }
  void Codigo_Click(forms::EventArgs& a);
  void txtRazonFidu_KeyPress(int& keyAscii);
  void txtRazonFidu_LostFocus();

 protected:
  Columnas AlAgregar() const override;
  Columnas Valores() const override;
  std::vector<Chequeo> Chequeos() override;
  void Prepara() override;
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return iAccion == 1; }
  // Each party shows through its own block: its type, its number, then its name's kind.
  void MuestraFila(const db::Row& fila) override;
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  std::vector<Chequeo> ChequeosParte(const shell::BloqueParte& parte, const char* sinTipo, const char* sinNumero);

  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }
  forms::ComboBox& Lista(const char* nombre) const { return Get<forms::ComboBox>(nombre); }

  shell::BloqueParte fide_;
  shell::BloqueParte ben_;
};

}  // namespace zev::registers
