#include "declaration/Frm917Layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Casillas.h"
#include "engine/TablaBalance.h"
#include "platform/forms/Layout.h"
#include "platform/family/DataControl.h"
#include "platform/family/ZEVFormaDePago.h"
#include "platform/forms/Grid.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

using forms::Align;
using forms::ColumnSpec;
using forms::Flow;
using forms::GridSpec;
using forms::In;
using forms::Item;
using forms::Kind;
using forms::Node;
using forms::ValueSpec;
using forms::kForm;
using forms::kKindColour;
using forms::Page;
using forms::Inside;
using namespace forms::tree;

constexpr std::uint32_t kWhite = forms::colors::White;
constexpr std::uint32_t kButtonFace = forms::colors::ButtonFace;
constexpr std::uint32_t kCyan = forms::colors::Cyan;
constexpr std::uint32_t kWindow = forms::colors::WindowBackground;
constexpr std::uint32_t kScrollBar = 0x80000000;

// ---- the entry boxes' design states ------------------------------------------------------

struct BoxState {
  std::uint32_t back = kWhite;
  bool locked = false;
  bool enabled = true;
  bool visible = true;
  int maxLength = 0;
  Align alignment = Align::Right;
};

struct BoxDesign {
  Diseno design;
  BoxState state;
};

constexpr BoxDesign kBoxDesigns[] = {
    {Diseno::Abierta, {.back = kWhite}},
    {Diseno::AbiertaVentana, {.back = kWindow}},
    {Diseno::Calculada, {.back = kButtonFace, .locked = true}},
    {Diseno::AnexoBloqueada, {.back = kCyan, .locked = true}},
    {Diseno::AnexoAbierta, {.back = kCyan}},
    {Diseno::ItfCalculada, {.back = kScrollBar, .locked = true}},
    {Diseno::ItfDigitada, {.back = kScrollBar, .enabled = false}},
    {Diseno::Cerrada15, {.back = kButtonFace, .enabled = false, .maxLength = 15}},
    {Diseno::CerradaAnexo15, {.back = kButtonFace, .locked = true, .enabled = false, .maxLength = 15}},
    {Diseno::Cerrada, {.back = kButtonFace, .enabled = false}},
    {Diseno::Cerrada13, {.back = kButtonFace, .enabled = false, .maxLength = 13}},
    {Diseno::Cerrada10, {.back = kButtonFace, .enabled = false, .maxLength = 10}},
    {Diseno::Cerrada2, {.back = kButtonFace, .enabled = false, .maxLength = 2}},
    {Diseno::Cerrada12, {.back = kButtonFace, .enabled = false, .maxLength = 12}},
    {Diseno::UsoDeSaldo, {.back = kButtonFace, .maxLength = 1, .alignment = Align::Center}},
    {Diseno::Oculta, {.back = kWhite, .visible = false}},
    {Diseno::OcultaCerrada, {.back = kWhite, .enabled = false, .visible = false}},
    {Diseno::OcultaBarra, {.back = kScrollBar, .enabled = false, .visible = false}},
    {Diseno::FueraDeVista, {.back = kWindow, .maxLength = 30, .alignment = Align::Left}},
};

const BoxState& StateOf(int box) {
  for (const auto& design : kBoxDesigns)
    if (design.design == CasillaDe(box).diseno) return design.state;
  throw rt::RuntimeError(rt::err::InvalidCall, "Casilla sin estado de diseño: " + std::to_string(box));
}

// ---- the control tree ----------------------------------------------------------------------

constexpr const char* kBox = "TxtValor";
constexpr const char* kBoxNumber = "lblCasilla";
constexpr const char* kBoxText = "lblTextoCasilla";

// Entry boxes `first` to `last`, one a row, each with its number before it and, before that,
// `text` or, on a row of its own, the box's description; an empty text keeps the room of one.
constexpr Node Boxes(In in, int first, int last, const char* text = nullptr, Flow flow = Flow::Row) {
  return {.kind = Kind::TextBox, .name = kBox, .index = first, .last = last, .in = in, .caption = text, .flow = flow};
}
constexpr Node Box(In in, int box, const char* text = nullptr, Flow flow = Flow::Row) {
  return Boxes(in, box, box, text, flow);
}

constexpr const char* kNuevo = "&Nuevo|&Modificar|&Eliminar";
constexpr const char* kNuevoImportar = "&Nuevo|&Modificar|&Eliminar|&Importar";
// The help line is written small, in a serif face.
constexpr forms::FontSpec kAyuda{.name = "MS Serif", .size = 6.75};
// Boxes of the debt tab keep their texts this wide, so the two columns of boxes line up.
constexpr int kDebtText = 4800;

