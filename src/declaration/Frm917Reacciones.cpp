#include "declaration/Frm917Reacciones.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Calculos.h"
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

// When an effect applies; always unless it says otherwise.
enum class Prueba : std::uint8_t {
  Siempre,
  Elegido,                    // button `indice` of pair `control` chosen
  NoElegido,
  Marcado,                    // check box `control` ticked
  NoMarcado,                  // and clear
  Convenio,                   // a stability agreement answered, as text or as button
  SinExoneracion,             // no total exemption answered, as text or as button
  Amazonia,                   // domiciled, and No to the other regimes but `control`, whose rule runs
  CodigoEs,                   // list `control` on code `indice`
  CodigoNoEs,
  MineriaOHidrocarburos,      // Si to mining or to hydrocarbons
  SinMineriaNiHidrocarburos,
};
struct Condicion {
  Prueba prueba = Prueba::Siempre;
  const char* control = nullptr;
  int indice = 0;
};

// One effect on a control, or on members `desde` to `hasta` of an array (pages of a tab
// control), when its test holds.
struct Efecto {
  Hace hace;
  const char* control = nullptr;  // the statement, for Borra
  int desde = -1, hasta = -1;
  std::span<const Efecto> grupo = {};
  Condicion cuando = {};
};

constexpr Efecto Si(const char* c, int desde = -1, int hasta = -1) { return {Hace::Habilita, c, desde, hasta < 0 ? desde : hasta}; }
constexpr Efecto No(const char* c, int desde = -1, int hasta = -1) { return {Hace::Deshabilita, c, desde, hasta < 0 ? desde : hasta}; }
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
constexpr Efecto Cuando(Efecto e, Prueba prueba, const char* control = nullptr, int indice = 0) {
  e.cuando = {prueba, control, indice};
  return e;
}

constexpr Efecto Borra(const char* sentencia) { return {Hace::Borra, sentencia}; }
// The caption before a box.
constexpr Efecto Texto(bool habilitado, int desde, int hasta = -1) {
  return {habilitado ? Hace::Habilita : Hace::Deshabilita, "lblTextoCasilla", desde, hasta < 0 ? desde : hasta};
}

// The registry fields, their labels and the fixed-asset amount.
constexpr Efecto kRegistroAbierto[] = {
    Si("Label1", 14), Si("Label1", 20), Si("Label1", 18), Si("Label1", 19), Si("Label1", 22),
    Campo(Hace::Abre, "TxtOfReg"), Campo(Hace::Abre, "TxtFicha"), Campo(Hace::Abre, "TxtFolio"),
    Campo(Hace::Abre, "TxtAsiento"), Si("Label1", 24), Si("Label1", 23), Campo(Hace::Abre, "TxtActFijAmazonia"),
};
constexpr Efecto kRegistroCerrado[] = {
    No("Label1", 14), No("Label1", 20), No("Label1", 18), No("Label1", 19), No("Label1", 22),
    Campo(Hace::Cierra, "TxtOfReg"), Campo(Hace::Vacia, "TxtOfReg"),
    Campo(Hace::Cierra, "TxtFicha"), Campo(Hace::Vacia, "TxtFicha"),
    Campo(Hace::Cierra, "TxtFolio"), Campo(Hace::Vacia, "TxtFolio"),
    Campo(Hace::Cierra, "TxtAsiento"), Campo(Hace::Vacia, "TxtAsiento"),
    No("Label1", 24), No("Label1", 23),
    Campo(Hace::Cierra, "TxtActFijAmazonia"), Campo(Hace::Vacia, "TxtActFijAmazonia"),
};

// The Amazon regime's part of the tab: the domicile question, the zone and the registry.
constexpr Efecto kRegimenAbierto[] = {
    Si("Frame20"), Si("Frame28"), Si("Frame22"), Si("Frame23"), Si("Label1", 13),
    Par(Hace::Limpia, "OptDomFiscal"), Si("OptDomFiscal", 0, 1), Par(Hace::Limpia, "OptZona"), No("CmdZona1"),
    No("OptZona", 0, 1),
    // A stored code stays while the load restores the answers.
    Campo(Hace::VaciaFueraDeCarga, "TxtUbigeo"), Grupo(kRegistroAbierto),
};
constexpr Efecto kRegimenCerrado[] = {
    {Hace::OlvidaUbigeo}, No("Frame20"), No("Frame28"), No("Frame22"), No("Frame23"), No("Label1", 13),
    Par(Hace::Limpia, "OptDomFiscal"), No("OptDomFiscal", 0, 1), Par(Hace::Limpia, "OptZona"), No("CmdZona1"),
    No("OptZona", 0, 1), Grupo(kRegistroCerrado),
};

