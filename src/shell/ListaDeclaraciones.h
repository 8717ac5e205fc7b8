#pragma once
// What the lists of registered and sent declarations share: their design (a frame with a
// label and a grid on a read-only data control, the action button and Salir), the list
// query with the user's filter, the chosen row, the error box, and deleting every stored row
// of one declaration as one unit of work.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/family/ClaveDeclaracion.h"
#include "platform/family/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Layout.h"
#include "shell/Context.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

// The list query of the form's declarations of the period: `columnas` of the header table (A)
// of the registered copies, or of the sent ones when `enviadas`, and of the taxpayers' table
// (B); only the user's own taxpayers unless the user may see all; then `orden`.
Sql DeclaracionesDelPeriodo(Context& ctx, std::string_view columnas, bool enviadas, std::string_view orden);

class ListaDeclaraciones : public forms::Form {
 public:
  // The captions of one mode.
  struct Modo {
    int opcion;
    const char* accion;    // CmdOpciones(0)
    const char* etiqueta;  // Label1(0)
    const char* titulo;    // the window
  };

  // A column of the chosen row as the grid holds it; "" when the list is empty.
  std::string Columna(int col) const;
  bool Vacia() const;
  // The handlers, by control and event.
  static std::span<const forms::On<ListaDeclaraciones>> Manejadores();

 protected:
  // How the error box writes an error: its number first, or its description first.
  enum class OrdenError { NumeroPrimero, DescripcionPrimero };
  // The list query is DeclaracionesDelPeriodo's over `select`, the columns it reads.
  ListaDeclaraciones(Context& ctx, std::string name, std::string_view titulo, std::string_view marco,
                     std::string_view accion, std::vector<forms::GridColumn> columnas, std::string select,
                     bool enviadas, std::string_view orden, OrdenError ordenError);

  forms::Grid& Grid() const { return Get<forms::Grid>("grdContrib"); }
  family::DataControl& Datos() const { return Get<family::DataControl>("DtaNew"); }

  // The captions of mode `opcion`; with a mode not in `modos` the design captions stay.
  void AplicaModo(std::span<const Modo> modos, int opcion);
  // DtaNew runs the list query. A failure is shown and the list keeps what it showed.
  bool Enlaza();
  // The chosen row becomes the one at `lPosicion` (the last one when the list got shorter).
  void VuelveAPosicion();
  void MuestraError(const rt::RuntimeError& e) const;
  // Yes / No, No the default, under the window's caption.
  bool Confirma(std::string_view pregunta) const;
  // Deletes the declaration `clave` (BorraDeclaracion); the list then loses it.
  void EliminaDeclaracion(const family::ClaveDeclaracion& clave);

  // The mode: 1 opens the chosen declaration, 3 deletes it, any other does nothing.
  virtual int Opcion() const = 0;
  virtual void Abre() = 0;
  virtual void Elimina() = 0;
  // CmdOpciones(1).
  virtual void Salir() = 0;
  // The grid moved to another row: the status bar shows it.
  virtual void FilaElegida(const std::string& ruc, const std::string& nombre) = 0;

  Context& ctx_;
  long lPosicion = 0;
  // False while the declaration form opened from the list is open.
  bool habilitada_ = true;

 private:
  // CmdOpciones(0) and a double-click on the grid.
  void Accion();
  void CmdOpciones_Click(int index);
  void grdContrib_RowColChange();
  Sql ConsultaLista() const;

  std::string select_;
  bool enviadas_;
  std::string_view orden_;
  OrdenError ordenError_;
};

// The hourglass while an object lives; the normal pointer after it.
class RelojDeArena {
 public:
  explicit RelojDeArena(forms::Desktop& desktop) : desktop_(desktop) {
    desktop_.SetMousePointer(forms::MousePointer::Hourglass);
  }
  ~RelojDeArena() { desktop_.SetMousePointer(forms::MousePointer::Default); }
  RelojDeArena(const RelojDeArena&) = delete;
  RelojDeArena& operator=(const RelojDeArena&) = delete;

 private:
  forms::Desktop& desktop_;
};

}  // namespace zev::shell
