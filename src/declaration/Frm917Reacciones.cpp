#include "declaration/Frm917Reacciones.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Calculos.h"
#include "engine/Preguntas.h"
#include "declaration/Controles.h"
#include "platform/forms/Controls.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

enum class Hace : std::uint8_t {
  Habilita,
  Deshabilita,
  Abre,               // a field: enabled and white
  AbreAsistida,       // a box filled by its dialog: enabled and cyan
  Cierra,             // a field: disabled and button face
  Limpia,             // an option pair: neither button chosen, no click runs
  Desmarca,           // a check box unticked, which runs its click when it was ticked
  SinSeleccion,       // a list without a selection, which runs its click when it had one
  Vacia,              // a field emptied
  VaciaFueraDeCarga,  // a field emptied, but not while a stored value is being loaded
  FechaVacia,         // a date field showing its empty mask
  MuestraPestana,     // page `desde` of a tab control shown
  OcultaPestana,
  HabilitaPestana,    // page `desde` of a tab control enabled
  DeshabilitaPestana,
  AbrePestana,        // page `desde` of a tab control shown and enabled
  CierraPestana,      // hidden and disabled
  PoneCero,           // a box showing "0"
  Elige,              // button `desde` of a pair chosen, which runs its rule when it was not
  EligeFueraDeCarga,  // the same, but not while the stored answers are being restored
  Llama,              // the form's rule of button `desde` of a pair, called whatever it shows
  Borra,              // a fixed statement on the working tables, its failure shown
  BorraFueraDeCarga,  // the same, but not while the stored answers are being restored
  Responde,           // the table's row `control` for `desde`, as a call
  Saldos,             // the balances in favour and due computed again
  OlvidaUbigeo,       // the location code forgotten, program-wide and in its box
  Grupo,              // the effects of a group, in order
};

// One effect on a control, or on members `desde` to `hasta` of an array (pages of a tab
// control), when its test holds.
struct Efecto {
  Hace hace;
  const char* control = nullptr;  // the statement, for Borra
  int desde = -1, hasta = -1;
  std::span<const Efecto> grupo = {};
  Condicion cuando = {};  // when it applies
};

constexpr Efecto Habilita(const char* c, int desde = -1, int hasta = -1) { return {Hace::Habilita, c, desde, hasta < 0 ? desde : hasta}; }
constexpr Efecto Deshabilita(const char* c, int desde = -1, int hasta = -1) { return {Hace::Deshabilita, c, desde, hasta < 0 ? desde : hasta}; }
constexpr Efecto Par(Hace hace, const char* par) { return {hace, par, 0, 1}; }
constexpr Efecto Campo(Hace hace, const char* campo) { return {hace, campo}; }
constexpr Efecto Desmarca(const char* casillas, int i) { return {Hace::Desmarca, casillas, i, i}; }
constexpr Efecto Grupo(std::span<const Efecto> grupo) { return {.hace = Hace::Grupo, .grupo = grupo}; }
constexpr Efecto Caja(Hace hace, int desde, int hasta = -1) { return {hace, "TxtValor", desde, hasta < 0 ? desde : hasta}; }
constexpr Efecto Pestana(Hace hace, const char* pestanas, int desde, int hasta = -1) {
  return {hace, pestanas, desde, hasta < 0 ? desde : hasta};
}
constexpr Efecto Responde(const char* fila, int indice) { return {Hace::Responde, fila, indice, indice}; }
constexpr Efecto Elige(const char* par, int indice) { return {Hace::Elige, par, indice, indice}; }
constexpr Efecto Llama(const char* par, int indice) { return {Hace::Llama, par, indice, indice}; }
constexpr Efecto Cuando(Efecto e, Condicion cuando) {
  e.cuando = cuando;
  return e;
}

constexpr Efecto Borra(const char* sentencia) { return {Hace::Borra, sentencia}; }
// The caption before a box.
constexpr Efecto Texto(bool habilitado, int desde, int hasta = -1) {
  return {habilitado ? Hace::Habilita : Hace::Deshabilita, "lblTextoCasilla", desde, hasta < 0 ? desde : hasta};
}

// The registry fields, their labels and the fixed-asset amount.
constexpr Efecto kRegistroAbierto[] = {
    Habilita("Label1", 14), Habilita("Label1", 20), Habilita("Label1", 18), Habilita("Label1", 19), Habilita("Label1", 22),
    Campo(Hace::Abre, "TxtOfReg"), Campo(Hace::Abre, "TxtFicha"), Campo(Hace::Abre, "TxtFolio"),
    Campo(Hace::Abre, "TxtAsiento"), Habilita("Label1", 24), Habilita("Label1", 23), Campo(Hace::Abre, "TxtActFijAmazonia"),
};
constexpr Efecto kRegistroCerrado[] = {
    Deshabilita("Label1", 14), Deshabilita("Label1", 20), Deshabilita("Label1", 18), Deshabilita("Label1", 19), Deshabilita("Label1", 22),
    Campo(Hace::Cierra, "TxtOfReg"), Campo(Hace::Vacia, "TxtOfReg"),
    Campo(Hace::Cierra, "TxtFicha"), Campo(Hace::Vacia, "TxtFicha"),
    Campo(Hace::Cierra, "TxtFolio"), Campo(Hace::Vacia, "TxtFolio"),
    Campo(Hace::Cierra, "TxtAsiento"), Campo(Hace::Vacia, "TxtAsiento"),
    Deshabilita("Label1", 24), Deshabilita("Label1", 23),
    Campo(Hace::Cierra, "TxtActFijAmazonia"), Campo(Hace::Vacia, "TxtActFijAmazonia"),
};

// The Amazon regime's part of the tab: the domicile question, the zone and the registry.
constexpr Efecto kRegimenAbierto[] = {
    Habilita("Frame20"), Habilita("Frame28"), Habilita("Frame22"), Habilita("Frame23"), Habilita("Label1", 13),
    Par(Hace::Limpia, "OptDomFiscal"), Habilita("OptDomFiscal", 0, 1), Par(Hace::Limpia, "OptZona"), Deshabilita("CmdZona1"),
    Deshabilita("OptZona", 0, 1),
    // A stored code stays while the load restores the answers.
    Campo(Hace::VaciaFueraDeCarga, "TxtUbigeo"), Grupo(kRegistroAbierto),
};
constexpr Efecto kRegimenCerrado[] = {
    {Hace::OlvidaUbigeo}, Deshabilita("Frame20"), Deshabilita("Frame28"), Deshabilita("Frame22"), Deshabilita("Frame23"), Deshabilita("Label1", 13),
    Par(Hace::Limpia, "OptDomFiscal"), Deshabilita("OptDomFiscal", 0, 1), Par(Hace::Limpia, "OptZona"), Deshabilita("CmdZona1"),
    Deshabilita("OptZona", 0, 1), Grupo(kRegistroCerrado),
};

