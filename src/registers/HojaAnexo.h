#pragma once
// The annex sheets of a block or concession under an agreement: one row of a working table per
// sheet, its result boxes following every keystroke. One engine reads a sheet's descriptor:
// its boxes, the rules that run when a box changes, the computations as rows, and its checks.
//
// A new sheet takes the number after the rows listed, and the next one after each save; a
// number may repeat after a deletion, the block or concession still tells the rows apart.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "registers/NombresControles.h"
#include "registers/RegistroCampos.h"
#include "registers/Verificaciones.h"
#include "shell/Campos.h"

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
  std::span<const Verificacion> verificaciones;
};

// A text's amount in whole units: separators understood, parentheses negative, blank 0.
long long Unidades(std::string_view texto);

// The sheet's fields and key, made from its descriptor before the frame that reads them.
struct CamposHoja {
  explicit CamposHoja(const DescriptorHoja& hoja);
  std::vector<shell::Campo> campos_;
  CampoLlave llave_[1];
};

class HojaAnexo : private CamposHoja, public RegistroCampos {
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
  Columnas AlAgregar() const override;
  std::vector<shell::Chequeo> Chequeos() override;
  void Prepara() override;
  void Completa() override;
  bool CargaAlAbrir() const override { return !sNumLlave.empty(); }
  // The amounts show in the sheet's own forms: in parentheses, or signed.
  void MuestraFila(const db::Row& fila) override;
  // Every box empties in the sheet's order, each running its computation, and the next
  // sheet's number shows.
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override { return Caja(0); }
  int Ayuda() const override;

 private:
  forms::TextBox& Caja(int indice) const { return Get<forms::TextBox>(ctl::TxtValor, indice); }
  forms::MaskedEdit& Fecha(const Casilla& c) const { return Get<forms::MaskedEdit>(c.control); }
  const Casilla* CasillaDe(int indice) const;
  // The rule of that effect, when the sheet has one.
  const ReglaHoja* ReglaDe(Efecto efecto) const;
  const Casilla& CasillaDeColumna(std::string_view columna) const;
  long long Valor(int indice) const;
  void Cierra(int indice, bool abierta);
  void Aplica(const ReglaHoja& regla, int index);
  void Ejecuta(const Calculo& calculo);
  void ValidaExcluyentes(int a, int b);
  void MuestraAnexo();

  const DescriptorHoja& hoja_;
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
