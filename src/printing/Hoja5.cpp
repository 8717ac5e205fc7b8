// Page 5 of the printed declaration and what follows it: the expenses paid to non-domiciled
// beneficiaries, the portrait detail lists and the vehicle list. The page's rows, the header
// block of the non-domiciled list and the portrait lists are tables, laid out by one routine
// each.
//
// Every data text goes through ImprimeValor, so a stored "pNuevaHoja" or "<!...!>" prints as
// text; a Null prints as the empty text and counts 0, so one incomplete row does not end the
// whole report.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/family/FormTopics.h"
#include "platform/family/Montos.h"
#include "platform/printer/Markup.h"
#include "printing/Cabeceras.h"
#include "printing/Hoja5.h"
#include "printing/Lista.h"
#include "printing/ListaHorizontal.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::printing {

namespace hoja5 {

// ---- page 5 -----------------------------------------------------------------------------------

enum class Tipo : std::uint8_t {
  Titulo,       // bold caption and row frame
  Leyenda,      // plain caption and row frame
  Respuesta,    // caption row and the answer
  Casilla,      // caption row, box number and value
  Nombre,       // caption row and the value a little to the left
  CasillaSola,  // box number and value without caption
};

// Sets how a Casilla row formats its stored value: as stored, "0#" for two digits, or a yyyymmdd
// date shown as dd/mm/yyyy. Respuesta rows test for "1" themselves and ignore this.
enum class Regla : std::uint8_t { Tal, SiNo, DosDigitos, Fecha };

// One line of page 5. Caption rows keep casilla 0, and tamano is the caption's font size.
struct Fila {
  Tipo tipo;
  const char* leyenda;
  int casilla = 0;
  Regla regla = Regla::Tal;
  bool negrita = false;
  int tamano = 8;
};

namespace {

// Only section 7's heading passes a size, which is 9.
constexpr Fila Titulo(const char* t, int tamano = 8) { return {Tipo::Titulo, t, 0, Regla::Tal, true, tamano}; }
// The answer prints SI only when the stored value is "1"; anything else prints NO.
constexpr Fila Respuesta(const char* t, int casilla) { return {Tipo::Respuesta, t, casilla, Regla::SiNo}; }
constexpr Fila Casilla(const char* t, int casilla, Regla regla = Regla::Tal) {
  return {Tipo::Casilla, t, casilla, regla};
}
constexpr Fila Nombre(const char* t, int casilla) { return {Tipo::Nombre, t, casilla}; }

// The rows print top to bottom, kPaso apart and with no page break. The 42nd and last row stands
// at 350 + 41 × 270 = 11420.
constexpr Fila kPagina5[] = {
    Titulo("MINERIA E HIDROCARBUROS"),
    Titulo("Minería D.S. 014-92-EM"),
    Respuesta("¿Cuenta con concesiones mineras de labor general o transporte minero?", 822),
    Casilla("Cantidad de concesiones", 228),
    Casilla("Otras activiadades", 229),
    Titulo("Hidrocarburos Ley 26221"),
    Respuesta("¿Cuenta con Concesiones Mineras (D.S. 024-93-EM) ?", 820),
    Casilla("Cantidad de contratos", 275),
    Casilla("Cantidad de actividades relacionadas", 276),
    Casilla("Cantidad de otras actividades relacionadas", 277),
    Titulo("REORGANIZACION DE SOCIEDADES"),
    Respuesta("¿Ha participado en un proceso de reorganización de sociedades durante el 2005?", 823),
    Casilla("Tipo de reorganización", 233),
    Casilla("Fecha de reorganización", 239, Regla::Fecha),
    Casilla("Empresas participantes", 278),
    Titulo("ITAN"),
    Respuesta("¿ Ha presentado el Formulario Virtual - ZEV 931 del ITAN ?", 824),
    Respuesta("¿Presentó Anexo aprobado por el Reg. del ITAN ( D.S.N° 025-2005 EF)?", 825),
    Casilla("Saldo de ITAN no aplicado como crédito :", 279),
    Respuesta("Los pagos del ITAN son utilizados como gasto", 826),
    Respuesta("Los pagos del ITAN son utilizados como crédito", 828),
    Titulo("7.-  INFORMACION COMPLEMENTARIA", 9),
    Titulo("INFORMACION GENERAL"),
    {Tipo::Leyenda, "Datos del Contador"},
    Nombre("Apellidos", 815),
    Nombre("Nombres", 814),
    Casilla("Código de zona de la colegiatura o registro", 209, Regla::DosDigitos),
    Casilla("RUC", 208),
    Casilla("C. P. C.  Nro.", 211),
    Casilla("C. M. A.  Nro.", 212),
    Titulo("Datos del Representante Legal"),
    Casilla("Tipo de Documento", 225),
    Casilla("Número de Documento", 226),
    Nombre("Apellidos", 817),
    Nombre("Nombres", 818),
    Titulo("Información de Personal discapacitado empleado"),
    Casilla("Número empleado de personal discapacitado", 289),
    Casilla("Total remuneración a discapacitados", 290),
    Casilla("Porcentaje de personal con discapacidad contratado", 291),
    Titulo("Monto de ingresos anuales no considerados"),
    Respuesta("¿Ha sido ud. parte de una asociación, entidad o contrato de colaboración empresarial ?", 808),
    {Tipo::CasillaSola, "", 215},
};

constexpr std::int16_t kHojaPagina5 = 4;
// This is the height of one row and also the step between rows of every list in this file.
constexpr int kPaso = 270;
constexpr int kYInicial = 350;
constexpr int kAlCuadro = 50;  // a row's frames start this much above its texts
// Width that Alinea pads page 5 values to.
constexpr int kAnchoValor = 16;

// ---- the non-domiciled list ---------------------------------------------------------------------

constexpr std::int16_t kHojaNoDomiciliados = 5;
// Counts rows, not sheets. See the break test in NoDomiciliados.
constexpr int kPorHojaNoDomiciliados = 24;

// One item of the list's header block: a text when `texto` is set, else a frame.
struct Marca {
  // For a text only x1 and y1 are used. A frame spans from x1, y1 to x2, y2.
  int x1, y1, x2 = 0, y2 = 0;
  const char* texto = nullptr;
  bool negrita = false;
};
constexpr Marca T(int x, int y, const char* texto, bool negrita = false) {
  return {x, y, 0, 0, texto, negrita};
}
constexpr Marca C(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2}; }

// Drawn in order on the list's first sheet only; later sheets repeat none of it.
constexpr Marca kCabeceraNoDomiciliados[] = {
    T(300, 350, "GASTOS REALIZADOS CON NO DOMICILIADOS DEDUCIBLES DE LA RENTA NETA IMPONIBLE", true),
    C(150, 300, 11000, 570),
    T(700, 620, "Beneficiario"), C(150, 570, 3350, 1110),
    T(6500, 620, "Domicilio"), C(3350, 570, 11000, 1110), C(3350, 840, 11000, 1110), C(3350, 840, 6500, 1110),
    T(4400, 890, "Pais"), T(8100, 890, "Dirección"),
    C(1500, 1110, 9300, 1650), T(1900, 1160, "Identificación Tributaria"), C(1500, 1110, 5000, 1650),
    T(5500, 1160, "Gastos y/o costo Anual (solo"), T(6200, 1430, "mayores a 3 UIT)"),
    T(9450, 1430, "Monto Retenido"),
    C(1500, 1650, 9300, 2190), C(1500, 1650, 3000, 2190), T(2000, 1700, "Tipo"), T(1750, 1970, "Documento"),
    T(3350, 1700, "Nro. Documento"), C(1500, 1650, 5000, 2190), C(1500, 1650, 7200, 2190),
    T(5450, 1700, "No Sujeto a"), T(5450, 1970, "Retención S/."), T(7700, 1700, "Sujeto a"),
    T(7700, 1970, "Retención"),
    C(9300, 1110, 11000, 2190),
};
// The first row adds one step, putting its first line at 2240, just below the header's last frame
// at 2190.
constexpr int kYTrasCabecera = 1970;

struct Importe {
  int x;
  const char* columna;
};
// The x positions sit under the "No Sujeto a", "Sujeto a" and "Monto Retenido" headings. Totals
// are kept in the same order.
constexpr Importe kImportes[] = {{5300, "No_retencion"}, {7300, "retencion"}, {9100, "mto_retenido"}};
constexpr int kAnchoImporte = 15;

}  // namespace

