#pragma once
// One non-domiciled beneficiary of the open declaration: its document, name, country and
// address, its expense not subject to retention and, from its itemised expenses, the subject
// and retained amounts. The row goes to the stored table at once, with its check code.
#include <span>
#include <string>
#include <vector>

#include "platform/family/ClaveDeclaracion.h"
#include "registers/NombresControles.h"
#include "registers/RegistroCampos.h"

namespace zev::registers {

class frmNoDomic : public RegistroCampos {
 public:
  explicit frmNoDomic(shell::Context& ctx);
  static std::span<const forms::On<frmNoDomic>> Manejadores();

  std::string sUitEjercicio;  // the UIT of the declaration's year, "" when none

  // Runs the entry rules; at the first failure shows it and answers False.
  bool Valida() { return ValidaDatos(); }
  void CargaComboPais(forms::ComboBox& cboCombo, const std::string& sNumParm, const std::string& slike,
                      std::int16_t iLenFuncion, std::int16_t iDesde, bool pbElementoBlanco);
  void cboPais_Click();
  void cboPais_KeyPress(int& keyAscii);
  void txtConRetencion_KeyPress(int& keyAscii);

 protected:
  Columnas Valores() const override;
  std::vector<Chequeo> Chequeos() override;
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return false; }
  // The passed row is shown on activation, and the dialog closes after its save: the load
  // shows nothing and nothing is emptied.
  void MuestraFila(const db::Row&) override {}
  void VaciaCampos() override {}
  // The locked key boxes keep their colour.
  void BloqueaLlave() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;
  void Completa() override;
  void Form_Activate() override;
  void TrasGrabarNuevo() override { Unload(); }
  void TrasDuplicado() override;
  bool NoGuarda() override;
  std::string CodigoFila(const db::Row& fila) const override;
  // The beneficiary's expense rows are stored with it.
  void GrabaConLaFila() override;

 private:
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }
  forms::ComboBox& Paises() const { return Get<forms::ComboBox>(ctl::cboPais); }
  std::string Pais() const;
  void MuestraPasados();
  void AbreDetalle();
  // The declaration's key.
  family::ClaveDeclaracion Clave() const;
  // " FROM ... WHERE ..." on the beneficiary's working expense rows, with its values.
  db::Sql GastosDeTrabajo() const;
  // Those rows, each with every value.
  std::vector<std::vector<db::Value>> FilasDeGastos() const;
  void SigueALosGastos();
  void Apaga(forms::Control& control);

  bool llenado_ = false;  // the passed row has been shown once
};

}  // namespace zev::registers
