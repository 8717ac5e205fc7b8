/*
 * Maps each answer on the declaration form (an option button chosen, a tick, a list's code class,
 * or a named shared step) to an ordered list of effects on its controls, tab pages, boxes, working
 * tables and balances. Reacciona finds the row for a name and index in kReacciones, and Aplica
 * runs that row's effects in order, testing each effect's condition when its turn comes. AplicaUno
 * performs one effect on each member of its range; groups and Responde effects recurse into other
 * lists and rows. Effects that click or change a button, tick or list hand control to the form's
 * own rules, so one answer can set off others. The Respondiendo passed down carries the form, the
 * context, the boxes and the `cargando` flag that the FueraDeCarga effects check.
 * NombresDeReacciones walks the same table without acting and lists each control name every row
 * touches.
 */
#include "declaration/Frm917Reacciones.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Calculos.h"
#include "engine/NombresControles.h"
#include "engine/Preguntas.h"
#include "declaration/Controles.h"
#include "platform/forms/Controls.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

// Each value is one action that AplicaUno performs once for every index from `desde` to `hasta`.
// The six page kinds go through Pagina, with the index taken as a page number. The FueraDeCarga
// kinds do nothing while `r.cargando` is set, and otherwise act exactly as their plain twin does.
enum class Hace : std::uint8_t {
  // Only the enabled flag changes; unlike Abre and Cierra, the back colour is left as it was.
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
  // Picks the branch of AplicaUno that runs, and in Nombra decides whether indices are control
  // members, pages or nothing.
  Hace hace;
  const char* control = nullptr;  // the statement, for Borra
  // An inclusive range. Left at -1 to -1, the loop in Aplica still makes one pass, with i = -1
  // handed to the form's Get as the index. Campo, Grupo, Borra and the brace-built effects rely on
  // that single pass.
  int desde = -1, hasta = -1;
  // Read only by Hace::Grupo; every other kind leaves it empty.
  std::span<const Efecto> grupo = {};
  Condicion cuando = {};  // when it applies
};

// A negative `hasta` collapses to `desde`. Habilita(ctl::Label1, 14) touches member 14 alone,
// Habilita(ctl::OptZona, 0, 1) touches both buttons, and Habilita(ctl::Frame20) makes a single
// pass with index -1.
constexpr Efecto Habilita(const char* c, int desde = -1, int hasta = -1) { return {Hace::Habilita, c, desde, hasta < 0 ? desde : hasta}; }
constexpr Efecto Deshabilita(const char* c, int desde = -1, int hasta = -1) { return {Hace::Deshabilita, c, desde, hasta < 0 ? desde : hasta}; }
// Always both buttons of a pair, 0 and 1, so Par(Hace::Limpia, ...) leaves neither chosen.
constexpr Efecto Par(Hace hace, const char* par) { return {hace, par, 0, 1}; }
// No index range is given, so the effect acts once on the control with index -1.
constexpr Efecto Campo(Hace hace, const char* campo) { return {hace, campo}; }
// Index -1 is used for the single ticks ChkRenta and ChkITF. Members 0 and 1 are used for the two
// ITAN payment ticks.
constexpr Efecto Desmarca(const char* casillas, int i) { return {Hace::Desmarca, casillas, i, i}; }
// Built with designated initializers so that `desde` and `hasta` keep -1. That gives the one pass
// in Aplica that hands the whole group back to Aplica.
constexpr Efecto Grupo(std::span<const Efecto> grupo) { return {.hace = Hace::Grupo, .grupo = grupo}; }
// The members of TxtValor are numbered by box, so Caja(Hace::Vacia, 275, 277) empties boxes 275,
// 276 and 277.
constexpr Efecto Caja(Hace hace, int desde, int hasta = -1) { return {hace, ctl::TxtValor, desde, hasta < 0 ? desde : hasta}; }
// Here the range names pages of the tab control `pestanas`, not members of a control array.
constexpr Efecto Pestana(Hace hace, const char* pestanas, int desde, int hasta = -1) {
  return {hace, pestanas, desde, hasta < 0 ? desde : hasta};
}
// `control` carries the name of the kReacciones row, which may be a control or a `paso` name, and
// `indice` selects that row. AplicaUno passes the loop index on to Reacciona.
constexpr Efecto Responde(const char* fila, int indice) { return {Hace::Responde, fila, indice, indice}; }
constexpr Efecto Elige(const char* par, int indice) { return {Hace::Elige, par, indice, indice}; }
constexpr Efecto Llama(const char* par, int indice) { return {Hace::Llama, par, indice, indice}; }
// The effect is taken by value and its condition is overwritten, so wrapping an effect that
// already has one replaces it rather than combining the two.
constexpr Efecto Cuando(Efecto e, Condicion cuando) {
  e.cuando = cuando;
  return e;
}

// The SQL text rides in the `control` field; the -1 range makes it run exactly once.
constexpr Efecto Borra(const char* sentencia) { return {Hace::Borra, sentencia}; }
// The caption before a box.
constexpr Efecto Texto(bool habilitado, int desde, int hasta = -1) {
  // Members of lblTextoCasilla share the box numbers. Texto(false, 275, 277) disables the captions
  // of boxes 275 to 277.
  return {habilitado ? Hace::Habilita : Hace::Deshabilita, ctl::lblTextoCasilla, desde, hasta < 0 ? desde : hasta};
}

// The registry fields, their labels and the fixed-asset amount.
constexpr Efecto kRegistroAbierto[] = {
    Habilita(ctl::Label1, 14), Habilita(ctl::Label1, 20), Habilita(ctl::Label1, 18), Habilita(ctl::Label1, 19), Habilita(ctl::Label1, 22),
    Campo(Hace::Abre, ctl::TxtOfReg), Campo(Hace::Abre, ctl::TxtFicha), Campo(Hace::Abre, ctl::TxtFolio),
    Campo(Hace::Abre, ctl::TxtAsiento), Habilita(ctl::Label1, 24), Habilita(ctl::Label1, 23), Campo(Hace::Abre, ctl::TxtActFijAmazonia),
};
// Each field is closed before it is emptied, and every label that kRegistroAbierto enables is
// disabled again here.
constexpr Efecto kRegistroCerrado[] = {
    Deshabilita(ctl::Label1, 14), Deshabilita(ctl::Label1, 20), Deshabilita(ctl::Label1, 18), Deshabilita(ctl::Label1, 19), Deshabilita(ctl::Label1, 22),
    Campo(Hace::Cierra, ctl::TxtOfReg), Campo(Hace::Vacia, ctl::TxtOfReg),
    Campo(Hace::Cierra, ctl::TxtFicha), Campo(Hace::Vacia, ctl::TxtFicha),
    Campo(Hace::Cierra, ctl::TxtFolio), Campo(Hace::Vacia, ctl::TxtFolio),
    Campo(Hace::Cierra, ctl::TxtAsiento), Campo(Hace::Vacia, ctl::TxtAsiento),
    Deshabilita(ctl::Label1, 24), Deshabilita(ctl::Label1, 23),
    Campo(Hace::Cierra, ctl::TxtActFijAmazonia), Campo(Hace::Vacia, ctl::TxtActFijAmazonia),
};

// The Amazon regime's part of the tab: the domicile question, the zone and the registry.
constexpr Efecto kRegimenAbierto[] = {
    Habilita(ctl::Frame20), Habilita(ctl::Frame28), Habilita(ctl::Frame22), Habilita(ctl::Frame23), Habilita(ctl::Label1, 13),
    Par(Hace::Limpia, ctl::OptDomFiscal), Habilita(ctl::OptDomFiscal, 0, 1), Par(Hace::Limpia, ctl::OptZona), Deshabilita(ctl::CmdZona1),
    Deshabilita(ctl::OptZona, 0, 1),
    // A stored code stays while the load restores the answers.
    Campo(Hace::VaciaFueraDeCarga, ctl::TxtUbigeo), Grupo(kRegistroAbierto),
};
// OlvidaUbigeo comes first, so the stored location code is dropped even during a load.
// kRegimenAbierto, by contrast, only empties the box outside a load.
constexpr Efecto kRegimenCerrado[] = {
    {Hace::OlvidaUbigeo}, Deshabilita(ctl::Frame20), Deshabilita(ctl::Frame28), Deshabilita(ctl::Frame22), Deshabilita(ctl::Frame23), Deshabilita(ctl::Label1, 13),
    Par(Hace::Limpia, ctl::OptDomFiscal), Deshabilita(ctl::OptDomFiscal, 0, 1), Par(Hace::Limpia, ctl::OptZona), Deshabilita(ctl::CmdZona1),
    Deshabilita(ctl::OptZona, 0, 1), Grupo(kRegistroCerrado),
};