// Located in the Amazon or under its law opens the regime and closes the other question; the
// location's "No" leaves the regime as it is until the law is answered.
constexpr Efecto kUbicacionSi[] = {Par(Hace::Limpia, "OptLeyAmazonia"), No("OptLeyAmazonia", 0, 1), No("Label1", 12),
                                   No("Frame19"), Grupo(kRegimenAbierto)};
constexpr Efecto kUbicacionNo[] = {Si("OptLeyAmazonia", 0, 1), Si("Label1", 12), Si("Frame19")};
constexpr Efecto kLeySi[] = {No("Frame21"), No("Label1", 17), Par(Hace::Limpia, "OptUbicAmazonia"),
                             No("OptUbicAmazonia", 0, 1), Grupo(kRegimenAbierto)};
constexpr Efecto kLeyNo[] = {Si("Frame21"), Si("Label1", 17), Si("OptUbicAmazonia", 0, 1), Grupo(kRegimenCerrado)};
// Only the question's label: its own buttons stay enabled.
constexpr Efecto kDomicilioSi[] = {Si("Frame22"), Si("Frame23"), Si("Label1", 13), Par(Hace::Limpia, "OptZona"),
                                   No("CmdZona1"), Si("OptZona", 0, 1), Grupo(kRegistroAbierto)};
constexpr Efecto kDomicilioNo[] = {{Hace::OlvidaUbigeo}, No("Frame22"), No("Frame23"), No("Label1", 13),
                                   Par(Hace::Limpia, "OptZona"), No("CmdZona1"), No("OptZona", 0, 1),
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
    No("Label1", 6),  Par(Hace::Limpia, "OptBeneficiosTrib"), No("OptBeneficiosTrib", 0, 1), No("Label1", 9),
    Campo(Hace::SinSeleccion, "cboBeneficiosTrib"), Campo(Hace::Cierra, "cboBeneficiosTrib"), No("Label1", 35),
    Campo(Hace::Cierra, "MkePeriodo"), Campo(Hace::FechaVacia, "MkePeriodo"), No("Label1", 36),
    Caja(Hace::Vacia, 201), Caja(Hace::Cierra, 201),
};
constexpr Efecto kMineriaSi[] = {
    Caja(Hace::Abre, 228), Texto(true, 228), Responde("OptHidrocarburos", 0), No("Label1", 41),
    No("OptHidrocarburos", 0, 1), Par(Hace::Limpia, "OptHidrocarburos"), Pestana(Hace::MuestraPestana, "SSTab3", 4),
    Pestana(Hace::OcultaPestana, "SSTab3", 5), Grupo(kBeneficiosCerrados),
    Pestana(Hace::DeshabilitaPestana, "SSTab1", 2), Pestana(Hace::DeshabilitaPestana, "SSTab1", 3),
};
constexpr Efecto kMineriaNo[] = {
    Caja(Hace::Cierra, 228), Caja(Hace::Vacia, 228), Texto(false, 228), Si("Label1", 41), Si("OptHidrocarburos", 0, 1),
    Pestana(Hace::OcultaPestana, "SSTab3", 4), Pestana(Hace::HabilitaPestana, "SSTab1", 2),
    Pestana(Hace::HabilitaPestana, "SSTab1", 3),
};
constexpr Efecto kHidrocarburosSi[] = {
    Caja(Hace::Abre, 275, 277), Texto(true, 275, 277), Responde("OptMineria", 0), No("Label1", 44),
    No("OptMineria", 0, 1), Par(Hace::Limpia, "OptMineria"), Pestana(Hace::OcultaPestana, "SSTab3", 4),
    Pestana(Hace::MuestraPestana, "SSTab3", 5), Grupo(kBeneficiosCerrados),
    Pestana(Hace::DeshabilitaPestana, "SSTab1", 2),
};
constexpr Efecto kHidrocarburosNo[] = {
    Caja(Hace::Cierra, 275, 277), Caja(Hace::Vacia, 275, 277), Texto(false, 275, 277), Si("OptMineria", 0, 1),
    Si("Label1", 44), Pestana(Hace::OcultaPestana, "SSTab3", 5), Pestana(Hace::HabilitaPestana, "SSTab1", 2),
};

