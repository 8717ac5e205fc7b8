#pragma once
// A control tree made at run time (its rows depend on the dialog), with the captions its nodes
// point to kept alive until the window is built.
#include <span>
#include <string>
#include <vector>

#include "platform/forms/Captions.h"
#include "platform/forms/Layout.h"

namespace zev::assistants {

class Arbol {
 public:
  void Agrega(const forms::Node& n) { nodos_.push_back(n); }
  // A caption made here, for a node to point to.
  const char* Guarda(std::string texto) { return textos_.Keep(std::move(texto)); }
  std::span<const forms::Node> Nodos() const { return nodos_; }

 private:
  std::vector<forms::Node> nodos_;
  forms::Captions textos_;
};

}  // namespace zev::assistants
