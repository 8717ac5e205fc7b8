#pragma once
// The 4.1 % retentions on the profits the company distributed: one row of its working table
// per beneficiary and distribution, with the agreement and payment dates, the base and the
// retention at the rate in force, added (the dialog clears itself for the next row) or
// modified (its key locked).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "registers/RegistroCampos.h"
#include "runtime/Currency.h"
#include "shell/BloqueParte.h"
#include "shell/CajaFecha.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmRetDistribucionUtil : public RegistroCampos {
 public:
  explicit frmRetDistribucionUtil(shell::Context& ctx);
  static std::span<const forms::On<frmRetDistribucionUtil>> Manejadores();
  static std::span<const shell::Campo> Campos();
  static std::span<const shell::CajaFecha> Fechas();

  // The row to modify: its type code as a number, its number and its two dates (dd/mm/yyyy).
  std::string sTipoDoc, sNumDoc, sFecDist, sFecPago;
  rt::Currency cTasa;  // the retention rate, as a multiplier

  // The document types of the use `pPosicion`, the other documents left out.
  void CargaComboTipoDocThis(forms::ListControl& pCombo, std::int16_t pPosicion, bool pbElementoBlanco);
  void cboDocumento_Click();
  void txtBaseImponible_Change();
  void Fecha_KeyPress(int& keyAscii);

 protected:
  Columnas AlAgregar() const override;
  Columnas Valores() const override;
  std::vector<Chequeo> Chequeos() override;
  void Prepara() override;
  void LlenaListas() override;
  // The party shows through its block (its type, number and name's kind), the base as stored.
  void MuestraFila(const db::Row& fila) override;
  // The party starts again as a person, and the retention, which is no field, empties too.
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  void CargaTasa();
  // The base's whole value times the rate, to the cent of the rate's four decimals.
  rt::Currency Retencion() const;
  void AcuerdoTerminado(forms::MaskedEdit& caja);

  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }
  forms::MaskedEdit& Fecha(const char* nombre) const { return Get<forms::MaskedEdit>(nombre); }

  shell::BloqueParte parte_;
  bool listasLlenas_ = false;  // after the first fill, the lists are filled as after a save
};

}  // namespace zev::registers
