#pragma once
// The names a window's design is written in: its control tree, grids and colours. A window's
// source says `using namespace forms::design;` once instead of naming each of them.
#include "platform/forms/Layout.h"

namespace zev::forms::design {

using forms::Align;
using forms::ColumnSpec;
using forms::Flow;
using forms::GridSpec;
using forms::In;
using forms::Inside;
using forms::Item;
using forms::Kind;
using forms::kForm;
using forms::kKindColour;
using forms::Node;
using forms::Page;
using forms::ValueSpec;
using forms::colors::ButtonFace;
using forms::colors::White;
using namespace forms::tree;

}  // namespace zev::forms::design