// Located in the Amazon or under its law opens the regime and closes the other question; the
// location's "No" leaves the regime as it is until the law is answered.
constexpr Efecto kUbicacionSi[] = {Par(Hace::Limpia, ctl::OptLeyAmazonia), Deshabilita(ctl::OptLeyAmazonia, 0, 1), Deshabilita(ctl::Label1, 12),
                                   Deshabilita(ctl::Frame19), Grupo(kRegimenAbierto)};
// The regime's controls are not touched; whether they open is left to the law question this
// reopens.
constexpr Efecto kUbicacionNo[] = {Habilita(ctl::OptLeyAmazonia, 0, 1), Habilita(ctl::Label1, 12), Habilita(ctl::Frame19)};
// Mirrors kUbicacionSi: the law's Yes locks the location question, clears its answer and opens the
// same regime.
constexpr Efecto kLeySi[] = {Deshabilita(ctl::Frame21), Deshabilita(ctl::Label1, 17), Par(Hace::Limpia, ctl::OptUbicAmazonia),
                             Deshabilita(ctl::OptUbicAmazonia, 0, 1), Grupo(kRegimenAbierto)};
// Reopens the location question and closes the regime. A later Yes to the location opens the
// regime again through kUbicacionSi.
constexpr Efecto kLeyNo[] = {Habilita(ctl::Frame21), Habilita(ctl::Label1, 17), Habilita(ctl::OptUbicAmazonia, 0, 1), Grupo(kRegimenCerrado)};
// Only the question's label: its own buttons stay enabled.
constexpr Efecto kDomicilioSi[] = {Habilita(ctl::Frame22), Habilita(ctl::Frame23), Habilita(ctl::Label1, 13), Par(Hace::Limpia, ctl::OptZona),
                                   Deshabilita(ctl::CmdZona1), Habilita(ctl::OptZona, 0, 1), Grupo(kRegistroAbierto)};
// Unlike kDomicilioSi, this also forgets the location code and leaves the zone buttons disabled.
constexpr Efecto kDomicilioNo[] = {{Hace::OlvidaUbigeo}, Deshabilita(ctl::Frame22), Deshabilita(ctl::Frame23), Deshabilita(ctl::Label1, 13),
                                   Par(Hace::Limpia, ctl::OptZona), Deshabilita(ctl::CmdZona1), Deshabilita(ctl::OptZona, 0, 1),
                                   Grupo(kRegistroCerrado)};

// ---- the register answers ----

// Rentals only show or hide their tab; the rows stay.
constexpr Efecto kAlquileresSi[] = {Pestana(Hace::MuestraPestana, ctl::SSTab4, 6),
                                    Pestana(Hace::HabilitaPestana, ctl::SSTab4, 6)};
// Page 6 of SSTab4 is both hidden and disabled; the rental rows in the tables are not touched.
constexpr Efecto kAlquileresNo[] = {Pestana(Hace::OcultaPestana, ctl::SSTab4, 6),
                                    Pestana(Hace::DeshabilitaPestana, ctl::SSTab4, 6)};

// The donation rows of the stored declaration are deleted by the form, which knows its key.
constexpr Efecto kDonacionesSi[] = {Caja(Hace::AbreAsistida, 227), Texto(true, 227)};
// Box 227 is closed before it is emptied, and its caption is greyed with it.
constexpr Efecto kDonacionesNo[] = {Caja(Hace::Cierra, 227), Caja(Hace::Vacia, 227), Texto(false, 227)};

// Mining or hydrocarbons take the declaration out of the tax-benefit regime.
constexpr Efecto kBeneficiosCerrados[] = {
    Deshabilita(ctl::Label1, 6),  Par(Hace::Limpia, ctl::OptBeneficiosTrib), Deshabilita(ctl::OptBeneficiosTrib, 0, 1), Deshabilita(ctl::Label1, 9),
    Campo(Hace::SinSeleccion, ctl::cboBeneficiosTrib), Campo(Hace::Cierra, ctl::cboBeneficiosTrib), Deshabilita(ctl::Label1, 35),
    Campo(Hace::Cierra, ctl::MkePeriodo), Campo(Hace::FechaVacia, ctl::MkePeriodo), Deshabilita(ctl::Label1, 36),
    Caja(Hace::Vacia, 201), Caja(Hace::Cierra, 201),
};
// Responde applies the hydrocarbon No row directly, without choosing a button. The effects after
// it override what that row opened: it enables page 2 of SSTab1, which is disabled again below.
// The benefit question closes through kBeneficiosCerrados.
constexpr Efecto kMineriaSi[] = {
    Caja(Hace::Abre, 228), Texto(true, 228), Responde(ctl::OptHidrocarburos, 0), Deshabilita(ctl::Label1, 41),
    Deshabilita(ctl::OptHidrocarburos, 0, 1), Par(Hace::Limpia, ctl::OptHidrocarburos), Pestana(Hace::MuestraPestana, ctl::SSTab3, 4),
    Pestana(Hace::OcultaPestana, ctl::SSTab3, 5), Grupo(kBeneficiosCerrados),
    Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 2), Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 3),
};
// Reopens only the hydrocarbon question and SSTab1 pages 2 and 3. The benefit controls closed by
// kMineriaSi stay as they are.
constexpr Efecto kMineriaNo[] = {
    Caja(Hace::Cierra, 228), Caja(Hace::Vacia, 228), Texto(false, 228), Habilita(ctl::Label1, 41), Habilita(ctl::OptHidrocarburos, 0, 1),
    Pestana(Hace::OcultaPestana, ctl::SSTab3, 4), Pestana(Hace::HabilitaPestana, ctl::SSTab1, 2),
    Pestana(Hace::HabilitaPestana, ctl::SSTab1, 3),
};
// Responde runs the mining No row first, which enables SSTab1 pages 2 and 3. Only page 2 is
// disabled again afterwards, so page 3 stays enabled under hydrocarbons.
constexpr Efecto kHidrocarburosSi[] = {
    Caja(Hace::Abre, 275, 277), Texto(true, 275, 277), Responde(ctl::OptMineria, 0), Deshabilita(ctl::Label1, 44),
    Deshabilita(ctl::OptMineria, 0, 1), Par(Hace::Limpia, ctl::OptMineria), Pestana(Hace::OcultaPestana, ctl::SSTab3, 4),
    Pestana(Hace::MuestraPestana, ctl::SSTab3, 5), Grupo(kBeneficiosCerrados),
    Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 2),
};
// Boxes 275 to 277 are closed and emptied, and page 5 of SSTab3 is hidden. Page 2 of SSTab1 is
// enabled again.
constexpr Efecto kHidrocarburosNo[] = {
    Caja(Hace::Cierra, 275, 277), Caja(Hace::Vacia, 275, 277), Texto(false, 275, 277), Habilita(ctl::OptMineria, 0, 1),
    Habilita(ctl::Label1, 44), Pestana(Hace::OcultaPestana, ctl::SSTab3, 5), Pestana(Hace::HabilitaPestana, ctl::SSTab1, 2),
};