// ---- the portrait lists ---------------------------------------------------------------------------

namespace {

// Also acts as a marker: ConMascara compares a column's mask to it by content.
constexpr const char* kFecha = "dd/mm/yyyy";

// Each entry places one column at its x. For des_razon, the Persona kind builds the name from the
// person columns when tipo_des is "1".
constexpr Campo kDistribUtil[] = {
    {190, "tipo_doc", Dato::TipoDoc, 12},
    {1400, "nro_doc", Dato::Texto, 15},
    {3000, "des_razon", Dato::Persona, 23, false, 23},
    {5300, "fec_dist_div", Dato::Mascara, 11, true, 0, kFecha},
    {6600, "mto_imp_base", Dato::Mascara, 15, true, 0, "###,###,###,###"},
    {8200, "mto_retenc", Dato::Mascara, 18, true, 0, "###,###,###,###.##"},
    {10050, "fec_pago", Dato::Mascara, 11, true, 0, kFecha},
};
// The SiNo columns print SI, NO or two blanks.
constexpr Campo kPerdExtraord[] = {
    {190, "fec_perd_extra", Dato::Texto, 12},
    {1400, "ind_perd_cub", Dato::SiNo, 8},
    {2300, "ind_hech_inut", Dato::SiNo, 8},
    {3300, "ind_hech_delic", Dato::SiNo, 8},
    {4400, "fec_res_judic", Dato::Texto, 23},
    {5700, "ind_ident_juz", Dato::Juzgado, 15},
    {7500, "mto_caso_fort", Dato::Mascara, 18, true, 0, "###,###,###,###.#0", true},
    {9200, "mto_del_comet", Dato::Mascara, 18, true, 0, "###,###,###,###.#0", true},
};
// The partner type is looked up in kTiposSocio. The country comes from parameter group 976, and a
// Null country prints empty.
constexpr Campo kSocios[] = {
    {190, "tipo_socio", Dato::TipoSocio, 12},
    {1400, "tipo_doc_socio", Dato::TipoDoc, 12},
    {2700, "nro_doc_socio", Dato::Texto, 15},
    {4200, "des_nom_razon", Dato::Texto, 25, false, 25},
    {6900, "fec_nac_socio", Dato::Mascara, 11, false, 0, kFecha},
    {8000, "cod_pais", Dato::Pais, 17, false, 17},
    {9750, "porcentaje", Dato::Texto, 5, true},
    {10200, "fec_cosnt_socio", Dato::Mascara, 11, true, 0, kFecha},
};
constexpr Campo kMermas[] = {
    {190, "ind_inf_tecnico", Dato::Texto, 5},
    {500, "num_inf_tecnico", Dato::Texto, 15, false, 0, nullptr, true},
    {2000, "fec_inf_tecnico", Dato::Mascara, 11, false, 0, kFecha},
    {3100, "tip_documento", Dato::TipoDoc, 12},
    {4350, "num_documento", Dato::Texto, 15, false, 0, nullptr, true},
    {5850, "des_nom_razon", Dato::Texto, 23, false, 20},
    {8100, "num_colegiatura", Dato::Texto, 15},
    {9400, "mto_merma", Dato::Mascara, 18, true, 0, "############"},
};
constexpr Campo kDesmedros[] = {
    {190, "ind_destruccion", Dato::Texto, 5},
    {900, "tip_documento", Dato::TipoDoc, 12},
    {2050, "num_documento", Dato::Texto, 15},
    {3600, "des_ape_nom", Dato::Texto, 23},
    {5800, "id_juzg_paz", Dato::Texto, 15, false, 15},
    {7450, "fec_com_kovar", Dato::Mascara, 11, false, 0, kFecha},
    {8600, "fec_destruccion", Dato::Mascara, 11, false, 0, kFecha},
    {9300, "mto_desmedro", Dato::Mascara, 18, true, 0, "######,###,###"},
};
constexpr Campo kRegalias[] = {
    {190, "fec_contrato", Dato::Mascara, 11, false, 0, kFecha},
    {1900, "tip_documento", Dato::TipoDoc, 12},
    {3300, "num_documento", Dato::Texto, 15},
    {5800, "des_ape_nom", Dato::Texto, 30, false, 30},
    {9300, "mto_regalia", Dato::Mascara, 18, true, 0, "###,###,###,###.#0"},
};
// The two financial-operations lists differ only in where the term stands.
constexpr std::array<Campo, 5> OperFin(int xPlazo) {
  // Only the x of plazo_durac differs between the two lists.
  return {{{190, "tip_documento", Dato::TipoDoc, 12},
           {1400, "num_documento", Dato::Texto, 15},
           {3000, "des_nom_razon", Dato::Texto, 23, false, 23},
           {6000, "fec_contrato", Dato::Mascara, 11, true, 0, kFecha},
           {xPlazo, "plazo_durac", Dato::Texto, 11, true}}};
}
constexpr auto kOperFinPropias = OperFin(9050);
constexpr auto kOperFinTerceros = OperFin(10050);
constexpr Campo kAlquileres[] = {
    {190, "des_nom_razon", Dato::Texto, 43},
    {5400, "tipo_doc", Dato::TipoDoc, 15},
    {7300, "nro_doc", Dato::Texto, 17},
    {9400, "mto_alquiler", Dato::Mascara, 17, true, 0, "############,###"},
};
constexpr Campo kReorganizacion[] = {
    {190, "nro_ruc", Dato::Texto, 15},
    {2000, "des_razon", Dato::Texto, 45},
};

// A line with an empty code prints its text at the legend's x with no code column.
constexpr LineaLeyenda kLeyendaMermas[] = {
    {"", "Informe Técnico Elaborado por :"},
    {"1", "Profesional Independiente competente y colegiado"},
    {"2", "Organismo Técnico Competente"},
};
constexpr LineaLeyenda kLeyendaDesmedros[] = {
    {"", "Destrucción efectuada ante :"},
    {"1", "Notario Publico"},
    {"2", "Juez de Paz"},
};

using Bandera = Temas;

// Printed in this order, each only when its flag in Temas is set. Both OPERFIN entries read one
// topic filtered by ind_tipo_oper 1 or 2 and have no header function, so ListaDetalle falls back
// to CabeceraOperFin with that type. DETVAR is filtered to box 278.
const Lista kListas[] = {
    {&Bandera::bExisteReduit, {"F917REDUIT"}, "REDUIT", &CabeceraDistribUtil, 0, kDistribUtil, {}},
    {&Bandera::bExistePerExtra, {"F917PEREXTRA"}, "PEREXTRA", &CabeceraPerdExtraord, 0, kPerdExtraord, {}},
    {&Bandera::bExisteSocios, {"F917SOCIOS"}, "SOCIOS", &CabeceraSocios, 0, kSocios, {}},
    {&Bandera::bExisteMermas, {"F917MERMAS"}, "MERMAS", &CabeceraMermas, 0, kMermas, kLeyendaMermas},
    {&Bandera::bExisteDesmedros, {"F917DESMEDROS"}, "DESMEDROS", &CabeceraDesmedros, 0, kDesmedros, kLeyendaDesmedros},
    {&Bandera::bExisteRegalias, {"F917REGALIAS"}, "REGALIAS", &CabeceraRegalias, 0, kRegalias, {}},
    {&Bandera::bExisteOperFin1, {"F917OPERFIN", "ind_tipo_oper=?", 1}, "OPERFIN", nullptr, 1, kOperFinPropias, {}},
    {&Bandera::bExisteOperFin2, {"F917OPERFIN", "ind_tipo_oper=?", 2}, "OPERFIN", nullptr, 2, kOperFinTerceros, {}},
    {&Bandera::bExisteAlquiler, {"F917ALQUILER"}, "ALQUILER", &CabeceraAlquileres, 0, kAlquileres, {}},
    {&Bandera::bExisteReorg, {"F917DETVAR", "Casilla=?", "278"}, "DETVAR", &CabeceraReorganizacion, 0, kReorganizacion,
     {}},
};

// A 51st row starts a new sheet. The 50th row on a sheet stands at 620 + 50 × 270 = 14120.
constexpr int kFilasPorHoja = 50;
constexpr int kYCuadroLista = 300;
constexpr int kYTextoLista = 350;
constexpr int kXLeyenda = 190;
// The first legend line stands this far below the last row, and later lines one kPaso apart.
constexpr int kAntesLeyenda = 540;
constexpr int kAnchoCodigo = 5;

constexpr const char* kVehiculos = "F917VEHIC";
constexpr const char* kTituloVehiculos = "DECLARACION DE IDENTIFICACION DE VEHICULOS";

struct TipoSocio {
  const char* codigo;
  const char* nombre;
};
// A code not in this table prints as an empty text.
constexpr TipoSocio kTiposSocio[] = {
    {"01", "PN Dom."}, {"02", "PJ Dom."}, {"03", "PN No Dom."}, {"04", "PJ No Dom."}};

// A Null prints empty, and a date value is formatted with the mask. A non-date under the date mask
// prints as stored. Anything else is read as a number with Val and then formatted.
std::string ConMascara(const db::Value& v, const char* mascara) {
  if (v.IsNull()) return {};
  if (const auto* fecha = v.AsDate()) return rt::Format(*fecha, mascara);
  if (std::string_view(mascara) == kFecha) return v.Text();
  return rt::Format(rt::Val(v.Text()), mascara);
}

}  // namespace

