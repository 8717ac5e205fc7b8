#pragma once
// The family's utility object: text padding, character and format tests, key filters and
// message display, one instance for a program's whole run. Each member but the file test and
// the message is the free function of its name in Utilidades.h, where their contracts are.
#include <string>
#include <string_view>

namespace zev::forms {
class Desktop;
}

namespace zev::family {

class ZEVUtil {
 public:
  explicit ZEVUtil(forms::Desktop& desktop) : desktop_(desktop) {}

  std::string AlineaIzquierda(std::string_view text, int n) const;
  std::string AlineaDerecha(std::string_view text, int n) const;
  std::string RellenaTexto(std::string_view text, int n, std::string_view relleno) const;

  bool EsNumerico(std::string_view text) const;
  bool EsAlfanumerico(std::string_view text) const;

  bool ValidaRuc(std::string_view ruc) const;  // IsValidRuc
  bool ValidaFecha(std::string_view fecha, std::string_view desde, std::string_view hasta) const;
  bool ValidaNumeroOrden(std::string_view control, std::string_view parte1, std::string_view parte2) const;
  bool ValidaNombre(std::string_view nombre) const;
  std::string DigitoControl(std::string_view text) const;
  bool ExisteArchivo(std::string_view path) const;
  // The gate before imports and exports; nothing in this system closes it.
  bool PuedeContinuar() const { return true; }

  // Shows `mensaje` under `titulo` with an OK button; returns once it is closed.
  void MuestraMensaje(std::string_view mensaje, std::string_view titulo) const;

  int TeclaNumerica(int keyAscii, bool decimales) const;
  int TeclaAlfanumerica(int keyAscii) const;
  int TeclaNombre(int keyAscii) const;
  int TeclaTexto(int keyAscii) const;

 private:
  forms::Desktop& desktop_;
};

}  // namespace zev::family
