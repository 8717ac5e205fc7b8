#pragma once
// The annex sheets of a block or concession under an agreement: one row of a working table per
// sheet, its result boxes following every keystroke. One engine reads a sheet's descriptor:
// its boxes, the rules that run when a box changes, the computations as rows, and its checks.
//
// A new sheet takes the number after the rows listed, and the next one after each save; a
// number may repeat after a deletion, the block or concession still tells the rows apart.
#include <span>
#include <string>
#include <vector>

#include "registers/NombresControles.h"
#include "shell/Campos.h"
#include "shell/IngresoDetalle.h"

namespace zev::registers {

// What a box holds and how it is typed, left and stored.
enum class Clase {
  Llave,               // the block or concession: upper-case letters and digits
  Texto,               // upper-case letters, digits and blanks
  Fecha,               // a masked date box
  Plazo,               // whole years
  Tasa,                // a whole percentage
  Monto,               // a whole amount, added
  Deduccion,           // a whole amount always subtracted, shown in parentheses
  ConSigno,            // an amount that may be negative
  Calculado,           // filled by the sheet
  CalculadoDeduccion,  // filled by the sheet, shown in parentheses
};

// How a loaded column shows.
enum class Muestra {
  Tal,         // the stored text
  Parentesis,  // its absolute value in parentheses
  Signo,       // in parentheses when negative
};

struct Casilla {
  int indice;  // of the TxtValor array; -1 for a date box
  const char* control;
  const char* rotulo;
  const char* columna;
  Clase clase;
  int limite = 0;
  bool deshabilitada = false;
  bool bloqueada = false;
  Muestra muestra = Muestra::Tal;
  int lado = 0;  // 0 the left column, 1 the right one
};

// A term of a computation: a box's absolute value, added or subtracted.
struct Termino {
  int casilla = -1;  // -1: no further term
  int signo = 1;
};

enum class Operacion {
  Suma,      // the signed terms, floored at 0 after the first `pisoTras` terms when given
  Impuesto,  // |first| × |second| / 100, rounded to whole units
};

struct Calculo {
  const char* nombre;
  Operacion operacion;
  Termino terminos[8];
  int pisoTras = 0;
  int positivo = -1;  // the box of a result not below 0
  int negativo = -1;  // the box of a loss; -1 when a loss shows 0 in the first box
  const char* mascara = "###,###,###,##0";
  const char* mascaraNegativa = "(###,###,###,##0)";
  const char* cero = "(0)";  // the loss box while there is none
};

// What a change of a box does before its computation.
enum class Efecto {
  Ninguno,
  Excluyentes,     // `fuente` and `destino` may not both hold an amount
  PerdidaCierra,   // a loss in `fuente` closes `destino`; it opens again when allowed
  PositivoAbre,    // `destino` is open only while `fuente` is above 0
};

struct ReglaHoja {
  int desde, hasta;
  Efecto efecto = Efecto::Ninguno;
  int fuente = -1, destino = -1;
  int calculo = -1;  // index in the computations; -1 none
};

enum class PruebaHoja {
  LlaveVacia,        // `a` or `b` blank
  FechaInvalida,     // date box `a` (0 the first) complete but no date
  FechaFuera,        // date box `a` a date outside `desde` to `hasta`
  FechaIncompleta,   // date box `a` neither complete nor empty
  OrdenFechas,       // date box 1 before date box 0; an empty box sorts last
  Plazo,             // `a` given and 0 or above 99
  SinResultados,     // none of `casillas` holds text
  Amazonia,          // `b` above 20 % of `a`
  Vacia,             // `a` blank
  Mayor100,          // `a` above 100
  BalanceDistinto,   // `b` + `c` differs from `a`
  BalanceIncompleto, // `a`, `b` or `c` blank
};

struct Revision {
  PruebaHoja prueba;
  const char* mensaje = nullptr;  // the date checks give their own
  int a = -1, b = -1, c = -1;
  int foco = -1;  // the box that takes the focus, when it is enabled; -1 none
  std::span<const int> casillas = {};
  const char* desde = nullptr;
  const char* hasta = nullptr;
};

struct Seccion {
  int antesDe;  // the box it heads
  const char* texto;
};

struct DescriptorHoja {
  const char* nombre;
  const char* titulo;
  const char* marco;
  const char* tabla;
  const char* tema;
  const char* miembroLlave;  // sNumLote or sNumConcesion
  const char* duplicado;
  std::span<const Casilla> casillas;
  std::span<const Seccion> secciones;
  std::span<const Calculo> calculos;
  std::span<const ReglaHoja> reglas;
  std::span<const Revision> revisiones;
};

class HojaAnexo : public shell::IngresoDetalle {
 public:
  HojaAnexo(shell::Context& ctx, const DescriptorHoja& hoja);

  std::string sNumAnexo;
  std::string sNumLlave;  // the block or concession to modify; "" for a new sheet
  bool bActivaRei = false;
  bool bActivaPerdOtrCont = false;

  const DescriptorHoja& Descriptor() const { return hoja_; }
  // Runs the computation of that name, as the sheet's own change handling does.
  void Calcula(std::string_view nombre);

  void TxtValor_Change(int index);
  void TxtValor_KeyPress(forms::EventArgs& a);
  void TxtValor_GotFocus(int index);
  void TxtValor_LostFocus(int index);

 protected:
  Columnas Llave() const override;
  Columnas LlaveAbierta() const override;
  Columnas AlAgregar() const override;
  Columnas Valores() const override { return ValoresDe(campos_); }
  std::vector<shell::Chequeo> Chequeos() override;
  void Prepara() override;
  void Completa() override;
  bool CargaAlAbrir() const override { return !sNumLlave.empty(); }
  void MuestraFila(const db::Row& fila) override;
  void BloqueaLlave() override;
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override { return Caja(0); }
  int Ayuda() const override;

 private:
  forms::TextBox& Caja(int indice) const { return Get<forms::TextBox>(ctl::TxtValor, indice); }
  forms::MaskedEdit& Fecha(const Casilla& c) const { return Get<forms::MaskedEdit>(c.control); }
  const Casilla* CasillaDe(int indice) const;
  const char* ColumnaLlave() const;
  // The rule of that effect, when the sheet has one.
  const ReglaHoja* ReglaDe(Efecto efecto) const;
  const Casilla& CasillaDeColumna(std::string_view columna) const;
  long long Valor(int indice) const;
  void Cierra(int indice, bool abierta);
  void Aplica(const ReglaHoja& regla, int index);
  void Ejecuta(const Calculo& calculo);
  void ValidaExcluyentes(int a, int b);
  void MuestraAnexo();
  forms::MaskedEdit& FechaN(int n) const;
  bool Vacia(int indice) const;
  shell::Chequeo Convierte(const Revision& revision);

  const DescriptorHoja& hoja_;
  std::vector<shell::Campo> campos_;
};

class frmDetalleHidrocarburos : public HojaAnexo {
 public:
  explicit frmDetalleHidrocarburos(shell::Context& ctx);
};

class frmDetalleMineras : public HojaAnexo {
 public:
  explicit frmDetalleMineras(shell::Context& ctx);
};

// The two sheets' descriptors.
const DescriptorHoja& HojaHidrocarburos();
const DescriptorHoja& HojaMineras();

}  // namespace zev::registers