// The columns of the topic's key after the declaration key, so that a list always prints in
// the same order.
std::string OrdenClave(const char* tema) {
  // Keeps the columns whose key is above 0 and sorts them by key; for example, b with key 1 and a
  // with key 2 give "b, a". A topic with no such columns gives an empty order.
  std::vector<family::TopicColumn> clave;
  for (const auto& c : family::TopicNamed(tema).columns)
    if (c.key > 0) clave.push_back(c);
  std::ranges::sort(clave, {}, &family::TopicColumn::key);
  std::string orden;
  for (const auto& c : clave) orden += (orden.empty() ? "" : ", ") + std::string(c.name);
  return orden;
}

// A date as dd/mm/yyyy; any other value as its text.
std::string TextoDe(const db::Value& v) {
  if (const auto* fecha = v.AsDate()) return rt::Format(*fecha, kFecha);
  return v.Text();
}

}  // namespace hoja5

// ---- page 5 --------------------------------------------------------------------------------------

namespace {

void Pagina5(Reporte& r) {
  using hoja5::Tipo;
  auto& rep = r.Rep();
  constexpr std::int16_t h = hoja5::kHojaPagina5;
  // Page 5 opens sheet 4 with a page break.
  rep.ImprimePos(0, 0, printer::markup::kPageBreak, false, 8, h);
  int y = hoja5::kYInicial;
  for (const auto& f : hoja5::kPagina5) {
    // The frames run from 50 above the text to 220 below it. For the first row at y 350, that is
    // 300 to 570.
    const int arriba = y - hoja5::kAlCuadro;
    const int abajo = arriba + hoja5::kPaso;
    const auto cuadro = [&](int x1, int x2) { rep.ImprimeCuadro(Pos(x1), Pos(arriba), Pos(x2), Pos(abajo), h); };
    const auto valor = [&](int x, const std::string& texto) {
      rep.ImprimeValor(Pos(x), Pos(y), r.Alinea(texto, hoja5::kAnchoValor), false, 8, h);
    };
    // A CasillaSola row gets neither caption nor full-width frame, only the box number and value.
    if (f.tipo != Tipo::CasillaSola) {
      rep.ImprimePos(300, Pos(y), f.leyenda, f.negrita, f.tamano, h);
      cuadro(150, 11000);
    }
    // Read for every row, including caption rows with casilla 0, which never print it.
    const std::string& guardado = r.aCasilla(f.casilla);
    switch (f.tipo) {
      case Tipo::Titulo:
      case Tipo::Leyenda: break;
      case Tipo::Respuesta:
        valor(9000, guardado == "1" ? "SI" : "NO");
        cuadro(8900, 11000);
        break;
      case Tipo::Nombre:
        valor(8950, guardado);
        cuadro(8900, 11000);
        break;
      case Tipo::Casilla:
      case Tipo::CasillaSola:
        // The box number is padded to three digits, so 215 stays "215" and 28 becomes "028".
        rep.ImprimePos(8550, Pos(y), rt::Format(static_cast<double>(f.casilla), "000"), false, 8, h);
        cuadro(8500, 8900);
        switch (f.regla) {
          case hoja5::Regla::DosDigitos: valor(9000, rt::Format(guardado, "0#")); break;
          case hoja5::Regla::Fecha:
            // Taken apart by position: the form stores it as yyyymmdd.
            if (!guardado.empty())
              valor(9000, rt::Right(guardado, 2) + "/" + rt::Mid(guardado, 5, 2) + "/" + rt::Left(guardado, 4));
            break;
          default: valor(9000, guardado);
        }
        cuadro(8900, 11000);
        break;
    }
    y += hoja5::kPaso;
  }
}

// ---- the non-domiciled expenses ---------------------------------------------------------------------

// The non-domiciled list's last sheet.
std::int16_t NoDomiciliados(Reporte& r) {
  auto& rep = r.Rep();
  std::int16_t hoja = hoja5::kHojaNoDomiciliados;
  // The list opens sheet 5 with a page break.
  rep.ImprimePos(0, 0, printer::markup::kPageBreak, false, 8, hoja);
  for (const auto& m : hoja5::kCabeceraNoDomiciliados) {
    if (m.texto) rep.ImprimePos(Pos(m.x1), Pos(m.y1), m.texto, m.negrita, 8, hoja);
    else rep.ImprimeCuadro(Pos(m.x1), Pos(m.y1), Pos(m.x2), Pos(m.y2), hoja);
  }
  const auto& util = *r.Ctx().oUtil;
  // Reads every row of the topic, ordered by beneficiary.
  const auto filas = r.Filas("F917NODOMIC", {}, {}, "Beneficiario");
  int y = hoja5::kYTrasCabecera;
  const auto texto = [&](int x, const std::string& t) { rep.ImprimeValor(Pos(x), Pos(y), t, false, 8, hoja); };
  std::array<rt::Currency, std::size(hoja5::kImportes)> totales{};
  long registro = 0;
  for (const auto& fila : filas) {
    // The break comes before every 24th row. Sheet 5 holds rows 1 to 23, and each later sheet
    // holds 24, starting at y 350 with no header.
    if (++registro % hoja5::kPorHojaNoDomiciliados == 0) {
      rep.ImprimePos(0, 0, printer::markup::kPageBreak, false, 8, hoja);
      hoja = Pos(hoja + 1);
      y = hoja5::kYInicial;
    }
    y += hoja5::kPaso;
    // The country name comes from parameter group 976.
    const std::string pais = r.Param("976", fila["cod_pais"].Text(), 27, 1);
    texto(250, util.AlineaIzquierda(fila["Beneficiario"].Text(), 25));
    texto(3400, util.AlineaIzquierda(pais, 25));
    texto(6700, util.AlineaIzquierda(fila["direccion"].Text(), 30));
    y += hoja5::kPaso;
    texto(1500, util.AlineaIzquierda(fila["tipo_doc"].Text(), 15));
    texto(3200, util.AlineaIzquierda(fila["nro_doc"].Text(), 15));
    for (std::size_t i = 0; i < std::size(hoja5::kImportes); ++i) {
      const rt::Currency monto = rt::Currency::FromVal(fila[hoja5::kImportes[i].columna].Text());
      texto(hoja5::kImportes[i].x, util.AlineaDerecha(rt::Format(monto, "###,###,###,###"), hoja5::kAnchoImporte));
      // Each amount is added as its text with no decimals, so the totals add the amounts in that
      // form.
      totales[i] += family::Monto(rt::Format(monto, "##############0"));
    }
  }
  // The totals line stands two steps below the last row, on whatever sheet that row ended.
  y += 2 * hoja5::kPaso;
  rep.ImprimePos(300, Pos(y), "TOTALES:", false, 8, hoja);
  for (std::size_t i = 0; i < std::size(hoja5::kImportes); ++i)
    texto(hoja5::kImportes[i].x, util.AlineaDerecha(rt::Format(totales[i], "###,###,###,##0"), hoja5::kAnchoImporte));
  // For example, 30 rows end on sheet 6, and that number goes back to pHoja5.
  return hoja;
}

// ---- the portrait lists -------------------------------------------------------------------------------

std::optional<std::string> TextoCampo(Reporte& r, const hoja5::Campo& campo, const db::Row& fila);

}  // namespace