constexpr In kGeneral = Page("SSTab2", 0);
constexpr In kExempt = Page("SSTab2", 1);
constexpr In kMining = Page("SSTab2", 2);
constexpr In kAmazon = Page("SSTab2", 3);
constexpr In kReorg = Page("SSTab2", 4);
constexpr In kAssets = Inside("frame1", 1);
constexpr In kLiabilities = Inside("frame1", 6);
constexpr In kIncome = Inside("frame1", 7);
constexpr In kTax = Inside("frame1", 2);
constexpr In kCredits = Inside("frame1", 3);
constexpr In kDebt = Inside("frame1", 4);
constexpr In kTrial = Inside("Frame31");
constexpr In kItf = Inside("Frame30");
constexpr In kPartners = Inside("frame1", 8);
constexpr In kRentals = Inside("frame1", 0);

// Where the payment control goes in the debt frame, under its boxes.
constexpr int kPagoMargen = 60;
constexpr int kPagoTop = 3240;
constexpr int kPagoAlto = 1980;

// Containers come before what they hold; within a container the order is the tab order.
constexpr Node kTree[] = {
    Tabs(kForm, "SSTab1",
         "&Identificación|  Estados  &Financieros| Impuest&o a  la  Renta|Créd. contra Imp. &Renta|"
         "Determinac. de la De&uda|Información C&omplement.|Imp. Transac. Financieras",
         7)
        .At(60, 60, 9495, 5820),

    // Identification.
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

    // Financial statements.
    Tabs(Page("SSTab1", 1), "SSTab3",
         "A&ctivo|&Pasivo y Patrimonio|Estado de Gan. y Pérdidas|Balance Comprobación|Minería|Hidrocarburos", 6),
    Frame(Page("SSTab3", 0), "frame1", 1, nullptr, Flow::Fill),
    Boxes(kAssets, 300, 308),
    Boxes(kAssets, 310, 311),
    Boxes(kAssets, 313, 317),
    Boxes(kAssets, 325, 330),
    Frame(Page("SSTab3", 1), "frame1", 6, nullptr, Flow::Fill),
    Boxes(kLiabilities, 331, 333),
    Boxes(kLiabilities, 335, 342),
    Boxes(kLiabilities, 344, 350),
    Boxes(kLiabilities, 352, 356),
    Box(kLiabilities, 358),
    Frame(Page("SSTab3", 2), "frame1", 7, nullptr, Flow::Fill),
    // Twenty-five descriptions beside their boxes need more than this page at the size the
    // layout measures texts in: the income statement shows its boxes by number.
    Boxes(kIncome, 461, 464).Compact(),
    Boxes(kIncome, 466, 473).Compact(),
    Boxes(kIncome, 475, 478).Compact(),
    Box(kIncome, 480).Compact(),
    Boxes(kIncome, 484, 487).Compact(),
    Boxes(kIncome, 489, 490).Compact(),
    Boxes(kIncome, 492, 493).Compact(),
    Frame(Page("SSTab3", 3), "Frame31", -1, nullptr, Flow::Fill),
    Data(kTrial, "dtaBalanceAPP"),
    Table(kTrial, "grdBalanceAPP"),
    Text(kTrial, "lblResultado", -1, "Resultado del Ejercicio :"),
    Text(kTrial, "lblCuentasBalance", -1, "Cuentas de Balance"),
    Box(kTrial, 240, "Activo", Flow::Beside),
    Box(kTrial, 241, "Pasivo", Flow::Beside),
    Text(kTrial, "lblResultadosNaturaleza", -1, "Resultados por Naturaleza"),
    Box(kTrial, 242, "Pérdidas", Flow::Beside),
    Box(kTrial, 243, "Ganancias", Flow::Beside),
    Button(kTrial, "cmdArchivo", "Generar &Archivo").Wide(1600),
    Button(kTrial, "cmdDetalleBalance", "&Detalle", Flow::Beside),
    Button(kTrial, "CmdEliminar", "&Eliminar", Flow::Beside),
    Button(kTrial, "CmdImportar", "&Importar", Flow::Beside),
    Data(Page("SSTab3", 4), "dtaMineria"),
    Table(Page("SSTab3", 4), "grdMineria"),
    Buttons(Page("SSTab3", 4), "cmdMineria", kNuevo),
    Text(Page("SSTab3", 4), "lblSaldoFavorContrib", -1, "Total Saldo a Favor del Contribuyente :"),
    Field(Page("SSTab3", 4), "txtSaldoFavorContrib", 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),
    Text(Page("SSTab3", 4), "lblSaldoFavorFisco", -1, "Total Saldo a Favor del Fisco :", Flow::Beside),
    Field(Page("SSTab3", 4), "txtSaldoFavorFisco", 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),
    Data(Page("SSTab3", 5), "dtaHidrocarburos"),
    Table(Page("SSTab3", 5), "grdHidrocarburos"),
    Buttons(Page("SSTab3", 5), "cmdHidrocarburos", kNuevo),
    Text(Page("SSTab3", 5), "lblTotalHidrocar", -1, "Total Impuesto a la Renta :"),
    Field(Page("SSTab3", 5), "txtTotalHidrocar", 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),

    // Income tax.
    Frame(Page("SSTab1", 2), "frame1", 2, nullptr, Flow::Fill),
    Boxes(kTax, 100, 101),
    Box(kTax, 103),
    Boxes(kTax, 105, 108),
    Box(kTax, 150),
    Boxes(kTax, 110, 111),
    Box(kTax, 113),
    Frame(kTax, "FrameArrastre2005", -1),
    Text(Inside("FrameArrastre2005"), "Label1", 26, "Seleccionar sistema de arrastre de pérdidas del ejercicio 2005"),
    Pair(Inside("FrameArrastre2005"), "OptArrastre2005", "A|B", Flow::Beside).Chosen(0),
    Field(kTax, "TxtArrastre2004", 0, Align::Right, 1500, Flow::Row).ReadOnly().Colour(kButtonFace),
    Field(kTax, "TxtTotalSaldo", 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),
    Field(kTax, "TxtCasilla884", 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),

    // Credits against the income tax.
    Frame(Page("SSTab1", 3), "frame1", 3, nullptr, Flow::Fill),
    Box(kCredits, 123),
    Box(kCredits, 125),
    Box(kCredits, 134),
    Box(kCredits, 136),
    Box(kCredits, 126),
    Box(kCredits, 504),
    Boxes(kCredits, 127, 130),
    Box(kCredits, 506),
    Box(kCredits, 131),

    // The debt: income tax on the left, ITF on the right.
    Frame(Page("SSTab1", 4), "frame1", 4, nullptr, Flow::Fill),
    Text(kDebt, "lblUsoSaldo", 0, "1. Devolución").Wide(1400),
    Text(kDebt, "lblUsoSaldo", 1, "2. Aplicación contra futuros pagos a cuenta y/o regulariz.", Flow::Beside)
        .Wide(kDebtText - 1460),
    Box(kDebt, 137, nullptr, Flow::Beside),
    Box(kDebt, 138).Wide(kDebtText),
    Box(kDebt, 139).Wide(kDebtText),
    Box(kDebt, 161, nullptr, Flow::Beside),
    Box(kDebt, 505).Wide(kDebtText),
    Box(kDebt, 565, nullptr, Flow::Beside),
    Box(kDebt, 140).Wide(kDebtText),
    Box(kDebt, 141).Wide(kDebtText),
    Box(kDebt, 144).Wide(kDebtText),
    Box(kDebt, 163, nullptr, Flow::Beside),
    Box(kDebt, 145).Wide(kDebtText),
    Box(kDebt, 164, nullptr, Flow::Beside),
    Box(kDebt, 146).Wide(kDebtText),
    Box(kDebt, 165, nullptr, Flow::Beside),
    Box(kDebt, 180).Wide(kDebtText),
    Box(kDebt, 181, nullptr, Flow::Beside),

    // Complementary information.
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

    // The help line and the commands at the foot of the form.
    Field(kForm, "TxtAyuda", 0, Align::Left, 0).At(80, 5940, 5580, 195).Colour(kButtonFace).Face(kAyuda).NoTabStop().Borderless(),
    Field(kForm, "TxtAyuda1", 0, Align::Left, 0).At(80, 6180, 5640, 195).Colour(kButtonFace).Face(kAyuda).NoTabStop().Borderless(),
    Button(kForm, "CmdValidar", "&Validar").At(5790, 5955, 1215, 375),
    Button(kForm, "CmdCancelar", "&Salir").At(7065, 5955, 1215, 375),
    Button(kForm, "CmdGrabar", "&Grabar").At(8340, 5955, 1215, 375),
    // Holds the representative's document type last chosen; never shown.
    Text(kForm, "lblocul", -1, "lblocul").At(0, 0, 0, 0).Hidden(),
};

