#pragma once
// The print dialog: the registered declarations (bHistorico False) or the sent ones (True)
// that the user may see. "&Preliminar" writes the chosen declaration's report into a new spool
// file and asks for the page range to preview; "&Imprimir" writes it and prints every page.
#include <span>
#include <string>

#include "platform/family/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Layout.h"
#include "shell/Context.h"
#include "shell/ModObjetos.h"

namespace zev::printing {

class FrmTipPrnR : public forms::Form, public shell::PrintWindow {
 public:
  explicit FrmTipPrnR(shell::Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<FrmTipPrnR>> Manejadores();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void CmdImprimir_Click(int index);
  void grdContrib_KeyPress(int& keyAscii);
  void grdContrib_RowColChange();
  void Preliminar();
  void Imprimir();
  void Salir();
  // Registers a spool file for the chosen declaration and writes its report; false when the
  // list is empty or the file could not be registered.
  bool GeneraSeleccionada();
  void Angosta();
  bool Vacia() const;
  // A column of the chosen row as the grid holds it.
  std::string Columna(int col) const;

  forms::Grid& Grid() const { return Get<forms::Grid>("grdContrib"); }
  family::DataControl& Datos() const { return Get<family::DataControl>("Dta1"); }

  shell::Context& ctx_;
  // The row to come back to once the page-range dialog has closed; negative when none.
  int lPosicion = -1;
};

}  // namespace zev::printing