std::int16_t hoja5::ListaDetalle(Reporte& r, const Lista& lista, std::int16_t hoja) {
  auto& rep = r.Rep();
  // Captures hoja by reference, so each call draws its header on the current sheet. It uses the
  // casilla header when set, else the plain header, else CabeceraOperFin with the operation type.
  const auto cabecera = [&] {
    rep.ImprimePos(0, 0, printer::markup::kPageBreak, false, 8, hoja);
    if (lista.cabeceraCasilla)
      lista.cabeceraCasilla(r, hoja5::kYCuadroLista, hoja5::kYTextoLista, 8, hoja, lista.casilla);
    else if (lista.cabecera) lista.cabecera(r, hoja5::kYCuadroLista, hoja5::kYTextoLista, 8, hoja);
    else CabeceraOperFin(r, hoja5::kYCuadroLista, hoja5::kYTextoLista, 8, hoja, lista.tipoOperacion);
  };
  cabecera();
  int y = hoja5::kYTextoLista + hoja5::kPaso;

  // Ordered by the topic's key columns, so the list prints in the same order every time.
  const auto filas = r.Filas(lista.consulta, hoja5::OrdenClave(lista.tema));

  int enHoja = 0;
  for (const auto& fila : filas) {
    // The row that overflows moves to a new sheet with the header repeated and counts as that
    // sheet's first row.
    if (++enHoja > hoja5::kFilasPorHoja) {
      hoja = Pos(hoja + 1);
      cabecera();
      y = hoja5::kYTextoLista + hoja5::kPaso;
      enHoja = 1;
    }
    y += hoja5::kPaso;
    for (const auto& campo : lista.campos)
      if (const auto texto = TextoCampo(r, campo, fila)) rep.ImprimeValor(Pos(campo.x), Pos(y), *texto, false, 8, hoja);
  }
  // No page-break test: after a full sheet the legend stands below the fiftieth row.
  int salto = hoja5::kAntesLeyenda;
  // With no rows, the first legend line stands at 620 + 540 = 1160.
  for (const auto& l : lista.leyenda) {
    y += salto;
    salto = hoja5::kPaso;
    // A non-empty code is padded to five characters before the text.
    const std::string codigo = *l.codigo ? r.Ctx().oUtil->AlineaIzquierda(l.codigo, hoja5::kAnchoCodigo) : "";
    rep.ImprimePos(hoja5::kXLeyenda, Pos(y), codigo + l.texto, false, 8, hoja);
  }
  return hoja;
}

