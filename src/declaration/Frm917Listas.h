#pragma once
// The buttons under the detail lists of the declaration form: Nuevo and Modificar open the
// list's register dialog through the router, Eliminar deletes the current row, and each reads
// the list again; and the answers that open a list and, on No, empty it once the user
// confirms.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/forms/Layout.h"
#include "shell/Context.h"

namespace zev::declaration {

class Frm917;
class Frm917Acceso;
class Frm917Declaracion;
class Frm917Trabajo;

namespace listas {
struct Lista;
struct Aviso;
}  // namespace listas

class Frm917Listas {
 public:
  Frm917Listas(Frm917& form, Frm917Acceso& acceso, shell::Context& ctx, const Frm917Declaracion& casillas,
               Frm917Trabajo& trabajo)
      : f_(form), a_(acceso), ctx_(ctx), casillas_(casillas), trabajo_(trabajo) {}

  // The form's handlers of every list's buttons and of the answers that open a list: each runs
  // the list table's row that names the control.
  std::vector<forms::On<Frm917>> Manejadores();

  // Button `index` (0 Nuevo, 1 Modificar, 2 Eliminar, 3 Importar) of the list of `botones`.
  void BotonDeLista(std::string_view botones, int index);
  // Button `index` of the answer `par` that opens a list.
  void RespuestaDeLista(std::string_view par, int index);
  // The beneficiaries' totals under their list.
  void SumaNoDomiciliados();

 private:
  // Tells why a list's button cannot go on when there is an `aviso`; true then.
  bool Falla(const listas::Aviso* aviso);
  void TrasFalla(const listas::Lista& l);
  void AbreRegistro(const listas::Lista& l, const char* clave, std::int16_t accion,
                    const std::vector<std::string>& datos, int posicion = 0);
  void EliminaFila(const listas::Lista& l, int filas);
  bool BorraFila(const listas::Lista& l, const db::Row& fila);
  // Reads the list again, at `posicion` where the list goes back to its row.
  void ReleeLista(const listas::Lista& l, int posicion);

  Frm917& f_;
  Frm917Acceso& a_;
  shell::Context& ctx_;
  const Frm917Declaracion& casillas_;
  Frm917Trabajo& trabajo_;
};

}  // namespace zev::declaration
