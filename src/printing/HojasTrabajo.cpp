// The annex worksheets that close a report printed with annexes: the additions, deductions and
// loss compensation (three sheets), the fixed-asset and depreciation movements (one sheet
// each) and the monthly payments, retentions and earlier balances (one sheet). They are
// written whatever the data: a value without a row prints a blank field.
//
// Every stored value goes through ImprimeValor, so it prints as text whatever it holds; a
// Null amount prints blank and counts 0, so one incomplete row does not end the report.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/family/Montos.h"
#include "platform/printer/Markup.h"
#include "printing/HojasTrabajo.h"
#include "runtime/Format.h"

namespace zev::printing {

namespace hojastrabajo {
namespace {

constexpr const char* kAgrupado = "#,###,###,##0";
constexpr const char* kTasa = "###,##0.00";
constexpr const char* kRetiro = "(##########)";
constexpr const char* kMes = "#00";

constexpr int kPaso = 270;
constexpr int kAlCuadro = 50;  // a row's frames start this much above its texts
constexpr int kAnchoItem = 16;
constexpr int kAnchoCelda = 14;
constexpr int kAnchoTotal = 19;

// The first grid's class rows begin here; a value stands this much above its row's bottom.
constexpr int kPrimeraClase = 2190;
constexpr int kSobreFondo = 220;

// A stored text as a column shows it; a Null or a blank shows as it stands.
std::string Vista(const db::Value& valor, const char* mascara) {
  return valor.IsNull() ? std::string() : rt::Format(valor.Text(), mascara);
}

// A total's text: grouped, the digit 0 when nothing was added.
std::string Total(rt::Currency suma) { return rt::Format(suma, "###,###,###,##0"); }

}  // namespace
}  // namespace hojastrabajo

namespace ht = hojastrabajo;

namespace {

// The worksheets' layout over the report.
class Hojas {
 public:
  explicit Hojas(Reporte& r) : r_(r), rep_(r.Rep()), ctx_(r.Ctx()) {}

  // The additions, deductions and loss compensation on three sheets, the first being iHoja.
  void ReporteAnexos1();
  void HojaMovimientos(const hojastrabajo::HojaActivos& h);
  void Hoja128();

 private:
  void Marcas(std::span<const hojastrabajo::Marca> marcas, std::int16_t hoja, int dy = 0);
  void CabeceraSeccion(const char* titulo, int arriba, std::int16_t hoja);
  void FilaItem(const std::array<const char*, 4>& lineas, int arriba, int alto, const std::string& monto,
                std::int16_t hoja);
  // A box's item amount, grouped; "" without a row.
  std::string TextoItem(int casilla) const;
  // The whole amounts of a range of boxes added up, grouped.
  std::string SumaTexto(const hojastrabajo::Seccion& seccion) const;
  void Compensacion();
  void FilaCompensacion(const char* etiqueta, int y, const std::string& saldo, const std::string& compensacion,
                        std::int16_t hoja);
  // Every class's column texts, the first grid's columns before the second's.
  std::vector<std::vector<std::string>> VistasActivos(const hojastrabajo::HojaActivos& h);
  // A grid's header, class captions and rows; its columns start at `primeraColumna` of `vistas`.
  void GrillaMovimientos(const hojastrabajo::Grilla& grilla, const std::vector<std::vector<std::string>>& vistas,
                         std::size_t primeraColumna, std::int16_t hoja);
  void CeldaActivo(const hojastrabajo::Columna& columna, const std::string& vista, int y, std::int16_t hoja);
  // The schedule's row of month `mes` of `anio` and kind `tipo`; none without one.
  std::optional<db::Row> FilaActa(const std::string& anio, int mes, const char* tipo);
  // Payment month `i` (1 to 16) and its frames; its total.
  rt::Currency FilaPago(int i, std::int16_t hoja);
  void Retenciones(std::int16_t hoja);
  void SaldosAnteriores(std::int16_t hoja);

