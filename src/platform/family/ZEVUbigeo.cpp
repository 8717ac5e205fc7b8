/*
 * Keeps a three-level location choice over the code table. Enlaza stores the database, creates the
 * lists once, then runs Recarga and Llena. Recarga reads all three groups into ofrecidas_: the
 * districts that pass the filters, and the departments and provinces whose code begins at least
 * one of those districts' codes. Llena fills a level from ofrecidas_ with the entries under the
 * chosen parent code, then refills every level below it. Each filter setter goes through
 * FiltroCambiado, which repeats that sequence and tries to choose the previous district code
 * again.
 */
#include "platform/family/ZEVUbigeo.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "runtime/Text.h"

namespace zev::family {
namespace {

// Where each level's locations live in the code table, and where its list goes in the frame.
struct Grupo {
  // The PARAM group Numero of the level's locations.
  const char* numero;
  // How many characters of Funcion, from its first, make the shown name.
  long anchoNombre;
  const char* etiqueta;
  const char* lista;
  // The label's top in the frame; the list goes right under it.
  int top;
};

// Indexed by Nivel, so the rows must stay in department, province, district order.
constexpr Grupo kGrupos[] = {
    {"030", 25, "Departamento", "cboDepartamento", 120},
    {"031", 30, "Provincia", "cboProvincia", 840},
    {"001", 30, "Distrito", "cboDistrito", 1560},
};

// The district's ten-flag fields of the two filters.
constexpr long kInicioAmazonia = 60;
// Amazon flags fill Funcion's characters 60-69 and frontier flags 71-80, at the positions rt::Mid
// takes.
constexpr long kInicioFrontera = 71;
constexpr long kAnchoMarca = 10;

constexpr int kMargen = 240;
constexpr int kAltoEtiqueta = 240;
constexpr int kAltoLista = 315;

constexpr std::string_view kModoAplica = "A";

// Whether the field has a "1" where the mask has one.
bool Coincide(std::string_view campo, std::string_view mascara) {
  // Only the shorter length is compared, and an empty mask matches nothing. Example: field
  // "0100000000" and mask "0110000000" agree on a '1' at index 1, so the result is true.
  const std::size_t n = std::min(campo.size(), mascara.size());
  for (std::size_t i = 0; i < n; ++i)
    if (mascara[i] == '1' && campo[i] == '1') return true;
  return false;
}

// An empty prefix matches every code, which lets Llena list every offered department under the
// parent "".
bool EmpiezaCon(std::string_view codigo, std::string_view prefijo) { return codigo.substr(0, prefijo.size()) == prefijo; }

}  // namespace

ZEVUbigeo::ZEVUbigeo(forms::Form& f, std::string name, int index) : Frame(f, std::move(name), index) {}

void ZEVUbigeo::Enlaza(db::Database& database) {
  database_ = &database;
  // The department list's combo stays null until CreaListas has run, so it marks whether the lists
  // exist.
  if (!lists_[kDepartamento].combo) CreaListas();
  Recarga();
  Llena(kDepartamento);
}

void ZEVUbigeo::CreaListas() {
  forms::Form& form = Parent();
  for (int n = kDepartamento; n <= kDistrito; ++n) {
    const Grupo& grupo = kGrupos[n];
    auto& etiqueta = form.Add<forms::Label>(Name() + "_lbl" + grupo.etiqueta, -1, this);
    // The width comes from the frame's width at creation, less a margin on each side.
    etiqueta.Move(kMargen, grupo.top, Width() - 2 * kMargen, kAltoEtiqueta);
    etiqueta.SetCaption(grupo.etiqueta);
    auto& combo = form.Add<forms::ComboBox>(Name() + "_" + grupo.lista, -1, this);
    combo.Move(kMargen, grupo.top + kAltoEtiqueta, Width() - 2 * kMargen, kAltoLista);
    combo.SetStyle(forms::ComboStyle::DropDownList);
    // A choice refills the level below.
    if (n < kDistrito) combo.On(forms::Event::Click, [this, n](forms::EventArgs&) { Llena(static_cast<Nivel>(n + 1)); });
    lists_[n].combo = &combo;
  }
}

void ZEVUbigeo::Recarga() {
  // Only mode "A" applies a filter; any other text leaves it inactive.
  const bool amazonia = selAmazonia_ == kModoAplica;
  const bool frontera = selFrontera_ == kModoAplica;
  const auto lee = [this](int n) {
    return database_->Query("SELECT Argumento, Funcion FROM PARAM WHERE Numero=? ORDER BY Funcion, Argumento",
                            {kGrupos[n].numero});
  };

  auto& distritos = ofrecidas_[kDistrito];
  distritos.clear();
  for (const auto& row : lee(kDistrito)) {
    const std::string funcion = row["Funcion"].Text();
    // With both filters applied, a district passing either one is offered; with neither applied,
    // every district is.
    const bool ofrecido = (!amazonia && !frontera) ||
                          (amazonia && Coincide(rt::Mid(funcion, kInicioAmazonia, kAnchoMarca), regionAmazonia_)) ||
                          (frontera && Coincide(rt::Mid(funcion, kInicioFrontera, kAnchoMarca), zonaFrontera_));
    if (ofrecido)
      distritos.push_back({row["Argumento"].Text(), rt::Trim(rt::Mid(funcion, 1, kGrupos[kDistrito].anchoNombre))});
  }

  // A department or province leads to at least one offered district.
  for (int n = kDepartamento; n < kDistrito; ++n) {
    auto& ofrecidas = ofrecidas_[n];
    ofrecidas.clear();
    for (const auto& row : lee(n)) {
      const std::string codigo = row["Argumento"].Text();
      // A department or province is kept only when some offered district's code begins with its
      // code.
      if (std::any_of(distritos.begin(), distritos.end(), [&](const Ubicacion& d) { return EmpiezaCon(d.codigo, codigo); }))
        ofrecidas.push_back({codigo, rt::Trim(rt::Mid(row["Funcion"].Text(), 1, kGrupos[n].anchoNombre))});
    }
  }
}

void ZEVUbigeo::Llena(Nivel nivel) {
  Lista& lista = lists_[nivel];
  lista.combo->SetListIndex(-1);  // its own text goes too; the levels below follow
  lista.combo->Clear();
  lista.codigos.clear();
  const std::string padre = nivel == kDepartamento ? std::string() : Elegido(static_cast<Nivel>(nivel - 1));
  // A province or district level whose parent has no choice stays empty.
  if (nivel == kDepartamento || !padre.empty()) {
    for (const auto& u : ofrecidas_[nivel]) {
      if (!EmpiezaCon(u.codigo, padre)) continue;
      lista.combo->AddItem(u.nombre);
      lista.codigos.push_back(u.codigo);
    }
  }
  // The level just filled has no choice, so each level below ends empty; Llena(kDepartamento)
  // leaves only departments listed.
  if (nivel < kDistrito) Llena(static_cast<Nivel>(nivel + 1));
}

std::string ZEVUbigeo::Elegido(Nivel nivel) const {
  const Lista& lista = lists_[nivel];
  // No combo yet, or no entry chosen, reads as "".
  if (!lista.combo || lista.combo->ListIndex() < 0) return {};
  return lista.codigos[static_cast<std::size_t>(lista.combo->ListIndex())];
}

void ZEVUbigeo::Elige(Nivel nivel, std::string_view codigo) {
  const Lista& lista = lists_[nivel];
  const auto found = std::find(lista.codigos.begin(), lista.codigos.end(), codigo);
  // A code not in the level's list clears that level's choice.
  lista.combo->SetListIndex(found == lista.codigos.end() ? -1 : static_cast<int>(found - lista.codigos.begin()));
}

std::string ZEVUbigeo::codigoubigeo() const { return Elegido(kDistrito); }

void ZEVUbigeo::set_codigoubigeo(std::string_view codigo) {
  // Before Enlaza the lists hold nothing to choose from.
  if (!database_) return;
  // Chosen from the top down, since each level's entries depend on the choice above. For "150101":
  // "15", then "1501", then "150101".
  Elige(kDepartamento, rt::Left(codigo, 2));
  Elige(kProvincia, rt::Left(codigo, 4));
  Elige(kDistrito, codigo);
}

void ZEVUbigeo::FiltroCambiado() {
  if (!database_) return;
  // Saved first, because Recarga and Llena wipe every choice.
  const std::string codigo = codigoubigeo();
  Recarga();
  Llena(kDepartamento);
  // An empty code is not chosen again, so the lists stay unchosen.
  if (!codigo.empty()) set_codigoubigeo(codigo);
}

void ZEVUbigeo::set_selamazonia(std::string_view v) {
  selAmazonia_ = std::string(v);
  FiltroCambiado();
}

void ZEVUbigeo::set_selfrontera(std::string_view v) {
  selFrontera_ = std::string(v);
  FiltroCambiado();
}

void ZEVUbigeo::set_regionamazonia(std::string_view v) {
  regionAmazonia_ = std::string(v);
  FiltroCambiado();
}

void ZEVUbigeo::set_zonafrontera(std::string_view v) {
  zonaFrontera_ = std::string(v);
  FiltroCambiado();
}

}  // namespace zev::family
