// The identification page: the taxpayer's basic data and the answers of its five tabs.
#include <span>

#include "declaration/Frm917LayoutNodes.h"

namespace zev::declaration::layout917 {

namespace {

constexpr In kGeneral = Page("SSTab2", 0);
constexpr In kExempt = Page("SSTab2", 1);
constexpr In kMining = Page("SSTab2", 2);
constexpr In kAmazon = Page("SSTab2", 3);
constexpr In kReorg = Page("SSTab2", 4);

constexpr Node kTree[] = {
    Tabs(Page("SSTab1", 0), "SSTab2",
         "&Datos generales|Exoner.y otros benef|Minería e Hidrocarb.|Amazonía y Frontera|Reorg.Socie. - ITAN", 5),

    Frame(kGeneral, "Frame11", -1, "Datos básicos del contribuyente"),
    Text(Inside("Frame11"), "lblRuc", -1, "RUC :").Wide(780),
    Field(Inside("Frame11"), "TxtNumRuc", 11, Align::Right, 1370),
    List(Inside("Frame11"), "CmbRuc", Flow::Over),
    Text(Inside("Frame11"), "lblRazon", -1, "Razón Social :").Wide(1350),
    Field(Inside("Frame11"), "TxtRazon", 40, Align::Left, 0),
    Text(Inside("Frame11"), "lblTelefono", -1, "Teléfono :").Wide(1350),
    Field(Inside("Frame11"), "TxtTelefono", 8, Align::Right, 1000),
    Frame(kGeneral, "fraNOrden", -1, "Número de orden"),
    Field(Inside("fraNOrden"), "TxtNumOrdenE", 10, Align::Right, 1500, Flow::Row).Member(0),
    Text(Inside("fraNOrden"), "lblGuion", -1, "-", Flow::Beside).Wide(150),
    Field(Inside("fraNOrden"), "TxtNumOrdenE", 2, Align::Right, 450).Member(1),
    Frame(kGeneral, "Frame17", -1, "Rectificatoria"),
    Text(Inside("Frame17"), "Label1", 11, "¿La presente declaración rectifica o sustituye a otra?"),
    Pair(Inside("Frame17"), "OptRectifica", "No|Si", Flow::Beside).Chosen(0),
    Text(Inside("Frame17"), "Label1", 29, "Ingrese el concepto que rectifica:"),
    Check(Inside("Frame17"), "ChkRenta", "Renta 3ra. categoría").Disabled(),
    Check(Inside("Frame17"), "ChkITF", "ITF", Flow::Beside).Disabled(),
    Frame(kGeneral, "Frame27", -1, "ITF por regularizar -  Inc. g) Articulo 9 Ley Nro. 28194"),
    Text(Inside("Frame27"), "Label1", 27,
         "¿ Ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o Medios de "
         "Pago ?"),
    Pair(Inside("Frame27"), "OptITF", "No|Si", Flow::Beside),
    Frame(kGeneral, "Frame8", -1, "Condición de domicilio"),
    Pair(Inside("Frame8"), "OptDomiciliado", "No Domiciliado|Domiciliado"),
    Frame(kGeneral, "Frame4", -1, "Balance de Comprobación"),
    Text(Inside("Frame4"), "Label1", 25,
         "¿Ha obtenido ingresos al 31 de diciembre del 2005 iguales o superiores a S/. 1'650,000 (500 UIT) y se "
         "encuentra obligado a declarar el Balance de Comprobación según la Resolución de Superintendencia que "
         "aprueba el presente formulario?"),
    Pair(Inside("Frame4"), "OptActEco", "No|Si", Flow::Beside),
    Frame(kGeneral, "fraAlquileres", -1, "Alquileres"),
    Text(Inside("fraAlquileres"), "lblAlquileres", -1,
         "¿Ha pagado usted alquiler por algún bien mueble o inmueble durante el ejercicio ?"),
    Pair(Inside("fraAlquileres"), "OptAlquileres", "No|Si", Flow::Beside),

    Frame(kExempt, "Frame12", -1, "Exoneración"),
    Text(Inside("Frame12"), "Label1", 7, "¿Está exonerado totalmente del Impuesto a la Renta por alguna norma legal?"),
    Pair(Inside("Frame12"), "OptTipoCont", "No|Si", Flow::Beside),
    Text(Inside("Frame12"), "Label1", 28, "Base Legal :"),
    List(Inside("Frame12"), "cboBaseLegalExonera").Disabled().Colour(kButtonFace),
    Text(Inside("Frame12"), "Label1", 15, "Otros - Especifique :"),
    Box(Inside("Frame12"), 216, nullptr, Flow::Beside).Bare(),
    Text(Inside("Frame12"), "Label1", 71,
         "Nro. Orden form. exonerac. o Nro.  Res. de Intendencia KOVAR que confirma la misma :"),
    Box(Inside("Frame12"), 220, nullptr, Flow::Beside).Bare(),
    Frame(kExempt, "Frame33", -1, "Inafectación"),
    Text(Inside("Frame33"), "lblInafectacion", -1, "¿Está Inafecto al Impuesto a la Renta por alguna norma legal?"),
    Pair(Inside("Frame33"), "OptInafectacion", "No|Si", Flow::Beside),
    Text(Inside("Frame33"), "Label1", 33, "Base Legal :"),
    List(Inside("Frame33"), "cboBaseLegalInafecta").Disabled().Colour(kButtonFace),
    Text(Inside("Frame33"), "Label1", 34, "Otros - Especifique :"),
    Box(Inside("Frame33"), 222, nullptr, Flow::Beside).Bare(),
    Frame(kExempt, "Frame15", -1, "Beneficios Tributarios"),
    Text(Inside("Frame15"), "Label1", 6, "¿Está acogido a Beneficios Tributarios?"),
    Pair(Inside("Frame15"), "OptBeneficiosTrib", "No|Si", Flow::Beside),
    Text(Inside("Frame15"), "Label1", 9, "Rubro del Beneficio :"),
    List(Inside("Frame15"), "cboBeneficiosTrib").Disabled().Colour(kButtonFace),
    Text(Inside("Frame15"), "Label1", 35, "Fecha de Acogimiento :"),
    Date(Inside("Frame15"), "MkePeriodo"),
    Text(Inside("Frame15"), "Label1", 36, "Otros - Especifique :"),
    Box(Inside("Frame15"), 201, nullptr, Flow::Beside).Bare(),
    Frame(kExempt, "Frame37", -1, "Donaciones"),
    Text(Inside("Frame37"), "Label1", 39,
         "¿Está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) del articulo 37° "
         "del TUO de la Ley del Impuesto a la Renta?"),
    Pair(Inside("Frame37"), "OptDonaciones", "No|Si", Flow::Beside),
    Box(Inside("Frame37"), 227, "Información  -  Donaciones :"),

    Frame(kExempt, "Frame14", -1, "Convenio de Estabilidad"),
    // The texts of the stability question and of its four kinds of agreement are not known.
    Text(Inside("Frame14"), "Label1", 4, ""),
    Text(Inside("Frame14"), "Label1", 47, "", Flow::Beside),
    Text(Inside("Frame14"), "Label1", 48, "", Flow::Beside),
    Text(Inside("Frame14"), "Label1", 49, "", Flow::Beside),
    Text(Inside("Frame14"), "Label1", 50, "", Flow::Beside),
    Frame(Inside("Frame14"), "Frame13", -1, nullptr, Flow::Beside).Wide(1500),
    Pair(Inside("Frame13"), "OptConvEstab", "No|Si"),
    Text(Inside("Frame14"), "Label1", 46, "Número de orden del formulario con el que comunica el Convenio :"),
    Box(Inside("Frame14"), 224, nullptr, Flow::Beside).Bare(),
    Frame(Inside("Frame14"), "Frame16", -1),
    Text(Inside("Frame16"), "Label1", 30, "¿ Está autorizado a llevar Contabilidad en Moneda Extranjera ?"),
    Pair(Inside("Frame16"), "OptContMonExt", "No|Si", Flow::Beside).Disabled(),
    Frame(Inside("Frame14"), "Frame32", -1, nullptr, Flow::Beside),
    Text(Inside("Frame32"), "Label1", 31,
         "¿ Está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera?"),
    Pair(Inside("Frame32"), "OptDecPagMonExt", "No|Si", Flow::Beside).Disabled(),
    Frame(kMining, "Frame38", -1, "Hidrocarburos Ley 26221"),
    Text(Inside("Frame38"), "Label1", 41,
         "¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u otras "
         "actividades de Hidrocarburos? "),
    Pair(Inside("Frame38"), "OptHidrocarburos", "No|Si", Flow::Beside),
    Box(Inside("Frame38"), 275, "Cantidad de actividades relacionadas : "),
    Box(Inside("Frame38"), 276, "Cantidad de contratos de exploración y/o explotación : "),
    Box(Inside("Frame38"), 277, "Cantidad de otras actividades :"),
    Frame(kMining, "Frame39", -1, "Minería D.S. 014-92-EM "),
    Text(Inside("Frame39"), "Label1", 44,
         "¿Cuenta con Concesiones mineras, de labor general , de transporte minero, de beneficio u otras "
         "actividades mineras? "),
    Pair(Inside("Frame39"), "OptMineria", "No|Si", Flow::Beside),
    Box(Inside("Frame39"), 228, "Cantidad de concesiones y otras actividades :"),

    Frame(kAmazon, "Frame21", -1, "Contribuyentes ubicados en la Amazonía"),
    Text(Inside("Frame21"), "Label1", 17,
         "¿Se dedica a la actividad de comercio y ha reinvertido no menos del 30% de su renta neta en obras de "
         "infraestructura y/o adquisición de bienes de capital orientadas a incrementar el nivel de producción?"),
    Pair(Inside("Frame21"), "OptUbicAmazonia", "No|Si", Flow::Beside),
    Frame(kAmazon, "Frame19", -1, "Acogimiento a la Ley de la Amazonía", Flow::Beside),
    Text(Inside("Frame19"), "Label1", 12,
         "¿Realiza principalmente las actividades agropecuaria, acuicultura, pesca, turismo, o actividades "
         "manufactureras vinculadas al procesamiento, transformación y comercialización de productos primarios "
         "provenientes de estas actividades, o a la transformación o extracción forestal?"),
    Pair(Inside("Frame19"), "OptLeyAmazonia", "No|Si", Flow::Beside),
    Frame(kAmazon, "Frame20", -1, "Régimen de Amazonía"),
    Frame(Inside("Frame20"), "Frame28", -1, "Domicilio Fiscal"),
    Text(Inside("Frame28"), "Label1", 13,
         "¿Su domicilio fiscal se encuentra ubicado en la Amazonía y coincide con el lugar donde tiene su "
         "administración y contabilidad?"),
    Pair(Inside("Frame28"), "OptDomFiscal", "No|Si", Flow::Beside),
    Text(Inside("Frame28"), "Label1", 14, "Señale la Zona a la que corresponde la ubicación de su domicilio"),
    Frame(Inside("Frame28"), "Frame29", -1),
    Pair(Inside("Frame29"), "OptZona", "Zona 1|Zona 2"),
    Button(Inside("Frame29"), "CmdZona1", "Ubigeo", Flow::Row).Wide(900).Disabled(),
    Field(Inside("Frame29"), "TxtUbigeo", 0, Align::Left, 0).Disabled().Colour(kButtonFace),
    Frame(Inside("Frame20"), "Frame22", -1, "Registros Públicos", Flow::Beside),
    Text(Inside("Frame22"), "Label1", 20, "Oficina Registral"),
    Field(Inside("Frame22"), "TxtOfReg", 15, Align::Right, 1500),
    Text(Inside("Frame22"), "Label1", 18, "Tomo o Ficha"),
    Field(Inside("Frame22"), "TxtFicha", 15, Align::Right, 1500),
    Text(Inside("Frame22"), "Label1", 19, "Folio"),
    Field(Inside("Frame22"), "TxtFolio", 15, Align::Right, 1500),
    Text(Inside("Frame22"), "Label1", 22, "Asiento"),
    Field(Inside("Frame22"), "TxtAsiento", 15, Align::Right, 1500),
    Frame(Inside("Frame20"), "Frame23", -1, "Activos Fijos", Flow::Beside),
    Text(Inside("Frame23"), "Label1", 24, "Monto de activos fijos al 31/12/2005 ubicados en la Amazonía :"),
    Field(Inside("Frame23"), "TxtActFijAmazonia", 12, Align::Right, 1200),
    Text(Inside("Frame23"), "Label1", 23,
         "Recuerde que en la amazonía debe encontrarse como minimo el 70% de sus activos fijos. Dentro de este "
         "porcentaje, debe encontrarse la totalidad de los medios de producción"),

    Frame(kReorg, "Frame40", -1, "Reorganización de Sociedades"),
    Text(Inside("Frame40"), "lblReorganizacion", -1,
         "¿Ha participado como adquirente en un proceso de reorganización de sociedades durante el ejercicio? "),
    Pair(Inside("Frame40"), "OptReorganizacion", "No|Si", Flow::Beside),
    Text(Inside("Frame40"), "lblTipoReorganizacion", -1, "Tipo de Reorganización :"),
    List(Inside("Frame40"), "cboTipoReorganizacion"),
    Text(Inside("Frame40"), "lblFechaReorganiza", -1, "Fecha de Reorganización :"),
    Date(Inside("Frame40"), "mkeFechaReorganiza"),
    Box(Inside("Frame40"), 278, "Empresas participantes :"),
    Frame(kReorg, "Frame41", -1, "Impuesto Temporal a los Activos Netos - ITAN"),
    Frame(Inside("Frame41"), "fraItan", -1),
    Text(Inside("fraItan"), "lblItan", -1,
         "¿ Ha presentado el Formulario Virtual - ZEV 931 del Impuesto Temporal a los Activos Netos - ITAN ?"),
    Pair(Inside("fraItan"), "OptItan", "No|Si", Flow::Beside),
    Frame(Inside("Frame41"), "fraItanAnexo", -1),
    Text(Inside("fraItanAnexo"), "lblItanAnexo", -1,
         "¿Presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° "
         "025-2005 EF)?"),
    Pair(Inside("fraItanAnexo"), "OptItanAnexo", "No|Si", Flow::Beside),
    Text(Inside("Frame41"), "lblItanPagos", -1,
         " Los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN son utilizados como :"),
    Checks(Inside("Frame41"), "chkItanPagos", "Gasto|Crédito"),
    Box(Inside("Frame41"), 279, "Saldo de ITAN no aplicado como crédito :"),
};

}  // namespace

std::span<const Node> IdentificationTree() { return kTree; }

}  // namespace zev::declaration::layout917