  Reporte& r_;
  ImpRep& rep_;
  shell::Context& ctx_;
};

void Hojas::Marcas(std::span<const hojastrabajo::Marca> marcas, std::int16_t hoja, int dy) {
  for (const auto& m : marcas) {
    if (m.texto) rep_.ImprimePos(Pos(m.x1), Pos(m.y1 + dy), m.texto, m.negrita, m.tamano, hoja);
    else rep_.ImprimeCuadro(Pos(m.x1), Pos(m.y1 + dy), Pos(m.x2), Pos(m.y2 + dy), hoja);
  }
}

// ---- the additions, deductions and loss compensation ---------------------------------------------

void Hojas::ReporteAnexos1() {
  const std::int16_t primera = r_.iHoja();
  constexpr int kInicioAdiciones = 300;
  constexpr int kInicioDeducciones = 7050;
  CabeceraSeccion(ht::kTituloAdiciones, kInicioAdiciones, primera);
  int casilla = ht::kAdiciones.desde;
  for (const auto& item : ht::kItems) {
    if (item.hoja > 0 && r_.iHoja() == primera) {
      r_.NuevaHoja();
      Marcas(ht::kMontoContinuado, r_.iHoja());
    }
    if (casilla == ht::kDeducciones.desde) {
      FilaItem({"TOTAL ADICIONES"}, kInicioDeducciones - 2 * ht::kPaso, 2 * ht::kPaso, SumaTexto(ht::kAdiciones),
               r_.iHoja());
      CabeceraSeccion(ht::kTituloDeducciones, kInicioDeducciones, r_.iHoja());
    }
    FilaItem(item.lineas, item.y - ht::kAlCuadro, item.alto, TextoItem(casilla++), r_.iHoja());
  }
  const auto& ultimo = ht::kItems.back();
  FilaItem({"TOTAL DEDUCCIONES"}, ultimo.y - ht::kAlCuadro + ultimo.alto, 2 * ht::kPaso, SumaTexto(ht::kDeducciones),
           r_.iHoja());
  Compensacion();
}

void Hojas::Compensacion() {
  const std::int16_t hoja = r_.NuevaHoja();
  Marcas(ht::kCompensacion, hoja);
  int y = 0;
  for (std::size_t k = 0; k < ht::kEjercicios.size(); ++k) {
    const int n = static_cast<int>(k);
    y = ht::kEjercicios[k].y;
    FilaCompensacion(ht::kEjercicios[k].etiqueta, y, TextoItem(ht::kPerdidas.desde + n),
                     TextoItem(ht::kCompensadas.desde + n), hoja);
  }
  FilaCompensacion("Total", y + ht::kPaso, SumaTexto(ht::kPerdidas), SumaTexto(ht::kCompensadas), hoja);
}

void Hojas::FilaCompensacion(const char* etiqueta, int y, const std::string& saldo, const std::string& compensacion,
                             std::int16_t hoja) {
  rep_.ImprimePos(300, Pos(y), etiqueta, false, 8, hoja);
  rep_.ImprimeValor(5150, Pos(y), r_.Alinea(saldo, ht::kAnchoItem), false, 8, hoja);
  rep_.ImprimeValor(8100, Pos(y), r_.Alinea(compensacion, ht::kAnchoItem), false, 8, hoja);
}

std::string Hojas::SumaTexto(const hojastrabajo::Seccion& seccion) const {
  rt::Currency suma;
  for (int n = seccion.desde; n <= seccion.hasta; ++n) suma += family::Monto(r_.aCasilla(n));
  return ht::Total(suma);
}

void Hojas::CabeceraSeccion(const char* titulo, int arriba, std::int16_t hoja) {
  rep_.ImprimePos(300, Pos(arriba + ht::kAlCuadro), titulo, true, 9, hoja);
  Marcas(ht::kCabeceraSeccion, hoja, arriba);
}

void Hojas::FilaItem(const std::array<const char*, 4>& lineas, int arriba, int alto, const std::string& monto,
                     std::int16_t hoja) {
  int y = arriba + ht::kAlCuadro;
  for (const char* linea : lineas) {
    if (!linea) break;
    rep_.ImprimePos(300, Pos(y), linea, false, 8, hoja);
    y += ht::kPaso;
  }
  rep_.ImprimeCuadro(150, Pos(arriba), 11000, Pos(arriba + alto), hoja);
  rep_.ImprimeValor(9000, Pos(arriba + ht::kAlCuadro), r_.Alinea(monto, ht::kAnchoItem), false, 8, hoja);
  rep_.ImprimeCuadro(8900, Pos(arriba), 11000, Pos(arriba + alto), hoja);
}

std::string Hojas::TextoItem(int casilla) const { return rt::Format(r_.aCasilla(casilla), family::kPlano); }

// ---- the fixed-asset and depreciation movements ------------------------------------------------

std::vector<std::vector<std::string>> Hojas::VistasActivos(const hojastrabajo::HojaActivos& h) {
  std::vector<std::vector<std::string>> vistas;
  for (std::size_t k = 1; k <= ht::kClases.size(); ++k) {
    // The key also holds the week, which no class row restricts: the first week's row counts.
    const auto filas = r_.Filas(h.tabla, "CASILLA=? AND CLASEACT=?", {h.casilla, std::to_string(k)}, "semana");
    std::vector<std::string> clase;
    for (const auto& grilla : h.grillas)
      for (const auto& c : grilla.columnas)
        clase.push_back(filas.Empty() ? std::string()
                                      : ht::Vista(filas.First()[c.columna], c.celda == ht::Celda::Tasa ? ht::kTasa
                                                                                                        : ht::kAgrupado));
    vistas.push_back(std::move(clase));
  }
  return vistas;
}

void Hojas::HojaMovimientos(const hojastrabajo::HojaActivos& h) {
  const auto vistas = VistasActivos(h);
  // The closing balance is the last column of the second grid.
  rt::Currency total;
  for (const auto& clase : vistas) total += family::Monto(clase.back());
  total = std::max(total, rt::Currency());

  const std::int16_t hoja = r_.NuevaHoja();
  rep_.ImprimePos(350, 620, h.titulo, true, 8, hoja);
  Marcas(ht::kBloqueTitulo, hoja);
  std::size_t primeraColumna = 0;
  for (const auto& grilla : h.grillas) {
    GrillaMovimientos(grilla, vistas, primeraColumna, hoja);
    primeraColumna += grilla.columnas.size();
  }
  rep_.ImprimePos(4650, 14120, r_.Alinea(h.total, ht::kAnchoCelda), true, 8, hoja);
  rep_.ImprimeValor(7550, 14120, r_.Alinea(rt::Format(total, ht::kAgrupado), ht::kAnchoTotal), true, 8, hoja);
  rep_.ImprimeCuadro(300, 14070, 9550, 14340, hoja);
}

void Hojas::GrillaMovimientos(const hojastrabajo::Grilla& grilla, const std::vector<std::vector<std::string>>& vistas,
                              std::size_t primeraColumna, std::int16_t hoja) {
  Marcas(grilla.cabecera, hoja);
  int arriba = ht::kPrimeraClase + grilla.dy;
  for (const auto& clase : ht::kClases) {
    for (std::size_t j = 0; j < clase.lineas.size() && clase.lineas[j]; ++j) {
      const bool corta = j == 0 && grilla.sinComa && clase.primeraSinComa;
      const int y = arriba + ht::kAlCuadro + ht::kPaso * static_cast<int>(j);
      rep_.ImprimePos(350, Pos(y), corta ? clase.primeraSinComa : clase.lineas[j], false, 8, hoja);
    }
    arriba += clase.alto;
  }
  arriba = ht::kPrimeraClase + grilla.dy;
  for (std::size_t k = 0; k < ht::kClases.size(); ++k) {
    const int abajo = arriba + ht::kClases[k].alto;
    for (const auto& t : grilla.tramos) rep_.ImprimeCuadro(Pos(t.x1), Pos(arriba), Pos(t.x2), Pos(abajo), hoja);
    for (std::size_t c = 0; c < grilla.columnas.size(); ++c)
      CeldaActivo(grilla.columnas[c], vistas[k][primeraColumna + c], abajo - ht::kSobreFondo, hoja);
    arriba = abajo;
  }
}

void Hojas::CeldaActivo(const hojastrabajo::Columna& columna, const std::string& vista, int y, std::int16_t hoja) {
  std::string texto = vista;
  if (columna.celda == ht::Celda::Retiro) {
    if (vista.empty()) return;
    texto = rt::Format(rt::Abs(family::Monto(vista)), ht::kRetiro);
  }
  rep_.ImprimeValor(Pos(columna.x), Pos(y), r_.Alinea(texto, ht::kAnchoCelda), false, 8, hoja);
}

// ---- the monthly payments, retentions and earlier balances -----------------------------------------

std::optional<db::Row> Hojas::FilaActa(const std::string& anio, int mes, const char* tipo) {
  const auto filas =
      r_.Filas("ACTA", "PER_PAG=? AND TIPO_ASIST=?", {anio + rt::Format(static_cast<double>(mes), "00"), tipo});
  if (filas.Empty()) return std::nullopt;
  return filas.First();
}

void Hojas::Hoja128() {
  constexpr int kMesesPago = 16;
  const std::int16_t hoja = r_.NuevaHoja();
  Marcas(ht::kCabeceraPagos, hoja);
  rt::Currency pagos;
  for (int i = 1; i <= kMesesPago; ++i) pagos += FilaPago(i, hoja);
  rep_.ImprimePos(4650, 6290, r_.Alinea("TOTAL IMPORTE", ht::kAnchoCelda), true, 8, hoja);
  rep_.ImprimeValor(7350, 6290, r_.Alinea(rt::Format(std::max(pagos, rt::Currency()), ht::kAgrupado), ht::kAnchoTotal), true, 8,
                    hoja);
  rep_.ImprimeCuadro(300, 6240, 9400, 6510, hoja);
  Retenciones(hoja);
  SaldosAnteriores(hoja);
}

rt::Currency Hojas::FilaPago(int i, std::int16_t hoja) {
  constexpr int kMesesAnio = 12;
  // The payments of January to April of the next year still belong to this one.
  const bool siguiente = i > kMesesAnio;
  const int mes = siguiente ? i - kMesesAnio : i;
  const auto fila = FilaActa(siguiente ? "2006" : ctx_.sPeriodoDecl, mes, "4");
  const int y = 1970 + ht::kPaso * (i - 1);
  const int t = y - ht::kAlCuadro;
  rep_.ImprimePos(400, Pos(y), rt::Format(static_cast<double>(mes), ht::kMes) + (siguiente ? "-2006" : "-2005"), false,
                  8, hoja);
  rt::Currency suma;
  for (const auto& c : ht::kColumnasPago) {
    const std::string vista = fila ? ht::Vista((*fila)[c.columna], ht::kAgrupado) : std::string();
    suma += family::Monto(vista);
    rep_.ImprimeValor(Pos(c.x), Pos(y), r_.Alinea(vista, ht::kAnchoCelda), false, 8, hoja);
  }
  rep_.ImprimeValor(7900, Pos(y), r_.Alinea(rt::Format(suma, ht::kAgrupado), ht::kAnchoCelda), false, 8, hoja);
  for (const auto& tramo : ht::kTramosPago)
    rep_.ImprimeCuadro(Pos(tramo.x1), Pos(t), Pos(tramo.x2), Pos(t + ht::kPaso), hoja);
  return suma;
}

void Hojas::Retenciones(std::int16_t hoja) {
  constexpr int kMesesAnio = 12;
  constexpr const char* kAnioRetenciones = "2005";
  Marcas(ht::kCabeceraRetenciones, hoja);
  rt::Currency retenciones;
  for (int m = 1; m <= kMesesAnio; ++m) {
    const auto fila = FilaActa(kAnioRetenciones, m, "8");
    const std::string vista = fila ? ht::Vista((*fila)["saluti"], ht::kAgrupado) : std::string();
    retenciones += family::Monto(vista);
    const int y = 7910 + ht::kPaso * (m - 1);
    const int t = y - ht::kAlCuadro;
    rep_.ImprimePos(400, Pos(y), rt::Format(static_cast<double>(m), ht::kMes) + "-2005", false, 8, hoja);
    rep_.ImprimeValor(1300, Pos(y), r_.Alinea(vista, ht::kAnchoCelda), false, 8, hoja);
    rep_.ImprimeCuadro(300, Pos(t), 1250, Pos(t + ht::kPaso), hoja);
    rep_.ImprimeCuadro(300, Pos(t), 2900, Pos(t + ht::kPaso), hoja);
  }
  rep_.ImprimePos(400, 11150, ctx_.oUtil->AlineaIzquierda("TOTAL", 8), true, 8, hoja);
  rep_.ImprimeValor(770, 11150, r_.Alinea(rt::Format(std::max(retenciones, rt::Currency()), ht::kAgrupado), ht::kAnchoTotal), true,
                    8, hoja);
  rep_.ImprimeCuadro(300, 11100, 1250, 11370, hoja);
  rep_.ImprimeCuadro(300, 11100, 2900, 11370, hoja);
}

void Hojas::SaldosAnteriores(std::int16_t hoja) {
  rep_.ImprimePos(300, 11690, "Saldos a favor ejercicios anteriores", true, 9, hoja);
  rep_.ImprimeCuadro(150, 11640, 11000, 11910, hoja);
  int y = 11960;
  for (const auto& s : ht::kSaldos) {
    const int t = y - ht::kAlCuadro;
    rep_.ImprimePos(300, Pos(y), s.leyenda, false, 8, hoja);
    rep_.ImprimeCuadro(150, Pos(t), 11000, Pos(t + ht::kPaso), hoja);
    rep_.ImprimePos(8550, Pos(y), s.numero, false, 8, hoja);
    rep_.ImprimeCuadro(8500, Pos(t), 8900, Pos(t + ht::kPaso), hoja);
    rep_.ImprimeValor(9000, Pos(y), r_.Monto(s.casilla), false, 8, hoja);
    rep_.ImprimeCuadro(8900, Pos(t), 11000, Pos(t + ht::kPaso), hoja);
    y += ht::kPaso;
  }
}

}  // namespace

void ReporteAnexos1(Reporte& r) { Hojas(r).ReporteAnexos1(); }

void ReporteAnexos(Reporte& r, std::string_view casilla, bool) {
  if (casilla == ht::kActivoFijo.casilla) Hojas(r).HojaMovimientos(ht::kActivoFijo);
  else if (casilla == ht::kDepreciacion.casilla) Hojas(r).HojaMovimientos(ht::kDepreciacion);
  else if (casilla == "128") Hojas(r).Hoja128();
}

}  // namespace zev::printing
