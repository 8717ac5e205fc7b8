/*
 * The design data for box 317's movement grid are ten columns, three heading groups and three box
 * stretches, all handed to GrillaMovimiento, which builds and runs the dialog. Grilla returns the
 * same design to other callers.
 */
#include "assistants/FrmAnexo317A.h"
#include "assistants/NombresControles.h"

namespace zev::assistants {

namespace {

using T = TipoColumna;
using E = AlEnter;

constexpr const char* kSaldo = "##########0";
constexpr const char* kSaldoMostrado = "##,###,###,##0";
constexpr const char* kMonto = "#########0";
constexpr const char* kMontoMostrado = "#,###,###,##0";
constexpr const char* kRetiro = "##########";
constexpr const char* kRetiroMostrado = "(#,###,###,##0)";
constexpr int kAnchoMonto = 1290, kAnchoRetiro = 1335;

// Columns run left to right: the opening balance and six additions add up (Suma), the two
// retirements are Retiro and shown in parentheses, and the last is the closing balance (Cierre).
// Their indices 0 to 9 are what kGrupos refers to.
constexpr ColumnaGrilla kColumnas[] = {
    {ctl::TxtSaldoIni, "SALDOS INICIALES al  01/01/2005", 29, "SaldoIni", T::Suma, kSaldo, 11, kSaldoMostrado, 14, kSaldo,
     1455},
    {ctl::TxtAdiCompMej, "Compras y mejoras", 0, "AdiCompMej", T::Suma, kMonto, 10, kMontoMostrado, 13, kMonto,
     kAnchoMonto},
    {ctl::TxtAdiAportes, "Aportes", 0, "AdiAportes", T::Suma, kMonto, 10, kMontoMostrado, 13, kMonto, kAnchoMonto},
    {ctl::TxtAdiCosto, "Costo", 0, "AdiCosto", T::Suma, kMonto, 10, kMontoMostrado, 13, kMonto, kAnchoMonto},
    {ctl::TxtAdiIncMayorVal, "Incremento por el mayor valor", 0, "AdiIncMayorVal", T::Suma, kMonto, 10, kMontoMostrado,
     13, kMonto, kAnchoMonto, E::Derecha},
    {ctl::TxtAdiIncRevVol, "Incremento por Revaluación Voluntaria", 0, "AdiIncRevVol", T::Suma, kMonto, 10,
     kMontoMostrado, 13, kMonto, kAnchoMonto, E::Tab, 1},
    {ctl::TxtAdiOtras, "Otras", 26, "AdiOtras", T::Suma, kMonto, 10, kMontoMostrado, 13, kMonto, kAnchoMonto, E::Tab, 1},
    {ctl::TxtRetVentas, "Ventas", 32, "RetVentas", T::Retiro, kRetiro, 10, kRetiroMostrado, 15, kMonto, kAnchoRetiro,
     E::Tab, 1},
    {ctl::TxtRetOtros, "Otros", 32, "RetOtros", T::Retiro, kRetiro, 10, kRetiroMostrado, 15, kMonto, kAnchoRetiro,
     E::Siguiente, 1},
    {ctl::TxtTotal, "SALDOS FINALES al 31/12/2005", 29, "SaldoFin", T::Cierre, kSaldo, 0, kSaldoMostrado, 0, kSaldo, 1440,
     E::Tab, -1},
};

// The spans read as column indices: ADICIONES covers 1 to 6, its nested level-1 group covers 3 to
// 4 (Costo and Incremento por el mayor valor), and RETIROS covers 7 to 8.
constexpr GrupoGrilla kGrupos[] = {
    {"ADICIONES", 1, 6, 0},
    {"Reorganización de sociedades", 3, 4, 1},
    {"RETIROS", 7, 8, 0},
};

// Boxes 320 and 325 to 394 hold no class.
constexpr TramoCasillas kTramos[] = {{1, 317}, {3, 318}, {7, 388}};

constexpr DisenoGrilla kGrilla{
    .nombre = "FrmAnexo317A",
    .casilla = "317",
    .tabla = "F917MOV_IME",
    .rango = {declaration::Filas::Movimiento},
    .tramos = kTramos,
    .columnas = kColumnas,
    .grupos = kGrupos,
    .titulo = "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO",
    .cabeceraClases = "CLASE DE ACTIVO  FIJO",
    .blancosClases = 45,
    .rotuloTotal = "Total casilla 317",
    .rotuloOculto = "Total casilla 417",
    .anchoCeldas = 13365,
    .totalAlCambiar = true,
};

}  // namespace

// The whole layout and behaviour come from kGrilla; this class adds no state.
FrmAnexo317A::FrmAnexo317A(shell::Context& ctx) : GrillaMovimiento(ctx, kGrilla) {}

// This returns the same static design the constructor passes on, so both always describe the same
// grid.
const DisenoGrilla& FrmAnexo317A::Grilla() { return kGrilla; }

}  // namespace zev::assistants
