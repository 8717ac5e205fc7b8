#include "platform/printer/Wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zev::printer {
namespace {

// Courier New at 10 points: 120 twips a character, so 1200 twips hold ten.
const Font kCourier{"Courier New", 10};
constexpr double kTen = 1200;

TEST(WrapText, BreaksAtBlanksAndBreaksOnlyWordsLongerThanALine) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {""}},
      {"corto", {"corto"}},
      {"diez letra", {"diez letra"}},                      // exactly full
      {" a  b  c  ", {" a  b  c  "}},                      // a text that fits is kept as it is
      {"  dos  blancos ", {"  dos", "blancos "}},
      {"uno dos tres cuatro", {"uno dos", "tres", "cuatro"}},
      {"casilla 10 mal", {"casilla 10", "mal"}},           // the blank just past a full line
      {"abc       def", {"abc", "def"}},                   // the blanks at a break are dropped
      {"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
      {"ver 1234567890123 ok", {"ver", "1234567890", "123 ok"}},
      {"ñandú ñandú ñandú", {"ñandú", "ñandú", "ñandú"}},  // characters, not bytes
      {"áéíóúáéíóúáé", {"áéíóúáéíóú", "áé"}},
      {"fin con blancos        ", {"fin con", "blancos"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(kCourier, c.text, kTen), c.lines) << c.text;
}

TEST(WrapText, ALineNarrowerThanACharacterStillTakesOne) {
  EXPECT_EQ(WrapText(kCourier, "abc", 50), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace zev::printer
