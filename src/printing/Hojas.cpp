// Pages 1 to 4 of the printed declaration: the official form's rows and fixed items as tables,
// drawn by a few row drawers on the page grid.
//
// Page grid. Twips from the page's top-left corner; rows 270 high, their texts 50 below the
// row's rectangle top (the `y` of a row element). The narrow grid (pages 1 and 2) has the
// label cell 150-6000, the box number 6000-6400 and the value 6400-8500; the wide grid (pages 3
// and 4) a row rectangle 150-11000 with the number 8500-8900 and the value 8900-11000 drawn
// over its right end. Body texts are size 8; numbered section headings 9, bold.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/Casillas.h"
#include "platform/family/Bancos.h"
#include "platform/printer/Markup.h"
#include "printing/Hojas.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::printing {

namespace hojas {
namespace {

// Where a printed value comes from.
enum class Fuente : std::uint8_t {
  Monto,      // the box's amount text
  Tal,        // the box's text as stored
  Fecha,      // the box's yyyymmdd date as dd/mm/yyyy
  SiNo,       // the box's answer, by the table of answers
  TresVias,
  Zona,
  Domicilio,
  Arrastre,
  Ubigeo,     // the description of the box's location code
  Donatario,  // the name of donee `casilla`
  Ruc,        // the selected declaration's
  Razon,
  Control,
  Orden,      // a sent copy's order number
  Cheque,     // the header's payment
  CodBanco,
  NombreBanco,
};

// A value and the field it is right-aligned in (0: printed as it comes).
struct Valor {
  Fuente fuente = Fuente::Monto;
  int casilla = 0;
  int ancho = 16;
};

struct Rejilla {
  int finEtiqueta;  // the label cell's right edge
  int numero;       // the box-number cell's left edge and its text
  int xNumero;
  int valor;        // the value cell's left edge and its text
  int xValor;
  int fin;          // the right edge of headings and value cells
};
constexpr Rejilla kAngosta{6000, 6000, 6050, 6400, 6500, 8500};
constexpr Rejilla kAncha{11000, 8500, 8550, 8900, 9000, 11000};

enum class Clase : std::uint8_t {
  Salto,        // the page break
  Texto,        // `texto` at (x, y)
  Dato,         // `valor` at (x, y)
  Cuadro,       // the rectangle (x, y)-(x2, y2)
  Seccion,      // a numbered section heading on row y
  Subtitulo,    // a sub-heading
  Columnas,     // the two-line column heading of a balance-sheet block named `texto`
  Casilla,      // the box row of box `valor.casilla`, named by the box catalogue
  Pregunta,     // a question row: its label and answer, no box number
  Descripcion,  // a label and the location description
  Deuda,        // a debt row: the income-tax box's number and amount, then the ITF box's
  Donatario,    // donee `valor.casilla` of the donations breakdown
};

struct Elemento {
  Clase clase;
  int x = 0, y = 0, x2 = 0, y2 = 0;
  const char* texto = "";
  Valor valor = {};
  int tamano = 8;
  bool negrita = false;
  int itf = 0;  // a debt row's ITF box; 0 none
};

// A part of a page, written in one go on one sheet.
struct Bloque {
  std::int16_t hoja;
  Rejilla rejilla;
  bool subtituloNegrita;
  std::span<const Elemento> elementos;
};

constexpr int kFila = 270;
constexpr int kAlTexto = 50;

// Row k of a run of rows from rectangle top `base`.
constexpr int Fila(int base, int k) { return base + kFila * k; }

constexpr Elemento Salto() { return {.clase = Clase::Salto}; }
constexpr Elemento Texto(int x, int y, const char* texto, int tamano = 8, bool negrita = false) {
  return {.clase = Clase::Texto, .x = x, .y = y, .texto = texto, .tamano = tamano, .negrita = negrita};
}
constexpr Elemento Dato(int x, int y, Valor valor, int tamano = 8, bool negrita = false) {
  return {.clase = Clase::Dato, .x = x, .y = y, .valor = valor, .tamano = tamano, .negrita = negrita};
}
constexpr Elemento Cuadro(int x1, int y1, int x2, int y2) {
  return {.clase = Clase::Cuadro, .x = x1, .y = y1, .x2 = x2, .y2 = y2};
}
constexpr Elemento Seccion(int y, const char* texto) { return {.clase = Clase::Seccion, .y = y, .texto = texto}; }
constexpr Elemento Subtitulo(int y, const char* texto) { return {.clase = Clase::Subtitulo, .y = y, .texto = texto}; }
constexpr Elemento Columnas(int y, const char* bloque) { return {.clase = Clase::Columnas, .y = y, .texto = bloque}; }
constexpr Elemento Casilla(int base, int k, int casilla, Fuente fuente = Fuente::Monto) {
  return {.clase = Clase::Casilla, .y = Fila(base, k), .valor = {fuente, casilla}};
}
constexpr Elemento Pregunta(int k, const char* texto, Fuente fuente, int casilla) {
  return {.clase = Clase::Pregunta, .y = Fila(300, k), .texto = texto, .valor = {fuente, casilla}};
}
constexpr Elemento Deuda(int k, int renta, int itf) {
  return {.clase = Clase::Deuda, .x = 300, .y = Fila(9210, k), .valor = {Fuente::Monto, renta}, .itf = itf};
}
constexpr Elemento DeudaResaltada(int k, int renta, int itf) {
  Elemento e = Deuda(k, renta, itf);
  e.x = 3300;
  e.negrita = true;
  return e;
}

// ---- page 1 ----------------------------------------------------------------------------------

constexpr Elemento kTitulo1[] = {
    Texto(300, 350, "KOVAR", 16, true),
    Texto(300, 750, "DECLARACION"),
    Texto(550, 1100, "PAGO"),
    Texto(550, 1330, "917", 12, true),
    Cuadro(150, 300, 1700, 1640),
    Texto(3000, 400, "DECLARACION PAGO ANUAL IMPUESTO A LA RENTA", 9, true),
    Texto(4100, 600, "TERCERA CATEGORIA", 11, true),
    Texto(4300, 850, "Ejercicio gravable 2005", 7),
    Cuadro(1700, 300, 8500, 1100),
    Texto(1750, 1170, "RUC"),
    Dato(3400 + 100, 1170, {Fuente::Ruc, 0, 0}, 8, true),
    Cuadro(1700, 1100, 3400, 1370),
    Cuadro(3400, 1100, 8500, 1370),
    Texto(1750, 1450, "RAZON SOCIAL"),
    Dato(3400 + 100, 1450, {Fuente::Razon, 0, 0}, 8, true),
    Cuadro(1700, 1370, 3400, 1640),
    Cuadro(3400, 1370, 8500, 1640),
    Texto(9000, 400, "Copia para el"),
    Texto(9000, 700, "Contribuyente", 9),
    Cuadro(8500, 300, 11000, 1100),
    Cuadro(8500, 1100, 11000, 1640),
    Texto(8700, 1170, " N° DE TELEFONO"),
    Dato(9000, 1450, {Fuente::Tal, 28, 0}),
    Cuadro(8500, 1100, 11000, 1370),
};

// Only for a sent copy; a registered declaration leaves the row empty.
constexpr Elemento kControl1[] = {
    Texto(300, 2000, "Nro. Control:"),
    Cuadro(150, 1950, 2800, 2220),
    Dato(1600, 2000, {Fuente::Control, 0, 10}),
    Texto(8700, 2000, "Nro. Orden:"),
    Dato(9800, 2000, {Fuente::Orden, 0, 10}),
    Cuadro(8500, 1950, 11000, 2220),
};

// Box 304 comes before 303 and 328 between 317 and 325, as on the form.
constexpr Elemento kActivo[] = {
    Seccion(2490, "1.-  ESTADOS FINANCIEROS"),
    Subtitulo(2760, "I.-Balance General "),
    Columnas(3030, "ACTIVO"),
    Casilla(3570, 0, 300),  Casilla(3570, 1, 301),  Casilla(3570, 2, 302),  Casilla(3570, 3, 304),
    Casilla(3570, 4, 303),  Casilla(3570, 5, 305),  Casilla(3570, 6, 306),  Casilla(3570, 7, 307),
    Casilla(3570, 8, 308),  Casilla(3570, 9, 310),  Casilla(3570, 10, 311), Casilla(3570, 11, 313),
    Casilla(3570, 12, 314), Casilla(3570, 13, 315), Casilla(3570, 14, 316), Casilla(3570, 15, 317),
    Casilla(3570, 16, 328), Casilla(3570, 17, 325), Casilla(3570, 18, 326), Casilla(3570, 19, 327),
    Casilla(3570, 20, 329), Casilla(3570, 21, 330),
};

constexpr Elemento kPasivo[] = {
    Columnas(9780, "PASIVO"),
    Casilla(10320, 0, 331), Casilla(10320, 1, 332), Casilla(10320, 2, 333), Casilla(10320, 3, 335),
    Casilla(10320, 4, 336), Casilla(10320, 5, 337), Casilla(10320, 6, 338), Casilla(10320, 7, 339),
    Casilla(10320, 8, 340), Casilla(10320, 9, 341), Casilla(10320, 10, 342),
};

// ---- page 2 ----------------------------------------------------------------------------------

constexpr Elemento kHoja2[] = {
    Salto(),
    Columnas(300, "PATRIMONIO"),
    Casilla(840, 0, 344),  Casilla(840, 1, 345),  Casilla(840, 2, 346),  Casilla(840, 3, 347),
    Casilla(840, 4, 348),  Casilla(840, 5, 349),  Casilla(840, 6, 350),  Casilla(840, 7, 352),
    Casilla(840, 8, 353),  Casilla(840, 9, 354),  Casilla(840, 10, 355), Casilla(840, 11, 356),
    Casilla(840, 12, 358),
    Subtitulo(4620, "II.-Estado de Pérdidas y Ganancias-Valores Históricos"),
    // The income statement's column heading names no block and stands apart.
    Texto(6900, 4940, "Importe"),
    Cuadro(150, 4890, 6000, 5430),
    Cuadro(6000, 4890, 8500, 5430),
    Texto(6250, 5210, "Al 31 Dic. de 2005"),
    Casilla(5430, 0, 461),  Casilla(5430, 1, 462),  Casilla(5430, 2, 463),  Casilla(5430, 3, 464),
    Casilla(5430, 4, 466),  Casilla(5430, 5, 467),  Casilla(5430, 6, 468),  Casilla(5430, 7, 469),
    Casilla(5430, 8, 470),  Casilla(5430, 9, 471),  Casilla(5430, 10, 472), Casilla(5430, 11, 473),
    Casilla(5430, 12, 475), Casilla(5430, 13, 476), Casilla(5430, 14, 477), Casilla(5430, 15, 478),
    Casilla(5430, 16, 480), Casilla(5430, 17, 484), Casilla(5430, 18, 485), Casilla(5430, 19, 486),
    Casilla(5430, 20, 487), Casilla(5430, 21, 489), Casilla(5430, 22, 490), Casilla(5430, 23, 492),
    Casilla(5430, 24, 493),
};

// ---- page 3 ----------------------------------------------------------------------------------

constexpr Elemento kHoja3[] = {
    Salto(),
    Seccion(300, "2.-  DETERMINACION DEL IMPUESTO A LA RENTA"),
    Casilla(570, 0, 100), Casilla(570, 1, 101), Casilla(570, 2, 103), Casilla(570, 3, 105),
    Casilla(570, 4, 106), Casilla(570, 5, 107), Casilla(570, 6, 108), Casilla(570, 7, 150),
    Casilla(570, 8, 110), Casilla(570, 9, 111), Casilla(570, 10, 113),
    Seccion(3810, "3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA"),
    Subtitulo(Fila(4080, 0), "Créditos sin devolución"),
    Casilla(4080, 1, 123), Casilla(4080, 2, 136), Casilla(4080, 3, 134), Casilla(4080, 4, 126),
    Casilla(4080, 5, 125), Casilla(4080, 6, 504),
    Subtitulo(Fila(4080, 7), "Créditos con devolución"),
    Casilla(4080, 8, 127), Casilla(4080, 9, 128), Casilla(4080, 10, 130), Casilla(4080, 11, 129),
    Casilla(4080, 12, 506), Casilla(4080, 13, 131),
    // The column names stand over the income-tax and the ITF value cells.
    Seccion(8130, "4.- DEUDA TRIBUTARIA                                        Imp. Renta 3ra."
                  "               ITF"),
    // The balance: SALDO POR / REGULARIZAR over three rows; in favour of the taxpayer, the
    // use of it (box 137) and box 138; in favour of the treasury, 139 and 161.
    Texto(300, 8450, " SALDO POR"),
    Cuadro(150, 8400, 1500, 9210),
    Texto(1600, 8450, " A FAVOR DEL"),
    Texto(3300, 8450, "1.- Devolución"),
    Cuadro(3200, 8400, 4950, 8940),
    Texto(5000, 8550, "137"),
    Cuadro(3200, 8400, 5350, 8940),
    Dato(5200, 8550, {Fuente::Tal, 137, 5}),
    Cuadro(6400, 8400, 8500, 8940),
    Texto(6050, 8550, "138"),
    Cuadro(5350, 8400, 6000, 8940),
    Dato(6500, 8550, {Fuente::Monto, 138}),
    Cuadro(6000, 8400, 11000, 8940),
    Cuadro(8500, 8400, 8900, 8940),
    Texto(300, 8720, "REGULARIZAR"),
    Texto(1600, 8720, "CONTRIBUYENTE"),
    Texto(3300, 8720, "2.- Aplic. F. P."),
    Texto(1600, 8990, " A FAVOR DEL FISCO"),
    Cuadro(1500, 8940, 6000, 9210),
    Cuadro(1500, 8940, 6400, 9210),
    Texto(6050, 8990, "139"),
    Cuadro(8500, 8940, 8900, 9210),
    Dato(6500, 8990, {Fuente::Monto, 139}),
    Cuadro(8900, 8940, 11000, 9210),
    Texto(8550, 8990, "161"),
    Dato(9000, 8990, {Fuente::Monto, 161}),
    // The vertical lines at 6000 and 6400 of the debt rows and the payment row.
    Cuadro(150, 9210, 6400, 11100),
    Cuadro(150, 9210, 6000, 11100),
    Deuda(0, 505, 565),
    Deuda(1, 141, 0),
    Deuda(2, 144, 163),
    Deuda(3, 145, 164),
    Deuda(4, 146, 165),
    DeudaResaltada(5, 180, 181),
    Texto(300, 10880, "Forma de Pago"),
    Cuadro(150, 10830, 6000, 11100),
    Cuadro(6000, 10830, 6400, 11100),
    Texto(6500, 10880, "EFECTIVO"),
    Cuadro(6400, 10830, 8500, 11100),
    Cuadro(8500, 10830, 8900, 11100),
    Texto(9000, 10880, "CHEQUE"),
    Cuadro(8900, 10830, 11000, 11100),
};

constexpr Elemento kEfectivo[] = {
    Texto(6050, 10880, " X "),
};

constexpr Elemento kCheque[] = {
    Texto(8550, 10880, " X "),
    Texto(300, 11150, "Número de Cheque"),
    Cuadro(150, 11100, 6000, 11370),
    Texto(8550, 11150, "012"),
    Cuadro(8500, 11100, 8900, 11370),
    Dato(9000, 11150, {Fuente::Cheque}),
    Cuadro(8900, 11100, 11000, 11370),
    Texto(300, 11420, "Banco"),
    Cuadro(150, 11370, 6000, 11640),
    Texto(6050, 11420, "015"),
    Cuadro(6000, 11370, 6400, 11640),
    Dato(6500, 11420, {Fuente::CodBanco}),
    Cuadro(6400, 11370, 8500, 11640),
    Dato(9000, 11420, {Fuente::NombreBanco}),
    Cuadro(8500, 11370, 11000, 11640),
};

// Section 5 as it stands after a cash payment; the cheque's two rows move it down.
constexpr int kBajaCheque = 2 * kFila;

constexpr Elemento kSeccion5[] = {
    Seccion(11370, "5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS"),
    Casilla(11370, 1, 155), Casilla(11370, 2, 156), Casilla(11370, 3, 157),
    Casilla(11370, 4, 158), Casilla(11370, 5, 159), Casilla(11370, 6, 160),
};

// ---- page 4 ----------------------------------------------------------------------------------

constexpr Elemento kHoja4[] = {
    Salto(),
    Seccion(Fila(300, 0), "6.-  IDENTIFICACION"),
    Subtitulo(Fila(300, 1), "DATOS GENERALES"),
    Pregunta(2, "Está exonerado totalmente del Impuesto a la Renta por alguna norma legal", Fuente::SiNo, 803),
    Casilla(300, 3, 210, Fuente::Tal),
    Casilla(300, 4, 220, Fuente::Tal),
    Casilla(300, 5, 216, Fuente::Tal),
    Pregunta(6, "Convenio de Estabilidad", Fuente::SiNo, 804),
    Casilla(300, 7, 224, Fuente::Tal),
    Pregunta(8, "Esta autorizado a llevar contabilidad en M.E. ?", Fuente::SiNo, 813),
    Pregunta(9, "Esta autorizado a presentar su declaración de tributos en M.E. ?", Fuente::SiNo, 816),
    Pregunta(10, "Condición de domicilio", Fuente::Domicilio, 807),
    Pregunta(11, "La presente declaración rectifica o sustituye a otra", Fuente::SiNo, 5),
    Pregunta(12, "ITF por regularizar", Fuente::SiNo, 878),
    Pregunta(13, "Balance de Comprobación", Fuente::SiNo, 821),
    Pregunta(14, "Sistema de arrastre de pérdidas del ejercicio 2005", Fuente::Arrastre, 880),
    Subtitulo(Fila(300, 15), "REGIMEN DE LA AMAZONIA"),
    Pregunta(16, "Acogimiento a la Ley de la Amazonía", Fuente::TresVias, 810),
    Pregunta(17, "Contribuyente Ubicado en la Amazonía", Fuente::TresVias, 809),
    Subtitulo(Fila(300, 18), "Domicilio Fiscal"),
    Pregunta(19, "Domicilio Fiscal ubicado en la Amazonía junto con su Administración y Contabilidad",
             Fuente::TresVias, 860),
    Pregunta(20, "Zona a la que corresponde la ubicación de su domicilio", Fuente::Zona, 811),
    Casilla(300, 21, 812, Fuente::Tal),
    {.clase = Clase::Descripcion, .y = Fila(300, 22),
     .texto = "Descripción de Ubicación Geográfica de su Domicilio Fiscal", .valor = {Fuente::Ubigeo, 812, 40}},
    Subtitulo(Fila(300, 23), "Registros Públicos"),
    Casilla(300, 24, 280, Fuente::Tal),
    Casilla(300, 25, 281, Fuente::Tal),
    Casilla(300, 26, 282, Fuente::Tal),
    Casilla(300, 27, 283, Fuente::Tal),
    Subtitulo(Fila(300, 28), "Activos Fijos"),
    Casilla(300, 29, 223, Fuente::Tal),
    Subtitulo(Fila(300, 30), "BENEFICIOS TRIBUTARIOS"),
    Pregunta(31, "Está acogido a Beneficios Tributarios", Fuente::SiNo, 802),
    Casilla(300, 32, 199, Fuente::Tal),
    Casilla(300, 33, 200, Fuente::Fecha),
    Casilla(300, 34, 201, Fuente::Tal),
    Subtitulo(Fila(300, 35), "DONACIONES"),
    Pregunta(36, "Está deduciendo gastos por concepto de donaciones ?", Fuente::SiNo, 819),
    Casilla(300, 37, 227, Fuente::Tal),
    Subtitulo(Fila(300, 38), "DETALLE DE DONACIONES"),
    // The breakdown's two header rows; the name and amount cells reach over the first donee.
    Texto(200, 10880, " Número de RUC"),
    Cuadro(150, 10830, 11000, 11370),
    Texto(2500, 10880, "Apellidos y Nombres o Razón social"),
    Texto(8000, 10880, "Fecha de"),
    Texto(8000, 11150, "Donación"),
    Texto(9700, 10880, "Monto de"),
    Texto(9700, 11150, "Donación"),
    Cuadro(2200, 10830, 7400, 11640),
    Cuadro(7400, 10830, 9350, 11370),
    Cuadro(9350, 10830, 11000, 11640),
    {.clase = Clase::Donatario, .y = Fila(11370, 0), .valor = {Fuente::Donatario, 1}},
    {.clase = Clase::Donatario, .y = Fila(11370, 1), .valor = {Fuente::Donatario, 2}},
    {.clase = Clase::Donatario, .y = Fila(11370, 2), .valor = {Fuente::Donatario, 3}},
    {.clase = Clase::Donatario, .y = Fila(11370, 3), .valor = {Fuente::Donatario, 4}},
    {.clase = Clase::Donatario, .y = Fila(11370, 4), .valor = {Fuente::Donatario, 5}},
};

// The donations breakdown's boxes: donee k's RUC, date and amount.
constexpr int kRucDonatario = 249;
constexpr int kFechaDonatario = 254;
constexpr int kMontoDonatario = 259;
constexpr int kAnchoDonacion = 12;
constexpr long kLargoNombreDonatario = 34;

// How an answer prints: `si` for the stored text `clave`, `no` for any other. An unanswered
// question (an empty text; a blank one too when `recorta`) prints `no` when `vaciaComoNo`,
// else `vacia`, or nothing at all when that is null.
struct Respuesta {
  Fuente fuente;
  const char* clave;
  const char* si;
  const char* no;
  bool vaciaComoNo;
  const char* vacia;
  bool recorta;
};
constexpr Respuesta kRespuestas[] = {
    {Fuente::SiNo, "1", "SI", "NO", true, nullptr, false},
    {Fuente::TresVias, "1", "SI", "NO", false, " ", false},
    {Fuente::Zona, "0", "ZONA 1", "ZONA 2", false, " ", false},
    {Fuente::Domicilio, "1", "DOMICILIADO", "NO DOMICILIADO", true, nullptr, false},
    {Fuente::Arrastre, "1", "B", "A", false, nullptr, true},
};

constexpr long kLargoUbigeo = 40;
constexpr long kLargoProvincia = 25;

std::optional<std::string> TextoRespuesta(Fuente fuente, const std::string& guardada) {
  for (const auto& r : kRespuestas) {
    if (r.fuente != fuente) continue;
    const bool vacia = (r.recorta ? rt::Trim(guardada) : guardada).empty();
    if (vacia && !r.vaciaComoNo) return r.vacia ? std::optional<std::string>(r.vacia) : std::nullopt;
    return guardada == r.clave ? r.si : r.no;
  }
  return std::nullopt;
}

std::string Numero(int casilla) { return rt::Format(static_cast<double>(casilla), "000"); }

}  // namespace
}  // namespace hojas