constexpr Efecto kReorganizacionSi[] = {
    Caja(Hace::AbreAsistida, 278), Campo(Hace::Abre, "mkeFechaReorganiza"), Campo(Hace::Abre, "cboTipoReorganizacion"),
    Si("lblTipoReorganizacion"), Si("lblFechaReorganiza"), Texto(true, 278),
};
constexpr Efecto kReorganizacionNo[] = {
    Caja(Hace::Cierra, 278), Caja(Hace::Vacia, 278), Borra("DELETE FROM TMPF917DETVAR WHERE casilla='278'"),
    Campo(Hace::Cierra, "mkeFechaReorganiza"), Campo(Hace::FechaVacia, "mkeFechaReorganiza"),
    Campo(Hace::Cierra, "cboTipoReorganizacion"), Campo(Hace::SinSeleccion, "cboTipoReorganizacion"),
    No("lblTipoReorganizacion"), No("lblFechaReorganiza"), Texto(false, 278),
};

// The ITAN: each answer deletes the monthly schedules it excludes before emptying their boxes,
// so that the boxes recompute from what stays. Unticking runs the ticks' own rule.
constexpr Efecto kSinItanPagos[] = {Desmarca("chkItanPagos", 0), Desmarca("chkItanPagos", 1)};
constexpr Efecto kItanSi[] = {Si("lblItanAnexo"), Si("OptItanAnexo", 0, 1), Caja(Hace::AbreAsistida, 126),
                              Caja(Hace::AbreAsistida, 131)};
constexpr Efecto kItanNo[] = {
    No("lblItanAnexo"), No("OptItanAnexo", 0, 1), Par(Hace::Limpia, "OptItanAnexo"), No("chkItanPagos", 0, 1),
    Grupo(kSinItanPagos), Texto(false, 279), Caja(Hace::Vacia, 279), Caja(Hace::Cierra, 279),
    Borra("DELETE FROM TMPACTA WHERE TIPO_ASIST='7' or TIPO_ASIST='9'"), Caja(Hace::Vacia, 126),
    Caja(Hace::Cierra, 126), Caja(Hace::Vacia, 131), Caja(Hace::Cierra, 131),
};
constexpr Efecto kItanAnexoSi[] = {
    Texto(false, 279), Caja(Hace::Cierra, 279), Caja(Hace::Vacia, 279), Si("lblItanPagos"), Si("chkItanPagos", 0, 1),
    Borra("DELETE FROM TMPACTA WHERE TIPO_ASIST='9'"), Caja(Hace::Vacia, 131), Caja(Hace::Cierra, 131),
};
constexpr Efecto kItanAnexoNo[] = {
    Texto(true, 279), Caja(Hace::Abre, 279), No("lblItanPagos"), No("chkItanPagos", 0, 1), Grupo(kSinItanPagos),
    Borra("DELETE FROM TMPACTA WHERE TIPO_ASIST='7' "), Caja(Hace::Vacia, 126), Caja(Hace::Cierra, 126),
    Caja(Hace::AbreAsistida, 131),
};
// Keyed by the "Crédito" tick, whichever box changed. While the stored ticks come back the
// schedule stays: "Gasto" is restored before "Crédito".
constexpr Efecto kItanCredito[] = {Caja(Hace::AbreAsistida, 126)};
constexpr Efecto kItanSinCredito[] = {{Hace::BorraFueraDeCarga, "DELETE FROM TMPACTA WHERE TIPO_ASIST='7'"},
                                      Caja(Hace::Vacia, 126), Caja(Hace::Cierra, 126)};

// The six lists that ask before deleting: the form asks and deletes, these open or close them.
constexpr Efecto kMermasSi[] = {Si("cmdMermas", 0, 2), Si("grdMermas")};
constexpr Efecto kMermasNo[] = {No("cmdMermas", 0, 2), No("grdMermas")};
constexpr Efecto kDesmedrosSi[] = {Si("cmdDesmedros", 0, 2), Si("grdDesmedros")};
constexpr Efecto kDesmedrosNo[] = {No("cmdDesmedros", 0, 2), No("grdDesmedros")};
constexpr Efecto kRegaliasSi[] = {Si("cmdRegalias", 0, 2), Si("grdRegalias")};
constexpr Efecto kRegaliasNo[] = {No("cmdRegalias", 0, 2), No("grdRegalias")};
constexpr Efecto kPerdidasSi[] = {Si("cmdPerdidasExtraord", 0, 2), Si("grdPerdidasExtraord")};
constexpr Efecto kPerdidasNo[] = {No("cmdPerdidasExtraord", 0, 2), No("grdPerdidasExtraord")};
constexpr Efecto kAdministradasSi[] = {Si("cmdOperAdminis", 0, 2), Si("grdOperAdministradas")};
constexpr Efecto kAdministradasNo[] = {No("cmdOperAdminis", 0, 2), No("grdOperAdministradas")};
constexpr Efecto kAdministradorSi[] = {Si("cmdAdministradorOper", 0, 2), Si("grdAdmistOperaciones")};
constexpr Efecto kAdministradorNo[] = {No("cmdAdministradorOper", 0, 2), No("grdAdmistOperaciones")};

