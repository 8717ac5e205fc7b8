#pragma once
// The keys of the rows an import run has written, so that a record whose key none of them can
// match is known to be new without reading the table (in a run over a declaration that had no
// rows there when it began, those rows are the only ones). Keys are compared loosely: keys SQL
// finds equal (another case, blanks around a text, a number written as text) are one key here;
// keys SQL tells apart may be one too, and then the row is read as it always is.
#include <string>
#include <unordered_set>

#include "platform/database/Database.h"

namespace zev::imports {

class ClavesEscritas {
 public:
  // The key in the loose form it is kept and looked up in.
  static std::string Suelta(const db::Params& clave);

  bool PuedeEstar(const std::string& suelta) const { return claves_.contains(suelta); }
  void Anota(std::string suelta) { claves_.insert(std::move(suelta)); }

 private:
  std::unordered_set<std::string> claves_;
};

}  // namespace zev::imports
