#pragma once
// The expenses subject to retention of one non-domiciled beneficiary, one row per service:
// added and changed through the expense entry, deleted here. Its three totals are worked out
// after every button; the beneficiary takes the expense and retained ones back.
#include <span>
#include <string>
#include <vector>

#include "shell/ListaDetalle.h"

namespace zev::registers {

class frmAsistGastosSujRet : public shell::ListaDetalle {
 public:
  explicit frmAsistGastosSujRet(shell::Context& ctx);
  static std::span<const forms::GridSpec> Grillas();

  std::string sTipoDoc, sNumeroDoc, sCodPais;

 protected:
  void Prepara() override;
  shell::Sql FiltroPropio() const override;
  std::vector<std::string> DatosIngreso(const db::Row* fila) const override;
  int Ayuda() const override;
};

}  // namespace zev::registers