// Box 278 turns cyan because its value comes from its dialog. The date and type controls open as
// plain fields.
constexpr Efecto kReorganizacionSi[] = {
    Caja(Hace::AbreAsistida, 278), Campo(Hace::Abre, ctl::mkeFechaReorganiza), Campo(Hace::Abre, ctl::cboTipoReorganizacion),
    Habilita(ctl::lblTipoReorganizacion), Habilita(ctl::lblFechaReorganiza), Texto(true, 278),
};
// Besides emptying box 278, the Borra effect deletes that box's detail rows in TMPF917DETVAR, so a
// later Yes starts without them.
constexpr Efecto kReorganizacionNo[] = {
    Caja(Hace::Cierra, 278), Caja(Hace::Vacia, 278), Borra("DELETE FROM TMPF917DETVAR WHERE casilla='278'"),
    Campo(Hace::Cierra, ctl::mkeFechaReorganiza), Campo(Hace::FechaVacia, ctl::mkeFechaReorganiza),
    Campo(Hace::Cierra, ctl::cboTipoReorganizacion), Campo(Hace::SinSeleccion, ctl::cboTipoReorganizacion),
    Deshabilita(ctl::lblTipoReorganizacion), Deshabilita(ctl::lblFechaReorganiza), Texto(false, 278),
};

// The ITAN: each answer deletes the monthly schedules it excludes before emptying their boxes,
// so that the boxes recompute from what stays. Unticking runs the ticks' own rule.
constexpr Efecto kSinItanPagos[] = {Desmarca(ctl::chkItanPagos, 0), Desmarca(ctl::chkItanPagos, 1)};
// Only opens the annex question and the two assisted boxes. The payment ticks stay as the annex
// answer leaves them.
constexpr Efecto kItanSi[] = {Habilita(ctl::lblItanAnexo), Habilita(ctl::OptItanAnexo, 0, 1), Caja(Hace::AbreAsistida, 126),
                              Caja(Hace::AbreAsistida, 131)};
// The ticks are disabled before they are unticked, so their rules run while they are locked. Both
// ITAN schedules (types 7 and 9) are deleted, and only then are boxes 126 and 131 emptied and
// closed.
constexpr Efecto kItanNo[] = {
    Deshabilita(ctl::lblItanAnexo), Deshabilita(ctl::OptItanAnexo, 0, 1), Par(Hace::Limpia, ctl::OptItanAnexo), Deshabilita(ctl::chkItanPagos, 0, 1),
    Grupo(kSinItanPagos), Texto(false, 279), Caja(Hace::Vacia, 279), Caja(Hace::Cierra, 279),
    Borra("DELETE FROM TMPACTA WHERE TIPO_ASIST='7' or TIPO_ASIST='9'"), Caja(Hace::Vacia, 126),
    Caja(Hace::Cierra, 126), Caja(Hace::Vacia, 131), Caja(Hace::Cierra, 131),
};
// With the annex, box 279 closes and the ticks open. Schedule 9 and box 131 are dropped, while box
// 126 is left to the Crédito tick.
constexpr Efecto kItanAnexoSi[] = {
    Texto(false, 279), Caja(Hace::Cierra, 279), Caja(Hace::Vacia, 279), Habilita(ctl::lblItanPagos), Habilita(ctl::chkItanPagos, 0, 1),
    Borra("DELETE FROM TMPACTA WHERE TIPO_ASIST='9'"), Caja(Hace::Vacia, 131), Caja(Hace::Cierra, 131),
};
// Without the annex, box 279 opens for typing and the ticks close. Schedule 7 and box 126 are
// dropped, and box 131 becomes assisted again.
constexpr Efecto kItanAnexoNo[] = {
    Texto(true, 279), Caja(Hace::Abre, 279), Deshabilita(ctl::lblItanPagos), Deshabilita(ctl::chkItanPagos, 0, 1), Grupo(kSinItanPagos),
    Borra("DELETE FROM TMPACTA WHERE TIPO_ASIST='7' "), Caja(Hace::Vacia, 126), Caja(Hace::Cierra, 126),
    Caja(Hace::AbreAsistida, 131),
};
// Keyed by the "Crédito" tick, whichever box changed. While the stored ticks come back the
// schedule stays: "Gasto" is restored before "Crédito".
constexpr Efecto kItanCredito[] = {Caja(Hace::AbreAsistida, 126)};
// During a load only the delete is skipped; box 126 is still emptied and closed.
constexpr Efecto kItanSinCredito[] = {{Hace::BorraFueraDeCarga, "DELETE FROM TMPACTA WHERE TIPO_ASIST='7'"},
                                      Caja(Hace::Vacia, 126), Caja(Hace::Cierra, 126)};

// The six lists that ask before deleting: the form asks and deletes, these open or close them.
constexpr Efecto kMermasSi[] = {Habilita(ctl::cmdMermas, 0, 2), Habilita(ctl::grdMermas)};
// The six list pairs below follow one shape: Yes enables buttons 0 to 2 and the grid, No disables
// them. None of them deletes a row.
constexpr Efecto kMermasNo[] = {Deshabilita(ctl::cmdMermas, 0, 2), Deshabilita(ctl::grdMermas)};
constexpr Efecto kDesmedrosSi[] = {Habilita(ctl::cmdDesmedros, 0, 2), Habilita(ctl::grdDesmedros)};
constexpr Efecto kDesmedrosNo[] = {Deshabilita(ctl::cmdDesmedros, 0, 2), Deshabilita(ctl::grdDesmedros)};
constexpr Efecto kRegaliasSi[] = {Habilita(ctl::cmdRegalias, 0, 2), Habilita(ctl::grdRegalias)};
constexpr Efecto kRegaliasNo[] = {Deshabilita(ctl::cmdRegalias, 0, 2), Deshabilita(ctl::grdRegalias)};
constexpr Efecto kPerdidasSi[] = {Habilita(ctl::cmdPerdidasExtraord, 0, 2), Habilita(ctl::grdPerdidasExtraord)};
constexpr Efecto kPerdidasNo[] = {Deshabilita(ctl::cmdPerdidasExtraord, 0, 2), Deshabilita(ctl::grdPerdidasExtraord)};
constexpr Efecto kAdministradasSi[] = {Habilita(ctl::cmdOperAdminis, 0, 2), Habilita(ctl::grdOperAdministradas)};
constexpr Efecto kAdministradasNo[] = {Deshabilita(ctl::cmdOperAdminis, 0, 2), Deshabilita(ctl::grdOperAdministradas)};
constexpr Efecto kAdministradorSi[] = {Habilita(ctl::cmdAdministradorOper, 0, 2), Habilita(ctl::grdAdmistOperaciones)};
constexpr Efecto kAdministradorNo[] = {Deshabilita(ctl::cmdAdministradorOper, 0, 2), Deshabilita(ctl::grdAdmistOperaciones)};

// ---- the tax regime ----

// Shown when the regime leaves the Amazon rates open; `corriendo` is the pair whose rule runs.
constexpr Efecto AmazoniaSiCabe(const char* corriendo) {
  // Only ever opens SSTab2 page 3. When AmazoniaPosible, asked with `corriendo`, does not hold,
  // the page keeps whatever state earlier effects gave it.
  return Cuando(Pestana(Hace::AbrePestana, ctl::SSTab2, 3), forms::Asks(&AmazoniaPosible, corriendo));
}
// A single effect that is reused under different Cuando conditions; each use gets its own copy.
// Box 113 keeps its value while a load is under way.
constexpr Efecto kTasaVacia = Caja(Hace::VaciaFueraDeCarga, 113);
// Called as a rule, then left with neither button chosen and locked.
constexpr Efecto kSinDonaciones[] = {Llama(ctl::OptDonaciones, 0), Par(Hace::Limpia, ctl::OptDonaciones),
                                     Deshabilita(ctl::OptDonaciones, 0, 1), Deshabilita(ctl::Label1, 39)};
// Same shape as kSinDonaciones: Llama runs the No rule even when No is already shown, then the
// pair is cleared and locked along with Frame14.
constexpr Efecto kSinConvenio[] = {Llama(ctl::OptConvEstab, 0), Par(Hace::Limpia, ctl::OptConvEstab),
                                   Deshabilita(ctl::OptConvEstab, 0, 1), Deshabilita(ctl::Frame14)};
// The benefit No rule runs first, with kBeneficiosNo closing the list, date and box 201. Then the
// pair is cleared and locked with Frame15.
constexpr Efecto kSinBeneficios[] = {Llama(ctl::OptBeneficiosTrib, 0), Par(Hace::Limpia, ctl::OptBeneficiosTrib),
                                     Deshabilita(ctl::OptBeneficiosTrib, 0, 1), Deshabilita(ctl::Frame15)};
