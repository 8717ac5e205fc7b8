#pragma once
// The names of the balance dialogs' controls, each written once: the trees, the handler tables,
// the field tables and the look-ups name a control through these, so a misspelt name does not
// compile. A control array keeps one name; its members are told apart by index.

#include "engine/CajasBalance.h"

namespace zev::balance::ctl {

inline constexpr const char* cboCuentas = "cboCuentas";
inline constexpr const char* cboDocumento = "cboDocumento";
inline constexpr const char* cmCancelar = "cmCancelar";
inline constexpr const char* cmdAccion = "cmdAccion";
inline constexpr const char* cmdCerrar = "cmdCerrar";
inline constexpr const char* CmdGrabar = "CmdGrabar";
inline constexpr const char* cmdTransferir = "cmdTransferir";
inline constexpr const char* DirDirectorio = "DirDirectorio";
inline constexpr const char* Drive1 = "Drive1";
inline constexpr const char* dtaDatos = "dtaDatos";
inline constexpr const char* flFiles = "flFiles";
inline constexpr const char* fraBalance = "fraBalance";
inline constexpr const char* fraCuenta = "fraCuenta";
inline constexpr const char* fraDesc = "fraDesc";
inline constexpr const char* fraDescripcion = "fraDescripcion";
inline constexpr const char* fraDocumento = "fraDocumento";
inline constexpr const char* Frame1 = "Frame1";
inline constexpr const char* Frame2 = "Frame2";
inline constexpr const char* Frame3 = "Frame3";
inline constexpr const char* fraSaldo = "fraSaldo";
inline constexpr const char* grdDetalleCasilla = "grdDetalleCasilla";
inline constexpr const char* Label1 = "Label1";
inline constexpr const char* lblCaja = "lblCaja";
inline constexpr const char* lblDesTot = "lblDesTot";
inline constexpr const char* lblGrupo = "lblGrupo";
inline constexpr const char* lblRechazados = "lblRechazados";
inline constexpr const char* lblTitulo = "lblTitulo";
inline constexpr const char* lblTransferidos = "lblTransferidos";
inline constexpr const char* optDesc = "optDesc";
inline constexpr const char* Toolbar1 = "Toolbar1";
inline constexpr const char* txtApeMat = "txtApeMat";
inline constexpr const char* TxtApePat = "TxtApePat";
inline constexpr const char* txtDescDoc = "txtDescDoc";
inline constexpr const char* txtNombre1 = "txtNombre1";
inline constexpr const char* TxtNumDoc = "TxtNumDoc";
inline constexpr const char* TxtRazon = "TxtRazon";
inline constexpr const char* TxtTotalImp = "TxtTotalImp";

// The balance pairs' box arrays, named by the engine's balance table.
using declaration::cajas_balance::txtMovEjer;
using declaration::cajas_balance::txtSaldo;
using declaration::cajas_balance::txtSaldoIni;
using declaration::cajas_balance::txtSumaMayor;
using declaration::cajas_balance::txtTransferCancela;

}  // namespace zev::balance::ctl
