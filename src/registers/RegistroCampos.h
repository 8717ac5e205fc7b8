#pragma once
// The registers' frame over their field table: the row's key, the opened row shown, the key
// locked and the fields emptied all follow from the fields and which of them hold the key; a key
// column that no field holds is a correlative, a value the opener passes, or 0.
// A register states its fields once; it overrides a slot only for what the table cannot say.
// Its checks are rows asked of the dialog itself.
#include <cstdint>
#include <span>
#include <string>

#include "platform/forms/Layout.h"
#include "registers/Verificaciones.h"
#include "shell/Campos.h"
#include "shell/IngresoDetalle.h"

namespace zev::registers {

// Where a key column's value comes from.
enum class FuenteLlave : std::uint8_t {
  Campo,        // the field `campo`; the opened row's from `miembro`
  Miembro,      // `miembro` alone, entered and opened alike: a value the opener passes
  Correlativo,  // a new row's next number among the rows of the key columns before it; else `miembro`
  Cero,         // always 0: the week of a row typed by hand
};

// A column of the row's key: the field that holds it and the member that names the row to
// modify. A list gives its code and is found again by the last `compara` characters; a list
// coded at its start is found by its code written in `largoCodigo` digits.
struct CampoLlave {
  std::size_t campo;  // its place in the fields; kSinCampo when no field holds it
  const char* columna;
  const char* miembro;
  bool numero = false;  // the column takes the code as a number
  std::int16_t compara = 0;
  FuenteLlave fuente = FuenteLlave::Campo;
  // The opened row's value when the context keeps it instead of a member.
  std::string (*abierto)(const shell::Context&) = nullptr;
};
inline constexpr std::size_t kSinCampo = static_cast<std::size_t>(-1);

// A key column that no field holds.
constexpr CampoLlave Correlativo(const char* columna, const char* miembro) {
  return {.campo = kSinCampo, .columna = columna, .miembro = miembro, .numero = true,
          .fuente = FuenteLlave::Correlativo};
}
constexpr CampoLlave DelMiembro(const char* columna, const char* miembro, bool numero) {
  return {.campo = kSinCampo, .columna = columna, .miembro = miembro, .numero = numero, .fuente = FuenteLlave::Miembro};
}
constexpr CampoLlave Cero(const char* columna) {
  return {.campo = kSinCampo, .columna = columna, .miembro = nullptr, .fuente = FuenteLlave::Cero};
}

struct FichaCampos {
  std::span<const shell::Campo> campos;
  std::span<const CampoLlave> llave;
};

class RegistroCampos : public shell::IngresoDetalle {
 protected:
  RegistroCampos(shell::Context& ctx, std::string name, const Diseno& diseno, const forms::FormSpec& ventana,
                 std::span<const forms::Node> arbol, FichaCampos ficha);

  Columnas Llave() const override { return LlaveCampos(); }
  Columnas LlaveAbierta() const override { return LlaveCamposAbierta(); }
  Columnas Valores() const override { return ValoresDe(ficha_.campos); }
  // Each field in order: a key's from the member that opened the row, another from its column.
  void MuestraFila(const db::Row& fila) override;
  void BloqueaLlave() override;
  // Each field in order: a list with nothing chosen, a blank box, an empty date, no option.
  void VaciaCampos() override;

  // The key's columns as entered, and as the opener named them.
  Columnas LlaveCampos() const;
  Columnas LlaveCamposAbierta() const;
  // The member (or the context's value) that names the opened row's value of `k`.
  std::string Abierto(const CampoLlave& k) const;
  forms::Control& ControlDe(const shell::Campo& campo) const { return Get<forms::Control>(campo.nombre, campo.index); }
  // The checks of `filas`, asked of this dialog.
  std::vector<Chequeo> ChequeosDe(std::span<const Verificacion> filas) const {
    return shell::ChequeosDe(consulta_, filas);
  }

 private:
  const CampoLlave* LlaveDe(std::size_t campo) const;
  // The value of `k` as entered; `antes` holds the key's columns before it.
  db::Value Entrado(const CampoLlave& k, const Columnas& antes) const;
  db::Value Abierta(const CampoLlave& k) const;
  void MuestraLlave(const shell::Campo& campo, const CampoLlave& k, const db::Row& fila);
  void MuestraColumna(const shell::Campo& campo, const db::Value& valor);

  FichaCampos ficha_;
  ConsultaRegistro consulta_;
};

}  // namespace zev::registers
