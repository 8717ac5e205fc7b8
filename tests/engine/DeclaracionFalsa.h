#pragma once
// An open declaration without a form, for the validation: the boxes as the computations' fake
// keeps them, and the named fields, lists and states the rules read, by control name. A field
// not set reads "", a control is enabled and a tab page open unless said otherwise; a box is
// locked while its last state is Bloqueada.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/CasilleroFalso.h"
#include "engine/Declaracion.h"

namespace zev::declaration::testing {

class DeclaracionFalsa : public CasilleroFalsoDe<Declaracion> {
 public:
  using Control = std::pair<std::string, int>;  // a name and the member of its array, -1 none

  std::string ruc = "20500000008";
  std::map<Control, std::string, std::less<>> textos;
  std::set<Control, std::less<>> deshabilitados;
  std::set<Control, std::less<>> pestanasCerradas;
  std::map<std::string, int, std::less<>> filas;  // by data control
  std::string banco, cheque;  // the payment control's, beside its type `tipoPago`
  bool nueva = true, yaRegistrada = false;
  std::set<std::string, std::less<>> visibles;  // the frames that show
  int amazoniaOlvidada = 0;                      // the times the save forgot the Amazon tab

  family::ClaveDeclaracion Clave() const override {
    return family::ClaveDeclaracion::Registrada(ruc, periodo, "0917");
  }
  // The boxes read as the computations' fake keeps them; the taxpayer chosen is `ruc`.
  std::string TextoDe(std::string_view control, int indice = -1) const override {
    if (control == "TxtValor") return Lee(indice);
    if (control == "CmbRuc" || control == "TxtNumRuc") return ruc + " - ALFA S.A.";
    const auto it = textos.find(Control(control, indice));
    return it == textos.end() ? std::string() : it->second;
  }
  bool Habilitado(std::string_view control, int indice = -1) const override {
    return !deshabilitados.contains(Control(control, indice));
  }
  bool Bloqueada(int casilla) const override {
    const auto it = estados.find(casilla);
    return it != estados.end() && it->second == Cierre::Bloqueada;
  }
  // A single check box is ticked when `marcadas` holds its name, a member of an array its
  // name and member: "chkItanPagos(1)".
  bool Marcado(std::string_view control, int indice = -1) const override {
    std::string nombre(control);
    if (indice >= 0) nombre += "(" + std::to_string(indice) + ")";
    return marcadas.contains(nombre);
  }
  bool PestanaAbierta(std::string_view pestanas, int pagina) const override {
    return !pestanasCerradas.contains(Control(pestanas, pagina));
  }
  int FilasDe(std::string_view datos) const override {
    const auto it = filas.find(datos);
    return it == filas.end() ? 0 : it->second;
  }
  Pago FormaDePago() const override { return {tipoPago, banco, cheque}; }
  bool Nueva() const override { return nueva; }
  bool YaRegistrada() const override { return yaRegistrada; }
  bool Visible(std::string_view control) const override { return visibles.contains(control); }
  void OlvidaAmazonia() override { ++amazoniaOlvidada; }

  // Chooses button `indice` of the pair `par`, and no longer the other.
  void Elige(const std::string& par, int indice) {
    elegidas.erase({par, 1 - indice});
    elegidas.insert({par, indice});
  }
};

}  // namespace zev::declaration::testing
