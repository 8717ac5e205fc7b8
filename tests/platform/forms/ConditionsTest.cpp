// The conditions' vocabulary evaluated on a small fake window, and the names a condition holds.
#include "platform/forms/Conditions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zev::forms {
namespace {

// A window whose controls answer from sets; the list's code is "2", a control is enabled unless
// listed, and page 1 of "Tabs" shows and is enabled.
class Ventana : public ConditionQuery {
 public:
  // Only OptSi(1) is chosen, only Chk(-1) is ticked and only Txt(2) is disabled. The tests show
  // that a Ticked with no index asks about index -1.
  std::set<std::pair<std::string, int>> chosen = {{"OptSi", 1}}, ticked = {{"Chk", -1}}, disabled = {{"Txt", 2}};

  bool Chosen(std::string_view o, int i) const override { return chosen.contains({std::string(o), i}); }
  bool Ticked(std::string_view b, int i) const override { return ticked.contains({std::string(b), i}); }
  std::string Code(std::string_view) const override { return "2"; }
  // Txt(1) holds two blanks and every other Txt index holds "x". Any other control is empty, so
  // Empty("Lbl") holds. Blank("Txt", 1) holds but Empty("Txt", 1) does not.
  std::string Text(std::string_view c, int i) const override { return c == "Txt" && i == 1 ? "  " : c == "Txt" ? "x" : ""; }
  bool Enabled(std::string_view c, int i) const override { return !disabled.contains({std::string(c), i}); }
  // Only page 1 of "Tabs" is shown and enabled. Any other page, or any other strip, answers false.
  bool PageShown(std::string_view t, int p) const override { return t == "Tabs" && p == 1; }
  bool PageEnabled(std::string_view t, int p) const override { return t == "Tabs" && p == 1; }
};

// Asked through Asks with a name, it receives that name.
bool EsTabs(const Ventana&, std::string_view about) { return about == "Tabs"; }
bool Nunca(const Ventana&) { return false; }
// A question about one member of an array: its own text, not the array's first.
bool EnBlanco(const Ventana& v, std::string_view about, int index) { return v.Text(about, index) == "  "; }

// Both members of kUnaYOtra hold, so All holds. Neither member of kNinguna holds, so both All and
// Any fail on it.
constexpr Condition<Ventana> kUnaYOtra[] = {Chosen<Ventana>("OptSi", 1), Ticked<Ventana>("Chk")};
constexpr Condition<Ventana> kNinguna[] = {Chosen<Ventana>("OptSi", 0), Ticked<Ventana>("Otro")};

TEST(ConditionsTest, EachTestHoldsAsTheWindowSays) {
  const Ventana v;
  // A default-built condition is expected to hold.
  const std::pair<Condition<Ventana>, bool> cases[] = {
      {{}, true},
      {Chosen<Ventana>("OptSi", 1), true},
      {Chosen<Ventana>("OptSi", 0), false},
      {Answered<Ventana>("OptSi"), true},
      {Answered<Ventana>("OptNo"), false},
      {Not(Answered<Ventana>("OptNo")), true},
      {Ticked<Ventana>("Chk"), true},
      {Ticked<Ventana>("Chk", 0), false},
      {CodeIs<Ventana>("cbo", "2"), true},
      {CodeIs<Ventana>("cbo", "1"), false},
      {Empty<Ventana>("Lbl"), true},
      {Empty<Ventana>("Txt", 1), false},  // blanks are a text
      {Blank<Ventana>("Txt", 1), true},
      {Blank<Ventana>("Txt", 0), false},
      {Enabled<Ventana>("Txt", 1), true},
      {Enabled<Ventana>("Txt", 2), false},
      {PageShown<Ventana>("Tabs", 1), true},
      {PageShown<Ventana>("Tabs", 2), false},
      {PageEnabled<Ventana>("Tabs", 1), true},
      {Asks(&EsTabs, "Tabs"), true},
      {Asks(&EsTabs, "Otra"), false},
      {Not(Asks(&Nunca)), true},
      {Asks(&EnBlanco, "Txt", 1), true},
      {Asks(&EnBlanco, "Txt", 0), false},
      {All<Ventana>(kUnaYOtra), true},
      {All<Ventana>(kNinguna), false},
      {Any<Ventana>(kNinguna), false},
      {Not(Any<Ventana>(kNinguna)), true},
      {Not(Not(Chosen<Ventana>("OptSi", 1))), true},
  };
  // The index in the message tells which case failed.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Holds(v, cases[i].first), cases[i].second) << "case " << i;
}

// NamesIn appends to the vector. Per the expected list, a page test gives its strip with index -1
// rather than the page number. Asks with no name adds nothing, Asks with a name adds it with -1,
// and Asks with a name and index keeps the index.
TEST(ConditionsTest, AConditionNamesItsControlsAndItsParts) {
  std::vector<ControlName> names;
  NamesIn(All<Ventana>(kUnaYOtra), names);
  NamesIn(PageShown<Ventana>("Tabs", 3), names);
  NamesIn(Asks(&Nunca), names);
  NamesIn(Asks(&EsTabs, "Tabs"), names);
  NamesIn(Asks(&EnBlanco, "Txt", 4), names);
  std::vector<std::pair<std::string, int>> got;
  for (const auto& n : names) got.emplace_back(std::string(n.name), n.index);
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                     {"OptSi", 1}, {"Chk", -1}, {"Tabs", -1}, {"Tabs", -1}, {"Txt", 4}}));
}

}  // namespace
}  // namespace zev::forms
