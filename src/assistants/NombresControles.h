/*
 * Defines each control name as an inline constexpr string equal to its own identifier, so every
 * file that includes it shares one definition. A typo in a name then fails to compile rather than
 * failing a look-up at run time. The trees, handler tables and look-ups must all use the same
 * constant for a control to be found.
 */
#pragma once
// The names of the assistants' controls, each written once: the trees, the handler tables, the
// field and column tables and the look-ups name a control through these, so a misspelt name
// does not compile. A control array keeps one name; its members are told apart by index.

namespace zev::assistants::ctl {

// The three lists of the investments abroad form: the country, the kind of link and the kind of
// operation.
inline constexpr const char* cboPais = "cboPais";
inline constexpr const char* cboTipoOper = "cboTipoOper";
inline constexpr const char* cboVinculacion = "cboVinculacion";
// A two-member array in both assistants that use it: member 0 is the accept button and member 1
// the exit button.
inline constexpr const char* cmdAccion = "cmdAccion";
// cmdCancelar and CmdCancelar are two constants holding strings that differ in their first letter.
// A tree and its handler table must use the same one, as the box 332 breakdown does with
// CmdCancelar in both.
inline constexpr const char* cmdCancelar = "cmdCancelar";
inline constexpr const char* CmdCancelar = "CmdCancelar";
inline constexpr const char* cmdCerrar = "cmdCerrar";
inline constexpr const char* CmdGrabar = "CmdGrabar";
inline constexpr const char* CmdImportar = "CmdImportar";
inline constexpr const char* fra001 = "fra001";
inline constexpr const char* fraAdicion01 = "fraAdicion01";
inline constexpr const char* fraAdicion02 = "fraAdicion02";
inline constexpr const char* fraDeduccion = "fraDeduccion";
inline constexpr const char* fraEmpresa = "fraEmpresa";
inline constexpr const char* Frame1 = "Frame1";
inline constexpr const char* Frame2 = "Frame2";
inline constexpr const char* fraOperacion = "fraOperacion";
inline constexpr const char* fraPais = "fraPais";
inline constexpr const char* fraVinculo = "fraVinculo";
inline constexpr const char* HScroll1 = "HScroll1";
// Label1 is used both ways. The box 332 breakdown makes it an array whose members 0 to 2 are its
// three row captions, while the investments form places a single label at index -1.
inline constexpr const char* Label1 = "Label1";
inline constexpr const char* Label2 = "Label2";
inline constexpr const char* Label3 = "Label3";
inline constexpr const char* Label4 = "Label4";
inline constexpr const char* Label5 = "Label5";
inline constexpr const char* Label6 = "Label6";
inline constexpr const char* lblA131 = "lblA131";
inline constexpr const char* lblAnio = "lblAnio";
inline constexpr const char* lblClase = "lblClase";
inline constexpr const char* lblColumna = "lblColumna";
inline constexpr const char* lblCompras = "lblCompras";
inline constexpr const char* lblGrupo = "lblGrupo";
inline constexpr const char* lblMes = "lblMes";
inline constexpr const char* lblMonto = "lblMonto";
inline constexpr const char* lblPais = "lblPais";
inline constexpr const char* lblPartida = "lblPartida";
// An array in the box 127 assistant: captions and box numbers share this name, told apart by the
// index given in each node, so no two of them may reuse an index.
inline constexpr const char* lblTab3B = "lblTab3B";
inline constexpr const char* lblTipo = "lblTipo";
inline constexpr const char* lblTitulo = "lblTitulo";
inline constexpr const char* lblTotal = "lblTotal";
inline constexpr const char* Text38 = "Text38";
inline constexpr const char* Text52 = "Text52";
inline constexpr const char* Text98 = "Text98";
inline constexpr const char* TxtAdiAportes = "TxtAdiAportes";
inline constexpr const char* TxtAdiCompMej = "TxtAdiCompMej";
inline constexpr const char* TxtAdiCosto = "TxtAdiCosto";
inline constexpr const char* TxtAdiIncMayorVal = "TxtAdiIncMayorVal";
inline constexpr const char* TxtAdiIncRevVol = "TxtAdiIncRevVol";
inline constexpr const char* TxtAdiOtras = "TxtAdiOtras";
inline constexpr const char* TxtBeneficiario = "TxtBeneficiario";
inline constexpr const char* TxtCarDPCompMej = "TxtCarDPCompMej";
inline constexpr const char* TxtCarDPCosto = "TxtCarDPCosto";
inline constexpr const char* TxtCarDPIncMayorVal = "TxtCarDPIncMayorVal";
inline constexpr const char* TxtCarDPIncRevVol = "TxtCarDPIncRevVol";
inline constexpr const char* TxtCarDPOtras = "TxtCarDPOtras";
inline constexpr const char* TxtCarDPSaldoIni = "TxtCarDPSaldoIni";
inline constexpr const char* TxtCarDPTotCarPer = "TxtCarDPTotCarPer";
inline constexpr const char* TxtCompen = "TxtCompen";
inline constexpr const char* TxtDeprec = "TxtDeprec";
inline constexpr const char* txtDescVinc = "txtDescVinc";
inline constexpr const char* txtDesTipoOper = "txtDesTipoOper";
inline constexpr const char* TxtMonto = "TxtMonto";
inline constexpr const char* TxtOtrosCred = "TxtOtrosCred";
inline constexpr const char* TxtPagos = "TxtPagos";
inline constexpr const char* txtPorcentaje = "txtPorcentaje";
inline constexpr const char* TxtRetOtros = "TxtRetOtros";
inline constexpr const char* TxtRetVentas = "TxtRetVentas";
inline constexpr const char* txtSaldo = "txtSaldo";
inline constexpr const char* TxtSaldoIni = "TxtSaldoIni";
inline constexpr const char* TxtTotal = "TxtTotal";
inline constexpr const char* TxtTotalCas = "TxtTotalCas";
inline constexpr const char* TxtTotalCP = "TxtTotalCP";
inline constexpr const char* TxtTotalImp = "TxtTotalImp";
inline constexpr const char* TxtUtilSaldo = "TxtUtilSaldo";
// An array whose member index is the box number, for example 286, 287 and 288 in the box 332
// breakdown and 202, 203, 204 and 127 in the box 127 assistant. The breakdown's total cell is
// member 0.
inline constexpr const char* TxtValor = "TxtValor";
inline constexpr const char* VScroll1 = "VScroll1";

}  // namespace zev::assistants::ctl