// A list with nothing chosen runs its rule with no code.
constexpr Efecto kListaExoneraCerrada[] = {Campo(Hace::Cierra, ctl::cboBaseLegalExonera),
                                           Campo(Hace::SinSeleccion, ctl::cboBaseLegalExonera)};
// The list is closed before its selection is removed, so the click that SinSeleccion may run
// happens on a disabled list.
constexpr Efecto kListaInafectaCerrada[] = {Campo(Hace::Cierra, ctl::cboBaseLegalInafecta),
                                            Campo(Hace::SinSeleccion, ctl::cboBaseLegalInafecta)};
constexpr Efecto kListaBeneficiosCerrada[] = {Campo(Hace::Cierra, ctl::cboBeneficiosTrib),
                                              Campo(Hace::SinSeleccion, ctl::cboBeneficiosTrib)};
// The date is closed and then shows its empty mask, not an empty string.
constexpr Efecto kFechaBeneficioCerrada[] = {Deshabilita(ctl::Label1, 35), Campo(Hace::Cierra, ctl::MkePeriodo),
                                             Campo(Hace::FechaVacia, ctl::MkePeriodo)};
// Box 201 is closed and then emptied, with its caption label disabled first.
constexpr Efecto kOtroBeneficioCerrado[] = {Deshabilita(ctl::Label1, 36), Caja(Hace::Cierra, 201), Caja(Hace::Vacia, 201)};
// The rentals tab follows its own answer.
constexpr Efecto kAlquileresSegunRespuesta[] = {
    Cuando(Pestana(Hace::HabilitaPestana, ctl::SSTab4, 6), Es(ctl::OptAlquileres, 1)),
    Cuando(Pestana(Hace::DeshabilitaPestana, ctl::SSTab4, 6), Not(Es(ctl::OptAlquileres, 1))),
};

// The unaffected No rule runs first and opens much of the form. The Elige effects run the No rules
// of three pairs only when No was not chosen; the pairs are then cleared and locked. The last
// effect closes SSTab2 page 3 after any of those rules may have reopened it through
// AmazoniaSiCabe.
constexpr Efecto kNoDomiciliado[] = {
    Llama(ctl::OptInafectacion, 0), Pestana(Hace::OcultaPestana, ctl::SSTab2, 3), Deshabilita(ctl::Frame12), Deshabilita(ctl::Frame14),
    Deshabilita(ctl::Frame15), Elige(ctl::OptTipoCont, 0), Elige(ctl::OptConvEstab, 0), Elige(ctl::OptBeneficiosTrib, 0),
    Deshabilita(ctl::OptTipoCont, 0, 1), Deshabilita(ctl::OptConvEstab, 0, 1), Deshabilita(ctl::OptBeneficiosTrib, 0, 1), Par(Hace::Limpia, ctl::OptContMonExt),
    Deshabilita(ctl::Label1, 4), Deshabilita(ctl::Label1, 6), Deshabilita(ctl::Label1, 7), Deshabilita(ctl::Label1, 47, 50), Par(Hace::Limpia, ctl::OptTipoCont),
    Par(Hace::Limpia, ctl::OptConvEstab), Par(Hace::Limpia, ctl::OptBeneficiosTrib), kTasaVacia, Deshabilita(ctl::Frame40),
    Llama(ctl::OptReorganizacion, 0), Deshabilita(ctl::OptReorganizacion, 0, 1), Par(Hace::Limpia, ctl::OptReorganizacion),
    Deshabilita(ctl::OptInafectacion, 0, 1), Pestana(Hace::CierraPestana, ctl::SSTab2, 3),
};
// The reorganization rule runs again for whichever button is chosen. Since kNoDomiciliado clears
// that pair, after a switch back from non-domiciled neither holds and nothing runs.
constexpr Efecto kDomiciliado[] = {
    Habilita(ctl::Frame12), Habilita(ctl::Frame14), Habilita(ctl::Frame15), Habilita(ctl::Label1, 4), Habilita(ctl::Label1, 6), Habilita(ctl::Label1, 7),
    Habilita(ctl::Label1, 47, 50), Habilita(ctl::OptTipoCont, 0, 1), Habilita(ctl::OptConvEstab, 0, 1), Habilita(ctl::OptBeneficiosTrib, 0, 1),
    Habilita(ctl::OptInafectacion, 0, 1), AmazoniaSiCabe(ctl::OptDomiciliado), Habilita(ctl::Frame40), Habilita(ctl::OptReorganizacion, 0, 1),
    Cuando(Llama(ctl::OptReorganizacion, 0), Es(ctl::OptReorganizacion, 0)),
    Cuando(Llama(ctl::OptReorganizacion, 1), Es(ctl::OptReorganizacion, 1)),
};

// Elige runs the unaffected No rule only when No was not already chosen, and the pair is then
// cleared and locked. Closing page 3 last overrides any reopening done by those rules.
constexpr Efecto kExoneradoSi[] = {
    Habilita(ctl::Label1, 28), Campo(Hace::Abre, ctl::cboBaseLegalExonera), Pestana(Hace::OcultaPestana, ctl::SSTab2, 3),
    Elige(ctl::OptInafectacion, 0), Par(Hace::Limpia, ctl::OptInafectacion), Deshabilita(ctl::OptInafectacion, 0, 1),
    Grupo(kSinDonaciones), Grupo(kSinConvenio), Grupo(kSinBeneficios), Pestana(Hace::CierraPestana, ctl::SSTab2, 3),
};
// Box 113 is emptied only when Convenio holds and no load is running. The agreement pair is
// cleared after it is enabled, so the agreement question starts unanswered.
constexpr Efecto kExoneradoNo[] = {
    Deshabilita(ctl::Label1, 28), Grupo(kListaExoneraCerrada), Deshabilita(ctl::Label1, 15), Caja(Hace::Cierra, 220), Caja(Hace::Vacia, 220),
    Cuando(kTasaVacia, forms::Asks(&Convenio)), AmazoniaSiCabe(ctl::OptTipoCont), Habilita(ctl::OptInafectacion, 0, 1),
    Habilita(ctl::OptDonaciones, 0, 1), Habilita(ctl::Label1, 39), Habilita(ctl::OptConvEstab, 0, 1), Par(Hace::Limpia, ctl::OptConvEstab),
    Habilita(ctl::Frame14), Habilita(ctl::OptBeneficiosTrib, 0, 1), Habilita(ctl::Frame15),
};

