#pragma once
// The destructions of impaired goods of the declaration open: one row of its working table
// per destruction, numbered by the dialog itself, added or modified (only its dates and
// amount). A notary is known by RUC, a justice of the peace by the court.
#include <span>
#include <string>
#include <vector>

#include "registers/NombresControles.h"
#include "registers/RegistroCampos.h"
#include "shell/BloqueDocumento.h"
#include "shell/CajaFecha.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmDetalleDesmedros : public RegistroCampos {
 public:
  explicit frmDetalleDesmedros(shell::Context& ctx);
  static std::span<const forms::On<frmDetalleDesmedros>> Manejadores();
  static std::span<const shell::Campo> Campos();

  // The row to modify; a correlative names one.
  std::string sIndDestrucc, sTipDocumento, sNumDocumento, sIndJuzPaz, sNumDesmedro;

  void cboDestruccionEfectuada_Click();
  void cboTipoDocumento_Click();
  void txtNumDoc_KeyPress(int& keyAscii);
  void txtNombres_KeyPress(int& keyAscii);
  void txtJuzgado_KeyPress(int& keyAscii);

 protected:
  // The opener names the row by its witness too, whose columns follow its kind.
  Columnas LlaveAbierta() const override;
  Columnas AlAgregar() const override;
  std::vector<Chequeo> Chequeos() override;
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return !sNumDesmedro.empty(); }
  // The witness shows by its kind (a notary's document and name, or the court), then the fields.
  void MuestraFila(const db::Row& fila) override;
  void BloqueaLlave() override;
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  std::string Testigo() const;
  bool Notario() const;
  std::vector<Chequeo> ChequeosNotario();

  forms::ComboBox& Testigos() const { return Get<forms::ComboBox>(ctl::cboDestruccionEfectuada); }
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }

  shell::BloqueDocumento documento_;
};

}  // namespace zev::registers
