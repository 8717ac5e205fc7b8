// The complementary information with its detail lists, and the ITF.
#include <span>

#include "declaration/Frm917LayoutNodes.h"
#include "engine/NombresControles.h"

namespace zev::declaration::layout917 {

namespace {

// Nodes placed with kItf go into Frame30, which the tree creates last, on page 6 of SSTab1, with
// the Fill flow. Only the Boxes(kItf, 155, 160) node uses it, so a new ITF box takes this
// placement and goes after that Frame node.
constexpr In kItf = Inside(ctl::Frame30);
// frame1 is one control name shared by several frames, told apart by the index given here. Index 8
// is the frame the tree creates on page 5 of SSTab4, the principal partners page, and that Frame
// node carries the same 8. If one index changes without the other, the partners' data control,
// grid, buttons and boxes 1 to 4, 245, 249 and 264 no longer land in that frame.
constexpr In kPartners = Inside(ctl::frame1, 8);
// Index 0 of frame1 is the frame on page 6 of SSTab4, the rentals page. The determination tree
// uses indices 1, 2, 3, 4, 6 and 7 of the same control, so a new frame1 here needs an index that
// none of these uses. As on every list page of this tree, the data control comes before the grid,
// and the grid before its buttons.
constexpr In kRentals = Inside(ctl::frame1, 0);
// The room of the words before a name box or a list, so that the boxes line up.
constexpr int kNameText = 1800;

// Nodes are in the order the tree lists them, and each names its place: either a page of a tab
// control, Page(tabs, n), or the inside of a container, Inside(control) or Inside(control, index).
// Every tab control and frame here comes before any node placed in it. SSTab4 sits on page 5 of
// SSTab1, and its pages 0 to 9 match its ten captions in order; SSTab6 and SSTab7 nest on its
// pages 7 and 8. A Box with no caption, such as 209 or 225, leaves its words to the
// lblTextoCasilla label of the same number just before it.
constexpr Node kTree[] = {
    Tabs(Page(ctl::SSTab1, 5), ctl::SSTab4,
         "Información Genera&l|Retención 4.1% - Distribución de Utilidades|Pérdidas Extraordinarias|"
         "Gastos y/o costos con No domic. deduc. de 3ra Cat.|Identificación Vehículos cat. A2, A3, A4|"
         "50 Principales socios, asociados y otros|Alquileres Pagados|Mermas  /  Desmedros|"
         "Operaciones Financieras|Regalías a Beneficiarios Domiciliados",
         5),
    Frame(Page(ctl::SSTab4, 0), ctl::Frame5, -1, "Monto de ingresos anuales no considerados"),
    Text(Inside(ctl::Frame5), ctl::Label12, 1,
         "¿Ha sido ud.parte de una asociación, entidad o contrato de colaboración empresarial ?"),
    Pair(Inside(ctl::Frame5), ctl::OptIngAnual, "No|Si", Flow::Beside).Chosen(0),
    Text(Inside(ctl::Frame5), ctl::Label1, 52, "Total ingresos anuales :   "),
    Box(Inside(ctl::Frame5), 215, nullptr, Flow::Beside).Bare(),
    // The accountant's and the representative's boxes take the printed declaration's words; a
    // label is numbered by the box it names.
    Frame(Page(ctl::SSTab4, 0), ctl::Frame6, -1, "Datos del contador"),
    Text(Inside(ctl::Frame6), ctl::lblTextoCasilla, 815, "Apellidos :").Wide(kNameText),
    Field(Inside(ctl::Frame6), ctl::TxtNombreA, 15, Align::Left, 0),
    Text(Inside(ctl::Frame6), ctl::lblTextoCasilla, 814, "Nombres :").Wide(kNameText),
    Field(Inside(ctl::Frame6), ctl::TxtNombreN, 15, Align::Left, 0),
    Box(Inside(ctl::Frame6), 208, "RUC :"),
    Text(Inside(ctl::Frame6), ctl::lblTextoCasilla, 209, "Código de zona de la colegiatura o registro :"),
    List(Inside(ctl::Frame6), ctl::CmbZona, Flow::Row),
    Box(Inside(ctl::Frame6), 209),
    Box(Inside(ctl::Frame6), 211, "C. P. C.  Nro. :"),
    Box(Inside(ctl::Frame6), 212, "C. M. A.  Nro. :"),
    Frame(Page(ctl::SSTab4, 0), ctl::Frame7, -1, "Datos del representante legal"),
    Text(Inside(ctl::Frame7), ctl::lblTextoCasilla, 817, "Apellidos :").Wide(kNameText),
    Field(Inside(ctl::Frame7), ctl::txtApellidoRL, 15, Align::Left, 0),
    Text(Inside(ctl::Frame7), ctl::lblTextoCasilla, 818, "Nombres :").Wide(kNameText),
    Field(Inside(ctl::Frame7), ctl::txtNombreRL, 15, Align::Left, 0),
    Text(Inside(ctl::Frame7), ctl::lblTextoCasilla, 225, "Tipo de Documento :").Wide(kNameText),
    List(Inside(ctl::Frame7), ctl::cboTipDocRepLegal),
    Box(Inside(ctl::Frame7), 225),
    Box(Inside(ctl::Frame7), 226, "Número de Documento :"),
    Frame(Page(ctl::SSTab4, 0), ctl::Frame45, -1, "Información de personal discapacitado empleado"),
    Box(Inside(ctl::Frame45), 289, "Número empleado de personal discapacitado :"),
    Box(Inside(ctl::Frame45), 290, "Total remuneración a discapacitados :"),
    Box(Inside(ctl::Frame45), 291, "Porcentaje de personal con discapacidad contratado :").Lines(2),

    Data(Page(ctl::SSTab4, 1), ctl::dtaDistribucionUtilidades),
    Table(Page(ctl::SSTab4, 1), ctl::grdDistribucion),
    Buttons(Page(ctl::SSTab4, 1), ctl::cmdDistribucion, kNuevoImportar),

    Frame(Page(ctl::SSTab4, 2), ctl::fraPerdidaExtraord, -1),
    Text(Inside(ctl::fraPerdidaExtraord), ctl::lblPerdidaExtraord, -1,
         "¿Ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su "
         "perjuicio durante el 2005 ?"),
    Pair(Inside(ctl::fraPerdidaExtraord), ctl::OptPerdidaExtraord, "No|Si", Flow::Beside),
    Data(Page(ctl::SSTab4, 2), ctl::dtaPerdidasExtraord),
    Table(Page(ctl::SSTab4, 2), ctl::grdPerdidasExtraord),
    Buttons(Page(ctl::SSTab4, 2), ctl::cmdPerdidasExtraord, kNuevo).Disabled(),
    Data(Page(ctl::SSTab4, 2), ctl::dtaPerdidaTributaria),

    Data(Page(ctl::SSTab4, 3), ctl::dtaNoDomiciliados),
    Table(Page(ctl::SSTab4, 3), ctl::grdGastos),
    Buttons(Page(ctl::SSTab4, 3), ctl::cmdNoDomic, kNuevo),
    Text(Page(ctl::SSTab4, 3), ctl::lblTotalNoSujeto, -1, "Total no sujeto a Retención :"),
    Field(Page(ctl::SSTab4, 3), ctl::txtTotalNoSujeto, 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),
    Text(Page(ctl::SSTab4, 3), ctl::lblTotalSujeto, -1, "Total sujeto a Retención :", Flow::Beside),
    Field(Page(ctl::SSTab4, 3), ctl::txtTotalSujeto, 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),

    Data(Page(ctl::SSTab4, 4), ctl::dtaVehiculos),
    Table(Page(ctl::SSTab4, 4), ctl::grdVehiculos),
    Buttons(Page(ctl::SSTab4, 4), ctl::cmdVehiculos, kNuevo),
    Box(Page(ctl::SSTab4, 4), 876),
    Box(Page(ctl::SSTab4, 4), 877, nullptr, Flow::Beside),

    Frame(Page(ctl::SSTab4, 5), ctl::frame1, 8, nullptr, Flow::Fill),
    Data(kPartners, ctl::dtaSocios),
    Table(kPartners, ctl::grdPricipalesSocios),
    Buttons(kPartners, ctl::cmdSocios, kNuevoImportar),
    Box(kPartners, 1),
    Box(kPartners, 2, nullptr, Flow::Beside),
    Box(kPartners, 3, nullptr, Flow::Beside),
    Box(kPartners, 4, nullptr, Flow::Beside),
    Box(kPartners, 245),
    Box(kPartners, 249),
    Box(kPartners, 264),

    Frame(Page(ctl::SSTab4, 6), ctl::frame1, 0, nullptr, Flow::Fill),
    Data(kRentals, ctl::dtaAlquileres),
    Table(kRentals, ctl::grdAlquileres),
    Buttons(kRentals, ctl::cmdAlquileres, kNuevo),
    Box(kRentals, 5),
    Box(kRentals, 6),
    Box(kRentals, 12),

    Tabs(Page(ctl::SSTab4, 7), ctl::SSTab6, "Mermas|Desmedros", 2),
    Frame(Page(ctl::SSTab6, 0), ctl::fraMermas, -1),
    Text(Inside(ctl::fraMermas), ctl::lblMermas, -1, "¿ Ha deducido gastos por mermas en el ejercicio gravable 2005 ?"),
    Pair(Inside(ctl::fraMermas), ctl::OptMermas, "No|Si", Flow::Beside),
    Data(Page(ctl::SSTab6, 0), ctl::dtaMermas),
    Table(Page(ctl::SSTab6, 0), ctl::grdMermas),
    Buttons(Page(ctl::SSTab6, 0), ctl::cmdMermas, kNuevo).Disabled(),
    Frame(Page(ctl::SSTab6, 1), ctl::fraDesmedros, -1),
    Text(Inside(ctl::fraDesmedros), ctl::lblDesmedros, -1,
         "¿ Ha deducido gastos por desmedros en el ejercicio gravable 2005?"),
    Pair(Inside(ctl::fraDesmedros), ctl::OptDesmedros, "No|Si", Flow::Beside),
    Data(Page(ctl::SSTab6, 1), ctl::dtaDesmedros),
    Table(Page(ctl::SSTab6, 1), ctl::grdDesmedros),
    Buttons(Page(ctl::SSTab6, 1), ctl::cmdDesmedros, kNuevo).Disabled(),

    Tabs(Page(ctl::SSTab4, 8), ctl::SSTab7,
         "Operaciones Financieras que le han Administrado|Operaciones Financieras Administradas a Terceros", 2),
    Frame(Page(ctl::SSTab7, 0), ctl::fraOperFinAdmin, -1),
    Text(Inside(ctl::fraOperFinAdmin), ctl::lblOperFinAdmin, -1,
         "¿Durante el 2005 le han administrado sus operaciones financieras?"),
    Pair(Inside(ctl::fraOperFinAdmin), ctl::OptOperFinAdmin, "No|Si", Flow::Beside),
    Data(Page(ctl::SSTab7, 0), ctl::dtaOperAdministradas),
    Table(Page(ctl::SSTab7, 0), ctl::grdOperAdministradas),
    Buttons(Page(ctl::SSTab7, 0), ctl::cmdOperAdminis, kNuevo).Disabled(),
    Frame(Page(ctl::SSTab7, 1), ctl::fraOperAdminFin, -1),
    Text(Inside(ctl::fraOperAdminFin), ctl::lblOperAdminFin, -1,
         "¿Durante el 2005 ha administrado operaciones financieras que correspondan a terceros?"),
    Pair(Inside(ctl::fraOperAdminFin), ctl::OptOperAdminFin, "No|Si", Flow::Beside),
    Data(Page(ctl::SSTab7, 1), ctl::dtaAdministradorOper),
    Table(Page(ctl::SSTab7, 1), ctl::grdAdmistOperaciones),
    Buttons(Page(ctl::SSTab7, 1), ctl::cmdAdministradorOper, kNuevo).Disabled(),

    Frame(Page(ctl::SSTab4, 9), ctl::fraRegalias, -1),
    Text(Inside(ctl::fraRegalias), ctl::lblRegalias, -1,
         "¿ Ha devengado Regalías a Beneficiarios Domiciliados durante el ejercicio 2005?"),
    Pair(Inside(ctl::fraRegalias), ctl::OptRegalias, "No|Si", Flow::Beside),
    Data(Page(ctl::SSTab4, 9), ctl::dtaRegalias),
    Table(Page(ctl::SSTab4, 9), ctl::grdRegalias),
    Buttons(Page(ctl::SSTab4, 9), ctl::cmdRegalias, kNuevo).Disabled(),

    // On the complementary tabs but on none of their pages: never in sight.
    Box(Inside(ctl::SSTab4), 854).At(-20000, 0, 1500, 285),
    Box(Inside(ctl::SSTab4), 856).At(-20000, 360, 1500, 285),
    Box(Inside(ctl::SSTab4), 858).At(-20000, 720, 1500, 285),

    // The ITF.
    Frame(Page(ctl::SSTab1, 6), ctl::Frame30, -1, "Impuesto a las Transacciones Financieras", Flow::Fill),
    Boxes(kItf, 155, 160),
};

}  // namespace

// Returns a view over kTree rather than a copy. The array is constexpr at namespace scope, so the
// span stays valid for the whole run, and the nodes cannot be changed through it.
std::span<const Node> ComplementaryTree() { return kTree; }

}  // namespace zev::declaration::layout917