// Located in the Amazon or under its law opens the regime and closes the other question; the
// location's "No" leaves the regime as it is until the law is answered.
constexpr Efecto kUbicacionSi[] = {Par(Hace::Limpia, "OptLeyAmazonia"), Deshabilita("OptLeyAmazonia", 0, 1), Deshabilita("Label1", 12),
                                   Deshabilita("Frame19"), Grupo(kRegimenAbierto)};
constexpr Efecto kUbicacionNo[] = {Habilita("OptLeyAmazonia", 0, 1), Habilita("Label1", 12), Habilita("Frame19")};
constexpr Efecto kLeySi[] = {Deshabilita("Frame21"), Deshabilita("Label1", 17), Par(Hace::Limpia, "OptUbicAmazonia"),
                             Deshabilita("OptUbicAmazonia", 0, 1), Grupo(kRegimenAbierto)};
constexpr Efecto kLeyNo[] = {Habilita("Frame21"), Habilita("Label1", 17), Habilita("OptUbicAmazonia", 0, 1), Grupo(kRegimenCerrado)};
// Only the question's label: its own buttons stay enabled.
constexpr Efecto kDomicilioSi[] = {Habilita("Frame22"), Habilita("Frame23"), Habilita("Label1", 13), Par(Hace::Limpia, "OptZona"),
                                   Deshabilita("CmdZona1"), Habilita("OptZona", 0, 1), Grupo(kRegistroAbierto)};
constexpr Efecto kDomicilioNo[] = {{Hace::OlvidaUbigeo}, Deshabilita("Frame22"), Deshabilita("Frame23"), Deshabilita("Label1", 13),
                                   Par(Hace::Limpia, "OptZona"), Deshabilita("CmdZona1"), Deshabilita("OptZona", 0, 1),
                                   Grupo(kRegistroCerrado)};

// ---- the register answers ----

// Rentals only show or hide their tab; the rows stay.
constexpr Efecto kAlquileresSi[] = {Pestana(Hace::MuestraPestana, "SSTab4", 6),
                                    Pestana(Hace::HabilitaPestana, "SSTab4", 6)};
constexpr Efecto kAlquileresNo[] = {Pestana(Hace::OcultaPestana, "SSTab4", 6),
                                    Pestana(Hace::DeshabilitaPestana, "SSTab4", 6)};

// The donation rows of the stored declaration are deleted by the form, which knows its key.
constexpr Efecto kDonacionesSi[] = {Caja(Hace::AbreAsistida, 227), Texto(true, 227)};
constexpr Efecto kDonacionesNo[] = {Caja(Hace::Cierra, 227), Caja(Hace::Vacia, 227), Texto(false, 227)};

// Mining or hydrocarbons take the declaration out of the tax-benefit regime.
constexpr Efecto kBeneficiosCerrados[] = {
    Deshabilita("Label1", 6),  Par(Hace::Limpia, "OptBeneficiosTrib"), Deshabilita("OptBeneficiosTrib", 0, 1), Deshabilita("Label1", 9),
    Campo(Hace::SinSeleccion, "cboBeneficiosTrib"), Campo(Hace::Cierra, "cboBeneficiosTrib"), Deshabilita("Label1", 35),
    Campo(Hace::Cierra, "MkePeriodo"), Campo(Hace::FechaVacia, "MkePeriodo"), Deshabilita("Label1", 36),
    Caja(Hace::Vacia, 201), Caja(Hace::Cierra, 201),
};
constexpr Efecto kMineriaSi[] = {
    Caja(Hace::Abre, 228), Texto(true, 228), Responde("OptHidrocarburos", 0), Deshabilita("Label1", 41),
    Deshabilita("OptHidrocarburos", 0, 1), Par(Hace::Limpia, "OptHidrocarburos"), Pestana(Hace::MuestraPestana, "SSTab3", 4),
    Pestana(Hace::OcultaPestana, "SSTab3", 5), Grupo(kBeneficiosCerrados),
    Pestana(Hace::DeshabilitaPestana, "SSTab1", 2), Pestana(Hace::DeshabilitaPestana, "SSTab1", 3),
};
constexpr Efecto kMineriaNo[] = {
    Caja(Hace::Cierra, 228), Caja(Hace::Vacia, 228), Texto(false, 228), Habilita("Label1", 41), Habilita("OptHidrocarburos", 0, 1),
    Pestana(Hace::OcultaPestana, "SSTab3", 4), Pestana(Hace::HabilitaPestana, "SSTab1", 2),
    Pestana(Hace::HabilitaPestana, "SSTab1", 3),
};
constexpr Efecto kHidrocarburosSi[] = {
    Caja(Hace::Abre, 275, 277), Texto(true, 275, 277), Responde("OptMineria", 0), Deshabilita("Label1", 44),
    Deshabilita("OptMineria", 0, 1), Par(Hace::Limpia, "OptMineria"), Pestana(Hace::OcultaPestana, "SSTab3", 4),
    Pestana(Hace::MuestraPestana, "SSTab3", 5), Grupo(kBeneficiosCerrados),
    Pestana(Hace::DeshabilitaPestana, "SSTab1", 2),
};
constexpr Efecto kHidrocarburosNo[] = {
    Caja(Hace::Cierra, 275, 277), Caja(Hace::Vacia, 275, 277), Texto(false, 275, 277), Habilita("OptMineria", 0, 1),
    Habilita("Label1", 44), Pestana(Hace::OcultaPestana, "SSTab3", 5), Pestana(Hace::HabilitaPestana, "SSTab1", 2),
};

