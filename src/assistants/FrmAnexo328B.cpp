/*
 * The design data for box 328's depreciation grid are eleven columns, three nested heading groups
 * and two box stretches, handed to GrillaMovimiento, which builds and runs the dialog. Grilla
 * exposes the same design.
 */
#include "assistants/FrmAnexo328B.h"
#include "assistants/NombresControles.h"

namespace zev::assistants {

namespace {

using T = TipoColumna;
using E = AlEnter;

constexpr const char* kSaldo = "##########0";
constexpr const char* kSaldoMostrado = "##,###,###,##0";
constexpr const char* kMonto = "#########0";
constexpr const char* kMontoMostrado = "#,###,###,##0";
constexpr const char* kPorcentaje = "##0.#0";
constexpr int kAnchoCargo = 1215, kAnchoSaldo = 1335;

// Column 1 is the depreciation percentage. Columns 2 to 7 are charges, 8 is their total, 9 is the
// retirements shown in parentheses and 10 is the closing balance.
constexpr ColumnaGrilla kColumnas[] = {
    {ctl::TxtSaldoIni, "SALDOS INICIALES al 01/01/2005", 27, "SaldoIni", T::Suma, kSaldo, 11, kSaldoMostrado, 14, kMonto,
     kAnchoSaldo},
    {ctl::TxtDeprec, "%       DEPRE CIACION", 21, "Deprec", T::Porcentaje, "###.#0", 6, kPorcentaje, 6, kPorcentaje, 795},
    {ctl::TxtCarDPSaldoIni, "De Saldos Iniciales", 0, "CarDPSaldoIni", T::Cargo, kSaldo, 11, kSaldoMostrado, 14, kMonto,
     kAnchoCargo},
    {ctl::TxtCarDPCompMej, "Compras, mejoras y aportes", 3, "CarDPCompMej", T::Cargo, kMonto, 10, kMontoMostrado, 13,
     kMonto, kAnchoCargo},
    {ctl::TxtCarDPCosto, "Costo", 0, "CarDPCosto", T::Cargo, kMonto, 10, kMontoMostrado, 13, kMonto, kAnchoCargo},
    {ctl::TxtCarDPIncMayorVal, "Incremento por el mayor valor", 0, "CarDPIncMayorVal", T::Cargo, kMonto, 10,
     kMontoMostrado, 13, kMonto, kAnchoCargo, E::Derecha},
    {ctl::TxtCarDPIncRevVol, "Incremento por Revaluación Voluntaria", 0, "CarDPIncRevVol", T::Cargo, kMonto, 10,
     kMontoMostrado, 13, kMonto, kAnchoCargo, E::Tab, 1},
    {ctl::TxtCarDPOtras, "Otras", 31, "CarDPOtras", T::Cargo, kMonto, 10, kMontoMostrado, 13, kMonto, kAnchoCargo, E::Tab,
     1},
    {ctl::TxtCarDPTotCarPer, "TOTAL CARGOS DEL PERIODO", 25, "CarDPTotCarPer", T::TotalCargos, kSaldo, 15,
     kSaldoMostrado, 15, kMonto, kAnchoSaldo, E::Tab, 1},
    {ctl::TxtRetVentas, "RETIRO POR VENTAS Y OTROS", 29, "RetVentas", T::Retiro, "##########", 10, "(#,###,###,##0)", 15,
     kMonto, kAnchoSaldo, E::Siguiente, 1},
    {ctl::TxtTotal, "SALDOS FINALES al 31/12/2005", 29, "SaldoFin", T::Cierre, kSaldo, 0, kSaldoMostrado, 0, kMonto, 1440,
     E::Tab, 2},
};

// The spans read as column indices: the charge heading covers 2 to 8, ADICIONES 3 to 7 at level 1,
// and the level-2 group 4 to 5, which are Costo and Incremento por el mayor valor.
constexpr GrupoGrilla kGrupos[] = {
    {"CARGO POR DEPRECIACION DEL PERIODO", 2, 8, 0},
    {"ADICIONES", 3, 7, 1},
    {"Reorganización de sociedades", 4, 5, 2},
};

// Only two stretches are listed, starting at columns 1 and 6.
constexpr TramoCasillas kTramos[] = {{1, 554}, {6, 588}};

constexpr DisenoGrilla kGrilla{
    .nombre = "FrmAnexo328B",
    .casilla = "328",
    .tabla = "F917MOVDA_IME",
    .rango = {declaration::Filas::Depreciacion},
    .tramos = kTramos,
    .columnas = kColumnas,
    .grupos = kGrupos,
    .titulo = "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION ACUMULADA DE INMUEBLES, MAQUINARIA Y  EQUIPO",
    .cabeceraClases = "CLASE DE ACTIVO    FIJO",
    .blancosClases = 44,
    .rotuloTotal = "Total casilla 328",
    .rotuloOculto = "",
    .anchoCeldas = 13680,
    .totalAlCambiar = false,
};

}  // namespace

// Everything specific to box 328 sits in kGrilla; the class keeps no state of its own.
FrmAnexo328B::FrmAnexo328B(shell::Context& ctx) : GrillaMovimiento(ctx, kGrilla) {}

// This is the same static design the constructor uses.
const DisenoGrilla& FrmAnexo328B::Grilla() { return kGrilla; }

}  // namespace zev::assistants
