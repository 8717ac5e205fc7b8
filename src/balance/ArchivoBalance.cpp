#include "balance/ArchivoBalance.h"

#include <algorithm>

#include "runtime/Dates.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::balance {

namespace {

struct Regla {
  const char* codigo;
  const char* mensaje;
};
constexpr Regla kReglas[] = {
    {kCuentaInvalida, "El codigo de cuenta no es válido"},
    {kSinSumasDelMayor, "No se ingresa sumas del mayor para esta cuenta"},
    {kNoNumerico, "Los valores ingresados deben ser numéricos"},
    {kNegativo, "Los valores ingresados deben ser positivos"},
    {kConDecimales, "Se debe ingresar números enteros sin decimales"},
    {kMasDeDoce, "El ingreso de los valores deben tener como máximo doce(12) números enteros"},
    {kSinInformacion, "Solo considere las cuentas con información"},
};

constexpr std::size_t kMaximoDigitos = 12;
// Counting stops past ten: more than seven is already too many.
constexpr int kCuentaMaxima = 10;

}  // namespace

bool CuentaPye(const std::vector<std::string>& lineas) {
  return std::ranges::all_of(lineas, [](const std::string& linea) {
    int barras = 0;
    for (char c : linea)
      if (c == kSeparador && ++barras == kCuentaMaxima) break;
    return barras == kCamposPorLinea;
  });
}

bool TerminaEnSeparador(std::string_view linea) {
  // Only trailing blanks matter: the last other character is the line's end once trimmed.
  const auto ultimo = linea.find_last_not_of(' ');
  return ultimo == std::string_view::npos || linea[ultimo] == kSeparador;
}

bool SoloNumero(int& tecla) {
  if ((tecla >= '0' && tecla <= '9') || tecla == 8 || tecla == 13) return true;
  tecla = 0;
  return false;
}

std::string MensajeDeRechazo(std::string_view codigo) {
  for (const auto& r : kReglas)
    if (codigo == r.codigo) return r.mensaje;
  return {};
}

bool MontoValido(std::string_view campo, std::string& codigo) {
  if (campo.empty()) return true;
  bool falla = false;
  int puntos = 0;
  // One look at each byte, so a field of any length costs its length: a character beyond ASCII
  // is never a key SoloNumero takes, and is refused as any other such character.
  for (const char c : campo) {
    if (c == '.') {
      ++puntos;
      continue;
    }
    int tecla = static_cast<unsigned char>(c) < 0x80 ? c : 0;
    if (!SoloNumero(tecla)) {
      codigo = kNoNumerico;
      falla = true;
    }
  }
  if (rt::Val(campo) < 0) {
    codigo = kNegativo;
    falla = true;
  }
  if (puntos > 0) {
    codigo = kConDecimales;
    return false;
  }
  if (rt::Len(campo) > kMaximoDigitos) {
    codigo = kMasDeDoce;
    return false;
  }
  return !falla;
}

std::vector<std::string> CabeceraDeRechazos(const rt::DateTime& momento, std::string_view ruc,
                                            std::string_view razon) {
  return {"ZEV Renta 2005",
          "ERRORES DE IMPORTACION - BALANCE DE COMPROBACION",
          "Fecha : " + momento.ToDmy(),
          "Hora  : " + momento.ToHms(),
          "CONTRIBUYENTE:  " + std::string(ruc) + " - " + std::string(razon),
          "",
          "Cuenta   Descripcion del Error",
          ""};
}

std::string LineaDeRechazo(std::string_view cuenta, std::string_view mensaje) {
  return std::string(cuenta) + rt::Space(6) + std::string(mensaje);
}

}  // namespace zev::balance
