// The fixed texts, frames, items and columns of the annex worksheets, in the order a sheet
// writes them. Blanks inside the texts belong to them.
#include "printing/HojasTrabajo.h"

#include <iterator>

namespace zev::printing::hojastrabajo {

namespace {

// ---- the additions, deductions and loss compensation ----------------------------------------------

// In box order from the first addition; captions first, then the legal basis; the items
// "Otros" have none.
constexpr Item kItemsTabla[] = {
    {0, 890, 810, {"Mayor depreciación como consecuencia de revaluaciones ", "voluntarias.", "Base Legal : Inc. I) del Artículo 44", nullptr}},
    {0, 1700, 810, {"Depreciaciones de activo fijo en exceso.", "Base Legal : Inc f) del Artículo 37, 39 y 40 del TUO de la Ley ", "Imp. a la Renta y Artículo 22 del Reglamento", nullptr}},
    {0, 2510, 540, {"Mermas y desmedros de existencias no sustentados.", "Base Legal:Inc f) del Artículo 37 del TUO de la Ley del Imp.a la Renta", nullptr, nullptr}},
    {0, 3050, 540, {"Adiciones por arrendamiento financiero.", "Base Legal : D.Leg 299 y modificatorias", nullptr, nullptr}},
    {0, 3590, 810, {"La amortización de llaves, marcas,patentes,procedimientos de ", "fabricación, juanillos y otros activos intangibles similares.", "Base Legal:Inc.g) del Artículo 44 del TUO de la Ley del Imp.a la Renta", nullptr}},
    {0, 4400, 810, {"Agregados para lo señalado en el Artículo 63 en empresas de ", "construcción o similares.", "Base Legal : Artículo 63 del TUO de la Ley del Imp. a la Renta", nullptr}},
    {0, 5210, 540, {"Gastos Personales y de sustento del contribuyente y sus famil.", "Base Legal:Inc.a) del Artículo 44 del TUO de la Ley del Imp.a la Renta", nullptr, nullptr}},
    {0, 5750, 540, {"El Impuesto a la Renta.", "Base Legal:Inc.b) del Artículo 44 del TUO de la Ley del Imp.a la Renta", nullptr, nullptr}},
    {0, 6290, 540, {"Multas, recargos, intereses moratorios y sanciones.", "Base Legal:Inc.c) del Artículo 44 del TUO de la Ley del Imp.a la Renta", nullptr, nullptr}},
    {0, 6830, 540, {"Donaciones y cualquier acto de liberalidad.", "Base Legal:Inc.d) del Artículo 44 del TUO de la Ley del Imp.a la Renta", nullptr, nullptr}},
    {0, 7370, 1080, {"Sumas Invertidas en adquisición de bienes o mejoras de ", "carácter permanente cargado a gastos.", "Base Legal : Inc. e) del Artículo 44 y Artículo 41 ", "del TUO de la Ley del Imp. a la Renta"}},
    {0, 8450, 810, {"Las asignaciones destinadas a la constitución de reservas o", "provisiones cuya deducción no admite la Ley del Imp.a la Renta", "Base Legal:Inc.f) del Artículo 44 del TUO de la Ley del Imp.a la Renta", nullptr}},
    {0, 9260, 810, {"Parte que exceda el porcentaje usual de comisiones ", "mercantiles originadas en el exterior", "Base Legal:Inc.h) del Artículo 44 del TUO de la Ley del Imp.a la Renta", nullptr}},
    {0, 10070, 810, {"Gastos cuya documentación sustentatoria no cumpla con los ", "requisitos y caract. establecidas en el Regl. de Comp. de Pago", "Base Legal:Inc j) del Artículo 44 del TUO de la Ley del Imp.a la Renta", nullptr}},
    {0, 10880, 540, {"El Impuesto General a las Ventas que grava el retiro de bienes", "Base Legal:Inc k) del Artículo 44 del TUO de la Ley del Imp.a la Renta", nullptr, nullptr}},
    {0, 11420, 540, {"Impuesto a la Renta de Terceros asumido por el contribuyente.", "Base Legal : Artículo 47 del TUO de la Ley del Imp. a la Renta", nullptr, nullptr}},
    {0, 11960, 810, {"La parte de los intereses que no excede el monto de ", "los ingresos por intereses exonerados.", "Base Legal:Inc.a) del Artículo 37 del TUO de la Ley del Imp.a la Renta", nullptr}},
    {0, 12770, 1080, {"Castigos por deudas incobrables que incumplen con", "los requisitos legales.", "Base Legal : Inc. i) del Artículo 37 del TUO de la Ley del ", "Imp. a la Renta  e Inc. g) del Artículo 21 del Reglamento"}},
    {0, 13850, 1080, {"Provisiones por deudas de cobranza dudosa que incumplen con ", "los requisitos legales.", "Base Legal : Inc. i) del Artículo 37 del TUO de la Ley del  ", "Imp. a la Renta e Inc. f) del Artículo 21 del Reglamento"}},
    {1, 620, 1080, {"Exceso de remuneraciones al Directorio(6% de la ", "utilidad comercial)", "Base Legal : Inc. m) del Artículo 37 del TUO de la Ley del Imp.", "a la Renta e Inc. l) del Artículo 21 del Reglamento"}},
    {1, 1700, 1080, {"Exceso de gastos de Representación (0.5% ingresos  brutos,", "límite 40 UIT)", "Base Legal : Inc. q) del Artículo 37 del TUO de la Ley del Imp. a la ", "Renta e Inc. m) del Artículo 21 del Reglamento"}},
    {1, 2780, 810, {"Exceso de viáticos cargados a gastos.", "Base Legal : Inc. r) del Artículo 37 del TUO de la Ley del ", "Imp. a la Renta y  Artículo 21 del Reglamento", nullptr}},
    {1, 3590, 810, {"Exceso de Gastos sustentados con boleta de venta.", "Base Legal : Artículo 37 del TUO de la Ley del Imp. a la Renta e ", "Inc. ñ) del Artículo 21 del Reglamento", nullptr}},
    {1, 4400, 540, {"Gastos no devengados cargados a resultados.", "Base Legal:Inc.a) del Artículo 57 del TUO de la Ley del Imp.a la Renta", nullptr, nullptr}},
    {1, 4940, 540, {"Gastos de ejercicios anteriores.", "Base Legal:Inc.a) del Artículo 57 del TUO de la Ley del Imp.a la Renta", nullptr, nullptr}},
    {1, 5480, 540, {"Costos y/o Gastos pagados sin utilizar Medios de Pago. ", "Base Legal: artículo 8° de la Ley 28194", nullptr, nullptr}},
    {1, 6020, 540, {"Otros", nullptr, nullptr, nullptr}},
    {1, 7640, 810, {"Depreciaciones de activo fijo.", "Base Legal : Inc. f) del Artículo 37, 39 y 40  ", "del TUO de la Ley del Impuesto a la Renta y Artículo 22 del Reglamento", nullptr}},
    {1, 8450, 540, {"Deducciones por arrendamiento financiero.", "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC", nullptr, nullptr}},
    {1, 8990, 1080, {"La amortización de llaves, marcas,patentes,procedimientos de", "fabricación,juanillos y otros activos intangibles similares.", "Base Legal :  Inc. g) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", "e Inc. a) del Artículo 25 del Reglamento"}},
    {1, 10070, 1080, {"Deducciones  para lo señalado en el Artículo 63 ", "en empresas de construcción o similares.", "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta ", "y Artículo 36 del Reglamento"}},
    {1, 11150, 540, {"Dividendos percibidos.", "Base Legal:Inc.a) del Artículo 25 del TUO de la Ley del Impuesto a la Renta", nullptr, nullptr}},
    {1, 11690, 810, {"Ingresos financieros exonerados neto.", "Base Legal : Artículo 37 del TUO de la Ley del Impuesto a la Renta ", "e Inc. p) del Artículo 21 del Reglamento", nullptr}},
    {1, 12500, 540, {"Deducciones por personal con discapacidad empleado.", "Base Legal: Inc. z) del Artículo 37 del TUO de la Ley del Impuesto a la Renta.", nullptr, nullptr}},
    {1, 13040, 540, {"Otros", nullptr, nullptr, nullptr}},
};

// Index i of kItemsTabla stands for box 520 + i. Boxes 520 to 554 give 35 rows, 27 additions and
// then 8 deductions, so row 27 is box 547, the first deduction ("Depreciaciones de activo fijo.").
// Adding or removing a row without moving the section bounds fails this check. Within a section on
// a sheet, an item's y plus its height gives the next item's y, as 890 + 810 = 1700. The additions
// end at 6020 + 540 = 6560 on the second sheet, and the deductions resume at 7640.
static_assert(std::size(kItemsTabla) == kDeducciones.hasta - kAdiciones.desde + 1, "one row per box");

// Coordinates count from the section's top. There is a 270-high title band, a zero-height frame at
// 270, and below it the amount caption inside a frame from 8900 to 11000, so the heading is 540
// tall. The caption sits 50 below the top of its frame (320 against 270).
constexpr Marca kCabeceraSeccionTabla[] = {
    C(150, 0, 11000, 270), C(150, 270, 11000, 270), T(9400, 320, "    Monto", true), C(8900, 270, 11000, 540)};

// The amount heading as a single frame from 300 to 570. Items with hoja 1 start at 620, 50 below
// its bottom.
constexpr Marca kMontoContinuadoTabla[] = {T(9400, 350, "    Monto", true), C(8900, 300, 11000, 570)};

// The loss table's heading is a size-9 title in a frame from 300 to 570, then a band from 570 to
// 840 split into the balance column from 3400 and the compensation column from 7000. The first
// year row starts at 890, 50 below that band.
constexpr Marca kCompensacionTabla[] = {
    T(300, 350, "II.-  ASISTENTE DE LA CASILLA 108 (Pérdida Tributaria compensable de ejercicios anteriores)", true,
      9),
    C(150, 300, 10000, 570),
    C(3400, 570, 10000, 840),
    T(3600, 620, "Saldo de pérdidas al 31/12/2005", true),
    C(150, 570, 10000, 570),
    T(7200, 620, "Compensación de Pérdidas", true),
    C(150, 570, 10000, 840),
    C(7000, 570, 10000, 840),
};

// Four years 270 apart, from 890 to 1700, so the totals line falls at 1970. A row's place in this
// array pairs it with the boxes of kPerdidas (881–884) and kCompensadas (885–888); for example,
// 2003 goes with 883 and 887.
constexpr Ejercicio kEjerciciosTabla[] = {{"2001", 890}, {"2002", 1160}, {"2003", 1430}, {"2004", 1700}};

// ---- the fixed-asset and depreciation movements -------------------------------------------------

constexpr Clase kClasesTabla[] = {
    {{"Terrenos"}, 540},
    {{"Edificios y", "otras construc."}, 540},
    {{"Maquinaria,", "Equipo y otras", "unid. de explot."}, 810, "Maquinaria"},
    {{"Unidades de", "Transporte"}, 540},
    {{"Muebles y", "Enseres"}, 540},
    {{"Equipos Diversos"}, 540},
    {{"Unidades de", "Reemplazo"}, 540},
    {{"Unidades", "por recibir"}, 540},
    {{"Trabajos", "en curso"}, 540},
};

// Placed under a sheet's title: a band from 570 to 840, then the historic-value caption at 890 in
// a band from 840 to 1110, where the first grid's header frames begin.
constexpr Marca kBloqueTituloTabla[] = {
    C(300, 570, 11000, 840), T(370, 890, "Valor Histórico al 31/12/2005", true), C(300, 840, 11000, 1110)};

// Header of the first asset grid, from 1110 to 2190. It holds the class column, the opening
// balance, and an ADICIONES band over four addition columns, with edges at 3550, 5050, 6550, 8050
// and 9550. The nine class heights add up to 5130, so rows starting at 2190 end at 7320, which is
// 540 above the second header's top at 7860.
constexpr Marca kActivoPrimera[] = {
    T(350, 1430, "Clase de Activo"),
    T(350, 1700, "     Fijo"),
    C(300, 1110, 2050, 2190),
    T(2150, 1430, " Saldos inic."),
    T(2150, 1700, "al 01/01/2005"),
    C(2050, 1110, 3550, 2190),
    T(5800, 1160, "ADICIONES"),
    C(3550, 1110, 9550, 1380),
    T(3650, 1700, "  Compras y  "),
    T(3650, 1970, "   Mejoras  "),
    T(5150, 1970, "   Aportes"),
    C(5050, 1380, 6550, 2190),
    T(6650, 1430, " Reorganiz. de Sociedades"),
    C(6550, 1380, 9550, 1650),
    T(6650, 1970, "    Costo"),
    C(6550, 1650, 8050, 2190),
    T(8150, 1700, " Incremento"),
    T(8150, 1970, " Mayor valor"),
    C(8050, 1650, 9550, 2190),
};

// The same layout 6750 lower (1110 + 6750 = 7860, 2190 + 6750 = 8940). It holds the remaining
// additions, the two withdrawal columns under RETIROS, and the closing balance, ending at 9550.
constexpr Marca kActivoSegunda[] = {
    T(350, 8180, "Clase de Activo"),
    T(350, 8450, "     Fijo"),
    C(300, 7860, 2050, 8940),
    T(2950, 7910, "ADICIONES"),
    C(2050, 7860, 5050, 8130),
    C(2050, 7860, 9550, 8130),
    T(2150, 8180, "Incremento "),
    T(2150, 8450, "por revaluac."),
    T(2150, 8720, "voluntaria"),
    C(2050, 8130, 3550, 8940),
    T(3650, 8720, "    Otras"),
    C(2050, 8130, 5050, 8940),
    T(6100, 7910, "RETIROS"),
    C(5050, 7860, 8050, 8130),
    T(5150, 8720, "   Ventas"),
    T(6650, 8720, "    Otros"),
    C(6550, 8130, 8050, 8940),
    T(8150, 8180, "  Saldos   "),
    T(8150, 8450, " Finales al "),
    T(8150, 8720, " 31/12/2005 "),
    C(8050, 8130, 9550, 8940),
};

// Reaches x 11000 instead of 9550 because this grid has six value columns: the opening balance,
// the rate, and four charges. That is why kDepreciacion pairs it with kTramosAnchos.
constexpr Marca kDepreciacionPrimera[] = {
    T(350, 1430, "Clase de Activo"),
    T(350, 1700, "     Fijo"),
    C(300, 1110, 2050, 2190),
    T(2150, 1430, " Saldos inic."),
    T(2150, 1700, "al 01/01/2005"),
    C(2050, 1110, 3550, 2190),
    T(8000, 1160, "ADICIONES"),
    C(6550, 1110, 11000, 1380),
    T(3650, 1970, "  % Deprec."),
    C(3550, 1110, 5050, 2190),
    T(5150, 1730, "De Saldos "),
    T(5150, 1970, "Iniciales "),
    C(5050, 1110, 6550, 2190),
    T(8150, 1430, " Reorganiz. de Sociedades"),
    T(6650, 1700, "Compras  Mej."),
    T(6650, 1970, "y Aportes"),
    C(6550, 1380, 8050, 2190),
    C(8050, 1380, 11000, 1650),
    T(8150, 1700, "   Costo   "),
    C(9550, 1650, 11000, 2190),
    T(9650, 1700, " Incremento"),
    T(9650, 1970, " Mayor valor"),
};

// Sits 6750 below the first depreciation header, like the asset one. It ends at 9550 with the
// period's total charge, one withdrawal column and the closing balance, so the narrow row frames
// fit it.
constexpr Marca kDepreciacionSegunda[] = {
    T(350, 8180, "Clase de Activo"),
    T(350, 8450, "     Fijo"),
    C(300, 7860, 2050, 8940),
    T(2950, 7910, "ADICIONES"),
    C(2050, 7860, 5050, 8130),
    C(2050, 7860, 9550, 8130),
    T(2150, 8180, "Incremento "),
    T(2150, 8450, "por revaluac."),
    T(2150, 8720, "voluntaria"),
    C(2050, 8130, 3550, 8940),
    T(3650, 8720, "    Otras"),
    C(2050, 8130, 5050, 8940),
    T(5150, 8180, " Total"),
    T(5150, 8450, "Cargos del"),
    T(5150, 8720, " periodo"),
    T(6650, 8180, " Retiros"),
    T(6650, 8450, "por Ventas"),
    T(6650, 8720, " y otros"),
    C(6550, 8130, 8050, 8940),
    T(8150, 8180, "  Saldos   "),
    T(8150, 8450, " Finales al "),
    T(8150, 8720, " 31/12/2005 "),
    C(8050, 8130, 9550, 8940),
};

// x is where the value of the named schedule column is written on each class row. The five columns
// follow the header columns that begin at 2050, 3550, 5050, 6550 and 8050.
constexpr Columna kActivoColumnas1[] = {
    {2050, "SaldoIni"}, {3550, "AdiCompMej"}, {5050, "AdiAportes"}, {6500, "AdiCosto"}, {8050, "AdiIncMayorVal"}};
// The two withdrawal columns are marked Retiro; they are the only cells of this grid that are not
// plain amounts.
constexpr Columna kActivoColumnas2[] = {{2050, "AdiIncRevVol"},
                                        {3550, "AdiOtras"},
                                        {5050, "RetVentas", Celda::Retiro},
                                        {6500, "RetOtros", Celda::Retiro},
                                        {8050, "SaldoFin"}};
// Six columns, one more than the other grids. The rate column is the only Tasa cell, and the last
// one, at 9500, serves the column the wide header adds up to 11000.
constexpr Columna kDepreciacionColumnas1[] = {
    {2050, "SaldoIni"},     {3550, "Deprec", Celda::Tasa}, {5050, "CarDPSaldoIni"},
    {6500, "CarDPCompMej"}, {8050, "CarDPCosto"},          {9500, "CarDPIncMayorVal"}};
// Five columns, like the second asset grid; only the withdrawal column is marked Retiro.
constexpr Columna kDepreciacionColumnas2[] = {{2050, "CarDPIncRevVol"},
                                              {3550, "CarDPOtras"},
                                              {5050, "CarDPTotCarPer"},
                                              {6500, "RetVentas", Celda::Retiro},
                                              {8050, "SaldoFin"}};

// Frames drawn on each row of a grid that ends at 9550. They overlap rather than tile: 5050–6550
// and 5050–8050 together give edges at 5050, 6550 and 8050, and the last frame outlines the whole
// row from 300. In this way six frames yield every edge: 300, 2050, 3550, 5050, 6550, 8050 and
// 9550.
constexpr Tramo kTramosAngostos[] = {{300, 2050}, {2050, 3550}, {3550, 5050}, {5050, 6550}, {5050, 8050}, {300, 9550}};
// The narrow set plus 5050–9550 for the edge at 9550, with the outline widened to 11000 to match
// the first depreciation header.
constexpr Tramo kTramosAnchos[] = {{300, 2050},  {2050, 3550}, {3550, 5050}, {5050, 6550},
                                   {5050, 8050}, {5050, 9550}, {300, 11000}};

// Vertical shift from the first grid to the second. The second headers start at 7860, which is
// 6750 below the first headers' 1110.
constexpr int kSegundaGrilla = 6750;

// ---- the monthly payments, retentions and earlier balances -----------------------------------------

constexpr Marca kCabeceraPagosTabla[] = {
    T(350, 890, "VIII.-  ASISTENTE DE LA CASILLA 128 (Pagos a cuenta mensuales del Ejercicio)", true),
    C(300, 840, 9400, 1110),
    T(370, 1160, "PAGOS A CUENTA DEL IMPUESTO A LA RENTA DEL EJERCICIO 2005", true),
    C(300, 1110, 9400, 1380),
    T(350, 1430, " Mes de"),
    T(350, 1700, "  Pago"),
    C(300, 1380, 1250, 1920),
    T(1300, 1430, "Utilización del"),
    T(1300, 1700, "saldo a favor"),
    C(1250, 1380, 2900, 1920),
    T(3100, 1430, "Compensación"),
    T(3100, 1700, "    SFMB"),
    C(2900, 1380, 4550, 1920),
    T(4650, 1430, "Otros créditos."),
    C(4550, 1380, 6200, 1920),
    T(6700, 1430, "Monto"),
    T(6700, 1700, "Pagado"),
    C(6200, 1380, 7750, 1920),
    T(8250, 1430, "Total"),
    C(7750, 1380, 9400, 1920),
    C(300, 1380, 9400, 1920),
};

// Header of the retentions block: title bands from 6780 to 7320, then the month and amount
// columns, split at 1250 and ending at 2900.
constexpr Marca kCabeceraRetencionesTabla[] = {
    T(350, 6830, "ASISTENTE DE LA CASILLA 130", true),
    C(300, 6780, 9400, 7050),
    T(370, 7100, "Retenciones Renta 3ra Categoría (Art. 73-B de la Ley del Impto. Rta, 54-A del Reg.)", true),
    C(300, 7050, 9400, 7320),
    T(350, 7370, "  Mes"),
    T(335, 7640, "Retención"),
    C(300, 7320, 1250, 7860),
    T(1310, 7370, "  Monto de"),
    T(1310, 7640, " la Retención"),
    C(1250, 7320, 2900, 7860),
    C(300, 7320, 2900, 7860),
};

// Each field is written 50 right of its header column's left edge, from 1250 + 50 = 1300 up to
// 6200 + 50 = 6250. The Total column from 7750 has no field here.
constexpr ColumnaPago kColumnasPagoTabla[] = {{1300, "saluti"}, {2950, "compen"}, {4600, "otrcre"}, {6250, "pago_r"}};

// Overlapping frames for a month's row, as in the asset grids. Together with the row outline from
// 300 to 9400, they give every edge of the payments header: 1250, 2900, 4550, 6200 and 7750.
constexpr Tramo kTramosPagoTabla[] = {{300, 1250}, {2900, 4550}, {6200, 7750}, {7750, 9400}, {300, 9400}};

// Each balance line carries its box twice, as printed text and as an int, and the two agree in
// every row.
constexpr Saldo kSaldosTabla[] = {
    {"Saldo a favor del ejercicio 2004", "202", 202},
    {"(-) Saldo a favor del ejercicio 2004 aplicado en el ejercicio 2005", "203", 203},
    {"(-) Saldo a favor del ejercicio 2004 aplicado en el ejercicio 2006", "204", 204},
    {"", "127", 127},
};

}  // namespace

// Each span points into a static array above. The span constructors are constexpr and the arrays'
// addresses are constants, so these are constant-initialized and ready before any dynamic
// initializer in another file reads them.
const std::span<const Item> kItems = kItemsTabla;
const std::span<const Marca> kCabeceraSeccion = kCabeceraSeccionTabla;
const std::span<const Marca> kMontoContinuado = kMontoContinuadoTabla;
const std::span<const Marca> kCompensacion = kCompensacionTabla;
const std::span<const Ejercicio> kEjercicios = kEjerciciosTabla;
// The nine classes in row order. Only Maquinaria has three caption lines and a height of 810, and
// it alone names a first line without its comma.
const std::span<const Clase> kClases = kClasesTabla;
const std::span<const Marca> kBloqueTitulo = kBloqueTituloTabla;

// Both grids of box 317's sheet use the narrow row frames. Its second grid is the only one of the
// four with sinComa set, so only there does the Maquinaria caption switch to its comma-less first
// line.
const HojaActivos kActivoFijo{
    "317",
    "F917MOV_IME",
    "III.-  ASISTENTE DE LA CASILLA 317 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)",
    {{{kActivoPrimera, kActivoColumnas1, kTramosAngostos, 0, false},
      {kActivoSegunda, kActivoColumnas2, kTramosAngostos, kSegundaGrilla, true}}},
    "TOTAL Casilla 317",
};
// Differs from box 317's sheet in its first grid's wide row frames. Its dy values are the same, 0
// and 6750.
const HojaActivos kDepreciacion{
    "328",
    "F917MOVDA_IME",
    "IV.-  ASISTENTE DE LA CASILLA 328 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  EQUIPO)",
    {{{kDepreciacionPrimera, kDepreciacionColumnas1, kTramosAnchos, 0, false},
      {kDepreciacionSegunda, kDepreciacionColumnas2, kTramosAngostos, kSegundaGrilla, false}}},
    "TOTAL Casilla 328",
};

// The payments header spans 840 to 1920, with six columns between 300 and 9400; kTramosPago
// repeats its edges row by row.
const std::span<const Marca> kCabeceraPagos = kCabeceraPagosTabla;
const std::span<const Marca> kCabeceraRetenciones = kCabeceraRetencionesTabla;
const std::span<const ColumnaPago> kColumnasPago = kColumnasPagoTabla;
const std::span<const Tramo> kTramosPago = kTramosPagoTabla;
const std::span<const Saldo> kSaldos = kSaldosTabla;

}  // namespace zev::printing::hojastrabajo
