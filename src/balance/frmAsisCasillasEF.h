#pragma once
// The counterpart list of a balance-sheet box (301, 303, 304, 335, 337): the box's working
// rows, added and changed through the entry dialog, deleted or imported here; the box receives
// the total of its rows when the list closes.
#include <span>
#include <string>
#include <vector>

#include "shell/ListaDetalle.h"

namespace zev::balance {

class frmAsisCasillasEF : public shell::ListaDetalle {
 public:
  explicit frmAsisCasillasEF(shell::Context& ctx);
  static std::span<const forms::GridSpec> Grillas();

  std::string sCasilla;  // the box, "301"
  std::string sTitulo;   // what the list is of, as the declaration form words it

 protected:
  void Prepara() override;
  shell::Sql FiltroPropio() const override;
  std::vector<std::string> DatosIngreso(const db::Row* fila) const override;
  std::vector<std::string> DatosImportar() const override;
  int Ayuda() const override;
};

}  // namespace zev::balance
