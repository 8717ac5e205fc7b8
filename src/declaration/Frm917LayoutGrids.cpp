// The columns of the declaration form's grids: captions, bound fields, amount masks and the
// names shown in place of codes.
#include <array>
#include <cstddef>
#include <span>

#include "declaration/Frm917LayoutNodes.h"
#include "engine/NombresControles.h"
#include "engine/TablaBalance.h"
#include "platform/family/Montos.h"
#include "platform/forms/Design.h"

namespace zev::declaration::layout917 {

namespace {

using namespace forms::design;

// Fifteen digit places in groups of three, with no decimals. It masks most single amount columns
// of the topic grids, and also the contract's duration in years.
constexpr const char* kAmount = "###,###,###,###";
// Two sections split by ';', the second for negative values, which show in parentheses. The amount
// columns of the mining and hydrocarbon sheets use it.
constexpr const char* kSheetAmount = "###,###,###,###;(###,###,###,###)";
// Like kSheetAmount but ending in 0 instead of #, so under the usual mask rules a zero shows as 0
// rather than as nothing. The sheets' results, income tax and balances use it.
constexpr const char* kSheetResult = "###,###,###,##0;(###,###,###,##0)";

// Stored value first, shown name second: a row holding "1" shows SI and one holding "0" shows NO.
// The three yes/no questions of the loss grid use it.
constexpr ValueSpec kYesNo[] = {{"1", "SI"}, {"0", "NO"}};
// Maps the vehicle category codes A2, A3 and A4 to the engine size range shown in the second
// vehicle column.
constexpr ValueSpec kCubicCentimetres[] = {
    {"A2", "De 1,051 a 1,500 cc."}, {"A3", "De 1,501 a 2,000 cc."}, {"A4", "Mas de 2,000 cc."}};

// A column that keys the row: read by its field, never shown, so no field name reads as a caption.
constexpr ColumnSpec Key(const char* field) { return {.caption = "", .field = field, .visible = false}; }
// The declaration's key at the head of a topic's rows.
constexpr ColumnSpec kDeclarationKey[] = {Key("tip_doc_d"), Key("Doc_id_d"), Key("Periodo"), Key("Formulario")};

// The rental grid brings its own three hidden keys in place of kDeclarationKey. Here doc_id_d and
// periodo are spelled in lower case, and there is no Formulario key.
constexpr ColumnSpec kRentalColumns[] = {
    Key("tip_doc_d"),
    Key("doc_id_d"),
    Key("periodo"),
    {"Apellidos y nombres, denominación o razón social del que le alquila  o sub-alquila los bienes",
     "des_nom_razon"},
    {"Tipo de Documento", "tipo_doc"},
    {"Número de Documento", "nro_doc"},
    {"Monto  anual del alquiler (S/.)", "mto_alquiler", kAmount},
};
// In kGrids these follow the four hidden columns of kDeclarationKey. Only the last column, the
// shrinkage amount, carries a mask.
constexpr ColumnSpec kShrinkageColumns[] = {
    {"Informe Técnico Elaborado por ", "ind_inf_tecnico"},
    {"Número de Informe Técnico", "num_inf_tecnico"},
    {"Fecha de Informe Técnico", "fec_inf_tecnico"},
    {"Tipo de Documento", "tip_documento"},
    {"Número de Documento", "num_documento"},
    {"Apellidos y Nombres o Razón Social", "des_nom_razon"},
    {"N° Coleg. Profesional", "num_colegiatura"},
    {"Importe de la Merma en S/. ", "mto_merma", kAmount},
};
// After the declaration's key, the impairment grid hides one more column, num_corr_desm, before
// its shown ones.
constexpr ColumnSpec kImpairmentColumns[] = {
    Key("num_corr_desm"),
    {"Destrucción efectuada ante", "ind_destruccion"},
    {"Tipo Documento", "tip_documento"},
    {"Número Documento", "num_documento"},
    {"Apellidos y nombres", "des_ape_nom"},
    {"Identificación Juzgado de Paz", "id_juzg_paz"},
    {"Fecha de comunicación previa a KOVAR ", "fec_com_kovar"},
    {"Fecha de destrucción", "fec_destruccion"},
    {"Importe del Desmedro en S/. ", "mto_desmedro", kAmount},
};
// The royalties grid, shown after kDeclarationKey; only the accrued amount is masked.
constexpr ColumnSpec kRoyaltyColumns[] = {
    {"Fecha de Contrato", "fec_contrato"},
    {"Tipo Doc.", "tip_documento"},
    {"Número Documento", "num_documento"},
    {"Nombre del Beneficiario Domiciliado", "des_ape_nom"},
    {"Monto Devengado (S/.)", "mto_regalia", kAmount},
};
// The loss grid hides num_corr_perd after the declaration's key. In the three yes/no columns the
// mask is nullptr and the fourth field is kYesNo, so those columns show SI or NO in place of the
// stored 1 or 0.
constexpr ColumnSpec kLossColumns[] = {
    Key("num_corr_perd"),
    {"Fecha de la Pérdida Extraordinaria", "fec_perd_extra"},
    {"¿La Pérdida está cubierta por indemnizaciones o seguros?", "ind_perd_cub", nullptr, kYesNo},
    {"¿Es inútil ejercitar acción judicial por el hecho delictuoso?", "ind_hech_inut", nullptr, kYesNo},
    {"¿El hecho delictuoso ha sido probado judicialmente?", "ind_hech_delic", nullptr, kYesNo},
    {"Fecha de Resolución Judicial", "fec_res_judic"},
    {"Identificación del Juzgado", "ind_ident_juz"},
    {"Monto Pérdida por Caso Fortuito o Fuerza Mayor", "mto_caso_fort", kAmount},
    {"Monto por Delitos Cometidos por Dependientes o Terceros", "mto_del_comet", kAmount},
};
// The declaration's key, the operation's kind and its contract: the two operation grids' head.
constexpr ColumnSpec kOperationKeyColumns[] = {
    Key("tip_doc_d"), Key("Doc_id_d"), Key("Periodo"), Key("Formulario"), Key("ind_tipo_oper"), Key("correl_cont"),
};
// The middle of the operations-administered grid. kGrids puts it between kOperationKeyColumns and
// kContractColumns.
constexpr ColumnSpec kAdministratorColumns[] = {
    {"Tipo de Documento del Administrador", "tip_documento"},
    {"Número de Documento del Administrador", "num_documento"},
    {"Apellidos y Nombres o Razón Social del Administrador", "des_nom_razon"},
};
// The same three fields as kAdministratorColumns with captions for the administered party. This is
// the middle of the grid of operations administered for third parties.
constexpr ColumnSpec kAdministeredColumns[] = {
    {"Tipo de Documento del Administrado", "tip_documento"},
    {"Número de Documento del Administrado", "num_documento"},
    {"Apellidos y Nombres o Razón Social  del Administrado", "des_nom_razon"},
};
// The shared tail of both operation grids; the duration in years takes the kAmount mask.
constexpr ColumnSpec kContractColumns[] = {
    {"Fecha de Contrato", "fec_contrato"},
    {"Plazo de Duración (Años)", "plazo_durac", kAmount},
};
// The retention column has its own mask, ending in ##0.00, so it shows two decimals and at least
// one digit before the point: 1234.5 shows as 1,234.50. The base amount next to it uses the
// whole-number kAmount.
constexpr ColumnSpec kDistributionColumns[] = {
    {"Tipo de Documento", "tipo_doc"},
    {"Número de Documento", "nro_doc"},
    {"Nombres o Razón Social", "des_nom_razon"},
    {"Fecha de Acuerdo", "fec_dist_div"},
    {"Importe (Base Imponible)", "mto_imp_base", kAmount},
    {"Retención del 4.1%", "mto_retenc", "###,###,###,##0.00"},
    {"Fecha de Pago de la Utilidad Distribuida", "fec_pago"},
};
// This grid has no key columns and no amount masks. País appears twice, once bound to Pais and
// once to cod_pais.
constexpr ColumnSpec kNonDomiciledColumns[] = {
    {"Beneficiario", "Beneficiario"},
    {"País", "Pais"},
    {"Dirección", "direccion"},
    {"Tipo de Doc.", "tipo_doc"},
    {"Nro. Documento", "nro_doc"},
    {"Gastos y/o costo anual (sólo mayores a S/. 9,900). No sujeto a retención S/.", "No_retencion"},
    {"Gastos y/o costo anual (sólo mayores a S/. 9,900). Sujeto a retención S/.", "retencion"},
    {"Monto Retenido", "mto_retenido"},
    {"País", "cod_pais"},
};
// The partners grid has no key columns; its percentage and dates carry no mask.
constexpr ColumnSpec kPartnerColumns[] = {
    {"Tipo de socio, asociado, participacionista, otros", "tipo_socio"},
    {"Apellidos y Nombres, Denominación o Razón Social  ", "des_nom_razon"},
    {"Tipo de Documento", "tipo_doc_socio"},
    {"Número de Documento", "nro_doc_socio"},
    {"Fecha de Nacimiento", "fec_nac_socio"},
    {"País de Residencia", "cod_pais"},
    {"% de Participación sobre el capital", "porcentaje"},
    {"Fecha en que se constituye como socio", "fec_cosnt_socio"},
};
// cod_categ is bound twice. The first column shows the raw code, and the second shows the same
// code through kCubicCentimetres as an engine size range. por_deprec keeps two decimals with up to
// three digits before the point.
constexpr ColumnSpec kVehicleColumns[] = {
    {"Categoría de Vehículo", "cod_categ"},
    {"Centímetros Cúbicos (cc)", "cod_categ", nullptr, kCubicCentimetres},
    {"Placa de Rodaje", "des_placa"},
    {"Marca", "des_marca"},
    {"Año de Adquisición", "anho_adquisic"},
    {"Porcentaje de Depreciación Acumulado", "por_deprec", "###.00"},
};
// The mining grid is this head, then kSheetColumns, then kMiningTail. nro_anexo is read but never
// shown.
constexpr ColumnSpec kMiningHead[] = {
    Key("nro_anexo"),
    {"Nro. Código de Concesión o U.E.A.", "nro_concesion"},
    {"Nombre de la Concesión o U.E.A.", "des_activ_rel"},
};
// The hydrocarbon grid's head, with the same hidden nro_anexo key before the lot and its activity.
constexpr ColumnSpec kHydrocarbonHead[] = {
    Key("nro_anexo"),
    {"N°de Lote en Exploración y Explotación", "nro_lote"},
    {"Descripción de la Actividad Relacionada", "des_activ_rel"},
};
// From "Fecha Firma Convenio" to "Resultado antes de Impto (Pérdida)": the same in both sheets.
constexpr ColumnSpec kSheetColumns[] = {
    {"Fecha Firma Convenio", "fec_firma_conv"},
    {"Fecha Vigencia Convenio", "fec_vigen_conv"},
    {"Plazo de Duración", "num_plazo_dura"},
    {"Total Activo", "mto_tot_activo", kSheetAmount},
    {"Total Pasivo", "mto_tot_pasivo", kSheetAmount},
    {"Total Patrimonio", "mto_tot_patrim", kSheetAmount},
    {"Ventas Netas", "mto_vtas_netas", kSheetAmount},
    {"Costo de Ventas", "mto_cost_vntas", kSheetAmount},
    {"Otros Ingresos", "mto_otros_ingr", kSheetAmount},
    {"REI Positivo", "mto_rei_positi", kSheetAmount},
    {"REI Negativo", "mto_rei_negati", kSheetAmount},
    {"Otros Gastos", "mto_otros_gast", kSheetAmount},
    {"Distribución Legal de la Renta", "mto_dis_le_rta", kSheetAmount},
    {"Resultado antes de Impto (Utilidad)", "mto_res_utilid", kSheetResult},
    {"Resultado antes de Impto (Pérdida)", "mto_res_perdid", kSheetResult},
};
// The mining tail runs from additions through the tax to the balances for the tax authority and
// for the taxpayer. Its taxable total uses kSheetResult, since one column holds income or loss.
constexpr ColumnSpec kMiningTail[] = {
    {"Adiciones", "mto_adiciones", kSheetAmount},
    {"Deducciones", "mto_deduccione", kSheetAmount},
    {"Total Renta Imponible ó Pérdida", "mto_tot_renta", kSheetResult},
    {"Pérdida de Ejercicios Anteriores", "mto_per_ejer_a", kSheetAmount},
    {"Inversiones en la Amazonía", "mto_inv_amazon", kSheetAmount},
    {"Tasa del Impto a la Renta Aplicada (%)", "tasa_imp_renta"},
    {"Impuesto a la Renta", "mto_imp_renta", kSheetResult},
    {"Otros Créditos s/der.Devolución", "mto_crd_sd_dev", kSheetAmount},
    {"Saldo a favor del ejercicio anterior", "mto_sld_ej_ant", kSheetAmount},
    {"Pagos a Cuenta", "mto_pag_cuenta", kSheetAmount},
    {"Pagos del ITAN", "mto_pagos_itan", kSheetAmount},
    {"Otros Créditos c/der.Devolución", "mto_crd_cd_dev", kSheetAmount},
    {"Saldo a Favor del Fisco", "mto_sld_fa_fis", kSheetResult},
    {"Saldo a favor del Contribuyente", "mto_sld_fa_con", kSheetResult},
};
// The hydrocarbon tail keeps taxable income and loss in two kSheetAmount columns, adds losses from
// other contracts at its head, and stops at the income tax.
constexpr ColumnSpec kHydrocarbonTail[] = {
    {"Pérdida de otros contratos o actividades", "mto_per_ot_cnt", kSheetAmount},
    {"Adiciones", "mto_adiciones", kSheetAmount},
    {"Deducciones", "mto_deduccione", kSheetAmount},
    {"Total Renta Imponible", "mto_tot_renta", kSheetAmount},
    {"Total Pérdida", "mto_tot_perdida", kSheetAmount},
    {"Pérdida de Ejercicios Anteriores", "mto_per_ejer_a", kSheetAmount},
    {"Inversiones en la Amazonía", "mto_inv_amazon", kSheetAmount},
    {"Tasa del Impto a la Renta Aplicada (%)", "tasa_imp_renta"},
    {"Impuesto a la Renta", "mto_imp_renta", kSheetResult},
};
// The code, the description and the fourteen amounts in their fixed order. The table holds bare
// digits; they show, footers too, as every amount of the form does. The account column takes the
// chart's longest name; an amount column the fifteen digits of a ledger sum with its separators.
constexpr int kAccountWidth = 5700;
// Every amount column of the trial balance takes this width.
constexpr int kTrialAmountWidth = 1500;
// Built once by a lambda called at compile time, which needs ColumnaBalance to be usable in
// constant evaluation. Slot 0 is the code, slot 1 the account, and amount n goes to slot 2 + n.
// With fourteen amounts, the array holds sixteen columns, from slot 2 to slot 15.
constexpr auto kTrialBalanceColumns = [] {
  // The code column takes the default width; the account column carries the footer caption
  // Sub-Totales.
  std::array<ColumnSpec, 2 + kMontosBalance> columns{
      ColumnSpec{"Codigo", "codigo"},
      ColumnSpec{.caption = "Cuentas", .field = "descrip", .footer = "Sub-Totales", .width = kAccountWidth}};
  // The loop runs exactly kMontosBalance times over an array of 2 + kMontosBalance, so every slot
  // after the first two is overwritten and none keeps its default ColumnSpec. The amounts are
  // right-aligned and shown as family::kPlano.
  for (std::size_t n = 0; n < kMontosBalance; ++n)
    columns[2 + n] = ColumnSpec{.caption = ColumnaBalance(n).titulo,
                                .field = ColumnaBalance(n).campo,
                                .width = kTrialAmountWidth,
                                .alignment = Align::Right,
                                .shown = family::kPlano};
  // Returned by value into the constexpr array, which kGrids then names like any other column
  // list.
  return columns;
}();

// Each entry names a grid, the data control it binds to, and then one to three column lists, head
// first. There is one entry for each Table node in the complementary and determination trees,
// fourteen in all. dtaPerdidaTributaria, which has a Data node but no Table, has no entry.
constexpr GridSpec kGrids[] = {
    {ctl::grdAlquileres, ctl::dtaAlquileres, kRentalColumns},
    {ctl::grdMermas, ctl::dtaMermas, kDeclarationKey, kShrinkageColumns},
    {ctl::grdDesmedros, ctl::dtaDesmedros, kDeclarationKey, kImpairmentColumns},
    {ctl::grdRegalias, ctl::dtaRegalias, kDeclarationKey, kRoyaltyColumns},
    {ctl::grdPerdidasExtraord, ctl::dtaPerdidasExtraord, kDeclarationKey, kLossColumns},
    {ctl::grdOperAdministradas, ctl::dtaOperAdministradas, kOperationKeyColumns, kAdministratorColumns, kContractColumns},
    {ctl::grdAdmistOperaciones, ctl::dtaAdministradorOper, kOperationKeyColumns, kAdministeredColumns, kContractColumns},
    {ctl::grdDistribucion, ctl::dtaDistribucionUtilidades, kDeclarationKey, kDistributionColumns},
    {ctl::grdGastos, ctl::dtaNoDomiciliados, kNonDomiciledColumns},
    {ctl::grdPricipalesSocios, ctl::dtaSocios, kPartnerColumns},
    {ctl::grdVehiculos, ctl::dtaVehiculos, kVehicleColumns},
    {ctl::grdMineria, ctl::dtaMineria, kMiningHead, kSheetColumns, kMiningTail},
    {ctl::grdHidrocarburos, ctl::dtaHidrocarburos, kHydrocarbonHead, kSheetColumns, kHydrocarbonTail},
    {ctl::grdBalanceAPP, ctl::dtaBalanceAPP, kTrialBalanceColumns},
};

}  // namespace

// Returns a view over kGrids, valid for the whole run, like the two tree functions.
std::span<const GridSpec> GridSpecs() { return kGrids; }

}  // namespace zev::declaration::layout917