// ---- the grids' columns --------------------------------------------------------------------

constexpr const char* kAmount = "###,###,###,###";
constexpr const char* kSheetAmount = "###,###,###,###;(###,###,###,###)";
constexpr const char* kSheetResult = "###,###,###,##0;(###,###,###,##0)";

constexpr ValueSpec kYesNo[] = {{"1", "SI"}, {"0", "NO"}};
constexpr ValueSpec kCubicCentimetres[] = {
    {"A2", "De 1,051 a 1,500 cc."}, {"A3", "De 1,501 a 2,000 cc."}, {"A4", "Mas de 2,000 cc."}};

// A column that keys the row: read by its field, never shown, so no field name reads as a caption.
constexpr ColumnSpec Key(const char* field) { return {.caption = "", .field = field, .visible = false}; }
// The declaration's key at the head of a topic's rows.
constexpr ColumnSpec kDeclarationKey[] = {Key("tip_doc_d"), Key("Doc_id_d"), Key("Periodo"), Key("Formulario")};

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
constexpr ColumnSpec kRoyaltyColumns[] = {
    {"Fecha de Contrato", "fec_contrato"},
    {"Tipo Doc.", "tip_documento"},
    {"Número Documento", "num_documento"},
    {"Nombre del Beneficiario Domiciliado", "des_ape_nom"},
    {"Monto Devengado (S/.)", "mto_regalia", kAmount},
};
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
constexpr ColumnSpec kAdministratorColumns[] = {
    {"Tipo de Documento del Administrador", "tip_documento"},
    {"Número de Documento del Administrador", "num_documento"},
    {"Apellidos y Nombres o Razón Social del Administrador", "des_nom_razon"},
};
constexpr ColumnSpec kAdministeredColumns[] = {
    {"Tipo de Documento del Administrado", "tip_documento"},
    {"Número de Documento del Administrado", "num_documento"},
    {"Apellidos y Nombres o Razón Social  del Administrado", "des_nom_razon"},
};
constexpr ColumnSpec kContractColumns[] = {
    {"Fecha de Contrato", "fec_contrato"},
    {"Plazo de Duración (Años)", "plazo_durac", kAmount},
};
constexpr ColumnSpec kDistributionColumns[] = {
    {"Tipo de Documento", "tipo_doc"},
    {"Número de Documento", "nro_doc"},
    {"Nombres o Razón Social", "des_nom_razon"},
    {"Fecha de Acuerdo", "fec_dist_div"},
    {"Importe (Base Imponible)", "mto_imp_base", kAmount},
    {"Retención del 4.1%", "mto_retenc", "###,###,###,##0.00"},
    {"Fecha de Pago de la Utilidad Distribuida", "fec_pago"},
};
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
constexpr ColumnSpec kVehicleColumns[] = {
    {"Categoría de Vehículo", "cod_categ"},
    {"Centímetros Cúbicos (cc)", "cod_categ", nullptr, kCubicCentimetres},
    {"Placa de Rodaje", "des_placa"},
    {"Marca", "des_marca"},
    {"Año de Adquisición", "anho_adquisic"},
    {"Porcentaje de Depreciación Acumulado", "por_deprec", "###.00"},
};
constexpr ColumnSpec kMiningHead[] = {
    Key("nro_anexo"),
    {"Nro. Código de Concesión o U.E.A.", "nro_concesion"},
    {"Nombre de la Concesión o U.E.A.", "des_activ_rel"},
};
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
// The code, the description and the fourteen amounts in their fixed order.
constexpr auto kTrialBalanceColumns = [] {
  std::array<ColumnSpec, 2 + kMontosBalance> columns{
      ColumnSpec{"Codigo", "codigo"}, ColumnSpec{"Cuentas", "descrip", nullptr, {}, "Sub-Totales"}};
  for (std::size_t n = 0; n < kMontosBalance; ++n)
    columns[2 + n] = ColumnSpec{ColumnaBalance(n).titulo, ColumnaBalance(n).campo};
  return columns;
}();

