// The annex sheets of the hydrocarbons blocks and the mining concessions: one sheet per row,
// its captioned lines in boxes under the sheet's title, each value in a cell at the right.
// Both sheets are tables of lines laid out by one routine.
//
// A Null where the register always stores a value prints as the line's empty field, so one
// incomplete row does not end the report and lose the annexes after it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/printer/Markup.h"
#include "printing/Anexos.h"
#include "printing/Lista.h"
#include "runtime/Text.h"

namespace zev::printing {

namespace recuadros {
namespace {

enum class Valor : std::uint8_t {
  Codigo,       // as stored, right-aligned in 16
  Descripcion,  // the first 30 characters, left-aligned in 30, without a cell
  Fecha,        // dd/mm/yyyy, right-aligned in 16
  Plazo,        // as stored, right-aligned in 16
  Monto,        // grouped, a negative one in parentheses one column further
  Titulo,       // the caption alone, without a cell
};

// What a Null prints: the line's empty field, or no text at all (the cell still drawn).
enum class SiNulo : std::uint8_t { Vacio, Nada };

struct Linea {
  const char* leyenda;
  const char* columna;
  Valor valor;
  SiNulo siNulo = SiNulo::Nada;
};

struct Hoja {
  const char* tabla;
  const char* tema;  // the topic whose key orders the sheets
  const char* titulo;
  std::span<const Linea> lineas;
};

using enum Valor;
constexpr SiNulo V = SiNulo::Vacio;

constexpr Linea kHidrocarburos[] = {
    {"N° de Lote en Exploración y/o Explotación", "nro_lote", Codigo, V},
    {"Descripción de la actividad relacionada:", "des_activ_rel", Descripcion, V},
    {"Fecha de firma del convenio", "fec_firma_conv", Fecha, V},
    {"Fecha de vigencia del convenio", "fec_vigen_conv", Fecha, V},
    {"Plazo de duración del convenio (Años)", "num_plazo_dura", Plazo, V},
    {"I.-BALANCE GENERAL", nullptr, Titulo},
    {"Total Activo", "mto_tot_activo", Monto, V},
    {"Total Pasivo", "mto_tot_pasivo", Monto, V},
    {"Total Patrimonio", "mto_tot_patrim", Monto, V},
    {"II.-ESTADO GANANCIAS Y PERDIDAS", nullptr, Titulo},
    {"Ventas Netas", "mto_vtas_netas", Monto},
    {"Costo de Ventas", "mto_cost_vntas", Monto},
    {"Otros Ingresos", "mto_otros_ingr", Monto},
    {"REI del ejercicio positivo", "mto_rei_positi", Monto},
    {"REI del ejercicio negativo", "mto_rei_negati", Monto},
    {"Otros Gastos", "mto_otros_gast", Monto},
    {"Distribución Legal de la renta", "mto_dis_le_rta", Monto},
    {"Resultado antes de Impto. (Utilidad)", "mto_res_utilid", Monto},
    {"Resultado antes de Impto. (Pérdida)", "mto_res_perdid", Monto},
    {"Pérdida de otros contratos o actividades", "mto_per_ot_cnt", Monto},
    {"Adiciones", "mto_adiciones", Monto},
    {"Deducciones", "mto_deduccione", Monto},
    {"Total renta imponible", "mto_tot_renta", Monto},
    {"Total pérdida", "mto_tot_perdida", Monto},
    {"Pérdida de ejercicios anteriores", "mto_per_ejer_a", Monto},
    {"Inversiones en la Amazonía", "mto_inv_amazon", Monto},
    {"Renta Neta imponible", "mto_rta_neta_im", Monto},
    {"Tasa del Impto. a la Renta aplicada", "tasa_imp_renta", Monto},
    {"Impueto a la Renta", "mto_imp_renta", Monto},
};

constexpr Linea kMineria[] = {
    {"N° de Código de Concesión o U.E.A.", "nro_concesion", Codigo, V},
    {"Descripción de la actividad relacionada:", "des_activ_rel", Descripcion, V},
    {"Fecha de firma del convenio", "fec_firma_conv", Fecha},
    {"Fecha de vigencia del convenio", "fec_vigen_conv", Fecha},
    {"Plazo de duración del convenio (Años)", "num_plazo_dura", Plazo},
    {"I.-BALANCE GENERAL", nullptr, Titulo},
    {"Total Activo", "mto_tot_activo", Monto},
    {"Total Pasivo", "mto_tot_pasivo", Monto},
    {"Total Patrimonio", "mto_tot_patrim", Monto},
    {"II.-ESTADO GANANCIAS Y PERDIDAS", nullptr, Titulo},
    {"Ventas Netas", "mto_vtas_netas", Monto},
    {"Costo de Ventas", "mto_cost_vntas", Monto},
    {"Otros Ingresos", "mto_otros_ingr", Monto},
    {"REI del ejercicio positivo", "mto_rei_positi", Monto},
    {"REI del ejercicio negativo", "mto_rei_negati", Monto},
    {"Otros Gastos", "mto_otros_gast", Monto},
    {"Distribución Legal de la renta", "mto_dis_le_rta", Monto},
    {"Resultado antes de Impto. (Utilidad)", "mto_res_utilid", Monto},
    {"Resultado antes de Impto. (Pérdida)", "mto_res_perdid", Monto},
    {"Adiciones", "mto_adiciones", Monto},
    {"Deducciones", "mto_deduccione", Monto},
    {"Total renta imponible", "mto_tot_renta", Monto},
    {"Total pérdida", "mto_tot_perdida", Monto},
    {"Pérdida de ejercicios anteriores", "mto_per_ejer_a", Monto},
    {"Inversiones en la Amazonía", "mto_inv_amazon", Monto},
    {"Renta Neta imponible", "mto_rta_neta_im", Monto},
    {"Tasa del Impto. a la Renta aplicada", "tasa_imp_renta", Monto},
    {"Impueto a la Renta", "mto_imp_renta", Monto},
    {"Otros créditos s/der. Devolución", "mto_crd_sd_dev", Monto},
    {"Saldo a favor del ejercicio anterior", "mto_sld_ej_ant", Monto},
    {"Pagos a cuenta", "mto_pag_cuenta", Monto},
    {"Pagos de ITAN", "mto_pagos_itan", Monto},
    {"Otros créditos c/der. Devolución", "mto_crd_cd_dev", Monto},
    {"Saldo a favor del Fisco", "mto_sld_fa_fis", Monto},
    {"Saldo a favor del Contribuyente", "mto_sld_fa_con", Monto},
};

constexpr Hoja kHojaHidrocarburos{"F917HIDROCAR", "HIDROCAR", "Anexo de Hidrocarburos", kHidrocarburos};
constexpr Hoja kHojaMineria{"F917MINERIA", "MINERIA", "Anexo de Minería", kMineria};

constexpr int kXTitulo = 300;
constexpr int kYTitulo = 350;
constexpr int kXLeyenda = 300;
constexpr int kYPrimera = 620;
constexpr int kPaso = 270;
constexpr int kAlCuadro = 50;  // a line's boxes start this much above its text
constexpr int kXLinea1 = 150, kXLinea2 = 8500;
constexpr int kXCelda = 6400;
constexpr int kXValor = 6500;
constexpr int kXDescripcion = 4700;
constexpr int kAnchoValor = 16;
constexpr int kAnchoDescripcion = 30;

bool TieneCelda(Valor v) { return v != Descripcion && v != Titulo; }

}  // namespace
}  // namespace recuadros

namespace {

std::optional<std::string> TextoLinea(const Reporte& r, const recuadros::Linea& linea, const db::Row& fila);

// One boxed-lines sheet per row of the sheet's table, under its title.
void HojasRecuadradas(Reporte& r, const recuadros::Hoja& h) {
  using namespace recuadros;
  auto& rep = r.Rep();
  std::int16_t hoja = Pos(r.iHoja() + 1);
  const auto abre = [&] {
    rep.ImprimePos(0, 0, printer::markup::kPageBreak, false, 8, hoja);
    rep.ImprimePos(kXTitulo, kYTitulo, h.titulo, false, 8, hoja);
  };
  abre();
  const auto filas = r.Filas(h.tabla, {}, {}, hoja5::OrdenClave(h.tema));
  bool primera = true;
  for (const auto& fila : filas) {
    if (!primera) {
      hoja = Pos(hoja + 1);
      abre();
    }
    primera = false;
    int y = kYPrimera;
    for (const auto& linea : h.lineas) {
      const std::int16_t arriba = Pos(y - kAlCuadro);
      const std::int16_t abajo = Pos(y - kAlCuadro + kPaso);
      rep.ImprimePos(kXLeyenda, Pos(y), linea.leyenda, false, 8, hoja);
      rep.ImprimeCuadro(kXLinea1, arriba, kXLinea2, abajo, hoja);
      if (const auto texto = TextoLinea(r, linea, fila)) {
        const int x = linea.valor == Valor::Descripcion ? kXDescripcion : kXValor;
        rep.ImprimeValor(Pos(x), Pos(y), *texto, false, 8, hoja);
      }
      if (TieneCelda(linea.valor)) rep.ImprimeCuadro(kXCelda, arriba, kXLinea2, abajo, hoja);
      y += kPaso;
    }
  }
  r.SetHoja(hoja);
}

// A boxed line's value text; none when nothing is written.
std::optional<std::string> TextoLinea(const Reporte& r, const recuadros::Linea& linea, const db::Row& fila) {
  using namespace recuadros;
  if (linea.valor == Valor::Titulo) return std::nullopt;
  const db::Value& v = fila[linea.columna];
  if (v.IsNull() && linea.siNulo == SiNulo::Nada) return std::nullopt;
  const std::string guardado = hoja5::TextoDe(v);
  const auto& util = *r.Ctx().oUtil;
  switch (linea.valor) {
    case Valor::Descripcion: return util.AlineaIzquierda(rt::Left(guardado, kAnchoDescripcion), kAnchoDescripcion);
    case Valor::Monto: return r.Monto(guardado);
    default: return util.AlineaDerecha(guardado, kAnchoValor);
  }
}

}  // namespace

void ReporteHidrocarburos(Reporte& r) { HojasRecuadradas(r, recuadros::kHojaHidrocarburos); }

void ReporteMineria(Reporte& r) { HojasRecuadradas(r, recuadros::kHojaMineria); }

}  // namespace zev::printing
