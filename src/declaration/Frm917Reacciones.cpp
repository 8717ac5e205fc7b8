#include "declaration/Frm917Reacciones.h"

#include <cstdint>

#include "declaration/Controles.h"

namespace zev::declaration {

namespace {

enum class Hace : std::uint8_t {
  Habilita,
  Deshabilita,
  Abre,               // a field: enabled and white
  Cierra,             // a field: disabled and button face
  Limpia,             // an option pair: neither button chosen, no click runs
  Vacia,              // a field emptied
  VaciaFueraDeCarga,  // a field emptied, but not while a stored value is being loaded
  OlvidaUbigeo,       // the location code forgotten, program-wide and in its box
  Grupo,              // the effects of a group, in order
};

// One effect on a control, or on members `desde` to `hasta` of an array.
struct Efecto {
  Hace hace;
  const char* control = nullptr;
  int desde = -1, hasta = -1;
  std::span<const Efecto> grupo = {};
};

constexpr Efecto Si(const char* c, int desde = -1, int hasta = -1) { return {Hace::Habilita, c, desde, hasta < 0 ? desde : hasta}; }
constexpr Efecto No(const char* c, int desde = -1, int hasta = -1) { return {Hace::Deshabilita, c, desde, hasta < 0 ? desde : hasta}; }
constexpr Efecto Par(Hace hace, const char* par) { return {hace, par, 0, 1}; }
constexpr Efecto Campo(Hace hace, const char* campo) { return {hace, campo}; }
constexpr Efecto Grupo(std::span<const Efecto> grupo) { return {.hace = Hace::Grupo, .grupo = grupo}; }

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

struct Reaccion {
  const char* par;
  int indice;
  std::span<const Efecto> efectos;
};

constexpr Reaccion kReacciones[] = {
    {"OptUbicAmazonia", 1, kUbicacionSi}, {"OptUbicAmazonia", 0, kUbicacionNo},
    {"OptLeyAmazonia", 1, kLeySi},        {"OptLeyAmazonia", 0, kLeyNo},
    {"OptDomFiscal", 1, kDomicilioSi},    {"OptDomFiscal", 0, kDomicilioNo},
};

void Aplica(forms::Form& f, shell::Context& ctx, bool cargando, std::span<const Efecto> efectos) {
  for (const auto& e : efectos) {
    switch (e.hace) {
      case Hace::Habilita:
      case Hace::Deshabilita:
        for (int i = e.desde; i <= e.hasta; ++i) f.Get<forms::Control>(e.control, i).SetEnabled(e.hace == Hace::Habilita);
        break;
      case Hace::Abre:
      case Hace::Cierra: Abre(f.Get<forms::TextBox>(e.control), e.hace == Hace::Abre); break;
      case Hace::Limpia:
        for (int i = e.desde; i <= e.hasta; ++i) f.Get<forms::OptionButton>(e.control, i).SetValue(false);
        break;
      case Hace::VaciaFueraDeCarga:
        if (cargando) break;
        [[fallthrough]];
      case Hace::Vacia: f.Get<forms::TextBox>(e.control).SetText(""); break;
      case Hace::OlvidaUbigeo:
        ctx.sCodUbigeo.clear();
        f.Get<forms::TextBox>("TxtUbigeo").SetText("");
        break;
      case Hace::Grupo: Aplica(f, ctx, cargando, e.grupo); break;
    }
  }
}

}  // namespace

void Reacciona(forms::Form& f, shell::Context& ctx, bool cargando, std::string_view par, int indice) {
  for (const auto& r : kReacciones)
    if (par == r.par && indice == r.indice) return Aplica(f, ctx, cargando, r.efectos);
}

}  // namespace zev::declaration