// ---- the tax regime ----

// Shown when the regime leaves the Amazon rates open; `corriendo` is the pair whose rule runs.
constexpr Efecto AmazoniaSiCabe(const char* corriendo) {
  return Cuando(Pestana(Hace::AbrePestana, "SSTab2", 3), Prueba::Amazonia, corriendo);
}
constexpr Efecto kTasaVacia = Caja(Hace::VaciaFueraDeCarga, 113);
// Called as a rule, then left with neither button chosen and locked.
constexpr Efecto kSinDonaciones[] = {Llama("OptDonaciones", 0), Par(Hace::Limpia, "OptDonaciones"),
                                     No("OptDonaciones", 0, 1), No("Label1", 39)};
constexpr Efecto kSinConvenio[] = {Llama("OptConvEstab", 0), Par(Hace::Limpia, "OptConvEstab"),
                                   No("OptConvEstab", 0, 1), No("Frame14")};
constexpr Efecto kSinBeneficios[] = {Llama("OptBeneficiosTrib", 0), Par(Hace::Limpia, "OptBeneficiosTrib"),
                                     No("OptBeneficiosTrib", 0, 1), No("Frame15")};
// A list with nothing chosen runs its rule with no code.
constexpr Efecto kListaExoneraCerrada[] = {Campo(Hace::Cierra, "cboBaseLegalExonera"),
                                           Campo(Hace::SinSeleccion, "cboBaseLegalExonera")};
constexpr Efecto kListaInafectaCerrada[] = {Campo(Hace::Cierra, "cboBaseLegalInafecta"),
                                            Campo(Hace::SinSeleccion, "cboBaseLegalInafecta")};
constexpr Efecto kListaBeneficiosCerrada[] = {Campo(Hace::Cierra, "cboBeneficiosTrib"),
                                              Campo(Hace::SinSeleccion, "cboBeneficiosTrib")};
constexpr Efecto kFechaBeneficioCerrada[] = {No("Label1", 35), Campo(Hace::Cierra, "MkePeriodo"),
                                             Campo(Hace::FechaVacia, "MkePeriodo")};
constexpr Efecto kOtroBeneficioCerrado[] = {No("Label1", 36), Caja(Hace::Cierra, 201), Caja(Hace::Vacia, 201)};
// The rentals tab follows its own answer.
constexpr Efecto kAlquileresSegunRespuesta[] = {
    Cuando(Pestana(Hace::HabilitaPestana, "SSTab4", 6), Prueba::Elegido, "OptAlquileres", 1),
    Cuando(Pestana(Hace::DeshabilitaPestana, "SSTab4", 6), Prueba::NoElegido, "OptAlquileres", 1),
};

constexpr Efecto kNoDomiciliado[] = {
    Llama("OptInafectacion", 0), Pestana(Hace::OcultaPestana, "SSTab2", 3), No("Frame12"), No("Frame14"),
    No("Frame15"), Elige("OptTipoCont", 0), Elige("OptConvEstab", 0), Elige("OptBeneficiosTrib", 0),
    No("OptTipoCont", 0, 1), No("OptConvEstab", 0, 1), No("OptBeneficiosTrib", 0, 1), Par(Hace::Limpia, "OptContMonExt"),
    No("Label1", 4), No("Label1", 6), No("Label1", 7), No("Label1", 47, 50), Par(Hace::Limpia, "OptTipoCont"),
    Par(Hace::Limpia, "OptConvEstab"), Par(Hace::Limpia, "OptBeneficiosTrib"), kTasaVacia, No("Frame40"),
    Llama("OptReorganizacion", 0), No("OptReorganizacion", 0, 1), Par(Hace::Limpia, "OptReorganizacion"),
    No("OptInafectacion", 0, 1), Pestana(Hace::CierraPestana, "SSTab2", 3),
};
constexpr Efecto kDomiciliado[] = {
    Si("Frame12"), Si("Frame14"), Si("Frame15"), Si("Label1", 4), Si("Label1", 6), Si("Label1", 7),
    Si("Label1", 47, 50), Si("OptTipoCont", 0, 1), Si("OptConvEstab", 0, 1), Si("OptBeneficiosTrib", 0, 1),
    Si("OptInafectacion", 0, 1), AmazoniaSiCabe("OptDomiciliado"), Si("Frame40"), Si("OptReorganizacion", 0, 1),
    Cuando(Llama("OptReorganizacion", 0), Prueba::Elegido, "OptReorganizacion", 0),
    Cuando(Llama("OptReorganizacion", 1), Prueba::Elegido, "OptReorganizacion", 1),
};

