/*
 * Answers a rule table's questions from a form's controls: each question looks a control up by
 * name and index and casts it to the kind it needs. A name the form lacks, or a control of another
 * kind, reads as false or an empty string.
 */
#include "platform/forms/FormQuery.h"

#include "platform/forms/Controls.h"
#include "runtime/Text.h"

namespace zev::forms {

namespace {

// A chosen item whose last ten characters are "      A01" gives the code "A01".
constexpr int kCodeLength = 10;
// Any other check box value reads as unticked.
constexpr int kChecked = 1;

std::string ChosenItem(const ListControl& list) {
  return list.ListIndex() < 0 ? std::string() : list.List(list.ListIndex());
}

}  // namespace

bool FormQuery::Chosen(std::string_view option, int index) const {
  const auto* o = Find<OptionButton>(option, index);
  return o && o->Value();
}

bool FormQuery::Ticked(std::string_view box, int index) const {
  const auto* c = Find<CheckBox>(box, index);
  return c && c->Value() == kChecked;
}

std::string FormQuery::Code(std::string_view list) const {
  // Looks up index -1 only, so Code reads a lone list and never an array element.
  const auto* l = Find<ListControl>(list, -1);
  if (!l || l->ListIndex() < 0) return {};
  return rt::Trim(rt::Right(ChosenItem(*l), kCodeLength));
}

std::string FormQuery::Text(std::string_view control, int index) const {
  // A text box is tried before a list control of the same name and index.
  if (const auto* box = Find<TextBox>(control, index)) return box->Text();
  if (const auto* list = Find<ListControl>(control, index)) return ChosenItem(*list);
  return {};
}

bool FormQuery::Enabled(std::string_view control, int index) const {
  const auto* c = form_.Find(control, index);
  return c && c->Enabled();
}

bool FormQuery::PageShown(std::string_view tabs, int page) const {
  const auto* t = Find<TabControl>(tabs, -1);
  // True only when the tab control shows that very page.
  return t && t->Tab() == page;
}

bool FormQuery::PageEnabled(std::string_view tabs, int page) const {
  const auto* t = Find<TabControl>(tabs, -1);
  return t && t->TabEnabled(page);
}

}  // namespace zev::forms
