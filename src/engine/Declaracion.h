#pragma once
// What the engine's validation and save see of one open declaration, beyond the boxes the
// computations see: its named fields, the rows its lists show, its payment form and its key.
// The form implements it over its controls; a test fakes it without a window. The rule tables'
// conditions read the same fields through the kit's query.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Casillero.h"
#include "engine/Det.h"
#include "platform/family/ClaveDeclaracion.h"
#include "platform/forms/Conditions.h"

namespace zev::declaration {

// The payment control's choice: type "E" cash, "C" cheque, with the cheque's bank and number.
struct Pago {
  std::string tipo, banco, cheque;
};

// The declaration's own stored rows a load could not take as they stand: a save mends them first.
struct FilasAEnmendar {
  CasillasGuardadas casillas;
  std::vector<std::int64_t> cabeceras;  // a header's stored rows after its first: removed
};

class Declaracion : public Casillero, public forms::ConditionQuery {
 public:
  // The key of the declaration shown, in the copy shown (a sent copy's with its correlative).
  virtual family::ClaveDeclaracion Clave() const = 0;

  // ---- the fields, by control name (and member of a control array) ----
  // The text of a text box, a list or a masked date; "" for a control without text.
  virtual std::string TextoDe(std::string_view control, int indice = -1) const = 0;
  // The control's own Enabled.
  virtual bool Habilitado(std::string_view control, int indice = -1) const = 0;
  // Whether box `casilla` is locked (a computed box, a sent copy's box).
  virtual bool Bloqueada(int casilla) const = 0;
  // Whether a check box (member `indice` of a check-box array) is ticked.
  virtual bool Marcado(std::string_view control, int indice = -1) const = 0;
  virtual bool PestanaAbierta(std::string_view pestanas, int pagina) const = 0;
  // The rows the list bound to data control `datos` shows now.
  virtual int FilasDe(std::string_view datos) const = 0;
  virtual Pago FormaDePago() const = 0;

  // ---- the declaration's state ----
  // A declaration being registered, not one opened from the lists.
  virtual bool Nueva() const = 0;
  // The taxpayer chosen for a new declaration has one stored already.
  virtual bool YaRegistrada() const = 0;

  // ---- what the save asks of the form ----
  // Whether a control (a frame) shows now.
  virtual bool Visible(std::string_view control) const = 0;
  // The answers of the Amazon tab forgotten while the tab is hidden, before they are saved.
  virtual void OlvidaAmazonia() = 0;
  // What box `casilla` stored when the declaration was opened, while `ahora` (what the save
  // reads from it now) is still what the save read right after the load: "" for no row. An
  // opened declaration saved unchanged stores what it read, whatever the load recomputed;
  // nullopt: the save stores `ahora`.
  virtual std::optional<std::string> Leida(int /*casilla*/, std::string_view /*ahora*/) const { return std::nullopt; }
  // The same for the stored result of the year's amount that box `casilla` shows: what that
  // row held ("" for no amount), while the box is as the load left it; nullopt also when the
  // load found no such row.
  virtual std::optional<std::string> ResultadoLeido(int /*casilla*/, std::string_view /*ahora*/) const {
    return std::nullopt;
  }
  // The box and header rows of the opened declaration the save mends before it writes.
  virtual FilasAEnmendar Enmiendas() const { return {}; }

  // ---- the conditions' query, over the fields above ----
  bool Chosen(std::string_view option, int index) const final { return Elegida(option, index); }
  bool Ticked(std::string_view box, int index) const final { return Marcado(box, index); }
  std::string Code(std::string_view list) const final { return CodigoLista(list); }
  std::string Text(std::string_view control, int index) const final { return TextoDe(control, index); }
  bool Enabled(std::string_view control, int index) const final { return Habilitado(control, index); }
  bool PageShown(std::string_view tabs, int page) const final { return PestanaVisible(tabs, page); }
  bool PageEnabled(std::string_view tabs, int page) const final { return PestanaAbierta(tabs, page); }
};

// A condition of the rule tables over the open declaration.
using Condicion = forms::Condition<Declaracion>;

}  // namespace zev::declaration
