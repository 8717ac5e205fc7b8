#pragma once
// The registers' frame over their field table: the row's key, the opened row shown, the key
// locked and the fields emptied all follow from the fields and which of them hold the key.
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

// A column of the row's key: the field that holds it and the member that names the row to
// modify. A list gives its code and is found again by the last `compara` characters; a list
// coded at its start is found by its code written in `largoCodigo` digits.
struct CampoLlave {
  std::size_t campo;  // its place in the fields
  const char* columna;
  const char* miembro;
  bool numero = false;  // the column takes the code as a number
  std::int16_t compara = 0;
};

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
  // The member that names the opened row's value of `k`.
  std::string Abierto(const CampoLlave& k) const;
  forms::Control& ControlDe(const shell::Campo& campo) const { return Get<forms::Control>(campo.nombre, campo.index); }
  // The checks of `filas`, asked of this dialog.
  std::vector<Chequeo> ChequeosDe(std::span<const Verificacion> filas) const {
    return registers::Chequeos(consulta_, filas);
  }

 private:
  const CampoLlave* LlaveDe(std::size_t campo) const;
  void MuestraLlave(const shell::Campo& campo, const CampoLlave& k, const db::Row& fila);
  void MuestraColumna(const shell::Campo& campo, const db::Value& valor);

  FichaCampos ficha_;
  ConsultaRegistro consulta_;
};

}  // namespace zev::registers
