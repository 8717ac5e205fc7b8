#pragma once
// The technical reports on shrinkage of the declaration open: one row of its working table
// per report, added or modified. An author's document stands under one kind of author only,
// and the professional licence is asked of the independent professional.
#include <span>
#include <string>
#include <vector>

#include "registers/NombresControles.h"
#include "registers/RegistroCampos.h"
#include "shell/BloqueDocumento.h"
#include "shell/CajaFecha.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmDetalleMermas : public RegistroCampos {
 public:
  explicit frmDetalleMermas(shell::Context& ctx);
  static std::span<const forms::On<frmDetalleMermas>> Manejadores();
  static std::span<const shell::Campo> Campos();

  // The row to modify; a document number names one.
  std::string sIndInfTecnico, sNumInfTecnico, sTipDocumento, sNumDocumento;

  void cboTipoDoc_Click();
  void txtNumDoc_KeyPress(int& keyAscii);
  void txtNumInforme_KeyPress(int& keyAscii);
  void txtNumColegiatura_KeyPress(int& keyAscii);
  void txtDesNomRazon_KeyPress(int& keyAscii);

 protected:
  std::vector<Chequeo> Chequeos() override;
  std::vector<Chequeo> Duplicados() override;
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return !sNumDocumento.empty(); }
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  std::string Autor() const;
  // The same document already stands under another kind of author.
  bool ExisteDocOtroElaborador();

  forms::ComboBox& Autores() const { return Get<forms::ComboBox>(ctl::cboInformeElabPor); }
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }
  forms::MaskedEdit& Fecha() const { return Get<forms::MaskedEdit>(ctl::mkeFecInfTecnico); }

  shell::BloqueDocumento documento_;
};

}  // namespace zev::registers
