#pragma once
// The movement grid of the fixed assets: nine asset classes by the columns of one year's
// movement, each row ending in its closing balance and the nine closing balances summed into
// the box. What differs between the grids (tables, boxes, columns, headers, texts) is the
// data of a `DisenoGrilla`; this class is their one behaviour. "&Aceptar" replaces the nine
// stored rows and the classes' box rows at once and hands the box total back.
#include <span>
#include <string>
#include <vector>

#include "assistants/Arbol.h"
#include "assistants/Asistente.h"
#include "assistants/CasillasDet.h"

namespace zev::assistants {

inline constexpr int kClases = 9;

// What a column's cells take and give.
enum class TipoColumna {
  Suma,         // adds to the closing balance
  Cargo,        // adds to the closing balance and to the charge total
  Retiro,       // subtracted by its absolute value; stored negative
  Porcentaje,   // takes no part in the sums
  TotalCargos,  // the row's charges, computed
  Cierre,       // the row's closing balance, computed
};

// What Enter does in a column's cell.
enum class AlEnter {
  Tab,        // moves on as TAB does
  Derecha,    // pans to the right half and focuses the next column of the row
  Siguiente,  // pans back and focuses the first column of the next row (TAB on the last)
};

struct ColumnaGrilla {
  const char* control;
  const char* cabecera;
  int blancos;  // leading blanks that push a tall header's words down
  const char* campo;
  TipoColumna tipo;
  const char* enFoco;
  int largoEnFoco;
  const char* alSalir;
  int largoAlSalir;
  const char* guardado;
  int ancho;
  AlEnter enter = AlEnter::Tab;
  int mitad = 0;  // the tab order walks the rows of each half in turn; -1 takes no tab stop
};

// A header over the columns `desde` to `hasta`, `nivel` rows below the top.
struct GrupoGrilla {
  const char* texto;
  int desde, hasta, nivel;
};

// The classes from `primeraClase` on keep their closing balance in box `base` + class.
struct TramoCasillas {
  int primeraClase;
  int base;
};

struct DisenoGrilla {
  const char* nombre;
  const char* casilla;  // the stored rows' `casilla`
  const char* tabla;    // the registered copy's table; the sent one is named from it
  Rango rango;          // the classes' boxes, as one range with its gaps
  std::span<const TramoCasillas> tramos;  // in the order of their first classes
  std::span<const ColumnaGrilla> columnas;
  std::span<const GrupoGrilla> grupos;
  const char* titulo;
  const char* cabeceraClases;  // over the row labels
  int blancosClases;
  const char* rotuloTotal;   // beside the box total, shown while panned
  const char* rotuloOculto;  // under the row labels, hidden by the load
  int anchoCeldas;
  bool totalAlCambiar;  // dTotal follows every change of the total, not only "&Aceptar"
};

class GrillaMovimiento : public Asistente {
 public:
  // Recomputes the closing balance of class `clase` (1 to 9).
  void CalcularTotal(int clase);
  // Recomputes the charge total of class `clase`, where the grid has one.
  void CalcularTotCarPer(int clase);

  // The handlers the grid binds besides its cells', by control and event.
  static std::span<const forms::On<GrillaMovimiento>> Manejadores();

  const DisenoGrilla& Diseno() const { return d_; }
  forms::TextBox& Celda(std::size_t columna, int clase) const;

 protected:
  GrillaMovimiento(shell::Context& ctx, const DisenoGrilla& diseno);

  void Carga() override;
  void MuestraEnviada() override;

 private:
  void Construye();
  void AgregaClases(Arbol& arbol) const;
  int AgregaCeldas(Arbol& arbol) const;
  int Nivel(std::size_t k) const;
  void Enlaza();
  void Celda_Change(std::size_t columna, int clase);
  void Celda_Enter(std::size_t columna, forms::TextBox& celda);
  void TxtTotal_Change();
  void HScroll1_Change();
  void CmdGrabar_Click();
  void cmdCerrar_Click();
  rt::Currency TotalMostrado() const;
  // The classes' closing balances as box values, one per box of the range.
  std::vector<std::string> ValoresCasillas() const;
  void GrabaMovimiento();
  std::size_t Columna(TipoColumna tipo) const;
  int CasillaDe(int clase) const;

  const DisenoGrilla& d_;
};

}  // namespace zev::assistants