constexpr Efecto kReorganizacionSi[] = {
    Caja(Hace::AbreAsistida, 278), Campo(Hace::Abre, "mkeFechaReorganiza"), Campo(Hace::Abre, "cboTipoReorganizacion"),
    Habilita("lblTipoReorganizacion"), Habilita("lblFechaReorganiza"), Texto(true, 278),
};
constexpr Efecto kReorganizacionNo[] = {
    Caja(Hace::Cierra, 278), Caja(Hace::Vacia, 278), Borra("DELETE FROM TMPF917DETVAR WHERE casilla='278'"),
    Campo(Hace::Cierra, "mkeFechaReorganiza"), Campo(Hace::FechaVacia, "mkeFechaReorganiza"),
    Campo(Hace::Cierra, "cboTipoReorganizacion"), Campo(Hace::SinSeleccion, "cboTipoReorganizacion"),
    Deshabilita("lblTipoReorganizacion"), Deshabilita("lblFechaReorganiza"), Texto(false, 278),
};

// The ITAN: each answer deletes the monthly schedules it excludes before emptying their boxes,
// so that the boxes recompute from what stays. Unticking runs the ticks' own rule.
constexpr Efecto kSinItanPagos[] = {Desmarca("chkItanPagos", 0), Desmarca("chkItanPagos", 1)};
constexpr Efecto kItanSi[] = {Habilita("lblItanAnexo"), Habilita("OptItanAnexo", 0, 1), Caja(Hace::AbreAsistida, 126),
                              Caja(Hace::AbreAsistida, 131)};
constexpr Efecto kItanNo[] = {
    Deshabilita("lblItanAnexo"), Deshabilita("OptItanAnexo", 0, 1), Par(Hace::Limpia, "OptItanAnexo"), Deshabilita("chkItanPagos", 0, 1),
    Grupo(kSinItanPagos), Texto(false, 279), Caja(Hace::Vacia, 279), Caja(Hace::Cierra, 279),
    Borra("DELETE FROM TMPACTA WHERE TIPO_ASIST='7' or TIPO_ASIST='9'"), Caja(Hace::Vacia, 126),
    Caja(Hace::Cierra, 126), Caja(Hace::Vacia, 131), Caja(Hace::Cierra, 131),
};
constexpr Efecto kItanAnexoSi[] = {
    Texto(false, 279), Caja(Hace::Cierra, 279), Caja(Hace::Vacia, 279), Habilita("lblItanPagos"), Habilita("chkItanPagos", 0, 1),
    Borra("DELETE FROM TMPACTA WHERE TIPO_ASIST='9'"), Caja(Hace::Vacia, 131), Caja(Hace::Cierra, 131),
};
constexpr Efecto kItanAnexoNo[] = {
    Texto(true, 279), Caja(Hace::Abre, 279), Deshabilita("lblItanPagos"), Deshabilita("chkItanPagos", 0, 1), Grupo(kSinItanPagos),
    Borra("DELETE FROM TMPACTA WHERE TIPO_ASIST='7' "), Caja(Hace::Vacia, 126), Caja(Hace::Cierra, 126),
    Caja(Hace::AbreAsistida, 131),
};
// Keyed by the "Crédito" tick, whichever box changed. While the stored ticks come back the
// schedule stays: "Gasto" is restored before "Crédito".
constexpr Efecto kItanCredito[] = {Caja(Hace::AbreAsistida, 126)};
constexpr Efecto kItanSinCredito[] = {{Hace::BorraFueraDeCarga, "DELETE FROM TMPACTA WHERE TIPO_ASIST='7'"},
                                      Caja(Hace::Vacia, 126), Caja(Hace::Cierra, 126)};

// The six lists that ask before deleting: the form asks and deletes, these open or close them.
constexpr Efecto kMermasSi[] = {Habilita("cmdMermas", 0, 2), Habilita("grdMermas")};
constexpr Efecto kMermasNo[] = {Deshabilita("cmdMermas", 0, 2), Deshabilita("grdMermas")};
constexpr Efecto kDesmedrosSi[] = {Habilita("cmdDesmedros", 0, 2), Habilita("grdDesmedros")};
constexpr Efecto kDesmedrosNo[] = {Deshabilita("cmdDesmedros", 0, 2), Deshabilita("grdDesmedros")};
constexpr Efecto kRegaliasSi[] = {Habilita("cmdRegalias", 0, 2), Habilita("grdRegalias")};
constexpr Efecto kRegaliasNo[] = {Deshabilita("cmdRegalias", 0, 2), Deshabilita("grdRegalias")};
constexpr Efecto kPerdidasSi[] = {Habilita("cmdPerdidasExtraord", 0, 2), Habilita("grdPerdidasExtraord")};
constexpr Efecto kPerdidasNo[] = {Deshabilita("cmdPerdidasExtraord", 0, 2), Deshabilita("grdPerdidasExtraord")};
constexpr Efecto kAdministradasSi[] = {Habilita("cmdOperAdminis", 0, 2), Habilita("grdOperAdministradas")};
constexpr Efecto kAdministradasNo[] = {Deshabilita("cmdOperAdminis", 0, 2), Deshabilita("grdOperAdministradas")};
constexpr Efecto kAdministradorSi[] = {Habilita("cmdAdministradorOper", 0, 2), Habilita("grdAdmistOperaciones")};
constexpr Efecto kAdministradorNo[] = {Deshabilita("cmdAdministradorOper", 0, 2), Deshabilita("grdAdmistOperaciones")};

// ---- the tax regime ----

// Shown when the regime leaves the Amazon rates open; `corriendo` is the pair whose rule runs.
constexpr Efecto AmazoniaSiCabe(const char* corriendo) {
  return Cuando(Pestana(Hace::AbrePestana, "SSTab2", 3), forms::Asks(&AmazoniaPosible, corriendo));
}
constexpr Efecto kTasaVacia = Caja(Hace::VaciaFueraDeCarga, 113);
// Called as a rule, then left with neither button chosen and locked.
constexpr Efecto kSinDonaciones[] = {Llama("OptDonaciones", 0), Par(Hace::Limpia, "OptDonaciones"),
                                     Deshabilita("OptDonaciones", 0, 1), Deshabilita("Label1", 39)};
constexpr Efecto kSinConvenio[] = {Llama("OptConvEstab", 0), Par(Hace::Limpia, "OptConvEstab"),
                                   Deshabilita("OptConvEstab", 0, 1), Deshabilita("Frame14")};
constexpr Efecto kSinBeneficios[] = {Llama("OptBeneficiosTrib", 0), Par(Hace::Limpia, "OptBeneficiosTrib"),
                                     Deshabilita("OptBeneficiosTrib", 0, 1), Deshabilita("Frame15")};
