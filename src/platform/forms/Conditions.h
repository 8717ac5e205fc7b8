#pragma once
// Conditions on a window's controls as constexpr data, one small vocabulary for every rule
// table: an option chosen (or a pair answered), a box ticked, a list's code, a text empty or
// blank, a control enabled, a page shown or enabled, a question the subject answers itself, and
// not, all, any. A condition names its control by name and member, so that a table can list
// every name it holds. One evaluator reads the controls through ConditionQuery; this header
// knows no control, so the declaration's engine, which has no window, evaluates it too.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Text.h"

namespace zev::forms {

// What a condition reads of a window, by control name and member (-1 for a lone control).
class ConditionQuery {
 public:
  virtual ~ConditionQuery() = default;
  virtual bool Chosen(std::string_view option, int index) const = 0;
  virtual bool Ticked(std::string_view box, int index) const = 0;
  // The code of a code-table list's chosen entry; "" when none is chosen.
  virtual std::string Code(std::string_view list) const = 0;
  // The text of a text box, a list or a masked date; "" for a control without text.
  virtual std::string Text(std::string_view control, int index) const = 0;
  virtual bool Enabled(std::string_view control, int index) const = 0;
  virtual bool PageShown(std::string_view tabs, int page) const = 0;
  virtual bool PageEnabled(std::string_view tabs, int page) const = 0;
};

enum class Test : std::uint8_t {
  Always,
  Chosen,       // button `index` of `name`
  Answered,     // a button of the pair `name`, either
  Ticked,
  CodeIs,       // list `name` on code `code`
  Empty,        // the text is exactly ""
  Blank,        // the text is "" once trimmed
  Enabled,
  PageShown,    // page `index` of tab control `name`
  PageEnabled,
  Asks,         // the subject's own question, about control `name` where it names one
  All,          // every one of `parts`
  Any,          // one of `parts`
};

// `Subject` is what the rule tables ask: the query, and the domain questions over it.
template <class Subject>
struct Condition {
  Test test = Test::Always;
  const char* name = nullptr;
  int index = -1;
  const char* code = nullptr;
  bool negated = false;
  std::span<const Condition> parts = {};
  bool (*question)(const Subject&) = nullptr;
  bool (*questionAbout)(const Subject&, std::string_view name) = nullptr;
  bool (*questionAt)(const Subject&, std::string_view name, int index) = nullptr;
};

template <class S = ConditionQuery>
constexpr Condition<S> Chosen(const char* option, int index) { return {Test::Chosen, option, index}; }
template <class S = ConditionQuery>
constexpr Condition<S> Answered(const char* pair) { return {Test::Answered, pair}; }
template <class S = ConditionQuery>
constexpr Condition<S> Ticked(const char* box, int index = -1) { return {Test::Ticked, box, index}; }
template <class S = ConditionQuery>
constexpr Condition<S> CodeIs(const char* list, const char* code) { return {Test::CodeIs, list, -1, code}; }
template <class S = ConditionQuery>
constexpr Condition<S> Empty(const char* control, int index = -1) { return {Test::Empty, control, index}; }
template <class S = ConditionQuery>
constexpr Condition<S> Blank(const char* control, int index = -1) { return {Test::Blank, control, index}; }
template <class S = ConditionQuery>
constexpr Condition<S> Enabled(const char* control, int index = -1) { return {Test::Enabled, control, index}; }
template <class S = ConditionQuery>
constexpr Condition<S> PageShown(const char* tabs, int page) { return {Test::PageShown, tabs, page}; }
template <class S = ConditionQuery>
constexpr Condition<S> PageEnabled(const char* tabs, int page) { return {Test::PageEnabled, tabs, page}; }
template <class S>
constexpr Condition<S> Asks(bool (*question)(const S&)) { return {.test = Test::Asks, .question = question}; }
template <class S>
constexpr Condition<S> Asks(bool (*question)(const S&, std::string_view), const char* about) {
  return {.test = Test::Asks, .name = about, .questionAbout = question};
}
// A question about one member of a control array.
template <class S>
constexpr Condition<S> Asks(bool (*question)(const S&, std::string_view, int), const char* about, int index) {
  return {.test = Test::Asks, .name = about, .index = index, .questionAt = question};
}
template <class S>
constexpr Condition<S> All(std::span<const Condition<S>> parts) { return {.test = Test::All, .parts = parts}; }
template <class S>
constexpr Condition<S> Any(std::span<const Condition<S>> parts) { return {.test = Test::Any, .parts = parts}; }
// Anything with a `negated` flag: a condition, or a table's own test kept beside them.
template <class C>
constexpr C Not(C c) {
  c.negated = !c.negated;
  return c;
}

template <class S>
bool Ask(const S& s, const Condition<S>& c) {
  if (c.question) return c.question(s);
  if (c.questionAt) return c.questionAt(s, c.name, c.index);
  return c.questionAbout(s, c.name ? c.name : "");
}

// Whether `c` holds for `s`; the parts of All and Any are tried in order, up to the first that
// decides.
template <class S>
  requires std::derived_from<S, ConditionQuery>
bool Holds(const S& s, const Condition<S>& c) {
  const ConditionQuery& q = s;
  const auto part = [&s](const Condition<S>& p) { return Holds(s, p); };
  bool holds = false;
  switch (c.test) {
    case Test::Always: holds = true; break;
    case Test::Chosen: holds = q.Chosen(c.name, c.index); break;
    case Test::Answered: holds = q.Chosen(c.name, 0) || q.Chosen(c.name, 1); break;
    case Test::Ticked: holds = q.Ticked(c.name, c.index); break;
    case Test::CodeIs: holds = q.Code(c.name) == c.code; break;
    case Test::Empty: holds = q.Text(c.name, c.index).empty(); break;
    case Test::Blank: holds = rt::Trim(q.Text(c.name, c.index)).empty(); break;
    case Test::Enabled: holds = q.Enabled(c.name, c.index); break;
    case Test::PageShown: holds = q.PageShown(c.name, c.index); break;
    case Test::PageEnabled: holds = q.PageEnabled(c.name, c.index); break;
    case Test::Asks: holds = Ask(s, c); break;
    case Test::All: holds = std::ranges::all_of(c.parts, part); break;
    case Test::Any: holds = std::ranges::any_of(c.parts, part); break;
  }
  return holds != c.negated;
}

// A control a table names: a lone control or a pair named whole (-1), or a member of an array.
struct ControlName {
  std::string_view name;
  int index = -1;
};

// A control a rule table names, with the row that names it: what a test resolves on the window.
struct NamedControl {
  std::string row;
  ControlName control;
};

// The controls `c` names, its parts' included; a page names its tab control alone.
template <class S>
void NamesIn(const Condition<S>& c, std::vector<ControlName>& out) {
  if (c.name && *c.name) {
    const bool page = c.test == Test::PageShown || c.test == Test::PageEnabled;
    out.push_back({c.name, page ? -1 : c.index});
  }
  for (const auto& p : c.parts) NamesIn(p, out);
}

}  // namespace zev::forms
