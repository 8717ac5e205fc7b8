// The loose form of a written key: whatever SQL would find equal shares one form.
#include <gtest/gtest.h>

#include "imports/ClavesEscritas.h"
#include "runtime/Dates.h"

namespace zev::imports {
namespace {

TEST(ClavesEscritas, KeysTheTableFindsEqualShareTheirForm) {
  const auto fecha = *rt::ParseIso("2005-03-01");
  // Values that SQL would compare equal: an integer against padded, signed or floating text,
  // letters in either case, spaces around the text, and a date against its ISO text.
  const std::vector<std::pair<db::Params, db::Params>> iguales = {
      {{6L}, {"6"}},           {{6L}, {" 06 "}},       {{6L}, {6.0}},          {{6L}, {"+6"}},
      {{1.5}, {"1.5"}},
      {{"abc"}, {"ABC"}},      {{"abc "}, {" abc"}},  {{fecha}, {"2005-03-01"}},
      {{db::Value()}, {db::Value()}},
  };
  for (const auto& [a, b] : iguales)
    EXPECT_EQ(ClavesEscritas::Suelta(a), ClavesEscritas::Suelta(b)) << ClavesEscritas::Suelta(a);
  // A null stays apart from an empty string, and {"a","bc"} against {"ab","c"} shows that field
  // boundaries survive in the loose form.
  const std::vector<std::pair<db::Params, db::Params>> distintas = {
      {{6L}, {7L}}, {{"abc"}, {"abd"}}, {{db::Value()}, {""}}, {{"a", "bc"}, {"ab", "c"}},
  };
  for (const auto& [a, b] : distintas) EXPECT_NE(ClavesEscritas::Suelta(a), ClavesEscritas::Suelta(b));
}

TEST(ClavesEscritas, OnlyAKeyWrittenMayBeThere) {
  ClavesEscritas escritas;
  escritas.Anota(ClavesEscritas::Suelta({1L, "12345678"}));
  // The document number written as text with a space still matches the key noted from an integer
  // and plain text; a different document does not.
  EXPECT_TRUE(escritas.PuedeEstar(ClavesEscritas::Suelta({"1", " 12345678"})));
  EXPECT_FALSE(escritas.PuedeEstar(ClavesEscritas::Suelta({1L, "12345679"})));
}

}  // namespace
}  // namespace zev::imports