// A list with nothing chosen runs its rule with no code.
constexpr Efecto kListaExoneraCerrada[] = {Campo(Hace::Cierra, "cboBaseLegalExonera"),
                                           Campo(Hace::SinSeleccion, "cboBaseLegalExonera")};
constexpr Efecto kListaInafectaCerrada[] = {Campo(Hace::Cierra, "cboBaseLegalInafecta"),
                                            Campo(Hace::SinSeleccion, "cboBaseLegalInafecta")};
constexpr Efecto kListaBeneficiosCerrada[] = {Campo(Hace::Cierra, "cboBeneficiosTrib"),
                                              Campo(Hace::SinSeleccion, "cboBeneficiosTrib")};
constexpr Efecto kFechaBeneficioCerrada[] = {Deshabilita("Label1", 35), Campo(Hace::Cierra, "MkePeriodo"),
                                             Campo(Hace::FechaVacia, "MkePeriodo")};
constexpr Efecto kOtroBeneficioCerrado[] = {Deshabilita("Label1", 36), Caja(Hace::Cierra, 201), Caja(Hace::Vacia, 201)};
// The rentals tab follows its own answer.
constexpr Efecto kAlquileresSegunRespuesta[] = {
    Cuando(Pestana(Hace::HabilitaPestana, "SSTab4", 6), Es("OptAlquileres", 1)),
    Cuando(Pestana(Hace::DeshabilitaPestana, "SSTab4", 6), Not(Es("OptAlquileres", 1))),
};

constexpr Efecto kNoDomiciliado[] = {
    Llama("OptInafectacion", 0), Pestana(Hace::OcultaPestana, "SSTab2", 3), Deshabilita("Frame12"), Deshabilita("Frame14"),
    Deshabilita("Frame15"), Elige("OptTipoCont", 0), Elige("OptConvEstab", 0), Elige("OptBeneficiosTrib", 0),
    Deshabilita("OptTipoCont", 0, 1), Deshabilita("OptConvEstab", 0, 1), Deshabilita("OptBeneficiosTrib", 0, 1), Par(Hace::Limpia, "OptContMonExt"),
    Deshabilita("Label1", 4), Deshabilita("Label1", 6), Deshabilita("Label1", 7), Deshabilita("Label1", 47, 50), Par(Hace::Limpia, "OptTipoCont"),
    Par(Hace::Limpia, "OptConvEstab"), Par(Hace::Limpia, "OptBeneficiosTrib"), kTasaVacia, Deshabilita("Frame40"),
    Llama("OptReorganizacion", 0), Deshabilita("OptReorganizacion", 0, 1), Par(Hace::Limpia, "OptReorganizacion"),
    Deshabilita("OptInafectacion", 0, 1), Pestana(Hace::CierraPestana, "SSTab2", 3),
};
constexpr Efecto kDomiciliado[] = {
    Habilita("Frame12"), Habilita("Frame14"), Habilita("Frame15"), Habilita("Label1", 4), Habilita("Label1", 6), Habilita("Label1", 7),
    Habilita("Label1", 47, 50), Habilita("OptTipoCont", 0, 1), Habilita("OptConvEstab", 0, 1), Habilita("OptBeneficiosTrib", 0, 1),
    Habilita("OptInafectacion", 0, 1), AmazoniaSiCabe("OptDomiciliado"), Habilita("Frame40"), Habilita("OptReorganizacion", 0, 1),
    Cuando(Llama("OptReorganizacion", 0), Es("OptReorganizacion", 0)),
    Cuando(Llama("OptReorganizacion", 1), Es("OptReorganizacion", 1)),
};

constexpr Efecto kExoneradoSi[] = {
    Habilita("Label1", 28), Campo(Hace::Abre, "cboBaseLegalExonera"), Pestana(Hace::OcultaPestana, "SSTab2", 3),
    Elige("OptInafectacion", 0), Par(Hace::Limpia, "OptInafectacion"), Deshabilita("OptInafectacion", 0, 1),
    Grupo(kSinDonaciones), Grupo(kSinConvenio), Grupo(kSinBeneficios), Pestana(Hace::CierraPestana, "SSTab2", 3),
};
constexpr Efecto kExoneradoNo[] = {
    Deshabilita("Label1", 28), Grupo(kListaExoneraCerrada), Deshabilita("Label1", 15), Caja(Hace::Cierra, 220), Caja(Hace::Vacia, 220),
    Cuando(kTasaVacia, forms::Asks(&Convenio)), AmazoniaSiCabe("OptTipoCont"), Habilita("OptInafectacion", 0, 1),
    Habilita("OptDonaciones", 0, 1), Habilita("Label1", 39), Habilita("OptConvEstab", 0, 1), Par(Hace::Limpia, "OptConvEstab"),
    Habilita("Frame14"), Habilita("OptBeneficiosTrib", 0, 1), Habilita("Frame15"),
};