namespace {

using hojas::Bloque;
using hojas::Clase;
using hojas::Elemento;
using hojas::Fuente;

constexpr std::int16_t kHoja1 = 0;
constexpr std::int16_t kHoja2 = 1;
constexpr std::int16_t kHoja3 = 2;
constexpr std::int16_t kHoja4 = 3;

// What a part of a page is moved by: its texts and its rectangles.
struct Desplazamiento {
  int texto = 0;
  int cuadro = 0;
};

// The values the form pages print and the row drawers that lay them out.
class Formulario {
 public:
  explicit Formulario(Reporte& r) : r_(r), rep_(r.Rep()), ctx_(r.Ctx()) {}

  void Dibuja(const Bloque& bloque, Desplazamiento d = {});

 private:
  void Dibuja(const Bloque& bloque, const Elemento& e, Desplazamiento d);
  void Dato(int x, int y, const hojas::Valor& valor, int tamano, bool negrita, std::int16_t hoja);
  // The text a page prints for a value; none when nothing is to be printed.
  std::optional<std::string> Texto(const hojas::Valor& valor);
  std::string Ubigeo(const std::string& codigo);

  Reporte& r_;
  ImpRep& rep_;
  shell::Context& ctx_;
};

// ---- values ---------------------------------------------------------------------------------

std::string Fecha(const std::string& ymd) {
  // A typed 31/02/2005 can be stored as "20050231": it prints as stored instead of ending
  // the report.
  try {
    return shell::ModFuncion::FormatoFecha(ymd);
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::err::TypeMismatch) throw;
    return ymd;
  }
}

