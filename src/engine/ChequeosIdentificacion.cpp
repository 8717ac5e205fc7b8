// The identification tab's checks, in the order they are made as the user leaves the tab, and
// the modal checks that close the full run; and what the validation's tables name.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/NombresControles.h"
#include "engine/ReglasValidacion.h"

namespace zev::declaration::validacion {

namespace {

// Builds a warning check from its terms, message and sub-tab. Unless told otherwise, the focus is
// Foco::Salir, with no field (null `campo`) and no array member (-1). A field passed here is
// recorded whatever the focus, and NombresDe below lists it either way.
ChequeoIdentificacion Avisa(std::vector<Termino> cuando, const char* mensaje, int subtab, Foco foco = Foco::Salir,
                            const char* campo = nullptr, int indice = -1) {
  return {Accion::Avisa, std::move(cuando), mensaje, subtab, foco, campo, indice};
}
// A warning about box `casilla` that puts the focus on that member of the TxtValor array, so the
// check on box 227 focuses box 227. The three hydrocarbons checks in the list are spelled out in
// full instead, because each of them focuses box 275 whichever of 275, 276 or 277 is empty.
ChequeoIdentificacion EnCaja(std::vector<Termino> cuando, const char* mensaje, int subtab, int casilla) {
  return Avisa(std::move(cuando), mensaje, subtab, Foco::Campo, ctl::TxtValor, casilla);
}
using forms::Not;

// True while page `pagina` of SSTab2 is shown. The hydrocarbons and mining checks ask for page 2,
// and the Aprueba entry built on Not(Pagina(3)) stands for the Amazon sub-tab.
Condicion Pagina(int pagina) { return forms::PageShown<Declaracion>(ctl::SSTab2, pagina); }
// True when member `casilla` of the TxtValor box array is empty, as tested for boxes 275 to 277,
// 228 and 278.
Condicion CajaVacia(int casilla) { return Vacia(ctl::TxtValor, casilla); }

// Messages shared by several checks: the legal-basis prompt by the exoneration and non-taxable
// lists, the other-bases prompt by boxes 216 and 222, and the date prompt by both benefit-date
// checks, which focus MkePeriodo.
constexpr const char* kBaseLegal = "Seleccione la base legal.";
constexpr const char* kOtrosBase = "Especifique Otros tipos de base legal.";
constexpr const char* kFechaCorrecta = "Registre la fecha correctamente.";

// The modal checks' messages, in the same order as ChequeoModal's members, each with its number:
// 208 for the accountant's two checks, 226 for the three on the legal representative's documents,
// and 0 for the date. Whether each one fails is for FallaModal to decide.
constexpr Modal kModales[] = {
    {ChequeoModal::RucContador, "El RUC del Contador no es Válido.", 208},
    {ChequeoModal::ContadorIgual, "El RUC del Contador no puede ser igual al RUC del Contribuyente.", 208},
    {ChequeoModal::RucRepresentante, "El RUC no es Válido.", 226},
    {ChequeoModal::RepresentanteIgual, "El RUC no puede ser igual al RUC del Contribuyente.", 226},
    {ChequeoModal::Dni, "El DNI o LE debe ser de 8 dígitos.", 226},
    {ChequeoModal::Fecha, "La fecha no es Válida.", 0},
};

}  // namespace

// A view over the static table: it stays valid for the whole run and no copy is made.
std::span<const Modal> Modales() { return kModales; }

// Built on the first call as a function-local static, whose initialisation C++ performs once even
// with several threads, and returned as a reference to that same vector on every call.
const std::vector<ChequeoIdentificacion>& ChequeosDeIdentificacion() {
  // Order is behaviour here, because the checks are made in this order. The AlaAmazonia entry and
  // the Aprueba entries stand between blocks, and a check placed after one of them is passed over
  // whenever that entry applies, as the list's own comments state for the non-taxable case and the
  // Amazon block. The benefit dates are tested against 01/01/2005 for the year's benefit and
  // against 01/01/1999 for code 3.
  static const std::vector<ChequeoIdentificacion> chequeos = {
      Avisa({{Prueba::Nueva, ""}, {Prueba::SinContribuyente, ""}}, "Debe seleccionar un Contribuyente.", -1,
            Foco::Campo, ctl::CmbRuc),
      Avisa({Sin(ctl::OptITF)},
            "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo "
            "o Medios de Pago.",
            -1, Foco::Ninguno),
      Avisa({{Prueba::Largo, kTelefono, -1, nullptr, 1, 5}}, "Ingrese su número de teléfono o un número de referencia.",
            -1, Foco::Campo, kTelefono),
      Avisa({{Prueba::Nueva, ""}, {Prueba::YaExiste, ""}},
            "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
            "contribuyente.",
            -1, Foco::Campo, ctl::CmbRuc),
      // Never met from the tabs, whose handler checks only an answered rectification.
      Avisa({Sin(ctl::OptRectifica)}, "Indique si la presente declaración rectifica o sustituye a otra.", -1),
      Avisa({Sin(ctl::OptActEco)},
            "Indique si ha obtenido ingresos gravados al 31 de diciembre del 2005 iguales o superiores a S/. 1'650,000 "
            "(500 UIT) y se encuentra obligado a declarar el Balance de Comprobación según la Resolución de "
            "Superintendencia que aprueba el presente formulario.",
            -1),
      Avisa({Sin(ctl::OptDomiciliado)}, "Indique la condición de domicilio.", -1),
      Avisa({Sin(ctl::OptAlquileres), Abierta(ctl::OptAlquileres, 0)},
            "Debe seleccionar si ha pagado alquiler por algún bien mueble o inmueble durante el ejercicio.", -1),
      Avisa({Sin(ctl::OptTipoCont), Abierta(ctl::OptTipoCont, 1)},
            "Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal.", 1),
      Avisa({Es(ctl::OptTipoCont, 1), Blanca(ctl::cboBaseLegalExonera)}, kBaseLegal, 1, Foco::Campo, ctl::cboBaseLegalExonera),
      EnCaja({Abierta(ctl::TxtValor, 220), Es(ctl::OptTipoCont, 1), Box(Prueba::LargoMal, 220, 8, 13)},
             "Ingrese correctamente el número de orden del formulario con el que comunicó la exoneración o el número "
             "de Resolución de Intendencia KOVAR.",
             1, 220),
      EnCaja({Abierta(ctl::TxtValor, 216), Es(ctl::OptTipoCont, 1), Blanca(ctl::TxtValor, 216)}, kOtrosBase, 1, 216),
      Avisa({Sin(ctl::OptInafectacion), Abierta(ctl::OptInafectacion, 1)},
            "Está Inafecto al Impuesto a la Renta por alguna norma legal.", 1),
      Avisa({Es(ctl::OptInafectacion, 1), Blanca(ctl::cboBaseLegalInafecta)}, kBaseLegal, 1, Foco::Campo,
            ctl::cboBaseLegalInafecta),
      EnCaja({Abierta(ctl::TxtValor, 222), Es(ctl::OptInafectacion, 1), Blanca(ctl::TxtValor, 222)}, kOtrosBase, 1, 222),
      Avisa({Sin(ctl::OptDonaciones), Abierta(ctl::OptDonaciones, 0)},
            "Debe seleccionar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) "
            "del artículo 37° del TUO del Impuesto a la Renta.",
            1),
      EnCaja({Abierta(ctl::TxtValor, 227), Es(ctl::OptDonaciones, 1), Blanca(ctl::TxtValor, 227)},
             "Registre información de detalle de Donaciones.", 1, 227),
      Avisa({Sin(ctl::OptConvEstab), Abierta(ctl::OptConvEstab, 0)}, "Indique si tiene o no convenio de estabilidad.", 1),
      EnCaja({Es(ctl::OptConvEstab, 1), Box(Prueba::LargoMal, 224, 8, 10)},
             "Registre correctamente el número de orden del formulario con el que comunicó el Convenio de Estabilidad.",
             1, 224),
      Avisa({Sin(ctl::OptContMonExt), Abierta(ctl::OptContMonExt, 0)},
            "Indique si está autorizado a llevar Contabilidad en Moneda Extranjera.", 1),
      Avisa({Sin(ctl::OptDecPagMonExt), Abierta(ctl::OptDecPagMonExt, 0)},
            "Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera.", 1),
      Avisa({Sin(ctl::OptBeneficiosTrib), Abierta(ctl::OptBeneficiosTrib, 0)},
            "Indique si esta acogido o no a Beneficios Tributarios", 1),
      Avisa({Es(ctl::OptBeneficiosTrib, 1), kBeneficioDelAnno, FechaFuera("01/01/2005")}, kFechaCorrecta, 1,
            Foco::Campo, ctl::MkePeriodo),
      Avisa({Es(ctl::OptBeneficiosTrib, 1), CodigoBeneficio("3"), FechaFuera("01/01/1999")}, kFechaCorrecta, 1,
            Foco::Campo, ctl::MkePeriodo),
      Avisa({Es(ctl::OptBeneficiosTrib, 1), Vacia(kBeneficio)}, "Selecciones el rubro del beneficio.", 1,
            Foco::Campo, kBeneficio),
      EnCaja({Es(ctl::OptBeneficiosTrib, 1), CodigoBeneficio("9"), Abierta(ctl::TxtValor, 201), Blanca(ctl::TxtValor, 201)},
             "Especifique Otros rubros del beneficio.", 1, 201),
      Avisa({Pagina(2), Sin(ctl::OptHidrocarburos), Sin(ctl::OptMineria)},
            "Indique si tiene concesiones mineras o hidrocarburos.", 2),
      {Accion::Avisa, {Pagina(2), Es(ctl::OptHidrocarburos, 1), CajaVacia(275)},
       "Registre información en las casillas 275, 276 y 277.", 2, Foco::Campo, ctl::TxtValor, 275},
      {Accion::Avisa, {Pagina(2), Es(ctl::OptHidrocarburos, 1), CajaVacia(276)},
       "Registre información en las casillas 275, 276 y 277.", 2, Foco::Campo, ctl::TxtValor, 275},
      {Accion::Avisa, {Pagina(2), Es(ctl::OptHidrocarburos, 1), CajaVacia(277)},
       "Registre información en las casillas 275, 276 y 277.", 2, Foco::Campo, ctl::TxtValor, 275},
      EnCaja({Pagina(2), Es(ctl::OptMineria, 1), CajaVacia(228)}, "Registre información en la casillas 228.", 2, 228),
      // Non-taxable: neither the reorganisation nor the ITAN is asked.
      {Accion::AlaAmazonia, {Es(ctl::OptInafectacion, 1)}},
      Avisa({Sin(ctl::OptReorganizacion), Abierta(ctl::OptReorganizacion, 0)},
            "Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio 2005.", 4),
      Avisa({Es(ctl::OptReorganizacion, 1), Vacia(ctl::cboTipoReorganizacion)},
            "Debe seleccionar el tipo de Reorganización", 4, Foco::CampoSiHabilitado, ctl::cboTipoReorganizacion),
      Avisa({Es(ctl::OptReorganizacion, 1), Not(Termino{Prueba::FechaDelAnno, ctl::mkeFechaReorganiza})},
            "Registre la fecha de reorganización correctamente.", 4, Foco::CampoSiHabilitado, ctl::mkeFechaReorganiza),
      Avisa({Es(ctl::OptReorganizacion, 1), CajaVacia(278)}, "Registre las empresas participantes en la reorganización.", 4,
            Foco::CampoSiHabilitado, ctl::TxtValor, 278),
      Avisa({Sin(ctl::OptItan), Abierta(ctl::OptItan, 0)},
            "Indicar si presentado el Formulario Virtual - ZEV 931 del Impuesto Temporal a los Activos Netos - ITAN.",
            4),
      Avisa({Sin(ctl::OptItanAnexo), Abierta(ctl::OptItanAnexo, 0)},
            "Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° "
            "025-2005 EF).",
            4),
      Avisa({Es(ctl::OptItanAnexo, 1), Not(Marcada(ctl::chkItanPagos, 0)), Not(Marcada(ctl::chkItanPagos, 1))},
            "Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN.", 4),
      // The Amazon block: only while its sub-tab shows, and for a taxpayer under its regime.
      {Accion::Aprueba, {Not(Pagina(3))}},
      Avisa({Abierta(ctl::Frame19), Sin(ctl::OptLeyAmazonia)}, "Señale si tiene acogimiento a la ley de amazonía.", 3),
      Avisa({Abierta(ctl::Frame21), Sin(ctl::OptUbicAmazonia)}, "Señale si esta ubicado en la amazonía.", 3),
      {Accion::Aprueba, {Not(Es(ctl::OptLeyAmazonia, 1)), Not(Es(ctl::OptUbicAmazonia, 1))}},
      {Accion::Aprueba, {Es(ctl::OptDomFiscal, 0)}},
      Avisa({Sin(ctl::OptDomFiscal)},
            "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde tiene su "
            "administración y contabilidad.",
            3),
      Avisa({Sin(ctl::OptZona)}, "Señale la zona a la que corresponde su domicilio.", 3),
      Avisa({Blanca(ctl::TxtUbigeo)}, "Señale el ubigeo al que corresponde su zona.", 3, Foco::Campo, ctl::CmdZona1),
      Avisa({Blanca(ctl::TxtOfReg)}, "Ingrese la oficina registral.", 3, Foco::Campo, ctl::TxtOfReg),
      Avisa({Blanca(ctl::TxtFicha)}, "Ingrese el tomo o ficha.", 3, Foco::Campo, ctl::TxtFicha),
      Avisa({Blanca(ctl::TxtFolio)}, "Ingrese el folio.", 3, Foco::Campo, ctl::TxtFolio),
      Avisa({Blanca(ctl::TxtAsiento)}, "Ingrese el asiento.", 3, Foco::Campo, ctl::TxtAsiento),
      Avisa({Blanca(ctl::TxtActFijAmazonia)}, "Monto de activos fijos al 31/12/2005 ubicados en la Amazonia.", 3,
            Foco::Campo, ctl::TxtActFijAmazonia),
  };
  return chequeos;
}

// Collects the names of the controls a term reads, so each check can be listed by the controls it
// touches. Comun hands over to forms::NamesIn and SaldoItan adds none, and both return at once.
// The three range tests add every member from `a` to `b` of `control`: a=3, b=5 adds members 3, 4
// and 5, and a > b adds none. Any other test adds its control and index only when the control's
// name is non-null and non-empty.
void NombresDe(const Termino& t, std::vector<forms::ControlName>& out) {
  switch (t.prueba) {
    case Prueba::Comun: return forms::NamesIn(t.comun, out);
    case Prueba::SaldoItan: return;  // its boxes are the test's own
    case Prueba::AlgunaVacia:
    case Prueba::CuentaCero:
    case Prueba::CuentaDistinta:
      for (int n = t.a; n <= t.b; ++n) out.push_back({t.control, n});
      break;
    default:
      if (t.control && *t.control) out.push_back({t.control, t.indice});
  }
  // Every case but Comun and SaldoItan reaches this line. CuentaDistinta names both its range and
  // its `texto`, while SinFilas and MasFilas name their control if they have one and then `texto`,
  // given as a name alone.
  if (t.prueba == Prueba::SinFilas || t.prueba == Prueba::MasFilas || t.prueba == Prueba::CuentaDistinta)
    out.push_back({t.texto});
}

namespace {

// Gathers the names of all of `terminos` first, then files each one under the label `fila`,
// keeping the terms' order. A term that names nothing adds no row, and duplicate names are kept.
void Nombra(const std::string& fila, const std::vector<Termino>& terminos, std::vector<forms::NamedControl>& out) {
  std::vector<forms::ControlName> nombres;
  for (const auto& t : terminos) NombresDe(t, nombres);
  for (const auto& n : nombres) out.push_back({fila, n});
}

}  // namespace

// One labelled row per name that a rule's failing terms read, labelled with "la validación: " and
// the rule's message, in the rules' order.
std::vector<forms::NamedControl> NombresDe(std::span<const Regla> reglas) {
  std::vector<forms::NamedControl> out;
  for (const auto& r : reglas) Nombra("la validación: " + std::string(r.mensaje), r.falla, out);
  return out;
}

// Works like the rules' listing, except that each check's focus field is named too, after its
// terms and with its array member. A check focusing box 220 therefore names TxtValor member 220 as
// its field, whatever its terms name.
std::vector<forms::NamedControl> NombresDe(std::span<const ChequeoIdentificacion> chequeos) {
  std::vector<forms::NamedControl> out;
  for (const auto& c : chequeos) {
    // A null message gives the bare label rather than being read.
    const std::string fila = "la identificación: " + std::string(c.mensaje ? c.mensaje : "");
    Nombra(fila, c.cuando, out);
    if (c.campo) out.push_back({fila, {c.campo, c.indice}});
  }
  return out;
}

}  // namespace zev::declaration::validacion
