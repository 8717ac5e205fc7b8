#pragma once
// The family's location-code picker: a frame holding three drop-down lists (department,
// province, district) filled from the code table's location groups, so any view of the
// model shows it as it is. The chosen district's six-digit code is the picker's value.
//
// Two filters can narrow the districts offered, each a selection mode and a zone mask:
// the Amazon region (`selamazonia`, `regionamazonia`) and the frontier zone (`selfrontera`,
// `zonafrontera`). A filter applies in mode "A"; in any other mode ("T", the design value)
// it restricts nothing. A district passes a filter when its own ten-flag field of that kind
// has a "1" where the mask has one. With no filter applied every district is offered; with
// one or both applied, the districts that pass either. A department or province is offered
// when at least one of its districts is. A filter change keeps the chosen code only while it
// is still offered, which is why a caller writes the masks before the modes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/forms/Controls.h"

namespace zev::family {

class ZEVUbigeo : public forms::Frame {
 public:
  ZEVUbigeo(forms::Form& f, std::string name, int index = -1);

  // Puts the three lists (with their labels) inside the frame, the first time, and offers
  // the locations of `database`. The lists keep no choice afterwards.
  void Enlaza(db::Database& database);

  const std::string& selamazonia() const { return selAmazonia_; }
  void set_selamazonia(std::string_view v);
  const std::string& selfrontera() const { return selFrontera_; }
  void set_selfrontera(std::string_view v);
  const std::string& regionamazonia() const { return regionAmazonia_; }
  void set_regionamazonia(std::string_view v);
  const std::string& zonafrontera() const { return zonaFrontera_; }
  void set_zonafrontera(std::string_view v);
  // The chosen district's code; "" while no district is chosen.
  std::string codigoubigeo() const;
  // Chooses the department, province and district of `codigo`, as far as they are offered;
  // "" clears the choice. Before Enlaza there is nothing to choose from.
  void set_codigoubigeo(std::string_view codigo);

  // The lists, as the user meets them (null before Enlaza).
  forms::ComboBox* Departamentos() const { return lists_[kDepartamento].combo; }
  forms::ComboBox* Provincias() const { return lists_[kProvincia].combo; }
  forms::ComboBox* Distritos() const { return lists_[kDistrito].combo; }

 private:
  enum Nivel { kDepartamento = 0, kProvincia = 1, kDistrito = 2 };
  struct Ubicacion {
    std::string codigo;
    std::string nombre;
  };
  // A list and the codes of its entries, in the same order.
  struct Lista {
    forms::ComboBox* combo = nullptr;
    std::vector<std::string> codigos;
  };

  void CreaListas();
  // Reads the locations and keeps those offered under the filters.
  void Recarga();
  // Fills the list of `nivel` with the offered locations under the choice of the level
  // above, and empties the levels below.
  void Llena(Nivel nivel);
  std::string Elegido(Nivel nivel) const;
  void Elige(Nivel nivel, std::string_view codigo);
  // The filters changed: the lists follow, keeping the chosen code when still offered.
  void FiltroCambiado();

  db::Database* database_ = nullptr;
  std::string selAmazonia_ = "T";
  std::string selFrontera_ = "T";
  std::string regionAmazonia_;
  std::string zonaFrontera_;
  std::vector<Ubicacion> ofrecidas_[3];
  Lista lists_[3];
};

}  // namespace zev::family
