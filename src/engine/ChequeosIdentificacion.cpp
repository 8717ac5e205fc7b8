// The identification tab's checks, in the order they are made as the user leaves the tab, and
// the modal checks that close the full run; and what the validation's tables name.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/ReglasValidacion.h"

namespace zev::declaration::validacion {

namespace {

ChequeoIdentificacion Avisa(std::vector<Termino> cuando, const char* mensaje, int subtab, Foco foco = Foco::Salir,
                            const char* campo = nullptr, int indice = -1) {
  return {Accion::Avisa, std::move(cuando), mensaje, subtab, foco, campo, indice};
}
ChequeoIdentificacion EnCaja(std::vector<Termino> cuando, const char* mensaje, int subtab, int casilla) {
  return Avisa(std::move(cuando), mensaje, subtab, Foco::Campo, "TxtValor", casilla);
}
using forms::Not;

Condicion Pagina(int pagina) { return forms::PageShown<Declaracion>("SSTab2", pagina); }
Condicion CajaVacia(int casilla) { return Vacia("TxtValor", casilla); }

constexpr const char* kBaseLegal = "Seleccione la base legal.";
constexpr const char* kOtrosBase = "Especifique Otros tipos de base legal.";
constexpr const char* kFechaCorrecta = "Registre la fecha correctamente.";

constexpr Modal kModales[] = {
    {Chequeo::RucContador, "El RUC del Contador no es Válido.", 208},
    {Chequeo::ContadorIgual, "El RUC del Contador no puede ser igual al RUC del Contribuyente.", 208},
    {Chequeo::RucRepresentante, "El RUC no es Válido.", 226},
    {Chequeo::RepresentanteIgual, "El RUC no puede ser igual al RUC del Contribuyente.", 226},
    {Chequeo::Dni, "El DNI o LE debe ser de 8 dígitos.", 226},
    {Chequeo::Fecha, "La fecha no es Válida.", 0},
};

}  // namespace

std::span<const Modal> Modales() { return kModales; }

const std::vector<ChequeoIdentificacion>& ChequeosDeIdentificacion() {
  static const std::vector<ChequeoIdentificacion> chequeos = {
      Avisa({{Prueba::Nueva, ""}, {Prueba::SinContribuyente, ""}}, "Debe seleccionar un Contribuyente.", -1,
            Foco::Campo, "CmbRuc"),
      Avisa({Sin("OptITF")},
            "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo "
            "o Medios de Pago.",
            -1, Foco::Ninguno),
      Avisa({{Prueba::Largo, kTelefono, -1, nullptr, 1, 5}}, "Ingrese su número de teléfono o un número de referencia.",
            -1, Foco::Campo, kTelefono),
      Avisa({{Prueba::Nueva, ""}, {Prueba::YaExiste, ""}},
            "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
            "contribuyente.",
            -1, Foco::Campo, "CmbRuc"),
      // Never met from the tabs, whose handler checks only an answered rectification.
      Avisa({Sin("OptRectifica")}, "Indique si la presente declaración rectifica o sustituye a otra.", -1),
      Avisa({Sin("OptActEco")},
            "Indique si ha obtenido ingresos gravados al 31 de diciembre del 2005 iguales o superiores a S/. 1'650,000 "
            "(500 UIT) y se encuentra obligado a declarar el Balance de Comprobación según la Resolución de "
            "Superintendencia que aprueba el presente formulario.",
            -1),
      Avisa({Sin("OptDomiciliado")}, "Indique la condición de domicilio.", -1),
      Avisa({Sin("OptAlquileres"), Abierta("OptAlquileres", 0)},
            "Debe seleccionar si ha pagado alquiler por algún bien mueble o inmueble durante el ejercicio.", -1),
      Avisa({Sin("OptTipoCont"), Abierta("OptTipoCont", 1)},
            "Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal.", 1),
      Avisa({Es("OptTipoCont", 1), Blanca("cboBaseLegalExonera")}, kBaseLegal, 1, Foco::Campo, "cboBaseLegalExonera"),
      EnCaja({Abierta("TxtValor", 220), Es("OptTipoCont", 1), Box(Prueba::LargoMal, 220, 8, 13)},
             "Ingrese correctamente el número de orden del formulario con el que comunicó la exoneración o el número "
             "de Resolución de Intendencia KOVAR.",
             1, 220),
      EnCaja({Abierta("TxtValor", 216), Es("OptTipoCont", 1), Blanca("TxtValor", 216)}, kOtrosBase, 1, 216),
      Avisa({Sin("OptInafectacion"), Abierta("OptInafectacion", 1)},
            "Está Inafecto al Impuesto a la Renta por alguna norma legal.", 1),
      Avisa({Es("OptInafectacion", 1), Blanca("cboBaseLegalInafecta")}, kBaseLegal, 1, Foco::Campo,
            "cboBaseLegalInafecta"),
      EnCaja({Abierta("TxtValor", 222), Es("OptInafectacion", 1), Blanca("TxtValor", 222)}, kOtrosBase, 1, 222),
      Avisa({Sin("OptDonaciones"), Abierta("OptDonaciones", 0)},
            "Debe seleccionar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) "
            "del artículo 37° del TUO del Impuesto a la Renta.",
            1),
      EnCaja({Abierta("TxtValor", 227), Es("OptDonaciones", 1), Blanca("TxtValor", 227)},
             "Registre información de detalle de Donaciones.", 1, 227),
      Avisa({Sin("OptConvEstab"), Abierta("OptConvEstab", 0)}, "Indique si tiene o no convenio de estabilidad.", 1),
      EnCaja({Es("OptConvEstab", 1), Box(Prueba::LargoMal, 224, 8, 10)},
             "Registre correctamente el número de orden del formulario con el que comunicó el Convenio de Estabilidad.",
             1, 224),
      Avisa({Sin("OptContMonExt"), Abierta("OptContMonExt", 0)},
            "Indique si está autorizado a llevar Contabilidad en Moneda Extranjera.", 1),
      Avisa({Sin("OptDecPagMonExt"), Abierta("OptDecPagMonExt", 0)},
            "Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera.", 1),
      Avisa({Sin("OptBeneficiosTrib"), Abierta("OptBeneficiosTrib", 0)},
            "Indique si esta acogido o no a Beneficios Tributarios", 1),
      Avisa({Es("OptBeneficiosTrib", 1), kBeneficioDelAnno, FechaFuera("01/01/2005")}, kFechaCorrecta, 1,
            Foco::Campo, "MkePeriodo"),
      Avisa({Es("OptBeneficiosTrib", 1), CodigoBeneficio("3"), FechaFuera("01/01/1999")}, kFechaCorrecta, 1,
            Foco::Campo, "MkePeriodo"),
      Avisa({Es("OptBeneficiosTrib", 1), Vacia(kBeneficio)}, "Selecciones el rubro del beneficio.", 1,
            Foco::Campo, kBeneficio),
      EnCaja({Es("OptBeneficiosTrib", 1), CodigoBeneficio("9"), Abierta("TxtValor", 201), Blanca("TxtValor", 201)},
             "Especifique Otros rubros del beneficio.", 1, 201),
      Avisa({Pagina(2), Sin("OptHidrocarburos"), Sin("OptMineria")},
            "Indique si tiene concesiones mineras o hidrocarburos.", 2),
      {Accion::Avisa, {Pagina(2), Es("OptHidrocarburos", 1), CajaVacia(275)},
       "Registre información en las casillas 275, 276 y 277.", 2, Foco::Campo, "TxtValor", 275},
      {Accion::Avisa, {Pagina(2), Es("OptHidrocarburos", 1), CajaVacia(276)},
       "Registre información en las casillas 275, 276 y 277.", 2, Foco::Campo, "TxtValor", 275},
      {Accion::Avisa, {Pagina(2), Es("OptHidrocarburos", 1), CajaVacia(277)},
       "Registre información en las casillas 275, 276 y 277.", 2, Foco::Campo, "TxtValor", 275},
      EnCaja({Pagina(2), Es("OptMineria", 1), CajaVacia(228)}, "Registre información en la casillas 228.", 2, 228),
      // Non-taxable: neither the reorganisation nor the ITAN is asked.
      {Accion::AlaAmazonia, {Es("OptInafectacion", 1)}},
      Avisa({Sin("OptReorganizacion"), Abierta("OptReorganizacion", 0)},
            "Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio 2005.", 4),
      Avisa({Es("OptReorganizacion", 1), Vacia("cboTipoReorganizacion")},
            "Debe seleccionar el tipo de Reorganización", 4, Foco::CampoSiHabilitado, "cboTipoReorganizacion"),
      Avisa({Es("OptReorganizacion", 1), Not(Termino{Prueba::FechaDelAnno, "mkeFechaReorganiza"})},
            "Registre la fecha de reorganización correctamente.", 4, Foco::CampoSiHabilitado, "mkeFechaReorganiza"),
      Avisa({Es("OptReorganizacion", 1), CajaVacia(278)}, "Registre las empresas participantes en la reorganización.", 4,
            Foco::CampoSiHabilitado, "TxtValor", 278),
      Avisa({Sin("OptItan"), Abierta("OptItan", 0)},
            "Indicar si presentado el Formulario Virtual - ZEV 931 del Impuesto Temporal a los Activos Netos - ITAN.",
            4),
      Avisa({Sin("OptItanAnexo"), Abierta("OptItanAnexo", 0)},
            "Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° "
            "025-2005 EF).",
            4),
      Avisa({Es("OptItanAnexo", 1), Not(Marcada("chkItanPagos", 0)), Not(Marcada("chkItanPagos", 1))},
            "Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN.", 4),
      // The Amazon block: only while its sub-tab shows, and for a taxpayer under its regime.
      {Accion::Aprueba, {Not(Pagina(3))}},
      Avisa({Abierta("Frame19"), Sin("OptLeyAmazonia")}, "Señale si tiene acogimiento a la ley de amazonía.", 3),
      Avisa({Abierta("Frame21"), Sin("OptUbicAmazonia")}, "Señale si esta ubicado en la amazonía.", 3),
      {Accion::Aprueba, {Not(Es("OptLeyAmazonia", 1)), Not(Es("OptUbicAmazonia", 1))}},
      {Accion::Aprueba, {Es("OptDomFiscal", 0)}},
      Avisa({Sin("OptDomFiscal")},
            "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde tiene su "
            "administración y contabilidad.",
            3),
      Avisa({Sin("OptZona")}, "Señale la zona a la que corresponde su domicilio.", 3),
      Avisa({Blanca("TxtUbigeo")}, "Señale el ubigeo al que corresponde su zona.", 3, Foco::Campo, "CmdZona1"),
      Avisa({Blanca("TxtOfReg")}, "Ingrese la oficina registral.", 3, Foco::Campo, "TxtOfReg"),
      Avisa({Blanca("TxtFicha")}, "Ingrese el tomo o ficha.", 3, Foco::Campo, "TxtFicha"),
      Avisa({Blanca("TxtFolio")}, "Ingrese el folio.", 3, Foco::Campo, "TxtFolio"),
      Avisa({Blanca("TxtAsiento")}, "Ingrese el asiento.", 3, Foco::Campo, "TxtAsiento"),
      Avisa({Blanca("TxtActFijAmazonia")}, "Monto de activos fijos al 31/12/2005 ubicados en la Amazonia.", 3,
            Foco::Campo, "TxtActFijAmazonia"),
  };
  return chequeos;
}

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
  if (t.prueba == Prueba::SinFilas || t.prueba == Prueba::MasFilas || t.prueba == Prueba::CuentaDistinta)
    out.push_back({t.texto});
}

namespace {

void Nombra(const std::string& fila, const std::vector<Termino>& terminos, std::vector<forms::NamedControl>& out) {
  std::vector<forms::ControlName> nombres;
  for (const auto& t : terminos) NombresDe(t, nombres);
  for (const auto& n : nombres) out.push_back({fila, n});
}

}  // namespace

std::vector<forms::NamedControl> NombresDe(std::span<const Regla> reglas) {
  std::vector<forms::NamedControl> out;
  for (const auto& r : reglas) Nombra("la validación: " + std::string(r.mensaje), r.falla, out);
  return out;
}

std::vector<forms::NamedControl> NombresDe(std::span<const ChequeoIdentificacion> chequeos) {
  std::vector<forms::NamedControl> out;
  for (const auto& c : chequeos) {
    const std::string fila = "la identificación: " + std::string(c.mensaje ? c.mensaje : "");
    Nombra(fila, c.cuando, out);
    if (c.campo) out.push_back({fila, {c.campo, c.indice}});
  }
  return out;
}

}  // namespace zev::declaration::validacion
