#pragma once
// The frame of the list dialogs: a grid over the working rows of one box (or one topic) of
// the open declaration, their total, and the buttons cmdAccion(0) Nuevo, (1) Modificar,
// (2) Eliminar, (3) Salir and, where the list has it, (4) Importar. An entry dialog that the
// router opens adds and changes rows; the list deletes them itself. A sent declaration is
// only looked at: Salir alone works, and a double click opens nothing.
//
// A dialog gives its slots: its window (a tree with the grid `grdDetalleCasilla` bound to the
// data control `dtaDatos`, the total field and the buttons), its table and the condition that
// narrows the declaration's rows, the columns that name a row, the router keys of its entry
// and import, its total, what it hands the entry dialog and its help topic.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/forms/Layout.h"
#include "shell/ModFuncionesGenerales.h"
#include "shell/ModObjetos.h"

namespace zev::family {
class DataControl;
}

namespace zev::shell {

class ListaDetalle : public DetailDialog {
 public:
  // The members of the button array cmdAccion.
  enum Boton : int { kNuevo = 0, kModificar = 1, kEliminar = 2, kSalir = 3, kImportar = 4 };

  // A further sum of the rows shown in a label of its own.
  struct Suma {
    const char* expresion;  // "sum(val(mto_base))"
    const char* etiqueta;
  };

  struct Diseno {
    const char* tabla;                     // the working table
    std::span<const char* const> fila;     // the columns that name a row within the list, in key order
    const char* claveIngreso;              // router key of the entry dialog
    const char* claveImportar = nullptr;   // router key of the import, where the list has one
    const char* suma = nullptr;            // the total's expression ("sum(val(saldo))"); none: the rows counted
    const char* mascaraTotal = "##,###,###,###,##0";
    const char* campoTotal = "TxtTotalImp";  // a text box or a label
    bool reposiciona = true;               // the row changed is current again after Modificar
    bool dobleClic = true;                 // a double click acts as Modificar
    // What Salir hands back in sTotal: the shown total in this mask ("" stays ""); none: as shown.
    const char* mascaraEntrega = nullptr;
    std::span<const Suma> sumas = {};      // worked out with the total, in the mask of the total
    std::int16_t accionNueva = 1;          // the entry dialog's iAccion for a new row
    std::int16_t accionModifica = 2;       // and for the current one
    bool preguntaConIcono = true;          // the delete question shows the question mark
  };

  // The four refusals, as every list words them.
  static constexpr const char* kSinDatosModificar = "No existen datos para modificar.";
  static constexpr const char* kSinFilaModificar = "Tiene que seleccionar el registro a modificar.";
  static constexpr const char* kSinDatosEliminar = "No existen datos para eliminar.";
  static constexpr const char* kSinFilaEliminar = "Tiene que seleccionar registro a eliminar.";
  static constexpr const char* kPreguntaEliminar = "¿ Esta seguro de eliminar el registro ? ";

  void cmdAccion_Click(int index);
  void grdDetalleCasilla_DblClick();
  // The handlers, by control and event.
  static std::span<const forms::On<ListaDetalle>> Manejadores();
  const Diseno& DisenoUsado() const { return diseno_; }

 protected:
  ListaDetalle(Context& ctx, std::string name, const Diseno& diseno, const forms::FormSpec& ventana,
               std::span<const forms::Node> arbol, std::span<const forms::GridSpec> grillas);

  // ---- slots ----
  // What the list shows before its rows are read: caption, titles, value lists.
  virtual void Prepara() {}
  // The list's own filter after the declaration's key (" AND casilla=?") with its values.
  virtual Sql FiltroPropio() const = 0;
  // What the entry dialog receives: for a new row (`fila` null) or for the current one.
  virtual std::vector<std::string> DatosIngreso(const db::Row* fila) const = 0;
  virtual std::vector<std::string> DatosImportar() const { return {}; }
  // The value argument of the entry dialog's call.
  virtual std::string ValorIngreso() const { return {}; }
  virtual int Ayuda() const = 0;

  // ---- the frame ----
  void Form_Load() override;
  void Form_Activate() override;
  family::DataControl& Datos() const;
  // The rows read again; then the row at `posicion` (the first when -1 or past the end) is current.
  void Refresca(int posicion);
  void Posiciona(int posicion);
  void CalculaTotal();
  std::string TextoTotal() const;
  std::string TotalEntregado() const;
  // The sum `expresion` of the list's rows in the total's mask; "" with no rows.
  std::string TextoSuma(const char* expresion) const;

 private:
  // The declaration's rows of the list: "WHERE ..." and its values.
  Sql Filtro() const;
  bool HayFilaActual() const;
  void Nuevo();
  void Modificar();
  void Eliminar();
  void Importar();

  Diseno diseno_;
};

}  // namespace zev::shell
