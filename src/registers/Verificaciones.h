#pragma once
// A register's checks as rows (the frame's one row type): a condition of the forms kit over the
// dialog's fields, the message it shows and the field that takes the focus. The rows run in
// order up to the first that holds, through the entry frame, as every register's checks do.
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Conditions.h"
#include "platform/forms/FormQuery.h"
#include "shell/BloqueDocumento.h"
#include "shell/Chequeo.h"
#include "shell/Context.h"
#include "shell/FilasChequeo.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

// The dialog as its rows ask it: its controls, and the context and declarant for the
// questions of its own.
class ConsultaRegistro : public forms::FormQuery {
 public:
  ConsultaRegistro(shell::Context& ctx, const shell::DetailDialog& dialogo)
      : FormQuery(dialogo), ctx_(ctx), dialogo_(dialogo) {}

  shell::Context& Ctx() const { return ctx_; }
  const std::string& RucDeclarante() const { return dialogo_.sRuc; }
  // The text of a field, trimmed.
  std::string Recortado(std::string_view campo) const;

 private:
  shell::Context& ctx_;
  const shell::DetailDialog& dialogo_;
};

using CondicionRegistro = forms::Condition<ConsultaRegistro>;
using PreguntaCampo = bool (*)(const ConsultaRegistro&, std::string_view campo);
using PreguntaMiembro = bool (*)(const ConsultaRegistro&, std::string_view arreglo, int indice);

using Verificacion = shell::FilaChequeo<ConsultaRegistro>;

constexpr CondicionRegistro Vacio(const char* campo, int indice = -1) {
  return forms::Blank<ConsultaRegistro>(campo, indice);
}
constexpr CondicionRegistro Pregunta(PreguntaCampo pregunta, const char* campo) {
  return forms::Asks<ConsultaRegistro>(pregunta, campo);
}
constexpr CondicionRegistro Pregunta(PreguntaMiembro pregunta, const char* arreglo, int indice) {
  return forms::Asks<ConsultaRegistro>(pregunta, arreglo, indice);
}
constexpr CondicionRegistro Codigo(const char* lista, const char* codigo) {
  return forms::CodeIs<ConsultaRegistro>(lista, codigo);
}
// A row on one field, which takes the focus.
constexpr Verificacion SiVacio(const char* campo, const char* mensaje) { return {Vacio(campo), mensaje, campo}; }
constexpr Verificacion Si(PreguntaCampo pregunta, const char* campo, const char* mensaje) {
  return {Pregunta(pregunta, campo), mensaje, campo};
}

// What the rows ask of a field beyond being blank.
namespace pregunta {
bool RucInvalido(const ConsultaRegistro& c, std::string_view campo);
bool RucNoDeEmpresa(const ConsultaRegistro& c, std::string_view campo);  // not starting with 20
bool RucDelDeclarante(const ConsultaRegistro& c, std::string_view campo);
bool Cero(const ConsultaRegistro& c, std::string_view campo);
bool AnnoFuera(const ConsultaRegistro& c, std::string_view campo);  // outside 1950..2005
bool SoloGuiones(const ConsultaRegistro& c, std::string_view campo);
bool FechaIncompleta(const ConsultaRegistro& c, std::string_view campo);
bool FechaNoValida(const ConsultaRegistro& c, std::string_view campo);
bool FechaVacia(const ConsultaRegistro& c, std::string_view campo);  // nothing typed in the mask
bool FueraDe1950A2005(const ConsultaRegistro& c, std::string_view campo);
bool FueraDe1950AHoy(const ConsultaRegistro& c, std::string_view campo);
}  // namespace pregunta

// What most registers tell of their counterpart's document: every check of the block but the
// DNI's, the type asked first.
inline constexpr shell::TextosDocumento kTextosRegistro{
    .sinTipo = "Debe seleccionar el tipo de documento.",
    .sinNumero = "Registre el número de documento.",
    .incorrecto = "El número de documento es incorrecto.",
    .rucIncorrecto = "El número de RUC es incorrecto.",
    .declarante = "El número de RUC no debe ser igual al RUC del declarante.",
};

// Several lists of checks as one, in order.
template <class... Mas>
std::vector<shell::Chequeo> EnOrden(std::vector<shell::Chequeo> chequeos, Mas&&... mas) {
  (chequeos.insert(chequeos.end(), std::make_move_iterator(mas.begin()), std::make_move_iterator(mas.end())), ...);
  return chequeos;
}
// The controls the rows name, their conditions' and their focus.
std::vector<forms::ControlName> NombresEn(std::span<const Verificacion> filas);

}  // namespace zev::registers
