// The detail annexes of a report with annexes: the counterparts of the balance-sheet boxes and
// the items of the boxes with a breakdown, each a portrait list under a heading that names its
// box. Each box kind is a list descriptor; ListaDetalle lays them all out.
#include <cstdint>

#include "printing/Anexos.h"
#include "printing/Cabeceras.h"
#include "printing/Cuentas.h"
#include "printing/Lista.h"

namespace zev::printing {

namespace anexos {
namespace {

using hoja5::Campo;
using hoja5::Dato;

constexpr const char* kMiles = "###,###,###,###";
constexpr int kAnchoMonto = 15;

constexpr Campo kContrapartes[] = {
    {250, "tipo_doc", Dato::TipoDoc, 12},
    {2500, "nro_doc", Dato::Texto, 15},
    {4800, "des_razon", Dato::Persona, 30, false, 30},
    {9400, "saldo", Dato::Mascara, kAnchoMonto, true, 0, kMiles},
};
constexpr Campo kAmazonia[] = {
    {250, "nro_ruc", Dato::Texto, 12},
    {2500, "des_razon", Dato::Texto, 40},
    {9400, "monto", Dato::Mascara, kAnchoMonto, true, 0, kMiles},
};
constexpr Campo kRentaExtranjera[] = {
    {250, "cod_pais", Dato::Parametro, 30, false, 0, nullptr, false, "976", 30},
    {9400, "mto_impuesto", Dato::Mascara, kAnchoMonto, true, 0, kMiles},
};
constexpr Campo kCreditos[] = {
    {250, "tip_norma", Dato::Parametro, 20, false, 0, nullptr, false, "833", 20},
    {2500, "num_norma", Dato::Texto, 15},
    {4800, "anho_norma", Dato::Texto, 15},
    {6200, "art_norma", Dato::Texto, 15},
    {9400, "mto_credito", Dato::Mascara, kAnchoMonto, true, 0, kMiles},
};

constexpr const char* kPorCasilla = "val(CASILLA)=?";

hoja5::Lista Lista(const char* tabla, const char* tema, std::span<const Campo> campos,
                   void (*cabecera)(Reporte&, std::int16_t, std::int16_t, int, std::int16_t, std::int16_t)) {
  return {nullptr, {tabla, kPorCasilla}, tema, nullptr, 0, campos, {}, cabecera};
}

const hoja5::Lista kCasEF = Lista("F917CASEF", "CASEF", kContrapartes, &CabeceraAnexoCasEF);
const hoja5::Lista kDetVar = Lista("F917DETVAR", "DETVAR", kAmazonia, &CabeceraAnexoDetalle);
const hoja5::Lista kRtaFteExt =
    Lista("F917RTAFTEEXT", "RTAFTEEXT", kRentaExtranjera, &CabeceraAnexoDetalle);
const hoja5::Lista kCreditosLista = Lista("F917CREDITOS", "CREDITOS", kCreditos, &CabeceraAnexoDetalle);

// The boxes whose annexes the report prints, in their order, each with its list.
struct AnexoCasilla {
  std::int16_t casilla;
  const hoja5::Lista* lista;
};
const AnexoCasilla kAnexos[] = {
    {301, &kCasEF},
    {304, &kCasEF},
    {303, &kCasEF},
    {335, &kCasEF},
    {337, &kCasEF},
    {150, &kDetVar},
    {123, &kRtaFteExt},
    {136, &kCreditosLista},
    {125, &kCreditosLista},
};

// Any box without an item list of its own is read as an investment of box 150.
const hoja5::Lista& DeDetalle(std::int16_t casilla) {
  for (const auto& a : kAnexos)
    if (a.casilla == casilla && a.lista != &kCasEF) return *a.lista;
  return kDetVar;
}

}  // namespace
}  // namespace anexos

namespace {

// A box's portrait list with its rows of that box.
void Anexo(Reporte& r, const hoja5::Lista& descriptor, std::int16_t casilla) {
  hoja5::Lista lista = descriptor;
  lista.consulta.valor = casilla;
  lista.casilla = casilla;
  r.SetHoja(hoja5::ListaDetalle(r, lista, Pos(r.iHoja() + 1)));
}

}  // namespace

void ReporteAnexosCasEF(Reporte& r, std::int16_t casilla) { Anexo(r, anexos::kCasEF, casilla); }

void ReporteAnexosDetalle(Reporte& r, std::int16_t casilla) { Anexo(r, anexos::DeDetalle(casilla), casilla); }

void AnexosDetalle(Reporte& r) {
  for (const auto& a : anexos::kAnexos)
    if (HojasDetalleCasilla(r, a.casilla) > 0) Anexo(r, *a.lista, a.casilla);
  if (CuentaHidrocarburos(r) > 0) ReporteHidrocarburos(r);
  if (CuentaMineria(r) > 0) ReporteMineria(r);
}

}  // namespace zev::printing