constexpr Efecto kInafectoSi[] = {
    Habilita("Label1", 33), Campo(Hace::Abre, "cboBaseLegalInafecta"), Caja(Hace::Cierra, 144), Caja(Hace::Vacia, 144),
    Llama("OptReorganizacion", 0), Elige("OptReorganizacion", 0), Llama("OptItan", 0),
    Pestana(Hace::DeshabilitaPestana, "SSTab2", 4), Pestana(Hace::DeshabilitaPestana, "SSTab2", 3),
    Llama("OptTipoCont", 0), Par(Hace::Limpia, "OptTipoCont"), Deshabilita("OptTipoCont", 0, 1), Deshabilita("Frame12"),
    Grupo(kSinDonaciones), Grupo(kSinConvenio), Grupo(kSinBeneficios), Llama("OptITF", 0), Elige("OptITF", 0),
    Deshabilita("OptITF", 0, 1), Pestana(Hace::DeshabilitaPestana, "SSTab1", 2, 3), Caja(Hace::Vacia, 137, 139),
    Caja(Hace::Vacia, 505), Caja(Hace::Vacia, 146), Caja(Hace::Vacia, 180), Pestana(Hace::DeshabilitaPestana, "SSTab1", 4),
    Pestana(Hace::DeshabilitaPestana, "SSTab4", 1, 4), Pestana(Hace::DeshabilitaPestana, "SSTab4", 7, 9),
    Grupo(kAlquileresSegunRespuesta), Deshabilita("Frame45"), Caja(Hace::Cierra, 289, 291), Caja(Hace::Vacia, 289, 291),
    Deshabilita("Frame5"), Deshabilita("OptIngAnual", 0, 1), Par(Hace::Limpia, "OptIngAnual"), Caja(Hace::Cierra, 215),
    Caja(Hace::Vacia, 215), Pestana(Hace::CierraPestana, "SSTab2", 3),
};
constexpr Efecto kInafectoNo[] = {
    Deshabilita("Label1", 33), Grupo(kListaInafectaCerrada), Deshabilita("Label1", 34), Caja(Hace::Cierra, 222), Caja(Hace::Vacia, 222),
    Cuando(kTasaVacia, forms::Asks(&Convenio)), AmazoniaSiCabe("OptInafectacion"), Caja(Hace::Abre, 144),
    Habilita("OptTipoCont", 0, 1), Habilita("Frame12"), Habilita("OptDonaciones", 0, 1), Habilita("Label1", 39), Habilita("OptConvEstab", 0, 1),
    Par(Hace::Limpia, "OptConvEstab"), Habilita("Frame14"), Habilita("OptBeneficiosTrib", 0, 1), Habilita("Frame15"),
    Pestana(Hace::HabilitaPestana, "SSTab2", 4), Habilita("OptITF", 0, 1), Pestana(Hace::HabilitaPestana, "SSTab1", 2, 4),
    Pestana(Hace::HabilitaPestana, "SSTab4", 1, 4), Pestana(Hace::HabilitaPestana, "SSTab4", 7, 9),
    Grupo(kAlquileresSegunRespuesta), Habilita("Frame45"), Caja(Hace::Abre, 289, 291), Habilita("Frame5"),
    Habilita("OptIngAnual", 0, 1),
};

constexpr Efecto kConvenioSi[] = {
    Caja(Hace::Abre, 224), Habilita("Label1", 46), Habilita("Label1", 30), Habilita("Label1", 31), Habilita("Frame16"), Habilita("Frame32"),
    Habilita("OptContMonExt", 0, 1), Pestana(Hace::OcultaPestana, "SSTab2", 3), {Hace::Saldos},
    Cuando(kTasaVacia, Not(forms::Asks(&Exonerado))),
    Habilita("OptHidrocarburos", 0, 1), Par(Hace::Limpia, "OptHidrocarburos"), Pestana(Hace::OcultaPestana, "SSTab3", 5),
    Deshabilita("Label1", 44), Deshabilita("OptMineria", 0, 1), Par(Hace::Limpia, "OptMineria"), Pestana(Hace::OcultaPestana, "SSTab3", 4),
    Pestana(Hace::AbrePestana, "SSTab2", 2), Pestana(Hace::CierraPestana, "SSTab2", 3), Llama("OptBeneficiosTrib", 0),
    Par(Hace::Limpia, "OptBeneficiosTrib"), Deshabilita("OptBeneficiosTrib", 0, 1),
};
// Domiciled, the benefit question opens again with what it held.
constexpr Efecto kBeneficiosReabiertos[] = {
    Habilita("OptBeneficiosTrib", 0, 1), Campo(Hace::Abre, "cboBeneficiosTrib"), Habilita("Label1", 35),
    Campo(Hace::Abre, "MkePeriodo"), Habilita("Label1", 36), Caja(Hace::Abre, 201),
};
constexpr Efecto kConvenioNo[] = {
    Caja(Hace::Cierra, 224), Caja(Hace::Vacia, 224), Deshabilita("Label1", 46), Deshabilita("Label1", 30), Deshabilita("Label1", 31),
    Deshabilita("Frame16"), Deshabilita("Frame32"), Deshabilita("OptContMonExt", 0, 1), Par(Hace::Limpia, "OptContMonExt"),
    Deshabilita("OptDecPagMonExt", 0, 1), Par(Hace::Limpia, "OptDecPagMonExt"), {Hace::Saldos}, Llama("OptHidrocarburos", 0),
    Deshabilita("Label1", 41),
    Deshabilita("OptHidrocarburos", 0, 1), Par(Hace::Limpia, "OptHidrocarburos"), Pestana(Hace::OcultaPestana, "SSTab3", 5),
    Llama("OptMineria", 0), Deshabilita("Label1", 44), Deshabilita("OptMineria", 0, 1), Par(Hace::Limpia, "OptMineria"),
    Pestana(Hace::OcultaPestana, "SSTab3", 4),
    // Mining's No reopened the hydrocarbon question: without an agreement both stay locked.
    Deshabilita("Label1", 41), Deshabilita("OptHidrocarburos", 0, 1),
    Pestana(Hace::CierraPestana, "SSTab2", 2), Pestana(Hace::AbrePestana, "SSTab2", 3), Habilita("Label1", 6),
    Llama("OptBeneficiosTrib", 0), Par(Hace::Limpia, "OptBeneficiosTrib"), Deshabilita("OptBeneficiosTrib", 0, 1),
    Habilita("Label1", 9), Cuando(Grupo(kBeneficiosReabiertos), Es("OptDomiciliado", 1)),
};

constexpr Efecto kBeneficiosNo[] = {
    Deshabilita("Label1", 9), Grupo(kFechaBeneficioCerrada), Grupo(kListaBeneficiosCerrada), Caja(Hace::Cierra, 201),
    Caja(Hace::Vacia, 201), AmazoniaSiCabe("OptBeneficiosTrib"),
};
constexpr Efecto kBeneficiosSi[] = {
    Habilita("Label1", 9), Campo(Hace::Abre, "cboBeneficiosTrib"),
    Cuando(Pestana(Hace::OcultaPestana, "SSTab2", 3), CodigoEs("cboBeneficiosTrib", "1")),
    Cuando(Pestana(Hace::AbrePestana, "SSTab2", 3), Not(CodigoEs("cboBeneficiosTrib", "1"))),
};

// The lists, by the class of their code (0 any other, the empty one included).
constexpr Efecto kFechaBeneficioAbierta[] = {Habilita("Label1", 35), Campo(Hace::Abre, "MkePeriodo")};
constexpr Efecto kBeneficioConFecha[] = {Grupo(kOtroBeneficioCerrado), Grupo(kFechaBeneficioAbierta),
                                         Pestana(Hace::CierraPestana, "SSTab2", 3)};