// Several dependent rules are fired before their controls are locked: reorganization, ITAN (whose
// No deletes both schedules), taxpayer type and ITF. ITF is then also chosen as No. Boxes 137 to
// 139, 505, 146 and 180 are emptied without being closed. The rental page follows its own answer,
// and SSTab2 page 3 is closed last.
constexpr Efecto kInafectoSi[] = {
    Habilita(ctl::Label1, 33), Campo(Hace::Abre, ctl::cboBaseLegalInafecta), Caja(Hace::Cierra, 144), Caja(Hace::Vacia, 144),
    Llama(ctl::OptReorganizacion, 0), Elige(ctl::OptReorganizacion, 0), Llama(ctl::OptItan, 0),
    Pestana(Hace::DeshabilitaPestana, ctl::SSTab2, 4), Pestana(Hace::DeshabilitaPestana, ctl::SSTab2, 3),
    Llama(ctl::OptTipoCont, 0), Par(Hace::Limpia, ctl::OptTipoCont), Deshabilita(ctl::OptTipoCont, 0, 1), Deshabilita(ctl::Frame12),
    Grupo(kSinDonaciones), Grupo(kSinConvenio), Grupo(kSinBeneficios), Llama(ctl::OptITF, 0), Elige(ctl::OptITF, 0),
    Deshabilita(ctl::OptITF, 0, 1), Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 2, 3), Caja(Hace::Vacia, 137, 139),
    Caja(Hace::Vacia, 505), Caja(Hace::Vacia, 146), Caja(Hace::Vacia, 180), Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 4),
    Pestana(Hace::DeshabilitaPestana, ctl::SSTab4, 1, 4), Pestana(Hace::DeshabilitaPestana, ctl::SSTab4, 7, 9),
    Grupo(kAlquileresSegunRespuesta), Deshabilita(ctl::Frame45), Caja(Hace::Cierra, 289, 291), Caja(Hace::Vacia, 289, 291),
    Deshabilita(ctl::Frame5), Deshabilita(ctl::OptIngAnual, 0, 1), Par(Hace::Limpia, ctl::OptIngAnual), Caja(Hace::Cierra, 215),
    Caja(Hace::Vacia, 215), Pestana(Hace::CierraPestana, ctl::SSTab2, 3),
};
// SSTab1 pages 2 to 4 are enabled in one range here, where kInafectoSi disabled 2 to 3 and 4
// separately. Box 144 reopens empty.
constexpr Efecto kInafectoNo[] = {
    Deshabilita(ctl::Label1, 33), Grupo(kListaInafectaCerrada), Deshabilita(ctl::Label1, 34), Caja(Hace::Cierra, 222), Caja(Hace::Vacia, 222),
    Cuando(kTasaVacia, forms::Asks(&Convenio)), AmazoniaSiCabe(ctl::OptInafectacion), Caja(Hace::Abre, 144),
    Habilita(ctl::OptTipoCont, 0, 1), Habilita(ctl::Frame12), Habilita(ctl::OptDonaciones, 0, 1), Habilita(ctl::Label1, 39), Habilita(ctl::OptConvEstab, 0, 1),
    Par(Hace::Limpia, ctl::OptConvEstab), Habilita(ctl::Frame14), Habilita(ctl::OptBeneficiosTrib, 0, 1), Habilita(ctl::Frame15),
    Pestana(Hace::HabilitaPestana, ctl::SSTab2, 4), Habilita(ctl::OptITF, 0, 1), Pestana(Hace::HabilitaPestana, ctl::SSTab1, 2, 4),
    Pestana(Hace::HabilitaPestana, ctl::SSTab4, 1, 4), Pestana(Hace::HabilitaPestana, ctl::SSTab4, 7, 9),
    Grupo(kAlquileresSegunRespuesta), Habilita(ctl::Frame45), Caja(Hace::Abre, 289, 291), Habilita(ctl::Frame5),
    Habilita(ctl::OptIngAnual, 0, 1),
};

// The balances are computed again right after the agreement opens box 224. Box 113 is emptied
// unless Exonerado holds. Page 3 of SSTab2 is hidden and then closed before the benefit No rule
// runs, and that rule's AmazoniaSiCabe may open it again.
constexpr Efecto kConvenioSi[] = {
    Caja(Hace::Abre, 224), Habilita(ctl::Label1, 46), Habilita(ctl::Label1, 30), Habilita(ctl::Label1, 31), Habilita(ctl::Frame16), Habilita(ctl::Frame32),
    Habilita(ctl::OptContMonExt, 0, 1), Pestana(Hace::OcultaPestana, ctl::SSTab2, 3), {Hace::Saldos},
    Cuando(kTasaVacia, Not(forms::Asks(&Exonerado))),
    Habilita(ctl::OptHidrocarburos, 0, 1), Par(Hace::Limpia, ctl::OptHidrocarburos), Pestana(Hace::OcultaPestana, ctl::SSTab3, 5),
    Deshabilita(ctl::Label1, 44), Deshabilita(ctl::OptMineria, 0, 1), Par(Hace::Limpia, ctl::OptMineria), Pestana(Hace::OcultaPestana, ctl::SSTab3, 4),
    Pestana(Hace::AbrePestana, ctl::SSTab2, 2), Pestana(Hace::CierraPestana, ctl::SSTab2, 3), Llama(ctl::OptBeneficiosTrib, 0),
    Par(Hace::Limpia, ctl::OptBeneficiosTrib), Deshabilita(ctl::OptBeneficiosTrib, 0, 1),
};
// Domiciled, the benefit question opens again with what it held.
constexpr Efecto kBeneficiosReabiertos[] = {
    Habilita(ctl::OptBeneficiosTrib, 0, 1), Campo(Hace::Abre, ctl::cboBeneficiosTrib), Habilita(ctl::Label1, 35),
    Campo(Hace::Abre, ctl::MkePeriodo), Habilita(ctl::Label1, 36), Caja(Hace::Abre, 201),
};
// The benefit pair is cleared and locked after its No rule runs. For a domiciled taxpayer
// (OptDomiciliado 1), kBeneficiosReabiertos then enables it again with neither button chosen.
constexpr Efecto kConvenioNo[] = {
    Caja(Hace::Cierra, 224), Caja(Hace::Vacia, 224), Deshabilita(ctl::Label1, 46), Deshabilita(ctl::Label1, 30), Deshabilita(ctl::Label1, 31),
    Deshabilita(ctl::Frame16), Deshabilita(ctl::Frame32), Deshabilita(ctl::OptContMonExt, 0, 1), Par(Hace::Limpia, ctl::OptContMonExt),
    Deshabilita(ctl::OptDecPagMonExt, 0, 1), Par(Hace::Limpia, ctl::OptDecPagMonExt), {Hace::Saldos}, Llama(ctl::OptHidrocarburos, 0),
    Deshabilita(ctl::Label1, 41),
    Deshabilita(ctl::OptHidrocarburos, 0, 1), Par(Hace::Limpia, ctl::OptHidrocarburos), Pestana(Hace::OcultaPestana, ctl::SSTab3, 5),
    Llama(ctl::OptMineria, 0), Deshabilita(ctl::Label1, 44), Deshabilita(ctl::OptMineria, 0, 1), Par(Hace::Limpia, ctl::OptMineria),
    Pestana(Hace::OcultaPestana, ctl::SSTab3, 4),
    // Mining's No reopened the hydrocarbon question: without an agreement both stay locked.
    Deshabilita(ctl::Label1, 41), Deshabilita(ctl::OptHidrocarburos, 0, 1),
    Pestana(Hace::CierraPestana, ctl::SSTab2, 2), Pestana(Hace::AbrePestana, ctl::SSTab2, 3), Habilita(ctl::Label1, 6),
    Llama(ctl::OptBeneficiosTrib, 0), Par(Hace::Limpia, ctl::OptBeneficiosTrib), Deshabilita(ctl::OptBeneficiosTrib, 0, 1),
    Habilita(ctl::Label1, 9), Cuando(Grupo(kBeneficiosReabiertos), Es(ctl::OptDomiciliado, 1)),
};

// Closes the date, list and box 201, then lets the Amazon page open if AmazoniaPosible holds for
// this pair.
constexpr Efecto kBeneficiosNo[] = {
    Deshabilita(ctl::Label1, 9), Grupo(kFechaBeneficioCerrada), Grupo(kListaBeneficiosCerrada), Caja(Hace::Cierra, 201),
    Caja(Hace::Vacia, 201), AmazoniaSiCabe(ctl::OptBeneficiosTrib),
};
// The two tests are complementary, so exactly one of them acts. With code "1" the Amazon page is
// hidden but keeps its enabled state; with any other code it is shown and enabled.
constexpr Efecto kBeneficiosSi[] = {
    Habilita(ctl::Label1, 9), Campo(Hace::Abre, ctl::cboBeneficiosTrib),
    Cuando(Pestana(Hace::OcultaPestana, ctl::SSTab2, 3), CodigoEs(ctl::cboBeneficiosTrib, "1")),
    Cuando(Pestana(Hace::AbrePestana, ctl::SSTab2, 3), Not(CodigoEs(ctl::cboBeneficiosTrib, "1"))),
};

// The lists, by the class of their code (0 any other, the empty one included).
constexpr Efecto kFechaBeneficioAbierta[] = {Habilita(ctl::Label1, 35), Campo(Hace::Abre, ctl::MkePeriodo)};
// Used for codes of class 1 and 2: the date opens, box 201 closes, and the Amazon page is closed
// without any test.
constexpr Efecto kBeneficioConFecha[] = {Grupo(kOtroBeneficioCerrado), Grupo(kFechaBeneficioAbierta),
                                         Pestana(Hace::CierraPestana, ctl::SSTab2, 3)};
