#pragma once
// What a computation sees of the declaration form, in three parts: the boxes by number with
// their exact amounts, the answers it asks about, and the stored rows it adds up. The form
// implements them over its controls; the tests fake them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/family/Montos.h"

namespace zev::declaration {

using family::kConSigno;
using family::kParentesis;
using family::kPlano;
using family::Monto;

// The amount nothing: what a blank box reads.
inline constexpr rt::Currency kCero{};

struct Paso;

// A stored row of an annex: its key (a box number, an asset class) and its value, as stored.
struct FilaAnexo {
  std::string clave, valor;
};

// One row of the working monthly schedule.
struct FilaActa {
  std::string per_pag, saluti, compen, otrcre, pago_r;
};

// A computed box either takes its result (locked) or is left to be typed (open, white); a
// typed box is enabled (white, unless locked as a sent copy's) or closed (disabled, button face).
enum class Cierre : std::uint8_t { Bloqueada, Abierta, Habilitada, Cerrada };

// The boxes: their texts and exact amounts, their writes and their states, and the few named
// text boxes that hold amounts.
class Tablero {
 public:
  virtual ~Tablero() = default;

  virtual std::string Lee(int casilla) const = 0;
  // A different text runs the box's dependants before this returns; the same text runs nothing.
  virtual void Escribe(int casilla, const std::string& texto) = 0;
  virtual void Estado(int casilla, Cierre cierre) = 0;
  // The text of a named text box that holds an amount ("TxtTotalSaldo").
  virtual std::string Campo(std::string_view nombre) const = 0;
  virtual void EscribeCampo(std::string_view nombre, const std::string& texto) = 0;

  // The box's amount, exact; the text is made only when it is written back.
  rt::Currency v(int casilla) const { return Monto(Lee(casilla)); }
  bool EnBlanco(int casilla) const { return Lee(casilla).empty(); }
  // Writes `monto` in one of the amount patterns.
  void Escribe(int casilla, rt::Currency monto, const char* patron);
};

// The answers a computation asks about: the options chosen, the boxes ticked, the lists' codes,
// the pages shown and the state of the declaration shown.
class Contestaciones {
 public:
  virtual ~Contestaciones() = default;

  // Whether button `indice` of the option pair `par` is chosen.
  virtual bool Elegida(std::string_view par, int indice) const = 0;
  // The answer the form keeps for the pair `par`: "1", "0" or "".
  virtual std::string Respuesta(std::string_view par) const = 0;
  // The code of a code-table list's chosen entry; "" when none is chosen.
  virtual std::string CodigoLista(std::string_view lista) const = 0;
  virtual bool PestanaVisible(std::string_view pestanas, int pagina) const = 0;
  // Whether the check box `casilla` is ticked.
  virtual bool Marcada(std::string_view casilla) const = 0;
  // A sent copy is being shown.
  virtual bool Historico() const = 0;
  // The form is putting a stored declaration on the form.
  virtual bool Cargando() const = 0;
  virtual std::string Periodo() const = 0;
};

// The stored rows some computations add up instead of boxes.
class FilasGuardadas {
 public:
  virtual ~FilasGuardadas() = default;

  // The working schedule's rows of assistance type `tipo`, in the table's order.
  virtual std::vector<FilaActa> Acta(std::string_view tipo) const = 0;
  // The stored box rows `desde` to `hasta` of the declaration (of the sent copy shown); none
  // when they cannot be read, which the form has told the user.
  virtual std::optional<std::vector<FilaAnexo>> FilasCasillas(int desde, int hasta) const = 0;
  // The asset classes of a fixed-asset annex ("MOV_IME", "MOVDA_IME") for box `casilla`.
  virtual std::optional<std::vector<FilaAnexo>> FilasActivos(std::string_view anexo, int casilla) const = 0;
};

// Everything a computation sees, and what it sets beyond the boxes.
class Casillero : public Tablero, public Contestaciones, public FilasGuardadas {
 public:
  // The income-tax rate in percent, kept program-wide for the save and the help line.
  virtual void TasaRenta(const std::string& tasa) = 0;
  // The payment control's type ("E") and amount.
  virtual void TipoPago(const std::string& tipo) = 0;
  virtual void MontoPagar(const std::string& monto) = 0;
  // Which of the losses of 2001 to 2003 still carry a balance (the carry-forward question reads it).
  virtual void SaldosPendientes(bool s881, bool s882, bool s883) = 0;

  // A rule of a single box (a question, a check, a display) in the handling of `casilla`:
  // the form's own; boxes without a form apply none.
  virtual void Regla(const Paso& /*paso*/, int /*casilla*/) {}
};

}  // namespace zev::declaration