constexpr Efecto kBeneficioFrontera[] = {Grupo(kOtroBeneficioCerrado), Grupo(kFechaBeneficioAbierta),
                                         AmazoniaSiCabe("OptBeneficiosTrib")};
constexpr Efecto kBeneficioOtros[] = {Habilita("Label1", 36), Caja(Hace::Abre, 201), Grupo(kFechaBeneficioCerrada),
                                      AmazoniaSiCabe("OptBeneficiosTrib")};
constexpr Efecto kBeneficioSinFecha[] = {Grupo(kOtroBeneficioCerrado), Grupo(kFechaBeneficioCerrada),
                                         AmazoniaSiCabe("OptBeneficiosTrib")};
constexpr Efecto kOtraExoneracionCerrada[] = {Deshabilita("Label1", 15), Caja(Hace::Cierra, 216), Caja(Hace::Vacia, 216)};
constexpr Efecto kFormularioExoneracionCerrado[] = {Deshabilita("Label1", 71), Caja(Hace::Cierra, 220), Caja(Hace::Vacia, 220)};
constexpr Efecto kExoneraOtros[] = {Habilita("Label1", 15), Caja(Hace::Abre, 216), Grupo(kFormularioExoneracionCerrado)};
constexpr Efecto kExoneraUniversidad[] = {Grupo(kOtraExoneracionCerrada), Grupo(kFormularioExoneracionCerrado)};
constexpr Efecto kExoneraConFormulario[] = {Grupo(kOtraExoneracionCerrada), Habilita("Label1", 71), Caja(Hace::Abre, 220)};
constexpr Efecto kInafectaOtros[] = {Habilita("Label1", 34), Caja(Hace::Abre, 222)};
constexpr Efecto kInafectaSinTexto[] = {Deshabilita("Label1", 34), Caja(Hace::Cierra, 222), Caja(Hace::Vacia, 222)};

// ---- rectification, ITF and the other answers ----

constexpr Efecto kDeudaRentaCerrada[] = {
    Caja(Hace::Cierra, 137, 139), Caja(Hace::Vacia, 505), Caja(Hace::PoneCero, 180), Caja(Hace::Cierra, 144),
    Caja(Hace::Cierra, 180), Caja(Hace::Cierra, 141), Caja(Hace::Cierra, 145),
};
constexpr Efecto kDeudaRentaAbierta[] = {Caja(Hace::Abre, 144), Caja(Hace::Abre, 180), Caja(Hace::Abre, 141),
                                         Caja(Hace::Abre, 145)};
// The income-tax tab and the credits tab stay closed under the mining or hydrocarbon regime.
constexpr Efecto kPestanasRenta[] = {
    Pestana(Hace::HabilitaPestana, "SSTab1", 1),
    Cuando(Pestana(Hace::DeshabilitaPestana, "SSTab1", 2), forms::Asks(&MineriaOHidrocarburos)),
    Cuando(Pestana(Hace::HabilitaPestana, "SSTab1", 2), Not(forms::Asks(&MineriaOHidrocarburos))),
    Cuando(Pestana(Hace::DeshabilitaPestana, "SSTab1", 3), Es("OptMineria", 1)),
    Cuando(Pestana(Hace::HabilitaPestana, "SSTab1", 3), Not(Es("OptMineria", 1))),
    Pestana(Hace::HabilitaPestana, "SSTab1", 5),
};
constexpr Efecto kRectificaSi[] = {Habilita("ChkRenta"), Habilita("ChkITF"), Deshabilita("Frame27"), Deshabilita("Label1", 25), Deshabilita("OptActEco", 0, 1)};
constexpr Efecto kRectificaNo[] = {
    Deshabilita("ChkRenta"), Deshabilita("ChkITF"), Desmarca("ChkRenta", -1), Desmarca("ChkITF", -1), Habilita("Frame27"),
    Grupo(kPestanasRenta), Pestana(Hace::HabilitaPestana, "SSTab2", 1), Pestana(Hace::HabilitaPestana, "SSTab2", 3, 4),
    Responde("pHabilitaDeudaRenta", 1), Habilita("OptAlquileres", 0, 1), Habilita("Label1", 25), Habilita("OptActEco", 0, 1),
};
// The ITF answer follows its concept, unless the stored answers are coming back.
constexpr Efecto kItfSegunConcepto[] = {
    Cuando({Hace::EligeFueraDeCarga, "OptITF", 1, 1}, Marcada("ChkITF")),
    Cuando({Hace::EligeFueraDeCarga, "OptITF", 0, 0}, Not(Marcada("ChkITF"))),
};
constexpr Efecto kInafectoOtraVez = Cuando(Llama("OptInafectacion", 1), Es("OptInafectacion", 1));
constexpr Efecto kRentaRectificada[] = {
    Grupo(kPestanasRenta), Pestana(Hace::HabilitaPestana, "SSTab2", 1, 4), Responde("pHabilitaDeudaRenta", 1),
    Grupo(kItfSegunConcepto), kInafectoOtraVez, Habilita("OptAlquileres", 0, 1), Habilita("OptActEco", 0, 1),
};
constexpr Efecto kRentaNoRectificada[] = {
    Pestana(Hace::DeshabilitaPestana, "SSTab1", 1, 3), Pestana(Hace::DeshabilitaPestana, "SSTab1", 5),
    Pestana(Hace::DeshabilitaPestana, "SSTab2", 1, 4), Responde("pHabilitaDeudaRenta", 0), Grupo(kItfSegunConcepto),
    kInafectoOtraVez, Deshabilita("OptAlquileres", 0, 1), Deshabilita("OptActEco", 0, 1),
};
// The ITF concept's rule opens the income-tax part as its concept says, whatever the regime.
constexpr Efecto kRentaSegunConcepto[] = {
    Pestana(Hace::HabilitaPestana, "SSTab1", 1, 3), Pestana(Hace::HabilitaPestana, "SSTab1", 5),
    Pestana(Hace::HabilitaPestana, "SSTab2", 1, 4), Responde("pHabilitaDeudaRenta", 1), Habilita("OptAlquileres", 0, 1),
    Habilita("OptActEco", 0, 1),
};
constexpr Efecto kRentaCerradaSegunConcepto[] = {
    Pestana(Hace::DeshabilitaPestana, "SSTab1", 1, 3), Pestana(Hace::DeshabilitaPestana, "SSTab1", 5),
    Pestana(Hace::DeshabilitaPestana, "SSTab2", 1, 4), Responde("pHabilitaDeudaRenta", 0), Deshabilita("OptAlquileres", 0, 1),
    Deshabilita("OptActEco", 0, 1),
};
constexpr Efecto kRentaSegunSuConcepto[] = {
    Cuando(Grupo(kRentaSegunConcepto), Marcada("ChkRenta")),
    Cuando(Grupo(kRentaCerradaSegunConcepto), Not(Marcada("ChkRenta"))),
};
constexpr Efecto kItfMarcado[] = {{Hace::EligeFueraDeCarga, "OptITF", 1, 1}, Grupo(kRentaSegunSuConcepto)};
constexpr Efecto kItfDesmarcado[] = {{Hace::EligeFueraDeCarga, "OptITF", 0, 0}, Grupo(kRentaSegunSuConcepto)};
constexpr Efecto kItfSi[] = {Pestana(Hace::HabilitaPestana, "SSTab1", 6), Caja(Hace::Abre, 155, 156),
                             Caja(Hace::Abre, 163, 164), Caja(Hace::Abre, 181)};