// Class 3: the same as class 1 and 2, except that the Amazon page opens when AmazoniaPosible holds
// instead of being closed.
constexpr Efecto kBeneficioFrontera[] = {Grupo(kOtroBeneficioCerrado), Grupo(kFechaBeneficioAbierta),
                                         AmazoniaSiCabe(ctl::OptBeneficiosTrib)};
// Class 9 opens box 201 in place of the date.
constexpr Efecto kBeneficioOtros[] = {Habilita(ctl::Label1, 36), Caja(Hace::Abre, 201), Grupo(kFechaBeneficioCerrada),
                                      AmazoniaSiCabe(ctl::OptBeneficiosTrib)};
// Class 0, which also covers an empty list: both the date and box 201 close.
constexpr Efecto kBeneficioSinFecha[] = {Grupo(kOtroBeneficioCerrado), Grupo(kFechaBeneficioCerrada),
                                         AmazoniaSiCabe(ctl::OptBeneficiosTrib)};
constexpr Efecto kOtraExoneracionCerrada[] = {Deshabilita(ctl::Label1, 15), Caja(Hace::Cierra, 216), Caja(Hace::Vacia, 216)};
constexpr Efecto kFormularioExoneracionCerrado[] = {Deshabilita(ctl::Label1, 71), Caja(Hace::Cierra, 220), Caja(Hace::Vacia, 220)};
// Class 4 of the exoneration list opens box 216 and closes box 220.
constexpr Efecto kExoneraOtros[] = {Habilita(ctl::Label1, 15), Caja(Hace::Abre, 216), Grupo(kFormularioExoneracionCerrado)};
// Class 3 closes both boxes 216 and 220.
constexpr Efecto kExoneraUniversidad[] = {Grupo(kOtraExoneracionCerrada), Grupo(kFormularioExoneracionCerrado)};
// Class 0 opens box 220 and closes box 216, so any code outside classes 3 and 4 asks for box 220.
constexpr Efecto kExoneraConFormulario[] = {Grupo(kOtraExoneracionCerrada), Habilita(ctl::Label1, 71), Caja(Hace::Abre, 220)};
// Class 6 of the unaffected list opens box 222; class 0 closes and empties it through
// kInafectaSinTexto.
constexpr Efecto kInafectaOtros[] = {Habilita(ctl::Label1, 34), Caja(Hace::Abre, 222)};
constexpr Efecto kInafectaSinTexto[] = {Deshabilita(ctl::Label1, 34), Caja(Hace::Cierra, 222), Caja(Hace::Vacia, 222)};

// ---- rectification, ITF and the other answers ----

constexpr Efecto kDeudaRentaCerrada[] = {
    Caja(Hace::Cierra, 137, 139), Caja(Hace::Vacia, 505), Caja(Hace::PoneCero, 180), Caja(Hace::Cierra, 144),
    Caja(Hace::Cierra, 180), Caja(Hace::Cierra, 141), Caja(Hace::Cierra, 145),
};
// Reopens only boxes 144, 180, 141 and 145. Boxes 137 to 139, closed by kDeudaRentaCerrada, stay
// closed, and box 180 keeps the "0" that the closed row put in it.
constexpr Efecto kDeudaRentaAbierta[] = {Caja(Hace::Abre, 144), Caja(Hace::Abre, 180), Caja(Hace::Abre, 141),
                                         Caja(Hace::Abre, 145)};
// The income-tax tab and the credits tab stay closed under the mining or hydrocarbon regime.
constexpr Efecto kPestanasRenta[] = {
    Pestana(Hace::HabilitaPestana, ctl::SSTab1, 1),
    Cuando(Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 2), forms::Asks(&MineriaOHidrocarburos)),
    Cuando(Pestana(Hace::HabilitaPestana, ctl::SSTab1, 2), Not(forms::Asks(&MineriaOHidrocarburos))),
    Cuando(Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 3), Es(ctl::OptMineria, 1)),
    Cuando(Pestana(Hace::HabilitaPestana, ctl::SSTab1, 3), Not(Es(ctl::OptMineria, 1))),
    Pestana(Hace::HabilitaPestana, ctl::SSTab1, 5),
};
// Rectifying locks the economic-activity question and Frame27, leaving the ticks to choose what is
// rectified.
constexpr Efecto kRectificaSi[] = {Habilita(ctl::ChkRenta), Habilita(ctl::ChkITF), Deshabilita(ctl::Frame27), Deshabilita(ctl::Label1, 25), Deshabilita(ctl::OptActEco, 0, 1)};
// Both ticks are disabled and unticked before the income part reopens. That way the opening
// effects after them set the final state of the pages, whatever the ticks' rules did.
constexpr Efecto kRectificaNo[] = {
    Deshabilita(ctl::ChkRenta), Deshabilita(ctl::ChkITF), Desmarca(ctl::ChkRenta, -1), Desmarca(ctl::ChkITF, -1), Habilita(ctl::Frame27),
    Grupo(kPestanasRenta), Pestana(Hace::HabilitaPestana, ctl::SSTab2, 1), Pestana(Hace::HabilitaPestana, ctl::SSTab2, 3, 4),
    Responde("pHabilitaDeudaRenta", 1), Habilita(ctl::OptAlquileres, 0, 1), Habilita(ctl::Label1, 25), Habilita(ctl::OptActEco, 0, 1),
};
// The ITF answer follows its concept, unless the stored answers are coming back.
constexpr Efecto kItfSegunConcepto[] = {
    Cuando({Hace::EligeFueraDeCarga, ctl::OptITF, 1, 1}, Marcada(ctl::ChkITF)),
    Cuando({Hace::EligeFueraDeCarga, ctl::OptITF, 0, 0}, Not(Marcada(ctl::ChkITF))),
};
// Placed after pages are opened, so the unaffected rule of button 1 runs last and gets the final
// say. When that button is not chosen, nothing happens.
constexpr Efecto kInafectoOtraVez = Cuando(Llama(ctl::OptInafectacion, 1), Es(ctl::OptInafectacion, 1));
// Through kPestanasRenta, SSTab1 pages 2 and 3 still follow the mining and hydrocarbon answers.
// SSTab2 pages 1 to 4 are opened unconditionally.
constexpr Efecto kRentaRectificada[] = {
    Grupo(kPestanasRenta), Pestana(Hace::HabilitaPestana, ctl::SSTab2, 1, 4), Responde("pHabilitaDeudaRenta", 1),
    Grupo(kItfSegunConcepto), kInafectoOtraVez, Habilita(ctl::OptAlquileres, 0, 1), Habilita(ctl::OptActEco, 0, 1),
};
// SSTab1 pages 1 to 3 and 5 are disabled and the debt boxes close through the shared step. The ITF
// answer still follows its own tick.
constexpr Efecto kRentaNoRectificada[] = {
    Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 1, 3), Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 5),
    Pestana(Hace::DeshabilitaPestana, ctl::SSTab2, 1, 4), Responde("pHabilitaDeudaRenta", 0), Grupo(kItfSegunConcepto),
    kInafectoOtraVez, Deshabilita(ctl::OptAlquileres, 0, 1), Deshabilita(ctl::OptActEco, 0, 1),
};
// The ITF concept's rule opens the income-tax part as its concept says, whatever the regime.
constexpr Efecto kRentaSegunConcepto[] = {
    Pestana(Hace::HabilitaPestana, ctl::SSTab1, 1, 3), Pestana(Hace::HabilitaPestana, ctl::SSTab1, 5),
    Pestana(Hace::HabilitaPestana, ctl::SSTab2, 1, 4), Responde("pHabilitaDeudaRenta", 1), Habilita(ctl::OptAlquileres, 0, 1),
    Habilita(ctl::OptActEco, 0, 1),
};
// The exact inverse of kRentaSegunConcepto, chosen by the ChkRenta tick.
constexpr Efecto kRentaCerradaSegunConcepto[] = {
    Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 1, 3), Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 5),
    Pestana(Hace::DeshabilitaPestana, ctl::SSTab2, 1, 4), Responde("pHabilitaDeudaRenta", 0), Deshabilita(ctl::OptAlquileres, 0, 1),
    Deshabilita(ctl::OptActEco, 0, 1),
};
// Exactly one of the two groups runs, depending on whether ChkRenta is ticked at that moment.
constexpr Efecto kRentaSegunSuConcepto[] = {
    Cuando(Grupo(kRentaSegunConcepto), Marcada(ctl::ChkRenta)),
    Cuando(Grupo(kRentaCerradaSegunConcepto), Not(Marcada(ctl::ChkRenta))),
};
// Outside a load, ticking ITF chooses ITF Yes. The income part is then set from ChkRenta in every
// case, load included.
constexpr Efecto kItfMarcado[] = {{Hace::EligeFueraDeCarga, ctl::OptITF, 1, 1}, Grupo(kRentaSegunSuConcepto)};
constexpr Efecto kItfDesmarcado[] = {{Hace::EligeFueraDeCarga, ctl::OptITF, 0, 0}, Grupo(kRentaSegunSuConcepto)};
// ITF Yes enables page 6 of SSTab1 and opens boxes 155, 156, 163, 164 and 181.
constexpr Efecto kItfSi[] = {Pestana(Hace::HabilitaPestana, ctl::SSTab1, 6), Caja(Hace::Abre, 155, 156),
                             Caja(Hace::Abre, 163, 164), Caja(Hace::Abre, 181)};