namespace {

std::optional<std::string> TextoCampo(Reporte& r, const hoja5::Campo& campo, const db::Row& fila) {
  using hoja5::Dato;
  const db::Value& v = fila[campo.columna];
  // Only fields marked this way skip a Null. Others print it as the empty text, formatted like any
  // other value.
  if (campo.nadaSiNulo && v.IsNull()) return std::nullopt;
  const std::string guardado = hoja5::TextoDe(v);
  std::string texto;
  switch (campo.dato) {
    case Dato::Texto: texto = guardado; break;
    case Dato::TipoDoc: texto = r.DescTipoDoc(guardado); break;
    case Dato::Persona:
      texto = rt::Trim(fila["tipo_des"].Text()) == "1"
                  ? fila["des_apellido_p"].Text() + " " + fila["des_apellido_m"].Text() + " " +
                        fila["des_nombres"].Text()
                  : guardado;
      break;
    // Any value other than "1" or "0", Null included, prints as two blanks.
    case Dato::SiNo: texto = guardado == "1" ? "SI" : guardado == "0" ? "NO" : "  "; break;
    case Dato::Juzgado: texto = r.Param("836", guardado, 15, 1); break;
    case Dato::Pais:
      if (!v.IsNull()) texto = r.Param("976", guardado, 35, 1);
      break;
    case Dato::TipoSocio:
      for (const auto& t : hoja5::kTiposSocio)
        if (guardado == t.codigo) texto = t.nombre;
      break;
    case Dato::Mascara: texto = hoja5::ConMascara(v, campo.mascara); break;
    // Group and length come from the field itself.
    case Dato::Parametro: texto = r.Param(campo.grupo, guardado, campo.largo, 1); break;
  }
  // The cut happens before padding, so a value longer than corte loses its tail.
  if (campo.corte > 0) texto = rt::Left(texto, campo.corte);
  const auto& util = *r.Ctx().oUtil;
  // Every printed text is padded to the field's width, right-aligned when derecha is set.
  return campo.derecha ? util.AlineaDerecha(texto, campo.ancho) : util.AlineaIzquierda(texto, campo.ancho);
}

}  // namespace

// Page 5 goes on sheet 4 and the non-domiciled list starts on sheet 5. Each present detail list
// starts on the sheet after the previous one's last, and the vehicles come last.
void pHoja5(Reporte& r, const Temas& existe) {
  Pagina5(r);
  std::int16_t hoja = NoDomiciliados(r);
  for (const auto& lista : hoja5::kListas)
    if (existe.*lista.bandera) hoja = hoja5::ListaDetalle(r, lista, Pos(hoja + 1));
  if (existe.bExisteVehic) {
    // The landscape list leaves iHoja on its own last sheet.
    ImprimeListaHorizontal(r, hoja5::kVehiculos, hoja5::kTituloVehiculos, Pos(hoja + 1));
    return;
  }
  // Without vehicles, iHoja is set here to the last sheet written.
  r.SetHoja(hoja);
}

}  // namespace zev::printing