constexpr Efecto kExoneradoSi[] = {
    Si("Label1", 28), Campo(Hace::Abre, "cboBaseLegalExonera"), Pestana(Hace::OcultaPestana, "SSTab2", 3),
    Elige("OptInafectacion", 0), Par(Hace::Limpia, "OptInafectacion"), No("OptInafectacion", 0, 1),
    Grupo(kSinDonaciones), Grupo(kSinConvenio), Grupo(kSinBeneficios), Pestana(Hace::CierraPestana, "SSTab2", 3),
};
constexpr Efecto kExoneradoNo[] = {
    No("Label1", 28), Grupo(kListaExoneraCerrada), No("Label1", 15), Caja(Hace::Cierra, 220), Caja(Hace::Vacia, 220),
    Cuando(kTasaVacia, Prueba::Convenio), AmazoniaSiCabe("OptTipoCont"), Si("OptInafectacion", 0, 1),
    Si("OptDonaciones", 0, 1), Si("Label1", 39), Si("OptConvEstab", 0, 1), Par(Hace::Limpia, "OptConvEstab"),
    Si("Frame14"), Si("OptBeneficiosTrib", 0, 1), Si("Frame15"),
};

constexpr Efecto kInafectoSi[] = {
    Si("Label1", 33), Campo(Hace::Abre, "cboBaseLegalInafecta"), Caja(Hace::Cierra, 144), Caja(Hace::Vacia, 144),
    Llama("OptReorganizacion", 0), Elige("OptReorganizacion", 0), Llama("OptItan", 0),
    Pestana(Hace::DeshabilitaPestana, "SSTab2", 4), Pestana(Hace::DeshabilitaPestana, "SSTab2", 3),
    Llama("OptTipoCont", 0), Par(Hace::Limpia, "OptTipoCont"), No("OptTipoCont", 0, 1), No("Frame12"),
    Grupo(kSinDonaciones), Grupo(kSinConvenio), Grupo(kSinBeneficios), Llama("OptITF", 0), Elige("OptITF", 0),
    No("OptITF", 0, 1), Pestana(Hace::DeshabilitaPestana, "SSTab1", 2, 3), Caja(Hace::Vacia, 137, 139),
    Caja(Hace::Vacia, 505), Caja(Hace::Vacia, 146), Caja(Hace::Vacia, 180), Pestana(Hace::DeshabilitaPestana, "SSTab1", 4),
    Pestana(Hace::DeshabilitaPestana, "SSTab4", 1, 4), Pestana(Hace::DeshabilitaPestana, "SSTab4", 7, 9),
    Grupo(kAlquileresSegunRespuesta), No("Frame45"), Caja(Hace::Cierra, 289, 291), Caja(Hace::Vacia, 289, 291),
    No("Frame5"), No("OptIngAnual", 0, 1), Par(Hace::Limpia, "OptIngAnual"), Caja(Hace::Cierra, 215),
    Caja(Hace::Vacia, 215), Pestana(Hace::CierraPestana, "SSTab2", 3),
};
constexpr Efecto kInafectoNo[] = {
    No("Label1", 33), Grupo(kListaInafectaCerrada), No("Label1", 34), Caja(Hace::Cierra, 222), Caja(Hace::Vacia, 222),
    Cuando(kTasaVacia, Prueba::Convenio), AmazoniaSiCabe("OptInafectacion"), Caja(Hace::Abre, 144),
    Si("OptTipoCont", 0, 1), Si("Frame12"), Si("OptDonaciones", 0, 1), Si("Label1", 39), Si("OptConvEstab", 0, 1),
    Par(Hace::Limpia, "OptConvEstab"), Si("Frame14"), Si("OptBeneficiosTrib", 0, 1), Si("Frame15"),
    Pestana(Hace::HabilitaPestana, "SSTab2", 4), Si("OptITF", 0, 1), Pestana(Hace::HabilitaPestana, "SSTab1", 2, 4),
    Pestana(Hace::HabilitaPestana, "SSTab4", 1, 4), Pestana(Hace::HabilitaPestana, "SSTab4", 7, 9),
    Grupo(kAlquileresSegunRespuesta), Si("Frame45"), Caja(Hace::Abre, 289, 291), Si("Frame5"),
    Si("OptIngAnual", 0, 1),
};