// Boxes 155 to 160 are emptied and closed together. Boxes 161, 565 and 165 are only emptied, and
// box 181 is both emptied and closed.
constexpr Efecto kItfNo[] = {
    Caja(Hace::Vacia, 155, 160), Caja(Hace::Cierra, 155, 160), Caja(Hace::Vacia, 163, 164), Caja(Hace::Cierra, 163, 164),
    Caja(Hace::Vacia, 161),      Caja(Hace::Vacia, 565),       Caja(Hace::Vacia, 165),      Caja(Hace::Vacia, 181),
    Caja(Hace::Cierra, 181),     Pestana(Hace::DeshabilitaPestana, ctl::SSTab1, 6),
};
// Box 215 reopens with whatever it held.
constexpr Efecto kIngresosSi[] = {Caja(Hace::Abre, 215)};
constexpr Efecto kIngresosNo[] = {Caja(Hace::Vacia, 215), Caja(Hace::Cierra, 215)};
constexpr Efecto kMonedaSi[] = {Habilita(ctl::OptDecPagMonExt, 0, 1)};
// The foreign-currency payment pair is disabled and cleared, so a later Yes makes it be answered
// again.
constexpr Efecto kMonedaNo[] = {Deshabilita(ctl::OptDecPagMonExt, 0, 1), Par(Hace::Limpia, ctl::OptDecPagMonExt)};
// Page 3 of SSTab3 is hidden and then shown, so it ends up visible; its enabled state is left
// alone.
constexpr Efecto kBalanceSi[] = {Pestana(Hace::OcultaPestana, ctl::SSTab3, 3), Pestana(Hace::MuestraPestana, ctl::SSTab3, 3)};
constexpr Efecto kBalanceNo[] = {Pestana(Hace::OcultaPestana, ctl::SSTab3, 3)};

// One row of the table: the name and index that select it, and the effects that index applies.
struct Reaccion {
  const char* par;
  int indice;
  std::span<const Efecto> efectos;
  // A `paso` row is reached only through Responde. NombresDeReacciones does not list its name as a
  // control, since no control carries it.
  bool paso = false;  // a shared step, keyed by its own name rather than by a control
};

// Searched linearly by Reacciona on both name and index. For the list rows, the index is the class
// of the chosen code, and chkItanPagos is keyed by the Crédito tick. A name and index with no row
// here, such as OptITF with 2, do nothing.
constexpr Reaccion kReacciones[] = {
    {ctl::OptUbicAmazonia, 1, kUbicacionSi}, {ctl::OptUbicAmazonia, 0, kUbicacionNo},
    {ctl::OptLeyAmazonia, 1, kLeySi},        {ctl::OptLeyAmazonia, 0, kLeyNo},
    {ctl::OptDomFiscal, 1, kDomicilioSi},    {ctl::OptDomFiscal, 0, kDomicilioNo},
    {ctl::OptAlquileres, 1, kAlquileresSi},  {ctl::OptAlquileres, 0, kAlquileresNo},
    {ctl::OptDonaciones, 1, kDonacionesSi},  {ctl::OptDonaciones, 0, kDonacionesNo},
    {ctl::OptMineria, 1, kMineriaSi},        {ctl::OptMineria, 0, kMineriaNo},
    {ctl::OptHidrocarburos, 1, kHidrocarburosSi}, {ctl::OptHidrocarburos, 0, kHidrocarburosNo},
    {ctl::OptReorganizacion, 1, kReorganizacionSi}, {ctl::OptReorganizacion, 0, kReorganizacionNo},
    {ctl::OptItan, 1, kItanSi},              {ctl::OptItan, 0, kItanNo},
    {ctl::OptItanAnexo, 1, kItanAnexoSi},    {ctl::OptItanAnexo, 0, kItanAnexoNo},
    {ctl::chkItanPagos, 1, kItanCredito},    {ctl::chkItanPagos, 0, kItanSinCredito},
    {ctl::OptMermas, 1, kMermasSi},          {ctl::OptMermas, 0, kMermasNo},
    {ctl::OptDesmedros, 1, kDesmedrosSi},    {ctl::OptDesmedros, 0, kDesmedrosNo},
    {ctl::OptRegalias, 1, kRegaliasSi},      {ctl::OptRegalias, 0, kRegaliasNo},
    {ctl::OptPerdidaExtraord, 1, kPerdidasSi}, {ctl::OptPerdidaExtraord, 0, kPerdidasNo},
    {ctl::OptOperFinAdmin, 1, kAdministradasSi}, {ctl::OptOperFinAdmin, 0, kAdministradasNo},
    {ctl::OptOperAdminFin, 1, kAdministradorSi}, {ctl::OptOperAdminFin, 0, kAdministradorNo},
    {ctl::OptDomiciliado, 1, kDomiciliado},  {ctl::OptDomiciliado, 0, kNoDomiciliado},
    {ctl::OptTipoCont, 1, kExoneradoSi},     {ctl::OptTipoCont, 0, kExoneradoNo},
    {ctl::OptInafectacion, 1, kInafectoSi},  {ctl::OptInafectacion, 0, kInafectoNo},
    {ctl::OptConvEstab, 1, kConvenioSi},     {ctl::OptConvEstab, 0, kConvenioNo},
    {ctl::OptBeneficiosTrib, 1, kBeneficiosSi}, {ctl::OptBeneficiosTrib, 0, kBeneficiosNo},
    {ctl::cboBeneficiosTrib, 1, kBeneficioConFecha}, {ctl::cboBeneficiosTrib, 2, kBeneficioConFecha},
    {ctl::cboBeneficiosTrib, 3, kBeneficioFrontera}, {ctl::cboBeneficiosTrib, 9, kBeneficioOtros},
    {ctl::cboBeneficiosTrib, 0, kBeneficioSinFecha},
    {ctl::cboBaseLegalExonera, 4, kExoneraOtros}, {ctl::cboBaseLegalExonera, 3, kExoneraUniversidad},
    {ctl::cboBaseLegalExonera, 0, kExoneraConFormulario},
    {ctl::cboBaseLegalInafecta, 6, kInafectaOtros}, {ctl::cboBaseLegalInafecta, 0, kInafectaSinTexto},
    {"pHabilitaDeudaRenta", 1, kDeudaRentaAbierta, true}, {"pHabilitaDeudaRenta", 0, kDeudaRentaCerrada, true},
    {ctl::OptRectifica, 1, kRectificaSi},    {ctl::OptRectifica, 0, kRectificaNo},
    {ctl::ChkRenta, 1, kRentaRectificada},   {ctl::ChkRenta, 0, kRentaNoRectificada},
    {ctl::ChkITF, 1, kItfMarcado},           {ctl::ChkITF, 0, kItfDesmarcado},
    {ctl::OptITF, 1, kItfSi},                {ctl::OptITF, 0, kItfNo},
    {ctl::OptIngAnual, 1, kIngresosSi},      {ctl::OptIngAnual, 0, kIngresosNo},
    {ctl::OptContMonExt, 1, kMonedaSi},      {ctl::OptContMonExt, 0, kMonedaNo},
    {ctl::OptActEco, 1, kBalanceSi},         {ctl::OptActEco, 0, kBalanceNo},
};