constexpr GridSpec kGrids[] = {
    {"grdAlquileres", "dtaAlquileres", kRentalColumns},
    {"grdMermas", "dtaMermas", kDeclarationKey, kShrinkageColumns},
    {"grdDesmedros", "dtaDesmedros", kDeclarationKey, kImpairmentColumns},
    {"grdRegalias", "dtaRegalias", kDeclarationKey, kRoyaltyColumns},
    {"grdPerdidasExtraord", "dtaPerdidasExtraord", kDeclarationKey, kLossColumns},
    {"grdOperAdministradas", "dtaOperAdministradas", kOperationKeyColumns, kAdministratorColumns, kContractColumns},
    {"grdAdmistOperaciones", "dtaAdministradorOper", kOperationKeyColumns, kAdministeredColumns, kContractColumns},
    {"grdDistribucion", "dtaDistribucionUtilidades", kDeclarationKey, kDistributionColumns},
    {"grdGastos", "dtaNoDomiciliados", kNonDomiciledColumns},
    {"grdPricipalesSocios", "dtaSocios", kPartnerColumns},
    {"grdVehiculos", "dtaVehiculos", kVehicleColumns},
    {"grdMineria", "dtaMineria", kMiningHead, kSheetColumns, kMiningTail},
    {"grdHidrocarburos", "dtaHidrocarburos", kHydrocarbonHead, kSheetColumns, kHydrocarbonTail},
    {"grdBalanceAPP", "dtaBalanceAPP", kTrialBalanceColumns},
};

