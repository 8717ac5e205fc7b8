// The boxed column headers of the detail lists: a title a line above a block two lines high,
// its rectangles and its captions, at the place the list chooses.
#include <span>
#include <string>

#include "printing/Cabeceras.h"
#include "runtime/Numbers.h"

namespace zev::printing {

namespace cabeceras {
namespace {

// A rectangle of the block, from x1 to x2 and the block's whole height.
struct Cuadro {
  // Coordinates are in the sheet's horizontal units. The top and bottom come from the call, so
  // every rectangle is exactly as tall as the header block.
  int x1, x2;
};
// A caption on the block's first or second line.
struct Leyenda {
  int x;
  int linea;
  const char* texto;
};
// A header's whole description. The spans view the constexpr arrays below, which have static
// storage, so a Cabecera can be passed by reference anywhere.
struct Cabecera {
  const char* titulo;  // none: the caller's
  std::span<const Cuadro> cuadros;
  std::span<const Leyenda> leyendas;
};

// This is the height of one text line. The block is two of these, and the title sits one line
// above the first caption line.
constexpr int kLinea = 270;
constexpr int kAlto = 2 * kLinea;
// Left edge of every header's title. It is the same x as most first captions and as the first
// field of the box annex lists.
constexpr int kXTitulo = 250;

// Most blocks draw rectangles that all start at x 200, the first spanning the whole width,
// so that together they make the frame and one vertical line per boundary.

constexpr Cuadro kDistribUtilCuadros[] = {{200, 11200}, {200, 1250}, {200, 3000}, {200, 5350},
                                          {200, 6500},  {200, 8200}, {200, 10100}};
// Two-line captions split one label across the block's two lines, at the same or a nearby x.
// Leading blanks in a text are printed as they are and shift it to the right.
constexpr Leyenda kDistribUtilLeyendas[] = {
    {500, 1, "Tipo"},         {250, 2, "Documento"},       {1350, 1, "Nro. Documento"},
    {3100, 1, "Nombre o Razon Social"}, {5400, 1, "  Fecha"}, {5450, 2, " Acuerdo "},
    {6600, 1, "Base Imponible"}, {8300, 1, "  Retención del"}, {8300, 2, "      4.1 %"},
    {10150, 1, "Fecha Pago"}, {10150, 2, "Util.Distr."},
};

// Here the rectangles lie side by side rather than starting at 200, each beginning at the previous
// right edge. The column past 9600 is closed only by the frame, which spans 200 to 11200.
constexpr Cuadro kPerdExtraordCuadros[] = {{200, 11200}, {200, 1250},  {1250, 2200}, {2200, 3200},
                                           {3200, 4300}, {4300, 5700}, {5700, 7400}, {7400, 9600}};
constexpr Leyenda kPerdExtraordLeyendas[] = {
    {500, 1, "Fecha"},        {250, 2, "Perd. Ext."},      {1350, 1, "Perd."},
    {1350, 2, "Indem.S."},    {2300, 1, "H. Inut."},       {2300, 2, "Acción J."},
    {3400, 1, "Hecho"},       {3400, 2, "Prob. J."},       {4400, 1, "Fecha"},
    {4400, 2, "Res. Jud."},   {5800, 1, "Identif."},       {5800, 2, "Juzgado"},
    {7600, 1, "Perdida Caso"}, {7600, 2, "Fortuito, Fuerza"}, {9700, 1, "Perdida delitos"},
    {9700, 2, "Depend. o Terc."},
};

// The last rectangle ends at 10100, so the captions at 10200 fall in the strip that the frame
// closes at 11200.
constexpr Cuadro kSociosCuadros[] = {{200, 11200}, {200, 1250}, {200, 2500}, {200, 4150},
                                     {200, 6700},  {200, 7800}, {200, 9550}, {200, 10100}};
constexpr Leyenda kSociosLeyendas[] = {
    {250, 1, "Tipo de"},   {250, 2, "Socio"},      {1350, 1, "Tipo"},
    {1350, 2, "Documento"}, {2600, 1, "Nro. Documento"}, {4200, 1, "Nombre o Razon Social"},
    {6800, 1, "Fecha Nac."}, {7900, 1, "Pais Resid."}, {9650, 1, "Porc."},
    {9650, 2, "Part."},    {10200, 1, "Fecha"},    {10200, 2, "Socio"},
};

constexpr Cuadro kMermasCuadros[] = {{200, 11200}, {200, 800},  {200, 2000}, {200, 3000},
                                     {200, 4250},  {200, 5750}, {200, 8000}, {200, 9600}};
constexpr Leyenda kMermasLeyendas[] = {
    {250, 1, "Inf."},        {250, 2, "Elab."},          {900, 1, "Nro. Inf."},
    {2100, 1, "Fecha"},      {2100, 2, "Informe"},       {3100, 1, "Tipo"},
    {3100, 2, "Documento"},  {4350, 1, "Nro. Documento"}, {5850, 1, "Nombre o Razon Social"},
    {8100, 1, "Nro. Colegiatura"}, {9700, 1, "Monto Merma"},
};

constexpr Cuadro kDesmedrosCuadros[] = {{200, 11200}, {200, 800},  {200, 2000}, {200, 3500},
                                        {200, 5700},  {200, 7350}, {200, 8500}, {200, 9600}};
constexpr Leyenda kDesmedrosLeyendas[] = {
    {250, 1, "Dest."},      {250, 2, "Ante"},        {900, 1, "Tipo"},
    {900, 2, "Documento"},  {2050, 1, "Nro.Documento"}, {3600, 1, "Nombre o"},
    {3600, 2, "Razon social"}, {5800, 1, "Juzgado Paz"}, {7450, 1, "Fecha"},
    {7450, 2, "KOVAR"},     {8600, 1, "Fecha"},      {8600, 2, "Destruc."},
    {9700, 1, "Imp.Desmedro"},
};

constexpr Cuadro kRegaliasCuadros[] = {{200, 11200}, {200, 1800}, {200, 3200}, {200, 5700}, {200, 9000}};
constexpr Leyenda kRegaliasLeyendas[] = {
    {250, 1, "Fecha"},     {250, 2, "Contrato"},  {1900, 1, "Tipo"},
    {1900, 2, "Documento"}, {3300, 1, "Nro.Documento"}, {5800, 1, "Nombre Beneficiario"},
    {5800, 2, "Domiciliado"}, {9100, 1, "Monto Devengado"},
};

// Shared by both financial-operations headers, which differ only in their title.
constexpr Cuadro kOperFinCuadros[] = {{200, 11200}, {200, 1250}, {200, 3000}, {200, 6050}, {200, 9300}};
constexpr Leyenda kOperFinLeyendas[] = {
    {500, 1, "Tipo"},     {250, 2, "Documento"}, {1350, 1, "Nro. Documento"},
    {3100, 1, "Nombre o Razon Social"}, {6100, 1, "  Fecha"}, {6150, 2, " Contrato"},
    {9150, 1, "Plazo de "}, {9150, 2, "Duración en Años"},
};

// Side by side, like the extraordinary losses. The last rectangle ends on the frame's right edge
// at 11200.
constexpr Cuadro kAlquileresCuadros[] = {{200, 11200}, {200, 5250}, {5250, 7200}, {7200, 9000}, {9000, 11200}};
constexpr Leyenda kAlquileresLeyendas[] = {
    {250, 1, "Apellidos y nombres,denominación o razón social "},
    {250, 2, "del que le alquila o sub-alquila los bienes"},
    {5350, 1, "Tipo Documento"},
    {7300, 1, "Número Documento"},
    {9000, 1, "Monto anual alquiler"},
    {9800, 2, "(S/.)"},
};

// Narrower than the others: its frame ends at 10500.
constexpr Cuadro kReorganizacionCuadros[] = {{200, 10500}, {200, 1600}, {1600, 10500}};
// Two columns. The name caption sits inside the wide second column, which runs from 1600 to 10500.
constexpr Leyenda kReorganizacionLeyendas[] = {{250, 1, "Número de RUC"}, {5350, 1, "Razón Social"}};

// The boundaries at 2300, 4700 and 8800 sit just left of the counterpart list's fields (x 250,
// 2500, 4800 and 9400), so each caption shares a column with its values. Moving one means moving
// the other.
constexpr Cuadro kAnexoCasEFCuadros[] = {{200, 11200}, {200, 2300}, {200, 4700}, {200, 8800}};
constexpr Leyenda kAnexoCasEFLeyendas[] = {
    {250, 1, "Tipo de documento"}, {2500, 1, "Número de documento"},
    {4800, 1, "Nombre o Razón Social"}, {9100, 1, "Saldo al 31/12/2005"},
};

// Same first columns as the counterparts, plus a boundary at 6000 for the article field at 6200.
constexpr Cuadro kCreditosCuadros[] = {{200, 11200}, {200, 2300}, {200, 4700}, {200, 6000}, {200, 8800}};
constexpr Leyenda kCreditosLeyendas[] = {
    {250, 1, "Tipo de norma"}, {2400, 1, "Número"}, {4800, 1, "Año"}, {6100, 1, "Articulo"}, {9100, 1, "Monto"},
};

// Just the frame and one boundary: the country fills 200 to 8800 and the tax the rest.
constexpr Cuadro kRentaExtranjeraCuadros[] = {{200, 11200}, {200, 8800}};
constexpr Leyenda kRentaExtranjeraLeyendas[] = {{250, 1, "Nombre del país"}, {9100, 1, "Monto del impuesto"}};

// Matches the investment list's fields at 250, 2500 and 9400.
constexpr Cuadro kAmazoniaCuadros[] = {{200, 11200}, {200, 2300}, {200, 8800}};
constexpr Leyenda kAmazoniaLeyendas[] = {
    {250, 1, "Número de RUC"}, {2500, 1, "Razón Social"}, {9100, 1, "Monto Invertido"},
};

// Each of these carries its own title, which Propia prints. The box annexes below carry none and
// take their title from the box number.
constexpr Cabecera kDistribUtil{"DISTRIBUCION DE UTILIDADES", kDistribUtilCuadros, kDistribUtilLeyendas};
constexpr Cabecera kPerdExtraord{"DETALLE DE PERDIDAS EXTRAORDINARIAS", kPerdExtraordCuadros, kPerdExtraordLeyendas};
constexpr Cabecera kSocios{"REGISTRO DE PRINCIPALES SOCIOS", kSociosCuadros, kSociosLeyendas};
constexpr Cabecera kMermas{"DETALLE DE MERMAS", kMermasCuadros, kMermasLeyendas};
constexpr Cabecera kDesmedros{"DETALLE DE DESMEDROS", kDesmedrosCuadros, kDesmedrosLeyendas};
constexpr Cabecera kRegalias{"REGALIAS A BENEFICIARIOS DOMICILIADOS", kRegaliasCuadros, kRegaliasLeyendas};
constexpr Cabecera kOperFinAdministradas{"OPERACIONES FINANCIERAS QUE LE HAN ADMINISTRADO", kOperFinCuadros,
                                         kOperFinLeyendas};
constexpr Cabecera kOperFinATerceros{"OPERACIONES FINANCIERAS ADMINISTRADAS A TERCEROS", kOperFinCuadros,
                                     kOperFinLeyendas};
constexpr Cabecera kAlquileres{"ALQUILERES PAGADOS", kAlquileresCuadros, kAlquileresLeyendas};
constexpr Cabecera kReorganizacion{"REORGANIZACIÓN DE SOCIEDADES", kReorganizacionCuadros, kReorganizacionLeyendas};
// The box annexes are titled by their box.
constexpr Cabecera kAnexoCasEF{nullptr, kAnexoCasEFCuadros, kAnexoCasEFLeyendas};
constexpr Cabecera kCreditos{nullptr, kCreditosCuadros, kCreditosLeyendas};
constexpr Cabecera kRentaExtranjera{nullptr, kRentaExtranjeraCuadros, kRentaExtranjeraLeyendas};
constexpr Cabecera kAmazonia{nullptr, kAmazoniaCuadros, kAmazoniaLeyendas};

// "Anexo Casilla " and the number in its sign-position form: two blanks before the digits.
std::string TituloAnexo(std::int16_t casilla) { return "Anexo Casilla " + rt::Str(casilla); }

}  // namespace
}  // namespace cabeceras

namespace {

void Cabecera(Reporte& r, const cabeceras::Cabecera& c, std::string_view titulo, std::int16_t y1, std::int16_t y,
              int tamano, std::int16_t hoja) {
  auto& rep = r.Rep();
  rep.ImprimePos(cabeceras::kXTitulo, Pos(y - cabeceras::kLinea), titulo, false, tamano, hoja);
  // Every rectangle shares this bottom, so all the vertical lines meet the frame's top and bottom
  // edges.
  const std::int16_t y2 = Pos(y1 + cabeceras::kAlto);
  // Rectangles are drawn in table order, and the first one of each table is the frame.
  for (const auto& q : c.cuadros) rep.ImprimeCuadro(Pos(q.x1), y1, Pos(q.x2), y2, hoja);
  for (const auto& l : c.leyendas)
    rep.ImprimePos(Pos(l.x), Pos(y + cabeceras::kLinea * (l.linea - 1)), l.texto, false, tamano, hoja);
}

// A list's own header, titled by its table.
void Propia(Reporte& r, const cabeceras::Cabecera& c, std::int16_t y1, std::int16_t y, int tamano,
            std::int16_t hoja) {
  // Passes the table's own title. Only the headers that have one are routed here.
  Cabecera(r, c, c.titulo, y1, y, tamano, hoja);
}

}  // namespace

// These wrappers only bind a table to Propia. A new list needs its table set, a wrapper here and
// its declaration in Cabeceras.h.
void CabeceraDistribUtil(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja) {
  Propia(r, cabeceras::kDistribUtil, y1, y, tamano, hoja);
}

void CabeceraPerdExtraord(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja) {
  Propia(r, cabeceras::kPerdExtraord, y1, y, tamano, hoja);
}

void CabeceraSocios(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja) {
  Propia(r, cabeceras::kSocios, y1, y, tamano, hoja);
}

void CabeceraMermas(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja) {
  Propia(r, cabeceras::kMermas, y1, y, tamano, hoja);
}

void CabeceraDesmedros(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja) {
  Propia(r, cabeceras::kDesmedros, y1, y, tamano, hoja);
}

void CabeceraRegalias(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja) {
  Propia(r, cabeceras::kRegalias, y1, y, tamano, hoja);
}

void CabeceraOperFin(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja, std::uint8_t tipo) {
  // tipo 1 selects the administered-for title; 0, 2 or any other value selects the third-parties
  // title. Both use the same columns.
  const auto& c = tipo == 1 ? cabeceras::kOperFinAdministradas : cabeceras::kOperFinATerceros;
  Propia(r, c, y1, y, tamano, hoja);
}

void CabeceraAlquileres(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja) {
  Propia(r, cabeceras::kAlquileres, y1, y, tamano, hoja);
}

void CabeceraReorganizacion(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja) {
  Propia(r, cabeceras::kReorganizacion, y1, y, tamano, hoja);
}

void CabeceraAnexoCasEF(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja,
                        std::int16_t casilla) {
  // The counterpart lists of boxes 301, 304, 303, 335 and 337 name this function in their
  // descriptor in AnexosDetalle. The title carries the box number.
  Cabecera(r, cabeceras::kAnexoCasEF, cabeceras::TituloAnexo(casilla), y1, y, tamano, hoja);
}

void CabeceraAnexoDetalle(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja,
                          std::int16_t casilla) {
  // Must agree with the lists AnexosDetalle picks per box. Boxes 136 and 125 use the credits
  // columns and 123 the foreign-tax columns. Any other box, such as 150 or a box with no list of
  // its own, gets the investment columns.
  const auto& c = casilla == 136 || casilla == 125 ? cabeceras::kCreditos
                  : casilla == 123                 ? cabeceras::kRentaExtranjera
                                                   : cabeceras::kAmazonia;
  // The box number, not the table, names the annex in its title.
  Cabecera(r, c, cabeceras::TituloAnexo(casilla), y1, y, tamano, hoja);
}

}  // namespace zev::printing
