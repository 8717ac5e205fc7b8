#include "imports/ClavesEscritas.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace zev::imports {

namespace {

// A number in one spelling, whatever kind or text it came as.
std::string Numero(double valor) {
  char buf[40];
  const auto fin = std::to_chars(buf, buf + sizeof buf, valor).ptr;
  return "#" + std::string(buf, fin);
}

std::string Texto(std::string_view texto) {
  const auto inicio = texto.find_first_not_of(" \t\r\n");
  if (inicio == std::string_view::npos) return "T";
  texto = texto.substr(inicio, texto.find_last_not_of(" \t\r\n") - inicio + 1);
  // A text that reads whole as a number may be stored as one (read without the locale's
  // decimal sign: the program runs under the user's).
  const std::string_view cifras = texto.starts_with('+') ? texto.substr(1) : texto;
  double numero = 0;
  const auto leido = std::from_chars(cifras.data(), cifras.data() + cifras.size(), numero);
  if (leido.ec == std::errc() && leido.ptr == cifras.data() + cifras.size() && std::isfinite(numero))
    return Numero(numero);
  std::string suelta = "T" + std::string(texto);
  for (char& c : suelta)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return suelta;
}

std::string UnValor(const db::Value& v) {
  if (v.IsNull()) return "N";
  if (const auto* n = v.AsInteger()) return Numero(static_cast<double>(*n));
  if (const auto* d = v.AsDouble()) return Numero(*d);
  if (const auto* t = v.AsText()) return Texto(*t);
  const auto& fecha = *v.AsDate();
  // Stored as its ISO text, which a text may spell too.
  return Texto(fecha.SecondsOfDay() == 0 ? fecha.ToIso() : fecha.ToIsoDateTime());
}

}  // namespace

std::string ClavesEscritas::Suelta(const db::Params& clave) {
  std::string suelta;
  for (const auto& v : clave) suelta += UnValor(v) + '\x1f';
  return suelta;
}

}  // namespace zev::imports
