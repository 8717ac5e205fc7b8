#pragma once
// What the eight box assistants share. The router makes one for each opening, sets sRuc,
// iAccion, bHistorico and sCorrel (and the dialog's own members), shows it modally and reads
// dTotal once it has closed. The load reads the stored amounts; a sent declaration is shown
// read-only; "&Aceptar" is the only point at which an assistant writes, and it writes as one
// unit or not at all.
#include <functional>

#include "platform/family/ClaveDeclaracion.h"
#include "shell/ModObjetos.h"

namespace zev::assistants {

// The designed window heights leave the buttons' lower edge outside the window once its title
// bar is drawn within them: every assistant is made this much taller.
inline constexpr int kPieVentana = 465;

class Asistente : public shell::DetailDialog {
 protected:
  Asistente(shell::Context& ctx, std::string nombre, int ayuda);

  // The declaration the assistant reads: the sent copy `sCorrel` when bHistorico.
  family::ClaveDeclaracion Clave() const;

  // Fills the cells from what is stored.
  virtual void Carga() = 0;
  // The read-only view of a sent declaration: cells that take no input, the accepting
  // button hidden or disabled.
  virtual void MuestraEnviada() = 0;

  // "&Aceptar" once the dialog's own checks have passed: for a new declaration the header
  // row, then `escribe`, in one transaction; then `entrega` sets the total handed back and the
  // dialog closes. A failure is rolled back and shown as a failed statement is; the dialog
  // stays open with what the user typed.
  void Acepta(const std::function<void()>& escribe, const std::function<void()>& entrega);
  // Whether Acepta makes sure of the header first; by default only for a new declaration.
  virtual bool AseguraLaCabecera() const { return iAccion == 0; }
  // The leaving button: closes without writing.
  void Sale();
  // Shows the import dialog `ventana` modally, when one is registered. After a showing in
  // which an import ended well (bImportado, see Context) `limpia` blanks the cells and the
  // load runs again; then the dialog is active again.
  void Importa(const char* ventana, const std::function<void()>& limpia);

  // A cell that takes no input: locked (it still takes the focus) or disabled, and painted
  // in the button face.
  static void SoloLectura(forms::TextBox& celda, bool deshabilita);

  void Form_Load() override;

 private:
  int ayuda_;
};

}  // namespace zev::assistants