std::string Formulario::Ubigeo(const std::string& codigo) {
  if (rt::Trim(codigo).empty()) return {};
  return rt::Trim(shell::ModGen00::NombreDepartamento(ctx_, codigo)) + " - " +
         rt::Trim(rt::Left(shell::ModGen00::NombreProvincia(ctx_, codigo), hojas::kLargoProvincia)) + " - " +
         rt::Trim(shell::ModGen00::NombreDistrito(ctx_, codigo));
}

std::optional<std::string> Formulario::Texto(const hojas::Valor& v) {
  std::string texto;
  switch (v.fuente) {
    case Fuente::Monto: return r_.Monto(v.casilla);
    case Fuente::Tal: texto = r_.aCasilla(v.casilla); break;
    case Fuente::Fecha: texto = Fecha(r_.aCasilla(v.casilla)); break;
    case Fuente::SiNo:
    case Fuente::TresVias:
    case Fuente::Zona:
    case Fuente::Domicilio:
    case Fuente::Arrastre: {
      auto respuesta = hojas::TextoRespuesta(v.fuente, r_.aCasilla(v.casilla));
      if (!respuesta) return std::nullopt;
      texto = std::move(*respuesta);
      break;
    }
    case Fuente::Ubigeo: texto = rt::Left(Ubigeo(r_.aCasilla(v.casilla)), hojas::kLargoUbigeo); break;
    case Fuente::Donatario: texto = rt::Left(r_.sNombreDonac(v.casilla), hojas::kLargoNombreDonatario); break;
    case Fuente::Ruc: texto = ctx_.sRucDecl; break;
    case Fuente::Razon: texto = ctx_.sRazonDecl; break;
    case Fuente::Control: texto = ctx_.sControlDecl; break;
    case Fuente::Orden: texto = r_.sNumOrden(); break;
    case Fuente::Cheque: texto = r_.sNumCheque(); break;
    case Fuente::CodBanco: texto = r_.sCodBanco(); break;
    case Fuente::NombreBanco: texto = family::GetBanco(ctx_.dbDatos, r_.sCodBanco()); break;
  }
  return v.ancho > 0 ? r_.Alinea(texto, v.ancho) : texto;
}

