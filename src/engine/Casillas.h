#pragma once
// What the declaration knows of each of its boxes, kept in one table by box number: whether
// the declaration stores it as a plain box row and how its row is written, the state its entry
// box is designed in, where a stored value goes when a declaration is opened and where the save
// reads it back from, what the sent-copy locks, the ITF answer and a declaration without income
// tax do with it, the detail table that details it, and the texts that name it on the form and
// on the printed declaration.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Entrada.h"
#include "platform/family/Montos.h"

namespace zev::declaration {

using family::Aspecto;
using family::Guardado;

// The design state of an entry box; Ninguna: the form has no entry box of that number.
enum class Diseno : std::uint8_t {
  Ninguna,
  Abierta,         // open to entry, white
  AbiertaVentana,  // open, in the window colour
  Calculada,       // computed: locked, button face
  AnexoBloqueada,  // filled from its annex: locked, cyan
  AnexoAbierta,    // filled from its annex or typed: cyan
  ItfCalculada,    // an ITF result: locked, scroll-bar colour
  ItfDigitada,     // an ITF amount, opened by the ITF answer
  Cerrada15,       // closed until an answer opens it, 15 characters
  CerradaAnexo15,  // closed and locked, 15 characters
  Cerrada,
  Cerrada13,
  Cerrada10,
  Cerrada2,
  Cerrada12,
  UsoDeSaldo,     // one centred character
  Oculta,         // carries a value the form shows elsewhere
  OcultaCerrada,
  OcultaBarra,
  FueraDeVista,   // left-aligned text of 30 characters, out of sight
};

// Where a stored box row goes when a declaration is opened.
enum class Destino : std::uint8_t {
  Caja,          // its entry box, in the box's pattern (a box the form lacks takes nothing)
  Ninguno,       // annex rows, and identification rows the form shows from other data
  Campo,         // a named text box: the value as stored
  Lista,         // the list's entry whose code begins with the value
  Fecha,         // a masked date: yyyymmdd shown dd/mm/yyyy
  TipoPago,      // the payment control's payment type
  Ubigeo,        // the location code, program-wide and in its box
  Rectificadas,  // the rectification answer and the concepts it rectifies
  Respuesta,     // an option answer's text: "0", "1" or ""
};

// What the ITF answer does with a box: "No" empties the boxes in the order of Casilla::itf
// and closes the ones it lists; "Si" opens the alternating ones again.
enum class Itf : std::uint8_t { Ninguno, Vaciada, Cerrada, Alterna };

// The help line over a computed box: its formula, and what the second line then shows.
enum class Segunda : std::uint8_t { Vacia, Texto, Igual };
struct Formula {
  const char* linea1 = nullptr;  // none: the box shows the general hint
  const char* linea2 = nullptr;
  Segunda segunda = Segunda::Vacia;
};

// The kind of box row: the amounts to pay are told apart from every other box.
inline constexpr const char* kIdCasilla = "01";
inline constexpr const char* kIdAPagar = "05";

// Where the save reads an answer kept outside the boxes, to store it as the box's row.
enum class Lectura : std::uint8_t {
  Ruc,           // the declaration's RUC
  Anio,          // the declaration's year
  Version,       // the constant "1.0"
  Opcion,        // an option pair: "1" or "0" for the button chosen, "" for none
  Marca,         // a check box: "1" ticked, "0" not, never blank
  Codigo,        // a code-table list's code, "" on its blank item
  Fecha,         // a masked date as yyyymmdd; an empty one gives the mask's eight prompts
  Texto,         // a text box, trimmed
  Nombre,        // a name: its first 15 characters, leading blanks kept
  Caja,          // the entry box of the same number, as it stands
  Rectifica,     // "1" for a rectification, else "0"
  Rectificadas,  // "0", or which of income tax and ITF the rectification corrects
  TipoPago,      // the payment control's properties, as they are
  NumCheque,
  CodBanco,
};

// When the save writes a coded answer; a blank value never is.
enum class Cuando : std::uint8_t {
  Siempre,
  Renta,     // the income-tax part is saved
  Arrastre,  // that, while the carry-forward choice shows
  Cheque,    // the payment is by cheque
};

struct Codificada {
  int orden = 0;  // the place in which the save writes it; 0: not a coded answer
  Lectura lectura = Lectura::Ruc;
  Cuando cuando = Cuando::Siempre;
};

// The assistant or breakdown list whose rows a run of annex boxes holds, each written and
// deleted as one.
enum class Filas : std::uint8_t {
  Ninguna,
  SaldoAFavor,   // the balance in favour of earlier years (127)
  Donaciones,    // the donations' amounts, dates and codes
  Donatarios,    // the donations' names
  Adiciones,     // the additions to the result (103)
  Deducciones,   // the deductions from it (105)
  Movimiento,    // the fixed assets' movement (317)
  Depreciacion,  // their accumulated depreciation (328)
  Perdidas,      // the losses of earlier years (108)
};

// The page whose entering puts the focus on the first of its boxes so marked that is enabled.
enum class PaginaDeFoco : std::uint8_t { Ninguna, Activo, PasivoPatrimonio, Resultados, Deuda };

struct Casilla {
  bool plana = false;  // stored as a plain box row
  Diseno diseno = Diseno::Ninguna;
  Destino destino = Destino::Caja;
  Aspecto aspecto = Aspecto::Plano;  // how its value shows, is typed and is saved
  // Campo, Lista, Fecha, Ubigeo, Respuesta: the control; the save reads a coded box from it
  // (and the taxpayer's name from the one box 801 names, which the load passes over).
  const char* control = nullptr;
  int indice = -1;                // a member of a control array (check-box answers)
  bool abiertaEnEnviada = false;  // a sent copy leaves it as it is: its annex shows the copy
  int itf = 0;                    // the place in which the ITF answer "No" empties it; 0 none
  Itf itfEstado = Itf::Ninguno;
  // The text that names the box, exactly as the system writes it: the form's own label where
  // it has one, else the printed declaration's; none where something else on the form names it.
  const char* descripcion = nullptr;
  // The printed declaration's text, where it is not `descripcion` or the box has none.
  const char* impresa = nullptr;
  Entrada entrada = {};
  Anexo anexo = {};  // no key: not an annex box
  Formula formula = {};
  const char* idcasilla = kIdCasilla;
  Codificada codificada = {};
  // The detail topic whose rows detail the box ("DETVAR": F917DETVAR, TMPF917DETVAR); none.
  const char* detalle = nullptr;
  // Its row belongs to an assistant or a breakdown list: the form's save leaves it.
  bool deAnexo = false;
  Filas filas = Filas::Ninguna;  // whose rows, of an annex box
  // The place in which the save empties it when the declaration has no income tax; 0 none.
  int sinRenta = 0;
  PaginaDeFoco pagina = PaginaDeFoco::Ninguna;
};

inline constexpr int kUltimaCasilla = 999;

// The box `n`; a number outside the catalogue gets a row of defaults.
const Casilla& CasillaDe(int n);
// Whether the catalogue has box `n`. It has every box a row is written of: the form's, the
// annexes' and assistants', and those the form only keeps.
bool CasillaConocida(int n);
// The text that names box `n` on the printed declaration; "" for a box it names otherwise.
const char* TextoImpreso(int n);
// The boxes stored as plain box rows, in ascending order.
std::span<const int> CasillasPlanas();
// The boxes the ITF answer "No" empties, in the order it empties them.
std::span<const int> CasillasItf();
// The boxes a detail table details, in ascending order.
std::span<const int> CasillasConDetalle();
// The coded answers, in the order the save writes them.
std::span<const int> CasillasCodificadas();
// The boxes the save empties when the declaration has no income tax, in that order.
std::span<const int> CasillasSinRenta();
// The boxes entering `pagina` tries for the focus, in ascending order.
std::span<const int> CasillasDeFoco(PaginaDeFoco pagina);
// The runs of consecutive boxes whose rows belong to the assistants and breakdown lists.
struct Rango {
  int desde, hasta;
};
std::span<const Rango> RangosDeAnexos();
// The runs of the boxes whose rows `filas` writes, in ascending order.
std::span<const Rango> RangosDe(Filas filas);
// The runs of several of them, one after the other.
std::vector<Rango> RangosDe(std::span<const Filas> filas);
// The runs of the boxes the ITF answer empties, in ascending order, each over the boxes between
// that the catalogue does not know: the rows rectifying the ITF alone keeps.
std::span<const Rango> RangosItf();
// The answer box of `control` (member `indice` for a check-box array); 0 when none.
int CasillaDeRespuesta(const char* control, int indice = -1);

}  // namespace zev::declaration
