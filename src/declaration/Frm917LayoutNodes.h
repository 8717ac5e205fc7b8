#pragma once
// The pieces the declaration form's control tree is written in: each group of the main tabs'
// pages is a table of its own, and the layout adds them in the order the tree reads.
#include <cstdint>
#include <span>

#include "engine/NombresControles.h"
#include "platform/forms/Design.h"

namespace zev::declaration::layout917 {

using namespace forms::design;

constexpr std::uint32_t kButtonFace = forms::colors::ButtonFace;

constexpr const char* kBox = ctl::TxtValor;

// Entry boxes `first` to `last`, one a row, each with its number before it and, before that,
// `text` or, on a row of its own, the box's description; an empty text keeps the room of one.
constexpr Node Boxes(In in, int first, int last, const char* text = nullptr, Flow flow = Flow::Row) {
  return {.kind = Kind::TextBox, .name = kBox, .index = first, .last = last, .in = in, .caption = text, .flow = flow};
}
constexpr Node Box(In in, int box, const char* text = nullptr, Flow flow = Flow::Row) {
  return Boxes(in, box, box, text, flow);
}

constexpr const char* kNuevo = "&Nuevo|&Modificar|&Eliminar";
constexpr const char* kNuevoImportar = "&Nuevo|&Modificar|&Eliminar|&Importar";

// The pages of the main tabs, in the tree's order; containers come before what they hold and,
// within a container, the order is the tab order.
// The identification page and its tabs.
std::span<const Node> IdentificationTree();
// The financial statements, the income tax, the credits against it and the debt.
std::span<const Node> DeterminationTree();
// The complementary information and the ITF.
std::span<const Node> ComplementaryTree();

// The grids' columns, each grid bound to its data control.
std::span<const forms::GridSpec> GridSpecs();

}  // namespace zev::declaration::layout917
