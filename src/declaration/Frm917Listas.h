#pragma once
// The detail lists with buttons under them, as data: which dialog each opens with which
// members, what it checks first and says, how it deletes the current row, and what it shows
// once the list is read again.
#include <cstdint>
#include <string_view>
#include <vector>

namespace zev::declaration::listas {

enum Boton : int { kNuevo = 0, kModificar = 1, kEliminar = 2, kImportar = 3 };

// A member handed to the dialog: a column of the current row (empty for a new row), a fixed
// text, the number of rows listed, or one of the sheet dialogs' flags.
enum class De : std::uint8_t { Columna, Fijo, Filas, Rei, OtrosContratos };
struct Dato {
  De de;
  const char* texto = "";  // the column, or the fixed text
};
constexpr Dato Col(const char* columna) { return {De::Columna, columna}; }
constexpr Dato Fijo(const char* texto) { return {De::Fijo, texto}; }
inline constexpr Dato kVacio{De::Fijo, ""};
inline constexpr Dato kFilas{De::Filas};
inline constexpr Dato kRei{De::Rei};
inline constexpr Dato kOtrosContratos{De::OtrosContratos};

// How a precondition that fails is told: not tested, failing quietly, as the utility's
// "Error", or as the form's critical message.
enum class Dice : std::uint8_t { NoSePrueba, Nada, Error, Critico };
struct Aviso {
  Dice dice = Dice::NoSePrueba;
  const char* texto = "";
};

// How the delete statement matches a column: the row's own value (a Null matching a Null),
// the row's date compared as a date, or a fixed value of the list.
enum class Como : std::uint8_t { Valor, Fecha, Fijo };
struct Condicion {
  const char* columna;
  Como como = Como::Valor;
  int fijo = 0;
};
// One table the current row is deleted from, within the open declaration.
struct Borrado {
  const char* tabla;
  std::vector<Condicion> condiciones;
};

// What the list shows once read again: its first row, or the row of the position it was at
// (dividends, vehicles); the sheets' totals.
enum class Despues : std::uint8_t { Nada, Posicion, Totales };

// The answer that opens and closes a list: on No it asks before deleting the list's rows.
struct Respuesta {
  const char* par = nullptr;
  const char* confirmacion = nullptr;
  bool marcaCambio = false;
};

struct Lista {
  const char* botones;
  const char* grilla;
  const char* datos;
  const char* clave;  // the router's key of the register dialog
  std::int16_t accionNuevo = 1, accionModifica = 2;
  std::vector<Dato> nuevo;     // empty: the members of Modificar, columns left empty
  std::vector<Dato> modifica;  // in the dialog's order
  Aviso modificaSinFilas, modificaSinFila = {Dice::Nada};
  // The column whose Null tells there is no current row; none: the grid's first column empty.
  const char* columnaActual = nullptr;
  Aviso borraSinFilas, borraSinFila;
  const char* pregunta = nullptr;  // before deleting
  int estiloPregunta = 0;
  std::vector<Borrado> borrados;  // in one transaction
  const char* claveImporta = nullptr;
  std::int16_t accionImporta = 0;
  std::vector<Dato> importa;
  int limite = 0;  // Nuevo opens the dialog only below this many rows
  const char* tema = nullptr;  // the annex whose totals the list shows
  Despues despues = Despues::Nada;
  bool marcaCambio = true;  // false: its rows go to the stored table directly
  bool noDomiciliados = false;  // the row travels program-wide, and nothing opens without a taxpayer
  Respuesta respuesta = {};
};

const std::vector<Lista>& Listas();
const Lista& ListaDe(std::string_view botones);
const Lista& ListaDeRespuesta(std::string_view par);

}  // namespace zev::declaration::listas