// ---- the row drawers ------------------------------------------------------------------------

void Formulario::Dato(int x, int y, const hojas::Valor& valor, int tamano, bool negrita, std::int16_t hoja) {
  if (const auto texto = Texto(valor)) rep_.ImprimeValor(Pos(x), Pos(y), *texto, negrita, tamano, hoja);
}

void Formulario::Dibuja(const Bloque& bloque, Desplazamiento d) {
  for (const auto& e : bloque.elementos) Dibuja(bloque, e, d);
}

void Formulario::Dibuja(const Bloque& bloque, const Elemento& e, Desplazamiento d) {
  const auto& g = bloque.rejilla;
  const std::int16_t hoja = bloque.hoja;
  const auto texto = [&](int x, int y, std::string_view s, int tamano = 8, bool negrita = false) {
    rep_.ImprimePos(Pos(x), Pos(y), s, negrita, tamano, hoja);
  };
  const auto cuadro = [&](int x1, int y1, int x2, int y2) {
    rep_.ImprimeCuadro(Pos(x1), Pos(y1), Pos(x2), Pos(y2), hoja);
  };
  const auto dato = [&](int x, int y, const hojas::Valor& v) { Dato(x, y, v, 8, false, hoja); };
  // A row's texts and its rectangles.
  const int ty = e.y + hojas::kAlTexto + d.texto;
  const int t = e.y + d.cuadro;
  const int b = t + hojas::kFila;

  switch (e.clase) {
    case Clase::Salto: texto(0, 0, printer::markup::kPageBreak); break;
    case Clase::Texto: texto(e.x, e.y + d.texto, e.texto, e.tamano, e.negrita); break;
    case Clase::Dato: Dato(e.x, e.y + d.texto, e.valor, e.tamano, e.negrita, hoja); break;
    case Clase::Cuadro: cuadro(e.x, e.y + d.cuadro, e.x2, e.y2 + d.cuadro); break;
    case Clase::Seccion:
      texto(300, ty, e.texto, 9, true);
      cuadro(150, t, g.fin, b);
      break;
    case Clase::Subtitulo:
      texto(300, ty, e.texto, 8, bloque.subtituloNegrita);
      cuadro(150, t, g.fin, b);
      break;
    case Clase::Columnas:
      texto(2600, ty, e.texto);
      cuadro(150, t, 6000, t + 2 * hojas::kFila);
      texto(6400, ty, "Valor Histórico");
      cuadro(6000, t, 8500, t + 2 * hojas::kFila);
      texto(6500, ty + hojas::kFila, "Al 31 Dic. de 2005");
      break;
    case Clase::Casilla:
      texto(300, ty, declaration::TextoImpreso(e.valor.casilla));
      cuadro(150, t, g.finEtiqueta, b);
      texto(g.xNumero, ty, hojas::Numero(e.valor.casilla));
      cuadro(g.numero, t, g.valor, b);
      dato(g.xValor, ty, e.valor);
      cuadro(g.valor, t, g.fin, b);
      break;
    case Clase::Pregunta:
      texto(300, ty, e.texto);
      cuadro(150, t, g.finEtiqueta, b);
      dato(g.xValor, ty, e.valor);
      cuadro(g.valor, t, g.fin, b);
      break;
    case Clase::Descripcion:
      texto(300, ty, e.texto);
      cuadro(150, t, g.finEtiqueta, b);
      dato(6700, ty, e.valor);
      break;
    case Clase::Deuda: {
      // The income-tax column stands in the narrow grid's cells, the ITF one in the wide grid's.
      const auto& renta = hojas::kAngosta;
      texto(e.x, ty, declaration::TextoImpreso(e.valor.casilla), 8, e.negrita);
      cuadro(150, t, g.finEtiqueta, b);
      texto(renta.xNumero, ty, hojas::Numero(e.valor.casilla));
      cuadro(g.numero, t, g.valor, b);
      dato(renta.xValor, ty, e.valor);
      cuadro(g.valor, t, g.fin, b);
      if (e.itf) {
        texto(g.xNumero, ty, hojas::Numero(e.itf));
        dato(g.xValor, ty, {Fuente::Monto, e.itf});
      }
      break;
    }
    case Clase::Donatario: {
      const int k = e.valor.casilla;
      const int ancho = hojas::kAnchoDonacion;
      texto(200, ty, hojas::Numero(hojas::kRucDonatario + k));
      cuadro(150, t, 550, b);
      dato(600, ty, {Fuente::Tal, hojas::kRucDonatario + k, ancho});
      cuadro(550, t, 2200, b);
      dato(2400, ty, {Fuente::Donatario, k, 0});
      cuadro(2200, t, 7400, b);
      texto(7450, ty, hojas::Numero(hojas::kFechaDonatario + k));
      cuadro(7400, t, 7800, b);
      dato(7900, ty, {Fuente::Tal, hojas::kFechaDonatario + k, ancho});
      cuadro(7800, t, 9350, b);
      texto(9400, ty, hojas::Numero(hojas::kMontoDonatario + k));
      cuadro(9350, t, 9750, b);
      dato(9700, ty, {Fuente::Tal, hojas::kMontoDonatario + k, ancho});
      cuadro(9750, t, 11000, b);
      break;
    }
  }
}

}  // namespace

