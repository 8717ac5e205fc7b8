#pragma once
// What the declaration form lets the classes it hands its work to (the load, the boxes as the
// engine sees them, the list buttons, the save) reach besides its public face: its controls by
// name, the state they share with it and the few steps of its own they call back. The form is
// this handle to them and to no one else, so none of them needs to be its friend.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace zev::rt {
class RuntimeError;
}

namespace zev::declaration {

struct Paso;

class Frm917Acceso {
 public:
  Frm917Acceso(const Frm917Acceso&) = delete;
  Frm917Acceso& operator=(const Frm917Acceso&) = delete;

  // ---- controls ----
  forms::TextBox& TxtValor(int casilla) const { return cajas_(casilla); }
  forms::OptionButton& Opcion(std::string_view nombre, int index) const;
  forms::TextBox& Texto(std::string_view nombre, int index = -1) const;
  forms::ComboBox& Lista(std::string_view nombre) const;
  forms::TabControl& Pestanas(std::string_view nombre) const;

  // ---- shared state ----
  // True while the load fills the controls: the handlers hold back their questions and
  // their clearing of dependent answers and boxes.
  bool bCargando = false;
  // "S" or "N": whether the taxpayer picked for a new declaration may be registered.
  std::string sPuedeRegistrar;
  // The taxpayers this form started a new declaration for: their keys had no header then, so
  // what is stored under them is this form's own, and leaving unsaved removes it.
  std::vector<std::string> rucsNuevos;
  bool bBalanceConDatos = false;
  // The box-108 assistant stored a loss balance in annex row 881, 882, 883 or 884.
  bool bSaldo881 = false, bSaldo882 = false, bSaldo883 = false, bSaldo884 = false;

  // ---- the form's own steps ----
  // The identification section's set-up, by the form's action.
  virtual void pCargaIdent(std::int16_t& accion) = 0;
  virtual void pCargaComboZona() = 0;
  virtual void pCargaTipoDocDistrib() = 0;
  virtual void MuestraError(const rt::RuntimeError& e, std::string_view antes) = 0;
  // The rule of a single box, as the computations ask for it.
  virtual void Regla(const Paso& paso, int casilla) = 0;
  // The Amazon tab's answers, forgotten while the tab is hidden.
  virtual void OlvidaAmazonia() = 0;
  // Applies what choosing button `index` of `par` does, as the table of reactions says.
  virtual void Reacciona(std::string_view par, int index) = 0;

 protected:
  explicit Frm917Acceso(const forms::Form& form) : form_(form) {}
  virtual ~Frm917Acceso() = default;

  // The boxes, once the form has built its controls.
  forms::ControlArray<forms::TextBox> cajas_;

 private:
  const forms::Form& form_;
};

}  // namespace zev::declaration
