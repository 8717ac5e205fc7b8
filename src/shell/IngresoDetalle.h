#pragma once
// The frame of the entry dialogs: one row of a working table of the open declaration, added
// (new-row mode: the dialog clears itself after each row and waits for the next) or changed
// (modify mode: the row is loaded, its key locked, and the dialog closes after saving).
//
// Grabar checks the entry, refuses a key already there in new-row mode, and writes the row.
// Salir asks before it throws away typing; a Yes runs the same checks as Grabar, the
// duplicate test included, and a failing one keeps the dialog open with what was typed.
//
// A dialog gives its slots: its window, table and key columns, the columns it writes, its
// checks, its lists, how it shows a loaded row and clears itself, its first field and help.
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/database/Database.h"
#include "platform/forms/Layout.h"
#include "shell/ModObjetos.h"

namespace zev::shell {

class IngresoDetalle : public DetailDialog {
 public:
  struct Diseno {
    const char* tabla;     // the working table
    int accionNueva = 1;   // the iAccion of new-row mode; any other modifies
    const char* duplicado = "Ya se registró el dato.";
    const char* botones = "cmdAccion";  // the button array: 0 Grabar, 1 Salir
  };

  static constexpr const char* kPreguntaGuardar = "¿El formulario ha sido modificado, desea guardar los cambios?";

  bool bCargando = false;    // the dialog is filling its own controls
  bool bModificado = false;  // the user changed something not saved yet

  void cmdAccion_Click(int index);
  const Diseno& DisenoUsado() const { return diseno_; }

 protected:
  // Columns and their values.
  using Columnas = std::vector<std::pair<std::string, db::Value>>;
  // One check of the entry: when `falla` answers true, `mensaje` is shown and the focus goes
  // to `foco`.
  struct Chequeo {
    std::function<bool()> falla;
    std::string mensaje;
    forms::Control* foco = nullptr;
  };

  IngresoDetalle(Context& ctx, std::string name, const Diseno& diseno, const forms::FormSpec& ventana,
                 std::span<const forms::Node> arbol);

  // ---- slots ----
  // The row's key after the declaration's, as entered, and as the opener named it.
  virtual Columnas Llave() const = 0;
  virtual Columnas LlaveAbierta() const = 0;
  // Columns written only when the row is added, besides the key.
  virtual Columnas AlAgregar() const { return {}; }
  // The columns written on every save (cNumero is the frame's).
  virtual Columnas Valores() const = 0;
  virtual std::vector<Chequeo> Chequeos() = 0;
  // Load steps around the frame's: before the lists are filled, and after the row is loaded.
  virtual void Prepara() {}
  virtual void Completa() {}
  virtual void LlenaListas() {}
  // Whether the load shows the row the opener named; by default in modify mode.
  virtual bool CargaAlAbrir() const { return !EsNueva(); }
  virtual void MuestraFila(const db::Row& fila) = 0;
  // Locks the key's controls, whether or not the row was found.
  virtual void BloqueaLlave() = 0;
  // Empties the fields for the next row (the lists have been filled again).
  virtual void VaciaCampos() = 0;
  virtual forms::Control& PrimerCampo() = 0;
  virtual int Ayuda() const = 0;

  // ---- the frame ----
  void Form_Load() override;
  void Form_Activate() override;
  bool EsNueva() const { return iAccion == diseno_.accionNueva; }
  // The user changed something (not while the dialog fills itself).
  void Marca() {
    if (!bCargando) bModificado = true;
  }
  bool ValidaDatos();
  bool ExisteDatos();
  void GrabaDatos();
  void CargaDatos();
  void LimpiaDatos();
  void Grabar();
  void Salir();
  // A refusal: the critical message under the caption.
  void Rechaza(const std::string& mensaje);

 private:
  db::Dynaset Fila(const Columnas& llave);
  Columnas LlaveCompleta(const Columnas& propia) const;

  Diseno diseno_;
};

}  // namespace zev::shell