// ---- the entry boxes spread out --------------------------------------------------------------

// Box numbers show with three digits, as the declaration's rows carry them.
std::string BoxNumber(int box) {
  std::string digits = std::to_string(box);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// The width of an entry box: its length limit's digits, or a whole amount.
int BoxWidth(const BoxState& state) { return state.maxLength > 0 ? std::max(300, state.maxLength * 90 + 150) : 1500; }

// The tree with its runs of entry boxes: each box in its design state, after its text (or the
// room of one) and its number. A box on a row of its own without a text of its node's shows its
// description; one beside another control is named by what stands before it.
class Frm917Spread : public forms::Spread {
 protected:
  void Run(const Node& n) override {
    for (int box = n.index; box <= n.last; ++box) AddBox(n, box);
  }

 private:
  static const char* TextOf(const Node& n, int box) {
    if (n.caption) return *n.caption ? n.caption : nullptr;
    return n.flow == Flow::Row && n.numbered ? CasillaDe(box).descripcion : nullptr;
  }

  void AddBox(const Node& n, int box) {
    const BoxState& state = StateOf(box);
    Item entry = Of(n);
    entry.spec.index = box;
    entry.spec.caption = nullptr;
    entry.spec.maxLength = state.maxLength;
    entry.spec.alignment = state.alignment;
    entry.spec.visible = state.visible;
    entry.spec.enabled = state.enabled;
    entry.spec.locked = state.locked;
    entry.back = state.back;
    if (n.flow == Flow::Fixed) {
      items.push_back(entry);
      return;
    }
    Flow next = n.flow;
    const auto label = [&](const char* name, const char* caption, int width) {
      Item l = Of(n);
      l.spec = {.kind = Kind::Label, .name = name, .index = box, .container = n.in.name,
                .containerIndex = n.in.index, .tab = n.in.tab, .width = width, .caption = caption,
                .visible = state.visible};
      l.flow = next;
      l.back = kKindColour;
      l.chosen = -1;
      next = Flow::Beside;
      return l;
    };
    if (const char* text = TextOf(n, box)) {
      items.push_back(label(kBoxText, text, n.width));
    } else if (n.flow == Flow::Row) {
      Item room = label("", nullptr, n.width);
      room.spacer = true;
      items.push_back(room);
    }
    if (n.numbered) items.push_back(label(kBoxNumber, Keep(BoxNumber(box)), 450));
    entry.flow = next;
    entry.spec.width = BoxWidth(state);
    items.push_back(entry);
  }
};

}  // namespace

void BuildFrm917Controls(forms::Form& form) {
  Frm917Spread spread;
  spread.Add(kTree);
  forms::Place(spread.items);
  form.Provide(forms::Kind::DataControl, family::DataControl::Make);
  forms::Build(form, spread.items, kGrids);
  // The family's payment control, in the room the debt boxes leave at the foot of their tab.
  auto& deuda = *form.Find("frame1", 4);
  form.Add<family::ZEVFormaDePago>("FormaDePagoZEV1", -1, &deuda)
      .Coloca(kPagoMargen, kPagoTop, deuda.Width() - 2 * kPagoMargen, kPagoAlto);
}

}  // namespace zev::declaration
