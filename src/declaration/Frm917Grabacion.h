#pragma once
// The save of the declaration form as the user meets it: "&Grabar" checks the identification,
// hands the save to the engine and tells how it went, a sent copy only takes the order number
// it was received under; "&Salir" offers to save and tidies up what was never saved;
// "&Validar" lists the inconsistencies and repeats the checks the save needs, writing nothing.
#include <string>

#include "engine/Grabacion.h"
#include "shell/Context.h"

namespace zev::forms {
class Control;
}

namespace zev::declaration {

class Frm917;
class Frm917Acceso;
class Frm917Declaracion;
class Frm917Trabajo;
class Frm917Validacion;

class Frm917Grabacion {
 public:
  Frm917Grabacion(Frm917& form, Frm917Acceso& acceso, shell::Context& ctx, Frm917Declaracion& casillas,
                  Frm917Trabajo& trabajo, Frm917Validacion& validacion)
      : f_(form), a_(acceso), ctx_(ctx), casillas_(casillas), trabajo_(trabajo), validacion_(validacion) {}

  // The whole save; false when a check refused it or a write failed, and then nothing
  // stored has changed.
  bool Graba();
  // The save of the form's declaration of `ruc`.
  Grabacion Grabador(const std::string& ruc, const std::string& periodo);
  // "&Salir" and the close box: true when the form may close, false when a save the user
  // asked for did not complete or, with `conCancelar`, the user chose to stay.
  bool Sale(bool conCancelar = false);
  // "&Validar".
  void Valida();

 private:
  bool Rechaza(const char* mensaje, forms::Control* foco);
  bool SinRespuesta(const char* par) const;
  bool NuevaAdmitida();
  bool PuedeGrabar(const std::string& ruc);
  // Whether the user lets the save remove the stored rows the load left out and he did not enter again.
  bool SinLasFilasFuera(const std::string& ruc);
  bool FechaDeBeneficioValida();
  void Cierra();
  // Tells how the amount to pay of box `pagar` compares with the balance of box `saldo`.
  void Recuerda(int pagar, int saldo, const char* mayor, const char* menor);
  bool RegistraNumeroOrden(const std::string& ruc);
  bool ChequeValido();
  void MarcaSiCambio113();
  void BorraSiNuncaGrabada();

  Frm917& f_;
  Frm917Acceso& a_;
  shell::Context& ctx_;
  Frm917Declaracion& casillas_;
  Frm917Trabajo& trabajo_;
  Frm917Validacion& validacion_;
};

}  // namespace zev::declaration
