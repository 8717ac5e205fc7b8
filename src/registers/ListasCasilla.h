#pragma once
// The lists behind the boxes filled from itemised rows (278, 150, 123, 136 and 125): the box's
// working rows, added and changed through their entry dialog, deleted here; the box receives
// what the list hands back when it closes. Each list is one row of data on the list frame.
#include <span>
#include <string>
#include <vector>

#include "platform/forms/Layout.h"
#include "shell/ListaDetalle.h"

namespace zev::registers {

// A grid column whose stored code shows as its name in a PARAM group.
struct ColumnaCodigo {
  int columna = -1;  // -1: none
  const char* grupo = nullptr;
  int largo = 0;
};

struct FichaLista {
  const char* nombre;
  forms::FormSpec ventana;
  std::span<const forms::Node> arbol;
  std::span<const forms::GridSpec> grillas;
  shell::ListaDetalle::Diseno diseno;
  const char* casilla;  // none: the list's sCasilla
  std::size_t elementosNuevos;
  // The columns of the current row handed to the entry by position; none stands for "".
  std::span<const char* const> elementos;
  bool valorEsCasilla;  // the entry's value argument is the box
  ColumnaCodigo codigo;
  int ayuda;
};

class ListaCasilla : public shell::ListaDetalle {
 public:
  ListaCasilla(shell::Context& ctx, const FichaLista& ficha);
  const FichaLista& Ficha() const { return ficha_; }

  std::string sCasilla;  // the box served, where the list serves two

 protected:
  void Prepara() override;
  shell::Sql FiltroPropio() const override;
  std::vector<std::string> DatosIngreso(const db::Row* fila) const override;
  std::string ValorIngreso() const override;
  int Ayuda() const override { return ficha_.ayuda; }

 private:
  std::string Casilla() const { return ficha_.casilla ? ficha_.casilla : sCasilla; }

  const FichaLista& ficha_;
};

class frmListaDetEmpReorg : public ListaCasilla {
 public:
  explicit frmListaDetEmpReorg(shell::Context& ctx);
};

class frmListDetInverAmazonia : public ListaCasilla {
 public:
  explicit frmListDetInverAmazonia(shell::Context& ctx);
};

class frmLstDetFuenteExt : public ListaCasilla {
 public:
  explicit frmLstDetFuenteExt(shell::Context& ctx);
};

// Serves box 136 and box 125; its captions name the box.
class frmLstDetalleCredReinvers : public ListaCasilla {
 public:
  explicit frmLstDetalleCredReinvers(shell::Context& ctx);

 protected:
  void Prepara() override;
};

}  // namespace zev::registers