constexpr Efecto kItfNo[] = {
    Caja(Hace::Vacia, 155, 160), Caja(Hace::Cierra, 155, 160), Caja(Hace::Vacia, 163, 164), Caja(Hace::Cierra, 163, 164),
    Caja(Hace::Vacia, 161),      Caja(Hace::Vacia, 565),       Caja(Hace::Vacia, 165),      Caja(Hace::Vacia, 181),
    Caja(Hace::Cierra, 181),     Pestana(Hace::DeshabilitaPestana, "SSTab1", 6),
};
constexpr Efecto kIngresosSi[] = {Caja(Hace::Abre, 215)};
constexpr Efecto kIngresosNo[] = {Caja(Hace::Vacia, 215), Caja(Hace::Cierra, 215)};
constexpr Efecto kMonedaSi[] = {Habilita("OptDecPagMonExt", 0, 1)};
constexpr Efecto kMonedaNo[] = {Deshabilita("OptDecPagMonExt", 0, 1), Par(Hace::Limpia, "OptDecPagMonExt")};
constexpr Efecto kBalanceSi[] = {Pestana(Hace::OcultaPestana, "SSTab3", 3), Pestana(Hace::MuestraPestana, "SSTab3", 3)};
constexpr Efecto kBalanceNo[] = {Pestana(Hace::OcultaPestana, "SSTab3", 3)};

struct Reaccion {
  const char* par;
  int indice;
  std::span<const Efecto> efectos;
  bool paso = false;  // a shared step, keyed by its own name rather than by a control
};

constexpr Reaccion kReacciones[] = {
    {"OptUbicAmazonia", 1, kUbicacionSi}, {"OptUbicAmazonia", 0, kUbicacionNo},
    {"OptLeyAmazonia", 1, kLeySi},        {"OptLeyAmazonia", 0, kLeyNo},
    {"OptDomFiscal", 1, kDomicilioSi},    {"OptDomFiscal", 0, kDomicilioNo},
    {"OptAlquileres", 1, kAlquileresSi},  {"OptAlquileres", 0, kAlquileresNo},
    {"OptDonaciones", 1, kDonacionesSi},  {"OptDonaciones", 0, kDonacionesNo},
    {"OptMineria", 1, kMineriaSi},        {"OptMineria", 0, kMineriaNo},
    {"OptHidrocarburos", 1, kHidrocarburosSi}, {"OptHidrocarburos", 0, kHidrocarburosNo},
    {"OptReorganizacion", 1, kReorganizacionSi}, {"OptReorganizacion", 0, kReorganizacionNo},
    {"OptItan", 1, kItanSi},              {"OptItan", 0, kItanNo},
    {"OptItanAnexo", 1, kItanAnexoSi},    {"OptItanAnexo", 0, kItanAnexoNo},
    {"chkItanPagos", 1, kItanCredito},    {"chkItanPagos", 0, kItanSinCredito},
    {"OptMermas", 1, kMermasSi},          {"OptMermas", 0, kMermasNo},
    {"OptDesmedros", 1, kDesmedrosSi},    {"OptDesmedros", 0, kDesmedrosNo},
    {"OptRegalias", 1, kRegaliasSi},      {"OptRegalias", 0, kRegaliasNo},
    {"OptPerdidaExtraord", 1, kPerdidasSi}, {"OptPerdidaExtraord", 0, kPerdidasNo},
    {"OptOperFinAdmin", 1, kAdministradasSi}, {"OptOperFinAdmin", 0, kAdministradasNo},
    {"OptOperAdminFin", 1, kAdministradorSi}, {"OptOperAdminFin", 0, kAdministradorNo},
    {"OptDomiciliado", 1, kDomiciliado},  {"OptDomiciliado", 0, kNoDomiciliado},
    {"OptTipoCont", 1, kExoneradoSi},     {"OptTipoCont", 0, kExoneradoNo},
    {"OptInafectacion", 1, kInafectoSi},  {"OptInafectacion", 0, kInafectoNo},
    {"OptConvEstab", 1, kConvenioSi},     {"OptConvEstab", 0, kConvenioNo},
    {"OptBeneficiosTrib", 1, kBeneficiosSi}, {"OptBeneficiosTrib", 0, kBeneficiosNo},
    {"cboBeneficiosTrib", 1, kBeneficioConFecha}, {"cboBeneficiosTrib", 2, kBeneficioConFecha},
    {"cboBeneficiosTrib", 3, kBeneficioFrontera}, {"cboBeneficiosTrib", 9, kBeneficioOtros},
    {"cboBeneficiosTrib", 0, kBeneficioSinFecha},
    {"cboBaseLegalExonera", 4, kExoneraOtros}, {"cboBaseLegalExonera", 3, kExoneraUniversidad},
    {"cboBaseLegalExonera", 0, kExoneraConFormulario},
    {"cboBaseLegalInafecta", 6, kInafectaOtros}, {"cboBaseLegalInafecta", 0, kInafectaSinTexto},
    {"pHabilitaDeudaRenta", 1, kDeudaRentaAbierta, true}, {"pHabilitaDeudaRenta", 0, kDeudaRentaCerrada, true},
    {"OptRectifica", 1, kRectificaSi},    {"OptRectifica", 0, kRectificaNo},
    {"ChkRenta", 1, kRentaRectificada},   {"ChkRenta", 0, kRentaNoRectificada},
    {"ChkITF", 1, kItfMarcado},           {"ChkITF", 0, kItfDesmarcado},
    {"OptITF", 1, kItfSi},                {"OptITF", 0, kItfNo},
    {"OptIngAnual", 1, kIngresosSi},      {"OptIngAnual", 0, kIngresosNo},
    {"OptContMonExt", 1, kMonedaSi},      {"OptContMonExt", 0, kMonedaNo},
    {"OptActEco", 1, kBalanceSi},         {"OptActEco", 0, kBalanceNo},
};

