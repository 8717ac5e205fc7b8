#include "declaration/Frm917Reacciones.h"

#include <cstdint>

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
  Borra,              // a fixed statement on the working tables, its failure shown
  BorraFueraDeCarga,  // the same, but not while the stored answers are being restored
  Responde,           // the rule of answer `control` for button `desde`, as a call
  OlvidaUbigeo,       // the location code forgotten, program-wide and in its box
  Grupo,              // the effects of a group, in order
};

// One effect on a control, or on members `desde` to `hasta` of an array.
struct Efecto {
  Hace hace;
  const char* control = nullptr;  // the statement, for Borra
  int desde = -1, hasta = -1;
  std::span<const Efecto> grupo = {};
};

constexpr Efecto Si(const char* c, int desde = -1, int hasta = -1) { return {Hace::Habilita, c, desde, hasta < 0 ? desde : hasta}; }
constexpr Efecto No(const char* c, int desde = -1, int hasta = -1) { return {Hace::Deshabilita, c, desde, hasta < 0 ? desde : hasta}; }
constexpr Efecto Par(Hace hace, const char* par) { return {hace, par, 0, 1}; }
constexpr Efecto Campo(Hace hace, const char* campo) { return {hace, campo}; }
constexpr Efecto Desmarca(const char* casillas, int i) { return {Hace::Desmarca, casillas, i, i}; }
constexpr Efecto Grupo(std::span<const Efecto> grupo) { return {.hace = Hace::Grupo, .grupo = grupo}; }
constexpr Efecto Caja(Hace hace, int desde, int hasta = -1) { return {hace, "TxtValor", desde, hasta < 0 ? desde : hasta}; }
constexpr Efecto Pestana(Hace hace, const char* pestanas, int pagina) { return {hace, pestanas, pagina, pagina}; }
constexpr Efecto Responde(const char* par, int indice) { return {Hace::Responde, par, indice, indice}; }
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
};

void Aplica(forms::Form& f, shell::Context& ctx, bool cargando, std::span<const Efecto> efectos);

void AplicaUno(forms::Form& f, shell::Context& ctx, bool cargando, const Efecto& e, int i) {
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
      if (cargando) break;
      [[fallthrough]];
    case Hace::Vacia: f.Get<forms::TextBox>(e.control, i).SetText(""); break;
    case Hace::FechaVacia: f.Get<forms::MaskedEdit>(e.control, i).SetMaskedText("__/__/____"); break;
    case Hace::MuestraPestana:
    case Hace::OcultaPestana:
      f.Get<forms::TabControl>(e.control).SetTabVisible(i, e.hace == Hace::MuestraPestana);
      break;
    case Hace::HabilitaPestana:
    case Hace::DeshabilitaPestana:
      f.Get<forms::TabControl>(e.control).SetTabEnabled(i, e.hace == Hace::HabilitaPestana);
      break;
    case Hace::BorraFueraDeCarga:
      if (cargando) break;
      [[fallthrough]];
    case Hace::Borra:
      // A failure has been shown; the rule goes on, as the boxes then show what stayed.
      shell::ModFuncionesGenerales::EjecutaSQL(ctx, e.control);
      break;
    case Hace::Responde: Reacciona(f, ctx, cargando, e.control, i); break;
    case Hace::OlvidaUbigeo:
      ctx.sCodUbigeo.clear();
      f.Get<forms::TextBox>("TxtUbigeo").SetText("");
      break;
    case Hace::Grupo: Aplica(f, ctx, cargando, e.grupo); break;
  }
}

void Aplica(forms::Form& f, shell::Context& ctx, bool cargando, std::span<const Efecto> efectos) {
  for (const auto& e : efectos)
    for (int i = e.desde; i <= e.hasta; ++i) AplicaUno(f, ctx, cargando, e, i);
}

}  // namespace

void Reacciona(forms::Form& f, shell::Context& ctx, bool cargando, std::string_view par, int indice) {
  for (const auto& r : kReacciones)
    if (par == r.par && indice == r.indice) return Aplica(f, ctx, cargando, r.efectos);
}

}  // namespace zev::declaration
