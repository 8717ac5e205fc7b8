#pragma once
// The extraordinary losses of the declaration open: one row of its working table per loss,
// numbered by the dialog itself, added or modified. Three yes/no answers decide whether the
// court's data are asked; the amount is given as one of two kinds.
#include <span>
#include <string>
#include <vector>

#include "registers/NombresControles.h"
#include "registers/RegistroCampos.h"
#include "shell/CajaFecha.h"
#include "shell/Campos.h"

namespace zev::registers {

class frmPerdidasExtraord : public RegistroCampos {
 public:
  explicit frmPerdidasExtraord(shell::Context& ctx);
  static std::span<const forms::On<frmPerdidasExtraord>> Manejadores();
  static std::span<const shell::Campo> Campos();

  // The correlative of the loss to modify.
  std::string sNumPerdida;

  void OptPerdExtraorHInutil_Click(int index);
  void OptPerdidaExtraorHecho_Click(int index);

 protected:
  std::vector<Chequeo> Chequeos() override;
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return !sNumPerdida.empty(); }
  // An answer is any stored code but "0", and the court's data shows only behind its
  // answers: the load follows the questions.
  void MuestraFila(const db::Row& fila) override;
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  // What an answer opens or closes; the same whoever gives it.
  void Responde(const char* pregunta, int index);
  void AbreJuzgado(bool abierto);
  // The index of the chosen answer; -1 when none is.
  int Respuesta(const char* pregunta) const;
  void Elige(const char* pregunta, int index);

  forms::TextBox& Importe(int index) const { return Get<forms::TextBox>(ctl::txtvalor, index); }
  forms::MaskedEdit& Fecha(const char* nombre) const { return Get<forms::MaskedEdit>(nombre); }
  forms::ComboBox& Juzgados() const { return Get<forms::ComboBox>(ctl::cboIdentifJuzgado); }
};

}  // namespace zev::registers
