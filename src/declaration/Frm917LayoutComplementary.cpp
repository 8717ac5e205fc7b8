// The complementary information with its detail lists, and the ITF.
#include <span>

#include "declaration/Frm917LayoutNodes.h"

namespace zev::declaration::layout917 {

namespace {

constexpr In kItf = Inside("Frame30");
constexpr In kPartners = Inside("frame1", 8);
constexpr In kRentals = Inside("frame1", 0);

constexpr Node kTree[] = {
    Tabs(Page("SSTab1", 5), "SSTab4",
         "Información Genera&l|Retención 4.1% - Distribución de Utilidades|Pérdidas Extraordinarias|"
         "Gastos y/o costos con No domic. deduc. de 3ra Cat.|Identificación Vehículos cat. A2, A3, A4|"
         "50 Principales socios, asociados y otros|Alquileres Pagados|Mermas  /  Desmedros|"
         "Operaciones Financieras|Regalías a Beneficiarios Domiciliados",
         5),
    Frame(Page("SSTab4", 0), "Frame5", -1, "Monto de ingresos anuales no considerados"),
    Text(Inside("Frame5"), "Label12", 1,
         "¿Ha sido ud.parte de una asociación, entidad o contrato de colaboración empresarial ?"),
    Pair(Inside("Frame5"), "OptIngAnual", "No|Si", Flow::Beside).Chosen(0),
    Text(Inside("Frame5"), "Label1", 52, "Total ingresos anuales :   "),
    Box(Inside("Frame5"), 215, nullptr, Flow::Beside).Bare(),
    Frame(Page("SSTab4", 0), "Frame6", -1, "Datos del contador"),
    Field(Inside("Frame6"), "TxtNombreA", 15, Align::Left, 0, Flow::Row),
    Field(Inside("Frame6"), "TxtNombreN", 15, Align::Left, 0),
    Box(Inside("Frame6"), 208),
    List(Inside("Frame6"), "CmbZona", Flow::Row),
    Box(Inside("Frame6"), 209),
    Box(Inside("Frame6"), 211),
    Box(Inside("Frame6"), 212, nullptr, Flow::Beside),
    Frame(Page("SSTab4", 0), "Frame7", -1, "Datos del representante legal"),
    Field(Inside("Frame7"), "txtApellidoRL", 15, Align::Left, 0, Flow::Row),
    Field(Inside("Frame7"), "txtNombreRL", 15, Align::Left, 0),
    List(Inside("Frame7"), "cboTipDocRepLegal", Flow::Row),
    Box(Inside("Frame7"), 225),
    Box(Inside("Frame7"), 226),
    Frame(Page("SSTab4", 0), "Frame45", -1, "Información de personal discapacitado empleado"),
    Box(Inside("Frame45"), 289),
    Box(Inside("Frame45"), 290, nullptr, Flow::Beside),
    Box(Inside("Frame45"), 291),

    Data(Page("SSTab4", 1), "dtaDistribucionUtilidades"),
    Table(Page("SSTab4", 1), "grdDistribucion"),
    Buttons(Page("SSTab4", 1), "cmdDistribucion", kNuevoImportar),

    Frame(Page("SSTab4", 2), "fraPerdidaExtraord", -1),
    Text(Inside("fraPerdidaExtraord"), "lblPerdidaExtraord", -1,
         "¿Ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su "
         "perjuicio durante el 2005 ?"),
    Pair(Inside("fraPerdidaExtraord"), "OptPerdidaExtraord", "No|Si", Flow::Beside),
    Data(Page("SSTab4", 2), "dtaPerdidasExtraord"),
    Table(Page("SSTab4", 2), "grdPerdidasExtraord"),
    Buttons(Page("SSTab4", 2), "cmdPerdidasExtraord", kNuevo).Disabled(),
    Data(Page("SSTab4", 2), "dtaPerdidaTributaria"),

    Data(Page("SSTab4", 3), "dtaNoDomiciliados"),
    Table(Page("SSTab4", 3), "grdGastos"),
    Buttons(Page("SSTab4", 3), "cmdNoDomic", kNuevo),
    Text(Page("SSTab4", 3), "lblTotalNoSujeto", -1, "Total no sujeto a Retención :"),
    Field(Page("SSTab4", 3), "txtTotalNoSujeto", 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),
    Text(Page("SSTab4", 3), "lblTotalSujeto", -1, "Total sujeto a Retención :", Flow::Beside),
    Field(Page("SSTab4", 3), "txtTotalSujeto", 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),

    Data(Page("SSTab4", 4), "dtaVehiculos"),
    Table(Page("SSTab4", 4), "grdVehiculos"),
    Buttons(Page("SSTab4", 4), "cmdVehiculos", kNuevo),
    Box(Page("SSTab4", 4), 876),
    Box(Page("SSTab4", 4), 877, nullptr, Flow::Beside),

    Frame(Page("SSTab4", 5), "frame1", 8, nullptr, Flow::Fill),
    Data(kPartners, "dtaSocios"),
    Table(kPartners, "grdPricipalesSocios"),
    Buttons(kPartners, "cmdSocios", kNuevoImportar),
    Box(kPartners, 1),
    Box(kPartners, 2, nullptr, Flow::Beside),
    Box(kPartners, 3, nullptr, Flow::Beside),
    Box(kPartners, 4, nullptr, Flow::Beside),
    Box(kPartners, 245),
    Box(kPartners, 249),
    Box(kPartners, 264),

    Frame(Page("SSTab4", 6), "frame1", 0, nullptr, Flow::Fill),
    Data(kRentals, "dtaAlquileres"),
    Table(kRentals, "grdAlquileres"),
    Buttons(kRentals, "cmdAlquileres", kNuevo),
    Box(kRentals, 5),
    Box(kRentals, 6),
    Box(kRentals, 12),

    Tabs(Page("SSTab4", 7), "SSTab6", "Mermas|Desmedros", 2),
    Frame(Page("SSTab6", 0), "fraMermas", -1),
    Text(Inside("fraMermas"), "lblMermas", -1, "¿ Ha deducido gastos por mermas en el ejercicio gravable 2005 ?"),
    Pair(Inside("fraMermas"), "OptMermas", "No|Si", Flow::Beside),
    Data(Page("SSTab6", 0), "dtaMermas"),
    Table(Page("SSTab6", 0), "grdMermas"),
    Buttons(Page("SSTab6", 0), "cmdMermas", kNuevo).Disabled(),
    Frame(Page("SSTab6", 1), "fraDesmedros", -1),
    Text(Inside("fraDesmedros"), "lblDesmedros", -1,
         "¿ Ha deducido gastos por desmedros en el ejercicio gravable 2005?"),
    Pair(Inside("fraDesmedros"), "OptDesmedros", "No|Si", Flow::Beside),
    Data(Page("SSTab6", 1), "dtaDesmedros"),
    Table(Page("SSTab6", 1), "grdDesmedros"),
    Buttons(Page("SSTab6", 1), "cmdDesmedros", kNuevo).Disabled(),

    Tabs(Page("SSTab4", 8), "SSTab7",
         "Operaciones Financieras que le han Administrado|Operaciones Financieras Administradas a Terceros", 2),
    Frame(Page("SSTab7", 0), "fraOperFinAdmin", -1),
    Text(Inside("fraOperFinAdmin"), "lblOperFinAdmin", -1,
         "¿Durante el 2005 le han administrado sus operaciones financieras?"),
    Pair(Inside("fraOperFinAdmin"), "OptOperFinAdmin", "No|Si", Flow::Beside),
    Data(Page("SSTab7", 0), "dtaOperAdministradas"),
    Table(Page("SSTab7", 0), "grdOperAdministradas"),
    Buttons(Page("SSTab7", 0), "cmdOperAdminis", kNuevo).Disabled(),
    Frame(Page("SSTab7", 1), "fraOperAdminFin", -1),
    Text(Inside("fraOperAdminFin"), "lblOperAdminFin", -1,
         "¿Durante el 2005 ha administrado operaciones financieras que correspondan a terceros?"),
    Pair(Inside("fraOperAdminFin"), "OptOperAdminFin", "No|Si", Flow::Beside),
    Data(Page("SSTab7", 1), "dtaAdministradorOper"),
    Table(Page("SSTab7", 1), "grdAdmistOperaciones"),
    Buttons(Page("SSTab7", 1), "cmdAdministradorOper", kNuevo).Disabled(),

    Frame(Page("SSTab4", 9), "fraRegalias", -1),
    Text(Inside("fraRegalias"), "lblRegalias", -1,
         "¿ Ha devengado Regalías a Beneficiarios Domiciliados durante el ejercicio 2005?"),
    Pair(Inside("fraRegalias"), "OptRegalias", "No|Si", Flow::Beside),
    Data(Page("SSTab4", 9), "dtaRegalias"),
    Table(Page("SSTab4", 9), "grdRegalias"),
    Buttons(Page("SSTab4", 9), "cmdRegalias", kNuevo).Disabled(),

    // On the complementary tabs but on none of their pages: never in sight.
    Box(Inside("SSTab4"), 854).At(-20000, 0, 1500, 285),
    Box(Inside("SSTab4"), 856).At(-20000, 360, 1500, 285),
    Box(Inside("SSTab4"), 858).At(-20000, 720, 1500, 285),

    // The ITF.
    Frame(Page("SSTab1", 6), "Frame30", -1, "Impuesto a las Transacciones Financieras", Flow::Fill),
    Boxes(kItf, 155, 160),
};

}  // namespace

std::span<const Node> ComplementaryTree() { return kTree; }

}  // namespace zev::declaration::layout917
