#pragma once
// The sent copies of the form and period, one row per copy the user may see: open one in
// the declaration form to record its order number (option 1) or delete that copy (option 3).
// The option is the program-wide one the main window sets before showing the list.
#include "shell/ListaDeclaraciones.h"

namespace zev::shell {

class FrmContAbrirEnv : public ListaDeclaraciones {
 public:
  explicit FrmContAbrirEnv(Context& ctx);

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  int Opcion() const override { return ctx_.iOpcionMenu; }
  // Opens the copy read-only, to record its order number.
  void Abre() override;
  void Elimina() override;
  void Salir() override;
  void FilaElegida(const std::string& ruc, const std::string& nombre) override;

 private:
  void MuestraEnBarra(const std::string& ruc, const std::string& nombre);
};

}  // namespace zev::shell
