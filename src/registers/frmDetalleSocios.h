#pragma once
// The principal partners of the company whose declaration is open: one row of its working
// table per partner, added (up to 49 in one sitting: the list allows 50) or modified.
//
// The type of partner decides what else is asked: the document type it forces or leaves free,
// the country, the birth date, and for the consolidated others a fixed row where only the
// percentage is typed.
#include <span>
#include <string>
#include <vector>

#include "registers/RegistroCampos.h"
#include "shell/BloqueDocumento.h"
#include "shell/CajaFecha.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmDetalleSocios : public RegistroCampos {
 public:
  explicit frmDetalleSocios(shell::Context& ctx);
  static std::span<const forms::On<frmDetalleSocios>> Manejadores();
  static std::span<const shell::Campo> Campos();
  static std::span<const shell::CajaFecha> Fechas();

  // The row to modify; a type of partner names one.
  std::string sTipoSocio, sTipoDoc, sNumDoc;

  void cboTipoSocio240_Click();
  void CmbTipDoc245_Click();
  void txtNumDoc_KeyPress(int& keyAscii);
  void TxtValor_KeyPress(int& keyAscii);
  void TxtValor_Change(int index);

 protected:
  Columnas Llave() const override;
  Columnas AlAgregar() const override;
  std::vector<Chequeo> Chequeos() override;
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return !sTipoSocio.empty(); }
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;
  void TrasGrabarNuevo() override;

 private:
  std::string TipoSocio() const;
  // A type "04" partner may be stored with no document type: its key then leaves the type out.
  bool SinDocumento() const;
  void FechaTerminada(forms::MaskedEdit& caja);
  void LlenaPaises(bool llenar);

  forms::ComboBox& Lista(const char* nombre) const { return Get<forms::ComboBox>(nombre); }
  forms::TextBox& Nombre() const;
  forms::TextBox& Porcentaje() const;
  forms::MaskedEdit& Fecha(const char* nombre) const { return Get<forms::MaskedEdit>(nombre); }

  shell::BloqueDocumento documento_;
};

}  // namespace zev::registers