constexpr Efecto kConvenioSi[] = {
    Caja(Hace::Abre, 224), Si("Label1", 46), Si("Label1", 30), Si("Label1", 31), Si("Frame16"), Si("Frame32"),
    Si("OptContMonExt", 0, 1), Pestana(Hace::OcultaPestana, "SSTab2", 3), {Hace::Saldos},
    Cuando(kTasaVacia, Prueba::SinExoneracion),
    Si("OptHidrocarburos", 0, 1), Par(Hace::Limpia, "OptHidrocarburos"), Pestana(Hace::OcultaPestana, "SSTab3", 5),
    No("Label1", 44), No("OptMineria", 0, 1), Par(Hace::Limpia, "OptMineria"), Pestana(Hace::OcultaPestana, "SSTab3", 4),
    Pestana(Hace::AbrePestana, "SSTab2", 2), Pestana(Hace::CierraPestana, "SSTab2", 3), Llama("OptBeneficiosTrib", 0),
    Par(Hace::Limpia, "OptBeneficiosTrib"), No("OptBeneficiosTrib", 0, 1),
};
// Domiciled, the benefit question opens again with what it held.
constexpr Efecto kBeneficiosReabiertos[] = {
    Si("OptBeneficiosTrib", 0, 1), Campo(Hace::Abre, "cboBeneficiosTrib"), Si("Label1", 35),
    Campo(Hace::Abre, "MkePeriodo"), Si("Label1", 36), Caja(Hace::Abre, 201),
};
constexpr Efecto kConvenioNo[] = {
    Caja(Hace::Cierra, 224), Caja(Hace::Vacia, 224), No("Label1", 46), No("Label1", 30), No("Label1", 31),
    No("Frame16"), No("Frame32"), No("OptContMonExt", 0, 1), Par(Hace::Limpia, "OptContMonExt"),
    No("OptDecPagMonExt", 0, 1), Par(Hace::Limpia, "OptDecPagMonExt"), {Hace::Saldos}, Llama("OptHidrocarburos", 0),
    No("Label1", 41),
    No("OptHidrocarburos", 0, 1), Par(Hace::Limpia, "OptHidrocarburos"), Pestana(Hace::OcultaPestana, "SSTab3", 5),
    Llama("OptMineria", 0), No("Label1", 44), No("OptMineria", 0, 1), Par(Hace::Limpia, "OptMineria"),
    Pestana(Hace::OcultaPestana, "SSTab3", 4),
    // Mining's No reopened the hydrocarbon question: without an agreement both stay locked.
    No("Label1", 41), No("OptHidrocarburos", 0, 1),
    Pestana(Hace::CierraPestana, "SSTab2", 2), Pestana(Hace::AbrePestana, "SSTab2", 3), Si("Label1", 6),
    Llama("OptBeneficiosTrib", 0), Par(Hace::Limpia, "OptBeneficiosTrib"), No("OptBeneficiosTrib", 0, 1),
    Si("Label1", 9), Cuando(Grupo(kBeneficiosReabiertos), Prueba::Elegido, "OptDomiciliado", 1),
};

constexpr Efecto kBeneficiosNo[] = {
    No("Label1", 9), Grupo(kFechaBeneficioCerrada), Grupo(kListaBeneficiosCerrada), Caja(Hace::Cierra, 201),
    Caja(Hace::Vacia, 201), AmazoniaSiCabe("OptBeneficiosTrib"),
};
constexpr Efecto kBeneficiosSi[] = {
    Si("Label1", 9), Campo(Hace::Abre, "cboBeneficiosTrib"),
    Cuando(Pestana(Hace::OcultaPestana, "SSTab2", 3), Prueba::CodigoEs, "cboBeneficiosTrib", 1),
    Cuando(Pestana(Hace::AbrePestana, "SSTab2", 3), Prueba::CodigoNoEs, "cboBeneficiosTrib", 1),
};

// The lists, by the class of their code (0 any other, the empty one included).
constexpr Efecto kFechaBeneficioAbierta[] = {Si("Label1", 35), Campo(Hace::Abre, "MkePeriodo")};
constexpr Efecto kBeneficioConFecha[] = {Grupo(kOtroBeneficioCerrado), Grupo(kFechaBeneficioAbierta),
                                         Pestana(Hace::CierraPestana, "SSTab2", 3)};
constexpr Efecto kBeneficioFrontera[] = {Grupo(kOtroBeneficioCerrado), Grupo(kFechaBeneficioAbierta),
                                         AmazoniaSiCabe("OptBeneficiosTrib")};
constexpr Efecto kBeneficioOtros[] = {Si("Label1", 36), Caja(Hace::Abre, 201), Grupo(kFechaBeneficioCerrada),
                                      AmazoniaSiCabe("OptBeneficiosTrib")};
constexpr Efecto kBeneficioSinFecha[] = {Grupo(kOtroBeneficioCerrado), Grupo(kFechaBeneficioCerrada),
                                         AmazoniaSiCabe("OptBeneficiosTrib")};