// Declared ahead because AplicaUno hands a Grupo back to Aplica, and Aplica calls AplicaUno for
// each effect.
void Aplica(const Respondiendo& r, std::span<const Efecto> efectos);

// `e.control` names the tab control and `i` is the page.
void Pagina(const Respondiendo& r, const Efecto& e, int i) {
  auto& pestanas = r.f.Get<forms::TabControl>(e.control);
  switch (e.hace) {
    case Hace::MuestraPestana: pestanas.SetTabVisible(i, true); break;
    case Hace::OcultaPestana: pestanas.SetTabVisible(i, false); break;
    case Hace::HabilitaPestana: pestanas.SetTabEnabled(i, true); break;
    case Hace::DeshabilitaPestana: pestanas.SetTabEnabled(i, false); break;
    case Hace::AbrePestana:
    case Hace::CierraPestana:
      // Opening and closing set visibility and enablement to the same flag, in that order.
      pestanas.SetTabVisible(i, e.hace == Hace::AbrePestana);
      pestanas.SetTabEnabled(i, e.hace == Hace::AbrePestana);
      break;
    default: break;
  }
}

// Does one effect on member `i`. For the page kinds, `i` is a page; for Borra, Responde, Saldos,
// OlvidaUbigeo and Grupo, it is ignored or passed through.
void AplicaUno(const Respondiendo& r, const Efecto& e, int i) {
  auto& f = r.f;
  switch (e.hace) {
    case Hace::Habilita:
    case Hace::Deshabilita: f.Get<forms::Control>(e.control, i).SetEnabled(e.hace == Hace::Habilita); break;
    case Hace::Abre:
    // Abre takes the control and the wanted state: true for Abre, false for Cierra.
    case Hace::Cierra: Abre(f.Get<forms::Control>(e.control, i), e.hace == Hace::Abre); break;
    case Hace::AbreAsistida: {
      auto& c = f.Get<forms::Control>(e.control, i);
      c.SetEnabled(true);
      c.SetBackColor(forms::colors::Cyan);
      break;
    }
    // Sets the button's value to false. Used with Par, it clears both members, so neither answer
    // stays chosen.
    case Hace::Limpia: f.Get<forms::OptionButton>(e.control, i).SetValue(false); break;
    case Hace::Desmarca: f.Get<forms::CheckBox>(e.control, i).SetValue(0); break;
    // A list index of -1 leaves the combo box with nothing selected.
    case Hace::SinSeleccion: f.Get<forms::ComboBox>(e.control, i).SetListIndex(-1); break;
    case Hace::VaciaFueraDeCarga:
      if (r.cargando) break;
      [[fallthrough]];
    case Hace::Vacia: f.Get<forms::TextBox>(e.control, i).SetText(""); break;
    case Hace::PoneCero: f.Get<forms::TextBox>(e.control, i).SetText("0"); break;
    // The date field gets the mask's empty text rather than an empty string.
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
    // Both Elige and a not-skipped EligeFueraDeCarga land here and set button `i` of the pair.
    case Hace::Elige: f.Get<forms::OptionButton>(e.control, i).SetValue(true); break;
    // Fires the Click event of member `i` directly, whatever its value, so the pair's rule runs
    // even when that button is already chosen.
    case Hace::Llama: f.Get<forms::Control>(e.control, i).Fire(forms::Event::Click); break;
    case Hace::BorraFueraDeCarga:
      if (r.cargando) break;
      [[fallthrough]];
    case Hace::Borra:
      // A failure has been shown; the rule goes on, as the boxes then show what stayed.
      shell::ModFuncionesGenerales::EjecutaSQL(r.ctx, e.control);
      break;
    // Applies another row of kReacciones inside the current one, with the same Respondiendo, so
    // the `cargando` flag carries over.
    case Hace::Responde: Reacciona(r, e.control, i); break;
    // The balances are recomputed from the boxes in `r.casillas`, at this point in the sequence.
    case Hace::Saldos: Calcular505_138y139(r.casillas); break;
    case Hace::OlvidaUbigeo:
      // Clears both the program-wide code in the context and the TxtUbigeo box, the box with no
      // index.
      r.ctx.sCodUbigeo.clear();
      f.Get<forms::TextBox>(ctl::TxtUbigeo).SetText("");
      break;
    // Nested groups run to the end before the next effect of the outer list.
    case Hace::Grupo: Aplica(r, e.grupo); break;
  }
}

// Each test is made when its effect's turn comes, after what the effects before it did.
void Aplica(const Respondiendo& r, std::span<const Efecto> efectos) {
  // A span over a constexpr array, walked front to back, so effects later in a list override
  // earlier ones on the same control.
  for (const auto& e : efectos) {
    if (!forms::Holds(r.casillas, e.cuando)) continue;
    // With a collapsed range this is one call. Caja(Hace::Vacia, 155, 160) makes six calls, i =
    // 155 to 160.
    for (int i = e.desde; i <= e.hasta; ++i) AplicaUno(r, e, i);
  }
}

// What an effect names besides its condition: its control's members; a tab control alone, its
// indices being pages; nothing for a statement, a row of the table or a computation.
void Nombra(const Efecto& e, std::vector<forms::ControlName>& out) {
  // The names read by the effect's condition come first, even when the effect itself names
  // nothing.
  forms::NamesIn(e.cuando, out);
  switch (e.hace) {
    case Hace::Borra:
    case Hace::BorraFueraDeCarga:
    case Hace::Responde:
    // A SQL statement, a row of the table or a recomputation touches no named control.
    case Hace::Saldos: return;
    case Hace::OlvidaUbigeo: out.push_back({ctl::TxtUbigeo}); return;
    case Hace::Grupo:
      for (const auto& g : e.grupo) Nombra(g, out);
      return;
    case Hace::MuestraPestana:
    case Hace::OcultaPestana:
    case Hace::HabilitaPestana:
    case Hace::DeshabilitaPestana:
    case Hace::AbrePestana:
    // Only the tab control is listed, since its indices are pages, not members.
    case Hace::CierraPestana: out.push_back({e.control}); return;
    default:
      // One name per member in the range, index -1 included for the single controls built by Campo
      // and the brace-built effects.
      for (int i = e.desde; i <= e.hasta; ++i) out.push_back({e.control, i});
  }
}

}  // namespace

// Walks kReacciones without acting and pairs each name an effect touches with a label for its row.
// Names are not de-duplicated, so a control touched twice in a row appears twice.
std::vector<forms::NamedControl> NombresDeReacciones() {
  std::vector<forms::NamedControl> out;
  for (const auto& fila : kReacciones) {
    // For the shared step, the label reads "las reacciones: pHabilitaDeudaRenta(1)" or "...(0)",
    // one per index row.
    const std::string nombre = "las reacciones: " + std::string(fila.par) + "(" + std::to_string(fila.indice) + ")";
    std::vector<forms::ControlName> nombres;
    // A control row lists its own control first. A `paso` row does not, because its name is not a
    // control.
    if (!fila.paso) nombres.push_back({fila.par});
    // Groups are followed into their effects, but Responde adds nothing. The rows it reaches are
    // listed only under their own labels.
    for (const auto& e : fila.efectos) Nombra(e, nombres);
    for (const auto& n : nombres) out.push_back({nombre, n});
  }
  return out;
}

// The first row whose name and index both match is applied, and the search stops there. When no
// row matches, the form is left unchanged.
void Reacciona(const Respondiendo& r, std::string_view par, int indice) {
  for (const auto& fila : kReacciones)
    if (par == fila.par && indice == fila.indice) return Aplica(r, fila.efectos);
}

}  // namespace zev::declaration
