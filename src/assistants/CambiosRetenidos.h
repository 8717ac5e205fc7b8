#pragma once
// A Change handler held while a load fills many cells at once: the indexes whose change came
// meanwhile are noted, and the handler runs once for each of them at the end, when every cell
// holds its last text, leaving what its last run during the load would have left.
#include <set>
#include <utility>

namespace zev::assistants {

class CambiosRetenidos {
 public:
  // True while held: the change of `index` is noted and the handler returns at once.
  bool Anota(int index) {
    if (retenidos_) pendientes_.insert(index);
    return retenidos_;
  }

  // Runs `llena` with the handler held, then `suelta(index)` for every index noted, in order;
  // a load that fails half way still leaves the totals of what it filled.
  template <typename Llena, typename Suelta>
  void Durante(const Llena& llena, const Suelta& suelta) {
    retenidos_ = true;
    try {
      llena();
    } catch (...) {
      Suelta_(suelta);
      throw;
    }
    Suelta_(suelta);
  }

 private:
  template <typename Suelta>
  void Suelta_(const Suelta& suelta) {
    retenidos_ = false;
    for (int index : std::exchange(pendientes_, {})) suelta(index);
  }

  bool retenidos_ = false;
  std::set<int> pendientes_;
};

}  // namespace zev::assistants
