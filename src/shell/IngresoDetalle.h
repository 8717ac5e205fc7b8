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
// checks, its lists, how it shows a loaded row and clears itself, its first field and help;
// and its hooks: when the load shows the row, whether the whole load is guarded, which events
// mark a change and what follows a new row's save.
//
// A write that fails shows the database's error as every SQL failure is shown and leaves the
// dialog open with what was typed; the row is written as one unit or not at all.
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/database/Database.h"
#include "platform/forms/Layout.h"
#include "shell/Campos.h"
#include "shell/Chequeo.h"
#include "shell/ModObjetos.h"

namespace zev::shell {

class IngresoDetalle : public DetailDialog {
 public:
  struct Diseno {
    const char* tabla;     // the working table
    int accionNueva = 1;   // the iAccion of new-row mode; any other modifies
    const char* duplicado = "Ya se registró el dato.";
    // The save and leave buttons: an array (0 save, 1 leave), or when `cancelar` names the
    // leave button, the pair of `botones` (save) and `cancelar`.
    const char* botones = "cmdAccion";
    const char* cancelar = nullptr;
    // Whether bCargando stays raised over the whole load. A dialog whose loaded lists must
    // mark it changed (their Click runs for every item passed) raises it only to clear itself.
    bool cargandoAlCargar = true;
    // The question of Salir; none: kPreguntaGuardar.
    const char* pregunta = nullptr;
  };
  // One event that marks the dialog changed; every member of a control array takes it.
  struct Marcador {
    const char* control;
    forms::Event evento;
  };

  static constexpr const char* kPreguntaGuardar = "¿El formulario ha sido modificado, desea guardar los cambios?";

  bool bCargando = false;    // the dialog is filling its own controls
  bool bModificado = false;  // the user changed something not saved yet

  void cmdAccion_Click(int index);
  void CmdGrabar_Click() { Grabar(); }
  void CmdCancelar_Click() { Salir(); }
  const Diseno& DisenoUsado() const { return diseno_; }

 protected:
  // Columns and their values.
  using Columnas = std::vector<std::pair<std::string, db::Value>>;
  using Chequeo = shell::Chequeo;

  IngresoDetalle(Context& ctx, std::string name, const Diseno& diseno, const forms::FormSpec& ventana,
                 std::span<const forms::Node> arbol);
  // Binds the events that mark a change. A control holds one handler per event, so an event
  // the dialog handles itself calls Marca there; binding over it is a design error (340).
  void EnlazaMarcadores(std::span<const Marcador> marcadores);

  // ---- slots ----
  // The row's key after the declaration's, as entered, and as the opener named it.
  virtual Columnas Llave() const = 0;
  virtual Columnas LlaveAbierta() const = 0;
  // Columns written only when the row is added, besides the key.
  virtual Columnas AlAgregar() const { return {}; }
  // The columns written on every save (cNumero is the frame's).
  virtual Columnas Valores() const = 0;
  // The columns that a field table fills, each in its stored form.
  Columnas ValoresDe(std::span<const Campo> campos) const { return ValoresCampos(ctx_, *this, campos, diseno_.tabla); }
  virtual std::vector<Chequeo> Chequeos() = 0;
  // The tests that refuse a new row before it is written, in order, by Grabar and by Salir's
  // Yes alike; by default the key being there already.
  virtual std::vector<Chequeo> Duplicados();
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
  // What the dialog stores with its row, in the same unit: rows the row's amounts come from.
  virtual void GrabaConLaFila() {}
  // After a new row's save, before the dialog clears itself; it may close the dialog.
  virtual void TrasGrabarNuevo() {}
  // After a new row's key was refused as already there (the message has been shown).
  virtual void TrasDuplicado() {}
  // Salir answered No: whether the dialog closes.
  virtual bool NoGuarda() { return true; }
  // The check code of the row as it will be stored; a working row's by default.
  virtual std::string CodigoFila(const db::Row& fila) const;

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
  // The context's day, for the dialogs' date ranges.
  rt::DateTime Hoy() const { return ctx_.clock.Today(); }
  // The next correlative of `columna`: the greatest among the open declaration's rows that
  // match `condicion` (column, value), plus one; 1 when there is none.
  long SiguienteCorrelativo(const std::string& columna, const Columnas& condicion = {}) const;

 private:
  db::Dynaset Fila(const Columnas& llave);
  Columnas LlaveCompleta(const Columnas& propia) const;
  // GrabaDatos as one unit under the hourglass; false, with the error shown, when it failed.
  bool Graba();
  // The first duplicate test that holds shows its message; false when none does.
  bool RechazaDuplicado();

  Diseno diseno_;
};

}  // namespace zev::shell
