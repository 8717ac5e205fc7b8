/*
 * Implements the per-field questions that check rows put to a dialog through ConsultaRegistro, and
 * collects the control names those rows refer to. Each question reads a field's text, either raw
 * or trimmed, and answers true when the row's message should be shown. RUC questions go through
 * the context's utility object. The date-range questions pass textual bounds to ValidaFecha, and
 * the upper bound can be fixed or today's date.
 */
#include "registers/Verificaciones.h"

#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CajaFecha.h"

namespace zev::registers {

namespace {

constexpr double kRucEmpresa = 20;
constexpr double kPrimerAnno = 1950;
constexpr double kUltimoAnno = 2005;
constexpr const char* kDesde = "01/01/1950";
constexpr const char* kHasta = "31/12/2005";
constexpr const char* kSoloGuiones = "--------------------";
constexpr int kLargoGuiones = 20;

// Raw text at index -1, the same default index that Vacio uses. The RUC and date questions use it
// untrimmed, unlike Recortado.
std::string Texto(const ConsultaRegistro& c, std::string_view campo) { return c.Text(campo, -1); }

bool FueraDe(const ConsultaRegistro& c, std::string_view campo, const std::string& desde, const std::string& hasta) {
  return !c.Ctx().oUtil->ValidaFecha(Texto(c, campo), desde, hasta);
}

}  // namespace

std::string ConsultaRegistro::Recortado(std::string_view campo) const { return rt::Trim(Text(campo, -1)); }

namespace pregunta {

bool RucInvalido(const ConsultaRegistro& c, std::string_view campo) {
  return !c.Ctx().oUtil->ValidaRuc(Texto(c, campo));
}
bool RucNoDeEmpresa(const ConsultaRegistro& c, std::string_view campo) {
  // Only the first two characters are read, for example "10456…" gives 10 and answers true, while
  // "20123…" gives 20 and answers false.
  return rt::Val(rt::Left(Texto(c, campo), 2)) != kRucEmpresa;
}
bool RucDelDeclarante(const ConsultaRegistro& c, std::string_view campo) {
  return c.Recortado(campo) == c.RucDeclarante();
}
bool Cero(const ConsultaRegistro& c, std::string_view campo) { return rt::Val(c.Recortado(campo)) == 0; }
bool AnnoFuera(const ConsultaRegistro& c, std::string_view campo) {
  // Both bounds are inclusive, for example 1950 and 2005 pass while 1949 and 2006 answer true.
  const double anno = rt::Val(c.Recortado(campo));
  return anno < kPrimerAnno || anno > kUltimoAnno;
}
bool SoloGuiones(const ConsultaRegistro& c, std::string_view campo) {
  return c.Ctx().oUtil->RellenaTexto(c.Recortado(campo), kLargoGuiones, "-") == kSoloGuiones;
}
bool FechaIncompleta(const ConsultaRegistro& c, std::string_view campo) {
  return !shell::FechaCompleta(Texto(c, campo));
}
bool FechaNoValida(const ConsultaRegistro& c, std::string_view campo) {
  return shell::FechaGuardada(Texto(c, campo)).IsNull();
}
bool FechaVacia(const ConsultaRegistro& c, std::string_view campo) { return Texto(c, campo) == shell::kFechaVacia; }
bool FueraDe1950A2005(const ConsultaRegistro& c, std::string_view campo) { return FueraDe(c, campo, kDesde, kHasta); }
bool FueraDe1950AHoy(const ConsultaRegistro& c, std::string_view campo) {
  // Today's date is formatted in the same dd/mm/yyyy shape as kDesde, so ValidaFecha receives both
  // bounds in one form.
  return FueraDe(c, campo, kDesde, rt::Format(c.Ctx().clock.Today(), "dd/mm/yyyy"));
}

}  // namespace pregunta

std::vector<forms::ControlName> NombresEn(std::span<const Verificacion> filas) {
  std::vector<forms::ControlName> nombres;
  for (const auto& fila : filas) {
    // The condition's names are appended first and the focus field after them. Rows without a
    // focus field add only their condition's names, and duplicates are kept.
    forms::NamesIn(fila.falla, nombres);
    if (fila.foco) nombres.push_back({fila.foco, fila.indice});
  }
  return nombres;
}

}  // namespace zev::registers
