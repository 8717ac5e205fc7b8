#pragma once
// The option answers of the declaration form: the texts the form keeps for them ("0" button 0
// chosen, "1" button 1 chosen, "" none; a check box: "1" ticked), loaded from their coded box
// rows and turned back into chosen buttons and ticks.
#include <span>
#include <string>
#include <string_view>

#include "platform/forms/Form.h"

namespace zev::declaration {

class Respuestas {
 public:
  // An answer: its text and its control, a pair or a member of a check-box array.
  struct Respuesta {
    std::string Respuestas::*texto;
    const char* control;
    int check = -1;
  };

  // The answers in the order they are restored: several handlers clear answers that come
  // later in this order.
  static std::span<const Respuesta> Todas();
  // The answer of `control` (member `check` of a check-box array); null when none is.
  static const Respuesta* De(std::string_view control, int check = -1);
  // The answer stored under box `casilla`; null when none is.
  static const Respuesta* DeCasilla(int casilla);

  std::string& operator[](const Respuesta& r) { return this->*r.texto; }
  const std::string& operator[](const Respuesta& r) const { return this->*r.texto; }

  // Every answer turned back into its control, in the order of Todas().
  void RestauraRespuestas(forms::Form& f) const;
  void RestauraRespuesta(forms::Form& f, const Respuesta& r) const;
  // Whether an answer that holds a choice shows none on the form.
  bool Vaciada(const forms::Form& f, const Respuesta& r) const;

  std::string sTipoCont, sIngAnual, sConvEstab, sDomiciliado, sActEco, sLeyAmazonia, sUbicAmazonia, sDomFiscal,
      sZona, sAlquileres, sInafectacion, sDonaciones, sContMonExt, sDecPagMonExt, sBeneficiosTrib, sMineria,
      sHidrocarburos, sReorganizacion, sItan, sItanAnexo, sItanGasto, sItanCredito, sMermas, sDesmedros, sRegalias,
      sPerdidaExtraord, sITF, sOperFinAdmin, sOperAdminFin, sArrastre2005, sRectifica;
};

}  // namespace zev::declaration
