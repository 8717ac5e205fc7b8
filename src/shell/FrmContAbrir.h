#pragma once
// The registered declarations of the form and period, one row per header the user may see:
// open one for modification (mode 1) or delete it with all its stored rows (mode 3).
#include "shell/ListaDeclaraciones.h"
#include "shell/ModObjetos.h"

namespace zev::shell {

class FrmContAbrir : public ListaDeclaraciones, public ListWindow {
 public:
  explicit FrmContAbrir(Context& ctx);

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  int Opcion() const override { return iOpcion; }
  void Abre() override;
  void Elimina() override;
  void Salir() override;
  void FilaElegida(const std::string& ruc, const std::string& nombre) override;

 private:
  void pCargadatos();
};

}  // namespace zev::shell
