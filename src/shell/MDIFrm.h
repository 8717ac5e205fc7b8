#pragma once
// The declaration program's main window: menus, toolbar, background and the family's status
// bar. Every command starts here and opens a modal window made for that use.
#include <string_view>

#include "platform/forms/Layout.h"
#include "shell/Context.h"
#include "shell/MainWindow.h"

namespace zev::shell {

class MDIFrm : public forms::Form, public MainWindow {
 public:
  explicit MDIFrm(Context& ctx);
  ~MDIFrm() override;

  const forms::Form& Window() const override { return *this; }
  void ShowDeclaration(std::string_view ruc, std::string_view nombre, std::string_view periodo,
                       std::string_view formulario) override;
  void ClearCompanyName() override;
  family::ZEVStatBar& StatusBar() const override;
  // Opens the help file at its contents.
  void MostrarHelp();
  // The handlers of the menus, the toolbar and the background, by control and event.
  static std::span<const forms::On<MDIFrm>> Manejadores();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void Hourglass(bool on);
  void mnuNueva_Click();
  void mnuModificar_Click();
  void mnuEliminar_Click();
  void mnuImprimir_Click();
  void mnuSalir_Click();
  void mnuRegistrar_Click();
  void mnuEliminar1_Click();
  void mnuImprimir1_Click();
  void mnuDocIdent_Click();
  void mnupais_Click();
  void mnuUIT_Click();
  void mnuContenido_Click();
  void mnuAcercade_Click();
  void Consulta(std::int16_t opcion);
  void Registradas(std::int16_t opcion);
  void Enviadas(std::int16_t opcion);
  void tlbMenu_ButtonClick(int index);
  void tlbMenu_MouseMove(forms::EventArgs& e);

  Context& ctx_;
};

}  // namespace zev::shell