void Aplica(const Respondiendo& r, std::span<const Efecto> efectos);

void Pagina(const Respondiendo& r, const Efecto& e, int i) {
  auto& pestanas = r.f.Get<forms::TabControl>(e.control);
  switch (e.hace) {
    case Hace::MuestraPestana: pestanas.SetTabVisible(i, true); break;
    case Hace::OcultaPestana: pestanas.SetTabVisible(i, false); break;
    case Hace::HabilitaPestana: pestanas.SetTabEnabled(i, true); break;
    case Hace::DeshabilitaPestana: pestanas.SetTabEnabled(i, false); break;
    case Hace::AbrePestana:
    case Hace::CierraPestana:
      pestanas.SetTabVisible(i, e.hace == Hace::AbrePestana);
      pestanas.SetTabEnabled(i, e.hace == Hace::AbrePestana);
      break;
    default: break;
  }
}

void AplicaUno(const Respondiendo& r, const Efecto& e, int i) {
  auto& f = r.f;
  switch (e.hace) {
    case Hace::Habilita:
    case Hace::Deshabilita: f.Get<forms::Control>(e.control, i).SetEnabled(e.hace == Hace::Habilita); break;
    case Hace::Abre:
    case Hace::Cierra: Abre(f.Get<forms::Control>(e.control, i), e.hace == Hace::Abre); break;
    case Hace::AbreAsistida: {
      auto& c = f.Get<forms::Control>(e.control, i);
      c.SetEnabled(true);
      c.SetBackColor(forms::colors::Cyan);
      break;
    }
    case Hace::Limpia: f.Get<forms::OptionButton>(e.control, i).SetValue(false); break;
    case Hace::Desmarca: f.Get<forms::CheckBox>(e.control, i).SetValue(0); break;
    case Hace::SinSeleccion: f.Get<forms::ComboBox>(e.control, i).SetListIndex(-1); break;
    case Hace::VaciaFueraDeCarga:
      if (r.cargando) break;
      [[fallthrough]];
    case Hace::Vacia: f.Get<forms::TextBox>(e.control, i).SetText(""); break;
    case Hace::PoneCero: f.Get<forms::TextBox>(e.control, i).SetText("0"); break;
    case Hace::FechaVacia: f.Get<forms::MaskedEdit>(e.control, i).SetMaskedText("__/__/____"); break;
    case Hace::MuestraPestana:
    case Hace::OcultaPestana:
    case Hace::HabilitaPestana:
    case Hace::DeshabilitaPestana:
    case Hace::AbrePestana:
    case Hace::CierraPestana: Pagina(r, e, i); break;
    case Hace::EligeFueraDeCarga:
      if (r.cargando) break;
      [[fallthrough]];
    case Hace::Elige: f.Get<forms::OptionButton>(e.control, i).SetValue(true); break;
    case Hace::Llama: f.Get<forms::Control>(e.control, i).Fire(forms::Event::Click); break;
    case Hace::BorraFueraDeCarga:
      if (r.cargando) break;
      [[fallthrough]];
    case Hace::Borra:
      // A failure has been shown; the rule goes on, as the boxes then show what stayed.
      shell::ModFuncionesGenerales::EjecutaSQL(r.ctx, e.control);
      break;
    case Hace::Responde: Reacciona(r, e.control, i); break;
    case Hace::Saldos: Calcular505_138y139(r.casillas); break;
    case Hace::OlvidaUbigeo:
      r.ctx.sCodUbigeo.clear();
      f.Get<forms::TextBox>("TxtUbigeo").SetText("");
      break;
    case Hace::Grupo: Aplica(r, e.grupo); break;
  }
}

// Each test is made when its effect's turn comes, after what the effects before it did.
void Aplica(const Respondiendo& r, std::span<const Efecto> efectos) {
  for (const auto& e : efectos) {
    if (!forms::Holds(r.casillas, e.cuando)) continue;
    for (int i = e.desde; i <= e.hasta; ++i) AplicaUno(r, e, i);
  }
}

// What an effect names besides its condition: its control's members; a tab control alone, its
// indices being pages; nothing for a statement, a row of the table or a computation.
void Nombra(const Efecto& e, std::vector<forms::ControlName>& out) {
  forms::NamesIn(e.cuando, out);
  switch (e.hace) {
    case Hace::Borra:
    case Hace::BorraFueraDeCarga:
    case Hace::Responde:
    case Hace::Saldos: return;
    case Hace::OlvidaUbigeo: out.push_back({"TxtUbigeo"}); return;
    case Hace::Grupo:
      for (const auto& g : e.grupo) Nombra(g, out);
      return;
    case Hace::MuestraPestana:
    case Hace::OcultaPestana:
    case Hace::HabilitaPestana:
    case Hace::DeshabilitaPestana:
    case Hace::AbrePestana:
    case Hace::CierraPestana: out.push_back({e.control}); return;
    default:
      for (int i = e.desde; i <= e.hasta; ++i) out.push_back({e.control, i});
  }
}

}  // namespace

std::vector<forms::NamedControl> NombresDeReacciones() {
  std::vector<forms::NamedControl> out;
  for (const auto& fila : kReacciones) {
    const std::string nombre = "las reacciones: " + std::string(fila.par) + "(" + std::to_string(fila.indice) + ")";
    std::vector<forms::ControlName> nombres;
    if (!fila.paso) nombres.push_back({fila.par});
    for (const auto& e : fila.efectos) Nombra(e, nombres);
    for (const auto& n : nombres) out.push_back({nombre, n});
  }
  return out;
}

void Reacciona(const Respondiendo& r, std::string_view par, int indice) {
  for (const auto& fila : kReacciones)
    if (par == fila.par && indice == fila.indice) return Aplica(r, fila.efectos);
}

}  // namespace zev::declaration