// ---- the pages ------------------------------------------------------------------------------

void pHoja1(Reporte& r) {
  Formulario f(r);
  f.Dibuja({kHoja1, hojas::kAngosta, false, hojas::kTitulo1});
  if (r.Ctx().bImpHistorico) f.Dibuja({kHoja1, hojas::kAngosta, false, hojas::kControl1});
  f.Dibuja({kHoja1, hojas::kAngosta, false, hojas::kActivo});
  f.Dibuja({kHoja1, hojas::kAngosta, false, hojas::kPasivo});
}

void pHoja2(Reporte& r) { Formulario(r).Dibuja({kHoja2, hojas::kAngosta, false, hojas::kHoja2}); }

void pHoja3(Reporte& r) {
  Formulario f(r);
  f.Dibuja({kHoja3, hojas::kAncha, false, hojas::kHoja3});
  const bool cheque = r.CargaPago();
  f.Dibuja({kHoja3, hojas::kAncha, false, cheque ? std::span<const Elemento>(hojas::kCheque) : hojas::kEfectivo});
  const int baja = cheque ? hojas::kBajaCheque : 0;
  f.Dibuja({kHoja3, hojas::kAncha, false, hojas::kSeccion5}, {baja, baja});
}

void pHoja4(Reporte& r) { Formulario(r).Dibuja({kHoja4, hojas::kAncha, true, hojas::kHoja4}); }

}  // namespace zev::printing
