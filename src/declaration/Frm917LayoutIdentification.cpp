// The identification page: the taxpayer's basic data and the answers of its five tabs.
#include <span>

#include "declaration/Frm917LayoutNodes.h"
#include "engine/NombresControles.h"

namespace zev::declaration::layout917 {

namespace {

// The first of five pages of the inner tab control SSTab2, numbered 0 to 4. These five indices
// match the five '|'-separated captions and the count 5 given to the Tabs node at the head of
// kTree. The general page holds the taxpayer's data, the order number, the rectification, ITF,
// domicile, trial-balance and rent questions. Its order number is one control, TxtNumOrdenE,
// written as members 0 and 1: a 10-character field, a "-" label beside it, then a 2-character
// field.
constexpr In kGeneral = Page(ctl::SSTab2, 0);
// The page of exemptions, exclusions, tax benefits, donations and the stability agreement.
// OptContMonExt is nested in Frame16 inside Frame14 and starts disabled.
// Frm917Listas::BotonDeLista reads its member 0 on every list button click to build the Cuenta it
// passes to the list's checks.
constexpr In kExempt = Page(ctl::SSTab2, 1);
// The page of hydrocarbons and mining. Boxes 275 and 276, the hydrocarbon related-activity and
// contract counts, feed a flag in Frm917Listas::BotonDeLista. The flag is true when either box is
// above kCero, and it is worked out again on each click.
constexpr In kMining = Page(ctl::SSTab2, 2);
// The Amazon page puts Frame19 beside Frame21. Frame20 nests Frame28, with Frame29 holding the
// zone pair, the disabled Ubigeo button and field. Frame22 and Frame23 are both placed beside
// within Frame20.
constexpr In kAmazon = Page(ctl::SSTab2, 3);
// The page of company reorganization and ITAN. Box 278 lists the participating companies, and box
// 279 is the unapplied ITAN balance. The two ITAN questions each sit in their own inner frame,
// fraItan and fraItanAnexo, inside Frame41.
constexpr In kReorg = Page(ctl::SSTab2, 4);

// The tree is read in order. The Tabs node comes first, so SSTab2 and its pages exist before any
// frame is placed on them. Each Frame comes before every node Inside it, and within one container
// the order of nodes is the tab order. Moving a node above its container, or reordering siblings,
// changes what holds it or where the focus goes. Many Label1 entries differ only by the index
// given. Box(in, n, text) becomes, through Boxes, a TextBox named kBox with index and last both n.
// For example, Box(..., 216, nullptr, Flow::Beside) is entry box 216 on the same row as the label
// before it, with no text of its own. Lists that start disabled also get kButtonFace as their
// colour.
constexpr Node kTree[] = {
    Tabs(Page(ctl::SSTab1, 0), ctl::SSTab2,
         "&Datos generales|Exoner.y otros benef|Minería e Hidrocarb.|Amazonía y Frontera|Reorg.Socie. - ITAN", 5),

    Frame(kGeneral, ctl::Frame11, -1, "Datos básicos del contribuyente"),
    Text(Inside(ctl::Frame11), ctl::lblRuc, -1, "RUC :").Wide(780),
    Field(Inside(ctl::Frame11), ctl::TxtNumRuc, 11, Align::Right, 1370),
    List(Inside(ctl::Frame11), ctl::CmbRuc, Flow::Over),
    Text(Inside(ctl::Frame11), ctl::lblRazon, -1, "Razón Social :").Wide(1350),
    Field(Inside(ctl::Frame11), ctl::TxtRazon, 40, Align::Left, 0),
    Text(Inside(ctl::Frame11), ctl::lblTelefono, -1, "Teléfono :").Wide(1350),
    Field(Inside(ctl::Frame11), ctl::TxtTelefono, 8, Align::Right, 1000),
    Frame(kGeneral, ctl::fraNOrden, -1, "Número de orden"),
    Field(Inside(ctl::fraNOrden), ctl::TxtNumOrdenE, 10, Align::Right, 1500, Flow::Row).Member(0),
    Text(Inside(ctl::fraNOrden), ctl::lblGuion, -1, "-", Flow::Beside).Wide(150),
    Field(Inside(ctl::fraNOrden), ctl::TxtNumOrdenE, 2, Align::Right, 450).Member(1),
    Frame(kGeneral, ctl::Frame17, -1, "Rectificatoria"),
    Text(Inside(ctl::Frame17), ctl::Label1, 11, "¿La presente declaración rectifica o sustituye a otra?"),
    Pair(Inside(ctl::Frame17), ctl::OptRectifica, "No|Si", Flow::Beside).Chosen(0),
    Text(Inside(ctl::Frame17), ctl::Label1, 29, "Ingrese el concepto que rectifica:"),
    Check(Inside(ctl::Frame17), ctl::ChkRenta, "Renta 3ra. categoría").Disabled(),
    Check(Inside(ctl::Frame17), ctl::ChkITF, "ITF", Flow::Beside).Disabled(),
    Frame(kGeneral, ctl::Frame27, -1, "ITF por regularizar -  Inc. g) Articulo 9 Ley Nro. 28194"),
    Text(Inside(ctl::Frame27), ctl::Label1, 27,
         "¿ Ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o Medios de "
         "Pago ?"),
    Pair(Inside(ctl::Frame27), ctl::OptITF, "No|Si", Flow::Beside),
    Frame(kGeneral, ctl::Frame8, -1, "Condición de domicilio"),
    Pair(Inside(ctl::Frame8), ctl::OptDomiciliado, "No Domiciliado|Domiciliado"),
    Frame(kGeneral, ctl::Frame4, -1, "Balance de Comprobación"),
    Text(Inside(ctl::Frame4), ctl::Label1, 25,
         "¿Ha obtenido ingresos al 31 de diciembre del 2005 iguales o superiores a S/. 1'650,000 (500 UIT) y se "
         "encuentra obligado a declarar el Balance de Comprobación según la Resolución de Superintendencia que "
         "aprueba el presente formulario?"),
    Pair(Inside(ctl::Frame4), ctl::OptActEco, "No|Si", Flow::Beside),
    Frame(kGeneral, ctl::fraAlquileres, -1, "Alquileres"),
    Text(Inside(ctl::fraAlquileres), ctl::lblAlquileres, -1,
         "¿Ha pagado usted alquiler por algún bien mueble o inmueble durante el ejercicio ?"),
    Pair(Inside(ctl::fraAlquileres), ctl::OptAlquileres, "No|Si", Flow::Beside),

    Frame(kExempt, ctl::Frame12, -1, "Exoneración"),
    Text(Inside(ctl::Frame12), ctl::Label1, 7, "¿Está exonerado totalmente del Impuesto a la Renta por alguna norma legal?"),
    Pair(Inside(ctl::Frame12), ctl::OptTipoCont, "No|Si", Flow::Beside),
    Text(Inside(ctl::Frame12), ctl::Label1, 28, "Base Legal :"),
    List(Inside(ctl::Frame12), ctl::cboBaseLegalExonera).Disabled().Colour(kButtonFace),
    Text(Inside(ctl::Frame12), ctl::Label1, 15, "Otros - Especifique :"),
    Box(Inside(ctl::Frame12), 216, nullptr, Flow::Beside).Bare(),
    Text(Inside(ctl::Frame12), ctl::Label1, 71,
         "Nro. Orden form. exonerac. o Nro.  Res. de Intendencia KOVAR que confirma la misma :"),
    Box(Inside(ctl::Frame12), 220, nullptr, Flow::Beside).Bare(),
    Frame(kExempt, ctl::Frame33, -1, "Inafectación"),
    Text(Inside(ctl::Frame33), ctl::lblInafectacion, -1, "¿Está Inafecto al Impuesto a la Renta por alguna norma legal?"),
    Pair(Inside(ctl::Frame33), ctl::OptInafectacion, "No|Si", Flow::Beside),
    Text(Inside(ctl::Frame33), ctl::Label1, 33, "Base Legal :"),
    List(Inside(ctl::Frame33), ctl::cboBaseLegalInafecta).Disabled().Colour(kButtonFace),
    Text(Inside(ctl::Frame33), ctl::Label1, 34, "Otros - Especifique :"),
    Box(Inside(ctl::Frame33), 222, nullptr, Flow::Beside).Bare(),
    Frame(kExempt, ctl::Frame15, -1, "Beneficios Tributarios"),
    Text(Inside(ctl::Frame15), ctl::Label1, 6, "¿Está acogido a Beneficios Tributarios?"),
    Pair(Inside(ctl::Frame15), ctl::OptBeneficiosTrib, "No|Si", Flow::Beside),
    Text(Inside(ctl::Frame15), ctl::Label1, 9, "Rubro del Beneficio :"),
    List(Inside(ctl::Frame15), ctl::cboBeneficiosTrib).Disabled().Colour(kButtonFace),
    Text(Inside(ctl::Frame15), ctl::Label1, 35, "Fecha de Acogimiento :"),
    Date(Inside(ctl::Frame15), ctl::MkePeriodo),
    Text(Inside(ctl::Frame15), ctl::Label1, 36, "Otros - Especifique :"),
    Box(Inside(ctl::Frame15), 201, nullptr, Flow::Beside).Bare(),
    Frame(kExempt, ctl::Frame37, -1, "Donaciones"),
    Text(Inside(ctl::Frame37), ctl::Label1, 39,
         "¿Está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) del articulo 37° "
         "del TUO de la Ley del Impuesto a la Renta?"),
    Pair(Inside(ctl::Frame37), ctl::OptDonaciones, "No|Si", Flow::Beside),
    Box(Inside(ctl::Frame37), 227, "Información  -  Donaciones :"),

    Frame(kExempt, ctl::Frame14, -1, "Convenio de Estabilidad"),
    // The texts of the stability question and of its four kinds of agreement are not known.
    Text(Inside(ctl::Frame14), ctl::Label1, 4, ""),
    Text(Inside(ctl::Frame14), ctl::Label1, 47, "", Flow::Beside),
    Text(Inside(ctl::Frame14), ctl::Label1, 48, "", Flow::Beside),
    Text(Inside(ctl::Frame14), ctl::Label1, 49, "", Flow::Beside),
    Text(Inside(ctl::Frame14), ctl::Label1, 50, "", Flow::Beside),
    Frame(Inside(ctl::Frame14), ctl::Frame13, -1, nullptr, Flow::Beside).Wide(1500),
    Pair(Inside(ctl::Frame13), ctl::OptConvEstab, "No|Si"),
    Text(Inside(ctl::Frame14), ctl::Label1, 46, "Número de orden del formulario con el que comunica el Convenio :"),
    Box(Inside(ctl::Frame14), 224, nullptr, Flow::Beside).Bare(),
    Frame(Inside(ctl::Frame14), ctl::Frame16, -1),
    Text(Inside(ctl::Frame16), ctl::Label1, 30, "¿ Está autorizado a llevar Contabilidad en Moneda Extranjera ?"),
    Pair(Inside(ctl::Frame16), ctl::OptContMonExt, "No|Si", Flow::Beside).Disabled(),
    Frame(Inside(ctl::Frame14), ctl::Frame32, -1, nullptr, Flow::Beside),
    Text(Inside(ctl::Frame32), ctl::Label1, 31,
         "¿ Está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera?"),
    Pair(Inside(ctl::Frame32), ctl::OptDecPagMonExt, "No|Si", Flow::Beside).Disabled(),
    Frame(kMining, ctl::Frame38, -1, "Hidrocarburos Ley 26221"),
    Text(Inside(ctl::Frame38), ctl::Label1, 41,
         "¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u otras "
         "actividades de Hidrocarburos? "),
    Pair(Inside(ctl::Frame38), ctl::OptHidrocarburos, "No|Si", Flow::Beside),
    Box(Inside(ctl::Frame38), 275, "Cantidad de actividades relacionadas : "),
    Box(Inside(ctl::Frame38), 276, "Cantidad de contratos de exploración y/o explotación : "),
    Box(Inside(ctl::Frame38), 277, "Cantidad de otras actividades :"),
    Frame(kMining, ctl::Frame39, -1, "Minería D.S. 014-92-EM "),
    Text(Inside(ctl::Frame39), ctl::Label1, 44,
         "¿Cuenta con Concesiones mineras, de labor general , de transporte minero, de beneficio u otras "
         "actividades mineras? "),
    Pair(Inside(ctl::Frame39), ctl::OptMineria, "No|Si", Flow::Beside),
    Box(Inside(ctl::Frame39), 228, "Cantidad de concesiones y otras actividades :"),

    Frame(kAmazon, ctl::Frame21, -1, "Contribuyentes ubicados en la Amazonía"),
    Text(Inside(ctl::Frame21), ctl::Label1, 17,
         "¿Se dedica a la actividad de comercio y ha reinvertido no menos del 30% de su renta neta en obras de "
         "infraestructura y/o adquisición de bienes de capital orientadas a incrementar el nivel de producción?"),
    Pair(Inside(ctl::Frame21), ctl::OptUbicAmazonia, "No|Si", Flow::Beside),
    Frame(kAmazon, ctl::Frame19, -1, "Acogimiento a la Ley de la Amazonía", Flow::Beside),
    Text(Inside(ctl::Frame19), ctl::Label1, 12,
         "¿Realiza principalmente las actividades agropecuaria, acuicultura, pesca, turismo, o actividades "
         "manufactureras vinculadas al procesamiento, transformación y comercialización de productos primarios "
         "provenientes de estas actividades, o a la transformación o extracción forestal?"),
    Pair(Inside(ctl::Frame19), ctl::OptLeyAmazonia, "No|Si", Flow::Beside),
    Frame(kAmazon, ctl::Frame20, -1, "Régimen de Amazonía"),
    Frame(Inside(ctl::Frame20), ctl::Frame28, -1, "Domicilio Fiscal"),
    Text(Inside(ctl::Frame28), ctl::Label1, 13,
         "¿Su domicilio fiscal se encuentra ubicado en la Amazonía y coincide con el lugar donde tiene su "
         "administración y contabilidad?"),
    Pair(Inside(ctl::Frame28), ctl::OptDomFiscal, "No|Si", Flow::Beside),
    Text(Inside(ctl::Frame28), ctl::Label1, 14, "Señale la Zona a la que corresponde la ubicación de su domicilio"),
    Frame(Inside(ctl::Frame28), ctl::Frame29, -1),
    Pair(Inside(ctl::Frame29), ctl::OptZona, "Zona 1|Zona 2"),
    Button(Inside(ctl::Frame29), ctl::CmdZona1, "Ubigeo", Flow::Row).Wide(900).Disabled(),
    Field(Inside(ctl::Frame29), ctl::TxtUbigeo, 0, Align::Left, 0).Disabled().Colour(kButtonFace),
    Frame(Inside(ctl::Frame20), ctl::Frame22, -1, "Registros Públicos", Flow::Beside),
    Text(Inside(ctl::Frame22), ctl::Label1, 20, "Oficina Registral"),
    Field(Inside(ctl::Frame22), ctl::TxtOfReg, 15, Align::Right, 1500),
    Text(Inside(ctl::Frame22), ctl::Label1, 18, "Tomo o Ficha"),
    Field(Inside(ctl::Frame22), ctl::TxtFicha, 15, Align::Right, 1500),
    Text(Inside(ctl::Frame22), ctl::Label1, 19, "Folio"),
    Field(Inside(ctl::Frame22), ctl::TxtFolio, 15, Align::Right, 1500),
    Text(Inside(ctl::Frame22), ctl::Label1, 22, "Asiento"),
    Field(Inside(ctl::Frame22), ctl::TxtAsiento, 15, Align::Right, 1500),
    Frame(Inside(ctl::Frame20), ctl::Frame23, -1, "Activos Fijos", Flow::Beside),
    Text(Inside(ctl::Frame23), ctl::Label1, 24, "Monto de activos fijos al 31/12/2005 ubicados en la Amazonía :"),
    Field(Inside(ctl::Frame23), ctl::TxtActFijAmazonia, 12, Align::Right, 1200),
    Text(Inside(ctl::Frame23), ctl::Label1, 23,
         "Recuerde que en la amazonía debe encontrarse como minimo el 70% de sus activos fijos. Dentro de este "
         "porcentaje, debe encontrarse la totalidad de los medios de producción"),

    Frame(kReorg, ctl::Frame40, -1, "Reorganización de Sociedades"),
    Text(Inside(ctl::Frame40), ctl::lblReorganizacion, -1,
         "¿Ha participado como adquirente en un proceso de reorganización de sociedades durante el ejercicio? "),
    Pair(Inside(ctl::Frame40), ctl::OptReorganizacion, "No|Si", Flow::Beside),
    Text(Inside(ctl::Frame40), ctl::lblTipoReorganizacion, -1, "Tipo de Reorganización :"),
    List(Inside(ctl::Frame40), ctl::cboTipoReorganizacion),
    Text(Inside(ctl::Frame40), ctl::lblFechaReorganiza, -1, "Fecha de Reorganización :"),
    Date(Inside(ctl::Frame40), ctl::mkeFechaReorganiza),
    Box(Inside(ctl::Frame40), 278, "Empresas participantes :"),
    Frame(kReorg, ctl::Frame41, -1, "Impuesto Temporal a los Activos Netos - ITAN"),
    Frame(Inside(ctl::Frame41), ctl::fraItan, -1),
    Text(Inside(ctl::fraItan), ctl::lblItan, -1,
         "¿ Ha presentado el Formulario Virtual - ZEV 931 del Impuesto Temporal a los Activos Netos - ITAN ?"),
    Pair(Inside(ctl::fraItan), ctl::OptItan, "No|Si", Flow::Beside),
    Frame(Inside(ctl::Frame41), ctl::fraItanAnexo, -1),
    Text(Inside(ctl::fraItanAnexo), ctl::lblItanAnexo, -1,
         "¿Presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° "
         "025-2005 EF)?"),
    Pair(Inside(ctl::fraItanAnexo), ctl::OptItanAnexo, "No|Si", Flow::Beside),
    Text(Inside(ctl::Frame41), ctl::lblItanPagos, -1,
         " Los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN son utilizados como :"),
    Checks(Inside(ctl::Frame41), ctl::chkItanPagos, "Gasto|Crédito"),
    Box(Inside(ctl::Frame41), 279, "Saldo de ITAN no aplicado como crédito :"),
};

}  // namespace

// Returns a view over the constant array kTree, which has static storage, so the span stays valid
// for the whole run. Its size is the number of nodes in kTree. The layout adds this table first
// among the main tabs' page tables, in the order the header declares them.
std::span<const Node> IdentificationTree() { return kTree; }

}  // namespace zev::declaration::layout917
