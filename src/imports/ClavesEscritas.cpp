#include "imports/ClavesEscritas.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace zev::imports {

namespace {

// A number in one spelling, whatever kind or text it came as.
void Numero(double valor, std::string& suelta) {
  char buf[40];
  const auto fin = std::to_chars(buf, buf + sizeof buf, valor).ptr;
  suelta += '#';
  suelta.append(buf, fin);
}

void Texto(std::string_view texto, std::string& suelta) {
  const auto inicio = texto.find_first_not_of(" \t\r\n");
  if (inicio == std::string_view::npos) {
    suelta += 'T';
    return;
  }
  texto = texto.substr(inicio, texto.find_last_not_of(" \t\r\n") - inicio + 1);
  // A text that reads whole as a number may be stored as one (read without the locale's
  // decimal sign: the program runs under the user's).
  const std::string_view cifras = texto.starts_with('+') ? texto.substr(1) : texto;
  double numero = 0;
  const auto leido = std::from_chars(cifras.data(), cifras.data() + cifras.size(), numero);
  if (leido.ec == std::errc() && leido.ptr == cifras.data() + cifras.size() && std::isfinite(numero))
    return Numero(numero, suelta);
  (suelta += 'T') += db::NocaseForm(texto);
}

void UnValor(const db::Value& v, std::string& suelta) {
  if (v.IsNull()) {
    suelta += 'N';
  } else if (const auto* n = v.AsInteger()) {
    Numero(static_cast<double>(*n), suelta);
  } else if (const auto* d = v.AsDouble()) {
    Numero(*d, suelta);
  } else if (const auto* t = v.AsText()) {
    Texto(*t, suelta);
  } else {
    const auto& fecha = *v.AsDate();
    // Stored as its ISO text, which a text may spell too.
    Texto(fecha.SecondsOfDay() == 0 ? fecha.ToIso() : fecha.ToIsoDateTime(), suelta);
  }
}

}  // namespace

std::uint64_t ClavesEscritas::Suelta(const db::Params& clave) {
  std::string suelta;
  suelta.reserve(64);
  for (const auto& v : clave) {
    UnValor(v, suelta);
    suelta += '\x1f';
  }
  return std::hash<std::string_view>{}(suelta);
}

}  // namespace zev::imports