constexpr Efecto kOtraExoneracionCerrada[] = {No("Label1", 15), Caja(Hace::Cierra, 216), Caja(Hace::Vacia, 216)};
constexpr Efecto kFormularioExoneracionCerrado[] = {No("Label1", 71), Caja(Hace::Cierra, 220), Caja(Hace::Vacia, 220)};
constexpr Efecto kExoneraOtros[] = {Si("Label1", 15), Caja(Hace::Abre, 216), Grupo(kFormularioExoneracionCerrado)};
constexpr Efecto kExoneraUniversidad[] = {Grupo(kOtraExoneracionCerrada), Grupo(kFormularioExoneracionCerrado)};
constexpr Efecto kExoneraConFormulario[] = {Grupo(kOtraExoneracionCerrada), Si("Label1", 71), Caja(Hace::Abre, 220)};
constexpr Efecto kInafectaOtros[] = {Si("Label1", 34), Caja(Hace::Abre, 222)};
constexpr Efecto kInafectaSinTexto[] = {No("Label1", 34), Caja(Hace::Cierra, 222), Caja(Hace::Vacia, 222)};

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
    Cuando(Pestana(Hace::DeshabilitaPestana, "SSTab1", 2), Prueba::MineriaOHidrocarburos),
    Cuando(Pestana(Hace::HabilitaPestana, "SSTab1", 2), Prueba::SinMineriaNiHidrocarburos),
    Cuando(Pestana(Hace::DeshabilitaPestana, "SSTab1", 3), Prueba::Elegido, "OptMineria", 1),
    Cuando(Pestana(Hace::HabilitaPestana, "SSTab1", 3), Prueba::NoElegido, "OptMineria", 1),
    Pestana(Hace::HabilitaPestana, "SSTab1", 5),
};
constexpr Efecto kRectificaSi[] = {Si("ChkRenta"), Si("ChkITF"), No("Frame27"), No("Label1", 25), No("OptActEco", 0, 1)};
constexpr Efecto kRectificaNo[] = {
    No("ChkRenta"), No("ChkITF"), Desmarca("ChkRenta", -1), Desmarca("ChkITF", -1), Si("Frame27"),
    Grupo(kPestanasRenta), Pestana(Hace::HabilitaPestana, "SSTab2", 1), Pestana(Hace::HabilitaPestana, "SSTab2", 3, 4),
    Responde("pHabilitaDeudaRenta", 1), Si("OptAlquileres", 0, 1), Si("Label1", 25), Si("OptActEco", 0, 1),
};
// The ITF answer follows its concept, unless the stored answers are coming back.
constexpr Efecto kItfSegunConcepto[] = {
    Cuando({Hace::EligeFueraDeCarga, "OptITF", 1, 1}, Prueba::Marcado, "ChkITF"),
    Cuando({Hace::EligeFueraDeCarga, "OptITF", 0, 0}, Prueba::NoMarcado, "ChkITF"),
};
constexpr Efecto kInafectoOtraVez = Cuando(Llama("OptInafectacion", 1), Prueba::Elegido, "OptInafectacion", 1);
constexpr Efecto kRentaRectificada[] = {
    Grupo(kPestanasRenta), Pestana(Hace::HabilitaPestana, "SSTab2", 1, 4), Responde("pHabilitaDeudaRenta", 1),
    Grupo(kItfSegunConcepto), kInafectoOtraVez, Si("OptAlquileres", 0, 1), Si("OptActEco", 0, 1),
};
constexpr Efecto kRentaNoRectificada[] = {
    Pestana(Hace::DeshabilitaPestana, "SSTab1", 1, 3), Pestana(Hace::DeshabilitaPestana, "SSTab1", 5),
    Pestana(Hace::DeshabilitaPestana, "SSTab2", 1, 4), Responde("pHabilitaDeudaRenta", 0), Grupo(kItfSegunConcepto),
    kInafectoOtraVez, No("OptAlquileres", 0, 1), No("OptActEco", 0, 1),
};
// The ITF concept's rule opens the income-tax part as its concept says, whatever the regime.
constexpr Efecto kRentaSegunConcepto[] = {
    Pestana(Hace::HabilitaPestana, "SSTab1", 1, 3), Pestana(Hace::HabilitaPestana, "SSTab1", 5),
    Pestana(Hace::HabilitaPestana, "SSTab2", 1, 4), Responde("pHabilitaDeudaRenta", 1), Si("OptAlquileres", 0, 1),
    Si("OptActEco", 0, 1),
};
constexpr Efecto kRentaCerradaSegunConcepto[] = {
    Pestana(Hace::DeshabilitaPestana, "SSTab1", 1, 3), Pestana(Hace::DeshabilitaPestana, "SSTab1", 5),
    Pestana(Hace::DeshabilitaPestana, "SSTab2", 1, 4), Responde("pHabilitaDeudaRenta", 0), No("OptAlquileres", 0, 1),
    No("OptActEco", 0, 1),
};
constexpr Efecto kRentaSegunSuConcepto[] = {
    Cuando(Grupo(kRentaSegunConcepto), Prueba::Marcado, "ChkRenta"),
    Cuando(Grupo(kRentaCerradaSegunConcepto), Prueba::NoMarcado, "ChkRenta"),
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
constexpr Efecto kMonedaSi[] = {Si("OptDecPagMonExt", 0, 1)};
constexpr Efecto kMonedaNo[] = {No("OptDecPagMonExt", 0, 1), Par(Hace::Limpia, "OptDecPagMonExt")};
constexpr Efecto kBalanceSi[] = {Pestana(Hace::OcultaPestana, "SSTab3", 3), Pestana(Hace::MuestraPestana, "SSTab3", 3)};
constexpr Efecto kBalanceNo[] = {Pestana(Hace::OcultaPestana, "SSTab3", 3)};

struct Reaccion {
  const char* par;
  int indice;
  std::span<const Efecto> efectos;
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
    {"pHabilitaDeudaRenta", 1, kDeudaRentaAbierta}, {"pHabilitaDeudaRenta", 0, kDeudaRentaCerrada},
    {"OptRectifica", 1, kRectificaSi},    {"OptRectifica", 0, kRectificaNo},
    {"ChkRenta", 1, kRentaRectificada},   {"ChkRenta", 0, kRentaNoRectificada},
    {"ChkITF", 1, kItfMarcado},           {"ChkITF", 0, kItfDesmarcado},
    {"OptITF", 1, kItfSi},                {"OptITF", 0, kItfNo},
    {"OptIngAnual", 1, kIngresosSi},      {"OptIngAnual", 0, kIngresosNo},
    {"OptContMonExt", 1, kMonedaSi},      {"OptContMonExt", 0, kMonedaNo},
    {"OptActEco", 1, kBalanceSi},         {"OptActEco", 0, kBalanceNo},
};

void Aplica(const Respondiendo& r, std::span<const Efecto> efectos);

bool Elegido(const forms::Form& f, const char* par, int i) { return f.Get<forms::OptionButton>(par, i).Value(); }

// Domiciled, and each other regime answered No; the pair whose rule runs is known from it.
bool Amazonia(const forms::Form& f, std::string_view corriendo) {
  if (corriendo != "OptDomiciliado" && !Elegido(f, "OptDomiciliado", 1)) return false;
  for (const char* par : {"OptTipoCont", "OptInafectacion", "OptConvEstab", "OptBeneficiosTrib"})
    if (corriendo != par && !Elegido(f, par, 0)) return false;
  return true;
}

bool Cumple(const Respondiendo& r, const Condicion& c) {
  const auto& f = r.f;
  const auto marcado = [&f](const char* casilla) { return f.Get<forms::CheckBox>(casilla).Value(); };
  const auto mineriaOHidrocarburos = [&f] { return Elegido(f, "OptMineria", 1) || Elegido(f, "OptHidrocarburos", 1); };
  const auto codigo = [&f](const char* lista) { return CodigoDe(f.Get<forms::ComboBox>(lista)); };
  switch (c.prueba) {
    case Prueba::Siempre: return true;
    case Prueba::Elegido: return Elegido(f, c.control, c.indice);
    case Prueba::NoElegido: return !Elegido(f, c.control, c.indice);
    case Prueba::Marcado: return marcado(c.control) == 1;
    case Prueba::NoMarcado: return marcado(c.control) == 0;
    case Prueba::Convenio: return r.respuestas.sConvEstab == "1" || Elegido(f, "OptConvEstab", 1);
    case Prueba::SinExoneracion: return !(r.respuestas.sTipoCont == "1" || Elegido(f, "OptTipoCont", 1));
    case Prueba::Amazonia: return Amazonia(f, c.control);
    case Prueba::CodigoEs: return codigo(c.control) == std::to_string(c.indice);
    case Prueba::CodigoNoEs: return codigo(c.control) != std::to_string(c.indice);
    case Prueba::MineriaOHidrocarburos: return mineriaOHidrocarburos();
    case Prueba::SinMineriaNiHidrocarburos: return !mineriaOHidrocarburos();
  }
  return false;
}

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
    if (!Cumple(r, e.cuando)) continue;
    for (int i = e.desde; i <= e.hasta; ++i) AplicaUno(r, e, i);
  }
}

}  // namespace

void Reacciona(const Respondiendo& r, std::string_view par, int indice) {
  for (const auto& fila : kReacciones)
    if (par == fila.par && indice == fila.indice) return Aplica(r, fila.efectos);
}

}  // namespace zev::declaration
