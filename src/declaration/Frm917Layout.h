#pragma once
// The control tree of the declaration form: every control it has, in its tab page or frame,
// with its caption and design state, placed by a small layout routine over the table.
#include "platform/forms/Form.h"

namespace zev::declaration {

// The size the form is designed for; the layout fills it.
inline constexpr int kFrm917Width = 9615;
inline constexpr int kFrm917Height = 6825;

// Creates every control of the declaration form on `form`, placed and in its design state:
// captions, colours, locks, limits, lists' styles, chosen options, grid columns bound to
// their data controls (whose record sources stay empty until the load binds them).
void BuildFrm917Controls(forms::Form& form);

}  // namespace zev::declaration
