/*
 * A test double that derives from Base and overrides its virtual reads with lookups in public
 * containers a test fills in directly. Most lookups fall back to an empty string, false or an
 * empty list when nothing was set. Escribe logs every call in escrituras before comparing, stores
 * only changed text, and only then passes the whole fake to Propaga. The setters for fields,
 * pending balances, payment type, amount and rate simply keep their argument for the test to
 * inspect.
 */
#pragma once
// The boxes of a declaration without a form: texts by box number, the answers and lists a
// computation reads, and every write recorded. A write that changes a text runs the box's
// dependants, as the form does, unless the ripple is turned off to try one computation alone.
// `Base` is the handle faked: the computations' boxes, or the whole open declaration.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Calculos.h"
#include "engine/Casillero.h"

namespace zev::declaration::testing {

template <class Base = Casillero>
class CasilleroFalsoDe : public Base {
 public:
  std::map<int, std::string> cajas;
  // Only the last Cierre given to each box is kept; earlier states are overwritten, not logged.
  std::map<int, Cierre> estados;
  std::map<std::string, std::string, std::less<>> campos;
  // These are pairs of a name and a button index; Elegida is true only for an exact pair stored
  // here.
  std::set<std::pair<std::string, int>, std::less<>> elegidas;
  std::map<std::string, std::string, std::less<>> respuestas;
  std::map<std::string, std::string, std::less<>> codigos;
  // A tab page counts as visible only when it is listed here.
  std::set<std::pair<std::string, int>, std::less<>> pestanasVisibles;
  std::vector<std::pair<std::string, FilaActa>> acta;  // tipo_asist and row, in table order
  std::map<int, std::string> filasCasillas;            // stored box rows
  std::map<std::string, std::vector<FilaAnexo>, std::less<>> activos;  // by annex and box: "MOV_IME 317"
  // When true, both annex readers return nullopt instead of rows.
  bool anexosIlegibles = false;
  std::set<std::string, std::less<>> marcadas;
  bool cargando = false;
  // These start as sentinels that any call to TipoPago or MontoPagar replaces, so a test can tell
  // an untouched value from a written one.
  std::string tipoPago = "X", montoPagar = "sin escribir";
  // These are the flags for boxes 881, 882 and 883, in that order.
  std::vector<bool> saldos = {false, false, false};
  bool historico = false;
  bool propaga = true;
  // This is a sentinel until TasaRenta is called.
  std::string tasa = "sin calcular";
  std::string periodo = "2005";
  // Every Escribe call is recorded here, including the ones that leave the text unchanged.
  std::vector<std::pair<int, std::string>> escrituras;

  std::string Lee(int casilla) const override {
    const auto it = cajas.find(casilla);
    return it == cajas.end() ? std::string() : it->second;
  }
  void Escribe(int casilla, const std::string& texto) override {
    escrituras.emplace_back(casilla, texto);
    // A write of the same text stops here, with no store and no propagation. Writing "" to a box
    // never set also counts as unchanged, because Lee returns "" for it.
    if (Lee(casilla) == texto) return;
    cajas[casilla] = texto;
    // The store happens first, so the new text is already in cajas when Propaga receives this
    // fake.
    if (propaga) Propaga(*this, casilla);
  }
  using Base::Escribe;
  void Estado(int casilla, Cierre cierre) override { estados[casilla] = cierre; }
  std::string Campo(std::string_view nombre) const override {
    const auto it = campos.find(nombre);
    return it == campos.end() ? std::string() : it->second;
  }
  bool Elegida(std::string_view par, int indice) const override {
    // The view is copied into a std::string because the set's elements are pairs holding a
    // std::string.
    return elegidas.contains(std::pair{std::string(par), indice});
  }
  std::string Respuesta(std::string_view par) const override {
    const auto it = respuestas.find(par);
    return it == respuestas.end() ? std::string() : it->second;
  }
  std::string CodigoLista(std::string_view lista) const override {
    const auto it = codigos.find(lista);
    return it == codigos.end() ? std::string() : it->second;
  }
  bool PestanaVisible(std::string_view pestanas, int pagina) const override {
    return pestanasVisibles.contains(std::pair{std::string(pestanas), pagina});
  }
  bool Historico() const override { return historico; }
  void TasaRenta(const std::string& t) override { tasa = t; }
  std::string Periodo() const override { return periodo; }
  // This keeps the rows of one type in their insertion order; an unknown type yields an empty
  // list.
  std::vector<FilaActa> Acta(std::string_view tipo) const override {
    std::vector<FilaActa> filas;
    for (const auto& [t, fila] : acta)
      if (t == tipo) filas.push_back(fila);
    return filas;
  }

  // The bounds are inclusive, and the rows come out in ascending box order because the map is
  // ordered. Each box number is written as plain decimal text. For example, with 201, 202 and 204
  // stored, the range 202 to 204 gives "202" and "204".
  std::optional<std::vector<FilaAnexo>> FilasCasillas(int desde, int hasta) const override {
    if (anexosIlegibles) return std::nullopt;
    std::vector<FilaAnexo> filas;
    for (const auto& [n, valor] : filasCasillas)
      if (n >= desde && n <= hasta) filas.push_back({std::to_string(n), valor});
    return filas;
  }
  std::optional<std::vector<FilaAnexo>> FilasActivos(std::string_view anexo, int casilla) const override {
    if (anexosIlegibles) return std::nullopt;
    // A missing annex and box key yields an empty list, not nullopt; nullopt means only that the
    // annexes are unreadable.
    const auto it = activos.find(std::string(anexo) + " " + std::to_string(casilla));
    return it == activos.end() ? std::vector<FilaAnexo>{} : it->second;
  }
  void EscribeCampo(std::string_view nombre, const std::string& texto) override { campos[std::string(nombre)] = texto; }
  void SaldosPendientes(bool s881, bool s882, bool s883) override { saldos = {s881, s882, s883}; }
  bool Marcada(std::string_view casilla) const override { return marcadas.contains(casilla); }
  bool Cargando() const override { return cargando; }
  void TipoPago(const std::string& tipo) override { tipoPago = tipo; }
  void MontoPagar(const std::string& monto) override { montoPagar = monto; }

  // The texts written into `casilla`, in order.
  std::vector<std::string> EscriturasDe(int casilla) const {
    // Repeated and unchanged writes appear here too, in the order they were made.
    std::vector<std::string> out;
    for (const auto& [n, texto] : escrituras)
      if (n == casilla) out.push_back(texto);
    return out;
  }
};

using CasilleroFalso = CasilleroFalsoDe<>;

}  // namespace zev::declaration::testing
