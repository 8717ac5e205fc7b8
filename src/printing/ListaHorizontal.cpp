// The landscape list of the vehicle register and the names of its vehicle categories.
#include <string>
#include <string_view>

#include "platform/printer/Markup.h"
#include "printing/ListaHorizontal.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace zev::printing {

namespace {

// The only table the three entry points act on: for any other name each returns before writing. It
// is also the table the rows are read from.
constexpr std::string_view kVehiculos = "F917VEHIC";
// Written bare after each page break, so every sheet of the list sets landscape itself.
constexpr std::string_view kHorizontal = "<!Orientacion!>H<!/Orientacion!>";

// Rows stand kFila apart: on the first sheet the 23rd row is at 2870 + 270 × 22 = 8810, on later
// sheets at 2830 + 270 × 22 = 8770.
constexpr int kFilasPorHoja = 23;
constexpr int kFila = 270;
constexpr int kTamano = 7;
constexpr int kIzquierda = 290;
constexpr int kDerecha = 15200;
constexpr int kTopeTitulo = 2160;
constexpr int kXTitulo = 4800;
constexpr int kYTitulo = 2260;
constexpr int kTamanoTitulo = 13;

// The first sheet's title box is a little lower than the next sheets'; the captions stand on
// its bottom edge and the rows follow.
struct Hoja {
  // finTitulo is where the title box ends and the caption box begins. The caption box is one row
  // high: 2530 to 2800 on the first sheet, 2560 to 2830 on later ones.
  int finTitulo;
  int primeraFila;
};
constexpr Hoja kPrimera{2530, 2870};
constexpr Hoja kSiguiente{2560, 2830};

struct Columna {
  int x;
  const char* leyenda;
  int ancho;
};
// x is the column's position; ancho is the number of characters its value is padded or aligned to.
constexpr Columna kCategoria{300, "Categoría", 17};
constexpr Columna kPlaca{4400, "Placa", 20};
constexpr Columna kMarca{7300, "Marca", 40};
constexpr Columna kAnno{10100, "Año Adquisición", 4};
constexpr Columna kDepreciacion{13200, "% de Depreciación", 15};
constexpr Columna kColumnasVehiculos[] = {kCategoria, kPlaca, kMarca, kAnno, kDepreciacion};

struct Categoria {
  std::string_view codigo;
  std::string_view rango;
};
// Only these codes have a description; any other category prints DescCategoria's empty text,
// padded.
constexpr Categoria kCategorias[] = {
    {"A2", "1051 a 1500 cc"},
    {"A3", "1501 a 2000 cc"},
    {"A4", "más de 2000 cc"},
};

}  // namespace

void ImprimeListaHorizontal(Reporte& r, std::string_view tabla, std::string_view titulo, std::int16_t hoja) {
  if (tabla != kVehiculos) return;
  auto& rep = r.Rep();
  // Rows in the register's key order: by category, then plate.
  const auto filas = r.Filas(kVehiculos, {}, {}, "cod_categ, des_placa");
  // Each sheet, the first included, starts with a page break on its own number, then the
  // orientation, the title box and the bold title.
  const auto abreHoja = [&](std::int16_t numero, const Hoja& h) {
    rep.ImprimePos(0, 0, printer::markup::kPageBreak, false, 8, numero);
    rep.ImprimeLinea(kHorizontal);
    rep.ImprimeCuadro(kIzquierda, kTopeTitulo, kDerecha, Pos(h.finTitulo), numero);
    rep.ImprimePos(kXTitulo, kYTitulo, titulo, true, kTamanoTitulo, numero);
  };
  // Written once per sheet, before its first row. A list without rows gets only the title sheet,
  // with no captions.
  const auto encabeza = [&](std::int16_t numero, const Hoja& h) {
    rep.ImprimeCuadro(kIzquierda, Pos(h.finTitulo), kDerecha, Pos(h.finTitulo + kFila), numero);
    CabeceraListaHorizontal(r, numero, Pos(h.finTitulo), tabla, kTamano);
  };

  // The list starts on `hoja` itself, not on the sheet after it as NuevaHoja would.
  std::int16_t actual = hoja;
  abreHoja(actual, kPrimera);
  const Hoja* h = &kPrimera;
  int enHoja = 0;
  for (const auto& fila : filas) {
    // Tested before a row is written, so a new sheet opens only for a row that goes on it: 46 rows
    // fill 2 sheets, 47 need 3.
    if (enHoja == kFilasPorHoja) {
      actual = Pos(actual + 1);
      h = &kSiguiente;
      abreHoja(actual, *h);
      enHoja = 0;
    }
    if (enHoja == 0) encabeza(actual, *h);
    ImprimeFilaHorizontal(r, actual, Pos(h->primeraFila + kFila * enHoja), fila, tabla, kTamano);
    ++enHoja;
  }
  // Leaves the counter on the last sheet written (`hoja` when there are no rows), so the next
  // NuevaHoja follows it.
  r.SetHoja(actual);
}

void CabeceraListaHorizontal(Reporte& r, std::int16_t hoja, std::int16_t y, std::string_view tabla, int tamano) {
  if (tabla != kVehiculos) return;
  for (const auto& c : kColumnasVehiculos) r.Rep().ImprimePos(Pos(c.x), y, c.leyenda, true, tamano, hoja);
}

// Every column goes through ImprimeValor, so a stored text is always written as a positioned text.
void ImprimeFilaHorizontal(Reporte& r, std::int16_t hoja, std::int16_t y, const db::Row& fila,
                           std::string_view tabla, int tamano) {
  if (tabla != kVehiculos) return;
  const auto& util = *r.Ctx().oUtil;
  const auto columna = [&](const Columna& c, const std::string& texto) {
    r.Rep().ImprimeValor(Pos(c.x), y, texto, false, tamano, hoja);
  };
  // A Null make, year or rate reads as an empty text.
  columna(kCategoria, util.RellenaTexto(DescCategoria(fila["cod_categ"].Text()), kCategoria.ancho, " "));
  columna(kPlaca, util.RellenaTexto(fila["des_placa"].Text(), kPlaca.ancho, " "));
  columna(kMarca, util.RellenaTexto(fila["des_marca"].Text(), kMarca.ancho, " "));
  columna(kAnno, util.RellenaTexto(fila["anho_adquisic"].Text(), kAnno.ancho, " "));
  // The rate is grouped with two decimals and right-aligned in 15 characters: a 5-character text
  // gets 10 blanks before it.
  columna(kDepreciacion,
          ImpRep::AlineaDerecha(rt::Format(fila["por_deprec"].Text(), "###,##0.00"), kDepreciacion.ancho));
}

// An exact match: "A3" gives "A3 : 1501 a 2000 cc", while "a3" or "A1" gives "".
std::string DescCategoria(std::string_view codigo) {
  for (const auto& c : kCategorias)
    if (c.codigo == codigo) return std::string(c.codigo) + " : " + std::string(c.rango);
  return {};
}

}  // namespace zev::printing
