#pragma once
// The detail lists with buttons under them, as data: which dialog each opens with which
// members, what it checks first and says, how it deletes the current row, and what it shows
// once the list is read again; and what a button may do with the rows listed, the members it
// hands to the dialog and the statements that delete a row, worked out from that data.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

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
enum class CoincideCon : std::uint8_t { Valor, Fecha, Fijo };
struct ColumnaBorrada {
  const char* columna;
  CoincideCon coincide = CoincideCon::Valor;
  int fijo = 0;
};
// One table the current row is deleted from, within the open declaration, by the columns that
// match it.
struct Borrado {
  const char* tabla;
  std::vector<ColumnaBorrada> columnas;
};

// How the question before deleting is asked: Yes and No with No the default, Yes and No, or Yes
// and No with the question mark.
enum class Estilo : std::uint8_t { SiNoPorDefectoNo, SiNo, SiNoInterroga };

// Nuevo opens the dialog only below `filas` rows listed; at that many it says `aviso` and how
// many there are.
struct Limite {
  int filas = 0;
  const char* aviso = "";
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
  Estilo estiloPregunta = Estilo::SiNoPorDefectoNo;
  std::vector<Borrado> borrados;  // in one transaction
  const char* claveImporta = nullptr;
  std::int16_t accionImporta = 0;
  std::vector<Dato> importa;
  Limite limite = {};  // none: no limit
  const char* tema = nullptr;  // the annex whose totals the list shows
  Despues despues = Despues::Nada;
  bool marcaCambio = true;  // false: its rows go to the stored table directly
  bool noDomiciliados = false;  // the row travels program-wide, and nothing opens without a taxpayer
  Respuesta respuesta = {};
};

const std::vector<Lista>& Listas();
const Lista& ListaDe(std::string_view botones);
const Lista& ListaDeRespuesta(std::string_view par);

// What the members read besides the current row.
struct Cuenta {
  int filas;
  bool rei;
  bool otrosContratos;
};

// The members handed to the dialog, in its order; a column reads empty without a row, and a
// date as "dd/mm/yyyy", as the dialogs take it.
std::vector<std::string> Miembros(const std::vector<Dato>& datos, const db::Row* fila, const Cuenta& c);
// The members of a new row: those of Modificar, its columns left empty.
std::vector<std::string> MiembrosNuevos(const Lista& l, const Cuenta& c);

// Whether Nuevo finds the list full with `filas` rows listed.
bool Llena(const Lista& l, int filas);
// The check that stops button `boton` with `filas` rows listed, `conFila` telling whether one
// is current: the first that fails of its "no rows" and "no current row" checks; none when it
// may go on. Nuevo and Importar check nothing here.
const Aviso* Impide(const Lista& l, Boton boton, int filas, bool conFila);

// The statement that deletes the declaration's rows of one table of the list (of `clave`, the
// key its working rows carry), and only `fila` of them when there is one: a column matches the
// row's value (a Null a Null), its date as a date, or the list's fixed value.
db::Sql Borra(const Borrado& b, const family::ClaveDeclaracion& clave, const db::Row* fila);
// Every table of the list loses `fila`, or none does (the error is thrown).
void BorraEnTodas(db::Database& db, const Lista& l, const family::ClaveDeclaracion& clave, const db::Row& fila);

// Every row of the declaration of `clave` in `tabla`.
db::Sql FilasDeLaDeclaracion(std::string_view tabla, const family::ClaveDeclaracion& clave);

}  // namespace zev::declaration::listas
